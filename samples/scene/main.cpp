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

#include "platform/decorated_exports.h"
#include "platform/windows_loader.h"
#include "samples/common/run_options.h"
#include "quillon.h"

namespace {

// The functions this host uses, typed as quillon.h declares them and bound by their decorated names.
struct Quillon {
    decltype(&::InitOgre) InitOgre;
    decltype(&::CreateSceneMan) CreateSceneMan;
    decltype(&::InitCamera) InitCamera;
    decltype(&::Render3D) Render3D;
    decltype(&::AmbientLight) AmbientLight;
    decltype(&::SetShadowType) SetShadowType;
    decltype(&::SetFog) SetFog;
    decltype(&::SaveScreenshot) SaveScreenshot;
    decltype(&::CreatePlane) CreatePlane;
    decltype(&::CreateSceneNode) CreateSceneNode;
    decltype(&::CreateEntity) CreateEntity;
    decltype(&::AttachObject) AttachObject;
    decltype(&::PositionNode) PositionNode;
    decltype(&::NodeScale) NodeScale;
    decltype(&::NodeYaw) NodeYaw;
    decltype(&::EntitySetMaterial) EntitySetMaterial;
    decltype(&::EntityCastShadows) EntityCastShadows;
    decltype(&::CreateOmniLight) CreateOmniLight;
    decltype(&::PositionLight) PositionLight;
    decltype(&::LightDiffuse) LightDiffuse;
    decltype(&::LightSpecular) LightSpecular;
    decltype(&::PositionCamera) PositionCamera;
    decltype(&::CameraLookAt) CameraLookAt;
    decltype(&::LoadScene) LoadScene;
    decltype(&::UpdateAnims) UpdateAnims;
    decltype(&::CreateParticleSystem) CreateParticleSystem;
    decltype(&::AttachParticleSystem) AttachParticleSystem;
};

template <class Function>
bool Bind(HMODULE library, const char* decoratedName, Function& slot) {
    slot = reinterpret_cast<Function>(GetProcAddress(library, decoratedName));
    if (slot == nullptr) std::fprintf(stderr, "libQuillon.so does not publish %s\n", decoratedName);
    return slot != nullptr;
}

// Binds q.Name under the decorated name that its declaration in quillon.h gives it.
#define BIND(Name) \
    Bind(library, platform::Decorate(#Name, platform::ArgumentBytes(static_cast<decltype(&::Name)>(nullptr))).text, q.Name)

bool BindAll(Quillon& q) {
    HMODULE library = LoadLibraryA("Quillon.dll");
    if (library == nullptr) {
        std::fprintf(stderr, "cannot load libQuillon.so beside the program\n");
        return false;
    }
    return BIND(InitOgre) & BIND(CreateSceneMan) & BIND(InitCamera) & BIND(Render3D) & BIND(AmbientLight) &
           BIND(SetShadowType) & BIND(SetFog) & BIND(EntityCastShadows) & BIND(SaveScreenshot) &
           BIND(CreatePlane) & BIND(CreateSceneNode) & BIND(CreateEntity) & BIND(AttachObject) &
           BIND(PositionNode) & BIND(NodeScale) & BIND(NodeYaw) & BIND(EntitySetMaterial) & BIND(CreateOmniLight) &
           BIND(PositionLight) & BIND(LightDiffuse) & BIND(LightSpecular) & BIND(PositionCamera) &
           BIND(CameraLookAt) & BIND(LoadScene) & BIND(UpdateAnims) & BIND(CreateParticleSystem) &
           BIND(AttachParticleSystem);
}
#undef BIND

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
