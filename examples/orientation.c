/* Orientation: yaw, pitch, roll and quaternions turn a row of crates; one crate keeps facing a moving target.
 *
 * Yaw turns about a node's upright axis, pitch about its sideways one, roll about the one it faces
 * along. A quaternion (w, x, y, z) says a whole turn at once, and a look-at turns a node's -Z axis
 * towards a point. */
#include "example.h"

/* A crate on a node of its own at x along the row; the node is what turns. */
static EngineHandle RowCrate(const char* name, float x) {
    EngineHandle node = CreateSceneNode(name);
    PositionNode(node, x, 1.3f, 0);
    NodeScale(node, 1.5f, 1.5f, 1.5f);
    AttachObject(node, CreateEntity(name, "crate.mesh"));
    return node;
}

int main(int argc, char** argv) {
    ExampleRun run = ExampleStart(argc, argv);
    EngineHandle camera = InitCamera();
    PositionCamera(camera, 0, 7, 16);
    CameraLookAt(camera, 0, 0.5f, 2);
    AmbientLight(0.35f, 0.35f, 0.4f);
    PositionLight(CreateOmniLight("Light"), 10, 25, 30);
    CreatePlane(100, 100, "Ground");
    EngineHandle ground = CreateEntity("Ground", "Ground");
    EntitySetMaterial(ground, "Quillon/Showcase/Meadow");
    AttachObject(CreateSceneNode("GroundNode"), ground);

    EngineHandle yawed = RowCrate("Yawed", -6);
    EngineHandle pitched = RowCrate("Pitched", -3);
    EngineHandle rolled = RowCrate("Rolled", 0);
    /* 45 degrees about the axis (1, 1, 0): w = cos(22.5), (x, y, z) = sin(22.5) times the unit axis. */
    NodeQuatDirect(RowCrate("ByNumbers", 3), 0.9239f, 0.2706f, 0.2706f, 0);
    /* The same kind of turn kept in a record, as NodeQuatWorld hands one out: 45 degrees about Z. */
    QuaternionRecord tilt = {0.9239f, 0, 0, 0.3827f};
    NodeSetQuat(RowCrate("ByRecord", 6), &tilt);

    /* The watcher wears a red nose on its -Z face, the side a look-at points. Its yaw axis is fixed
     * to the world's upright, so it turns to follow without tipping over. */
    EngineHandle watcher = CreateSceneNode("Watcher");
    PositionNode(watcher, 0, 1, 5);
    NodeFixedAxis(watcher, 1);
    AttachObject(watcher, CreateEntity("WatcherBody", "crate.mesh"));
    EngineHandle nose = NodeAddChild(watcher, "Nose");
    PositionNode(nose, 0, 0, -0.6f);
    NodeScale(nose, 0.3f, 0.3f, 0.3f);
    EngineHandle noseEntity = CreateEntity("Nose", "box.mesh");
    EntitySetMaterial(noseEntity, "Quillon/Red");
    AttachObject(nose, noseEntity);
    EngineHandle target = CreateSceneNode("Target");
    NodeScale(target, 0.5f, 0.5f, 0.5f);
    AttachObject(target, CreateEntity("Target", "crate.mesh"));

    const EngineHandle turned[] = {yawed, pitched, rolled};
    const char* turnedNames[] = {"yawed", "pitched", "rolled"};
    while (ExampleNextFrame(&run)) {
        /* Each turn adds to the turn the node already has, about the node's own axis. */
        NodeYaw(yawed, 15 * EXAMPLE_STEP);
        NodePitch(pitched, 15 * EXAMPLE_STEP);
        NodeRoll(rolled, 15 * EXAMPLE_STEP);
        /* The target sweeps 8 units to and fro in 4 seconds; the watcher turns to it each frame. */
        int phase = run.drawn % 240;
        float x = (float)(phase < 120 ? phase : 240 - phase) * 8 / 120 - 4;
        PositionNode(target, x, 0.25f, 8);
        NodeLookAtLocal(watcher, x, 0.25f, 8);
        if (run.drawn == 60) {
            /* A node's turn reads back as pitch, yaw and roll: each turn shows in its own angle. */
            for (int i = 0; i < 3; ++i) {
                NodeRotation(turned[i]);
                printf("%-7s crate: pitch %5.1f, yaw %5.1f, roll %5.1f\n", turnedNames[i], RotationPitch(),
                       RotationYaw(), RotationRoll());
            }
        }
    }
    return ExampleFinish(&run);
}
