// Handles that are not live objects of the kind an export takes: refused with one line that says what
// they are, the export's neutral result, and the host goes on.
#include <functional>
#include <string>
#include <vector>

#include "tests/engine/exports/door_fixture.h"

namespace {

// One export under test: the kind it wants is spliced into the expected messages, and call hands
// it the handle being tried.
struct HandleUse {
    const char* exportName;
    const char* kind;  // as the message names what the export wanted
    std::function<void(EngineHandle)> call;
    const char* zeroMessage = nullptr;  // where 0 has a message of its own
};

// SetUp leaves a live node, a live light and the handle of a node that has already been destroyed,
// for every test in the suite.
class RefusedHandles : public DoorTest {
protected:
    void SetUp() override {
        DoorTest::SetUp();
        ASSERT_EQ(InitPhysics(camera_), 1);
        node_ = CreateSceneNode("Node");
        light_ = CreateOmniLight("Light");
        ASSERT_NE(light_, 0u);
        // The handle is kept while the node is destroyed by name. Nothing is made after it in
        // SetUp, so no new object can have taken its address.
        EngineHandle doomed = CreateSceneNode("Doomed");
        DestroyNode("Doomed");
        deadNode_ = doomed;
    }

    // Every export that takes a handle of one kind refuses the same four wrong ones alike.
    void ExpectRefusals(const HandleUse& use, EngineHandle wrongKind, const char* wrongKindName) {
        SCOPED_TRACE(use.exportName);
        const std::string prefix = std::string(use.exportName) + ": ";
        // With no zeroMessage, PositionNode expects "PositionNode: no node was given (the handle
        // is 0)". EventType instead expects its own text after "EventType: ".
        EXPECT_EQ(ErrorOf([&] { use.call(0); }),
                  prefix + (use.zeroMessage ? use.zeroMessage : std::string("no ") + use.kind + " was given (the handle is 0)"));
        // 1 and 0xdeadbeef are numbers the library never handed out, so both must get the same
        // not-given-out message.
        for (EngineHandle madeUp : {EngineHandle{1}, EngineHandle{0xdeadbeef}}) {
            EXPECT_EQ(ErrorOf([&] { use.call(madeUp); }),
                      prefix + "handle " + Hex(madeUp) + " is not a handle this library gave out");
        }
        EXPECT_EQ(ErrorOf([&] { use.call(deadNode_); }), prefix + "handle " + Hex(deadNode_) + " is a destroyed node")
            << "a node's address is never some other object's while nothing new was made";
        // The article comes from the first letter of kind only. "entity" gives "is a light, not an
        // entity", while "node" and "GUI event" both take "a".
        EXPECT_EQ(ErrorOf([&] { use.call(wrongKind); }),
                  prefix + "handle " + Hex(wrongKind) + " is " + wrongKindName + ", not " +
                      (std::string("aeiou").find(use.kind[0]) != std::string::npos ? "an " : "a ") + use.kind);
    }

    // All three stay 0 until SetUp fills them.
    EngineHandle node_ = 0;
    EngineHandle light_ = 0;
    EngineHandle deadNode_ = 0;
};

TEST_F(RefusedHandles, EveryKindOfHandleIsCheckedForLifeAndKind) {
    // An unturned quaternion keeps the call itself harmless, so only the handle check can produce
    // a message.
    const QuaternionRecord unturned{1, 0, 0, 0};
    const float inertia[3] = {1, 1, 1};
    // A local copy lets the AttachObject lambda below capture the node by value.
    const EngineHandle node = node_;
    // None of these exports takes a light, so the fixture's light stands in as the wrong kind for
    // every row.
    const std::vector<HandleUse> lightLess = {
        {"PositionNode", "node", [](EngineHandle h) { PositionNode(h, 1, 2, 3); }},
        {"NodeX", "node", [](EngineHandle h) { EXPECT_EQ(NodeX(h), 0.0f); }},
        {"NodeScale", "node", [](EngineHandle h) { NodeScale(h, 2, 2, 2); }},
        {"NodeAddChild", "node", [](EngineHandle h) { EXPECT_EQ(NodeAddChild(h, "Child"), 0u); }},
        {"NodeSetQuat", "node", [&](EngineHandle h) { NodeSetQuat(h, &unturned); }},
        {"NodeQuatWorld", "node", [](EngineHandle h) { EXPECT_EQ(NodeQuatWorld(h), nullptr); }},
        {"TFormNode", "node", [](EngineHandle h) { TFormNode(1, 2, 3, h); }},
        {"CollisionHull", "node", [](EngineHandle h) { EXPECT_EQ(CollisionHull(h), 0u); }},
        {"BuildGeo", "node", [](EngineHandle h) { EXPECT_EQ(BuildGeo("box.mesh", h), 0u); }},
        {"EntityVisible", "entity", [](EngineHandle h) { EntityVisible(h, 0); }},
        {"DestroyEntity", "entity", [](EngineHandle h) { DestroyEntity(h); }},
        {"GetAnimationState", "entity", [](EngineHandle h) { EXPECT_EQ(GetAnimationState(h, "Walk"), 0u); }},
        {"CameraX", "camera", [](EngineHandle h) { EXPECT_EQ(CameraX(h), 0.0f); }},
        {"DestroyCamera", "camera", [](EngineHandle h) { DestroyCamera(h); }},
        {"CountEmitters", "particle system", [](EngineHandle h) { EXPECT_EQ(CountEmitters(h), 0); }},
        {"EmitterState", "emitter", [](EngineHandle h) { EmitterState(h, 1); }},
        {"AnimationTime", "animation state", [](EngineHandle h) { AnimationTime(h, 0.5f); }},
        {"SetVelocity", "body", [](EngineHandle h) { SetVelocity(h, 1, 0, 0); }},
        {"BodyMass", "body", [&](EngineHandle h) { BodyMass(h, 1, inertia); }},
        {"GetLinearDamp", "body", [](EngineHandle h) { EXPECT_EQ(GetLinearDamp(h), 0.0f); }},
        {"CreateBody", "collision shape", [](EngineHandle h) { EXPECT_EQ(CreateBody(h), 0u); }},
        {"CreateMaterialPair", "material", [](EngineHandle h) { EXPECT_EQ(CreateMaterialPair(h, h), 0u); }},
        {"EnableMaterialPairFeedback", "material pair", [](EngineHandle h) { EnableMaterialPairFeedback(h); }},
        {"CollisionX", "contact record", [](EngineHandle h) { EXPECT_EQ(CollisionX(h), 0.0f); }},
        {"CollisionBody", "contact record", [](EngineHandle h) { EXPECT_EQ(CollisionBody(h, 1), 0u); }},
        {"GeoVerts", "geometry record", [](EngineHandle h) { EXPECT_EQ(GeoVerts(h), 0); }},
        {"EventType", "GUI event", [](EngineHandle h) { EXPECT_EQ(EventType(h), 0); },
         "no event: NextEvent answered 0 at the end of the queue"},
        {"MakeWindow", "GUI window", [](EngineHandle h) { EXPECT_EQ(MakeWindow(0, 0, 1, 1, "W", h), 0u); },
         "the GUI is not started: call InitGui first"},
    };
    for (const HandleUse& use : lightLess) ExpectRefusals(use, light_, "a light");

    // These exports accept lights, so a node becomes the wrong kind here. For AttachObject the
    // node is fixed and the handle under test is the attached object.
    const std::vector<HandleUse> takingLights = {
        {"PositionLight", "light", [](EngineHandle h) { PositionLight(h, 1, 2, 3); }},
        {"DestroyLight", "light", [](EngineHandle h) { DestroyLight(h); }},
        {"AttachObject", "entity, light or camera", [node](EngineHandle h) { AttachObject(node, h); }},
    };
    for (const HandleUse& use : takingLights) ExpectRefusals(use, node_, "a node");
}

// A refusal is written once to standard error, prefixed with "Quillon: " and ending in a newline,
// and that same line must also appear in the engine log inside the working folder.
TEST_F(RefusedHandles, ARefusalIsOneLineInTheLogAndOnStandardError) {
    ::testing::internal::CaptureStderr();
    PositionNode(deadNode_, 1, 2, 3);
    std::string stderrText = ::testing::internal::GetCapturedStderr();
    const std::string line = "Quillon: PositionNode: handle " + Hex(deadNode_) + " is a destroyed node\n";
    EXPECT_EQ(stderrText, line);
    EXPECT_NE(folder_.Read("Ogre.log").find(line), std::string::npos);
}

// The first rows of the report that opened this work: each ended the host's process.
TEST_F(RefusedHandles, TheSequencesThatCrashedTheHostAreRefused) {
    EngineHandle n1 = CreateSceneNode("n1");
    DestroyNode("n1");
    // Driving a node destroyed a moment ago must leave only an error behind.
    PositionNode(n1, 1, 2, 3);
    EXPECT_EQ(std::string(LastError()), "PositionNode: handle " + Hex(n1) + " is a destroyed node");

    // Both bad handles are tried, but only the error from the second one is checked, since
    // LastError holds the latest refusal.
    PositionNode(1, 1, 2, 3);
    PositionNode(0xdeadbeef, 1, 2, 3);
    EXPECT_EQ(std::string(LastError()), "PositionNode: handle 0xdeadbeef is not a handle this library gave out");

    EngineHandle entity = CreateEntity("Box", "box.mesh");
    // A live entity handle passed where a node is wanted is refused by naming its real kind.
    PositionNode(entity, 1, 2, 3);
    EXPECT_EQ(std::string(LastError()), "PositionNode: handle " + Hex(entity) + " is an entity, not a node");
    // After all three refusals the engine still draws a frame.
    EXPECT_EQ(Render3D(), 1);
}

TEST_F(RefusedHandles, HandlesThatMayBeZeroStillTakeZero) {
    EXPECT_EQ(InitPhysics(0), 1) << "a physics world keeps its camera only";
    // For these exports, 0 means none and must pass without an error being left in LastError.
    SetManager(0);
    EXPECT_EQ(GetManager(), 0u);
    EXPECT_EQ(std::string(LastError()), "");
}

TEST_F(RefusedHandles, ASceneManagerIsLiveWhileTheEngineKnowsIt) {
    EngineHandle first = GetManager();
    // A node is refused as a manager, and the manager that was current before stays current.
    SetManager(node_);
    EXPECT_EQ(std::string(LastError()), "SetManager: handle " + Hex(node_) + " is a node, not a scene manager");
    EXPECT_EQ(GetManager(), first);
    // A handle never given out leaves the current manager in place too.
    SetManager(0xdeadbeef);
    EXPECT_EQ(GetManager(), first);
    // Handing back the manager the engine already holds is accepted and changes nothing.
    SetManager(first);
    EXPECT_EQ(GetManager(), first);
}

}  // namespace
