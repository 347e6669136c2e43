// The door's checks: handles of the wrong kind or made up, NaN and infinite reals, the last error,
// and the calls a hostile host found that ODE itself would crash on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <utility>

#include "ode_scene.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

using odewrap::testing::OdeScene;

// The refusals below print these values as nan and inf.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Prints a handle in lowercase hex after 0x, the form the expected refusals compare against, as
// the literal in the MadeUpHandle case shows.
std::string Handle(OdeHandle handle) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(handle));
    return text;
}

// Each case runs on a fresh scene, and its name serves both as the gtest case name and for
// PrintTo.
struct Check {
    const char* name;
    // Makes the refused call; answers the last error it must leave.
    std::function<std::string(OdeScene&)> call;
};

void PrintTo(const Check& check, std::ostream* out) { *out << check.name; }

class OdeWrapChecks : public ::testing::TestWithParam<Check> {};

// ClearError runs first so that text left by an earlier test cannot match. Standard error is
// captured around the call alone, so any second refusal made while the call sets up its objects
// adds a line and fails the comparison. The printed report must be exactly the prefix OdeWrap:,
// the same text, and one newline.
TEST_P(OdeWrapChecks, RefuseWithOneLineAndKeepItAsTheLastError) {
    OdeScene scene;
    ClearError();
    ::testing::internal::CaptureStderr();
    const std::string expected = GetParam().call(scene);
    const std::string report = ::testing::internal::GetCapturedStderr();
    EXPECT_STREQ(LastError(), expected.c_str());
    EXPECT_EQ(report, "OdeWrap: " + expected + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    OdeWrapChecks, OdeWrapChecks,
    ::testing::Values(
        Check{"GeomGivenForABody",
              [](OdeScene& scene) {
                  const OdeHandle box = odeCreateBox(scene.space, 1, 1, 1);
                  odeBodyAddForce(box, 1, 0, 0);
                  return "odeBodyAddForce: handle " + Handle(box) + " is a geom, not a body";
              }},
        Check{"BodyGivenForAGeom",
              [](OdeScene& scene) {
                  const OdeHandle body = odeBodyCreate(scene.world);
                  // A refused getter answers 0 instead of reading the body as if it were a geom.
                  EXPECT_EQ(odeGeomGetPositionX(body), 0);
                  return "odeGeomGetPositionX: handle " + Handle(body) + " is a body, not a geom";
              }},
        Check{"WorldGivenForAJointGroup",
              [](OdeScene& scene) {
                  // The world is passed as the joint group, so the refusal concerns the second
                  // argument, and the creator answers handle 0.
                  EXPECT_EQ(odeJointCreateBall(scene.world, scene.world), 0u);
                  return "odeJointCreateBall: handle " + Handle(scene.world) + " is a world, not a joint group";
              }},
        Check{"MadeUpHandle",
              [](OdeScene&) {
                  // The number was never returned by any call, so the check is made against the
                  // handles the library gave out, not against how the number looks.
                  odeWorldStep(0xdeadbeef, 0.01f);
                  return std::string("odeWorldStep: handle 0xdeadbeef is not a handle this library gave out");
              }},
        Check{"AddressInsideAnObject",
              [](OdeScene& scene) {
                  // An offset from a real handle is refused just like a made-up one, so a handle
                  // must match exactly.
                  odeBodyGetPosition(scene.world + 8);
                  return "odeBodyGetPosition: handle " + Handle(scene.world + 8) + " is not a handle this library gave out";
              }},
        Check{"NaNPosition",
              [](OdeScene& scene) {
                  const OdeHandle body = odeBodyCreate(scene.world);
                  odeBodySetPosition(body, kNaN, 0, 0);
                  // The refused setter leaves the new body where it was created, so X still reads
                  // 0.
                  EXPECT_EQ(odeBodyGetPositionX(body), 0) << "unchanged";
                  return std::string("odeBodySetPosition: the vector must be finite, not (nan, 0, 0)");
              }},
        Check{"InfiniteGeomPosition",
              [](OdeScene& scene) {
                  // Only Y is infinite, but the message lists all three components.
                  odeGeomSetPosition(odeCreateSphere(scene.space, 1), 0, kInfinity, 0);
                  return std::string("odeGeomSetPosition: the position must be finite, not (0, inf, 0)");
              }},
        Check{"InfiniteStep",
              [](OdeScene& scene) {
                  odeWorldQuickStep(scene.world, kInfinity);
                  // The single step size is printed in parentheses, as the vectors are.
                  return std::string("odeWorldQuickStep: the step size must be finite, not (inf)");
              }},
        Check{"NaNQuaternion",
              [](OdeScene& scene) {
                  odeBodySetQuaternion(odeBodyCreate(scene.world), kNaN, 0, 0, 0);
                  return std::string("odeBodySetQuaternion: the quaternion must be finite, not (nan, 0, 0, 0)");
              }},
        Check{"NaNForceAtAPoint",
              [](OdeScene& scene) {
                  odeBodyAddForceAtPos(odeBodyCreate(scene.world), 1, 0, 0, 0, kNaN, 0);
                  // Force and point are checked as one list of six values, so the NaN in the
                  // point's Y shows up in fifth place.
                  return std::string("odeBodyAddForceAtPos: the force and point must be finite, not (1, 0, 0, 0, nan, 0)");
              }},
        Check{"InfiniteMass",
              [](OdeScene&) {
                  const OdeHandle mass = odeMassCreate();
                  odeMassSetBoxTotal(mass, kInfinity, 1, 1, 1);
                  // The mass is destroyed after the refused call, and the refusal quotes all four
                  // arguments with the total mass first.
                  odeMassDestroy(mass);
                  return std::string("odeMassSetBoxTotal: the mass values must be finite, not (inf, 1, 1, 1)");
              }},
        Check{"NaNRadius",
              [](OdeScene& scene) {
                  // A refused creator answers handle 0.
                  EXPECT_EQ(odeCreateSphere(scene.space, kNaN), 0u);
                  return std::string("odeCreateSphere: the radius must be finite, not (nan)");
              }},
        Check{"NaNGravity",
              [](OdeScene& scene) {
                  odeWorldSetGravity(scene.world, 0, kNaN, 0);
                  return std::string("odeWorldSetGravity: gravity must be finite, not (0, nan, 0)");
              }},
        Check{"NaNJointStop",
              [](OdeScene& scene) {
                  // Joint parameters and friction are refused with "must be numbers" rather than
                  // "finite", because only NaN is refused there;
                  // InfinityStaysAllowedWhereItMeansNoLimit shows infinity passing.
                  odeJointSetHingeParam(odeJointCreateHinge(scene.world, 0), 0, kNaN);
                  return std::string("odeJointSetHingeParam: the value must be numbers, not (nan)");
              }},
        Check{"NaNFriction",
              [](OdeScene&) {
                  odeContactSetMu(kNaN);
                  return std::string("odeContactSetMu: the value must be numbers, not (nan)");
              }},
        Check{"QuadTreeDeeperThanMemory",
              [](OdeScene&) {
                  // The depth is checked against the inclusive range 0 to 10 before any tree is
                  // made, so the call answers 0.
                  EXPECT_EQ(odeQuadTreeSpaceCreate(0, 0, 0, 0, 10, 10, 10, 40), 0u);
                  return std::string("odeQuadTreeSpaceCreate: the depth must be from 0 to 10, not 40");
              }},
        Check{"QuadTreeOfNegativeDepth",
              [](OdeScene&) {
                  // A negative depth fails the same range check from below and prints as a signed
                  // -1.
                  EXPECT_EQ(odeQuadTreeSpaceCreate(0, 0, 0, 0, 10, 10, 10, -1), 0u);
                  return std::string("odeQuadTreeSpaceCreate: the depth must be from 0 to 10, not -1");
              }},
        // Found by the hostile host: ODE reads a slider's first body without looking.
        Check{"PositionOfASliderOnNoBody",
              [](OdeScene& scene) {
                  // The slider is made without a joint group (0) and never attached, and the
                  // getter answers 0 instead of reaching a missing body.
                  EXPECT_EQ(odeJointGetSliderPosition(odeJointCreateSlider(scene.world, 0)), 0);
                  return std::string("odeJointGetSliderPosition: the joint is attached to no body");
              }},
        Check{"SpeedOfASliderOnNoBody",
              [](OdeScene& scene) {
                  EXPECT_EQ(odeJointGetSliderPositionRate(odeJointCreateSlider(scene.world, 0)), 0);
                  return std::string("odeJointGetSliderPositionRate: the joint is attached to no body");
              }},
        Check{"MotorAxisOnTheBodyOfAMotorOnNoBody",
              [](OdeScene& scene) {
                  odeJointSetAMotorAxis(odeJointCreateAMotor(scene.world, 0), 0, 1, 1, 0, 0);
                  // Axis 0 is set with rel 1, relative to the first body, and on an unattached
                  // motor that body does not exist.
                  return std::string("odeJointSetAMotorAxis: the joint is attached to no body");
              }},
        Check{"AxisOfAnEulerMotorOnNoBody",
              [](OdeScene& scene) {
                  const OdeHandle motor = odeJointCreateAMotor(scene.world, 0);
                  // Mode 1 is ODE's Euler mode, where the axes come from the bodies' frames, so
                  // even reading axis 1 needs an attached body.
                  odeJointSetAMotorMode(motor, 1);
                  odeJointGetAMotorAxis(motor, 1);
                  return std::string("odeJointGetAMotorAxis: the joint is attached to no body");
              }},
        Check{"TorquesOfAnEulerMotorOnNoBody",
              [](OdeScene& scene) {
                  const OdeHandle motor = odeJointCreateAMotor(scene.world, 0);
                  odeJointSetAMotorMode(motor, 1);
                  odeJointAddAMotorTorques(motor, 1, 1, 1);
                  return std::string("odeJointAddAMotorTorques: the joint is attached to no body");
              }},
        Check{"PlaneInATransform",
              [](OdeScene& scene) {
                  // The transform sits in the scene's space and the plane in none. The AABB query
                  // that follows must add no refusal of its own, so the transform is still usable
                  // after the refused pairing.
                  const OdeHandle transform = odeCreateGeomTransform(scene.space);
                  const OdeHandle plane = odeCreatePlane(0, 0, 1, 0, 0);
                  odeGeomTransformSetGeom(transform, plane);
                  odeGeomGetAABBMin(transform);
                  // Refused, so the plane is still the caller's own, in no space, to destroy.
                  odeGeomDestroy(plane);
                  return std::string("odeGeomTransformSetGeom: a plane has no position to carry");
              }},
        // Found by the hostile host: ODE raised this inside its pass, which then left the space locked.
        Check{"InvalidCylinderInAPass",
              [](OdeScene& scene) {
                  // Length 0 gets through creation, since a failed create would have changed the
                  // refusal. The error arises inside ODE's pass and is reported with ODE's own
                  // wording.
                  const OdeHandle flat = odeCreateCylinder(scene.space, 1, 0);
                  odeSpaceCollide2(flat, odeCreateCCylinder(scene.space, 1, 1), scene.world, scene.contacts);
                  odeGeomDestroy(flat);
                  return std::string("odeSpaceCollide2: Invalid cylinder has been passed in ccdGeomToCyl()");
              }},
        Check{"SpaceIntoItsOwnChild",
              [](OdeScene&) {
                  const OdeHandle outer = odeSimpleSpaceCreate(0);
                  const OdeHandle child = odeSimpleSpaceCreate(outer);
                  // The child already sits in outer, so putting outer into the child would form a
                  // loop.
                  odeSpaceAdd(child, outer);
                  odeSpaceDestroy(outer);
                  return std::string("odeSpaceAdd: a space cannot go into itself or a space it holds");
              }},
        Check{"TransformCarryingItself",
              [](OdeScene&) {
                  const OdeHandle outer = odeCreateGeomTransform(0);
                  const OdeHandle inner = odeCreateGeomTransform(0);
                  odeGeomTransformSetGeom(outer, inner);
                  // Outer already carries inner, so this second call would close the cycle, and it
                  // is the one that is refused.
                  odeGeomTransformSetGeom(inner, outer);
                  odeGeomDestroy(outer);
                  odeGeomDestroy(inner);
                  return std::string("odeGeomTransformSetGeom: the transform would carry itself");
              }}),
    [](const ::testing::TestParamInfo<Check>& test) { return std::string(test.param.name); });

// Found by the hostile host: ODE's hashed space asserted mid-pass and stayed locked, so destroying
// it afterwards ended the process.
TEST(OdeWrapChecks, AGeomTooFarOutForAHashedSpaceIsRefusedBeforeThePass) {
    OdeScene scene;
    const OdeHandle box = odeCreateBox(scene.space, 1, 1, 1);
    // At 1e12 the box lies outside what the hashed space's cells can place, and the wrapper names
    // the box before ODE's pass starts.
    odeGeomSetPosition(box, 0, 1e12f, 0);
    ClearError();
    ::testing::internal::CaptureStderr();
    odeSpaceCollide(scene.space, scene.world, scene.contacts);
    ::testing::internal::GetCapturedStderr();
    EXPECT_STREQ(LastError(), ("odeSpaceCollide: geom " + Handle(box) + " lies too far out for the cells of its hashed space").c_str());

    ClearError();
    // Back at the origin, the same space collides without a refusal, which shows the refused pass
    // left it usable.
    odeGeomSetPosition(box, 0, 0, 0);
    odeSpaceCollide(scene.space, scene.world, scene.contacts);
    odeSpaceRemove(scene.space, box);
    odeGeomDestroy(box);
    EXPECT_STREQ(LastError(), "");
}

// Found by the hostile host: with the largest level at its maximum, a plane's unbounded box falls
// into the cells too, where ODE asserted mid-pass.
TEST(OdeWrapChecks, APlaneInAHashedSpaceWithoutLimitIsRefusedBeforeThePass) {
    OdeScene scene;
    // Levels run from 8 up to the largest int32; the levels are given smallest first.
    odeHashSpaceSetLevels(scene.space, 8, std::numeric_limits<int32_t>::max());
    const OdeHandle plane = odeCreatePlane(scene.space, 0, 1, 0, 0);
    ClearError();
    ::testing::internal::CaptureStderr();
    odeSpaceCollide(scene.space, scene.world, scene.contacts);
    ::testing::internal::GetCapturedStderr();
    EXPECT_STREQ(LastError(),
                 ("odeSpaceCollide: geom " + Handle(plane) + " lies too far out for the cells of its hashed space").c_str());

    ClearError();
    // A largest level of 10 brings the limit back, and the same plane then collides without a
    // refusal.
    odeHashSpaceSetLevels(scene.space, -3, 10);
    odeSpaceCollide(scene.space, scene.world, scene.contacts);
    EXPECT_STREQ(LastError(), "");
}

// Found by the hostile host: a step ODE abandons half-way left its jobs queued on the shared
// threading, whose teardown then ended the process when ODE was closed.
TEST(OdeWrapChecks, AStepAbandonedHalfWayLeavesOdeClosableAndTheWorldSteppable) {
    // The world is made directly rather than through OdeScene, because the test ends by closing
    // ODE itself.
    const OdeHandle world = odeWorldCreate();
    const OdeHandle body = odeBodyCreate(world);
    const OdeHandle motor = odeJointCreateAMotor(world, 0);
    // Attached to one body and 0, so in Euler mode with three axes there is no second frame, and
    // ODE's assertion fires during the step.
    odeJointAttach(motor, body, 0);
    odeJointSetAMotorMode(motor, 1);  // Euler angles need a second body's frame
    odeJointSetAMotorNumAxes(motor, 3);
    ClearError();
    ::testing::internal::CaptureStderr();
#if defined(__SANITIZE_ADDRESS__)
    // ODE loses the jobs of the step it abandons: the unwinding drops the last pointer to them.
    __lsan_disable();
#endif
    odeWorldStep(world, 0.01f);
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
    ::testing::internal::GetCapturedStderr();
    // Only the prefix is checked, since ODE's own assertion text follows it.
    EXPECT_NE(std::string(LastError()).find("odeWorldStep: assertion"), std::string::npos) << LastError();

    ClearError();
    odeJointDestroy(motor);
    odeWorldSetGravity(world, 0, -10, 0);
    // With the motor destroyed, one 0.1 s step under gravity -10 gives velocity -1; ODE updates
    // velocity before position, so Y moves to about -0.1.
    odeWorldStep(world, 0.1f);
    EXPECT_LT(odeBodyGetPositionY(body), 0);
    // Closing ODE after the abandoned step must neither fail nor leave a refusal behind.
    odeCloseODE();
    EXPECT_STREQ(LastError(), "");
}

// The queries that take a point hand it to ODE, which turns NaN into NaN results without a word.
TEST(OdeWrapChecks, EveryPointQueryRefusesAPointThatIsNotFinite) {
    OdeScene scene;
    const OdeHandle body = odeBodyCreate(scene.world);
    const OdeHandle sphere = odeCreateSphere(scene.space, 1);
    const OdeHandle box = odeCreateBox(scene.space, 1, 1, 1);
    const OdeHandle plane = odeCreatePlane(scene.space, 0, 1, 0, 0);
    const OdeHandle capsule = odeCreateCCylinder(scene.space, 1, 1);
    // Each writes the vector result or answers a depth; a refused query answers 0.
    const std::pair<const char*, std::function<float(float)>> queries[] = {
        {"odeBodyGetRelPointPos", [&](float x) { return odeBodyGetRelPointPos(body, x, 0, 0), odeVectorX(); }},
        {"odeBodyGetRelPointVel", [&](float x) { return odeBodyGetRelPointVel(body, x, 0, 0), odeVectorX(); }},
        {"odeBodyGetPointVel", [&](float x) { return odeBodyGetPointVel(body, x, 0, 0), odeVectorX(); }},
        {"odeBodyGetPosRelPoint", [&](float x) { return odeBodyGetPosRelPoint(body, x, 0, 0), odeVectorX(); }},
        {"odeBodyVectorToWorld", [&](float x) { return odeBodyVectorToWorld(body, x, 0, 0), odeVectorX(); }},
        {"odeBodyVectorFromWorld", [&](float x) { return odeBodyVectorFromWorld(body, x, 0, 0), odeVectorX(); }},
        {"odeGeomSpherePointDepth", [&](float x) { return odeGeomSpherePointDepth(sphere, x, 0, 0); }},
        {"odeGeomBoxPointDepth", [&](float x) { return odeGeomBoxPointDepth(box, x, 0, 0); }},
        {"odeGeomPlanePointDepth", [&](float x) { return odeGeomPlanePointDepth(plane, x, 0, 0); }},
        {"odeGeomCCylinderPointDepth", [&](float x) { return odeGeomCCylinderPointDepth(capsule, x, 0, 0); }},
    };
    // Points refuse NaN and both infinities, unlike the stops and friction tested below.
    const std::pair<float, const char*> refused[] = {{kNaN, "nan"}, {kInfinity, "inf"}, {-kInfinity, "-inf"}};
    for (const auto& [name, query] : queries) {
        for (const auto& [value, text] : refused) {
            odeWorldGetGravity(scene.world);  // a finite result that a refused query must leave alone
            ClearError();
            ::testing::internal::CaptureStderr();
            // Each vector lambda calls the query and then, through the comma operator, reads X of
            // the shared vector result, so a vector query that wrote a non-finite value would show
            // up in answer.
            const float answer = query(value);
            ::testing::internal::GetCapturedStderr();
            const std::string refusal = std::string(name) + ": the point must be finite, not (" + text + ", 0, 0)";
            EXPECT_STREQ(LastError(), refusal.c_str());
            EXPECT_TRUE(std::isfinite(answer)) << name << " answered " << answer;
        }
        ClearError();
        // A finite point must give a finite answer and no refusal, so the check refuses only what
        // is not finite.
        EXPECT_TRUE(std::isfinite(query(0.5f))) << name;
        EXPECT_STREQ(LastError(), "") << name << " refused a finite point";
    }
}

// Infinity means something for stops and friction, so it is not a refusal there.
TEST(OdeWrapChecks, InfinityStaysAllowedWhereItMeansNoLimit) {
    OdeScene scene;
    const OdeHandle hinge = odeJointCreateHinge(scene.world, 0);
    ClearError();
    // Hinge parameter 0 is ODE's low stop, and -infinity there means no lower limit; it must read
    // back unchanged.
    odeJointSetHingeParam(hinge, 0, -kInfinity);
    odeContactSetMu(kInfinity);
    odeWorldSetContactMaxCorrectingVel(scene.world, kInfinity);
    EXPECT_EQ(odeJointGetHingeParam(hinge, 0), -kInfinity);
    EXPECT_EQ(odeContactGetMu(), kInfinity);
    EXPECT_STREQ(LastError(), "");
}

TEST(OdeWrapChecks, TheLastErrorStaysUntilTheNextFailureOrClearError) {
    ClearError();
    EXPECT_STREQ(LastError(), "");
    ::testing::internal::CaptureStderr();
    odeBodyGetPositionX(0);
    // The pointer is kept so the test can check that the text stays at the same address across a
    // call that works.
    const char* text = LastError();
    EXPECT_STREQ(text, "odeBodyGetPositionX: no body was given (the handle is 0)");

    OdeScene scene;
    odeWorldStep(scene.world, 0.01f);
    // A step that works must neither clear the text nor move it to new storage.
    EXPECT_EQ(LastError(), text) << "a call that works leaves the text where it is";
    EXPECT_STREQ(text, "odeBodyGetPositionX: no body was given (the handle is 0)");

    // A new failure replaces the text, and the old pointer is not read after this point.
    odeMassDestroy(0);
    EXPECT_STREQ(LastError(), "odeMassDestroy: no mass was given (the handle is 0)");
    ::testing::internal::GetCapturedStderr();
    ClearError();
    EXPECT_STREQ(LastError(), "");
}

}  // namespace
