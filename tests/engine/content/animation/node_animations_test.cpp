// UpdateAnims: every node animation of the current scene set to one absolute time position.
#include <OgreAnimation.h>
#include <OgreKeyFrame.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <vector>

#include "tests/engine/engine_fixture.h"
#include "tests/engine/engine_objects.h"

namespace {

class NodeAnimations : public EngineTest {
protected:
    void SetUp() override { ASSERT_NE(StartWithCamera(), 0u); }

    Ogre::SceneManager& Scene() const { return testing_support::TheScene(); }

    // Creates the node through the engine and throws with LastError if it gives 0. It returns the
    // Ogre node, so tests can set and read its placement directly.
    Ogre::SceneNode& Node(const char* name) {
        if (CreateSceneNode(name) == 0) throw std::runtime_error(std::string("CreateSceneNode: ") + LastError());
        return testing_support::NodeNamed(name);
    }

    // A linear animation of `node` from `from` at time 0 to `to` at time 2.
    void Slide(const char* name, Ogre::SceneNode& node, const Ogre::Vector3& from, const Ogre::Vector3& to) {
        // Each animation lives on the scene manager and is 2 seconds long. Linear interpolation
        // puts the node halfway between the two keyframes at time 1.
        Ogre::Animation* animation = Scene().createAnimation(name, 2);
        animation->setInterpolationMode(Ogre::Animation::IM_LINEAR);
        Ogre::NodeAnimationTrack* track = animation->createNodeTrack(1, &node);
        track->createNodeKeyFrame(0)->setTranslate(from);
        track->createNodeKeyFrame(2)->setTranslate(to);
    }
};

// With no animations in the scene, UpdateAnims leaves a hand-set position untouched.
TEST_F(NodeAnimations, WithoutAnimationsNothingMoves) {
    Ogre::SceneNode& node = Node("Still");
    node.setPosition(3, 4, 5);
    UpdateAnims(1);
    EXPECT_EQ(node.getPosition(), Ogre::Vector3(3, 4, 5));
}

TEST_F(NodeAnimations, EveryAnimationMovesItsNodesToTheAbsoluteTime) {
    Ogre::SceneNode& first = Node("First");
    Ogre::SceneNode& second = Node("Second");
    Slide("Across", first, {0, 0, 0}, {10, 0, 0});
    Slide("Up", second, {0, 0, 0}, {0, 4, 0});
    // Times are absolute, not steps. At 1, "Across" is halfway to 10 (5) and "Up" halfway to 4
    // (2). Going back to 0 returns both nodes to the start, and 1.5 gives 7.5 and 3.
    const std::vector<std::pair<float, std::pair<Ogre::Vector3, Ogre::Vector3>>> steps = {
        {1, {{5, 0, 0}, {0, 2, 0}}},
        {1, {{5, 0, 0}, {0, 2, 0}}},  // the same time twice changes nothing
        {0, {{0, 0, 0}, {0, 0, 0}}},
        {1.5f, {{7.5f, 0, 0}, {0, 3, 0}}},
    };
    for (const auto& [time, places] : steps) {
        UpdateAnims(time);
        EXPECT_EQ(first.getPosition(), places.first) << "t = " << time;
        EXPECT_EQ(second.getPosition(), places.second) << "t = " << time;
    }
}

// At time 1, "Zigzag" alone would put the node at (0, 0, 4) and "Arc" alone at (4, 0, 0). The
// result (0, 0, 4) shows that the later name replaces the earlier one's effect rather than adding
// to it.
TEST_F(NodeAnimations, OnOneNodeTheAnimationWhoseNameSortsLaterDecides) {
    Ogre::SceneNode& node = Node("Shared");
    // Made in the opposite order of their names, so that order of making cannot pass for name order.
    Slide("Zigzag", node, {0, 0, 0}, {0, 0, 8});
    Slide("Arc", node, {0, 0, 0}, {8, 0, 0});
    UpdateAnims(1);
    EXPECT_EQ(node.getPosition(), Ogre::Vector3(0, 0, 4));
}

// The sample scene's own animations put BobbingBox at (0, 5, -4) at time 1 and at (0, 3, -4) at
// time 2. At time 1, Group is turned 90 degrees about Y, to within 0.1 degree.
TEST_F(NodeAnimations, TheSampleSceneBobsAndTurns) {
    LoadScene("sample.osm");
    Ogre::SceneNode& bobbing = *Scene().getSceneNode("BobbingBox");
    Ogre::SceneNode& group = *Scene().getSceneNode("Group");
    UpdateAnims(1);
    EXPECT_TRUE(bobbing.getPosition().positionEquals(Ogre::Vector3(0, 5, -4), 1e-4f)) << bobbing.getPosition();
    EXPECT_TRUE(group.getOrientation().equals(Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y),
                                              Ogre::Degree(0.1f)));
    UpdateAnims(2);
    EXPECT_TRUE(bobbing.getPosition().positionEquals(Ogre::Vector3(0, 3, -4), 1e-4f)) << bobbing.getPosition();
}

}  // namespace
