/* Collision shapes: a crate, a barrel and a ball fall onto a stone mound and roll off onto the grass.
 *
 * A body collides by its shape, not by the mesh it shows. A box or a cylinder is given by its sizes; a
 * convex hull or a static mesh is taken from the mesh of the entity on a node. Static meshes can be any
 * shape but never move, so they make the ground and the mound. */
#include "example.h"

/* A node showing a mesh in a material, stretched by the node's scale (which hulls and static meshes
 * take on too). */
static EngineHandle Shown(const char* name, const char* mesh, const char* material, float x, float y, float z) {
    EngineHandle entity = CreateEntity(name, mesh);
    EntitySetMaterial(entity, material);
    EngineHandle node = CreateSceneNode(name);
    AttachObject(node, entity);
    NodeScale(node, x, y, z);
    return node;
}

/* A body of the shape that carries the node, tilted and placed high up, with a mass of 1 and gravity. */
static void Drop(EngineHandle node, EngineHandle shape, const float* inertia, float x, float y, float z) {
    EngineHandle body = CreateBody(shape);
    AttachToNode(body, node);
    NodeRotateLocal(node, 30, 40, 20);
    PositionRotateBody(body, NodeQuatWorld(node), x, y, z);
    BodyMass(body, 1, inertia);
    BodyGravity(body);
}

int main(int argc, char** argv) {
    ExampleRun run = ExampleStart(argc, argv);

    /* The stage: a camera looking down at the mound, a sun high to one side and a sky. */
    EngineHandle camera = InitCamera();
    PositionCamera(camera, 0, 4, 9);
    CameraLookAt(camera, 0, 0.6f, 0);
    AmbientLight(0.4f, 0.4f, 0.45f);
    PositionLight(CreateOmniLight("Sun"), 10, 30, 20);
    AttachObject(CreateSceneNode("SkyNode"), CreateEntity("Sky", "sky.mesh"));

    /* The physics world steps only when asked, and moves the nodes of its bodies. */
    InitPhysics(camera);

    /* Static meshes: the ground, and a mound made of a flattened sphere. A body without mass stays put. */
    CreateBody(CollisionStatic(Shown("Ground", "ground.mesh", "Quillon/Showcase/Ground", 1, 1, 1), 1));
    CreateBody(CollisionStatic(Shown("Mound", "sphere.mesh", "Quillon/Lit/Stone", 2.5f, 1.2f, 2.5f), 1));

    /* A box: the shape's edge lengths match the unit crate scaled by the node. */
    EngineHandle crate = Shown("Crate", "crate.mesh", "Quillon/Showcase/Crate", 1, 1, 1);
    Drop(crate, CollisionCube(1, 1, 1), InertiaCube(1, 1, 1, 1), -0.8f, 4, 0.4f);

    /* A cylinder lies along the body's X axis, as cylinder.mesh does. The inertia export measures a
     * cylinder along Z, so its moments are handed over with the axial one first. */
    EngineHandle barrel = Shown("Barrel", "cylinder.mesh", "Quillon/Lit/Red", 0.7f, 0.45f, 0.45f);
    const float* upright = InertiaCylinder(1, 0.45f, 1.4f);
    if (upright == NULL) {
        fprintf(stderr, "%s\n", LastError());
        return 1;
    }
    const float alongX[3] = {upright[2], upright[0], upright[1]};
    Drop(barrel, CollisionCylinder(0.45f, 1.4f), alongX, 0.9f, 6, -0.3f);

    /* A convex hull of the sphere mesh at the node's scale rolls like a ball; a solid ball's moments
     * are two fifths of its mass times its radius squared. */
    EngineHandle ball = Shown("Ball", "sphere.mesh", "Quillon/Lit/Blue", 0.5f, 0.5f, 0.5f);
    const float ballInertia[3] = {0.1f, 0.1f, 0.1f};
    Drop(ball, CollisionHull(ball), ballInertia, -0.3f, 8, -0.7f);

    /* Each frame steps the world by the frame's fixed time, then draws where the bodies went. */
    while (ExampleNextFrame(&run)) {
        UpdatePhysics(EXAMPLE_STEP);
    }
    return ExampleFinish(&run);
}
