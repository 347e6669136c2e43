/* Forces and impulses: five crates in a row, each pushed its own way at a scripted frame.
 *
 * Forces and torques act through a body's force callback: SetForceAndTorqueHook adds gravity, then
 * the commands queued since the last step, each for that one step only; so a steady push is queued
 * again every frame. An impulse or a new velocity changes the motion at once, without the callback. */
#include "example.h"

#define EDGE 1.5f
#define MASS 1.0f

/* A crate resting on the ground at x, its body listening to queued forces. */
static EngineHandle Crate(const char* name, float x) {
    EngineHandle node = CreateSceneNode(name);
    EngineHandle shown = CreateEntity(name, "box.mesh");
    EntitySetMaterial(shown, "Quillon/Showcase/Crate");
    AttachObject(node, shown);
    NodeScale(node, EDGE, EDGE, EDGE);
    EngineHandle body = CreateBody(CollisionCube(EDGE, EDGE, EDGE));
    BodyMass(body, MASS, InertiaCube(MASS, EDGE, EDGE, EDGE));
    SetForceAndTorqueHook(body);
    AttachToNode(body, node);
    PositionRotateBody(body, NodeQuatWorld(node), x, EDGE / 2, 0);
    return body;
}

int main(int argc, char** argv) {
    ExampleRun run = ExampleStart(argc, argv);

    EngineHandle camera = InitCamera();
    PositionCamera(camera, 0, 8, 14);
    CameraLookAt(camera, 0, 1, -1);
    AmbientLight(0.35f, 0.35f, 0.4f);
    PositionLight(CreateOmniLight("Sun"), 20, 40, 30);
    if (InitPhysics(camera) != 1) {
        fprintf(stderr, "the physics world did not start: %s\n", LastError());
        return 1;
    }
    CreatePlane(100, 100, "Ground");
    EngineHandle ground = CreateEntity("Ground", "Ground");
    EntitySetMaterial(ground, "Quillon/Showcase/Meadow");
    EngineHandle groundNode = CreateSceneNode("GroundNode");
    AttachObject(groundNode, ground);
    CreateBody(CollisionStatic(groundNode, 1));

    EngineHandle pushed = Crate("Pushed", -7);
    EngineHandle lifted = Crate("Lifted", -3.5f);
    EngineHandle spun = Crate("Spun", 0);
    EngineHandle kicked = Crate("Kicked", 3.5f);
    EngineHandle thrown = Crate("Thrown", 7);
    /* Damping takes a share of the speed away every second: the spun crate comes to rest once its
     * torque stops, the thrown one flies slower than it would. */
    AngularDamp(spun, 0.5f, 0.5f, 0.5f);
    LinearDamp(thrown, 0.5f);

    while (ExampleNextFrame(&run)) {
        /* A steady push, queued every frame for a third of a second: the crate slides away over the grass. */
        if (run.drawn >= 20 && run.drawn < 40) AddForce(pushed, 0, 0, -10);
        /* SetForce replaces gravity too: the crate feels only this small upward force and drifts up. */
        if (run.drawn >= 20) SetForce(lifted, 0, MASS * 3, 0);
        /* A torque about the upright axis spins the crate in place. */
        if (run.drawn >= 20 && run.drawn < 50) AddTorque(spun, 0, 12, 0);
        /* An impulse at the crate's right edge changes that point's speed at once: it hops and turns over. */
        if (run.drawn == 62) AddImpulse(kicked, 3.5f + EDGE / 2, 0, 0, 0, 5, 0);
        /* A new velocity throws the crate up, whatever it was doing. */
        if (run.drawn == 66) SetVelocity(thrown, 0, 6, 0);
        UpdatePhysics(EXAMPLE_STEP);
    }
    return ExampleFinish(&run);
}
