// quillon_scene: a lit scene driven through libQuillon.so the way any host drives it, by binding the
// functions at run time under their decorated names.
//
//   quillon_scene [--frames N] [--screenshot FILE] [--scene FILE.osm] [--no-dialog]
//
// A sky, a grass ground, a ring of crates round a spinning pillar, a sun with shadows and a camera
// that circles the scene. Without --frames it runs until the window is closed; with --screenshot it
// writes the last frame to FILE (PNG). With --scene it loads a scene file from media/scenes instead,
// plays its animations and adds two fountains of sparks. The configuration dialog appears first;
// accept it, or skip it with --no-dialog.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/windows_loader.h"
#include "samples/common/run_options.h"
#include "quillon.h"

namespace {

// The functions this host uses, bound by their decorated names.
struct Quillon {
    int32_t (*InitOgre)();
    void (*CreateSceneMan)();
    EngineHandle (*InitCamera)();
    int32_t (*Render3D)();
    void (*AmbientLight)(float, float, float);
    void (*SetShadowType)(int32_t);
    void (*SetFog)(float, float, float, float, float, float);
    int32_t (*SaveScreenshot)(const char*);
    void (*CreatePlane)(float, float, const char*);
    EngineHandle (*CreateSceneNode)(const char*);
    EngineHandle (*CreateEntity)(const char*, const char*);
    void (*AttachObject)(EngineHandle, EngineHandle);
    void (*PositionNode)(EngineHandle, float, float, float);
    void (*NodeScale)(EngineHandle, float, float, float);
    void (*NodeYaw)(EngineHandle, float);
    void (*EntitySetMaterial)(EngineHandle, const char*);
    void (*EntityCastShadows)(EngineHandle, int32_t);
    EngineHandle (*CreateOmniLight)(const char*);
    void (*PositionLight)(EngineHandle, float, float, float);
    void (*LightDiffuse)(EngineHandle, float, float, float);
    void (*LightSpecular)(EngineHandle, float, float, float);
    void (*PositionCamera)(EngineHandle, float, float, float);
    void (*CameraLookAt)(EngineHandle, float, float, float);
    void (*LoadScene)(const char*);
    void (*UpdateAnims)(float);
    EngineHandle (*CreateParticleSystem)(const char*, const char*);
    void (*AttachParticleSystem)(EngineHandle, EngineHandle);
};

template <class Function>
bool Bind(HMODULE library, const char* decoratedName, Function& slot) {
    slot = reinterpret_cast<Function>(GetProcAddress(library, decoratedName));
    if (slot == nullptr) std::fprintf(stderr, "libQuillon.so does not publish %s\n", decoratedName);
    return slot != nullptr;
}

bool BindAll(Quillon& q) {
    HMODULE library = LoadLibraryA("Quillon.dll");
    if (library == nullptr) {
        std::fprintf(stderr, "cannot load libQuillon.so beside the program\n");
        return false;
    }
    return Bind(library, "_InitOgre@0", q.InitOgre) & Bind(library, "_CreateSceneMan@0", q.CreateSceneMan) &
           Bind(library, "_InitCamera@0", q.InitCamera) & Bind(library, "_Render3D@0", q.Render3D) &
           Bind(library, "_AmbientLight@12", q.AmbientLight) & Bind(library, "_SetShadowType@4", q.SetShadowType) &
           Bind(library, "_SetFog@24", q.SetFog) & Bind(library, "_EntityCastShadows@8", q.EntityCastShadows) &
           Bind(library, "_SaveScreenshot@4", q.SaveScreenshot) & Bind(library, "_CreatePlane@12", q.CreatePlane) &
           Bind(library, "_CreateSceneNode@4", q.CreateSceneNode) &
           Bind(library, "_CreateEntity@8", q.CreateEntity) & Bind(library, "_AttachObject@8", q.AttachObject) &
           Bind(library, "_PositionNode@16", q.PositionNode) & Bind(library, "_NodeScale@16", q.NodeScale) &
           Bind(library, "_NodeYaw@8", q.NodeYaw) & Bind(library, "_EntitySetMaterial@8", q.EntitySetMaterial) &
           Bind(library, "_CreateOmniLight@4", q.CreateOmniLight) &
           Bind(library, "_PositionLight@16", q.PositionLight) & Bind(library, "_LightDiffuse@16", q.LightDiffuse) &
           Bind(library, "_LightSpecular@16", q.LightSpecular) &
           Bind(library, "_PositionCamera@16", q.PositionCamera) & Bind(library, "_CameraLookAt@16", q.CameraLookAt) &
           Bind(library, "_LoadScene@4", q.LoadScene) & Bind(library, "_UpdateAnims@4", q.UpdateAnims) &
           Bind(library, "_CreateParticleSystem@8", q.CreateParticleSystem) &
           Bind(library, "_AttachParticleSystem@8", q.AttachParticleSystem);
}

constexpr int kTextureModulativeShadows = 1;

// A dome far beyond the ground, and haze the colour of its horizon that hides the ground's edge.
void BuildSky(const Quillon& q) {
    EngineHandle sky = q.CreateEntity("Sky", "sky.mesh");
    q.EntityCastShadows(sky, 0);
    q.AttachObject(q.CreateSceneNode("SkyNode"), sky);
    q.SetFog(0.78f, 0.86f, 0.95f, 0, 150, 450);
}

// Returns the node that spins.
EngineHandle BuildScene(const Quillon& q) {
    q.AmbientLight(0.35f, 0.35f, 0.4f);
    BuildSky(q);

    q.CreatePlane(600, 600, "SampleGround");
    EngineHandle ground = q.CreateEntity("Ground", "SampleGround");
    q.EntitySetMaterial(ground, "Quillon/Showcase/Meadow");
    q.EntityCastShadows(ground, 0);  // with texture shadows, what casts receives none
    q.AttachObject(q.CreateSceneNode("GroundNode"), ground);

    constexpr int kRing = 6;
    for (int i = 0; i < kRing; ++i) {
        std::string name = "Box" + std::to_string(i);
        float angle = 2.0f * static_cast<float>(M_PI) * static_cast<float>(i) / kRing;
        EngineHandle node = q.CreateSceneNode((name + "Node").c_str());
        q.PositionNode(node, 40.0f * std::cos(angle), 6.0f, 40.0f * std::sin(angle));
        q.NodeScale(node, 12, 12, 12);
        EngineHandle box = q.CreateEntity(name.c_str(), "box.mesh");
        q.EntitySetMaterial(box, "Quillon/Showcase/Crate");
        q.AttachObject(node, box);
    }
    EngineHandle centre = q.CreateSceneNode("CentreNode");
    q.PositionNode(centre, 0, 12, 0);
    q.NodeScale(centre, 16, 24, 16);
    EngineHandle pillar = q.CreateEntity("Pillar", "box.mesh");
    q.EntitySetMaterial(pillar, "Quillon/Showcase/Crate");
    q.AttachObject(centre, pillar);

    // Shadows of a point light are drawn from its node towards the camera: high and to the right of
    // the camera's last position, the light sees every crate of the final picture and their shadows
    // fall to the left, in view.
    EngineHandle light = q.CreateOmniLight("Sun");
    EngineHandle sunNode = q.CreateSceneNode("SunNode");
    q.PositionNode(sunNode, -150, 200, -120);
    q.AttachObject(sunNode, light);
    q.LightDiffuse(light, 1.0f, 0.95f, 0.85f);
    q.LightSpecular(light, 1, 1, 1);
    return centre;
}

// A ring of boxes around a spinning pillar, seen by a camera that circles it.
void RunBuiltInScene(const Quillon& q, const samples::RunOptions& options) {
    q.CreateSceneMan();
    q.SetShadowType(kTextureModulativeShadows);
    EngineHandle camera = q.InitCamera();
    EngineHandle spinning = BuildScene(q);
    for (long frame = 0; options.frames == 0 || frame < options.frames; ++frame) {
        float angle = 0.01f * static_cast<float>(frame);
        q.PositionCamera(camera, 110.0f * std::sin(angle), 55.0f, 110.0f * std::cos(angle));
        q.CameraLookAt(camera, 0, 8, 0);
        q.NodeYaw(spinning, 1.0f);
        if (q.Render3D() != 1) break;
    }
}

// A scene file with its animations, and two fountains of sparks; animations take the absolute time.
void RunSceneFile(const Quillon& q, const samples::RunOptions& options, const std::string& sceneFile) {
    constexpr float kFrameSeconds = 1.0f / 60.0f;
    q.LoadScene(sceneFile.c_str());
    EngineHandle camera = q.InitCamera();
    q.PositionCamera(camera, 0, 5, 14);
    q.CameraLookAt(camera, 0, 1.5f, -1);
    q.AttachParticleSystem(q.CreateSceneNode("JetNode"),
                           q.CreateParticleSystem("Jets", "Quillon/Showcase/Fountains"));
    for (long frame = 0; options.frames == 0 || frame < options.frames; ++frame) {
        q.UpdateAnims(kFrameSeconds * static_cast<float>(frame));
        if (q.Render3D() != 1) break;
    }
}

}  // namespace

int main(int argc, char** argv) {
    samples::RunOptions options;
    std::string sceneFile;  // a resource name such as "sample.osm"; empty: the built-in scene
    auto sceneOption = [&sceneFile](int count, char** arguments, int& i) {
        if (std::strcmp(arguments[i], "--scene") != 0 || i + 1 >= count) return false;
        sceneFile = arguments[++i];
        return true;
    };
    if (!samples::ParseRunOptions(argc, argv, options, sceneOption)) {
        std::fprintf(stderr, "usage: quillon_scene [--frames N] [--screenshot FILE] [--scene FILE.osm] [--no-dialog]\n");
        return 2;
    }
    samples::MoveToProgramFolder();
    Quillon q{};
    if (!BindAll(q)) return 1;
    if (q.InitOgre() != 1) {
        std::fprintf(stderr, "the engine did not start (cancelled, or see Ogre.log)\n");
        return 1;
    }
    if (!sceneFile.empty()) {
        RunSceneFile(q, options, sceneFile);
    } else {
        RunBuiltInScene(q, options);
    }
    if (!options.screenshot.empty() && q.SaveScreenshot(options.screenshot.c_str()) != 1) {
        std::fprintf(stderr, "could not write %s (see Ogre.log)\n", options.screenshot.c_str());
        return 1;
    }
    return 0;
}
