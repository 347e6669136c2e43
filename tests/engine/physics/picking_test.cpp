// Picks through the exports: the nearest body along a line or through the camera, and the result slots.
#include "tests/engine/physics/physics_fixture.h"

namespace {

using Picking = PhysicsTest;

TEST_F(Picking, LinePicksFindTheFloorWhateverTheLength) {
    StartPhysics();
    // Before any pick, the body slot and all three point slots read 0.
    EXPECT_EQ(PickedBody(), 0u) << "before any pick";
    EXPECT_EQ(PickedX(), 0.0f);
    EXPECT_EQ(PickedY(), 0.0f);
    EXPECT_EQ(PickedZ(), 0.0f);

    // Edge 20 centred at y = -10 spans y = -20 to 0, and mass 0 leaves it static; the test picks
    // without stepping the world.
    EngineHandle floor = Box(20, 0, 0, -10, 0);  // top at y = 0
    for (float length : {20.0f, 1.0f}) {
        // From y = 10 the vector (0, -20, 0) reaches y = -10 and crosses the top face at (0, 0,
        // 0); the test expects that point whether the last argument is 20 or 1.
        ASSERT_EQ(LinePick(0, 10, 0, 0, -20, 0, length), 1) << length;
        EXPECT_EQ(PickedBody(), floor);
        EXPECT_NEAR(PickedX(), 0.0f, 1e-3) << length;
        EXPECT_NEAR(PickedY(), 0.0f, 1e-3) << length;
        EXPECT_NEAR(PickedZ(), 0.0f, 1e-3) << length;
    }

    // (0, 5, 0) points up, away from the floor, so the body slot clears to 0 while the point slots
    // keep the floor hit.
    EXPECT_EQ(LinePick(0, 10, 0, 0, 5, 0, 5), 0) << "pointing away";
    EXPECT_EQ(PickedBody(), 0u);
    EXPECT_NEAR(PickedY(), 0.0f, 1e-3) << "a miss keeps the last point";

    EXPECT_EQ(LinePick(0, 10, 0, 0, -20, 0, 0), 0) << "a length of 0 is refused";
    EXPECT_EQ(PickedBody(), 0u);
}

TEST_F(Picking, TheNearerOfTwoBodiesIsPickedFromEitherSide) {
    StartPhysics();
    // Edge-1 boxes centred at z = -10 and -20 have faces at -9.5/-10.5 and -19.5/-20.5, so from
    // the origin toward -z the first face is -9.5, and from z = -30 toward +z it is -20.5.
    EngineHandle near = Box(1, 0, 0, 0, -10);
    EngineHandle far = Box(1, 0, 0, 0, -20);
    ASSERT_EQ(LinePick(0, 0, 0, 0, 0, -30, 30), 1);
    EXPECT_EQ(PickedBody(), near);
    EXPECT_NEAR(PickedZ(), -9.5f, 1e-3);
    ASSERT_EQ(LinePick(0, 0, -30, 0, 0, 30, 30), 1);
    EXPECT_EQ(PickedBody(), far);
    EXPECT_NEAR(PickedZ(), -20.5f, 1e-3) << "met on its near side, seen from the far end";
}

using CameraPicking = PhysicsTest;

TEST_F(CameraPicking, TheCameraReachesAHundredUnitsStraightAhead) {
    StartPhysics();
    EngineHandle camera = camera_;
    EXPECT_EQ(CameraPick(camera, 10, 10), 0) << "without the GUI there is no display size to pick in";
    ASSERT_EQ(InitGui(camera), 1);
    PositionCamera(camera, 0, 0, 0);
    CameraDirection(camera, 0, 0, -1);
    // The display's centre pixel, so the pick follows the camera's direction (0, 0, -1) from the
    // origin.
    float centreX = static_cast<float>(DisplayWidth()) / 2.0f, centreY = static_cast<float>(DisplayHeight()) / 2.0f;

    EngineHandle distant = CreateBody(CollisionCube(4, 4, 4));
    QuaternionRecord unturned{1, 0, 0, 0};
    // This cube spans z = -152 to -148: the camera pick misses it, yet a line pick with a 200-long
    // vector finds it.
    PositionRotateBody(distant, &unturned, 0, 0, -150);
    EXPECT_EQ(CameraPick(camera, centreX, centreY), 0);
    EXPECT_EQ(LinePick(0, 0, 0, 0, 0, -200, 200), 1);
    EXPECT_EQ(PickedBody(), distant);

    EngineHandle ahead = CreateBody(CollisionCube(4, 4, 4));
    // Spans z = -52 to -48, so the face toward the camera is at -48, the expected hit.
    PositionRotateBody(ahead, &unturned, 0, 0, -50);
    ASSERT_EQ(CameraPick(camera, centreX, centreY), 1);
    EXPECT_EQ(PickedBody(), ahead);
    EXPECT_NEAR(PickedZ(), -48.0f, 1e-2);
    EXPECT_EQ(CameraPick(camera, 0, 0), 0) << "the top left corner looks past it";
}

// A cylinder of radius 1 and length 4 at the origin lies along X: from above, the line hits its round side
// wherever it crosses the axis within 2 of the centre; along the axis, the flat end at x = 2.
TEST_F(Picking, ACollisionCylinderLiesAlongTheBodysXAxis) {
    StartPhysics();
    EngineHandle cylinder = CreateBody(CollisionCylinder(1, 4));
    ASSERT_NE(cylinder, 0u);
    QuaternionRecord unturned{1, 0, 0, 0};
    PositionRotateBody(cylinder, &unturned, 0, 0, 0);
    struct Line {
        float x, y, z, dx, dy, dz;
        bool hits;
        float hitX, hitY, hitZ;
    };
    // Each row holds the start, the vector, whether the line hits, and where. (2.5, 10, 0) crosses
    // the axis past the half length 2, and (0, 10, 1.5) passes outside radius 1, so both miss.
    const Line lines[] = {
        {0, 10, 0, 0, -20, 0, true, 0, 1, 0},          {1.5f, 10, 0, 0, -20, 0, true, 1.5f, 1, 0},
        {2.5f, 10, 0, 0, -20, 0, false, 0, 0, 0},      {0, 10, 1.5f, 0, -20, 0, false, 0, 0, 0},
        {10, 0, 0, -20, 0, 0, true, 2, 0, 0},          {0, 0, 10, 0, 0, -20, true, 0, 0, 1},
    };
    for (const Line& line : lines) {
        const std::string from = "from (" + std::to_string(line.x) + ", " + std::to_string(line.y) + ", " +
                                 std::to_string(line.z) + ")";
        ASSERT_EQ(LinePick(line.x, line.y, line.z, line.dx, line.dy, line.dz, 20), line.hits ? 1 : 0) << from;
        if (!line.hits) continue;
        EXPECT_EQ(PickedBody(), cylinder) << from;
        EXPECT_NEAR(PickedX(), line.hitX, 1e-2) << from;
        EXPECT_NEAR(PickedY(), line.hitY, 1e-2) << from;
        EXPECT_NEAR(PickedZ(), line.hitZ, 1e-2) << from;
    }
}

}  // namespace
