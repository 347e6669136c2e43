// quillon_demo: boxes dropped onto a plane, built on the host runtime the way a host program in
// any language would use it.
//
//   quillon_demo [--frames N] [--screenshot FILE] [--ode] [--no-dialog]
//
// Click "Drop a box" to drop another box; the camera chases the newest one, every box throws sparks
// when it first hits something, and the contacts are counted. Escape quits. With --frames the demo
// drops its boxes by itself and stops after N frames, stepping the physics by exactly 1/60 s a
// frame so that every run is the same; with --screenshot it writes the last frame to FILE (PNG).
// With --ode the ODE wrapper library simulates the boxes, with a ball every third drop, in place of
// the engine's own physics. The configuration dialog appears first; accept it, or skip it with
// --no-dialog (the engine then starts on ogre.cfg as it stands).
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "host/binding/host_startup.h"
#include "host/binding/slot_binding.h"
#include "host/scene/chase_camera.h"
#include "host/scene/particles.h"
#include "host/scene/scene.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/windows_loader.h"
#include "samples/common/run_options.h"
#include "samples/host_demo/demo_stage.h"
#include "samples/host_demo/engine_simulation.h"
#include "samples/host_demo/ode_simulation.h"

namespace {

constexpr float kFixedStep = 1.0f / 60.0f;
constexpr float kLongestStep = 1.0f / 20.0f;  // a stalled frame must not throw boxes through the ground
constexpr long kFramesBetweenDrops = 40;
constexpr int kBoxesDroppedByItself = 5;

// The screenshot export is not among the runtime's bound functions: bound here on its own.
bool SaveScreenshot(const std::string& file) {
    int32_t (*save)(const char*) = nullptr;
    HOST_BIND_SLOT(save, LoadLibraryA("Quillon.dll"), int32_t, SaveScreenshot, (const char*));
    return binding::IsBound(save) && save(file.c_str()) == 1;
}

// Seconds to simulate for this frame.
class FrameTimer {
public:
    explicit FrameTimer(bool fixed) : fixed_(fixed), last_(platform::Milliseconds()) {}

    float Next() {
        if (fixed_) return kFixedStep;
        std::int64_t now = platform::Milliseconds();
        float seconds = static_cast<float>(now - last_) / 1000.0f;
        last_ = now;
        return std::clamp(seconds, 0.0f, kLongestStep);
    }

private:
    bool fixed_;
    std::int64_t last_;
};

void Report(const demo::Simulation& simulation) {
    platform::PrintLine("Boxes: " + std::to_string(simulation.Boxes().size()));
    platform::PrintLine("Contacts: " + std::to_string(simulation.Contacts()));
    int box = 0;
    for (const auto& node : simulation.Boxes()) {
        char line[96];
        std::snprintf(line, sizeof line, "Box %d at %.2f %.2f %.2f", ++box, node->X(), node->Y(), node->Z());
        platform::PrintLine(line);
    }
}

// Runs frames until Escape, a closed window or the frame count; the simulation's report follows.
void Run(const demo::Stage& stage, demo::Simulation& simulation, const samples::RunOptions& options) {
    bool unattended = options.frames > 0;
    std::shared_ptr<host::Node> focus = host::Node::Create();  // the newest box's position, never turned
    std::shared_ptr<host::ChaseCamera> chase = host::ChaseCamera::Create(stage.camera, focus, 0, 9, 24, 0.1f);
    FrameTimer timer(unattended);
    int dropped = 0;
    simulation.DropBox(++dropped);
    for (long frame = 1; !unattended || frame <= options.frames; ++frame) {
        bool dropsByItself = unattended && dropped < kBoxesDroppedByItself && frame % kFramesBetweenDrops == 0;
        if (demo::WasClicked(*stage.dropButton) || dropsByItself) simulation.DropBox(++dropped);

        for (const demo::Impact& impact : simulation.Step(timer.Next())) {
            host::ParticleBurst::Create(impact.x, impact.y, impact.z, "Quillon/Sparks", 250, 1500);
            char line[96];
            std::snprintf(line, sizeof line, "Box %d hit at speed %.1f", impact.box, impact.speed);
            platform::PrintLine(line);
        }
        host::ParticleBurst::UpdateAll();

        const std::shared_ptr<host::Node>& newest = simulation.Boxes().back();
        focus->Position(newest->X(), newest->Y(), newest->Z());
        chase->Update();
        demo::FollowWithSun(stage, newest->X(), newest->Z());
        if (host::Scene::Render() != 1) break;
    }
    Report(simulation);
}

}  // namespace

int main(int argc, char** argv) {
    samples::RunOptions options;
    bool useOde = false;
    auto odeOption = [&useOde](int, char** arguments, int& i) {
        return useOde = std::strcmp(arguments[i], "--ode") == 0;
    };
    if (!samples::ParseRunOptions(argc, argv, options, odeOption)) {
        std::fprintf(stderr, "usage: quillon_demo [--frames N] [--screenshot FILE] [--ode] [--no-dialog]\n");
        return 2;
    }
    samples::MoveToProgramFolder();
    binding::StartHostRuntime();
    demo::Stage stage = demo::BuildStage();
    if (stage.camera == nullptr) {
        std::fprintf(stderr, "quillon_demo: the engine did not start (cancelled, or see above and Ogre.log)\n");
        return 1;
    }
    std::unique_ptr<demo::Simulation> simulation;
    if (useOde) {
        simulation = std::make_unique<demo::OdeSimulation>();
    } else {
        simulation = std::make_unique<demo::EngineSimulation>(*stage.ground);
    }
    Run(stage, *simulation, options);
    if (!options.screenshot.empty() && !SaveScreenshot(options.screenshot)) {
        std::fprintf(stderr, "could not write %s (see Ogre.log)\n", options.screenshot.c_str());
        return 1;
    }
    return 0;
}
