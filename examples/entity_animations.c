/* Entity animations: a jointed figure walks across a meadow, its limbs swung by its skeleton.
 *
 * A mesh with a skeleton carries animations made with it (here figure.mesh and its "Walk"). An entity
 * plays one through its animation state: switched on, set to loop, and moved on by each frame's step.
 * The animation only swings the limbs; the node carries the whole figure forward. */
#include "example.h"

/* How far one stride carries the figure in a second, so that its feet do not slide over the ground. */
#define WALKING_SPEED 0.85f

int main(int argc, char** argv) {
    ExampleRun run = ExampleStart(argc, argv);

    /* The camera looks at the figure from the side it walks past, at about its height. */
    EngineHandle camera = InitCamera();
    PositionCamera(camera, 1.5f, 1.6f, 5.5f);
    CameraLookAt(camera, 0, 0.8f, 0);

    /* A light high to one side, and texture shadows, which follow the limbs as they move. */
    AmbientLight(0.4f, 0.4f, 0.45f);
    EngineHandle sun = CreateOmniLight("Sun");
    PositionLight(sun, -8, 12, 10);
    SetShadowType(1);

    /* A sky far beyond, and a meadow to walk on that takes shadows (with texture shadows, what casts
     * a shadow receives none). */
    AttachObject(CreateSceneNode("SkyNode"), CreateEntity("Sky", "sky.mesh"));
    CreatePlane(100, 100, "Ground");
    EngineHandle ground = CreateEntity("Ground", "Ground");
    EntitySetMaterial(ground, "Quillon/Showcase/Meadow");
    EntityCastShadows(ground, 0);
    AttachObject(CreateSceneNode("GroundNode"), ground);

    /* The figure faces +Z as it was made; a quarter turn makes it walk along +X. */
    EngineHandle figure = CreateEntity("Walker", "figure.mesh");
    EntityCastShadows(figure, 1);
    EngineHandle node = CreateSceneNode("WalkerNode");
    AttachObject(node, figure);
    NodeYaw(node, 90);

    /* The entity's state of "Walk": on, and wrapping at its end so that the stride repeats. */
    EngineHandle walk = GetAnimationState(figure, "Walk");
    AnimationEnable(walk, 1);
    AnimationLoop(walk, 1);

    /* Each frame moves the stride on by the frame's step and the figure forward by as much as the
     * stride carries it; past the edge of the view it starts again from the other side. */
    float x = -2.5f;
    while (ExampleNextFrame(&run)) {
        AnimationTime(walk, EXAMPLE_STEP);
        x += WALKING_SPEED * EXAMPLE_STEP;
        if (x > 4) x = -4;
        PositionNode(node, x, 0, 0);
    }
    return ExampleFinish(&run);
}
