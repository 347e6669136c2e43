// Contact collection through the exports: a box resting on a floor of an enabled material pair.
#include <set>

#include "tests/engine/physics/physics_fixture.h"

namespace {

class Contacts : public PhysicsTest {
protected:
    // A static floor whose top is at y = 0 and a box of edge 1 resting on it, in materials of their own.
    void BuildScene(bool enablePair) {
        // The floor is a static box of edge 20 centred at y = -10, so its top is at 0; the unit
        // box centred at 0.5 has its bottom face on that top.
        StartPhysics();
        floor_ = Box(20, 0, 0, -10, 0);
        box_ = Box(1, 1, 0, 0.5f, 0);
        BodyGravity(box_);
        EngineHandle floorMaterial = CreateMaterial();
        EngineHandle boxMaterial = CreateMaterial();
        BodyMaterial(floor_, floorMaterial);
        BodyMaterial(box_, boxMaterial);
        // Contacts are recorded only when the pair's feedback is enabled, so the disabled case
        // checks that the list stays empty.
        EngineHandle pair = CreateMaterialPair(boxMaterial, floorMaterial);
        if (enablePair) EnableMaterialPairFeedback(pair);
    }

    EngineHandle floor_ = 0;
    EngineHandle box_ = 0;
};

TEST_F(Contacts, WithoutAnEnabledPairNothingIsCollected) {
    BuildScene(false);
    for (int step = 0; step < 10; ++step) UpdatePhysics(0.02f);
    EXPECT_EQ(CollisionsCount(), 0);
    EXPECT_EQ(CollisionGet(1), 0u);
    CollisionReset();
    EXPECT_EQ(CollisionsCount(), 0) << "resetting an empty list does nothing";
}

// CollisionGet positions start at 1 for the newest record; 0, negative positions or positions past
// the count give 0.
TEST_F(Contacts, ARestingBoxAddsRecordsEveryStepNewestFirst) {
    BuildScene(true);
    UpdatePhysics(0.02f);
    int firstStep = CollisionsCount();
    ASSERT_GT(firstStep, 0);
    EngineHandle newestOfFirstStep = CollisionGet(1);
    EngineHandle oldest = CollisionGet(firstStep);

    UpdatePhysics(0.02f);
    // After the second step its records fill positions 1 to secondStep, so the first step's newest
    // moves to secondStep + 1 and its oldest stays last.
    int secondStep = CollisionsCount() - firstStep;
    ASSERT_GT(secondStep, 0) << "records pile up until reset";
    EXPECT_EQ(CollisionGet(secondStep + 1), newestOfFirstStep) << "the later step's records come first";
    EXPECT_EQ(CollisionGet(CollisionsCount()), oldest);
    EXPECT_EQ(CollisionGet(CollisionsCount() + 1), 0u);
    EXPECT_EQ(CollisionGet(0), 0u);
    EXPECT_EQ(CollisionGet(-1), 0u);

    for (int position = 1; position <= CollisionsCount(); ++position) {
        EngineHandle contact = CollisionGet(position);
        // Contact points lie on the floor's top, y near 0, and within the box's half edge of 0.5,
        // plus slack, on x and z.
        EXPECT_NEAR(CollisionY(contact), 0.0f, 0.05f);
        EXPECT_LE(std::abs(CollisionX(contact)), 0.55f);
        EXPECT_LE(std::abs(CollisionZ(contact)), 0.55f);
        EXPECT_NEAR(std::abs(CollisionNy(contact)), 1.0f, 1e-3);
        EXPECT_NEAR(CollisionNx(contact), 0.0f, 1e-3);
        EXPECT_NEAR(CollisionNz(contact), 0.0f, 1e-3);
        EXPECT_LT(std::abs(CollisionSpeed(contact)), 1.0f) << "the box rests";
        // The contact's two bodies, in either order, must be exactly the box and the floor.
        std::set<EngineHandle> bodies{CollisionBody(contact, 0), CollisionBody(contact, 1)};
        EXPECT_EQ(bodies, (std::set<EngineHandle>{box_, floor_}));
        EXPECT_EQ(CollisionBody(contact, 7), CollisionBody(contact, 1)) << "any non-zero which is the second body";
        // The normal points from the second body to the first: up when the box comes first.
        EXPECT_GT(CollisionNy(contact) * (CollisionBody(contact, 0) == box_ ? 1 : -1), 0.0f);
    }
    CollisionReset();
    EXPECT_EQ(CollisionsCount(), 0);
    EXPECT_EQ(CollisionGet(1), 0u);
    UpdatePhysics(0.02f);
    EXPECT_GT(CollisionsCount(), 0) << "collection goes on after a reset";
}

TEST_F(Contacts, AFallingBoxRecordsHowFastItHit) {
    BuildScene(true);
    // The identity quaternion, with w first.
    QuaternionRecord unturned{1, 0, 0, 0};
    // Lifted to y = 3, its bottom 2.5 above the floor, and thrown down at 5 per second, so gravity
    // only adds to the approach speed by the time of impact.
    PositionRotateBody(box_, &unturned, 0, 3, 0);
    SetVelocity(box_, 0, -5, 0);
    float fastest = 0;
    // Stepping stops at the first step that records a contact, so the recorded speeds are those of
    // the impact.
    for (int step = 0; step < 60 && CollisionsCount() == 0; ++step) UpdatePhysics(0.01f);
    for (int position = 1; position <= CollisionsCount(); ++position) {
        fastest = std::max(fastest, CollisionSpeed(CollisionGet(position)));
    }
    EXPECT_GT(fastest, 4.0f) << "the approach speed along the normal, before the bounce";
}

}  // namespace
