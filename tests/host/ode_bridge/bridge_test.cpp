// The ODE scene bridge over the real wrapper library, with entities on the recording fake engine.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "host/ode/ode_binding.h"
#include "host/ode_bridge/physics_box.h"
#include "host/ode_bridge/sync.h"
#include "platform/runtime_error.h"
#include "tests/host/fake_engine/fake_engine_test.h"

namespace {

using namespace host;
using Strings = std::vector<std::string>;

// The class numbers odeGeomGetClass reports for the two shapes the bridge makes; ExtentOf and the
// shape cases compare against them.
constexpr std::int32_t kSphereClass = 0;
constexpr std::int32_t kBoxClass = 1;

// A float as the fake engine writes it into its call log.
std::string Logged(float value) {
    // Nine significant digits tell any two floats apart, so a pose computed by the step compares
    // exactly; %g also drops trailing zeros, so 2.0f prints as "2" and 0.5f as "0.5".
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

// Builds one call-log line, e.g. Logged("NodeScale", 7, {2, 1, 3}) gives "NodeScale(7, 2, 1, 3)".
std::string Logged(const std::string& name, EngineHandle handle, std::initializer_list<float> values) {
    std::string call = name + "(" + std::to_string(handle);
    for (float value : values) call += ", " + Logged(value);
    return call + ")";
}

// Each test gets a freshly bound wrapper, a new world with gravity and its own space; engine_
// comes from the fake-engine fixture.
class OdeBridge : public testing_support::FakeEngineTest {
protected:
    // Bound here rather than by the once-only start-up, which would bind the real engine too.
    void SetUp() override {
        binding::BindOdeFrom(LoadLibraryA("OdeWrap"));
        world = OdeWorld::Create();
        world.SetGravity(OdeVector::Create(0, -9.81f, 0));
        space = OdeSpace::Create();
        // PhysicsBox::CreateBox and CreateSphere put their geoms into this space, so it must be
        // set before any test creates a box.
        PhysicsBox::SetSpace(space);
        // The links outlive a test, so clearing them keeps one test's links out of the next test's
        // counts.
        Sync::Reset();
    }

    // Steps without collision or contacts, so bodies fly freely; ten steps make 0.1 seconds.
    void Step(int steps) const {
        for (int step = 0; step < steps; ++step) world.QuickStep(0.01f);
    }

    // The geom's side lengths, or its radius on every axis for a sphere.
    static OdeVector ExtentOf(const OdeGeom& geom) {
        binding::OdeFunctions& ode = binding::Ode();
        // Any class other than the sphere's is read as a box.
        if (ode.odeGeomGetClass(geom.handle) == kSphereClass) {
            const float radius = ode.odeGeomSphereGetRadius(geom.handle);
            return OdeVector::Create(radius, radius, radius);
        }
        // The call's own result goes unused; the lengths are read back through odeVectorX, Y and
        // Z.
        ode.odeGeomBoxGetLengths(geom.handle);
        return OdeVector::Create(ode.odeVectorX(), ode.odeVectorY(), ode.odeVectorZ());
    }

    OdeWorld world;
    OdeSpace space;
};

// One way of making a physics box, with the class its geom must report.
struct ShapeCase {
    const char* name;
    std::function<PhysicsBox(const OdeVector& position)> create;
    std::int32_t geomClass;
    float x, y, z;  // the shape's extent, which the entity is scaled by
};

// Lets the test framework print a case by its name in failure messages.
void PrintTo(const ShapeCase& given, std::ostream* out) { *out << given.name; }

class OdeBridgeShapes : public OdeBridge, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(OdeBridgeShapes, MakeABodyWithItsGeomInTheSpaceAndAScaledLinkedBoxMesh) {
    const ShapeCase& given = GetParam();
    // Made at (1, 4, -2) with the flag set, so an entity and a link are expected.
    const PhysicsBox box = given.create(OdeVector::Create(1, 4, -2));

    const OdeVector position = box.body.GetPosition();
    EXPECT_EQ(position.x, 1);
    EXPECT_EQ(position.y, 4);
    EXPECT_EQ(position.z, -2);
    // A w of exactly 1 means the body starts unturned.
    EXPECT_EQ(box.body.GetQuaternion().w, 1);
    binding::OdeFunctions& ode = binding::Ode();
    EXPECT_EQ(ode.odeBodyGetAutoDisableFlag(box.body.handle), 1);
    EXPECT_EQ(ode.odeGeomGetClass(box.geom.handle), given.geomClass);
    EXPECT_EQ(ode.odeGeomGetBody(box.geom.handle), box.body.handle);
    EXPECT_EQ(ode.odeGeomGetSpace(box.geom.handle), space.handle);
    // For the box case the lengths are 2, 1, 3; for the sphere of radius 3 every axis reads 3.
    const OdeVector extent = ExtentOf(box.geom);
    EXPECT_EQ(extent.x, given.x);
    EXPECT_EQ(extent.y, given.y);
    EXPECT_EQ(extent.z, given.z);

    ASSERT_NE(box.entity, nullptr);
    const Strings entities = engine_.CallsTo("CreateEntity");
    ASSERT_EQ(entities.size(), 1u);
    // Both shapes use the same mesh name, the sphere included; argument 1 is the second in the
    // logged call.
    EXPECT_EQ(testing_support::ArgumentsOf(entities[0])[1], "box.mesh");
    // The entity is scaled by the extent, e.g. NodeScale(handle, 3, 3, 3) for the sphere.
    EXPECT_EQ(engine_.CallsTo("NodeScale"),
              Strings{Logged("NodeScale", box.entity->Handle(), {given.x, given.y, given.z})});
    // Creating with the flag set adds exactly one link, tying this body to this entity.
    ASSERT_EQ(Sync::Links().size(), 1u);
    EXPECT_EQ(Sync::Links()[0].entity, box.entity);
    EXPECT_EQ(Sync::Links()[0].body.handle, box.body.handle);
}

// The name generator makes the instances read Box and Sphere rather than numbers.
INSTANTIATE_TEST_SUITE_P(
    OdeBridge, OdeBridgeShapes,
    ::testing::Values(
        ShapeCase{"Box", [](const OdeVector& at) { return PhysicsBox::CreateBox(OdeVector::Create(2, 1, 3), at, 1); },
                  kBoxClass, 2, 1, 3},
        ShapeCase{"Sphere", [](const OdeVector& at) { return PhysicsBox::CreateSphere(3, at, 1); }, kSphereClass, 3, 3,
                  3}),
    [](const ::testing::TestParamInfo<ShapeCase>& test) { return std::string(test.param.name); });

TEST_F(OdeBridge, WithoutTheFlagABodyAndGeomAreMadeButNoEntityOrLink) {
    // A flag of 0 asks for physics only.
    const PhysicsBox box = PhysicsBox::CreateBox(OdeVector::Create(1, 1, 1), OdeVector::Create(0, 2, 0), 0);

    EXPECT_EQ(box.entity, nullptr);
    EXPECT_NE(box.body.handle, 0u);
    EXPECT_EQ(binding::Ode().odeGeomGetBody(box.geom.handle), box.body.handle);
    // No engine call at all: neither entity nor scale.
    EXPECT_TRUE(engine_.Calls().empty());
    EXPECT_TRUE(Sync::Links().empty());
}

TEST_F(OdeBridge, UpdateCopiesEachLinkedBodysPoseOntoItsEntityInLinkOrder) {
    const PhysicsBox first = PhysicsBox::CreateBox(OdeVector::Create(1, 1, 1), OdeVector::Create(0, 5, 0), 1);
    // Created between the two linked shapes and set turning, so a link order that included it
    // would show.
    const PhysicsBox unlinked = PhysicsBox::CreateBox(OdeVector::Create(1, 1, 1), OdeVector::Create(3, 5, 0), 0);
    const PhysicsBox second = PhysicsBox::CreateSphere(1, OdeVector::Create(-3, 5, 0), 1);
    // Spinning makes the quaternion change during the step, so a stale rotation would fail.
    first.body.SetAngularVelocity(OdeVector::Create(1, 2, 3));
    unlinked.body.SetAngularVelocity(OdeVector::Create(3, 2, 1));
    Step(10);

    // Drops the creation calls so only Update's calls are compared.
    engine_.Forget();
    Sync::Update();

    Strings expected;
    // Per link in creation order: position first, then the quaternion in w, x, y, z order, both
    // read from the body after the step.
    for (const PhysicsBox* box : {&first, &second}) {
        const OdeVector position = box->body.GetPosition();
        const OdeQuaternion turn = box->body.GetQuaternion();
        expected.push_back(Logged("PositionNode", box->entity->Handle(), {position.x, position.y, position.z}));
        expected.push_back(Logged("NodeQuatDirect", box->entity->Handle(), {turn.w, turn.x, turn.y, turn.z}));
    }
    EXPECT_EQ(engine_.Calls(), expected);
    // The step moved and turned the first body, so a copy of its starting pose would not pass.
    EXPECT_LT(first.body.GetPosition().y, 5);
    EXPECT_LT(first.body.GetQuaternion().w, 1);
}

// An action taken after stepping, and how many links must remain once Update has run.
struct QuietCase {
    const char* name;
    std::function<void(const PhysicsBox&)> before;
    std::size_t linksLeft;
};

void PrintTo(const QuietCase& given, std::ostream* out) { *out << given.name; }

class OdeBridgeQuietUpdate : public OdeBridge, public ::testing::WithParamInterface<QuietCase> {};

TEST_P(OdeBridgeQuietUpdate, MovesNothing) {
    const PhysicsBox box = PhysicsBox::CreateBox(OdeVector::Create(1, 1, 1), OdeVector::Create(0, 5, 0), 1);
    Step(10);
    // Runs after the step, so the body has moved and Update would have something to copy.
    GetParam().before(box);

    engine_.Forget();
    Sync::Update();

    EXPECT_TRUE(engine_.Calls().empty());
    EXPECT_EQ(Sync::Links().size(), GetParam().linksLeft);
}

INSTANTIATE_TEST_SUITE_P(
    OdeBridge, OdeBridgeQuietUpdate,
    ::testing::Values(QuietCase{"AfterReset", [](const PhysicsBox&) { Sync::Reset(); }, 0},
                      // Freeing does not unlink; the freed node's operations do nothing.
                      QuietCase{"ForAFreedEntity", [](const PhysicsBox& box) { box.entity->Free(); }, 1}),
    [](const ::testing::TestParamInfo<QuietCase>& test) { return std::string(test.param.name); });

TEST_F(OdeBridge, LinkAppendsAnotherLinkAndRefusesABoxWithoutEntity) {
    const PhysicsBox shown = PhysicsBox::CreateBox(OdeVector::Create(1, 1, 1), OdeVector::Create(0, 5, 0), 1);
    const PhysicsBox hidden = PhysicsBox::CreateBox(OdeVector::Create(1, 1, 1), OdeVector::Create(0, 5, 0), 0);

    // The box already linked at creation gains a second link.
    shown.Link();
    // A box made without an entity cannot be linked, whether through the box or through Sync
    // directly.
    EXPECT_THROW(hidden.Link(), platform::RuntimeError);
    EXPECT_THROW(Sync::Link(hidden.body, nullptr), platform::RuntimeError);

    // The refused calls added nothing: only the creation link and the explicit one remain.
    ASSERT_EQ(Sync::Links().size(), 2u);
    EXPECT_EQ(Sync::Links()[1].entity, shown.entity);
    EXPECT_EQ(Sync::Links()[1].body.handle, shown.body.handle);
}

}  // namespace
