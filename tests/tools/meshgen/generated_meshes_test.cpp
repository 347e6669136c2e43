// The sphere, the cylinder and the walking figure that meshgen writes: loaded through the library,
// shaped as their names promise, facing outwards, and the figure moved by its walk.
#include <OgreColourValue.h>
#include <OgreImage.h>
#include <OgreVector.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "tests/engine/engine_fixture.h"
#include "tests/engine/image_checks.h"

namespace {

class GeneratedMeshes : public EngineTest {
protected:
    void SetUp() override {
        camera_ = StartWithCamera();
        ASSERT_NE(camera_, 0u);
        AmbientLight(0.2f, 0.2f, 0.2f);
        PositionLight(CreateOmniLight("Above"), 0, 50, 10);
    }

    // Draws a frame and reads it back.
    Ogre::Image Picture(const std::string& name) {
        EXPECT_EQ(Render3D(), 1);
        const std::string file = (folder_.Path() / (name + ".png")).string();
        EXPECT_EQ(SaveScreenshot(file.c_str()), 1);
        return testing_support::LoadScreenshot(file);
    }

    EngineHandle camera_ = 0;
};

Ogre::Vector3 TriangleCorner(EngineHandle geometry, int32_t triangle, int32_t corner) {
    GeoTriVert(geometry, triangle, corner);
    return {VertexX(), VertexY(), VertexZ()};
}

float Brightness(const Ogre::ColourValue& colour) { return (colour.r + colour.g + colour.b) / 3; }

// The mean brightness of the lit pixels (those above black) in the upper and the lower half of the
// rows that hold any.
std::pair<float, float> UpperAndLowerBrightness(const Ogre::Image& image) {
    auto lit = [&](unsigned x, unsigned y) { return Brightness(image.getColourAt(x, y, 0)) > 0.05f; };
    unsigned top = image.getHeight(), bottom = 0;
    for (unsigned y = 0; y < image.getHeight(); ++y) {
        for (unsigned x = 0; x < image.getWidth(); ++x) {
            if (lit(x, y)) top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    const unsigned middle = (top + bottom) / 2;
    float sums[2] = {0, 0};
    int counts[2] = {0, 0};
    for (unsigned y = top; y <= bottom; ++y) {
        for (unsigned x = 0; x < image.getWidth(); ++x) {
            if (!lit(x, y)) continue;
            sums[y > middle] += Brightness(image.getColourAt(x, y, 0));
            ++counts[y > middle];
        }
    }
    return {counts[0] ? sums[0] / static_cast<float>(counts[0]) : 0.0f,
            counts[1] ? sums[1] / static_cast<float>(counts[1]) : 0.0f};
}

// Pixels whose colour differs by more than a tenth in any channel.
int DifferingPixels(const Ogre::Image& first, const Ogre::Image& second) {
    int count = 0;
    for (unsigned y = 0; y < first.getHeight(); ++y) {
        for (unsigned x = 0; x < first.getWidth(); ++x) {
            Ogre::ColourValue a = first.getColourAt(x, y, 0), b = second.getColourAt(x, y, 0);
            count += std::abs(a.r - b.r) > 0.1f || std::abs(a.g - b.g) > 0.1f || std::abs(a.b - b.b) > 0.1f;
        }
    }
    return count;
}

TEST_F(GeneratedMeshes, SphereAndCylinderAreClosedSurfacesOfTheirSizeFacingOutAndLitFromOutside) {
    struct Case {
        const char* mesh;
        // How far a point lies off the surface.
        std::function<float(const Ogre::Vector3&)> offSurface;
        float area;
    };
    // The cylinder lies along X like the physics' cylinders: its caps at x = -1 and 1, its side at
    // distance 1 from the X axis.
    auto offCylinder = [](const Ogre::Vector3& p) {
        const float fromAxis = std::hypot(p.y, p.z);
        const float offCap = std::abs(std::abs(p.x) - 1) + std::max(0.0f, fromAxis - 1);
        const float offSide = std::abs(fromAxis - 1) + std::max(0.0f, std::abs(p.x) - 1);
        return std::min(offCap, offSide);
    };
    const float pi = static_cast<float>(M_PI);
    for (const Case& c : {Case{"sphere.mesh", [](const Ogre::Vector3& p) { return std::abs(p.length() - 1); }, 4 * pi},
                          Case{"cylinder.mesh", offCylinder, 6 * pi}}) {
        SCOPED_TRACE(c.mesh);
        EngineHandle entity = CreateEntity(c.mesh, c.mesh);
        ASSERT_NE(entity, 0u) << LastError();
        EngineHandle node = CreateSceneNode(c.mesh);
        AttachObject(node, entity);

        EngineHandle geometry = BuildGeo(c.mesh, node);
        ASSERT_NE(geometry, 0u) << LastError();
        float area = 0;
        int inward = 0, offSurface = 0;
        for (int32_t triangle = 0; triangle < GeoTris(geometry); ++triangle) {
            Ogre::Vector3 a = TriangleCorner(geometry, triangle, 0), b = TriangleCorner(geometry, triangle, 1),
                          d = TriangleCorner(geometry, triangle, 2);
            Ogre::Vector3 normal = (b - a).crossProduct(d - a);
            area += normal.length() / 2;
            inward += normal.dotProduct(a + b + d) <= 0;
            for (const Ogre::Vector3& corner : {a, b, d}) offSurface += c.offSurface(corner) > 1e-4f;
        }
        EXPECT_EQ(inward, 0);
        EXPECT_EQ(offSurface, 0);
        // Flat facets cut the corners of the curved surface, so they cover a little less of it.
        EXPECT_GT(area, 0.97f * c.area);
        EXPECT_LE(area, c.area);

        // Seen from the front under a light above, outward normals make the upper half the brighter.
        PositionCamera(camera_, 0, 0, 6);
        CameraLookAt(camera_, 0, 0, 0);
        const auto [upper, lower] = UpperAndLowerBrightness(Picture(c.mesh));
        EXPECT_GT(upper, lower + 0.2f);
        DestroyEntity(entity);
        DestroyNode(c.mesh);
    }
}

TEST_F(GeneratedMeshes, TheFigureWalksAndItsStrideLoopsWithoutAJump) {
    EngineHandle figure = CreateEntity("Figure", "figure.mesh");
    ASSERT_NE(figure, 0u) << LastError();
    AttachObject(CreateSceneNode("Figure"), figure);
    PositionCamera(camera_, 2.5f, 1.2f, 2.5f);
    CameraLookAt(camera_, 0, 0.9f, 0);
    EngineHandle walk = GetAnimationState(figure, "Walk");
    ASSERT_NE(walk, 0u) << LastError();
    AnimationEnable(walk, 1);
    AnimationLoop(walk, 1);

    const Ogre::Image start = Picture("start");
    const int drawn =
        testing_support::CountPixels(start, [](const Ogre::ColourValue& c) { return Brightness(c) > 0.05f; });
    EXPECT_GT(drawn, 20000);
    // A quarter and three quarters into the stride the hips hang equally low, but the legs and arms
    // have swapped: what differs is the limbs, not the whole body.
    AnimationTime(walk, 0.5f);
    const Ogre::Image leftForward = Picture("left_forward");
    AnimationTime(walk, 1.0f);
    const int limbsMoved = DifferingPixels(leftForward, Picture("right_forward"));
    EXPECT_GT(limbsMoved, drawn / 5);
    // Just before the stride's end the figure stands almost as at its start.
    AnimationTime(walk, 0.49f);
    const int endMoved = DifferingPixels(start, Picture("end"));
    EXPECT_LT(endMoved, limbsMoved / 10);
}

}  // namespace
