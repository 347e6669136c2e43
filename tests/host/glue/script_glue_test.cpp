// The script glue: the header in front of every script, files read byte for byte, what is printed, restarts.
#include "host/glue/script_glue.h"

#include <gmock/gmock.h>

#include "host/glue/command_script.h"
#include "host/glue/engine_commands.h"
#include "host/scene/group.h"
#include "tests/host/glue/script_folder.h"

namespace {

using testing_support::ConsoleOf;
using testing_support::LinesOf;
using testing_support::WorkingFolder;
using Strings = std::vector<std::string>;

// Create reads the header at kScriptHeaderPath into the prefix and echoes "Set Prefix:" plus the
// header. It then echoes the whole chunk, prefix first and then script, and each echo ends in
// "\r\n".
TEST(ScriptGlue, TheHeaderAndTheScriptAreCompiledAsOneChunkHeaderFirst) {
    WorkingFolder folder;
    // A local of the header is visible to the script only when both are one chunk.
    const std::string header = "local Greeting = \"hello from the header\"\n";
    const std::string script = "WriteText(Greeting)\n";
    testing_support::WriteScriptHeader(folder, header);
    folder.Write("greet.lua", script);

    std::unique_ptr<host::CommandScript> runner;
    const std::string console = ConsoleOf([&] { runner = host::CommandScript::Create("greet.lua"); });

    EXPECT_EQ(console, "Set Prefix:" + header + "\r\n" + header + script + "\r\n");
    EXPECT_EQ(LinesOf([&] { runner->Run(); }), Strings{"hello from the header"});
    EXPECT_EQ(runner->Glue().Engine().ErrorText(), "");
}

// With no header file, Create sets an empty prefix without echoing it, and only the script and its
// "\r\n" are printed.
TEST(ScriptGlue, WithoutAHeaderFileThePrefixIsEmptyAndOnlyTheScriptIsPrinted) {
    WorkingFolder folder;
    folder.Write("plain.lua", "WriteText(40 + 2)\n");

    std::unique_ptr<host::CommandScript> runner;
    EXPECT_EQ(ConsoleOf([&] { runner = host::CommandScript::Create("plain.lua"); }), "WriteText(40 + 2)\n\r\n");
    EXPECT_EQ(runner->Glue().Prefix(), "");
    EXPECT_EQ(LinesOf([&] { runner->Run(); }), Strings{"42"});
}

TEST(ScriptGlue, FilesAreReadByteForByte) {
    WorkingFolder folder;
    // Sized by the literal, for the NUL inside it.
    constexpr char kBytes[] = "-- caf\xE9\r\nA = 1\r\n\x1A\xFF\0tail";
    // sizeof also counts the literal's closing NUL, which the minus one drops. The prefix must
    // then equal every byte: the "\r\n" ends stay, and neither \x1A nor the inner NUL cuts the
    // text short.
    const std::string bytes(kBytes, sizeof kBytes - 1);
    folder.Write("bytes.lua", bytes);
    auto glue = host::ScriptGlue::Create();

    EXPECT_EQ(ConsoleOf([&] { EXPECT_TRUE(glue->SetPrefixFromFile("bytes.lua")); }), "Set Prefix:" + bytes + "\r\n");
    EXPECT_EQ(glue->Prefix(), bytes);
    glue->ClearPrefix();
    EXPECT_EQ(glue->Prefix(), "");
}

TEST(ScriptGlue, AFileThatCannotBeReadChangesNothingAndPrintsNothing) {
    WorkingFolder folder;
    folder.Write("prefix.lua", "local word = 'kept'\n");
    folder.Write("script.lua", "WriteText(word)\n");
    // A folder named like a script exists but cannot be read as a file, so it is the second way a
    // read fails here.
    std::filesystem::create_directory(folder.Path() / "folder.lua");
    auto glue = host::ScriptGlue::Create();
    ConsoleOf([&] {
        EXPECT_TRUE(glue->SetPrefixFromFile("prefix.lua"));
        EXPECT_TRUE(glue->LoadScript("script.lua"));
    });

    // On either failure both calls return false, print nothing and keep the prefix. Execute still
    // runs the chunk compiled from prefix.lua and script.lua, whose header local prints "kept".
    for (const char* path : {"missing.lua", "folder.lua"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(ConsoleOf([&] {
                      EXPECT_FALSE(glue->SetPrefixFromFile(path));
                      EXPECT_FALSE(glue->LoadScript(path));
                  }),
                  "");
        EXPECT_EQ(glue->Prefix(), "local word = 'kept'\n");
    }
    EXPECT_EQ(LinesOf([&] { glue->Execute(); }), Strings{"kept"}) << "the chunk loaded before is still the one to run";
}

// A syntax error does not make LoadScript return false. The text is still echoed, and Lua's
// compile message, ending near '<eof>', is left in the engine's error text.
TEST(ScriptGlue, AScriptThatDoesNotCompileIsStillPrintedAndTheEngineKeepsTheError) {
    WorkingFolder folder;
    folder.Write("broken.lua", "WriteText(\n");
    auto glue = host::ScriptGlue::Create();

    bool loaded = false;
    EXPECT_EQ(ConsoleOf([&] { loaded = glue->LoadScript("broken.lua"); }), "WriteText(\n\r\n");
    EXPECT_TRUE(loaded);
    EXPECT_THAT(glue->Engine().ErrorText(), testing::HasSubstr("near '<eof>'"));
}

// After Restart, the reloaded script fails because CreateGroup is no longer a global. Once
// RegisterCommands puts the commands back and the script is loaded again, it runs, and the group
// is found with its name matched without regard to letter case.
TEST(ScriptGlue, RestartDropsTheCommandsUntilTheyAreRegisteredAgain) {
    WorkingFolder folder;
    folder.Write("group.lua", "CreateGroup('Restarted')\n");
    std::unique_ptr<host::CommandScript> runner;
    ConsoleOf([&] {
        runner = host::CommandScript::Create("group.lua");
        runner->Restart();
        runner->Load("group.lua");
    });
    runner->Run();
    EXPECT_THAT(runner->Glue().Engine().ErrorText(), testing::HasSubstr("attempt to call global 'CreateGroup'"));

    host::RegisterCommands(runner->Glue());
    ConsoleOf([&] { runner->Load("group.lua"); });
    runner->Run();
    EXPECT_NE(host::Group::Find("restarted"), nullptr);
}

}  // namespace
