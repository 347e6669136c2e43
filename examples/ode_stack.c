/* ODE stack and joints: boxes dropped onto each other settle into a stack; beside them a jointed pendulum swings.
 *
 * The ODE wrapper (libOdeWrap.so) simulates; the engine only draws. Each box is an ODE body (how it
 * moves) with a geom (what it collides as) in a space; each frame a collision pass turns the
 * touching geoms into contact joints, the world steps, and the contacts are thrown away again.
 * Nodes copy the bodies' positions and quaternions every frame. ODE measures angles in radians. */
#include <quillon/odewrap.h>

#include "example.h"

#define STACKED 4

typedef struct Box {
    OdeHandle body;
    EngineHandle node;
} Box;

/* Places and turns the node as the body stands now. */
static void Show(Box box) {
    PositionNode(box.node, odeBodyGetPositionX(box.body), odeBodyGetPositionY(box.body), odeBodyGetPositionZ(box.body));
    odeBodyGetQuaternion(box.body);
    NodeQuatDirect(box.node, odeVectorW(), odeVectorX(), odeVectorY(), odeVectorZ());
}

/* A box of those side lengths and mass at (x, y, z), shown by a crate mesh scaled to its size. */
static Box MakeBox(OdeHandle world, OdeHandle space, const char* name, float sx, float sy, float sz, float mass,
                   float x, float y, float z) {
    Box box = {odeBodyCreate(world), CreateSceneNode(name)};
    /* A mass record describes the body's mass and its spread; the body copies it. */
    OdeHandle record = odeMassCreate();
    odeMassSetBoxTotal(record, mass, sx, sy, sz);
    odeBodySetMass(box.body, record);
    odeMassDestroy(record);
    odeGeomSetBody(odeCreateBox(space, sx, sy, sz), box.body);
    odeBodySetPosition(box.body, x, y, z);
    AttachObject(box.node, CreateEntity(name, "crate.mesh"));
    NodeScale(box.node, sx, sy, sz);
    Show(box);
    return box;
}

int main(int argc, char** argv) {
    ExampleRun run = ExampleStart(argc, argv);

    EngineHandle camera = InitCamera();
    PositionCamera(camera, 1, 4, 9.5f);
    CameraLookAt(camera, 1, 2.5f, 0);
    AmbientLight(0.35f, 0.35f, 0.4f);
    PositionLight(CreateOmniLight("Sun"), 20, 40, 30);
    CreatePlane(100, 100, "Ground");
    EngineHandle ground = CreateEntity("Ground", "Ground");
    EntitySetMaterial(ground, "Quillon/Showcase/Meadow");
    AttachObject(CreateSceneNode("GroundNode"), ground);

    /* ODE's world has no gravity of its own; the plane y = 0 is the ground, a geom without a body. */
    OdeHandle world = odeWorldCreate();
    odeWorldSetGravity(world, 0, -9.8f, 0);
    OdeHandle space = odeHashSpaceCreate(0);
    OdeHandle contacts = odeJointGroupCreate(0);
    odeCreatePlane(space, 0, 1, 0, 0);

    /* Boxes a little apart, one above the other: they drop onto each other and settle into a stack. */
    Box stack[STACKED];
    for (int i = 0; i < STACKED; ++i) {
        char name[32];
        snprintf(name, sizeof name, "Stacked%d", i);
        stack[i] = MakeBox(world, space, name, 1.25f, 1.25f, 1.25f, 1, -2, 0.75f + 1.5f * (float)i, 0);
    }
    /* A bar held at one end by a hinge to the static world (body 0), about the z axis: it starts level
     * and swings down like a pendulum. Joints made outside a group (0) last until destroyed. */
    Box bar = MakeBox(world, space, "Bar", 3, 0.25f, 0.25f, 2, 4.5f, 4.5f, 0);
    OdeHandle hinge = odeJointCreateHinge(world, 0);
    odeJointAttach(hinge, bar.body, 0);
    odeJointSetHingeAnchor(hinge, 3, 4.5f, 0);
    odeJointSetHingeAxis(hinge, 0, 0, 1);
    /* A ball joint links a small box to the bar's free end: it turns freely about that point. Bodies
     * joined so never collide with each other. */
    Box weight = MakeBox(world, space, "Weight", 0.75f, 0.75f, 0.75f, 1, 6, 4.125f, 0);
    OdeHandle ball = odeJointCreateBall(world, 0);
    odeJointAttach(ball, bar.body, weight.body);
    odeJointSetBallAnchor(ball, 6, 4.5f, 0);

    while (ExampleNextFrame(&run)) {
        odeSpaceCollide(space, world, contacts);
        odeWorldQuickStep(world, EXAMPLE_STEP);
        odeJointGroupEmpty(contacts);
        for (int i = 0; i < STACKED; ++i) Show(stack[i]);
        Show(bar);
        Show(weight);
    }
    printf("top of the stack at height %.2f, the bar %.0f degrees from level\n",
           odeBodyGetPositionY(stack[STACKED - 1].body), odeJointGetHingeAngle(hinge) * 57.29578f);
    return ExampleFinish(&run);
}
