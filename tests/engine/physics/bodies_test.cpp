// Bodies through the exports: which forces act when, inertia, nodes that follow, bad masses.
#include "tests/engine/physics/physics_fixture.h"

namespace {

// Tolerance for accelerations, about 0.2 percent of the 9.8 of gravity.
constexpr float kTolerance = 0.02f;
using Bodies = PhysicsTest;

// With no force callback nothing acts on the body, so after 20 steps its node is exactly where the
// last three arguments of Box put it, hence EXPECT_EQ rather than a tolerance.
TEST_F(Bodies, ABodyWithoutAForceCallbackStaysWhereItIs) {
    StartPhysics();
    EngineHandle body = Box(1, 2, 3, 4, 5);
    for (int step = 0; step < 20; ++step) UpdatePhysics(kStep);
    EXPECT_EQ(NodeX(NodeOf(body)), 3.0f);
    EXPECT_EQ(NodeY(NodeOf(body)), 4.0f);
    EXPECT_EQ(NodeZ(NodeOf(body)), 5.0f);
}

TEST_F(Bodies, LightAndHeavyBodiesFallAlike) {
    StartPhysics();
    // Masses 2 and 10 must both fall at -9.8, so the gravity force has to grow with the mass;
    // placing each body at x = mass * 10, that is 20 and 100, keeps them apart.
    for (float mass : {2.0f, 10.0f}) {
        EngineHandle body = Box(1, mass, mass * 10, 0, 0);
        BodyGravity(body);
        for (float acceleration : AccelerationsY(body, 3)) EXPECT_NEAR(acceleration, -9.8f, kTolerance) << mass;
        EXPECT_EQ(NodeX(NodeOf(body)), mass * 10) << "gravity pulls along -Y only";
    }
}

// Force commands queued before the first step, for a body of mass 2 with the queue callback.
struct CommandCase {
    const char* name;
    std::function<void(EngineHandle)> queue;
    float first;   // acceleration in the first step
    float second;  // and in the next, with nothing queued
};

// Worked for mass 2, where the hook's gravity is -19.6: two adds give -19.6 + 39.2 = 19.6, an
// acceleration of 9.8; set then add applies the newer add first and the set then replaces
// everything, 4 / 2 = 2; add then set replaces gravity with 4 and then adds 100, 104 / 2 = 52. The
// second step falls back to gravity because the queue is used up.
TEST_F(Bodies, QueuedCommandsActInTheNextStepOnlyNewestFirst) {
    StartPhysics();
    const CommandCase cases[] = {
        {"nothing queued", [](EngineHandle) {}, -9.8f, -9.8f},
        {"two add-forces act on top of gravity",
         [](EngineHandle body) {
             AddForce(body, 0, 19.6f, 0);
             AddForce(body, 0, 19.6f, 0);
         },
         9.8f, -9.8f},
        {"set then add: exactly the set force",
         [](EngineHandle body) {
             SetForce(body, 0, 4, 0);
             AddForce(body, 0, 100, 0);
         },
         2.0f, -9.8f},
        {"add then set: the older add comes after the set",
         [](EngineHandle body) {
             AddForce(body, 0, 100, 0);
             SetForce(body, 0, 4, 0);
         },
         52.0f, -9.8f},
    };
    float x = 0;
    for (const CommandCase& each : cases) {
        // Each case gets a fresh body, 10 units further along x (10, 20, 30, 40), so the bodies
        // never touch and no queued command carries over.
        EngineHandle body = Box(1, 2, x += 10, 0, 0);
        SetForceAndTorqueHook(body);
        each.queue(body);
        std::vector<float> accelerations = AccelerationsY(body, 2);
        EXPECT_NEAR(accelerations[0], each.first, kTolerance) << each.name;
        EXPECT_NEAR(accelerations[1], each.second, kTolerance) << each.name;
    }
}

TEST_F(Bodies, ACommandForAGravityBodyWaitsUntilTheBodyTakesQueuedCommands) {
    StartPhysics();
    EngineHandle body = Box(1, 2, 0, 0, 0);
    // A gravity body runs no queue callback, so the AddForce below stays queued and the second
    // measured step is still plain gravity.
    BodyGravity(body);
    AddForce(body, 0, 100, 0);
    EXPECT_NEAR(AccelerationsY(body, 2)[1], -9.8f, kTolerance);
    SetForceAndTorqueHook(body);
    // The body is moving now: measure the change of velocity across the next step.
    float before = NodeY(NodeOf(body));
    UpdatePhysics(kStep);
    float during = NodeY(NodeOf(body));
    UpdatePhysics(kStep);
    float after = NodeY(NodeOf(body));
    float velocityBefore = 2 * -9.8f * kStep;  // two gravity steps from rest
    // The net force of 100 up less 19.6 of gravity on mass 2 gives 40.2 per second squared, so
    // this step's velocity change is 40.2 * kStep on top of the earlier velocity.
    EXPECT_NEAR((during - before) / kStep - velocityBefore, (100 - 19.6f) / 2 * kStep, kTolerance)
        << "the waiting command acts once the queue callback runs";
    EXPECT_NEAR((after - during) / kStep - (during - before) / kStep, -9.8f * kStep, kTolerance) << "and only once";
}

// A solid box of mass 12 and sides 1, 2, 3 has m(b² + c²) / 12 about each axis: 13, 10 and 5. A
// cylinder of mass 12, radius 1 and length 2 has m r² / 2 = 6 about its axis, given last, and
// m(3r² + h²) / 12 = 7 across it.
TEST_F(Bodies, InertiaOfSolidBoxesAndCylinders) {
    StartPhysics();
    const float* cube = InertiaCube(12, 1, 2, 3);
    const float* cylinder = InertiaCylinder(12, 1, 2);
    EXPECT_EQ(std::vector<float>(cube, cube + 3), (std::vector<float>{13, 10, 5}));
    EXPECT_EQ(std::vector<float>(cylinder, cylinder + 3), (std::vector<float>{7, 7, 6}));
    EXPECT_NE(InertiaCube(12, 1, 2, 3), cube) << "every call gives a vector of its own";
    EXPECT_EQ(cube[0], 13) << "and the earlier ones stay";
}

TEST_F(Bodies, AnAttachedNodeFollowsStepsAndPlacingAtOnce) {
    StartPhysics();
    EngineHandle body = Box(1, 1, 0, 0, 0);
    // A velocity of 2 along x for one 0.5 second step, with no force to change it, gives x = 1.
    SetVelocity(body, 2, 0, 0);
    UpdatePhysics(0.5f);
    EXPECT_NEAR(NodeX(NodeOf(body)), 1.0f, 1e-4);

    QuaternionRecord halfTurn{0, 0, 1, 0};  // 180 degrees about Y
    // Placing moves the node at once, with no step in between.
    PositionRotateBody(body, &halfTurn, 7, 8, 9);
    EXPECT_EQ(NodeX(NodeOf(body)), 7.0f);
    EXPECT_EQ(NodeY(NodeOf(body)), 8.0f);
    EXPECT_EQ(NodeZ(NodeOf(body)), 9.0f);
    QuaternionRecord* turn = NodeQuatWorld(NodeOf(body));
    // The sign is compared away because q and -q give the same turn.
    EXPECT_NEAR(std::abs(turn->y), 1.0f, 1e-5);
}

TEST_F(Bodies, AnImpulseTakesThePointFirstAndTheVelocityChangeSecond) {
    StartPhysics();
    EngineHandle body = Box(1, 4, 0, 0, 0);
    // The point comes first, (0, 0, 0) being the body's centre, then the velocity change; a change
    // of 3 over one second moves the node 3 along z, not 3 / 4, since the mass does not divide it.
    AddImpulse(body, 0, 0, 0, 0, 0, 3);
    UpdatePhysics(1.0f);
    EXPECT_NEAR(NodeZ(NodeOf(body)), 3.0f, 1e-4);
}

// An impulse through the centre of mass moves a body without turning it; the same impulse beside it turns it.
TEST_F(Bodies, AMovedCentreOfMassIsWhereAnImpulseTurnsNothing) {
    StartPhysics();
    EngineHandle shifted = Box(1, 1, 0, 0, 0);
    EngineHandle centred = Box(1, 1, 10, 0, 0);
    // The centre of mass moves half an edge along +x, so an impulse at x = 0.5 passes through it.
    MassCentre(shifted, 0.5f, 0, 0);
    EXPECT_EQ(NodeX(NodeOf(shifted)), 0.0f) << "moving the centre of mass leaves the body where it is";
    AddImpulse(shifted, 0.5f, 0, 0, 0, 0, 1);
    // The centred body at x = 10 takes its impulse at 10.5, half an edge off its centre.
    AddImpulse(centred, 10.5f, 0, 0, 0, 0, 1);
    UpdatePhysics(kStep);
    EXPECT_NEAR(std::abs(NodeQuatWorld(NodeOf(shifted))->w), 1.0f, 1e-5) << "pushed through its centre of mass";
    // A velocity change of 1 gives one step's travel along z, 1 * kStep, which the test expects as
    // 0.1.
    EXPECT_NEAR(NodeZ(NodeOf(shifted)), 0.1f, 1e-3);
    EXPECT_LT(std::abs(NodeQuatWorld(NodeOf(centred))->w), 0.999f) << "pushed half an edge beside it";
}

TEST_F(Bodies, DampingReadsBackAndSlowsTheBody) {
    StartPhysics();
    EngineHandle body = Box(1, 1, 0, 0, 0);
    EXPECT_EQ(GetLinearDamp(body), 0.0f) << "new bodies are undamped";
    // Angular damping is given per axis and reads back per axis unchanged.
    LinearDamp(body, 0.5f);
    AngularDamp(body, 0.1f, 0.2f, 0.3f);
    EXPECT_EQ(GetLinearDamp(body), 0.5f);
    EXPECT_EQ(GetAngularX(body), 0.1f);
    EXPECT_EQ(GetAngularY(body), 0.2f);
    EXPECT_EQ(GetAngularZ(body), 0.3f);
    SetVelocity(body, 1, 0, 0);
    UpdatePhysics(1.0f);
    EXPECT_NEAR(NodeX(NodeOf(body)), 0.5f, 1e-4) << "half the velocity is lost over the second";
}

TEST_F(Bodies, WorldSizeTakesTheMinimumCornerFirst) {
    StartPhysics();
    // The minimum corner (-10, -10, -10) comes first, then the maximum (10, 10, 10).
    WorldSize(-10, -10, -10, 10, 10, 10);
    EngineHandle body = Box(1, 1, 0, 0, 0);
    BodyGravity(body);
    // The body falls from y = 0 through the lower face at -10; the bound of -13 holds only if the
    // world stopped it soon after it left.
    for (int step = 0; step < 40; ++step) UpdatePhysics(kStep);
    EXPECT_LT(NodeY(NodeOf(body)), -10.0f);
    EXPECT_GT(NodeY(NodeOf(body)), -13.0f) << "a body wholly outside the world stops";
}

TEST_F(Bodies, AMassOfZeroOrLessIsRefusedAndTheBodyStaysStatic) {
    StartPhysics();
    for (float mass : {0.0f, -3.0f}) {
        // Each body is created with mass 0 and then offered 0 or -3, at x = 0 and -30; the refused
        // mass leaves it static, so gravity moves nothing.
        EngineHandle body = Box(1, 0, mass * 10, 0, 0);
        BodyMass(body, mass, InertiaCube(1, 1, 1, 1));
        BodyGravity(body);
        UpdatePhysics(kStep);
        EXPECT_EQ(NodeY(NodeOf(body)), 0.0f) << mass;
    }
    EngineHandle body = Box(1, 0, 50, 0, 0);
    // A positive mass with a null inertia vector is refused too.
    BodyMass(body, 1, nullptr);
    BodyGravity(body);
    UpdatePhysics(kStep);
    EXPECT_EQ(NodeY(NodeOf(body)), 0.0f) << "no inertia vector";
}

TEST_F(Bodies, ANodeWithoutAnEntityGivesNoShape) {
    StartPhysics();
    // A scene node made without an entity has nothing to build a shape from.
    EngineHandle bare = CreateSceneNode("bare");
    EXPECT_EQ(CollisionHull(bare), 0u);
    EXPECT_EQ(CollisionStatic(bare, 1), 0u);
    // Creating a body from the zero shape handle also yields zero.
    EXPECT_EQ(CreateBody(0), 0u) << "no shape, no body";
}

}  // namespace
