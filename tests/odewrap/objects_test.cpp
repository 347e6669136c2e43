// Worlds, bodies, geoms, masses, joints, spaces and contact settings called one by one.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <ostream>
#include <string>

#include "ode_scene.h"

namespace {

using odewrap::testing::OdeScene;

// A quarter turn, pi / 2 radians. Each turn of this size lands one axis exactly on another, so
// results can be compared within 1e-6.
constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

// Euler angles in the order the wrapper's setter takes them, all in radians.
struct Angles {
    float pitch, yaw, roll;
};

// Prints the triple, so a failing row shows its angles.
void PrintTo(const Angles& angles, std::ostream* out) {
    *out << "(" << angles.pitch << ", " << angles.yaw << ", " << angles.roll << ")";
}

class OdeWrapEuler : public ::testing::TestWithParam<Angles> {};

TEST_P(OdeWrapEuler, ABodyReportsTheAnglesItWasTurnedTo) {
    OdeScene scene;
    const OdeHandle body = odeBodyCreate(scene.world);
    const Angles given = GetParam();
    odeBodySetRotation(body, given.pitch, given.yaw, given.roll);
    // The 1e-5 tolerance allows for float rounding on the way into a rotation and back out to
    // angles.
    EXPECT_NEAR(odeBodyGetPitch(body), given.pitch, 1e-5f);
    EXPECT_NEAR(odeBodyGetYaw(body), given.yaw, 1e-5f);
    EXPECT_NEAR(odeBodyGetRoll(body), given.roll, 1e-5f);
    // The rotation getter leaves the same three angles in the shared vector: X is pitch, Y is yaw
    // and Z is roll.
    odeBodyGetRotation(body);
    EXPECT_NEAR(odeVectorX(), given.pitch, 1e-5f);
    EXPECT_NEAR(odeVectorY(), given.yaw, 1e-5f);
    EXPECT_NEAR(odeVectorZ(), given.roll, 1e-5f);
}

// Every yaw in these rows is smaller in size than a quarter turn, and every pitch and roll smaller
// than pi.
INSTANTIATE_TEST_SUITE_P(OdeWrapObjects, OdeWrapEuler,
                         ::testing::Values(Angles{0, 0, 0}, Angles{0.3f, 0, 0}, Angles{0, -0.7f, 0}, Angles{0, 0, 2.5f},
                                           Angles{0.4f, 1.1f, -2.0f}, Angles{-3.0f, 0.2f, 1.0f}));

// One named row: turn a body by the given angles, map a body axis into the world, and compare
// where it points.
struct AxisTurn {
    const char* name;
    Angles angles;
    float axis[3];       // a body axis
    float expected[3];   // where it points in the world afterwards
};

void PrintTo(const AxisTurn& turn, std::ostream* out) { *out << turn.name; }

class OdeWrapTurns : public ::testing::TestWithParam<AxisTurn> {};

TEST_P(OdeWrapTurns, EachAngleTurnsAboutItsOwnAxis) {
    OdeScene scene;
    const OdeHandle body = odeBodyCreate(scene.world);
    const AxisTurn& turn = GetParam();
    odeBodySetRotation(body, turn.angles.pitch, turn.angles.yaw, turn.angles.roll);
    // Maps a direction given in the body's frame into world coordinates and leaves the result in
    // the shared vector.
    odeBodyVectorToWorld(body, turn.axis[0], turn.axis[1], turn.axis[2]);
    EXPECT_NEAR(odeVectorX(), turn.expected[0], 1e-6f);
    EXPECT_NEAR(odeVectorY(), turn.expected[1], 1e-6f);
    EXPECT_NEAR(odeVectorZ(), turn.expected[2], 1e-6f);
    // A three-part result leaves W at 0.
    EXPECT_EQ(odeVectorW(), 0);
}

// In the last row the pitch lifts body Y onto Z, and the yaw then turns Z onto world X. So (0, 1,
// 0) ends at (1, 0, 0), which holds only if the pitch is applied first.
INSTANTIATE_TEST_SUITE_P(
    OdeWrapObjects, OdeWrapTurns,
    ::testing::Values(AxisTurn{"PitchLiftsYTowardsZ", {kQuarterTurn, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                      AxisTurn{"YawTurnsXTowardsMinusZ", {0, kQuarterTurn, 0}, {1, 0, 0}, {0, 0, -1}},
                      AxisTurn{"RollTurnsXTowardsY", {0, 0, kQuarterTurn}, {1, 0, 0}, {0, 1, 0}},
                      AxisTurn{"PitchComesBeforeYaw", {kQuarterTurn, kQuarterTurn, 0}, {0, 1, 0}, {1, 0, 0}}),
    [](const ::testing::TestParamInfo<AxisTurn>& test) { return std::string(test.param.name); });

TEST(OdeWrapObjects, AxisAngleTurnsAndReadsBack) {
    OdeScene scene;
    const OdeHandle body = odeBodyCreate(scene.world);
    // A zero axis with a zero angle gives no turn, read back as the quaternion (1, 0, 0, 0) with W
    // holding the first part.
    odeBodySetAxisAngle(body, 0, 0, 0, 0);
    odeBodyGetQuaternion(body);
    EXPECT_EQ(odeVectorW(), 1);
    EXPECT_EQ(odeVectorX(), 0);

    // The axis (0, 2, 0) is not unit length. It reads back normalised to (0, 1, 0), with the angle
    // in W.
    odeBodySetAxisAngle(body, 0, 2, 0, kQuarterTurn);
    odeBodyGetAxisAngle(body);
    EXPECT_NEAR(odeVectorX(), 0, 1e-6f);
    EXPECT_NEAR(odeVectorY(), 1, 1e-6f);
    EXPECT_NEAR(odeVectorW(), kQuarterTurn, 1e-6f);
    // A turn about Y is pure yaw.
    EXPECT_NEAR(odeBodyGetYaw(body), kQuarterTurn, 1e-5f);
}

TEST(OdeWrapObjects, AThreePartVectorSetsWToZero) {
    OdeScene scene;
    const OdeHandle body = odeBodyCreate(scene.world);
    odeBodySetPosition(body, 1, 2, 3);
    odeBodyGetQuaternion(body);
    // ASSERT, because the check below that W drops to 0 proves nothing unless W was 1 before.
    ASSERT_EQ(odeVectorW(), 1);
    odeBodyGetPosition(body);
    EXPECT_EQ(odeVectorW(), 0);
    EXPECT_EQ(odeVectorX(), 1);
    EXPECT_EQ(odeVectorY(), 2);
    EXPECT_EQ(odeVectorZ(), 3);
}

TEST(OdeWrapObjects, AStepMovesABodyUnderGravityAndForces) {
    OdeScene scene;
    const OdeHandle body = odeBodyCreate(scene.world);
    // Gravity is off, so the first step sees only the applied force.
    odeBodySetGravityMode(body, 0);
    odeBodyAddForce(body, 10, 0, 0);  // unit mass: 10 m/s² for one step
    odeBodyGetForce(body);
    // The accumulated force can be read back before the step uses it.
    EXPECT_EQ(odeVectorX(), 10);
    scene.Step();
    // With unit mass, 10 × 0.01 = 0.1, which fixes the scene's step at 0.01 s.
    EXPECT_NEAR(odeBodyGetLinearVelX(body), 0.1f, 1e-6f);
    EXPECT_EQ(odeBodyGetLinearVelY(body), 0);

    odeBodySetGravityMode(body, 1);
    scene.Step();
    // The force was used up by the first step, so this step adds only gravity: 9.81 × 0.01 =
    // 0.0981 downward, while X stays at 0.1.
    EXPECT_NEAR(odeBodyGetLinearVelY(body), -0.0981f, 1e-6f);
}

TEST(OdeWrapObjects, MassRecordsKeepTotalAndCentre) {
    const OdeHandle mass = odeMassCreate();
    // A new record has a total of 0, reported in W.
    odeMassCenter(mass);
    EXPECT_EQ(odeVectorW(), 0);
    // A box mass given by its total: 2 for a 1 x 2 x 3 box, with its centre at the origin.
    odeMassSetBoxTotal(mass, 2, 1, 2, 3);
    // Moves the centre to x = 1. odeMassCenter then reports the total in W and the centre in X, Y
    // and Z.
    odeMassTranslate(mass, 1, 0, 0);
    odeMassCenter(mass);
    EXPECT_EQ(odeVectorW(), 2);
    EXPECT_EQ(odeVectorX(), 1);
    // Rescales the total to 5 and leaves the centre at x = 1.
    odeMassAdjust(mass, 5);
    const OdeHandle other = odeMassCreate();
    odeMassSetSphereTotal(other, 3, 1);
    // Adding a total of 3 centred at the origin gives a total of 8 and a centre at (5 × 1 + 3 × 0)
    // / 8 = 5/8.
    odeMassAdd(mass, other);
    odeMassCenter(mass);
    EXPECT_FLOAT_EQ(odeVectorW(), 8);
    EXPECT_FLOAT_EQ(odeVectorX(), 5.0f / 8);
    odeMassDestroy(other);
    odeMassDestroy(mass);
}

// A call the wrapper must refuse, together with text that its stderr report must contain.
struct Refusal {
    const char* name;
    std::function<void(OdeScene&)> call;
    const char* report;
};

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.name; }

class OdeWrapRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(OdeWrapRefusals, AreReportedAndLeaveTheProcessRunning) {
    OdeScene scene;
    ::testing::internal::CaptureStderr();
    // The call runs inside a live scene. The test can only check the report if the process is
    // still running after it.
    GetParam().call(scene);
    // find rather than equality, so only the quoted part has to appear in what was captured.
    EXPECT_NE(::testing::internal::GetCapturedStderr().find(GetParam().report), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    OdeWrapObjects, OdeWrapRefusals,
    ::testing::Values(
        Refusal{"NoBody",
                [](OdeScene&) { EXPECT_EQ(odeBodyGetPositionX(0), 0); },
                "OdeWrap: odeBodyGetPositionX: no body was given (the handle is 0)"},
        Refusal{"BoxAsSphere",
                [](OdeScene& scene) { EXPECT_EQ(odeGeomSphereGetRadius(odeCreateBox(scene.space, 1, 1, 1)), 0); },
                "OdeWrap: odeGeomSphereGetRadius: argument not a sphere"},
        Refusal{"PlaneHasNoPosition",
                [](OdeScene& scene) { odeGeomGetPosition(odeCreatePlane(scene.space, 0, 1, 0, 0)); },
                "OdeWrap: odeGeomGetPosition: geom must be placeable"},
        Refusal{"BallAsHinge",
                [](OdeScene& scene) { odeJointSetHingeAnchor(odeJointCreateBall(scene.world, 0), 0, 0, 0); },
                "OdeWrap: odeJointSetHingeAnchor: joint type is not Hinge"},
        Refusal{"MassOffCentre",
                [](OdeScene& scene) {
                    const OdeHandle mass = odeMassCreate();
                    odeMassSetBoxTotal(mass, 1, 1, 1, 1);
                    // Moving the centre off the origin is what makes odeBodySetMass refuse the
                    // record.
                    odeMassTranslate(mass, 1, 0, 0);
                    odeBodySetMass(odeBodyCreate(scene.world), mass);
                    // The record is destroyed whether or not the body accepted it.
                    odeMassDestroy(mass);
                },
                "OdeWrap: odeBodySetMass: The centre of mass must be at the origin."},
        Refusal{"FeedbackNotEnabled",
                [](OdeScene& scene) { odeJointGetFeedbackForce1(odeJointCreateHinge(scene.world, 0)); },
                "OdeWrap: odeJointGetFeedbackForce1: the joint's feedback is not enabled"}),
    [](const ::testing::TestParamInfo<Refusal>& test) { return std::string(test.param.name); });

TEST(OdeWrapObjects, AHingeHoldsItsDoorAndTurnsAboutItsAxis) {
    OdeScene scene;
    const OdeHandle door = odeBodyCreate(scene.world);
    // The door's centre sits one unit along x from the hinge anchor at the origin.
    odeBodySetPosition(door, 1, 0, 0);
    const OdeHandle hinge = odeJointCreateHinge(scene.world, 0);
    // Second body 0 fixes the hinge to the static environment.
    odeJointAttach(hinge, door, 0);
    odeJointSetHingeAnchor(hinge, 0, 0, 0);
    odeJointSetHingeAxis(hinge, 0, 1, 0);
    // Feedback is enabled before the step, so the step fills it in.
    odeJointFeedbackEnable(hinge);
    EXPECT_EQ(odeJointGetType(hinge), 2);
    EXPECT_EQ(odeJointGetBody(hinge, 0), door);
    EXPECT_EQ(odeJointFeedbackIsEnabled(hinge), 1);
    EXPECT_EQ(odeBodyGetNumJoints(door), 1);
    EXPECT_EQ(odeBodyGetJoint(door, 0), hinge);
    // An index past the end of the joint list answers 0.
    EXPECT_EQ(odeBodyGetJoint(door, 1), 0u);

    // Gravity pulls along the axis: the hinge carries the door's whole weight.
    odeWorldStep(scene.world, 0.01f);
    const OdeHandle mass = odeMassCreate();
    // Copies the door's mass into the record, so that odeMassCenter can report its total in W.
    odeBodyGetMass(door, mass);
    odeMassCenter(mass);
    // The weight is the total times 9.81, the gravity the test expects the scene's world to have.
    const float weight = odeVectorW() * 9.81f;
    odeMassDestroy(mass);
    odeJointGetFeedbackForce1(hinge);
    // The hinge's force on the door along Y equals the weight within 0.1 %, and it is positive
    // because the hinge holds the door up.
    EXPECT_NEAR(odeVectorY(), weight, weight * 1e-3f);
    // The door drops less than 1e-4 in one step, so the hinge is holding it.
    EXPECT_NEAR(odeBodyGetPositionY(door), 0, 1e-4f);

    for (int step = 0; step < 10; ++step) {
        // The torque is added again before every step, since each step uses up what was applied
        // before it.
        odeJointAddHingeTorque(hinge, 1);
        odeWorldStep(scene.world, 0.01f);
    }
    EXPECT_GT(odeJointGetHingeAngle(hinge), 0.001f);
    EXPECT_GT(odeJointGetHingeAngleRate(hinge), 0);
    odeJointGetHingeAxis(hinge);
    // After the door has turned, the axis still reads back as vertical.
    EXPECT_NEAR(odeVectorY(), 1, 1e-6f);
    odeJointSetHingeParam(hinge, 0, -0.5f);  // low stop
    // Parameter 0 reads back exactly as it was set.
    EXPECT_EQ(odeJointGetHingeParam(hinge, 0), -0.5f);
    odeJointFeedbackDisable(hinge);
    EXPECT_EQ(odeJointFeedbackIsEnabled(hinge), 0);
}

TEST(OdeWrapObjects, SpacesListTheirGeoms) {
    OdeScene scene;
    // A space nested inside the scene's space.
    const OdeHandle inner = odeSimpleSpaceCreate(scene.space);
    const OdeHandle sphere = odeCreateSphere(0, 1);
    // Created in no space, so its space reads as 0.
    EXPECT_EQ(odeGeomGetSpace(sphere), 0u);
    odeSpaceAdd(inner, sphere);
    EXPECT_EQ(odeSpaceQuery(inner, sphere), 1);
    // Query checks direct membership only. The sphere is in inner, which is in scene.space, yet
    // the outer space answers 0.
    EXPECT_EQ(odeSpaceQuery(scene.space, sphere), 0);
    EXPECT_EQ(odeGeomIsSpace(inner), 1);
    EXPECT_EQ(odeSpaceGetNumGeoms(inner), 1);
    EXPECT_EQ(odeSpaceGetGeom(inner, 0), sphere);
    // An index past the end of the space answers 0.
    EXPECT_EQ(odeSpaceGetGeom(inner, 1), 0u);
    EXPECT_EQ(odeGeomGetClass(sphere), 0);
    odeSpaceRemove(inner, sphere);
    EXPECT_EQ(odeSpaceGetNumGeoms(inner), 0);
    odeGeomDestroy(sphere);
}

TEST(OdeWrapObjects, AGeomReadsTheGlobalContactSettingsUntilItHasItsOwn) {
    OdeScene scene;
    const OdeHandle box = odeCreateBox(scene.space, 1, 1, 1);
    odeContactSetMu(0.5f);
    odeContactSetBounce(0.25f);
    // The geom has no settings of its own yet, so it reads the global mu.
    EXPECT_EQ(odeGeomContactGetMu(box), 0.5f);

    // From here on the geom reads its own settings, so the global bounce change that follows does
    // not reach it.
    odeGeomContactSetMu(box, 2);
    odeContactSetBounce(0.75f);
    EXPECT_EQ(odeGeomContactGetMu(box), 2);
    EXPECT_EQ(odeGeomContactGetBounce(box), 0.25f);  // copied when the geom got settings of its own
    // Setting the geom's mu left the global value as it was.
    EXPECT_EQ(odeContactGetMu(), 0.5f);

    // Defaults drops the geom's own settings, so it reads the globals again and bounce is now
    // 0.75.
    odeGeomContactSetDefaults(box);
    EXPECT_EQ(odeGeomContactGetBounce(box), 0.75f);

    odeContactSetMaxContacts(0);
    // Max contacts is kept within 1 to 64: 0 reads back as 1, and 1000 reads back as 64.
    EXPECT_EQ(odeContactGetMaxContacts(), 1);
    odeContactSetMaxContacts(1000);
    EXPECT_EQ(odeContactGetMaxContacts(), 64);
    // The setting is global and outlives this test, so the test leaves it at 8.
    odeContactSetMaxContacts(8);
}

}  // namespace
