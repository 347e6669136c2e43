/* A first Quillon program in C: a crate on a lit ground, turning for two seconds, saved as a picture.
 *
 *   cc first_program.c $(pkg-config --cflags --libs quillon) -o first_program
 *   cp "$(pkg-config --variable=datadir quillon)"/*.cfg . && ./first_program first.png
 *
 * The engine reads plugins.cfg, ogre.cfg and resources.cfg from the current folder. */
#include <stdio.h>

#include <quillon/quillon.h>

int main(int argc, char** argv) {
    const char* picture = argc > 1 ? argv[1] : "first.png";
    if (InitOgre() == -1) return 1; /* cancelled, or the engine cannot start: see Ogre.log */
    CreateSceneMan();
    EngineHandle camera = InitCamera();
    PositionCamera(camera, 0, 5, 9);
    CameraLookAt(camera, 0, 1, 0);

    AmbientLight(0.3f, 0.3f, 0.35f);
    EngineHandle sun = CreateOmniLight("Sun");
    PositionLight(sun, 20, 40, 30);

    CreatePlane(100, 100, "Ground");
    EngineHandle ground = CreateEntity("Ground", "Ground");
    EntitySetMaterial(ground, "Quillon/Showcase/Meadow");
    AttachObject(CreateSceneNode("GroundNode"), ground);

    EngineHandle crate = CreateEntity("Crate", "box.mesh");
    EntitySetMaterial(crate, "Quillon/Showcase/Crate");
    EngineHandle node = CreateSceneNode("CrateNode");
    AttachObject(node, crate);
    NodeScale(node, 2, 2, 2);
    PositionNode(node, 0, 1, 0);

    for (int frame = 0; frame < 120; ++frame) {
        NodeYaw(node, 1);
        if (Render3D() == -1) break; /* Escape, or the window was closed */
    }
    if (SaveScreenshot(picture) != 1) {
        fprintf(stderr, "could not write %s (see Ogre.log)\n", picture);
        return 1;
    }
    return 0;
}
