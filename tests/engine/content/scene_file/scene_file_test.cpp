// Loading scene files: scene managers and settings, nodes and parents, entities, lights, cameras, animations.
#include <OgreAnimation.h>
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreKeyFrame.h>
#include <OgreLight.h>
#include <OgreLogManager.h>
#include <OgreRenderWindow.h>
#include <OgreSceneNode.h>
#include <OgreViewport.h>

#include "tests/engine/content/scene_file/scene_file_fixture.h"

namespace {

// Absolute tolerance, in degrees, for the spotlight cone angles, which are stored in radians and
// so come back only close to the degrees written.
constexpr float kTolerance = 1e-4f;

// A scene file whose root holds `body`.
std::string SceneFile(const std::string& body) {
    // Wraps `body` in an XML declaration and an `oe_scene` root element, so each test writes only
    // the elements it checks.
    return "<?xml version=\"1.0\"?>\n<oe_scene>\n" + body + "\n</oe_scene>\n";
}

// CreateSceneMan makes a scene first, and the load must still make a different manager: without a
// `sceneManager` element, the light colour, shadow and sky settings are dropped (black ambient
// light, no shadows, no sky plane), but the entities still load.
TEST_F(SceneFileTest, WithoutSceneManagerElementAFreshGenericSceneIgnoresTheSettings) {
    CreateSceneMan();
    const EngineHandle before = GetManager();
    Load(SceneFile(R"(
        <lightColor r="1" g="0" b="0" />
        <shadowTechnique type="18" tex_size="256" tex_count="2" />
        <skyTechnique type="1" material="Quillon/Blue" drawFirst="true" tiling="1" scale="1" dist="100"
                      bow="0" xSegments="1" ySegments="1" />
        <entities><entity name="Box" filename="box.mesh" /></entities>)"));
    ASSERT_NE(GetManager(), 0u);
    EXPECT_NE(GetManager(), before);
    EXPECT_TRUE(Scene().hasEntity("Box"));
    EXPECT_EQ(Scene().getAmbientLight(), Ogre::ColourValue::Black);
    EXPECT_EQ(Scene().getShadowTechnique(), Ogre::SHADOWTYPE_NONE);
    EXPECT_FALSE(Scene().isSkyPlaneEnabled());
}

// With `sceneManager` present, the elements after it are applied to the new scene: the test
// expects shadow type 18 to give stencil modulative shadows with the nested `color` as shadow
// colour, and sky type 1 to give a sky plane whose scale and tiling come from the attributes (300
// and 2).
TEST_F(SceneFileTest, SettingsMakeTheSceneManagerAndApplyInOrder) {
    Load(SceneFile(R"(
        <sceneManager type="1" />
        <bkgcolor r="0" g="1" b="0" />
        <lightColor r="0.25" g="0.5" b="0.75" />
        <shadowTechnique type="18" tex_size="256" tex_count="2"><color r="0.1" g="0.2" b="0.3" /></shadowTechnique>
        <skyTechnique type="1" material="Quillon/Blue" drawFirst="true" tiling="2" scale="300" dist="150"
                      bow="0" xSegments="1" ySegments="1" />)"));
    EXPECT_EQ(Scene().getAmbientLight(), Ogre::ColourValue(0.25f, 0.5f, 0.75f, 1));
    EXPECT_EQ(Scene().getShadowTechnique(), Ogre::SHADOWTYPE_STENCIL_MODULATIVE);
    EXPECT_EQ(Scene().getShadowColour(), Ogre::ColourValue(0.1f, 0.2f, 0.3f, 1));
    ASSERT_TRUE(Scene().isSkyPlaneEnabled());
    EXPECT_FALSE(Scene().isSkyBoxEnabled());
    EXPECT_FALSE(Scene().isSkyDomeEnabled());
    EXPECT_FLOAT_EQ(Scene().getSkyPlaneGenParameters().skyPlaneScale, 300);
    EXPECT_FLOAT_EQ(Scene().getSkyPlaneGenParameters().skyPlaneTiling, 2);
}

// Sky type 3 asks for a dome; a material of one space must leave every sky off rather than enable
// a dome with no material.
TEST_F(SceneFileTest, SkyDomeReplacesNoSkyAndOneSpaceLeavesTheSkyAlone) {
    struct Case {
        const char* file;
        const char* material;
        bool dome;
    };
    // Each case is written under its own file name, and each load makes a fresh scene, so the
    // second case's expectations are not affected by the first dome.
    for (const Case& c : {Case{"dome.osm", "Quillon/Blue", true}, Case{"space.osm", " ", false}}) {
        Load(SceneFile(std::string(R"(<sceneManager type="1" /><skyTechnique type="3" material=")") + c.material +
                       R"(" drawFirst="true" tiling="4" scale="1" dist="500" bow="10" xSegments="8" ySegments="8" />)"),
             c.file);
        EXPECT_EQ(Scene().isSkyDomeEnabled(), c.dome) << "material '" << c.material << "'";
        EXPECT_FALSE(Scene().isSkyPlaneEnabled());
    }
}

// Each object gets a scene node named after it, and the node takes the position, rotation and
// scale written in the element.
TEST_F(SceneFileTest, EntitiesLightsAndCamerasHangOnNamedNodesUnderOneSceneNode) {
    Load(SceneFile(R"(
        <entities>
            <entity name="Box" filename="box.mesh">
                <position x="1" y="2" z="3" />
                <rotation x="0" y="0.7071068" z="0" w="0.7071068" />
                <scale x="2" y="2" z="2" />
            </entity>
        </entities>
        <lights><light name="Lamp" type="omni" on="true"><position x="0" y="9" z="0" /></light></lights>
        <cameras><camera name="Eye" FOV="1.0"><position x="0" y="0" z="30" /></camera></cameras>)"));
    Ogre::SceneNode& box = *Scene().getSceneNode("Box");
    EXPECT_EQ(Scene().getEntity("Box")->getParentSceneNode(), &box);
    EXPECT_EQ(box.getPosition(), Ogre::Vector3(1, 2, 3));
    // The rotation (x 0, y 0.7071068, z 0, w 0.7071068) is sin 45° and cos 45° about Y, so it
    // equals a 90° turn about UNIT_Y, within 0.01°.
    EXPECT_TRUE(box.getOrientation().equals(Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y), Ogre::Degree(0.01f)));
    EXPECT_EQ(box.getScale(), Ogre::Vector3(2, 2, 2));

    // Everything shares one unnamed node made for the load under the scene's root.
    Ogre::Node* sceneNode = box.getParent();
    ASSERT_NE(sceneNode, nullptr);
    // The named nodes are not children of the root directly: one intermediate node sits between
    // them and the scene's root node.
    EXPECT_EQ(sceneNode->getParent(), Scene().getRootSceneNode());
    EXPECT_EQ(Scene().getSceneNode("Lamp")->getParent(), sceneNode);
    EXPECT_EQ(Scene().getLight("Lamp")->getParentSceneNode(), Scene().getSceneNode("Lamp"));
    EXPECT_EQ(Scene().getCamera("Eye")->getParentSceneNode(), Scene().getSceneNode("Eye"));
    EXPECT_EQ(Scene().getSceneNode("Eye")->getParent(), sceneNode);
}

// Only the case-insensitive value "no" turns casting off: "NO", "no" and "No" do, while "false",
// "0" and a missing attribute leave the engine's default, which casts.
TEST_F(SceneFileTest, OnlyCastShadowsNoTurnsShadowsOffWhateverItsCase) {
    Load(SceneFile(R"(
        <entities>
            <entity name="Upper" filename="box.mesh" CastShadows="NO" />
            <entity name="Lower" filename="box.mesh" CastShadows="no" />
            <entity name="False" filename="box.mesh" CastShadows="false" />
            <entity name="Absent" filename="box.mesh" />
        </entities>
        <lights>
            <light name="Dark" type="omni" CastShadows="No" />
            <light name="Casting" type="omni" CastShadows="0" />
        </lights>)"));
    EXPECT_FALSE(Scene().getEntity("Upper")->getCastShadows());
    EXPECT_FALSE(Scene().getEntity("Lower")->getCastShadows());
    EXPECT_TRUE(Scene().getEntity("False")->getCastShadows());
    EXPECT_TRUE(Scene().getEntity("Absent")->getCastShadows());
    EXPECT_FALSE(Scene().getLight("Dark")->getCastShadows());
    EXPECT_TRUE(Scene().getLight("Casting")->getCastShadows());
}

// The `on` attribute is case-insensitive for "true" only: "TRUE" shows the light, "yes", "1" and a
// missing attribute hide it.
TEST_F(SceneFileTest, ALightIsVisibleOnlyWhenOnIsTrue) {
    Load(SceneFile(R"(
        <lights>
            <light name="Absent" type="omni" />
            <light name="True" type="omni" on="true" />
            <light name="Shouting" type="omni" on="TRUE" />
            <light name="Yes" type="omni" on="yes" />
            <light name="One" type="omni" on="1" />
        </lights>)"));
    // Each pair is a light name and whether it should be visible; the name is streamed on failure,
    // so the failing case is identified.
    const std::pair<const char*, bool> cases[] = {
        {"Absent", false}, {"True", true}, {"Shouting", true}, {"Yes", false}, {"One", false}};
    for (const auto& [name, visible] : cases) EXPECT_EQ(Scene().getLight(name)->getVisible(), visible) << name;
}

// Type names match case-insensitively ("Omni", "SPOT"); `color` sets diffuse, `specular` sets
// specular, and `attenuation` sets range and the three factors.
TEST_F(SceneFileTest, LightTypesColoursAttenuationAndSpotlightConesInDegrees) {
    Load(SceneFile(R"(
        <lights>
            <light name="Point" type="Omni" on="true">
                <color r="1" g="0.5" b="0" />
                <specular r="0" g="0" b="1" />
                <attenuation range="80" constant="1" linear="0.5" quadratic="0.25" />
            </light>
            <light name="Spot" type="SPOT" hotspot="30" falloff="60" on="true" />
            <light name="Sun" type="directional" on="true" />
            <light name="Odd" type="neon" on="true" />
        </lights>)"));
    Ogre::Light& point = *Scene().getLight("Point");
    EXPECT_EQ(point.getType(), Ogre::Light::LT_POINT);
    EXPECT_EQ(point.getDiffuseColour(), Ogre::ColourValue(1, 0.5f, 0));
    EXPECT_EQ(point.getSpecularColour(), Ogre::ColourValue(0, 0, 1));
    EXPECT_FLOAT_EQ(point.getAttenuationRange(), 80);
    EXPECT_FLOAT_EQ(point.getAttenuationLinear(), 0.5f);
    EXPECT_FLOAT_EQ(point.getAttenuationQuadric(), 0.25f);

    Ogre::Light& spot = *Scene().getLight("Spot");
    EXPECT_EQ(spot.getType(), Ogre::Light::LT_SPOTLIGHT);
    // hotspot 30 and falloff 60 are degrees; they become the inner and outer cone angles.
    EXPECT_NEAR(spot.getSpotlightInnerAngle().valueDegrees(), 30, kTolerance);
    EXPECT_NEAR(spot.getSpotlightOuterAngle().valueDegrees(), 60, kTolerance);
    // The falloff attribute sets the outer angle, not the falloff exponent, which stays 1. The
    // direction stays the default -Z, since no direction is written.
    EXPECT_FLOAT_EQ(spot.getSpotlightFalloff(), 1);
    EXPECT_EQ(spot.getDirection(), Ogre::Vector3::NEGATIVE_UNIT_Z);

    EXPECT_EQ(Scene().getLight("Sun")->getType(), Ogre::Light::LT_DIRECTIONAL);
    // Any other type leaves the light as the engine makes it.
    EXPECT_EQ(Scene().getLight("Odd")->getType(), Ogre::Light::LT_POINT);
}

// Left and Right name Group before Group's own element appears, so the first reference creates the
// Group node and the second reuses it; the later Group element finds that node instead of making
// another.
TEST_F(SceneFileTest, ASharedParentIsMadeByTheFirstReferenceEvenBeforeItsOwnElement) {
    Load(SceneFile(R"(
        <entities>
            <entity name="Left" filename="box.mesh" parent="Group"><position x="-2" y="0" z="0" /></entity>
            <entity name="Right" filename="box.mesh" parent="Group"><position x="2" y="0" z="0" /></entity>
            <entity name="Group" filename="box.mesh"><position x="0" y="5" z="0" /></entity>
        </entities>)"));
    Ogre::SceneNode& group = *Scene().getSceneNode("Group");
    // Two children means the Group element attached its entity to the existing node rather than
    // hanging a second node under it.
    EXPECT_EQ(group.numChildren(), 2u);
    EXPECT_EQ(Scene().getSceneNode("Left")->getParent(), &group);
    EXPECT_EQ(Scene().getSceneNode("Right")->getParent(), &group);
    // The group's own element found the node and placed it; its children kept their places.
    EXPECT_EQ(Scene().getEntity("Group")->getParentSceneNode(), &group);
    EXPECT_EQ(group.getPosition(), Ogre::Vector3(0, 5, 0));
    EXPECT_EQ(Scene().getSceneNode("Left")->getPosition(), Ogre::Vector3(-2, 0, 0));
}

// Child names Top, so Top's node is created and Child placed under it; Top then names Child, which
// would close a loop, so that placement is refused with a log message and the load continues to
// After.
TEST_F(SceneFileTest, AnElementThatNamesItsOwnChildAsParentIsSkipped) {
    Load(SceneFile(R"(
        <entities>
            <entity name="Child" filename="box.mesh" parent="Top" />
            <entity name="Top" filename="box.mesh" parent="Child" />
            <entity name="After" filename="box.mesh" />
        </entities>)"));
    EXPECT_EQ(Scene().getSceneNode("Child")->getParent(), Scene().getSceneNode("Top"));
    EXPECT_NE(Scene().getSceneNode("Top")->getParent(), Scene().getSceneNode("Child"));
    EXPECT_TRUE(Scene().hasEntity("After"));
    EXPECT_NE(Log().find("cannot be placed under 'Child'"), std::string::npos);
}

// The target element makes a node named "Aim", and the light's node auto-tracks it, so moving Aim
// turns the light on the next frame.
TEST_F(SceneFileTest, ALightWithATargetKeepsFacingIt) {
    Load(SceneFile(R"(
        <lights>
            <light name="Spot" type="spot" hotspot="20" falloff="40" on="true">
                <position x="0" y="10" z="0" />
                <target name="Aim"><position x="10" y="10" z="0" /></target>
            </light>
        </lights>)"));
    // A camera is needed before Render3D can draw, and drawing a frame is what updates the
    // auto-tracked orientation.
    ASSERT_NE(InitCamera(), 0u);
    Ogre::SceneNode& light = *Scene().getSceneNode("Spot");
    Ogre::SceneNode& aim = *Scene().getSceneNode("Aim");
    EXPECT_EQ(light.getAutoTrackTarget(), &aim);

    // From the light at (0, 10, 0): a target at (10, 10, 0) lies along +X, one at (0, 10, -10)
    // along -Z, and one at the origin along -Y.
    const std::pair<Ogre::Vector3, Ogre::Vector3> moves[] = {
        {Ogre::Vector3(10, 10, 0), Ogre::Vector3::UNIT_X},
        {Ogre::Vector3(0, 10, -10), Ogre::Vector3::NEGATIVE_UNIT_Z},
        {Ogre::Vector3(0, 0, 0), Ogre::Vector3::NEGATIVE_UNIT_Y},
    };
    for (const auto& [target, facing] : moves) {
        aim.setPosition(target);
        ASSERT_EQ(Render3D(), 1);
        // A node faces its local -Z, so the derived orientation applied to -Z gives the world
        // direction the light points.
        const Ogre::Vector3 direction = light._getDerivedOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Z;
        EXPECT_TRUE(direction.positionEquals(facing, 1e-3f)) << "target at " << target << " faces " << direction;
    }
}

// FOV is read as radians: 1.0 rad is 180/π ≈ 57.2958°. The near clip distance is set to 5 whatever
// the file says.
TEST_F(SceneFileTest, CamerasTakeTheirFieldOfViewInRadiansAndNearClipFive) {
    Load(SceneFile(R"(<cameras><camera name="Eye" FOV="1.0" /></cameras>)"));
    Ogre::Camera& eye = *Scene().getCamera("Eye");
    EXPECT_FLOAT_EQ(eye.getFOVy().valueRadians(), 1.0f);
    EXPECT_NEAR(eye.getFOVy().valueDegrees(), 57.2958f, 1e-3f);
    EXPECT_FLOAT_EQ(eye.getNearClipDistance(), 5);
}

// Both entities name the animation "Slide". The first creates it with length 2 and track 1 for its
// node; the second adds track 2 to the same animation, and its length 9 is ignored.
TEST_F(SceneFileTest, AnAnimationNamedByTwoNodesGetsTracksOneAndTwoAndKeepsTheFirstLength) {
    Load(SceneFile(R"(
        <entities>
            <entity name="First" filename="box.mesh"><animations>
                <animation name="Slide" length="2">
                    <keyframe time="0"><position x="0" y="0" z="0" /></keyframe>
                    <keyframe time="2"><position x="10" y="0" z="0" /></keyframe>
                </animation>
            </animations></entity>
            <entity name="Second" filename="box.mesh"><animations>
                <animation name="Slide" length="9">
                    <keyframe time="0"><scale x="1" y="1" z="1" /></keyframe>
                    <keyframe time="1"><rotation x="0" y="1" z="0" w="0" /></keyframe>
                </animation>
            </animations></entity>
        </entities>)"));
    ASSERT_TRUE(Scene().hasAnimation("Slide"));
    Ogre::Animation& slide = *Scene().getAnimation("Slide");
    EXPECT_FLOAT_EQ(slide.getLength(), 2);
    EXPECT_EQ(slide.getInterpolationMode(), Ogre::Animation::IM_LINEAR);
    ASSERT_EQ(slide.getNumNodeTracks(), 2u);
    EXPECT_EQ(slide.getNodeTrack(1)->getAssociatedNode(), Scene().getSceneNode("First"));
    EXPECT_EQ(slide.getNodeTrack(2)->getAssociatedNode(), Scene().getSceneNode("Second"));

    // A free-standing key frame at time 1 that receives the interpolated values; it belongs to no
    // track.
    Ogre::TransformKeyFrame halfway(nullptr, 1);
    slide.getNodeTrack(1)->getInterpolatedKeyFrame(Ogre::TimeIndex(1), &halfway);
    // Linear interpolation halfway between (0,0,0) at time 0 and (10,0,0) at time 2 gives (5,0,0)
    // at time 1.
    EXPECT_EQ(halfway.getTranslate(), Ogre::Vector3(5, 0, 0));
    // A key frame without a rotation keeps the identity.
    EXPECT_EQ(slide.getNodeTrack(2)->getNodeKeyFrame(0)->getRotation(), Ogre::Quaternion::IDENTITY);
}

TEST_F(SceneFileTest, LoadingWritesItsBannerAndLeavesTheLogAtNormalDetail) {
    // Raising the detail to the highest level first shows that the loader sets the detail back to
    // normal, not to what it was.
    Ogre::LogManager::getSingleton().setLogDetail(Ogre::LL_BOREME);
    Load(SceneFile(R"(<entities><entity name="Box" filename="box.mesh" /></entities>)"), "banner.osm");
    const std::string log = Log();
    const char* lines[] = {"**     oScene Loader Lib      **", "oSceneLoader: Loading 'banner.osm' file",
                           "oSceneLoader: Creating scene on 'Root' node", "** oSceneLoader: Scene loaded **"};
    // Each search starts where the previous line was found, so the banner lines must appear in
    // this order; once one is missing, `from` is npos and every later search fails too.
    size_t from = 0;
    for (const char* line : lines) {
        from = log.find(line, from);
        EXPECT_NE(from, std::string::npos) << line;
    }
    EXPECT_EQ(Ogre::LogManager::getSingleton().getDefaultLog()->getLogDetail(), Ogre::LL_NORMAL);
}

// Both files put an entity named Box in their own manager, so the same name does not clash. The
// second load becomes the current scene, and the first manager is neither destroyed nor emptied.
TEST_F(SceneFileTest, EachLoadMakesANewCurrentSceneAndLeavesTheOldOneAlone) {
    Load(SceneFile(R"(<entities><entity name="Box" filename="box.mesh" /></entities>)"), "one.osm");
    Ogre::SceneManager& first = Scene();
    Load(SceneFile(R"(<entities><entity name="Box" filename="box.mesh" /></entities>)"), "two.osm");
    EXPECT_NE(&Scene(), &first);
    EXPECT_TRUE(first.hasEntity("Box"));
    EXPECT_TRUE(Scene().hasEntity("Box"));
}

// The window shows one camera at a time: the second scene's camera is refused, leaving nothing behind, until the
// first one dies, and then the window shows it.
TEST_F(SceneFileTest, ACameraInALoadedSceneWaitsForTheCameraTheWindowShowsToDie) {
    // The first camera belongs to the scene made by CreateSceneMan, before the load makes a newer
    // one.
    CreateSceneMan();
    const EngineHandle first = InitCamera();
    ASSERT_NE(first, 0u) << LastError();
    Load(SceneFile(R"(<entities><entity name="Box" filename="box.mesh" /></entities>)"));
    Ogre::SceneManager& loaded = Scene();

    // The error is cleared so that LastError reports only the refused InitCamera below.
    ClearError();
    EXPECT_EQ(InitCamera(), 0u);
    EXPECT_STREQ(LastError(), "InitCamera: the window already shows the camera \"PlayerCam\"; destroy it with "
                              "DestroyCamera before making another");
    // The refused call must not leave a half-made "PlayerCam" in the loaded scene.
    EXPECT_FALSE(loaded.hasCamera("PlayerCam"));

    DestroyCamera(first);
    // Once the first camera is gone, InitCamera builds "PlayerCam" in the loaded scene, which is
    // now the current one.
    EXPECT_NE(InitCamera(), 0u) << LastError();
    ASSERT_TRUE(loaded.hasCamera("PlayerCam"));
    Ogre::RenderWindow& window = *Ogre::Root::getSingleton().getAutoCreatedWindow();
    // One viewport shows that the old camera's viewport was removed, not just covered by a new
    // one.
    EXPECT_EQ(window.getNumViewports(), 1u);
    EXPECT_EQ(window.getViewport(0)->getCamera(), loaded.getCamera("PlayerCam"));
    EXPECT_EQ(Render3D(), 1);
}

TEST_F(SceneFileTest, TheSampleSceneLoadsWhole) {
    // sample.osm is loaded by name from resources already in place, not written by this test, so
    // LoadScene is called directly.
    LoadScene("sample.osm");
    for (const char* entity : {"LeftBox", "RightBox", "Group", "BobbingBox"}) {
        EXPECT_TRUE(Scene().hasEntity(entity)) << entity;
    }
    EXPECT_TRUE(Scene().getLight("Sun")->getVisible());
    EXPECT_EQ(Scene().getSceneNode("Follower")->getAutoTrackTarget(), Scene().getSceneNode("BobbingBox"));
    EXPECT_TRUE(Scene().hasAnimation("Turn"));
    EXPECT_TRUE(Scene().hasAnimation("Bob"));
    // The loader writes "skipped" to the log for any element it passes over, so its absence means
    // every element of the sample was used.
    EXPECT_EQ(Log().find("skipped"), std::string::npos);
}

}  // namespace
