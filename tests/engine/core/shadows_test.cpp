// Shadows drawn through the exports: every shadow type darkens the ground behind each of our meshes
// and nothing else, and keeps doing so when the type changes while the scene runs.
#include <OgreCamera.h>
#include <OgreColourValue.h>
#include <OgreImage.h>
#include <OgreVector.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/engine/engine_fixture.h"
#include "tests/engine/engine_objects.h"
#include "tests/engine/image_checks.h"

namespace {

// A rectangle of the picture in pixels, [left, right) x [top, bottom).
struct Region {
    unsigned left, top, right, bottom;
    bool Holds(unsigned x, unsigned y) const { return x >= left && x < right && y >= top && y < bottom; }
};

float Brightness(const Ogre::ColourValue& colour) { return (colour.r + colour.g + colour.b) / 3; }

float MeanBrightness(const Ogre::Image& image, const Region& region) {
    float sum = 0;
    for (unsigned y = region.top; y < region.bottom; ++y) {
        for (unsigned x = region.left; x < region.right; ++x) sum += Brightness(image.getColourAt(x, y, 0));
    }
    return sum / static_cast<float>((region.right - region.left) * (region.bottom - region.top));
}

// Pixels outside every one of `spared` that are darker in `shadowed` than in `plain` by more than a tenth.
int DarkenedElsewhere(const Ogre::Image& shadowed, const Ogre::Image& plain, const std::vector<Region>& spared) {
    int count = 0;
    for (unsigned y = 0; y < plain.getHeight(); ++y) {
        for (unsigned x = 0; x < plain.getWidth(); ++x) {
            if (std::any_of(spared.begin(), spared.end(), [&](const Region& r) { return r.Holds(x, y); })) continue;
            count += Brightness(plain.getColourAt(x, y, 0)) - Brightness(shadowed.getColourAt(x, y, 0)) > 0.1f;
        }
    }
    return count;
}

// A lamp high on the +X side over a white ground, seen from the front and above: whatever stands at the
// origin throws its shadow along -X, into the core region, and nowhere outside the shadow region.
class Shadows : public EngineTest {
protected:
    void SetUp() override {
        ASSERT_NE(camera_ = StartWithCamera(), 0u);
        PositionCamera(camera_, 0, 12, 9);
        CameraLookAt(camera_, -1.5f, 0, 0);
        AmbientLight(0.3f, 0.3f, 0.3f);
        CreatePlane(40, 40, "Ground");
        EngineHandle ground = CreateEntity("Ground", "Ground");
        EntityCastShadows(ground, 0);  // with texture shadows, what casts receives none
        AttachObject(CreateSceneNode("Ground"), ground);
    }

    EngineHandle AddLamp(const char* name, float x, float y, float z, float red, float green, float blue) {
        EngineHandle lamp = CreateOmniLight(name);
        PositionLight(lamp, x, y, z);
        LightDiffuse(lamp, red, green, blue);
        return lamp;
    }

    // Draws a frame under the shadow type and reads it back.
    Ogre::Image Picture(int shadowType, const std::string& name) {
        SetShadowType(shadowType);
        EXPECT_EQ(Render3D(), 1);
        const std::string file = (folder_.Path() / (name + ".png")).string();
        EXPECT_EQ(SaveScreenshot(file.c_str()), 1) << LastError();
        return testing_support::LoadScreenshot(file);
    }

    // Where the world box (on the ground, y = 0) from `low` to `high` lands in the picture: the
    // rectangle round its projected corners.
    Region OnScreen(const Ogre::Vector3& low, const Ogre::Vector3& high, const Ogre::Image& image) {
        const Ogre::Camera& camera = testing_support::CameraNamed("PlayerCam");
        const Ogre::Matrix4 toClip = camera.getProjectionMatrix() * camera.getViewMatrix();
        float left = 1, right = -1, top = -1, bottom = 1;
        for (float x : {low.x, high.x}) {
            for (float y : {low.y, high.y}) {
                for (float z : {low.z, high.z}) {
                    const Ogre::Vector3 clip = toClip * Ogre::Vector3(x, y, z);
                    left = std::min(left, clip.x), right = std::max(right, clip.x);
                    top = std::max(top, clip.y), bottom = std::min(bottom, clip.y);
                }
            }
        }
        const auto column = [&](float clipX) {
            return static_cast<unsigned>(std::clamp((clipX + 1) / 2, 0.0f, 1.0f) * static_cast<float>(image.getWidth()));
        };
        const auto row = [&](float clipY) {
            return static_cast<unsigned>(std::clamp((1 - clipY) / 2, 0.0f, 1.0f) * static_cast<float>(image.getHeight()));
        };
        return {column(left), row(top), column(right), row(bottom)};
    }

    EngineHandle camera_ = 0;
};

struct Caster {
    const char* mesh;
    float scale[3];
    float height;  // of the node above the ground
    bool standUp;  // the cylinder lies along X
    std::vector<int> shadowTypes;
};

TEST_F(Shadows, EveryTypeDarkensTheGroundBehindEachOfOurMeshesAndNothingElse) {
    AddLamp("Lamp", 6, 8, 0, 1, 1, 1);
    // Pillars about 3 tall, and a plane hung at 2: a one-sided plane casts no texture shadow, since the
    // engine draws texture shadows from the faces turned away from the light.
    const Caster casters[] = {
        {"box.mesh", {1, 3, 1}, 1.5f, false, {1, 2, 3}},
        {"crate.mesh", {1, 3, 1}, 1.5f, false, {1, 2, 3}},
        {"sphere.mesh", {0.5f, 1.5f, 0.5f}, 1.5f, false, {1, 2, 3}},
        {"cylinder.mesh", {1.5f, 0.5f, 0.5f}, 1.5f, true, {1, 2, 3}},
        {"figure.mesh", {1.2f, 1.6f, 1.2f}, 0, false, {1, 2, 3}},
        {"Roof", {1, 1, 1}, 2, false, {2, 3}},
    };
    CreatePlane(1.5f, 1.5f, "Roof");
    for (const Caster& caster : casters) {
        SCOPED_TRACE(caster.mesh);
        EngineHandle entity = CreateEntity("Caster", caster.mesh);
        ASSERT_NE(entity, 0u) << LastError();
        EngineHandle node = CreateSceneNode("Caster");
        PositionNode(node, 0, caster.height, 0);
        NodeScale(node, caster.scale[0], caster.scale[1], caster.scale[2]);
        if (caster.standUp) NodeRoll(node, 90);
        AttachObject(node, entity);

        const Ogre::Image plain = Picture(0, std::string(caster.mesh) + "-0");
        const Region core = OnScreen({-2.8f, 0, -0.25f}, {-1.4f, 0, 0.25f}, plain);
        const Region shadow = OnScreen({-8, 0, -2}, {0.8f, 0, 2}, plain);
        const Region itself = OnScreen({-1, 0, -1}, {1, 3.2f, 1}, plain);
        ASSERT_GT(core.right - core.left, 10u);
        ASSERT_GT(core.bottom - core.top, 3u);
        const float lit = MeanBrightness(plain, core);
        for (int type : caster.shadowTypes) {
            SCOPED_TRACE("shadow type " + std::to_string(type));
            const Ogre::Image shadowed = Picture(type, std::string(caster.mesh) + "-" + std::to_string(type));
            EXPECT_LT(MeanBrightness(shadowed, core), 0.8f * lit) << "lit: " << lit;
            EXPECT_LT(DarkenedElsewhere(shadowed, plain, {shadow, itself}), 50);
        }
        DestroyEntity(entity);
        DestroyNode("Caster");
    }
}

TEST_F(Shadows, SwitchingTypesWhileTheSceneRunsKeepsTheShadows) {
    // The nearest lamp, which texture shadows go to, and two coloured ones farther off.
    AddLamp("White", 6, 8, 0, 0.9f, 0.9f, 0.85f);
    AddLamp("Red", -9, 3, -12, 0.5f, 0.1f, 0.1f);
    AddLamp("Blue", 8, 3, -14, 0.1f, 0.2f, 0.6f);
    EngineHandle node = CreateSceneNode("Pillar");
    PositionNode(node, 0, 1.5f, 0);
    NodeScale(node, 1, 3, 1);
    AttachObject(node, CreateEntity("Pillar", "crate.mesh"));

    // Drawn without shadows first, as a host that switches them on later does.
    const Ogre::Image plain = Picture(0, "plain");
    const Region core = OnScreen({-2.8f, 0, -0.25f}, {-1.4f, 0, 0.25f}, plain);
    const float lit = MeanBrightness(plain, core);
    int step = 0;
    for (int type : {1, 0, 2, 1, 3, 1, 2, 0, 3}) {
        SCOPED_TRACE("step " + std::to_string(step) + ", shadow type " + std::to_string(type));
        const float seen = MeanBrightness(Picture(type, "step" + std::to_string(step++)), core);
        if (type == 0) {
            EXPECT_NEAR(seen, lit, 0.01f);
        } else {
            EXPECT_LT(seen, 0.8f * lit) << "lit: " << lit;
        }
    }
}

// The engine keeps the lights it last found in view until it finds others: a type switched after the
// only lamp is gone must leave it none to draw shadows from.
TEST_F(Shadows, SwitchingTypesAfterTheLampsAreGoneDrawsWithoutThem) {
    EngineHandle node = CreateSceneNode("Pillar");
    PositionNode(node, 0, 1.5f, 0);
    NodeScale(node, 1, 3, 1);
    AttachObject(node, CreateEntity("Pillar", "crate.mesh"));
    for (int type : {1, 2, 3}) {
        SCOPED_TRACE("shadow type " + std::to_string(type));
        SetShadowType(0);
        EngineHandle lamp = AddLamp("Lamp", 6, 8, 0, 1, 1, 1);
        const Ogre::Image lit = Picture(0, "lit" + std::to_string(type));
        DestroyLight(lamp);
        const Ogre::Image dark = Picture(type, "dark" + std::to_string(type));
        const Region core = OnScreen({-2.8f, 0, -0.25f}, {-1.4f, 0, 0.25f}, lit);
        EXPECT_LT(MeanBrightness(dark, core), 0.5f * MeanBrightness(lit, core)) << "the lamp still lights the ground";
    }
}

}  // namespace
