// Line3D: segments from point pairs, fixed by the first build, drawn where their node puts them.
#include "engine/core/line3d.h"

#include <OgreRoot.h>
#include <OgreSceneNode.h>

#include <cmath>
#include <memory>

#include "engine/core/frame.h"
#include "tests/engine/image_checks.h"
#include "tests/engine/internal_engine_fixture.h"

namespace {

using Line3DTest = InternalEngineTest;

// Appends every point in order and builds once, so each test gets lines already fixed by their
// first build, and later appends no longer change them.
std::unique_ptr<core::Line3D> LinesThrough(std::initializer_list<Ogre::Vector3> points) {
    auto lines = std::make_unique<core::Line3D>();
    for (const Ogre::Vector3& point : points) lines->appendPoint(point);
    lines->buildLines();
    return lines;
}

// The box spans the points' extremes on each axis, and the radius is the larger distance of its
// two corners from the origin. In the first case the maximum (4, 5, 4) gives 16 + 25 + 16 = 57. In
// the second case the minimum (-6, -2, 0) gives 40, against 3 for (1, 1, 1).
TEST_F(Line3DTest, BoundsAndRadiusFollowThePoints) {
    struct Case {
        std::initializer_list<Ogre::Vector3> points;
        Ogre::Vector3 minimum, maximum;
        float radius;
    };
    const Case cases[] = {
        {{{0, 0, 0}, {1, 2, 3}, {-1, 5, 0}, {4, 4, 4}}, {-1, 0, 0}, {4, 5, 4}, std::sqrt(57.0f)},
        // The minimum corner can be the longer one.
        {{{-6, -2, 0}, {1, 1, 1}}, {-6, -2, 0}, {1, 1, 1}, std::sqrt(40.0f)},
        // An odd last point has no partner but still counts for the bounds.
        {{{0, 0, 0}, {1, 0, 0}, {0, 3, 0}}, {0, 0, 0}, {1, 3, 0}, std::sqrt(10.0f)},
    };
    for (const Case& c : cases) {
        auto lines = LinesThrough(c.points);
        EXPECT_EQ(lines->getBoundingBox().getMinimum(), c.minimum);
        EXPECT_EQ(lines->getBoundingBox().getMaximum(), c.maximum);
        EXPECT_FLOAT_EQ(lines->getBoundingRadius(), c.radius);
        Ogre::RenderOperation operation;
        lines->getRenderOperation(operation);
        EXPECT_EQ(operation.operationType, Ogre::RenderOperation::OT_LINE_LIST);
        EXPECT_FALSE(operation.useIndexes);
        // There is one vertex per point, the unpaired one included, so the last case has three
        // vertices.
        EXPECT_EQ(operation.vertexData->vertexCount, c.points.size());
        EXPECT_EQ(lines->getMaterial()->getName(), "BaseWhiteNoLighting");
    }
}

TEST_F(Line3DTest, TheFirstBuildFixesTheLines) {
    auto lines = LinesThrough({{0, 0, 0}, {1, 2, 3}, {-1, 5, 0}, {4, 4, 4}});
    // These appends come after the first build, so the second build below still leaves four
    // vertices and the same box.
    lines->appendPoint({100, 100, 100});
    lines->appendPoint({-100, 0, 0});
    lines->buildLines();
    Ogre::RenderOperation operation;
    lines->getRenderOperation(operation);
    EXPECT_EQ(operation.vertexData->vertexCount, 4u);
    EXPECT_EQ(lines->getBoundingBox().getMaximum(), Ogre::Vector3(4, 5, 4));
    EXPECT_EQ(lines->getBoundingBox().getMinimum(), Ogre::Vector3(-1, 0, 0));
}

TEST_F(Line3DTest, BuildingWithoutPointsWaitsForPoints) {
    core::Line3D lines;
    // A build with nothing to draw leaves a null box and a radius of 0 and does not fix the lines,
    // so the later points still count: (0, 2, 0) then gives a radius of 2.
    lines.buildLines();
    EXPECT_EQ(lines.getBoundingRadius(), 0.0f);
    EXPECT_TRUE(lines.getBoundingBox().isNull());
    lines.appendPoint({0, 0, 0});
    lines.appendPoint({0, 2, 0});
    lines.buildLines();
    EXPECT_FLOAT_EQ(lines.getBoundingRadius(), 2.0f);
}

TEST_F(Line3DTest, ViewDepthIsMeasuredToTheCentreOfTheBounds) {
    // The box runs from (0, 0, 0) to (2, 4, 6).
    auto lines = LinesThrough({{0, 0, 0}, {2, 4, 6}});
    Ogre::Camera& camera = Camera();
    camera.setPosition(1, 2, 13);
    // Centre (1, 2, 3), 10 away along Z.
    EXPECT_FLOAT_EQ(lines->getSquaredViewDepth(&camera), 100.0f);
}

TEST_F(Line3DTest, OwnPlaceStaysAtTheOriginWhereverItsNodeIs) {
    auto lines = LinesThrough({{-10, 0, 0}, {10, 0, 0}});
    Ogre::SceneNode* node = Scene().getRootSceneNode()->createChildSceneNode();
    node->attachObject(lines.get());
    node->setPosition(5, 6, 7);
    node->yaw(Ogre::Degree(40));
    // The node is moved and turned, yet the object reports the origin and no turn, so its own
    // place never follows the node.
    EXPECT_EQ(lines->getWorldPosition(), Ogre::Vector3::ZERO);
    EXPECT_EQ(lines->getWorldOrientation(), Ogre::Quaternion::IDENTITY);
    // Detaching before the unique_ptr deletes the lines at the end of the test leaves the node
    // holding no pointer to the freed object.
    node->detachAllObjects();
}

TEST_F(Line3DTest, SegmentsAreDrawnInWhiteOnceAttached) {
    // The points pair into a horizontal segment from x = -20 to 20 and a vertical one from y = -5
    // to 15.
    auto lines = LinesThrough({{-20, 0, 0}, {20, 0, 0}, {0, -5, 0}, {0, 15, 0}});
    Ogre::SceneNode* node = Scene().getRootSceneNode()->createChildSceneNode();

    // The test stops unless the frame reports 1.
    ASSERT_EQ(core::RenderFrame(), 1);
    Window().writeContentsToFile("detached.png");
    // Built lines that no node holds draw nothing.
    EXPECT_EQ(testing_support::CountPixels(testing_support::LoadScreenshot("detached.png"), testing_support::Whitish), 0);

    node->attachObject(lines.get());
    ASSERT_EQ(core::RenderFrame(), 1);
    Window().writeContentsToFile("attached.png");
    // Two one-pixel lines across a good part of the window.
    EXPECT_GT(testing_support::CountPixels(testing_support::LoadScreenshot("attached.png"), testing_support::Whitish),
              300);
    node->detachAllObjects();
}

}  // namespace
