// The engine commands run from Lua against the fake engine: handles, groups, entities, the engine calls
// they make, and the Lua errors that bad handles, bad indexes and engine run-time errors become.
#include "host/glue/engine_commands.h"

#include <gmock/gmock.h>

#include "host/binding/engine_binding.h"
#include "host/scene/group.h"
#include "tests/host/fake_engine/fake_engine_test.h"
#include "tests/host/glue/script_folder.h"

namespace {

using Strings = std::vector<std::string>;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing_support::ArgumentsOf;

// Each test gets the fake engine from FakeEngineTest, whose engine_ log and answers the tests
// read. It also gets a working folder of its own, into which Run writes the script.
class EngineCommands : public testing_support::FakeEngineTest {
protected:
    // Writes the script as test.lua in folder_, runs it through a new CommandScript, and returns
    // the lines it printed and the engine's error text afterwards.
    testing_support::ScriptOutcome Run(const std::string& script) {
        return testing_support::RunCommandScript(folder_, script);
    }

    testing_support::WorkingFolder folder_;
};

// "ENEMIES" finds the group made as "Enemies". A name with no group yields 0, the same handle the
// error cases below report as naming no object.
TEST_F(EngineCommands, GroupFindIgnoresLetterCaseAndAnswersZeroForNoGroup) {
    const auto outcome = Run(R"(
        local enemies = CreateGroup("Enemies")
        WriteText(tostring(GroupFind("ENEMIES") == enemies))
        WriteText(GroupFind("Nobody"))
    )");
    EXPECT_EQ(outcome.error, "");
    EXPECT_EQ(outcome.printed, (Strings{"true", "0"}));
}

// Handles are plain Lua numbers: squad + 0.9 still reaches squad, and index 1.9 reads member 1, so
// the fractional part is dropped. In the last line the left call runs first, so the expected -1
// means a group made next gets a handle one higher.
TEST_F(EngineCommands, MembersComeBackUnderTheHandlesTheyWereGivenAndIndexesAreTruncated) {
    const auto outcome = Run(R"(
        local squad = CreateGroup("Squad")
        local first = LoadEntity("ship.mesh")
        local second = LoadEntity("ship.mesh")
        GroupAdd(squad, first)
        GroupAdd(squad + 0.9, second)
        WriteText(GroupCount(squad))
        WriteText(tostring(GroupGet(squad, 0) == first))
        WriteText(tostring(GroupGet(squad, 1.9) == second))
        WriteText(tostring(first ~= second))
        WriteText(CreateGroup("Next") - CreateGroup("Previous"))
    )");
    EXPECT_EQ(outcome.error, "");
    EXPECT_EQ(outcome.printed, (Strings{"2", "true", "true", "true", "-1"}));
}

// ArgumentsOf splits a logged call into its arguments. For CreateEntity, argument 1 is the mesh
// file and argument 0 the entity's name; for AttachObject, argument 0 tells which node the entity
// goes on.
TEST_F(EngineCommands, LoadEntityTwiceMakesTwoEntitiesOnTwoRootNodesWithTheirOwnNames) {
    const auto outcome = Run("LoadEntity('ship.mesh') LoadEntity('ship.mesh')");
    ASSERT_EQ(outcome.error, "");

    const Strings entities = engine_.CallsTo("CreateEntity");
    const Strings nodes = engine_.CallsTo("CreateSceneNode");
    const Strings attached = engine_.CallsTo("AttachObject");
    ASSERT_EQ(entities.size(), 2u);
    ASSERT_EQ(nodes.size(), 2u);
    ASSERT_EQ(attached.size(), 2u);
    EXPECT_EQ(ArgumentsOf(entities[0])[1], "ship.mesh");
    EXPECT_EQ(ArgumentsOf(entities[1])[1], "ship.mesh");
    EXPECT_NE(ArgumentsOf(entities[0])[0], ArgumentsOf(entities[1])[0]);
    // The whole CreateSceneNode call texts are compared, so the two calls must differ in their
    // arguments.
    EXPECT_NE(nodes[0], nodes[1]);
    EXPECT_NE(ArgumentsOf(attached[0])[0], ArgumentsOf(attached[1])[0]) << "each entity hangs on a node of its own";
    EXPECT_TRUE(engine_.CallsTo("NodeAddChild").empty()) << "no parent: the nodes are at the scene's root";
}

// The fake answers KeyDown with 1. InitDisplay makes two engine calls and hands Lua a positive
// number, and KeyDown's 30.7 reaches the engine as 30. select("#", ...) counts CreateInput's
// results, so 0 means it returns nothing to Lua.
TEST_F(EngineCommands, EngineCallsAndTheirAnswers) {
    engine_.Answer("KeyDown", {1});
    const auto outcome = Run(R"(
        WriteText(tostring(InitDisplay() > 0))
        LoadScene("level.osm")
        WriteText(KeyDown(30.7))
        WriteText(select("#", CreateInput()))
    )");
    EXPECT_EQ(outcome.error, "");
    EXPECT_EQ(outcome.printed, (Strings{"true", "1", "0"}));
    EXPECT_EQ(engine_.Calls(), (Strings{"InitOgre()", "InitOgre2()", "LoadScene(\"level.osm\")", "KeyDown(30)"}))
        << "CreateInput asks nothing of the engine";
}

TEST_F(EngineCommands, FreeResourceLetsGoOfTheHandleButNotOfTheObject) {
    const auto outcome = Run(R"(
        local crew = CreateGroup("Crew")
        local pilot = LoadEntity("pilot.mesh")
        GroupAdd(crew, pilot)
        FreeResource(pilot)
        local again = GroupGet(crew, 0)
        WriteText(tostring(again ~= pilot))
        WriteText(tostring(GroupGet(crew, 0) == again))
        FreeResource(crew)
        GroupCount(crew)
    )");
    EXPECT_EQ(outcome.printed, (Strings{"true", "true"}));
    EXPECT_THAT(outcome.error, ContainsRegex(":10: GroupCount: handle [0-9]+ names no object$"));
    // Releasing the group's handle leaves the group itself in place, and Group::Find still reaches
    // it by name.
    EXPECT_TRUE(engine_.CallsTo("DestroyEntity").empty()) << "releasing a handle frees no engine object";
    EXPECT_NE(host::Group::Find("Crew"), nullptr);
}

// Every script here is one line, so each error carries ":1:" and the command's name. 4000000, 0
// and -1 name no object, while an entity passed as group, a group passed as member and
// InitDisplay's answer passed as group fail on their kind. Indexes start at 0, so 1 is outside a
// group of one member. A second FreeResource of one handle fails like an unknown handle, and a
// non-string name gets Lua's standard bad-argument message.
TEST_F(EngineCommands, BadHandlesAndIndexesEndTheScriptWithALuaErrorNamingTheCommand) {
    const struct {
        const char* script;
        const char* error;  // a regular expression for the end of the engine's error text
    } cases[] = {
        {"GroupAdd(4000000, LoadEntity('a.mesh'))", ":1: GroupAdd: handle 4000000 names no object$"},
        {"GroupAdd(CreateGroup('G1'), 0)", ":1: GroupAdd: handle 0 names no object$"},
        {"local e = LoadEntity('a.mesh') GroupAdd(e, e)", ":1: GroupAdd: handle [0-9]+ is not a group$"},
        {"GroupAdd(CreateGroup('G2'), CreateGroup('G3'))", ":1: GroupAdd: handle [0-9]+ is not a node or entity$"},
        {"GroupCount(InitDisplay())", ":1: GroupCount: handle [0-9]+ is not a group$"},
        {"GroupGet(-1, 0)", ":1: GroupGet: handle -1 names no object$"},
        {"GroupGet(CreateGroup('Empty'), 0)",
         ":1: GroupGet: index 0 is outside group \"Empty\", whose member count is 0$"},
        {"local g = CreateGroup('One') GroupAdd(g, LoadEntity('a.mesh')) GroupGet(g, 1)",
         ":1: GroupGet: index 1 is outside group \"One\", whose member count is 1$"},
        {"local g = CreateGroup('Two') GroupAdd(g, LoadEntity('a.mesh')) GroupGet(g, -1)",
         ":1: GroupGet: index -1 is outside"},
        {"FreeResource(0)", ":1: FreeResource: handle 0 names no object$"},
        {"local g = CreateGroup('Twice') FreeResource(g) FreeResource(g)",
         ":1: FreeResource: handle [0-9]+ names no object$"},
        {"CreateGroup({})", "bad argument #1 to 'CreateGroup' \\(string expected, got table\\)$"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // The WriteText appended after the failing command must never print, which shows the error
        // stopped the chunk there.
        const auto outcome = Run(std::string(c.script) + " WriteText('not reached')");
        EXPECT_THAT(outcome.error, ContainsRegex(c.error));
        EXPECT_TRUE(outcome.printed.empty()) << "the error ends the running chunk";
    }
    EXPECT_EQ(Run("WriteText('still running')").printed, Strings{"still running"});
}

TEST_F(EngineCommands, AnEngineRunTimeErrorInsideACommandBecomesALuaError) {
    binding::BindEngineFrom(nullptr);
    for (const char* script : {"LoadScene('level.osm')", "InitDisplay()", "KeyDown(1)", "LoadEntity('a.mesh')"}) {
        SCOPED_TRACE(script);
        const auto outcome = Run(std::string(script) + " WriteText('not reached')");
        EXPECT_THAT(outcome.error, HasSubstr(":1: Attempt to call uninitialized function pointer"));
        EXPECT_TRUE(outcome.printed.empty());
    }
}

}  // namespace
