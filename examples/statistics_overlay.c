/* Statistics overlay and 3D lines: frame rates and triangles over the scene; holding F3 outlines the bodies.
 *
 * The physics world brings a frame listener: it shows the statistics overlay (frame rates and the
 * triangles drawn, refreshed every frame) and, while F3 is held, every body's collision outline as
 * 3D lines, rebuilt each frame as the bodies move. Both belong to the engine: the interface has no
 * call to hide the overlay, to switch the outlines on without the key, or to draw lines of one's own. */
#include "example.h"

#define F3 61 /* the key code of F3 for KeyDown */
#define CRATES 6

int main(int argc, char** argv) {
    ExampleRun run = ExampleStart(argc, argv);

    EngineHandle camera = InitCamera();
    PositionCamera(camera, 3, 6, 12);
    CameraLookAt(camera, 1, 2, 0);
    AmbientLight(0.35f, 0.35f, 0.4f);
    PositionLight(CreateOmniLight("Sun"), 20, 40, 30);
    if (InitPhysics(camera) != 1) {
        fprintf(stderr, "the physics world did not start: %s\n", LastError());
        return 1;
    }
    printf("hold F3 to see the bodies' collision outlines\n");

    CreatePlane(100, 100, "Ground");
    EngineHandle ground = CreateEntity("Ground", "Ground");
    EntitySetMaterial(ground, "Quillon/Showcase/Meadow");
    EngineHandle groundNode = CreateSceneNode("GroundNode");
    AttachObject(groundNode, ground);
    CreateBody(CollisionStatic(groundNode, 1));

    int outlined = 0;
    while (ExampleNextFrame(&run)) {
        /* A crate every 15 frames onto a pile: each one adds its 12 triangles to the count shown. Every
         * other one collides as the hull of its mesh, the rest as a box: F3 outlines both alike. */
        if (run.drawn % 15 == 1 && run.drawn / 15 < CRATES) {
            int crate = run.drawn / 15;
            char name[32];
            snprintf(name, sizeof name, "Crate%d", crate);
            EngineHandle node = CreateSceneNode(name);
            AttachObject(node, CreateEntity(name, "crate.mesh"));
            NodeScale(node, 1.5f, 1.5f, 1.5f);
            EngineHandle body = CreateBody(crate % 2 == 0 ? CollisionCube(1.5f, 1.5f, 1.5f) : CollisionHull(node));
            BodyMass(body, 1, InertiaCube(1, 1.5f, 1.5f, 1.5f));
            BodyGravity(body);
            AttachToNode(body, node);
            NodeRotateLocal(node, 0, 20.0f * (float)crate, 0);
            PositionRotateBody(body, NodeQuatWorld(node), 0.5f * (float)crate, 6, 0.25f * (float)crate);
        }
        /* F3 is read like any key: here to say when the outlines come on. */
        if (KeyDown(F3) && !outlined) printf("F3 down: the outlines show while it is held\n");
        outlined = KeyDown(F3);
        UpdatePhysics(EXAMPLE_STEP);
    }
    return ExampleFinish(&run);
}
