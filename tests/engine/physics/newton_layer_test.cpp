// The Newton-shaped layer over Bullet on its own: shapes, stepping, callbacks, contacts and rays.
#include <gtest/gtest.h>

#include <OgreAxisAlignedBox.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/newton/collision.h"
#include "engine/physics/newton/world.h"

namespace {

using newton::Body;
using newton::World;

// One step is a sixtieth of a second, so 60 steps make one second.
constexpr float kStep = 1.0f / 60.0f;

// A force callback that adds the body's weight, mass times 9.8 downward, so every mass falls at
// 9.8.
void Fall(Body& body) {
    body.AddForce(Ogre::Vector3(0, -9.8f, 0) * body.GetMassMatrix().mass);
}

// The first hit of a segment, as the filter sees it.
std::vector<newton::RayHit> Cast(const World& world, const Ogre::Vector3& start, const Ogre::Vector3& end) {
    // Hit parameters run from 0 at the start to 1 at the end; every hit handed to the filter is
    // kept, and the filter answers 1.1.
    std::vector<newton::RayHit> hits;
    world.RayCast(start, end, [&](const newton::RayHit& hit) {
        hits.push_back(hit);
        return 1.1f;
    });
    return hits;
}

TEST(NewtonShapes, ABoxIsOutlinedBySixQuadsOfItsFullSize) {
    // The size 2, 4, 6 is the full size, so the outline spans half of it each way, from (-1, -2,
    // -3) to (1, 2, 3).
    auto box = newton::CreateBox(Ogre::Vector3(2, 4, 6));
    ASSERT_EQ(box->Polygons().size(), 6u);
    Ogre::AxisAlignedBox bounds;
    for (const auto& polygon : box->Polygons()) {
        EXPECT_EQ(polygon.size(), 4u);
        for (const auto& vertex : polygon) bounds.merge(vertex);
    }
    EXPECT_EQ(bounds.getMinimum(), Ogre::Vector3(-1, -2, -3));
    EXPECT_EQ(bounds.getMaximum(), Ogre::Vector3(1, 2, 3));
}

TEST(NewtonShapes, RaysStopAtTheSurfaceOfEachConvexShape) {
    World world;
    // The eight corners of a cube of edge 2 around the origin, for the hull.
    std::vector<Ogre::Vector3> corners;
    for (float x : {-1.0f, 1.0f}) {
        for (float y : {-1.0f, 1.0f}) {
            for (float z : {-1.0f, 1.0f}) corners.emplace_back(x, y, z);
        }
    }
    struct Case {
        const char* shape;
        std::unique_ptr<newton::Collision> collision;
        float surfaceX;  // where a ray along -X from far away meets it
        float surfaceZ;  // where a ray along -Z meets it
    };
    // The 2 x 4 x 6 box meets the rays at half its size, 1 on x and 3 on z; the cylinder of radius
    // 0.5 and length 4 lies along X, so x meets its end at 2 and z meets its side at 0.5; the hull
    // of the corners at 1 and -1 meets both rays at 1.
    Case cases[] = {
        {"box", newton::CreateBox(Ogre::Vector3(2, 4, 6)), 1.0f, 3.0f},
        {"cylinder along X", newton::CreateCylinder(0.5f, 4.0f), 2.0f, 0.5f},
        {"hull, with no margin", newton::CreateConvexHull(corners), 1.0f, 1.0f},
    };
    for (const Case& each : cases) {
        Body& body = world.CreateBody(*each.collision);
        auto alongX = Cast(world, Ogre::Vector3(10, 0, 0), Ogre::Vector3(-10, 0, 0));
        auto alongZ = Cast(world, Ogre::Vector3(0, 0, 10), Ogre::Vector3(0, 0, -10));
        ASSERT_EQ(alongX.size(), 1u) << each.shape;
        ASSERT_EQ(alongZ.size(), 1u) << each.shape;
        // A ray from 10 to -10 reaches the coordinate 10 - 20 * parameter, so a parameter of 0.45
        // puts the surface at 1.
        EXPECT_NEAR(10 - 20 * alongX[0].parameter, each.surfaceX, 1e-3) << each.shape;
        EXPECT_NEAR(10 - 20 * alongZ[0].parameter, each.surfaceZ, 1e-3) << each.shape;
        EXPECT_EQ(alongX[0].body, &body);
        // The normal points back toward the ray's start, along +X.
        EXPECT_NEAR(alongX[0].normal.x, 1.0f, 1e-3) << each.shape;
        // Each shape's body is removed before the next case, so its casts see only that shape.
        world.DestroyBody(body);
    }
}

TEST(NewtonShapes, TreeFacesCarryTheirAttributeAndStopRaysFromTheFrontOnly) {
    World world;
    newton::TreeCollision tree;
    tree.BeginBuild();
    // Two unit squares at y = 0 facing up (counter-clockwise seen from above), attributes 4 and 7.
    const Ogre::Vector3 left[4] = {{-2, 0, 0}, {-1, 0, 0}, {-1, 0, -1}, {-2, 0, -1}};
    const Ogre::Vector3 right[4] = {{1, 0, 0}, {2, 0, 0}, {2, 0, -1}, {1, 0, -1}};
    // The first argument is the vertex count, 4 for each square.
    tree.AddFace(4, left, 4);
    tree.AddFace(4, right, 7);
    tree.EndBuild(true);
    // Each quad becomes two triangles, 4 in all; the 8 vertices are the four corners of each
    // square, since the two squares share no corner.
    EXPECT_EQ(tree.TriangleCount(), 4);
    EXPECT_EQ(tree.VertexCount(), 8) << "optimising welds the corners the two triangles of a square share";
    world.CreateBody(tree);

    // Vertical rays at z = -0.25 lie inside both squares' z range of -1 to 0; going from y = 5 to
    // -5 they cross y = 0 at parameter 0.5.
    auto down = [&](float x) { return Cast(world, Ogre::Vector3(x, 5, -0.25f), Ogre::Vector3(x, -5, -0.25f)); };
    ASSERT_EQ(down(-1.5f).size(), 1u);
    EXPECT_EQ(down(-1.5f)[0].collisionID, 4);
    EXPECT_NEAR(down(-1.5f)[0].parameter, 0.5f, 1e-4);
    ASSERT_EQ(down(1.5f).size(), 1u);
    EXPECT_EQ(down(1.5f)[0].collisionID, 7);
    // x = 0 falls in the gap between the squares, which end at -1 and begin at 1.
    EXPECT_TRUE(down(0.0f).empty());
    EXPECT_TRUE(Cast(world, Ogre::Vector3(1.5f, -5, -0.25f), Ogre::Vector3(1.5f, 5, -0.25f)).empty())
        << "a face seen from behind lets the ray through";
}

TEST(NewtonBodies, OnlyForcesOfTheForceCallbackMoveABody) {
    World world;
    auto box = newton::CreateBox(Ogre::Vector3(1, 1, 1));
    // Both bodies share one box collision.
    Body& idle = world.CreateBody(*box);
    Body& falling = world.CreateBody(*box);
    for (Body* body : {&idle, &falling}) {
        body->SetMassMatrix(2.0f, Ogre::Vector3(1, 1, 1));
        body->SetAutoFreeze(false);
    }
    idle.SetMatrix(Ogre::Quaternion::IDENTITY, Ogre::Vector3(-5, 0, 0));
    falling.SetMatrix(Ogre::Quaternion::IDENTITY, Ogre::Vector3(5, 0, 0));
    falling.SetForceAndTorqueCallback(Fall);
    idle.AddForce(Ogre::Vector3(0, 1000, 0));  // outside a force callback: forgotten by the step
    for (int step = 0; step < 60; ++step) world.Update(kStep);
    EXPECT_EQ(idle.GetPosition(), Ogre::Vector3(-5, 0, 0));
    // Sixty steps of 1/60 second under gravity give a velocity of -9.8.
    EXPECT_NEAR(falling.GetVelocity().y, -9.8f, 1e-3);
}

TEST(NewtonBodies, TheTransformCallbackReportsMovesOnly) {
    World world;
    auto box = newton::CreateBox(Ogre::Vector3(1, 1, 1));
    // The callback is a lambda without captures, so its counter must be static; resetting it keeps
    // repeated runs independent.
    static int reports;
    reports = 0;
    Body& still = world.CreateBody(*box);
    still.SetMassMatrix(1.0f, Ogre::Vector3(1, 1, 1));
    still.SetTransformCallback([](Body&, const Ogre::Quaternion&, const Ogre::Vector3&) { ++reports; });
    // The body neither moves nor is pushed in this step, so nothing is reported.
    world.Update(kStep);
    EXPECT_EQ(reports, 0);
    still.SetVelocity(Ogre::Vector3(1, 0, 0));
    world.Update(kStep);
    // Once the body has a velocity, a single step reports once.
    EXPECT_EQ(reports, 1);
}

TEST(NewtonBodies, ABodyMadeDynamicAfterCreationStillLandsOnStaticGround) {
    World world;
    auto ground = newton::CreateBox(Ogre::Vector3(20, 1, 20));
    auto box = newton::CreateBox(Ogre::Vector3(1, 1, 1));
    // The ground box is 1 high and centred at y = -0.5, so its top is at 0.
    world.CreateBody(*ground).SetMatrix(Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, -0.5f, 0));
    Body& falling = world.CreateBody(*box);
    falling.SetMatrix(Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 2, 0));
    // The body is created static and gets its mass only here; 1/6 is a unit cube's inertia for
    // mass 1, (1 + 1) / 12.
    falling.SetMassMatrix(1.0f, Ogre::Vector3(1, 1, 1) / 6.0f);
    falling.SetAutoFreeze(false);
    falling.SetForceAndTorqueCallback(Fall);
    for (int step = 0; step < 180; ++step) world.Update(kStep);
    // 180 steps make three seconds, enough to land and settle with the centre half an edge above
    // the ground.
    EXPECT_NEAR(falling.GetPosition().y, 0.5f, 0.05f);
}

TEST(NewtonBodies, MovingTheCentreOfMassKeepsTheBodyWhereItIs) {
    World world;
    auto box = newton::CreateBox(Ogre::Vector3(1, 1, 1));
    Body& body = world.CreateBody(*box);
    body.SetMatrix(Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y), Ogre::Vector3(3, 4, 5));
    // Shifting the centre of mass half an edge along the turned body's own x must leave its
    // reported position at (3, 4, 5).
    body.SetCentreOfMass(Ogre::Vector3(0.5f, 0, 0));
    EXPECT_TRUE(body.GetPosition().positionEquals(Ogre::Vector3(3, 4, 5), 1e-5f));
    // A ray along -Z from z = 15 meets the unit box's face at 5.5 only if the shape stayed on the
    // body's origin; a parameter of 0.475 gives 15 - 9.5 = 5.5.
    auto hits = Cast(world, Ogre::Vector3(3, 4, 15), Ogre::Vector3(3, 4, -5));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(15 - 20 * hits[0].parameter, 5.5f, 1e-3) << "the shape stays on the body's origin";
}

TEST(NewtonBodies, AnImpulseChangesThePointsVelocityByTheGivenAmount) {
    World world;
    auto box = newton::CreateBox(Ogre::Vector3(1, 1, 1));
    Body& body = world.CreateBody(*box);
    body.SetMassMatrix(4.0f, Ogre::Vector3(1, 1, 1));
    body.SetMatrix(Ogre::Quaternion::IDENTITY, Ogre::Vector3(1, 2, 3));
    // The velocity change comes first, then the point; at the centre (1, 2, 3) the velocity
    // becomes exactly (0, 0, 2), not divided by the mass of 4.
    body.AddImpulse(Ogre::Vector3(0, 0, 2), Ogre::Vector3(1, 2, 3));
    EXPECT_TRUE(body.GetVelocity().positionEquals(Ogre::Vector3(0, 0, 2), 1e-5f)) << "at the centre: no spin";
    // One unit off the centre along x, so the body must gain spin.
    body.AddImpulse(Ogre::Vector3(0, 0, 1), Ogre::Vector3(2, 2, 3));
    EXPECT_GT(body.GetOmega().length(), 0.0f) << "off the centre: the body turns";
}

TEST(NewtonBodies, PolygonsComePlacedWhereTheBodyIs) {
    World world;
    auto box = newton::CreateBox(Ogre::Vector3(2, 2, 2));
    Body& body = world.CreateBody(*box);
    body.SetMatrix(Ogre::Quaternion(Ogre::Degree(45), Ogre::Vector3::UNIT_Y), Ogre::Vector3(10, 0, 0));
    int polygons = 0;
    float farthest = 0;
    // The callback gets each polygon as a vertex count and a pointer to that many vertices,
    // already placed in world space.
    body.ForEachPolygon([&](int vertexCount, const Ogre::Vector3* vertices) {
        ++polygons;
        for (int vertex = 0; vertex < vertexCount; ++vertex) {
            farthest = std::max(farthest, vertices[vertex].x);
            // Each corner of a 2 x 2 x 2 box is sqrt(3) from its centre, wherever the turn puts
            // it.
            EXPECT_NEAR(vertices[vertex].distance(Ogre::Vector3(10, 0, 0)), std::sqrt(3.0f), 1e-4);
        }
    });
    EXPECT_EQ(polygons, 6);
    EXPECT_NEAR(farthest, 10 + std::sqrt(2.0f), 1e-4) << "turned by 45 degrees, a corner points along x";
}

TEST(NewtonBodies, ContinuousCollisionStopsAFastBodyAtAThinWall) {
    World world;
    // A wall 0.1 thick at the origin, static because it is given no mass.
    auto wall = newton::CreateBox(Ogre::Vector3(0.1f, 10, 10));
    auto bullet = newton::CreateBox(Ogre::Vector3(0.2f, 0.2f, 0.2f));
    world.CreateBody(*wall);
    Body& fast = world.CreateBody(*bullet);
    fast.SetMassMatrix(1.0f, Ogre::Vector3(0.01f, 0.01f, 0.01f));
    fast.SetAutoFreeze(false);
    fast.SetContinuousCollisionMode(true);
    fast.SetMatrix(Ogre::Quaternion::IDENTITY, Ogre::Vector3(-2, 0, 0));
    fast.SetVelocity(Ogre::Vector3(300, 0, 0));  // 5 units a step, 50 times the wall's thickness
    for (int step = 0; step < 10; ++step) world.Update(kStep);
    // Staying below x = 0 means the bullet never passed the wall's centre.
    EXPECT_LT(fast.GetPosition().x, 0.0f);
}

TEST(NewtonWorld, ABodyThatLeavesTheWorldStops) {
    World world;
    // The world spans -10 to 10 on each axis.
    world.SetSize(Ogre::Vector3(-10, -10, -10), Ogre::Vector3(10, 10, 10));
    auto box = newton::CreateBox(Ogre::Vector3(1, 1, 1));
    Body& body = world.CreateBody(*box);
    body.SetMassMatrix(1.0f, Ogre::Vector3(1, 1, 1));
    body.SetAutoFreeze(false);
    body.SetForceAndTorqueCallback(Fall);
    // Four seconds of fall from 0 would go far past -10; the unit box is wholly outside once its
    // centre is below -10.5, so stopping above -11 means it was frozen within half a unit of that
    // point.
    for (int step = 0; step < 240; ++step) world.Update(kStep);
    EXPECT_LT(body.GetPosition().y, -10.0f);
    EXPECT_GT(body.GetPosition().y, -11.0f) << "frozen as soon as it was wholly outside";
}

TEST(NewtonWorld, DestroyingTheWorldRunsEveryBodysDestructorCallback) {
    // The destructor callback is a lambda without captures, so its count is static and reset at
    // the start.
    static int destroyed;
    destroyed = 0;
    // The collision is declared before the world, so it outlives the world's bodies.
    auto box = newton::CreateBox(Ogre::Vector3(1, 1, 1));
    {
        World world;
        for (int body = 0; body < 3; ++body) world.CreateBody(*box).SetDestructorCallback([](Body&) { ++destroyed; });
    }
    EXPECT_EQ(destroyed, 3);
}

// Records one material pair's callbacks: begins counts pair begins, accept is what the begin
// callback returns, contacts keeps each processed contact and ends counts pair ends.
struct ContactLog {
    int begins = 0;
    std::vector<newton::Contact> contacts;
    int ends = 0;
    int accept = 1;
};

TEST(NewtonMaterials, ContactsOfAPairWithCallbacksGoThroughThem) {
    // Runs once accepting contacts in the begin callback and once refusing them.
    for (int accept : {1, 0}) {
        World world;
        auto ground = newton::CreateBox(Ogre::Vector3(20, 1, 20));
        auto box = newton::CreateBox(Ogre::Vector3(1, 1, 1));
        int floorGroup = world.MaterialCreateGroupID();
        int boxGroup = world.MaterialCreateGroupID();
        Body& floor = world.CreateBody(*ground);
        floor.SetMatrix(Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, -0.5f, 0));
        floor.SetMaterialGroupID(floorGroup);
        Body& falling = world.CreateBody(*box);
        // The box starts with its bottom 0.1 above the floor's top at y = 0.
        falling.SetMatrix(Ogre::Quaternion::IDENTITY, Ogre::Vector3(0, 0.6f, 0));
        falling.SetMassMatrix(1.0f, Ogre::Vector3(1, 1, 1) / 6.0f);
        falling.SetAutoFreeze(false);
        falling.SetForceAndTorqueCallback(Fall);
        falling.SetMaterialGroupID(boxGroup);
        ContactLog log;
        log.accept = accept;
        // The log's address is the pair's user data and each callback casts it back, so the log
        // must outlive the steps.
        world.MaterialSetCollisionCallback(
            boxGroup, floorGroup, &log,
            [](newton::Material& material, Body&, Body&) {
                auto& pairLog = *static_cast<ContactLog*>(material.GetMaterialPairUserData());
                ++pairLog.begins;
                return pairLog.accept;
            },
            [](newton::Material& material, const newton::Contact& contact) {
                static_cast<ContactLog*>(material.GetMaterialPairUserData())->contacts.push_back(contact);
                return 1;
            },
            [](newton::Material& material) { ++static_cast<ContactLog*>(material.GetMaterialPairUserData())->ends; });
        for (int step = 0; step < 60; ++step) world.Update(kStep);
        ASSERT_GT(log.begins, 0);
        if (accept == 1) {
            // When the pair is accepted, every begin is matched by an end.
            EXPECT_EQ(log.ends, log.begins);
            ASSERT_FALSE(log.contacts.empty());
            // The latest contact lies on the floor's top with a vertical normal, and the box rests
            // with its centre at 0.5.
            EXPECT_NEAR(log.contacts.back().position.y, 0.0f, 0.05f);
            EXPECT_NEAR(std::abs(log.contacts.back().normal.y), 1.0f, 1e-3);
            EXPECT_NEAR(falling.GetPosition().y, 0.5f, 0.05f);
        } else {
            // When the pair is refused in the begin callback, no contact reaches the contact
            // callback.
            EXPECT_TRUE(log.contacts.empty());
            EXPECT_LT(falling.GetPosition().y, -1.0f) << "a refused contact lets the box fall through";
        }
    }
}

}  // namespace
