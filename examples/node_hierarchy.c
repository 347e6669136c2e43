/* Node hierarchy: children ride on their parent's turn, a little solar system of crates.
 *
 * A node places its children in its own frame, so turning an empty "orbit" node swings everything
 * hung below it. A node's position is local (relative to its parent); its place in the world comes
 * from carrying that position up through every parent's frame. */
#include "example.h"

/* Carries the origin of chain[0] up through chain[1], chain[2] ... (each the parent of the one
 * before) into the world's frame. TFormNode turns a point of a node's frame into its parent's. */
static void WorldPosition(const EngineHandle* chain, int count, float world[3]) {
    world[0] = world[1] = world[2] = 0;
    for (int i = 0; i < count; ++i) {
        TFormNode(world[0], world[1], world[2], chain[i]);
        world[0] = TFormX(), world[1] = TFormY(), world[2] = TFormZ();
    }
}

/* A crate on a child node of its own, so that its size does not scale the children of `parent`. */
static void AddCrate(EngineHandle parent, const char* name, float size) {
    EngineHandle body = NodeAddChild(parent, name);
    NodeScale(body, size, size, size);
    AttachObject(body, CreateEntity(name, "crate.mesh"));
}

int main(int argc, char** argv) {
    ExampleRun run = ExampleStart(argc, argv);
    EngineHandle camera = InitCamera();
    PositionCamera(camera, 0, 8, 13);
    CameraLookAt(camera, 0, 0, 0);
    AmbientLight(0.35f, 0.35f, 0.4f);
    PositionLight(CreateOmniLight("Light"), 15, 20, 25);
    CreatePlane(100, 100, "Ground");
    EngineHandle ground = CreateEntity("Ground", "Ground");
    EntitySetMaterial(ground, "Quillon/Showcase/Meadow");
    EngineHandle groundNode = CreateSceneNode("GroundNode");
    PositionNode(groundNode, 0, -2, 0);
    AttachObject(groundNode, ground);

    /* The sun sits still; the earth's orbit is an empty node at the sun's centre. */
    EngineHandle sun = CreateSceneNode("Sun");
    AddCrate(sun, "SunCrate", 2.5f);
    EngineHandle earthOrbit = NodeAddChild(sun, "EarthOrbit");
    EngineHandle earth = NodeAddChild(earthOrbit, "Earth");
    PositionNode(earth, 6, 0, 0);
    AddCrate(earth, "EarthCrate", 1.2f);
    /* The moon's orbit hangs on the earth, so it travels with the earth round the sun. */
    EngineHandle moonOrbit = NodeAddChild(earth, "MoonOrbit");
    EngineHandle moon = NodeAddChild(moonOrbit, "Moon");
    PositionNode(moon, 2, 0, 0);
    AddCrate(moon, "MoonCrate", 0.5f);
    const EngineHandle moonToWorld[] = {moon, moonOrbit, earth, earthOrbit, sun};

    while (ExampleNextFrame(&run)) {
        /* Degrees a second times the fixed step: each orbit turns only its own children. */
        NodeYaw(earthOrbit, -40 * EXAMPLE_STEP);
        NodeYaw(moonOrbit, 180 * EXAMPLE_STEP);
        if (run.drawn % 30 == 0) {
            /* The moon's local position never changes; its world position and turn do. */
            float world[3];
            WorldPosition(moonToWorld, 5, world);
            const QuaternionRecord* turn = NodeQuatWorld(moon);
            printf("frame %3d: moon local (%.2f, %.2f, %.2f), world (%.2f, %.2f, %.2f), ", run.drawn, NodeX(moon),
                   NodeY(moon), NodeZ(moon), world[0], world[1], world[2]);
            printf("world turn (%.3f, %.3f, %.3f, %.3f)\n", turn->w, turn->x, turn->y, turn->z);
        }
    }
    return ExampleFinish(&run);
}
