/* Errors and strict mode: refused calls answer a neutral result and leave their reason in LastError; Python can raise.
 *
 * No error crosses the interface as a crash: a call that cannot do its work logs why, keeps the
 * text for LastError and answers 0 (or nothing). LastError keeps the last failure until ClearError,
 * so clear it before a call whose success you want to check. Here three misuses are refused and
 * reported, and the picture shows what survived: the crate that was made, and two empty stands. */
#include <math.h>

#include "example.h"

/* Reports the failure of the call just made, if any, and clears it for the next check. */
static void Report(const char* attempt) {
    if (LastError()[0] != '\0') printf("%s was refused: %s\n", attempt, LastError());
    ClearError();
}

/* A white stand at x, and the node above it where a crate may stand. */
static EngineHandle Stand(const char* name, const char* top, float x) {
    EngineHandle slab = CreateSceneNode(name);
    PositionNode(slab, x, 0.1f, 0);
    NodeScale(slab, 2, 0.2f, 2);
    AttachObject(slab, CreateEntity(name, "box.mesh"));
    EngineHandle place = CreateSceneNode(top);
    PositionNode(place, x, 1, 0);
    NodeScale(place, 1.6f, 1.6f, 1.6f);
    return place;
}

int main(int argc, char** argv) {
    ExampleRun run = ExampleStart(argc, argv);
    EngineHandle camera = InitCamera();
    PositionCamera(camera, 0, 5, 10);
    CameraLookAt(camera, 0, 1, 0);
    AmbientLight(0.35f, 0.35f, 0.4f);
    PositionLight(CreateOmniLight("Light"), 10, 20, 15);
    CreatePlane(100, 100, "Ground");
    EngineHandle ground = CreateEntity("Ground", "Ground");
    EntitySetMaterial(ground, "Quillon/Showcase/Meadow");
    AttachObject(CreateSceneNode("GroundNode"), ground);
    EngineHandle left = Stand("LeftStand", "LeftPlace", -3.5f);
    EngineHandle middle = Stand("MiddleStand", "MiddlePlace", 0);
    EngineHandle right = Stand("RightStand", "RightPlace", 3.5f);
    ClearError(); /* start from a clean slate: only the misuses below should report */

    /* A crate of a mesh that does not exist: no entity, the answer is 0. */
    EngineHandle ghost = CreateEntity("Ghost", "no_such.mesh");
    Report("an entity of a missing mesh");
    if (ghost != 0) AttachObject(middle, ghost);

    /* A place that is not a number: the node keeps the place it had. */
    EngineHandle survivor = CreateEntity("Survivor", "crate.mesh");
    AttachObject(left, survivor);
    PositionNode(left, NAN, 1, 0);
    Report("a position that is not a number");

    /* A handle of an entity that was destroyed is refused for good. */
    EngineHandle doomed = CreateEntity("Doomed", "crate.mesh");
    AttachObject(right, doomed);
    DestroyEntity(doomed);
    EntitySetMaterial(doomed, "Quillon/Red");
    Report("a material for a destroyed entity");

    while (ExampleNextFrame(&run)) {
        NodeYaw(left, 30 * EXAMPLE_STEP);
    }
    return ExampleFinish(&run);
}
