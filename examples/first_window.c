/* A first window: a crate on a lit meadow, seen through the engine's camera.
 *
 * Every example starts alike (example.h): the engine opens its window and makes an empty scene. What
 * follows is the least that shows something: a camera to look through, light to see by, and objects. */
#include "example.h"

int main(int argc, char** argv) {
    ExampleRun run = ExampleStart(argc, argv);

    /* The camera is where the window looks from; without one the window stays black. */
    EngineHandle camera = InitCamera();
    PositionCamera(camera, 0, 4, 9);
    CameraLookAt(camera, 0, 1, 0);

    /* Ambient light reaches every face alike; a point light gives faces their shading. */
    AmbientLight(0.3f, 0.3f, 0.35f);
    EngineHandle sun = CreateOmniLight("Sun");
    PositionLight(sun, 20, 40, 30);

    /* A plane mesh is made once by name, then shown as an entity on a node like any mesh. */
    CreatePlane(100, 100, "Ground");
    EngineHandle ground = CreateEntity("Ground", "Ground");
    EntitySetMaterial(ground, "Quillon/Showcase/Meadow");
    AttachObject(CreateSceneNode("GroundNode"), ground);

    /* An entity draws a mesh; the node it hangs on places, turns and scales it. */
    EngineHandle crate = CreateEntity("Crate", "crate.mesh");
    EngineHandle node = CreateSceneNode("CrateNode");
    AttachObject(node, crate);
    NodeScale(node, 2, 2, 2);
    PositionNode(node, 0, 1, 0);

    /* Each frame turns the crate a little further about its upright axis. */
    while (ExampleNextFrame(&run)) {
        NodeYaw(node, 1);
    }
    return ExampleFinish(&run);
}
