// Scene files that are empty, broken, missing or incomplete: logged, the rest loaded, nothing thrown at the host.
#include <OgreSceneNode.h>

#include "tests/engine/content/scene_file/scene_file_fixture.h"

namespace {

// Tells whether `part` appears anywhere in `text`.
bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A scene manager is created first, and its handle must be the same after every failed load.
// Whitespace alone counts as a broken file (code 4), not an empty one (code 7). No load ever
// reaches "Creating scene".
TEST_F(SceneFileTest, EmptyAndMalformedFilesAreLoggedWithTheirCodesAndChangeNothing) {
    struct Case {
        const char* name;
        const char* text;
        const char* logged;
    };
    const Case cases[] = {
        {"empty.osm", "", "engine exception 7: oSceneLoader: Empty scene file (source OSMScene::initialise)"},
        {"broken.osm", "<oe_scene><entities></oe_scene>",
         "engine exception 4: oSceneLoader: Failed to load scene file, "},
        {"blank.osm", "   \n", "engine exception 4: oSceneLoader: Failed to load scene file, "},
    };
    CreateSceneMan();
    const EngineHandle before = GetManager();
    for (const Case& c : cases) {
        Load(c.text, c.name);
        EXPECT_TRUE(Has(Log(), c.logged)) << c.name;
        EXPECT_EQ(GetManager(), before) << c.name;
    }
    EXPECT_FALSE(Has(Log(), "oSceneLoader: Creating scene"));
}

// A file not among the resources is logged under LoadScene by name, and no scene manager is made.
TEST_F(SceneFileTest, AFileThatIsNotAmongTheResourcesIsLogged) {
    LoadScene("nowhere.osm");
    EXPECT_TRUE(Has(Log(), "LoadScene")) << Log();
    EXPECT_TRUE(Has(Log(), "nowhere.osm"));
    EXPECT_EQ(GetManager(), 0u);
}

TEST_F(SceneFileTest, AMissingMeshSkipsItsEntityAndTheRestOfTheFileLoads) {
    Load(R"(<oe_scene>
        <entities>
            <entity name="Before" filename="box.mesh" />
            <entity name="Ghost" filename="no_such_model.mesh" />
            <entity name="After" filename="box.mesh" />
        </entities>
        <lights><light name="Lamp" type="omni" on="true" /></lights>
        <cameras><camera name="Eye" FOV="0.5" /></cameras>
    </oe_scene>)");
    EXPECT_TRUE(Scene().hasEntity("Before"));
    EXPECT_FALSE(Scene().hasEntity("Ghost"));
    EXPECT_TRUE(Scene().hasEntity("After"));
    EXPECT_TRUE(Scene().hasLight("Lamp"));
    EXPECT_TRUE(Scene().hasCamera("Eye"));
    EXPECT_TRUE(Has(Log(), "oSceneLoader: entity <entity> 'Ghost' (line 4) skipped")) << Log();
    EXPECT_TRUE(Has(Log(), "no_such_model.mesh"));
}

// Each missing required attribute is logged with its tag, its name if it has one, its line and the
// attribute. Elements without the problem still load. The <position> inside "Badly" has no name,
// so only its tag and line are given.
TEST_F(SceneFileTest, AMissingRequiredAttributeSkipsOnlyItsElementAndSaysWhich) {
    Load(R"(<oe_scene>
        <entities>
            <entity name="NoFile" />
            <entity name="Kept" filename="box.mesh" />
        </entities>
        <lights>
            <light name="NoType" on="true" />
            <light name="Badly" type="omni"><position x="1" z="2" /></light>
            <light name="Fine" type="omni" on="true" />
        </lights>
        <cameras>
            <camera name="NoFov" />
            <camera name="Eye" FOV="0.5" />
        </cameras>
    </oe_scene>)");
    EXPECT_TRUE(Scene().hasEntity("Kept"));
    EXPECT_TRUE(Scene().hasLight("Fine"));
    EXPECT_TRUE(Scene().hasCamera("Eye"));
    const char* messages[] = {"<entity> 'NoFile' (line 3) has no attribute \"filename\"",
                              "<light> 'NoType' (line 7) has no attribute \"type\"",
                              "<position> (line 8) has no attribute \"y\"",
                              "<camera> 'NoFov' (line 12) has no attribute \"FOV\""};
    for (const char* message : messages) EXPECT_TRUE(Has(Log(), message)) << message;
}

// Ambient light missing "g" is logged, but shadow type 18 still sets stencil modulative shadows
// and the entity still loads.
TEST_F(SceneFileTest, ABrokenSettingIsLoggedAndTheOtherSettingsStillApply) {
    Load(R"(<oe_scene>
        <sceneManager type="1" />
        <lightColor r="1" b="1" />
        <shadowTechnique type="18" tex_size="256" tex_count="1" />
        <entities><entity name="Kept" filename="box.mesh" /></entities>
    </oe_scene>)");
    EXPECT_TRUE(Has(Log(), "<lightColor> (line 3) has no attribute \"g\""));
    EXPECT_EQ(Scene().getShadowTechnique(), Ogre::SHADOWTYPE_STENCIL_MODULATIVE);
    EXPECT_TRUE(Scene().hasEntity("Kept"));
}

// Each unknown number, including -1 and the largest int, is logged together with the engine's
// known values, and shadows stay off. The lightColor that follows is still applied, which shows
// loading goes on after the bad element.
TEST_F(SceneFileTest, AShadowTechniqueTheEngineDoesNotKnowIsLoggedAndLeavesShadowsOff) {
    for (const char* type : {"19", "99", "-1", "2147483647"}) {
        Load(std::string(R"(<oe_scene>
            <sceneManager type="1" />
            <shadowTechnique type=")") + type + R"(" tex_size="256" tex_count="1" />
            <lightColor r="1" g="0" b="1" />
        </oe_scene>)",
             std::string("shadows") + type + ".osm");
        EXPECT_TRUE(Has(Log(), std::string("<shadowTechnique> (line 3): shadow technique ") + type +
                                   " is none of the engine's (0, 18, 17, 34, 33, 37, 38)"))
            << type << "\n" << Log();
        EXPECT_EQ(Scene().getShadowTechnique(), Ogre::SHADOWTYPE_NONE) << type;
        EXPECT_EQ(Scene().getAmbientLight(), Ogre::ColourValue(1, 0, 1, 1)) << type;
    }
}

TEST_F(SceneFileTest, ADuplicateNameSkipsTheSecondElement) {
    Load(R"(<oe_scene><entities>
        <entity name="Twin" filename="box.mesh"><position x="1" y="0" z="0" /></entity>
        <entity name="Twin" filename="box.mesh"><position x="9" y="0" z="0" /></entity>
    </entities></oe_scene>)");
    EXPECT_EQ(Scene().getSceneNode("Twin")->getPosition(), Ogre::Vector3(1, 0, 0));
    EXPECT_TRUE(Has(Log(), "<entity> 'Twin' (line 3) skipped"));
}

using EngineNotStarted = EngineTest;

// Without InitOgre, both calls report to standard error with a "Quillon:" prefix instead of
// crashing. BuildGeo returns 0, and no scene manager exists.
TEST_F(EngineNotStarted, LoadingASceneOrBuildingGeometryBeforeInitOgreIsReportedNotCrashed) {
    testing::internal::CaptureStderr();
    LoadScene("sample.osm");
    EXPECT_EQ(BuildGeo("box.mesh", 0), 0u);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(Has(errors, "Quillon: LoadScene: the engine is not started: call InitOgre first")) << errors;
    EXPECT_TRUE(Has(errors, "Quillon: BuildGeo:")) << errors;
    EXPECT_EQ(GetManager(), 0u);
}

}  // namespace
