// Content the engine carries on without (a texture it cannot read, a script with an error, a folder that does
// not exist, a frame no camera shows) reaches the host's last error and standard error, each once, while the
// calls answer as they always did.
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/engine/content/scene_file/scene_resources.h"
#include "tests/engine/exports/door_fixture.h"

namespace {

// How many times `text` occurs in `within`.
std::size_t CountOf(const std::string& within, const std::string& text) {
    // Occurrences may overlap, because each search resumes one character past the last match: "aa"
    // is found twice in "aaa". An empty `text` matches at every position from 0 to the end, so it
    // counts within.size() + 1.
    std::size_t count = 0;
    for (std::size_t at = within.find(text); at != std::string::npos; at = within.find(text, at + 1)) ++count;
    return count;
}

using TextureProblems = DoorTest;

// One texture case: the file name a material's texture unit points at, what is written under that
// name before the material is used, and a piece of the engine's detail that the error must
// contain.
struct TextureCase {
    const char* file;
    const char* bytes;   // nullptr: no such file
    const char* reason;  // a part of the engine's own detail, after the plain words
};

TEST_F(TextureProblems, ATextureThatCannotBeReadIsNamedOnceWhileTheFrameIsStillDrawn) {
    const std::vector<TextureCase> cases = {
        {"nowhere.png", nullptr, "nowhere.png"},
        {"damaged.png", "\x89PNG\r\n\x1a\n and then nothing a picture holds", "PNG"},
        {"unknown.xyz", "not a picture in any format", "xyz"},
    };
    // Gives each case a material of its own, "Problems/Texture1", "Problems/Texture2" and so on,
    // so a later case never reuses the first case's material.
    int materials = 0;
    for (const TextureCase& texture : cases) {
        SCOPED_TRACE(texture.file);
        // A case with no bytes writes nothing, so the material names a file that is absent from
        // the resource folder.
        if (texture.bytes != nullptr) testing_support::WriteSceneResource(folder_.Path(), texture.file, texture.bytes);
        const std::string material = "Problems/Texture" + std::to_string(++materials);
        // Builds the material in code with one texture unit that names the file. Because of this,
        // the file is first looked for when the material is set on the entity or drawn, not when
        // the engine starts.
        Ogre::MaterialManager::getSingleton()
            .create(material, Ogre::RGN_DEFAULT)
            ->getTechnique(0)
            ->getPass(0)
            ->createTextureUnitState(texture.file);
        const EngineHandle entity = CreateEntity(material.c_str(), "box.mesh");
        ASSERT_NE(entity, 0u);
        // The node puts the entity into the frame, so Render3D has to draw the material with the
        // unreadable texture.
        AttachObject(CreateSceneNode(material.c_str()), entity);

        // The error is cleared and standard error is captured only now, so the checks below see
        // what this case's texture caused and nothing from creating the entity or node.
        ClearError();
        ::testing::internal::CaptureStderr();
        EntitySetMaterial(entity, material.c_str());
        // The problem may surface in either of the first two calls. The second Render3D checks
        // that later frames do not report it again, which the count on standard error confirms.
        EXPECT_EQ(Render3D(), 1) << "a frame drawn with a placeholder is still drawn";
        const std::string error = LastError();
        EXPECT_EQ(Render3D(), 1);
        const std::string stderrText = ::testing::internal::GetCapturedStderr();

        const std::string plain = std::string("the texture \"") + texture.file + "\" cannot be read";
        const std::size_t plainAt = error.find(": " + plain);
        ASSERT_NE(plainAt, std::string::npos) << error;
        const std::string call = error.substr(0, plainAt);
        EXPECT_TRUE(call == "EntitySetMaterial" || call == "Render3D") << "the call that met it: " << error;
        // The search starts near the end of the plain words. For "nowhere.png", the file name
        // inside the plain words therefore cannot satisfy the check; the engine's detail has to
        // repeat it.
        EXPECT_NE(error.find(texture.reason, plainAt + plain.size()), std::string::npos)
            << "then the engine's detail: " << error;
        EXPECT_EQ(CountOf(stderrText, plain), 1u) << "once on standard error:\n" << stderrText;
        // The same text reaches the engine log, prefixed "Quillon: " as on standard error.
        EXPECT_NE(folder_.Read("Ogre.log").find("Quillon: " + error), std::string::npos);
    }
}

TEST_F(TextureProblems, AFrameNoCameraShowsIsNamedOnceUntilACameraShowsAgain) {
    // Removing the fixture's only camera leaves the frame with nothing to show it, yet Render3D
    // still returns 1.
    DestroyCamera(camera_);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Render3D(), 1);
    // rfind with position 0 equal to 0 means the error starts with these words, whatever detail
    // follows.
    EXPECT_EQ(std::string(LastError()).rfind("Render3D: no camera shows the frame", 0), 0u) << LastError();
    ClearError();
    // The second frame without a camera adds nothing, so one message covers the whole stretch of
    // frames until a camera appears.
    EXPECT_EQ(Render3D(), 1);
    EXPECT_STREQ(LastError(), "") << "said once for a stretch of frames without a camera";
    // A new camera ends the stretch, so destroying it below starts a new stretch that is reported
    // again.
    camera_ = InitCamera();
    ASSERT_NE(camera_, 0u);
    EXPECT_EQ(Render3D(), 1);
    EXPECT_STREQ(LastError(), "") << "a camera shows the frame again";
    DestroyCamera(camera_);
    EXPECT_EQ(Render3D(), 1);
    EXPECT_EQ(std::string(LastError()).rfind("Render3D: no camera shows the frame", 0), 0u) << LastError();
    // There are two stretches without a camera, so the words appear exactly twice on standard
    // error.
    EXPECT_EQ(CountOf(::testing::internal::GetCapturedStderr(), "no camera shows the frame"), 2u);
}

// Scripts and folders are read as the engine starts, so each case starts it over a resources.cfg of its own.
class StartUpProblems : public EngineTest {
protected:
    // Appends a [Problems] section naming a FileSystem location to the existing resources.cfg. It
    // must run before StartEngine, which reads the file.
    void AddLocation(const std::string& folder) {
        folder_.Write("resources.cfg", folder_.Read("resources.cfg") + "\n[Problems]\nFileSystem=" + folder + "\n");
    }
    void WriteScript(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(folder_.Path() / "problems");
        folder_.Write("problems/" + name, text);
    }
};

TEST_F(StartUpProblems, ScriptsWithErrorsAreNamedWithTheirLineWhileTheRestLoads) {
    AddLocation("problems");
    WriteScript("bad.material",
                "material Problems/Fine\n{\n}\nmaterial Problems/Odd\n{\n    shininess_of_the_moon 3\n}\n");
    WriteScript("bad.particle", "particle_system Problems/Sparks\n{\n    shimmer 3\n}\n");
    WriteScript("bad.compositor", "compositor Problems/Effect\n{\n    technique\n    {\n        sparkle 3\n    }\n}\n");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(StartEngine(), 1) << "the engine starts without what the scripts got wrong";
    const std::string stderrText = ::testing::internal::GetCapturedStderr();
    for (const char* script : {"bad.material\" has an error at line 6", "bad.particle\" has an error at line 3",
                               "bad.compositor\" has an error at line 5"}) {
        EXPECT_EQ(CountOf(stderrText, "InitOgre: the script \"" + std::string(script)), 1u)
            << script << " once on standard error:\n" << stderrText;
    }
    // Three scripts fail, and LastError keeps only the latest, so the check is on the shared
    // beginning and not on the script name.
    EXPECT_EQ(std::string(LastError()).rfind("InitOgre: the script \"", 0), 0u) << LastError();
    CreateSceneMan();
    EXPECT_NE(CreateEntity("Fine", "box.mesh"), 0u);
    ClearError();
    // Problems/Fine shares its file with the broken Problems/Odd. Setting it without an error
    // shows that the rest of the file still loaded.
    EntitySetMaterial(CreateEntity("Box", "box.mesh"), "Problems/Fine");
    EXPECT_STREQ(LastError(), "") << "the script's good material loaded";
}

TEST_F(StartUpProblems, AFolderThatDoesNotExistIsNamedWithTheFileAndSection) {
    // The folder is never created under the test folder, so the location names a path that does
    // not exist.
    AddLocation("medai/mine");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(StartEngine(), 1);
    const std::string stderrText = ::testing::internal::GetCapturedStderr();
    const std::string expected =
        "InitOgre: the folder \"medai/mine\" that \"resources.cfg\" names in section [Problems] does not exist";
    EXPECT_EQ(std::string(LastError()).rfind(expected, 0), 0u) << LastError();
    EXPECT_EQ(CountOf(stderrText, expected), 1u) << stderrText;
}

// A baseline for the other cases: with the stock resources.cfg, no "Quillon: " line appears at
// all.
TEST_F(StartUpProblems, AnEngineStartedOnItsOwnMediaHasNoProblem) {
    ::testing::internal::CaptureStderr();
    EXPECT_NE(StartWithCamera(), 0u);
    EXPECT_EQ(Render3D(), 1);
    EXPECT_STREQ(LastError(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr().find("Quillon: "), std::string::npos);
}

}  // namespace
