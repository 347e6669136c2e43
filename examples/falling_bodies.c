/* Falling bodies: crates of different sizes and masses fall onto the ground; one has no gravity and floats.
 *
 * The physics world moves bodies; a node attached to a body follows it, so the scene shows where the
 * bodies are. A body feels no force until it is given a force callback: gravity is a choice per body. */
#include "example.h"

/* Makes a crate of that edge and mass above the ground, tilted so that it lands on an edge and tumbles;
 * its node. */
static EngineHandle Crate(const char* name, float edge, float mass, float x, float height, float tilt, int falls) {
    EngineHandle node = CreateSceneNode(name);
    EngineHandle shown = CreateEntity(name, "box.mesh");
    EntitySetMaterial(shown, "Quillon/Showcase/Crate");
    AttachObject(node, shown);
    NodeScale(node, edge, edge, edge);

    /* The shape is what collides; its size matches the mesh's scaled size, or the crate would sink or float. */
    EngineHandle body = CreateBody(CollisionCube(edge, edge, edge));
    /* Mass and the inertia of a solid box decide how hard the crate is to push and to turn. */
    BodyMass(body, mass, InertiaCube(mass, edge, edge, edge));
    /* A body feels no force until it gets a force callback: this one adds mass x gravity every step. */
    if (falls) BodyGravity(body);
    AttachToNode(body, node);
    /* The body takes its place and turn from a quaternion: the node's, turned as wanted. */
    NodeRotateLocal(node, 0, tilt, tilt);
    PositionRotateBody(body, NodeQuatWorld(node), x, height, 0);
    return node;
}

int main(int argc, char** argv) {
    ExampleRun run = ExampleStart(argc, argv);

    EngineHandle camera = InitCamera();
    PositionCamera(camera, 0, 7, 13);
    CameraLookAt(camera, 0, 1.5f, 0);
    AmbientLight(0.35f, 0.35f, 0.4f);
    PositionLight(CreateOmniLight("Sun"), 20, 40, 30);

    /* The world starts once there is a camera; it shows the frame statistics too. */
    if (InitPhysics(camera) != 1) {
        fprintf(stderr, "the physics world did not start: %s\n", LastError());
        return 1;
    }
    /* Bodies that leave this box stop moving: a lost body costs nothing. */
    WorldSize(-50, -10, -50, 50, 50, 50);

    /* The ground is a static body made from the plane's own mesh: it never moves, things land on it. */
    CreatePlane(100, 100, "Ground");
    EngineHandle ground = CreateEntity("Ground", "Ground");
    EntitySetMaterial(ground, "Quillon/Showcase/Meadow");
    EngineHandle groundNode = CreateSceneNode("GroundNode");
    AttachObject(groundNode, ground);
    CreateBody(CollisionStatic(groundNode, 1));

    /* A light small crate and a heavy big one fall alike: gravity pulls each by its own mass. */
    EngineHandle light = Crate("Small", 1, 1, -3.5f, 6, 30, 1);
    EngineHandle heavy = Crate("Big", 2.5f, 15, 0, 9, 20, 1);
    /* Without gravity this crate hangs where it was put. */
    EngineHandle floating = Crate("Floating", 1.5f, 3, 3.5f, 4, 45, 0);

    /* One fixed step a frame: the same fall, whatever the machine's speed. */
    while (ExampleNextFrame(&run)) {
        UpdatePhysics(EXAMPLE_STEP);
    }
    printf("heights: small crate %.2f, big crate %.2f, floating crate %.2f\n", NodeY(light), NodeY(heavy),
           NodeY(floating));
    return ExampleFinish(&run);
}
