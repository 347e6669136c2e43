/* Ray picking: click a crate to push it away; a ray cast straight down finds the crate at a spot.
 *
 * A pick casts a segment through the physics world and keeps the nearest body it crosses, with the
 * point where it meets it. CameraPick casts from the camera through a point of the screen (the GUI
 * knows the screen's size, so it needs InitGui); LinePick casts any segment. The left mouse button
 * picks under the GUI's cursor; the unattended run clicks the screen's middle by itself. */
#include "example.h"

#define EDGE 1.5f

/* A crate of the row, resting on the ground at x. */
static void Crate(const char* name, float x) {
    EngineHandle node = CreateSceneNode(name);
    EngineHandle shown = CreateEntity(name, "box.mesh");
    EntitySetMaterial(shown, "Quillon/Showcase/Crate");
    AttachObject(node, shown);
    NodeScale(node, EDGE, EDGE, EDGE);
    EngineHandle body = CreateBody(CollisionCube(EDGE, EDGE, EDGE));
    BodyMass(body, 1, InertiaCube(1, EDGE, EDGE, EDGE));
    BodyGravity(body);
    AttachToNode(body, node);
    PositionRotateBody(body, NodeQuatWorld(node), x, EDGE / 2, 0);
}

/* Pushes the body of the last pick at the point picked: away from the camera, which looks along -z,
 * and a little upwards. Pushed off its centre, the crate turns as well. */
static void PushPicked(void) {
    printf("picked a crate at %.1f %.1f %.1f\n", PickedX(), PickedY(), PickedZ());
    AddImpulse(PickedBody(), PickedX(), PickedY(), PickedZ(), 0, 3, -8);
}

int main(int argc, char** argv) {
    ExampleRun run = ExampleStart(argc, argv);

    EngineHandle camera = InitCamera();
    PositionCamera(camera, 0, 5, 11);
    CameraLookAt(camera, 0, EDGE / 2, 0);
    AmbientLight(0.35f, 0.35f, 0.4f);
    PositionLight(CreateOmniLight("Sun"), 20, 40, 30);
    /* The GUI first: it gives the cursor, and the screen size that CameraPick needs. */
    if (InitGui(camera) != 1 || InitPhysics(camera) != 1) {
        fprintf(stderr, "the GUI or the physics world did not start: %s\n", LastError());
        return 1;
    }
    CreatePlane(100, 100, "Ground");
    EngineHandle ground = CreateEntity("Ground", "Ground");
    EntitySetMaterial(ground, "Quillon/Showcase/Meadow");
    EngineHandle groundNode = CreateSceneNode("GroundNode");
    AttachObject(groundNode, ground);
    CreateBody(CollisionStatic(groundNode, 1));

    const char* names[] = {"Crate1", "Crate2", "Crate3", "Crate4", "Crate5"};
    for (int i = 0; i < 5; ++i) Crate(names[i], 2.5f * (float)(i - 2));

    int wasDown = 0;
    while (ExampleNextFrame(&run)) {
        /* A click is the moment the button goes down, not every frame it stays down. */
        int down = MouseButton(0);
        if (down && !wasDown && CameraPick(camera, GuiX(), GuiY()) == 1) PushPicked();
        wasDown = down;
        /* The unattended run clicks the middle of the screen, where the middle crate stands. */
        if (run.drawn == 20 && CameraPick(camera, (float)DisplayWidth() / 2, (float)DisplayHeight() / 2) == 1)
            PushPicked();
        /* A segment from above down to the ground, over the leftmost crate, picks it too. */
        if (run.drawn == 40 && LinePick(-5, 10, 0, 0, -10, 0, 10) == 1) PushPicked();
        UpdatePhysics(EXAMPLE_STEP);
    }
    return ExampleFinish(&run);
}
