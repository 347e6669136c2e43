// The engine binding against a probe library that lacks most names and has one under another
// decoration, and against the engine library built here.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/binding/engine_binding.h"
#include "platform/decorated_exports.h"

namespace {

void ExpectUninitialized(const std::function<void()>& call, const char* what) {
    try {
        call();
        ADD_FAILURE() << what << " returned";
    } catch (const platform::RuntimeError& error) {
        EXPECT_STREQ(error.what(), "Attempt to call uninitialized function pointer") << what;
    }
}

TEST(EngineBinding, TheHostKnows168Names) { EXPECT_EQ(binding::kEngineFunctionCount, 168u); }

// The slots and the library's table come from the same list, so the library built here fills every
// slot and has no name without one; a slot whose decorated name came out wrong would keep the stub.
TEST(EngineBinding, TheEngineLibraryFillsEverySlot) {
    HMODULE library = LoadLibraryA("Quillon.dll");
    ASSERT_NE(library, nullptr);
    binding::BindEngineFrom(library);
    binding::EngineFunctions& engine = binding::Engine();
    std::vector<std::string> unbound;
#define QUILLON_EXPORT(Result, Name, Parameters) \
    if (!binding::IsBound(engine.Name)) unbound.push_back(#Name);
#include "quillon.h"
    EXPECT_EQ(unbound, std::vector<std::string>{});

    auto published = reinterpret_cast<const DecoratedExportTable* (*)()>(dlsym(library, PLATFORM_DECORATED_EXPORTS_SYMBOL));
    ASSERT_NE(published, nullptr);
    EXPECT_EQ(published()->count, binding::kEngineFunctionCount);
}

TEST(EngineBinding, EverySlotRaisesTheStubsErrorUntilBound) {
    binding::EngineFunctions unbound;
    ExpectUninitialized([&] { unbound.InitOgre(); }, "InitOgre");
    ExpectUninitialized([&] { unbound.PositionNode(1, 2, 3, 4); }, "PositionNode");
    ExpectUninitialized([&] { unbound.CameraX(1); }, "CameraX");
}

TEST(EngineBinding, BindsTheExactDecoratedNamesTheLibraryHas) {
    HMODULE probe = LoadLibraryA("QuillonBindingProbe.dll");
    ASSERT_NE(probe, nullptr);
    binding::BindEngineFrom(probe);
    binding::EngineFunctions& engine = binding::Engine();
    auto calls = reinterpret_cast<const char* (*)()>(GetProcAddress(probe, "_ProbeCalls@0"));
    ASSERT_NE(calls, nullptr);
    // The probe keeps its log for the life of the process, which a repeated run shares.
    const std::string earlier = calls();

    EXPECT_EQ(engine.CreateSceneNode("Ship"), 42u);
    engine.PositionNode(7, 1.5f, -2, 3);
    EXPECT_FLOAT_EQ(engine.CameraX(7), 2.5f);
    EXPECT_EQ(std::string(calls()).substr(earlier.size()),
              "CreateSceneNode Ship;PositionNode 7 1.500000 -2.000000 3.000000;");

    // Exported as "_InitOgre2@4", which is not "_InitOgre2@0".
    ExpectUninitialized([&] { engine.InitOgre2(); }, "InitOgre2");
    ExpectUninitialized([&] { engine.Render3D(); }, "Render3D");
}

TEST(EngineBinding, WithoutALibraryEverySlotKeepsTheStub) {
    binding::BindEngineFrom(LoadLibraryA("NoSuchEngineLibrary.dll"));
    ExpectUninitialized([] { binding::Engine().CreateSceneNode("Ship"); }, "CreateSceneNode");
    ExpectUninitialized([] { binding::Engine().InitOgre(); }, "InitOgre");
}

}  // namespace
