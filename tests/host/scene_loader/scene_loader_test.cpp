// Scene descriptions written by each test, loaded against the fake engine library.
#include "host/scene_loader/scene_loader.h"

#include <filesystem>
#include <fstream>
#include <regex>

#include "platform/runtime_error.h"
#include "tests/host/fake_engine/fake_engine_test.h"
#include "tests/support/temp_folder.h"

namespace {

using testing_support::ArgumentsOf;
using Strings = std::vector<std::string>;

class SceneLoaderTest : public testing_support::FakeEngineTest {
protected:
    // Writes text to a file in a folder of the running test's own and returns its path.
    std::string WriteScene(const std::string& fileName, const std::string& text) {
        // The binary, truncating stream writes the text byte for byte and replaces a file of the
        // same name written earlier in the same test, as the loops below rely on.
        const std::string path = (testing_support::TestTempFolder("scene-loader-") / fileName).string();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        return path;
    }

    // The engine's calls, with the numbers of generated names (which change from run to run) as "#".
    Strings CallsWithoutNameNumbers() const {
        // Generated names are a quoted Entity, Node or Light plus digits; each keeps its prefix
        // and gets "#" for the digits, so "Node17" becomes "Node#".
        Strings calls = engine_.Calls();
        for (std::string& call : calls)
            call = std::regex_replace(call, std::regex("\"(Entity|Node|Light)[0-9]+\""), "\"$1#\"");
        return calls;
    }

    // Loads path expecting a run-time error, and returns its message.
    static std::string LoadError(host::SceneLoader& loader, const std::string& path) {
        // Only a platform::RuntimeError is caught; any other exception leaves the test. A load
        // without an error adds a failure and returns "", so the caller's comparison fails too.
        try {
            loader.Load(path);
        } catch (const platform::RuntimeError& error) {
            return error.what();
        }
        ADD_FAILURE() << "loading " << path << " raised no error";
        return "";
    }

    host::SceneLoader loader_ = host::SceneLoader::Create();
};

// Element text of a complete entity and light of the given names.
std::string Entity(const std::string& name) {
    // The three empty children are taken by position as position, orientation and scale, as the
    // error messages below name them; the mesh file is named after the element.
    return "<" + name + " filename=\"" + name + ".mesh\"><P/><O/><S/></" + name + ">";
}
// Adds the fourth and fifth children that a light needs for its diffuse and specular colour.
std::string OmniLight(const std::string& name) {
    return "<" + name + " type=\"omni\"><P/><O/><S/><D/><Sp/></" + name + ">";
}

// Records every entity and light that the loader reports, in order.
class RecordingListener : public host::SceneListener {
public:
    void OnEntity(const std::shared_ptr<host::Entity>& entity) override { entities.push_back(entity); }
    void OnLight(const std::shared_ptr<host::Light>& light) override { lights.push_back(light); }

    std::vector<std::shared_ptr<host::Entity>> entities;
    std::vector<std::shared_ptr<host::Light>> lights;
};

// Only sections named Entities or Lights, in any case, are read: props is printed, but its Crate
// and Torch are never made. Each section prints its name and text, each entity prints Entity and
// its element name, and each light prints its element name.
TEST_F(SceneLoaderTest, MakesTheListedEntitiesAndLightsInFileOrderAndPrintsEachSectionAndObject) {
    const std::string scene =
        "<Scene>"
        "<Entities>fleet"
        "<Ship filename=\"ship.mesh\" CastShadows=\"yes\" name=\"Flagship\">"
        "<Position x=\"1.5\" y=\" -2.5e1m\" z=\"abc\"/>"
        "<Orientation x=\"0.5\" y=\"0.25\" z=\"0\" w=\"0.75\"/>"
        "<Scale x=\"2\" y=\"3\" z=\"4\"/>"
        "</Ship>"
        "</Entities>"
        "<props>"
        "<Crate filename=\"crate.mesh\"><P/><O/><S/></Crate>"
        "<Torch type=\"omni\"><P/><O/><S/><D/><Sp/></Torch>"
        "</props>"
        "<LIGHTS>"
        "<Lamp type=\"omni\">"
        "<Position x=\"10\" y=\"20\" z=\"30\"/><Orientation/><Scale/>"
        "<Diffuse r=\"255\" g=\"127.5\"/>"
        "<Specular r=\"0\" g=\"63.75\" b=\"255\"/>"
        "</Lamp>"
        "</LIGHTS>"
        "</Scene>";
    // The answers make the entity 501, its node 502 and the light 601.
    const std::string path = WriteScene("harbour.xml", scene);
    engine_.Answer("CreateEntity", {501});
    engine_.Answer("CreateSceneNode", {502});
    engine_.Answer("CreateOmniLight", {601});
    RecordingListener listener;
    loader_.SetListener(&listener);

    testing::internal::CaptureStdout();
    std::shared_ptr<host::SceneContents> contents = loader_.Load(path);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Entities Value:fleet\r\nEntity Ship Val:\r\nprops Value:\r\nLIGHTS Value:\r\nLamp\r\n");

    // Attribute values read like ReadDecimalNumber, so y " -2.5e1m" is -25 and z "abc" is 0. The
    // orientation goes out w first: 0.75, 0.5, 0.25, 0. Colours are divided by 255 with a missing
    // b taken as 0, so 127.5 gives 0.5 and 63.75 gives 0.25. The name Flagship does not replace
    // the generated names, and the light's orientation and scale make no calls.
    const Strings expected = {
        "CreateEntity(\"Entity#\", \"ship.mesh\")",
        "CreateSceneNode(\"Node#\")",
        "NodeFixedAxis(502, 1)",
        "AttachObject(502, 501)",
        "EntityCastShadows(501, 1)",
        "PositionNode(502, 1.5, -25, 0)",
        "NodeQuatDirect(502, 0.75, 0.5, 0.25, 0)",
        "NodeScale(502, 2, 3, 4)",
        "CreateOmniLight(\"Light#\")",
        "PositionLight(601, 10, 20, 30)",
        "LightDiffuse(601, 1, 0.5, 0)",
        "LightSpecular(601, 0, 0.25, 1)",
    };
    EXPECT_EQ(CallsWithoutNameNumbers(), expected);

    ASSERT_EQ(contents->entities.size(), 1u);
    ASSERT_EQ(contents->lights.size(), 1u);
    EXPECT_EQ(contents->entities[0]->Mesh(), "ship.mesh");
    EXPECT_EQ(contents->lights[0]->Handle(), 601u);
    // The listener received the same objects, in the same order, as the returned lists.
    EXPECT_EQ(listener.entities, contents->entities);
    EXPECT_EQ(listener.lights, contents->lights);
    EXPECT_EQ(loader_.Contents(), contents);

    // The attributes the loader read and did not find are in the document now, empty.
    const xml::NodePtr ship = loader_.Document().Root()->FindChild("Ship", true);
    ASSERT_NE(ship, nullptr);
    // Ship's original last attribute was name, so an empty last attribute shows that the loader
    // appended the attributes it looked for.
    for (const char* added : {"hidden", "ReceiveShadows"}) EXPECT_TRUE(ship->HasAttribute(added)) << added;
    EXPECT_EQ(ship->LastAttribute()->value, "");
}

// Only the exact value yes under the exact name CastShadows gives 1; other casing, true, or no
// attribute give 0. Each Box makes one EntityCastShadows call in file order, and the lower-case
// section name entities is read too.
TEST_F(SceneLoaderTest, OnlyCastShadowsExactlyYesTurnsShadowsOn) {
    const struct {
        const char* attribute;
        const char* casts;
    } cases[] = {{" CastShadows=\"yes\"", "1"},  {" CastShadows=\"Yes\"", "0"}, {" CastShadows=\"YES\"", "0"},
                 {" CastShadows=\"true\"", "0"}, {" castshadows=\"yes\"", "0"}, {"", "0"}};
    std::string entities;
    for (const auto& c : cases)
        entities += std::string("<Box filename=\"box.mesh\"") + c.attribute + "><P/><O/><S/></Box>";
    loader_.Load(WriteScene("boxes.xml", "<Scene><entities>" + entities + "</entities></Scene>"));

    const Strings calls = engine_.CallsTo("EntityCastShadows");
    ASSERT_EQ(calls.size(), std::size(cases));
    for (std::size_t i = 0; i < calls.size(); ++i)
        EXPECT_EQ(ArgumentsOf(calls[i])[1], cases[i].casts) << cases[i].attribute;
}

// A light type other than exactly omni, including Omni and a missing type, raises an error naming
// the type, empty when it is absent. The entity and the light before it stay made and in Contents,
// the light after it is never made, and nothing is destroyed.
TEST_F(SceneLoaderTest, ALightOfAnotherTypeStopsTheLoadAndWhatWasMadeBeforeStays) {
    for (const std::string type : {"spot", "Omni", ""}) {
        engine_.Forget();
        const std::string typeAttribute = type.empty() ? "" : " type=\"" + type + "\"";
        const std::string path =
            WriteScene("lights.xml", "<Scene><Entities>" + Entity("Ship") + "</Entities><Lights>" + OmniLight("Lamp") +
                                         "<Beam" + typeAttribute + "><P/><O/><S/><D/><Sp/></Beam>" +
                                         OmniLight("Lantern") + "</Lights></Scene>");

        EXPECT_EQ(LoadError(loader_, path), "Unsupported light type:" + type);

        ASSERT_NE(loader_.Contents(), nullptr);
        EXPECT_EQ(loader_.Contents()->entities.size(), 1u) << type;
        EXPECT_EQ(loader_.Contents()->lights.size(), 1u) << type;
        EXPECT_EQ(engine_.CallsTo("CreateOmniLight").size(), 1u) << type;
        EXPECT_TRUE(engine_.CallsTo("DestroyLight").empty()) << type;
        EXPECT_TRUE(engine_.CallsTo("DestroyEntity").empty()) << type;
    }
}

// An object's children are counted before it is made: a Mesh with only P, a Bare with none and a
// Torch with four make no engine object. Lamp, which comes ahead of the short Lantern, is made,
// hence lightsMade of 1.
TEST_F(SceneLoaderTest, AnObjectWithoutAllItsChildElementsStopsTheLoadNamingTheMissingOne) {
    const struct {
        std::string sections;
        std::string error;
        std::size_t lightsMade;
    } cases[] = {
        {"<Entities><Mesh filename=\"a.mesh\"><P/></Mesh></Entities>",
         "entity element \"Mesh\" has no 2nd child element (orientation)", 0},
        {"<Entities><Bare filename=\"a.mesh\"/></Entities>",
         "entity element \"Bare\" has no 1st child element (position)", 0},
        {"<Lights>" + OmniLight("Lamp") + "<Lantern type=\"omni\"><P/><O/><S/></Lantern></Lights>",
         "light element \"Lantern\" has no 4th child element (diffuse colour)", 1},
        {"<Lights><Torch type=\"omni\"><P/><O/><S/><D/></Torch></Lights>",
         "light element \"Torch\" has no 5th child element (specular colour)", 0},
    };
    for (const auto& c : cases) {
        engine_.Forget();
        const std::string path =
            WriteScene("short.xml", "<Scene><Entities>" + Entity("Ship") + "</Entities>" + c.sections + "</Scene>");

        // Unlike the light-type error, these messages start with the loader call and the file's
        // path.
        EXPECT_EQ(LoadError(loader_, path), "SceneLoader.Load(\"" + path + "\"): " + c.error);

        EXPECT_EQ(engine_.CallsTo("CreateEntity").size(), 1u) << c.error;
        EXPECT_EQ(engine_.CallsTo("CreateOmniLight").size(), c.lightsMade) << c.error;
        EXPECT_EQ(loader_.Contents()->entities.size(), 1u) << c.error;
        EXPECT_EQ(loader_.Contents()->lights.size(), c.lightsMade) << c.error;
    }
}

// Each Load returns a new contents object and reads a new document, so first keeps its one entity
// and the Ship element is no longer found.
TEST_F(SceneLoaderTest, ASecondLoadStartsNewListsAndLeavesTheFirstResultAlone) {
    // The output is captured only to keep it out of the test log.
    testing::internal::CaptureStdout();
    const auto first =
        loader_.Load(WriteScene("ships.xml", "<Scene><Entities>" + Entity("Ship") + "</Entities></Scene>"));
    const auto second =
        loader_.Load(WriteScene("lamps.xml", "<Scene><Lights>" + OmniLight("Lamp") + "</Lights></Scene>"));
    testing::internal::GetCapturedStdout();

    EXPECT_EQ(loader_.Contents(), second);
    EXPECT_EQ(first->entities.size(), 1u);
    EXPECT_TRUE(first->lights.empty());
    EXPECT_TRUE(second->entities.empty());
    EXPECT_EQ(second->lights.size(), 1u);
    EXPECT_EQ(loader_.Document().Root()->FindChild("Ship", true), nullptr);
}

TEST_F(SceneLoaderTest, AFileTheXmlLibraryCannotReadEndsTheLoadWithItsErrorBeforeAnythingIsMade) {
    // Appending .missing to a written file's path gives a path that does not exist.
    const std::string unreadable = WriteScene("present.xml", "") + ".missing";
    const std::string unclosed = WriteScene("unclosed.xml", "<Scene><Entities>" + Entity("Ship") + "</Entities>");
    const struct {
        std::string path;
        std::string error;
    } cases[] = {
        {unreadable, "xmlDocument.Load(\"" + unreadable + "\"): Cannot read from file."},
        {unclosed, "XML Parse Error: Unclosed node tag (reached end of file)"},
    };
    // Both errors come from the XML library's own reading, before any section is printed or any
    // engine call is made.
    for (const auto& c : cases) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(LoadError(loader_, c.path), c.error);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << c.path;
        EXPECT_EQ(engine_.Calls(), Strings{}) << c.path;
    }
}

// LoadScene is static and hands the path unchanged to the engine's LoadScene.
TEST_F(SceneLoaderTest, LoadSceneHandsTheFileToTheEnginesOwnLoader) {
    host::SceneLoader::LoadScene("media/scenes/harbour.scene");
    EXPECT_EQ(engine_.Calls(), Strings{"LoadScene(\"media/scenes/harbour.scene\")"});
}

}  // namespace
