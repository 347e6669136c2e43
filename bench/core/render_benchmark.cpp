// One frame through the Render3D export next to the same frame driven directly through the engine.
#include <benchmark/benchmark.h>

#include <OgreManualObject.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>


#include "bench/support/engine_session.h"
#include "bench/support/ratio_reporter.h"
#include "quillon.h"

namespace {

// A small scene: a grid of coloured squares in front of the camera.
void BuildSmallScene() {
    // The squares go into the manager named GenericSMInstance, which main's CreateSceneMan call
    // comes before.
    auto& scene = *Ogre::Root::getSingleton().getSceneManager("GenericSMInstance");
    const char* materials[] = {"Quillon/Red", "Quillon/Green", "Quillon/Blue"};
    // Twenty-five squares, 4 units wide, on a 5 x 5 grid 6 units apart, with materials cycling
    // red, green and blue: i = 0 is centred at (-12, -12) and i = 24 at (12, 12).
    for (int i = 0; i < 25; ++i) {
        Ogre::ManualObject* square = scene.createManualObject("Square" + std::to_string(i));
        square->begin(materials[i % 3], Ogre::RenderOperation::OT_TRIANGLE_LIST);
        float x = static_cast<float>(i % 5 - 2) * 6, y = static_cast<float>(i / 5 - 2) * 6;
        square->position(x - 2, y - 2, 0);
        square->position(x + 2, y - 2, 0);
        square->position(x + 2, y + 2, 0);
        square->position(x - 2, y + 2, 0);
        // The four corners run counter-clockwise as seen from +z, and quad turns them into two
        // triangles.
        square->quad(0, 1, 2, 3);
        square->end();
        scene.getRootSceneNode()->createChildSceneNode()->attachObject(square);
    }
}

void Render3DExport(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Render3D());
}
BENCHMARK(Render3DExport)->Unit(benchmark::kMicrosecond);

// Frame-started listeners, then every render target, then frame-ended listeners.
void FrameThroughTheEngine(benchmark::State& state) {
    Ogre::Root& root = Ogre::Root::getSingleton();
    for (auto _ : state) {
        // These three calls are the work a single frame does, which Render3DExport is measured
        // against.
        root._fireFrameStarted();
        root._updateAllRenderTargets();
        benchmark::DoNotOptimize(root._fireFrameEnded());
    }
}
BENCHMARK(FrameThroughTheEngine)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench_support::EngineSession engine;
    if (!engine.Started()) return 1;
    // The scene manager has to exist before the camera and the squares are added to it.
    CreateSceneMan();
    InitCamera();
    BuildSmallScene();
    bench_support::RatioReporter reporter({std::pair<std::string, std::string>{"Render3DExport", "FrameThroughTheEngine"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return 0;
}
