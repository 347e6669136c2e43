// Collision passes: resting contact, the surface a contact takes, the per-geom records and rays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "ode_scene.h"

namespace {

using odewrap::testing::OdeScene;

// The bounce bit of a contact mode, the same value as ODE's dContactBounce.
constexpr int kContactBounce = 4;

TEST(OdeWrapCollision, ABoxDroppedOntoAPlaneComesToRestOnIt) {
    OdeScene scene;
    odeCreatePlane(scene.space, 0, 1, 0, 0);
    // The box's centre starts at Y 3, above the plane at Y 0.
    const OdeHandle box = scene.Body(odeCreateBox(scene.space, 1, 1, 1), 0, 3, 0);
    odeBodySetAxisAngle(box, 1, 1, 0, 0.3f);  // lands on an edge, then tips over onto a face

    scene.Step(400);

    // A unit box resting on a face has its centre at half its side, 0.5.
    EXPECT_NEAR(odeBodyGetPositionY(box), 0.5f, 0.02f);
    odeBodyGetLinearVel(box);
    EXPECT_NEAR(odeVectorY(), 0, 0.02f);
    // Resting on a face: the box's own Y axis is vertical again (either way up).
    odeBodyVectorToWorld(box, 0, 1, 0);
    // The largest component is 1 only when the box's Y axis lines up with a world axis; a box
    // tipped 45 degrees onto an edge would give about 0.71.
    const float upright = std::max({std::abs(odeVectorX()), std::abs(odeVectorY()), std::abs(odeVectorZ())});
    EXPECT_NEAR(upright, 1, 0.01f);
}

struct SurfaceCase {
    const char* name;
    bool ownBounce;            // the ball gets bounce settings of its own
    // Going by the cases below, mode 1 lets a geom's own settings apply, and mode 0 uses the
    // global surface alone.
    int surfaceMode;           // where a contact's surface comes from
    bool dropOwnAfterwards;    // odeGeomContactSetDefaults before the drop
    bool bounces;
};

void PrintTo(const SurfaceCase& given, std::ostream* out) { *out << given.name; }

class OdeWrapSurface : public ::testing::TestWithParam<SurfaceCase> {};

TEST_P(OdeWrapSurface, ABallBouncesOnlyWithABouncySurface) {
    const SurfaceCase& given = GetParam();
    OdeScene scene;
    odeCreatePlane(scene.space, 0, 1, 0, 0);
    const OdeHandle sphere = odeCreateSphere(scene.space, 0.5f);
    const OdeHandle ball = scene.Body(sphere, 0, 2, 0);
    if (given.ownBounce) {
        odeGeomContactSetMode(sphere, kContactBounce);
        odeGeomContactSetBounce(sphere, 0.9f);
    }
    // This drops the sphere's own settings back to the defaults, so the bounce set just above no
    // longer applies.
    if (given.dropOwnAfterwards) odeGeomContactSetDefaults(sphere);
    odeSetInternalContactSurfaceMode(given.surfaceMode);

    // This is the largest upward speed over 150 steps. With bounce 0.9, most of the landing speed
    // comes back and rises well above 2, while a landing without bounce stays under 0.5.
    float fastestRise = 0;
    for (int step = 0; step < 150; ++step) {
        scene.Step();
        fastestRise = std::max(fastestRise, odeBodyGetLinearVelY(ball));
    }
    if (given.bounces) {
        EXPECT_GT(fastestRise, 2.0f);
    } else {
        EXPECT_LT(fastestRise, 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    OdeWrapCollision, OdeWrapSurface,
    ::testing::Values(SurfaceCase{"GlobalSurfaceWithoutBounce", false, 1, false, false},
                      SurfaceCase{"OwnBouncySurface", true, 1, false, true},
                      SurfaceCase{"OwnSurfaceIgnoredInGlobalMode", true, 0, false, false},
                      SurfaceCase{"OwnSurfaceDropped", true, 1, true, false}),
    [](const ::testing::TestParamInfo<SurfaceCase>& test) { return std::string(test.param.name); });

// The sphere has no settings of its own, so the global bouncy surface applies to it.
TEST(OdeWrapCollision, TheGlobalSurfaceBouncesEveryBallWithoutSettingsOfItsOwn) {
    OdeScene scene;
    odeContactSetMode(kContactBounce);
    odeContactSetBounce(0.9f);
    odeCreatePlane(scene.space, 0, 1, 0, 0);
    const OdeHandle ball = scene.Body(odeCreateSphere(scene.space, 0.5f), 0, 2, 0);
    float fastestRise = 0;
    for (int step = 0; step < 150; ++step) {
        scene.Step();
        fastestRise = std::max(fastestRise, odeBodyGetLinearVelY(ball));
    }
    EXPECT_GT(fastestRise, 2.0f);
}

// The sphere's records, whichever set ODE's pair order put them in.
struct SphereContact {
    int count = 0;
    OdeHandle other = 0;
    float y = 0, upwardNormal = 0, depth = 0;
};

// This reads set 1 first and then set 2, takes the first record of whichever has one, and flips
// set 2's normal so both report it pointing up from the plane.
SphereContact ContactsOf(OdeHandle sphere) {
    SphereContact found;
    if (odeGeom1CountCollisions(sphere) > 0) {
        found = {odeGeom1CountCollisions(sphere), odeGeom1CollisionGeom(sphere, 0), odeGeom1CollisionY(sphere, 0),
                 odeGeom1CollisionNY(sphere, 0), odeGeom1CollisionDepth(sphere, 0)};
    } else if (odeGeom2CountCollisions(sphere) > 0) {
        // Set 2's normal points towards the other geom.
        found = {odeGeom2CountCollisions(sphere), odeGeom2CollisionGeom(sphere, 0), odeGeom2CollisionY(sphere, 0),
                 -odeGeom2CollisionNY(sphere, 0), odeGeom2CollisionDepth(sphere, 0)};
    }
    return found;
}

TEST(OdeWrapCollision, EachGeomKeepsTheContactsOfTheLastPass) {
    OdeScene scene;
    const OdeHandle plane = odeCreatePlane(scene.space, 0, 1, 0, 0);
    const OdeHandle sphere = odeCreateSphere(scene.space, 0.5f);
    // A sphere of radius 0.5 centred at Y 0.4 dips 0.1 below the plane, which gives one contact of
    // depth 0.1 with an upward normal.
    odeGeomSetPosition(sphere, 2, 0.4f, 0);

    odeSpaceCollide(scene.space, 0, 0);
    const SphereContact touching = ContactsOf(sphere);
    EXPECT_EQ(touching.count, 1);
    EXPECT_EQ(touching.other, plane);
    EXPECT_NEAR(touching.y, 0, 0.11f);
    EXPECT_NEAR(touching.upwardNormal, 1, 1e-5f);
    EXPECT_NEAR(touching.depth, 0.1f, 1e-5f);
    // The plane records the pair once, in one set or the other.
    EXPECT_EQ(odeGeom1CountCollisions(plane) + odeGeom2CountCollisions(plane), 1);

    odeGeomSetPosition(sphere, 2, 5, 0);
    // Each pass replaces the records, so once the sphere has moved away no contact remains on
    // either geom.
    odeSpaceCollide(scene.space, 0, 0);
    EXPECT_EQ(ContactsOf(sphere).count, 0);
    EXPECT_EQ(odeGeom1CountCollisions(plane) + odeGeom2CountCollisions(plane), 0);

    ::testing::internal::CaptureStderr();
    // Reading past the records answers 0 and names the bad position on standard error.
    EXPECT_EQ(odeGeom1CollisionDepth(sphere, 0), 0);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("odeGeom1CollisionDepth: no collision at position 0"),
              std::string::npos);
}

// A quad tree of depth 0 is one cell, whose geoms are tested pair by pair, past its extents too.
TEST(OdeWrapCollision, AQuadTreeOfDepthZeroCollidesItsGeomsAsOneCell) {
    // The first 0 means no parent space, followed by centre (0,0,0), extents (10,10,10) and depth
    // 0.
    const OdeHandle tree = odeQuadTreeSpaceCreate(0, 0, 0, 0, 10, 10, 10, 0);
    ASSERT_NE(tree, 0u) << LastError();
    const OdeHandle inside = odeCreateBox(tree, 1, 1, 1);
    const OdeHandle outside = odeCreateBox(tree, 1, 1, 1);
    odeGeomSetPosition(outside, 50, 0, 0);
    const OdeHandle moved = odeCreateBox(tree, 1, 1, 1);
    const auto collisions = [](OdeHandle geom) {
        return odeGeom1CountCollisions(geom) + odeGeom2CountCollisions(geom);
    };
    // At 0.5 the moved box overlaps inside, since unit boxes at 0 and 0.5 overlap by 0.5. At 50.5
    // it overlaps outside, far past the extents, and at 5 it touches neither.
    for (const float x : {0.5f, 50.5f, 5.0f}) {
        odeGeomSetPosition(moved, x, 0, 0);
        odeSpaceCollide(tree, 0, 0);
        EXPECT_EQ(collisions(inside) > 0, x == 0.5f) << "moved to " << x;
        EXPECT_EQ(collisions(outside) > 0, x == 50.5f) << "moved to " << x;
    }
    odeSpaceDestroy(tree);
}

TEST(OdeWrapCollision, ARayIsRecordedButPushesNothing) {
    OdeScene scene;
    odeWorldSetGravity(scene.world, 0, 0, 0);
    const OdeHandle sphere = odeCreateSphere(scene.space, 0.5f);
    const OdeHandle ball = scene.Body(sphere, 0, 0, 0);
    const OdeHandle ray = odeCreateRay(scene.space, 10);
    // The ray starts at (0,5,0), points down and is 10 long, so it reaches the ball's top at Y
    // 0.5.
    odeGeomRaySet(ray, 0, 5, 0, 0, -1, 0);

    scene.Step();

    const int rayContacts = odeGeom1CountCollisions(ray) + odeGeom2CountCollisions(ray);
    ASSERT_EQ(rayContacts, 1);
    const float hitY = odeGeom1CountCollisions(ray) > 0 ? odeGeom1CollisionY(ray, 0) : odeGeom2CollisionY(ray, 0);
    EXPECT_NEAR(hitY, 0.5f, 1e-4f);
    // With gravity at zero, the recorded ray contact leaves the ball at rest.
    EXPECT_EQ(odeBodyGetLinearVelY(ball), 0);
}

TEST(OdeWrapCollision, RecordOnlyModeMakesNoContactJoints) {
    OdeScene scene;
    // Collide mode 2 records contacts without making joints, so gravity pulls the ball down
    // through the plane.
    odeSetInternalSpaceCollideMode(2);
    odeCreatePlane(scene.space, 0, 1, 0, 0);
    const OdeHandle sphere = odeCreateSphere(scene.space, 0.5f);
    const OdeHandle ball = scene.Body(sphere, 0, 1, 0);
    scene.Step(100);
    EXPECT_LT(odeBodyGetPositionY(ball), -1);  // fell through the plane
}

}  // namespace
