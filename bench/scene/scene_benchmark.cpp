// The cost of the scene exports as a host pays it, next to the same work done directly through OGRE:
// trivial exports bound by decorated name against the engine calls they wrap and against the same
// exports without the handle check (the door around the node's address, as they were before handles
// were checked), and
// frames of a 1,000-node scene through Render3D against the same frames driven directly.
#include <benchmark/benchmark.h>

#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreWindowEventUtilities.h>

#include <cstdio>
#include <string>

#include "bench/support/engine_session.h"
#include "bench/support/ratio_reporter.h"
#include "platform/export_door.h"
#include "platform/windows_loader.h"
#include "quillon.h"

namespace {

constexpr int kSceneNodes = 1000;

// What a host holds: the exports bound at run time.
struct Bound {
    float (*NodeX)(EngineHandle) = nullptr;
    void (*PositionNode)(EngineHandle, float, float, float) = nullptr;
};

Bound bound;
EngineHandle probeNode = 0;
// The probe node's address: what the exports took before handles were checked.
EngineHandle probeAddress = 0;

// The exports as they were before the handle check: the door around an unchecked cast.
platform::ExportDoor uncheckedDoor([](const char*, const std::string&) {});

float UncheckedNodeX(EngineHandle node) {
    return uncheckedDoor.Guarded("NodeX", [=] { return reinterpret_cast<Ogre::SceneNode*>(node)->getPosition().x; });
}

void UncheckedPositionNode(EngineHandle node, float x, float y, float z) {
    uncheckedDoor.Guarded("PositionNode", [=] { reinterpret_cast<Ogre::SceneNode*>(node)->setPosition(x, y, z); });
}

// Called through pointers the optimiser cannot see through, as a host calls the bound exports.
Bound unchecked{UncheckedNodeX, UncheckedPositionNode};

template <class Function>
void Bind(HMODULE library, const char* name, Function& slot) {
    slot = reinterpret_cast<Function>(GetProcAddress(library, name));
}

Ogre::SceneNode& ProbeNode() {
    return *Ogre::Root::getSingleton().getSceneManager("GenericSMInstance")->getSceneNode("Probe");
}

void NodeXExport(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(bound.NodeX(probeNode));
}
BENCHMARK(NodeXExport);

void NodeXUnchecked(benchmark::State& state) {
    benchmark::DoNotOptimize(unchecked);
    for (auto _ : state) benchmark::DoNotOptimize(unchecked.NodeX(probeAddress));
}
BENCHMARK(NodeXUnchecked);

void NodeXDirect(benchmark::State& state) {
    Ogre::SceneNode* node = &ProbeNode();
    for (auto _ : state) {
        benchmark::DoNotOptimize(node);
        benchmark::DoNotOptimize(node->getPosition().x);
    }
}
BENCHMARK(NodeXDirect);

void PositionNodeExport(benchmark::State& state) {
    float x = 0;
    for (auto _ : state) bound.PositionNode(probeNode, x += 1.0f, 2.0f, 3.0f);
}
BENCHMARK(PositionNodeExport);

void PositionNodeUnchecked(benchmark::State& state) {
    benchmark::DoNotOptimize(unchecked);
    float x = 0;
    for (auto _ : state) unchecked.PositionNode(probeAddress, x += 1.0f, 2.0f, 3.0f);
}
BENCHMARK(PositionNodeUnchecked);

void PositionNodeDirect(benchmark::State& state) {
    Ogre::SceneNode* node = &ProbeNode();
    float x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(node);
        node->setPosition(x += 1.0f, 2.0f, 3.0f);
    }
}
BENCHMARK(PositionNodeDirect);

void SceneFrameExport(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Render3D());
}
BENCHMARK(SceneFrameExport)->Unit(benchmark::kMicrosecond);

void SceneFrameDirect(benchmark::State& state) {
    Ogre::Root& root = Ogre::Root::getSingleton();
    for (auto _ : state) {
        OgreBites::WindowEventUtilities::messagePump();
        root._fireFrameStarted();
        root._updateAllRenderTargets();
        benchmark::DoNotOptimize(root._fireFrameEnded());
    }
}
BENCHMARK(SceneFrameDirect)->Unit(benchmark::kMicrosecond);

// 1,000 small boxes on a grid in front of the camera, each on its own node.
void BuildScene() {
    CreatePlane(200, 200, "BenchGround");
    AttachObject(CreateSceneNode("Ground"), CreateEntity("Ground", "BenchGround"));
    const char* materials[] = {"Quillon/Red", "Quillon/Green", "Quillon/Blue"};
    for (int i = 0; i < kSceneNodes; ++i) {
        std::string name = "Box" + std::to_string(i);
        EngineHandle node = CreateSceneNode(name.c_str());
        PositionNode(node, static_cast<float>(i % 40 - 20) * 2.5f, 1.0f, static_cast<float>(i / 40) * -2.5f);
        EngineHandle box = CreateEntity(name.c_str(), "box.mesh");
        EntitySetMaterial(box, materials[i % 3]);
        AttachObject(node, box);
    }
    EngineHandle light = CreateOmniLight("Light");
    PositionLight(light, 0, 50, 0);
    probeNode = CreateSceneNode("Probe");
    probeAddress = reinterpret_cast<EngineHandle>(&ProbeNode());
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench_support::EngineSession engine;
    if (!engine.Started()) return 1;
    CreateSceneMan();
    InitCamera();
    BuildScene();
    HMODULE library = LoadLibraryA("Quillon");
    Bind(library, "_NodeX@4", bound.NodeX);
    Bind(library, "_PositionNode@16", bound.PositionNode);
    if (bound.NodeX == nullptr || bound.PositionNode == nullptr) {
        std::fprintf(stderr, "libQuillon.so does not publish _NodeX@4 and _PositionNode@16\n");
        return 1;
    }
    bench_support::RatioReporter reporter({{"NodeXExport", "NodeXDirect"},
                                           {"NodeXExport", "NodeXUnchecked"},
                                           {"PositionNodeExport", "PositionNodeDirect"},
                                           {"PositionNodeExport", "PositionNodeUnchecked"},
                                           {"SceneFrameExport", "SceneFrameDirect"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return 0;
}
