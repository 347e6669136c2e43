// The force command queue and the choice of the nearest pick hit, without an engine.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/bodies.h"
#include "engine/physics/force_queue.h"
#include "engine/physics/newton/collision.h"
#include "engine/physics/newton/world.h"
#include "engine/physics/picking.h"

namespace {

using physics::ForceCommand;
using physics::ForceKind;

struct QueueCase {
    const char* name;
    std::vector<ForceCommand> commands;  // oldest first
    Ogre::Vector3 gathered;              // on top of a starting force of (0, -1, 0)
};

// Worked from a start of (0, -1, 0): two adds give -1 + 2 + 3 = 4 on y; set then add applies the
// newer add first, (0, 8, 0), and the set then replaces it with (5, 0, 0); add then set applies
// the set first, (5, 0, 0), then the add, (5, 9, 0).
TEST(ForceCommandQueue, AppliesABodysCommandsNewestFirstAndOnlyOnce) {
    const QueueCase cases[] = {
        {"two adds", {{{0, 2, 0}, ForceKind::AddForce}, {{0, 3, 0}, ForceKind::AddForce}}, {0, 4, 0}},
        {"set then add: the set comes last", {{{5, 0, 0}, ForceKind::SetForce}, {{0, 9, 0}, ForceKind::AddForce}}, {5, 0, 0}},
        {"add then set: the add comes last", {{{0, 9, 0}, ForceKind::AddForce}, {{5, 0, 0}, ForceKind::SetForce}}, {5, 9, 0}},
    };
    // A World is needed only to create a real target body whose force can be read back.
    newton::World world;
    auto box = newton::CreateBox(Ogre::Vector3(1, 1, 1));
    newton::Body& target = world.CreateBody(*box);
    for (const QueueCase& each : cases) {
        physics::ForceCommandQueue queue;
        physics::Body body, other;
        for (const ForceCommand& command : each.commands) queue.Queue(body, command);
        // Another body's command, which ApplyTo for the first body must leave in place.
        queue.Queue(other, ForceCommand{{0, 100, 0}, ForceKind::AddForce});
        target.SetForce(Ogre::Vector3(0, -1, 0));
        queue.ApplyTo(body, target);
        EXPECT_EQ(target.GetForce(), each.gathered) << each.name;
        EXPECT_EQ(queue.CountFor(body), 0) << each.name;
        EXPECT_EQ(queue.Count(), 1) << each.name << ": another body's command stays queued";
        // Zeroing the force before the second ApplyTo makes any leftover command show.
        target.SetForce(Ogre::Vector3::ZERO);
        queue.ApplyTo(body, target);
        EXPECT_EQ(target.GetForce(), Ogre::Vector3::ZERO) << each.name << ": used up";
    }
}

TEST(ForceCommandQueue, TorquesFollowTheSameOrder) {
    newton::World world;
    auto box = newton::CreateBox(Ogre::Vector3(1, 1, 1));
    newton::Body& target = world.CreateBody(*box);
    physics::ForceCommandQueue queue;
    physics::Body body;
    // The set torque is older, so the newer add of (0, 0, 7) is applied first and then replaced,
    // leaving (1, 0, 0); the force is untouched.
    queue.Queue(body, ForceCommand{{1, 0, 0}, ForceKind::SetTorque});
    queue.Queue(body, ForceCommand{{0, 0, 7}, ForceKind::AddTorque});
    queue.ApplyTo(body, target);
    EXPECT_EQ(target.GetTorque(), Ogre::Vector3(1, 0, 0));
    EXPECT_EQ(target.GetForce(), Ogre::Vector3::ZERO);
}

TEST(NearestHit, IsTheSmallestParameterWhateverTheOrderAndTheEarliestOfEquals) {
    physics::Body near, far, tie;
    std::vector<physics::PickHit> hits = {{0.7f, &far}, {0.25f, &near}, {0.9f, &far}};
    // next_permutation visits every order only when it starts from sorted, here all 6 orders of
    // the three distinct parameters.
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.parameter < b.parameter; });
    do {
        ASSERT_NE(physics::NearestHit(hits), nullptr);
        EXPECT_EQ(physics::NearestHit(hits)->body, &near);
    } while (std::next_permutation(hits.begin(), hits.end(),
                                   [](const auto& a, const auto& b) { return a.parameter < b.parameter; }));
    std::vector<physics::PickHit> equal = {{0.5f, &tie}, {0.5f, &far}};
    // With equal parameters the earlier entry wins.
    EXPECT_EQ(physics::NearestHit(equal)->body, &tie);
    // An empty list has no nearest hit.
    EXPECT_EQ(physics::NearestHit({}), nullptr);
}

}  // namespace
