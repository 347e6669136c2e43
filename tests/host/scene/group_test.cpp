// Groups: finding them in any letter case, their members, and what HideAll, ShowAll and FreeAll touch.
#include "host/scene/group.h"

#include "host/scene/entity.h"
#include "tests/host/scene/scene_test_fixture.h"

namespace {

using Strings = std::vector<std::string>;

// Both groups match "ENEMIES", yet the one created first is answered.
TEST_F(SceneObjectTest, FindIgnoresTheLetterCaseAndAnswersTheFirstGroupOfThatName) {
    host::Group& enemies = host::Group::Create("Enemies");
    host::Group::Create("enemies");
    EXPECT_EQ(host::Group::Find("ENEMIES"), &enemies);
    EXPECT_EQ(host::Group::Find("eNeMiEs"), &enemies);
    EXPECT_EQ(host::Group::Find("Enemies2"), nullptr);
    // Only A-Z fold: other bytes must match exactly.
    host::Group& accented = host::Group::Create("\xC9quipe");
    // Letters after the first byte fold, so this matches; a different first byte below does not.
    EXPECT_EQ(host::Group::Find("\xC9QUIPE"), &accented);
    EXPECT_EQ(host::Group::Find("\xE9quipe"), nullptr);
}

// A node may be added more than once, and each addition counts.
TEST_F(SceneObjectTest, MembersKeepTheirOrderAndGetOutsideThemAnswersNone) {
    host::Group& group = host::Group::Create("Members");
    auto first = host::Node::Create();
    auto second = host::Node::Create();
    group.Add(first);
    group.Add(second);
    group.Add(first);

    EXPECT_EQ(group.Count(), 3);
    EXPECT_EQ(group.Get(0), first);
    EXPECT_EQ(group.Get(1), second);
    // An index past the end or below zero gives nullptr rather than failing.
    EXPECT_EQ(group.Get(3), nullptr);
    EXPECT_EQ(group.Get(-1), nullptr);

    group.Remove(first);  // the first occurrence only
    EXPECT_EQ(group.Count(), 2);
    EXPECT_EQ(group.Get(0), second);
    EXPECT_EQ(group.Get(1), first);
}

// The plain node gets no visibility call; the entities answer 501 and 502 in the order they were
// added.
TEST_F(SceneObjectTest, HideAllAndShowAllTouchOnlyTheEntities) {
    host::Group& group = host::Group::Create("Mixed");
    engine_.Answer("CreateEntity", {501, 502});
    auto ship = host::Entity::Create("ship.mesh");
    group.Add(host::Node::Create());
    group.Add(ship);
    group.Add(host::Entity::Create("rock.mesh"));
    engine_.Forget();

    group.HideAll();
    group.ShowAll();

    // Every hide comes before any show, each in member order.
    EXPECT_EQ(engine_.Calls(), (Strings{"EntityVisible(501, 0)", "EntityVisible(502, 0)", "EntityVisible(501, 1)",
                                        "EntityVisible(502, 1)"}));
}

// The entity is listed twice yet destroyed once; the plain node is not freed.
TEST_F(SceneObjectTest, FreeAllFreesTheEntitiesEmptiesTheGroupAndKeepsItFindable) {
    host::Group& group = host::Group::Create("Wreckage");
    auto node = host::Node::Create();
    auto entity = host::Entity::Create("ship.mesh");
    group.Add(node);
    group.Add(entity);
    group.Add(entity);  // listed twice, freed once

    group.FreeAll();

    EXPECT_EQ(engine_.CallsTo("DestroyEntity").size(), 1u);
    EXPECT_EQ(engine_.CallsTo("DestroyNode").size(), 1u);
    EXPECT_TRUE(entity->Freed());
    EXPECT_FALSE(node->Freed());
    EXPECT_EQ(group.Count(), 0);
    // Emptying leaves the group registered, still found in any letter case.
    EXPECT_EQ(host::Group::Find("wreckage"), &group);
    group.HideAll();  // on an emptied group, and later on freed members, nothing happens
    EXPECT_TRUE(engine_.CallsTo("EntityVisible").empty());
}

}  // namespace
