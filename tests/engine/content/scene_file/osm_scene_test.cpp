// OSMScene used directly: a window for the background colour, a given scene manager and parent node, and
// the hooks that hear of every object with the element it came from.
#include "engine/content/scene_file/osm_scene.h"

#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgreViewport.h>
#include <tinyxml.h>

#include <string>
#include <vector>

#include "engine/content/scene_file/scene_callbacks.h"
#include "tests/engine/content/scene_file/scene_resources.h"
#include "tests/engine/internal_engine_fixture.h"

namespace {

// Writes down what the loader made, as "kind name" with the tag of the element it came from.
class RecordingCallbacks : public content::oSceneCallback {
public:
    // Each hook records one line through Add. The list keeps the order in which the loader made
    // the objects.
    void OnNodeCreate(Ogre::SceneNode* node, const TiXmlElement* element) override {
        Add("node", node->getName(), element);
    }
    void OnEntityCreate(Ogre::Entity* entity, const TiXmlElement* element) override {
        Add("entity", entity->getName(), element);
    }
    void OnCameraCreate(Ogre::Camera* camera, const TiXmlElement* element) override {
        Add("camera", camera->getName(), element);
    }
    void OnLightCreate(Ogre::Light* light, const TiXmlElement* element) override {
        Add("light", light->getName(), element);
    }

    std::vector<std::string> heard;

private:
    // Formats one entry, such as "node Box <entity>": the kind, the object's name and the tag of
    // the element it came from.
    void Add(const char* kind, const std::string& name, const TiXmlElement* element) {
        heard.push_back(std::string(kind) + " " + name + " <" + element->ValueStr() + ">");
    }
};

// A scene with every kind of object: scene manager type 1, a background colour, an ambient colour,
// one entity, one light with a target child, and one camera.
const char* const kScene = R"(<oe_scene>
    <sceneManager type="1" />
    <bkgcolor r="0" g="0.5" b="1" />
    <lightColor r="0.5" g="0.5" b="0.5" />
    <entities><entity name="Box" filename="box.mesh" /></entities>
    <lights><light name="Lamp" type="omni" on="true"><target name="Aim" /></light></lights>
    <cameras><camera name="Eye" FOV="0.9" /></cameras>
</oe_scene>)";

using OSMSceneTest = InternalEngineTest;

// With no scene manager given, OSMScene makes its own, distinct from the fixture's. It also sets
// the window's first viewport to the background colour and applies the ambient colour. Each
// object's node is heard before the object itself, and the light's target node comes between the
// light's node and the light.
TEST_F(OSMSceneTest, AWindowTakesTheBackgroundAndTheHooksHearOfEveryObjectInOrder) {
    testing_support::WriteSceneResource(folder_.Path(), "hooks.osm", kScene);
    content::OSMScene scene(nullptr, &Window());
    RecordingCallbacks callbacks;
    scene.initialise("hooks.osm", &callbacks);
    scene.buildScene();

    EXPECT_EQ(Window().getViewport(0)->getBackgroundColour(), Ogre::ColourValue(0, 0.5f, 1, 1));
    EXPECT_NE(scene.getSceneManager(), &Scene());
    EXPECT_EQ(scene.getSceneManager()->getAmbientLight(), Ogre::ColourValue(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(callbacks.heard, (std::vector<std::string>{"node Box <entity>", "entity Box <entity>",
                                                          "node Lamp <light>", "node Aim <target>",
                                                          "light Lamp <light>", "node Eye <camera>",
                                                          "camera Eye <camera>"}));
    ASSERT_EQ(scene.getEntityList().size(), 1u);
    EXPECT_EQ(scene.getEntityList()[0]->getName(), "Box");
    EXPECT_EQ(scene.getLightList().size(), 1u);
    EXPECT_EQ(scene.getCameraList().size(), 1u);
}

// With a scene manager and an anchor node given, the objects go under the anchor. The file's
// settings are not applied, so ambient light stays black, and the log names the anchor.
TEST_F(OSMSceneTest, AGivenSceneManagerAndParentNodeAreBuiltIntoWithoutSettings) {
    testing_support::WriteSceneResource(folder_.Path(), "into.osm", kScene);
    Ogre::SceneNode* anchor = Scene().getRootSceneNode()->createChildSceneNode("Anchor");
    content::OSMScene scene(&Scene());
    scene.initialise("into.osm", nullptr);
    scene.buildScene(anchor);

    EXPECT_EQ(scene.getSceneManager(), &Scene());
    EXPECT_EQ(Scene().getAmbientLight(), Ogre::ColourValue::Black);
    EXPECT_EQ(Scene().getSceneNode("Box")->getParent(), anchor);
    EXPECT_EQ(Scene().getSceneNode("Eye")->getParent(), anchor);
    EXPECT_NE(folder_.Read("Ogre.log").find("oSceneLoader: Creating scene on 'Anchor' node"), std::string::npos);
}

// An empty file throws code 7 and an unclosed root element throws code 4, both from
// OSMScene::initialise. After either failure, buildScene builds nothing and the scene manager
// stays null.
TEST_F(OSMSceneTest, InitialiseThrowsTheLoaderErrorsWithTheirCodes) {
    const std::pair<const char*, int> cases[] = {{"", 7}, {"<oe_scene>", 4}};
    int file = 0;
    for (const auto& [text, code] : cases) {
        // Each case writes its own file, error1.osm and error2.osm.
        const std::string name = "error" + std::to_string(++file) + ".osm";
        testing_support::WriteSceneResource(folder_.Path(), name, text);
        content::OSMScene scene;
        try {
            scene.initialise(name.c_str(), nullptr);
            ADD_FAILURE() << name << " did not throw";
        } catch (const content::SceneLoaderError& error) {
            EXPECT_EQ(error.Code(), code);
            EXPECT_EQ(error.getSource(), "OSMScene::initialise");
        }
        // A scene whose file failed builds nothing.
        scene.buildScene();
        EXPECT_EQ(scene.getSceneManager(), nullptr);
    }
}

}  // namespace
