// Frames refused while a node is out of the engine's reach, and drawn again once it is back, whichever
// node of its branch was moved; and frames the engine draws unharmed, which must never be refused.
#include <functional>
#include <string>
#include <vector>

#include "tests/engine/exports/door_fixture.h"

namespace {

using Reach = DoorTest;

// A parent node with one child, which carries a crate or a fountain of particles.
struct Branch {
    EngineHandle parent;
    EngineHandle child;
};

struct Case {
    const char* what;
    bool particles;
    std::function<void(Branch)> drawn;       // a first change the frame still draws
    std::function<void(Branch)> outOfReach;  // a change that puts the child out of reach
    const char* refusal;                     // how the refusal naming the child goes on
    std::function<void(Branch)> backInReach;
};

void Scale(EngineHandle node, float size) { NodeScale(node, size, size, size); }

TEST_F(Reach, ARefusedFrameRecoversWhicheverNodeOfTheBranchMovesBack) {
    const char* box = "\" is out of the engine's reach: its place (";
    const char* jets = "\" carries the particle system ";
    const std::vector<Case> cases = {
        {"parent and child huge, the parent scaled back", false, [](Branch b) { Scale(b.child, 1e20f); },
         [](Branch b) { Scale(b.parent, 1e20f); }, box, [](Branch b) { Scale(b.parent, 1); }},
        {"parent and child huge, the child scaled back", false, [](Branch b) { Scale(b.child, 1e20f); },
         [](Branch b) { Scale(b.parent, 1e20f); }, box, [](Branch b) { Scale(b.child, 1); }},
        {"the parent grows under a child placed far out", false,
         [](Branch b) { PositionNode(b.child, 1e20f, 0, 0); }, [](Branch b) { Scale(b.parent, 1e19f); }, box,
         [](Branch b) { Scale(b.parent, 1); }},
        {"the parent of particles shrinks to nothing", true, [](Branch b) { PositionNode(b.parent, 0, 0, -5); },
         [](Branch b) { Scale(b.parent, 0); }, jets, [](Branch b) { Scale(b.parent, 1); }},
        {"the parent of particles grows until two sizes overflow", true, [](Branch b) { Scale(b.child, 1e10f); },
         [](Branch b) { Scale(b.parent, 1e10f); }, jets, [](Branch b) { Scale(b.child, 1); }},
    };
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string parentName = "Parent" + std::to_string(++made), childName = "Child" + std::to_string(made);
        const EngineHandle parent = CreateSceneNode(parentName.c_str());
        const Branch b{parent, NodeAddChild(parent, childName.c_str())};
        if (c.particles) {
            AttachParticleSystem(b.child, CreateParticleSystem(childName.c_str(), "Quillon/TwoJets"));
        } else {
            AttachObject(b.child, CreateEntity(childName.c_str(), "box.mesh"));
        }
        for (int frame = 0; frame < 3; ++frame) ASSERT_EQ(Render3D(), 1) << LastError();
        c.drawn(b);
        ASSERT_EQ(Render3D(), 1) << LastError();

        c.outOfReach(b);
        for (int frame = 0; frame < 2; ++frame) {
            int answer = 1;
            const std::string error = ErrorOf([&] { answer = Render3D(); });
            EXPECT_EQ(answer, 0) << "a refusal is not a request to stop";
            EXPECT_EQ(error.rfind("Render3D: the node \"" + childName + c.refusal, 0), 0u) << error;
        }

        c.backInReach(b);
        for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(Render3D(), 1) << LastError();
        ClearScene();
    }
}

// Each drew, with the engine alone, before the reach was checked: the limits sit where the engine
// itself fails, not short of it. Particles fly first at size 1, then the change comes.
TEST_F(Reach, FramesTheEngineDrawsAreNeverRefused) {
    const std::vector<std::pair<const char*, std::function<void(EngineHandle crate, EngineHandle carrier)>>> scenes = {
        {"a crate 1e31 away", [](EngineHandle crate, EngineHandle) { PositionNode(crate, 1e31f, 0, 0); }},
        {"a crate 1e37 tall", [](EngineHandle crate, EngineHandle) { Scale(crate, 1e37f); }},
        {"particles shrunk to 1e-12", [](EngineHandle, EngineHandle carrier) { Scale(carrier, 1e-12f); }},
        {"particles grown to 1e12", [](EngineHandle, EngineHandle carrier) { Scale(carrier, 1e12f); }},
        {"particles flattened to 1e-30 on one side",
         [](EngineHandle, EngineHandle carrier) { NodeScale(carrier, 1, 1e-30f, 1); }},
        {"particles 1e30 away", [](EngineHandle, EngineHandle carrier) { PositionNode(carrier, 1e30f, 0, 0); }},
    };
    for (const auto& [what, change] : scenes) {
        SCOPED_TRACE(what);
        const EngineHandle crate = CreateSceneNode("Crate");
        AttachObject(crate, CreateEntity(what, "box.mesh"));
        const EngineHandle carrier = CreateSceneNode("Carrier");
        AttachParticleSystem(carrier, CreateParticleSystem(what, "Quillon/TwoJets"));
        for (int frame = 0; frame < 5; ++frame) ASSERT_EQ(Render3D(), 1) << LastError();
        change(crate, carrier);
        for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(Render3D(), 1) << LastError();
        ClearScene();
    }
}

}  // namespace
