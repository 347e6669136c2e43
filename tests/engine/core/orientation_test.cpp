// Turning, transforming and querying nodes and cameras through the exports.
#include <OgreCamera.h>
#include <OgreMath.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <cmath>
#include <string>

#include "platform/windows_loader.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/engine_objects.h"

namespace {

// This is the shared limit for comparing angles in degrees and for comparing positions or
// directions.
constexpr float kTolerance = 1e-4f;

using testing_support::NodeNamed;

// The player camera, the only camera these tests have.
Ogre::Camera& PlayerCamera() {
    return testing_support::CameraNamed("PlayerCam");
}

// Builds a quaternion for a turn of `degrees` about `axis`; Degree turns the value into the angle
// type the constructor takes.
Ogre::Quaternion TurnAbout(const Ogre::Vector3& axis, float degrees) {
    return Ogre::Quaternion(Ogre::Degree(degrees), axis);
}

// q and -q are the same turn.
void ExpectSameTurn(const Ogre::Quaternion& actual, const Ogre::Quaternion& expected, const std::string& what) {
    // Both signs are tried because a quaternion and its negation turn vectors alike. The bound is
    // 1e-3 radians, and the message prints components in w, x, y, z order.
    EXPECT_TRUE(actual.equals(expected, Ogre::Radian(1e-3f)) || actual.equals(-expected, Ogre::Radian(1e-3f)))
        << what << ": got (" << actual.w << ", " << actual.x << ", " << actual.y << ", " << actual.z
        << "), expected (" << expected.w << ", " << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Record fields map one to one onto the quaternion, in w, x, y, z order.
Ogre::Quaternion Read(const QuaternionRecord* record) {
    return Ogre::Quaternion(record->w, record->x, record->y, record->z);
}

class Orientation : public EngineTest {
protected:
    // Each test starts the engine with its player camera and stops at once if the handle is 0, so
    // later code can use camera_.
    void SetUp() override { ASSERT_NE(camera_ = StartWithCamera(), 0u); }

    // The player camera, turned back to face along -z from the origin as a new camera does (InitCamera
    // left it looking at the origin from above).
    EngineHandle FreshCamera() {
        // This is the identity turn, in w, x, y, z order.
        const QuaternionRecord unturned{1, 0, 0, 0};
        CameraSetQuat(camera_, &unturned);
        PositionCamera(camera_, 0, 0, 0);
        return camera_;
    }

    EngineHandle camera_ = 0;
};

// Which axis each Euler angle turns about, and in which order the turns combine.
TEST_F(Orientation, EulerAnglesTurnAboutYThenXThenZ) {
    struct Case {
        float first, second, third;
        Ogre::Quaternion expected;
    };
    // The first angle turns about Y, the second about X and the third about Z. Combined they give
    // Rx(second) * Ry(first) * Rz(third), so 30, 60, 0 is a Y turn of 30 followed by an X turn of
    // 60.
    const Case cases[] = {
        {90, 0, 0, TurnAbout(Ogre::Vector3::UNIT_Y, 90)},
        {0, 90, 0, TurnAbout(Ogre::Vector3::UNIT_X, 90)},
        {0, 0, 90, TurnAbout(Ogre::Vector3::UNIT_Z, 90)},
        {-45, 0, 0, TurnAbout(Ogre::Vector3::UNIT_Y, -45)},
        // R = Rx(second) * Ry(first) * Rz(third): the Z turn applies to a vector first.
        {30, 60, 0, TurnAbout(Ogre::Vector3::UNIT_X, 60) * TurnAbout(Ogre::Vector3::UNIT_Y, 30)},
        {30, 60, 20,
         TurnAbout(Ogre::Vector3::UNIT_X, 60) * TurnAbout(Ogre::Vector3::UNIT_Y, 30) *
             TurnAbout(Ogre::Vector3::UNIT_Z, 20)},
    };
    // The node and camera are not reset between cases, so a case passes only if each rotate call
    // sets the whole orientation instead of adding to the previous case's.
    EngineHandle node = CreateSceneNode("Turned");
    EngineHandle camera = FreshCamera();
    for (const Case& c : cases) {
        std::string what = std::to_string(c.first) + ", " + std::to_string(c.second) + ", " + std::to_string(c.third);
        NodeRotateLocal(node, c.first, c.second, c.third);
        ExpectSameTurn(NodeNamed("Turned").getOrientation(), c.expected, "node " + what);
        CameraRotate(camera, c.first, c.second, c.third);
        ExpectSameTurn(PlayerCamera().getOrientation(), c.expected, "camera " + what);
    }
}

TEST_F(Orientation, PitchYawAndRollReadBackWithoutReprojection) {
    struct Case {
        float first, second, third;
        float pitch, yaw, roll;
        // Defaults to kTolerance; only the case at the yaw's limit widens it.
        float tolerance = kTolerance;
    };
    // Angles read back in a different order from the turn arguments: the second reads as pitch,
    // the first as yaw and the third as roll, so 0, 30, 0 gives a pitch of 30.
    const Case cases[] = {
        {0, 30, 0, 30, 0, 0},
        {20, 0, 0, 0, 20, 0},
        {0, 0, 40, 0, 0, 40},
        {0, -75, 0, -75, 0, 0},
        {0, 0, 0, 0, 0, 0},
        // At the yaw's limit the asin argument may round past 1: it is clamped, not NaN, and float
        // rounding there moves the angle by hundredths of a degree.
        {90, 0, 0, 0, 90, 0, 0.05f},
    };
    EngineHandle node = CreateSceneNode("Read");
    EngineHandle camera = FreshCamera();
    for (const Case& c : cases) {
        NodeRotateLocal(node, c.first, c.second, c.third);
        // NodeRotation computes the three angles and stores them; the Rotation getters only read
        // that stored result.
        NodeRotation(node);
        EXPECT_NEAR(RotationPitch(), c.pitch, c.tolerance) << "node " << c.first << " " << c.second << " " << c.third;
        EXPECT_NEAR(RotationYaw(), c.yaw, c.tolerance) << "node " << c.first << " " << c.second << " " << c.third;
        EXPECT_NEAR(RotationRoll(), c.roll, c.tolerance) << "node " << c.first << " " << c.second << " " << c.third;

        // The camera goes through the same query and must give the same angles.
        CameraRotate(camera, c.first, c.second, c.third);
        CameraRotation(camera);
        EXPECT_NEAR(RotationPitch(), c.pitch, c.tolerance) << "camera " << c.first << " " << c.second;
        EXPECT_NEAR(RotationYaw(), c.yaw, c.tolerance) << "camera " << c.first << " " << c.second;
        EXPECT_NEAR(RotationRoll(), c.roll, c.tolerance) << "camera " << c.first << " " << c.second;
    }
}

TEST_F(Orientation, RotationResultKeepsItsValueUntilTheNextQuery) {
    EngineHandle node = CreateSceneNode("Kept");
    NodeRotateLocal(node, 0, 30, 0);
    NodeRotation(node);
    // The node is reset to identity after the query, yet the reads below still see the 30 from
    // before.
    NodeQuatDirect(node, 1, 0, 0, 0);
    EXPECT_NEAR(RotationPitch(), 30, kTolerance);
    // A second read gives the same value, so reading does not consume the result.
    EXPECT_NEAR(RotationPitch(), 30, kTolerance);
    // Only a new query replaces the stored angles, which are all zero for the identity turn.
    NodeRotation(node);
    EXPECT_EQ(RotationPitch(), 0.0f);
    EXPECT_EQ(RotationYaw(), 0.0f);
    EXPECT_EQ(RotationRoll(), 0.0f);
}

TEST_F(Orientation, TransformTakesAPointFromTheNodeIntoItsParent) {
    struct Case {
        const char* what;
        Ogre::Vector3 nodeAt;
        float turnAboutY;
        float scale;
        Ogre::Vector3 point;
        Ogre::Vector3 expected;
    };
    // The node's turn and position apply but its scale does not. Ahead of a node at (5, 0, 0)
    // turned 90 about Y, the point (0, 0, -10) turns to (-10, 0, 0) and moves to (-5, 0, 0).
    const Case cases[] = {
        {"ahead of a node turned left", {5, 0, 0}, 90, 1, {0, 0, -10}, {-5, 0, 0}},
        {"the node's own origin", {5, 6, 7}, 35, 1, {0, 0, 0}, {5, 6, 7}},
        {"no turn", {1, 2, 3}, 0, 1, {1, 1, 1}, {2, 3, 4}},
        {"scale is not applied", {5, 0, 0}, 0, 3, {1, 0, 0}, {6, 0, 0}},
        {"half turn", {0, 0, 0}, 180, 1, {1, 2, 3}, {-1, 2, -3}},
    };
    EngineHandle parent = CreateSceneNode("Parent");
    PositionNode(parent, 100, 0, 0);
    // The parent is moved and turned, so a result that carried the parent's frame would miss every
    // expected value.
    NodeRotateLocal(parent, 45, 0, 0);
    EngineHandle node = NodeAddChild(parent, "Probed");
    for (const Case& c : cases) {
        // Each case sets position, turn and scale afresh, so nothing carries over from the case
        // before.
        PositionNode(node, c.nodeAt.x, c.nodeAt.y, c.nodeAt.z);
        NodeRotateLocal(node, c.turnAboutY, 0, 0);
        NodeScale(node, c.scale, c.scale, c.scale);
        TFormNode(c.point.x, c.point.y, c.point.z, node);
        // The result is in the parent's frame, whatever the parent's own place.
        EXPECT_NEAR(TFormX(), c.expected.x, kTolerance) << c.what;
        EXPECT_NEAR(TFormY(), c.expected.y, kTolerance) << c.what;
        EXPECT_NEAR(TFormZ(), c.expected.z, kTolerance) << c.what;
    }
    // The node itself is left where it was.
    EXPECT_EQ(NodeNamed("Probed").getPosition(), Ogre::Vector3(0, 0, 0));
    // Reading the result again returns the same value.
    float first = TFormX();
    EXPECT_EQ(TFormX(), first);
}

TEST_F(Orientation, WorldOrientationCombinesEveryAncestor) {
    EngineHandle parent = CreateSceneNode("Parent");
    NodeRotateLocal(parent, 90, 0, 0);
    EngineHandle child = NodeAddChild(parent, "Child");
    NodeRotateLocal(child, 0, 30, 0);
    Ogre::Quaternion parentTurn = TurnAbout(Ogre::Vector3::UNIT_Y, 90);
    // The world orientation is the parent's turn times the child's own: 90 about Y, with the
    // child's 30 about X applied first.
    ExpectSameTurn(Read(NodeQuatWorld(child)), parentTurn * TurnAbout(Ogre::Vector3::UNIT_X, 30), "before a frame");

    // A turn about the world's X axis lands on top of everything the node had.
    NodeRotateWorld(child, 0, 90, 0);
    ExpectSameTurn(Read(NodeQuatWorld(child)),
                   TurnAbout(Ogre::Vector3::UNIT_X, 90) * parentTurn * TurnAbout(Ogre::Vector3::UNIT_X, 30),
                   "after a world turn");

    // Copying a world orientation onto a node without ancestors reproduces it.
    EngineHandle copy = CreateSceneNode("Copy");
    // A record from NodeQuatWorld feeds NodeSetQuat directly. The copy has only the root above it,
    // so its local orientation must equal the world one.
    NodeSetQuat(copy, NodeQuatWorld(child));
    ExpectSameTurn(NodeNamed("Copy").getOrientation(), Read(NodeQuatWorld(child)), "copied");
}

TEST_F(Orientation, NodeTurnsAddUpAboutItsOwnAxes) {
    struct Case {
        void (*turn)(EngineHandle, float);
        Ogre::Vector3 axis;
    };
    EngineHandle node = CreateSceneNode("Spun");
    // Pitch, yaw and roll turn about the node's X, Y and Z axes.
    for (const Case& c : {Case{NodePitch, Ogre::Vector3::UNIT_X}, Case{NodeYaw, Ogre::Vector3::UNIT_Y},
                          Case{NodeRoll, Ogre::Vector3::UNIT_Z}}) {
        // The node goes back to identity before each axis, so turns from the previous case don't
        // mix in.
        NodeQuatDirect(node, 1, 0, 0, 0);
        c.turn(node, 10);
        c.turn(node, 10);
        c.turn(node, 10);
        // Three turns of 10 equal one of 30, so each call adds to the node's orientation.
        ExpectSameTurn(NodeNamed("Spun").getOrientation(), TurnAbout(c.axis, 30), "three turns of 10");
    }
    NodeQuatDirect(node, 1, 0, 0, 0);
    NodeLookAtLocal(node, 10, 0, 0);
    // The node faces along its -Z axis, so looking at (10, 0, 0) from the origin must turn that
    // axis onto +X.
    Ogre::Vector3 facing = NodeNamed("Spun").getOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Z;
    EXPECT_TRUE(facing.positionEquals(Ogre::Vector3::UNIT_X, kTolerance));
}

// Turning towards a point from a rolled start: a fixed yaw axis levels the side axis, a free one keeps the
// roll and turns by the shortest arc. Both end up facing the point.
TEST_F(Orientation, AFixedYawAxisKeepsNodesAndCamerasUprightWhenTheyTurnTowardsAPoint) {
    const Ogre::Quaternion rolled = TurnAbout(Ogre::Vector3::UNIT_Z, 90);
    // The node and the camera both sit at the origin, so facing the target means facing its
    // normalised direction.
    const Ogre::Vector3 target(10, 5, 0);
    struct Turned {
        const char* what;
        Ogre::Quaternion (*turn)(EngineHandle object, int32_t fixed, const Ogre::Quaternion& start,
                                 const Ogre::Vector3& target);
        EngineHandle object;
    };
    EngineHandle node = CreateSceneNode("Turned");
    EngineHandle camera = FreshCamera();
    const Turned cases[] = {
        {"node", [](EngineHandle object, int32_t fixed, const Ogre::Quaternion& start, const Ogre::Vector3& point) {
             // The axis setting comes first and the rolled start second, so every run turns from
             // the same start whatever the previous run left.
             NodeFixedAxis(object, fixed);
             NodeQuatDirect(object, start.w, start.x, start.y, start.z);
             NodeLookAtLocal(object, point.x, point.y, point.z);
             return NodeNamed("Turned").getOrientation();
         }, node},
        {"camera", [](EngineHandle object, int32_t fixed, const Ogre::Quaternion& start, const Ogre::Vector3& point) {
             CameraFixedAxis(object, fixed);
             PlayerCamera().setOrientation(start);
             CameraLookAt(object, point.x, point.y, point.z);
             return PlayerCamera().getOrientation();
         }, camera},
    };
    for (const Turned& c : cases) {
        // The fixed run comes first and the free run second on the same object; the axis setting
        // is made anew in each run.
        for (int32_t fixed : {1, 0}) {
            const Ogre::Quaternion turned = c.turn(c.object, fixed, rolled, target);
            const std::string what = std::string(c.what) + (fixed ? " with a fixed axis" : " with a free axis");
            EXPECT_TRUE((turned * Ogre::Vector3::NEGATIVE_UNIT_Z).positionEquals(target.normalisedCopy(), kTolerance))
                << what;
            // The side axis is the object's X. With a fixed yaw axis it stays horizontal; a free
            // turn keeps most of the 90-degree roll that had put it along Y.
            const Ogre::Vector3 side = turned * Ogre::Vector3::UNIT_X;
            if (fixed) {
                EXPECT_NEAR(side.y, 0, kTolerance) << what << ": the side axis stays level";
                EXPECT_GT((turned * Ogre::Vector3::UNIT_Y).y, 0.5f) << what << ": the up axis stays up";
            } else {
                EXPECT_GT(std::abs(side.y), 0.5f) << what << ": the roll is kept";
            }
        }
    }
}

TEST_F(Orientation, CameraPitchesAddUpAndCameraMovesAlongItsAxes) {
    EngineHandle camera = FreshCamera();
    // Three pitches of 10 read back as a pitch of 30, so camera pitches add up.
    for (int i = 0; i < 3; ++i) CameraPitch(camera, 10);
    CameraRotation(camera);
    EXPECT_NEAR(RotationPitch(), 30, kTolerance);

    PositionCamera(camera, 1, 2, 3);
    EXPECT_EQ((Ogre::Vector3(CameraX(camera), CameraY(camera), CameraZ(camera))), Ogre::Vector3(1, 2, 3));
    CameraDirection(camera, 1, 0, 0);
    // After the camera faces +X, a move of -5 along its own Z goes 5 along its facing, so (1, 2,
    // 3) becomes (6, 2, 3).
    CameraMoveRelative(camera, 0, 0, -5);
    EXPECT_TRUE(PlayerCamera().getPosition().positionEquals(Ogre::Vector3(6, 2, 3), kTolerance));
    // From (6, 2, 3) the point (6, 2, -10) lies straight along -Z.
    CameraLookAt(camera, 6, 2, -10);
    EXPECT_TRUE(PlayerCamera().getDirection().positionEquals(Ogre::Vector3::NEGATIVE_UNIT_Z, kTolerance));
}

// Roll is a second name of yaw: both leave the camera exactly alike, with and without a fixed axis.
TEST_F(Orientation, CameraRollIsCameraYaw) {
    // The test runs with the yaw axis free, then fixed. CameraRotate sets the same start each
    // time.
    for (int32_t fixed : {0, 1}) {
        CameraFixedAxis(camera_, fixed);
        CameraRotate(camera_, 10, 20, 30);
        // This record still holds the pre-yaw orientation after the yaw below, since each call
        // makes a new record.
        QuaternionRecord* before = CameraQuat(camera_);
        CameraYaw(camera_, 30);
        Ogre::Quaternion yawed = PlayerCamera().getOrientation();
        // Restores the pre-yaw orientation so the roll starts from the same place.
        CameraSetQuat(camera_, before);
        CameraRoll(camera_, 30);
        // Equality is exact: roll must do the very same arithmetic as yaw, not just a close turn.
        EXPECT_EQ(PlayerCamera().getOrientation(), yawed) << "fixed axis " << fixed;
        // Shows the turn really changed the camera, so the equality above is not two calls that
        // did nothing.
        EXPECT_NE(yawed, Read(before)) << "fixed axis " << fixed;
    }
}

TEST_F(Orientation, QuaternionRecordsAreNewOnEveryCall) {
    EngineHandle camera = FreshCamera();
    QuaternionRecord* unturned = CameraQuat(camera);
    EXPECT_EQ(Read(unturned), Ogre::Quaternion::IDENTITY);
    CameraYaw(camera, 90);
    QuaternionRecord* turned = CameraQuat(camera);
    // A second call returns a different record rather than updating the first.
    EXPECT_NE(turned, unturned);
    // Each record holds the orientation at the time of its call.
    EXPECT_EQ(Read(unturned), Ogre::Quaternion::IDENTITY);
    ExpectSameTurn(Read(turned), TurnAbout(Ogre::Vector3::UNIT_Y, 90), "turned");

    EngineHandle node = CreateSceneNode("Recorded");
    // Even two back-to-back calls on an unchanged node give distinct records.
    EXPECT_NE(NodeQuatWorld(node), NodeQuatWorld(node));
}

TEST_F(Orientation, FieldOfViewReadsBackInWholeDegreesTruncated) {
    struct Case {
        float set;
        int32_t read;
    };
    // The read drops the fraction, so 45.9 reads as 45, while the camera keeps the value exactly
    // as set.
    for (const Case& c : {Case{60.4f, 60}, Case{45.9f, 45}, Case{120.7f, 120}, Case{10.2f, 10}}) {
        SetCameraFov(camera_, c.set);
        EXPECT_EQ(GetCameraFov(camera_), c.read) << c.set;
        EXPECT_FLOAT_EQ(PlayerCamera().getFOVy().valueDegrees(), c.set);
    }
}

// The names carry stdcall decoration: a leading underscore, then after @ the bytes of arguments.
// So _NodeQuatDirect@20 takes five four-byte arguments and _RotationPitch@0 takes none.
TEST_F(Orientation, OrientationPartsArePublishedUnderTheirDecoratedNames) {
    HMODULE library = LoadLibraryA("Quillon");
    ASSERT_NE(library, nullptr);
    for (const char* name :
         {"_PositionCamera@16", "_CameraLookAt@16", "_CameraDirection@16", "_CameraMoveRelative@16",
          "_CameraFixedAxis@8", "_NodeFixedAxis@8", "_NodeLookAtLocal@16", "_CameraX@4", "_CameraY@4", "_CameraZ@4",
          "_NodeX@4", "_NodeY@4", "_NodeZ@4", "_CameraPitch@8", "_CameraYaw@8", "_CameraRoll@8", "_NodePitch@8",
          "_NodeYaw@8", "_NodeRoll@8", "_CameraRotate@16", "_NodeRotateLocal@16", "_NodeRotateWorld@16",
          "_NodeQuatDirect@20", "_NodeSetQuat@8", "_CameraSetQuat@8", "_CameraQuat@4", "_NodeQuatWorld@4",
          "_NodeRotation@4", "_CameraRotation@4", "_RotationPitch@0", "_RotationYaw@0", "_RotationRoll@0",
          "_TFormNode@16", "_TFormX@0", "_TFormY@0", "_TFormZ@0", "_GetCameraFov@4", "_SetCameraFov@8",
          "_DestroyCamera@4"}) {
        // Each name must resolve in the loaded library.
        EXPECT_NE(GetProcAddress(library, name), nullptr) << name;
    }
}

}  // namespace
