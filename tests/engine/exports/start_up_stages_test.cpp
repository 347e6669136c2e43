// Every export called at each stage of start-up, with zeros and with null, empty or plain texts, as a host
// that got the order wrong would: each either works or is refused with its own name, and none ends the process.
//
// Each call runs in a child process of its own that brings a fresh engine to the stage: a child cannot share
// the engine of a parent, whose X connection and software renderer's threads do not survive a fork. A child
// whose call came back ends with a status of its own, so an export that ends the process, even with status 0,
// fails the test.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include "quillon.h"
#include "tests/support/private_display.h"
#include "tests/support/working_folder.h"

namespace {

// What the text arguments are; every other argument is 0. A plain text gets past the checks of a
// missing or empty name and reaches what the function does with it: it names a picture file, so that
// SaveScreenshot goes on to read the window, and is a name like any other elsewhere.
enum class Texts { kNull, kEmpty, kPlain };
constexpr const char* kPlainText = "Quillon.png";

const char* NameOf(Texts texts) {
    return texts == Texts::kNull ? "null" : texts == Texts::kEmpty ? "empty" : "plain";
}

struct Export {
    const char* name;
    void (*callWithZeros)(Texts texts);
    bool takesText;  // else one call stands for all three kinds of text
};

template <class Argument>
Argument Zero(Texts texts) {
    if constexpr (std::is_same_v<Argument, const char*>) {
        return texts == Texts::kNull ? nullptr : texts == Texts::kEmpty ? "" : kPlainText;
    } else {
        return Argument{};
    }
}

template <auto function>
struct ZeroCall;

template <class Result, class... Arguments, Result (*function)(Arguments...)>
struct ZeroCall<function> {
    static void Run([[maybe_unused]] Texts texts) { function(Zero<Arguments>(texts)...); }
    static constexpr bool kTakesText = (std::is_same_v<Arguments, const char*> || ...);
};

// From the library's one list, so that an export added to it is called here the day it is added.
std::vector<Export> EveryExport() {
    std::vector<Export> exports;
#define QUILLON_EXPORT(Result, Name, Parameters) \
    exports.push_back({#Name, &ZeroCall<&Name>::Run, ZeroCall<&Name>::kTakesText});
#include "quillon.h"
    return exports;
}

// A step towards a stage: what went wrong, or "" when the step was taken.
using Step = std::string (*)(EngineHandle& camera);

std::string Failed(const char* step) {
    return std::string(step) + " failed: " + LastError();
}

std::string StartEngine(EngineHandle&) {
    return InitOgre() == 1 ? "" : Failed("InitOgre");
}

std::string MakeSceneManager(EngineHandle&) {
    CreateSceneMan();
    return *LastError() == 0 ? "" : Failed("CreateSceneMan");
}

std::string MakeCamera(EngineHandle& camera) {
    camera = InitCamera();
    return camera != 0 ? "" : Failed("InitCamera");
}

std::string DestroyTheCamera(EngineHandle& camera) {
    DestroyCamera(camera);
    return *LastError() == 0 ? "" : Failed("DestroyCamera");
}

std::string StartGuiWithoutCamera(EngineHandle&) {
    return InitGui(0) == 1 ? "" : Failed("InitGui");
}

std::string StartPhysics(EngineHandle& camera) {
    return InitPhysics(camera) == 1 ? "" : Failed("InitPhysics");
}

std::string LoadSampleScene(EngineHandle&) {
    LoadScene("sample.osm");
    return *LastError() == 0 ? "" : Failed("LoadScene");
}

struct Stage {
    const char* name;
    std::vector<Step> steps;
    bool windowHasViewport;  // made by InitCamera; it outlives its camera
};

void PrintTo(const Stage& stage, std::ostream* out) {
    *out << stage.name;
}

// Stages named as ctest shows them; each runs as a test of its own, so they run side by side.
const std::vector<Stage>& Stages() {
    static const std::vector<Stage> stages = {
        {"BeforeInitOgre", {}, false},
        {"EngineOnly", {StartEngine}, false},
        {"SceneManager", {StartEngine, MakeSceneManager}, false},
        {"Camera", {StartEngine, MakeSceneManager, MakeCamera}, true},
        {"CameraDestroyed", {StartEngine, MakeSceneManager, MakeCamera, DestroyTheCamera}, true},
        {"GuiWithoutCamera", {StartEngine, MakeSceneManager, StartGuiWithoutCamera}, false},
        {"PhysicsStarted", {StartEngine, MakeSceneManager, MakeCamera, StartPhysics}, true},
        {"SceneFileLoaded", {StartEngine, LoadSampleScene}, false},
    };
    return stages;
}

// The exit statuses of a child. The one for a call that came back is no status a library would end a
// process with (0, 1), so that an export ending the process is never taken for one that returned.
constexpr int kCameBack = 86;
constexpr int kRefusedWithoutItsName = 87;
constexpr int kWorkedWhereRefusalIsDue = 88;
constexpr int kStageNotReached = 89;

[[noreturn]] void Exit(int status, const std::string& why) {
    if (!why.empty()) std::fprintf(stderr, "%s\n", why.c_str());
    std::_Exit(status);
}

// Brings this process to the stage, or ends it saying why not.
void Reach(const Stage& stage) {
    EngineHandle camera = 0;
    for (Step step : stage.steps) {
        if (std::string missed = step(camera); !missed.empty()) Exit(kStageNotReached, missed);
    }
}

// A refusal leads with the export's own name, as the door writes it. Render3D also reports what it met
// in the frame it drew (content that would not load, no camera showing), which may lead with the file.
bool NamesItself(const std::string& exportName, const std::string& error) {
    if (error.rfind(exportName + ": ", 0) == 0) return true;
    return exportName == "Render3D" && error.find(exportName) != std::string::npos;
}

[[noreturn]] void CallAtStage(const Stage& stage, const Export& exported, Texts texts) {
    Reach(stage);
    ClearError();
    exported.callWithZeros(texts);
    const std::string error = LastError();
    if (!error.empty() && !NamesItself(exported.name, error)) {
        Exit(kRefusedWithoutItsName, "refused without its own name: " + error);
    }
    // A window that never showed a camera has nothing to save: the picture is refused, not made up.
    if (error.empty() && std::strcmp(exported.name, "SaveScreenshot") == 0 && !stage.windowHasViewport) {
        Exit(kWorkedWhereRefusalIsDue, "SaveScreenshot saved a window that never showed a camera");
    }
    Exit(kCameBack, "");
}

class StartUpStages : public ::testing::TestWithParam<Stage> {
protected:
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "fast");
        // Children start their engines unattended.
        setenv("QUILLON_NO_CONFIG_DIALOG", "1", 1);
    }

    testing_support::PrivateDisplay display_;
    testing_support::WorkingFolder folder_;
};

TEST_P(StartUpStages, EveryExportWorksOrIsRefusedAndNoneEndsTheHost) {
    const Stage& stage = GetParam();
    ASSERT_EXIT((Reach(stage), Exit(kCameBack, "")), ::testing::ExitedWithCode(kCameBack), "")
        << "the stage itself is not reached";

    const std::vector<Export> exports = EveryExport();
    ASSERT_FALSE(exports.empty());
    for (const Export& exported : exports) {
        for (Texts texts : {Texts::kNull, Texts::kEmpty, Texts::kPlain}) {
            if (!exported.takesText && texts != Texts::kPlain) continue;
            SCOPED_TRACE(std::string(exported.name) + " with " + NameOf(texts) + " texts at stage " + stage.name);
            EXPECT_EXIT(CallAtStage(stage, exported, texts), ::testing::ExitedWithCode(kCameBack), "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachStage, StartUpStages, ::testing::ValuesIn(Stages()),
                         [](const ::testing::TestParamInfo<Stage>& stage) { return std::string(stage.param.name); });

}  // namespace
