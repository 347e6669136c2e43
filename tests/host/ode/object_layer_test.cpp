// The physics object layer against recording fakes: values, wrapper calls, arguments and read orders.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "host/ode/ode_geom.h"
#include "fake_wrapper.h"

namespace {

using namespace host;
using ode_testing::Calls;
using ode_testing::FakeWrapperTest;
using ode_testing::Log;

// One named vector case: make builds the vector, and the four floats are what its components and
// stored length must be.
struct VectorCase {
    const char* name;
    std::function<OdeVector()> make;
    float x, y, z, length;
};

// The case's name stands for it in test output, since the std::function member has nothing
// readable to print.
void PrintTo(const VectorCase& given, std::ostream* out) { *out << given.name; }

class OdeVectorValues : public ::testing::TestWithParam<VectorCase> {};

TEST_P(OdeVectorValues, HoldTheirComponentsAndLength) {
    const VectorCase& given = GetParam();
    const OdeVector vector = given.make();
    EXPECT_FLOAT_EQ(vector.x, given.x);
    EXPECT_FLOAT_EQ(vector.y, given.y);
    EXPECT_FLOAT_EQ(vector.z, given.z);
    EXPECT_FLOAT_EQ(vector.length, given.length);
}

// Create stores the Euclidean length: (3, 4, 0) gives sqrt(9 + 16 + 0) = 5.
INSTANTIATE_TEST_SUITE_P(
    OdeObjectLayer, OdeVectorValues,
    ::testing::Values(VectorCase{"Create", [] { return OdeVector::Create(3, 4, 0); }, 3, 4, 0, 5},
                      VectorCase{"Normalize",
                                 [] {
                                     // Normalize divides by the length of the current components,
                                     // (0, 3, 4), which is 5. That gives (0, 0.6, 0.8) and stores
                                     // 5 as the length, so the sqrt(2) of Create(0, 1, 1) plays no
                                     // part.
                                     OdeVector vector = OdeVector::Create(0, 1, 1);
                                     vector.y = 3;  // the length follows only Create and Normalize
                                     vector.z = 4;
                                     vector.Normalize();
                                     return vector;
                                 },
                                 0, 0.6f, 0.8f, 5},
                      VectorCase{"Up", [] { return OdeVector::Up(); }, 0, 1, 0, 1},
                      VectorCase{"NormalizeZero",
                                 [] {
                                     // A zero vector stays zero with length 0. EXPECT_FLOAT_EQ
                                     // fails on NaN, so 0 / 0 anywhere in Normalize would not
                                     // pass.
                                     OdeVector vector = OdeVector::Create(0, 0, 0);
                                     vector.Normalize();
                                     return vector;
                                 },
                                 0, 0, 0, 0}),
    [](const ::testing::TestParamInfo<VectorCase>& test) { return std::string(test.param.name); });

// Create takes w first, then x, y and z.
TEST(OdeObjectLayer, AQuaternionKeepsItsFourValues) {
    const OdeQuaternion quaternion = OdeQuaternion::Create(0.5f, 1, 2, 3);
    EXPECT_EQ(quaternion.w, 0.5f);
    EXPECT_EQ(quaternion.x, 1);
    EXPECT_EQ(quaternion.y, 2);
    EXPECT_EQ(quaternion.z, 3);
}

// Each test fills in just the slots it uses; every other slot stays unbound from
// FakeWrapperTest::SetUp.
class OdeObjectLayerCalls : public FakeWrapperTest {
protected:
    void SetUp() override {
        FakeWrapperTest::SetUp();
        // The vector result answers 1, 2, 3, 4 for x, y, z, w and logs each read.
        ode.odeVectorX = [] { return Log("X"), 1.0f; };
        ode.odeVectorY = [] { return Log("Y"), 2.0f; };
        ode.odeVectorZ = [] { return Log("Z"), 3.0f; };
        ode.odeVectorW = [] { return Log("W"), 4.0f; };
    }
};

// A body vector comes from one getter call, after which the components are read z, y, x. They
// still land in x, y and z as 1, 2 and 3, and the length is sqrt(1 + 4 + 9) = sqrt(14).
TEST_F(OdeObjectLayerCalls, BodyVectorsAreReadZYXAfterTheirGetter) {
    ode.odeBodyGetPosition = [](OdeHandle body) { Log("odeBodyGetPosition", body); };
    ode.odeBodyGetLinearVel = [](OdeHandle body) { Log("odeBodyGetLinearVel", body); };
    ode.odeBodyGetAngularVel = [](OdeHandle body) { Log("odeBodyGetAngularVel", body); };
    const OdeBody body{7};

    const OdeVector position = body.GetPosition();
    EXPECT_EQ(Calls(), "odeBodyGetPosition 7;Z;Y;X;");
    EXPECT_EQ(position.x, 1);
    EXPECT_EQ(position.y, 2);
    EXPECT_EQ(position.z, 3);
    EXPECT_FLOAT_EQ(position.length, std::sqrt(14.0f));

    Calls().clear();
    body.GetLinearVelocity();
    body.GetAngularVelocity();
    // Linear and angular velocity follow the same pattern: the getter, then Z, Y, X.
    EXPECT_EQ(Calls(), "odeBodyGetLinearVel 7;Z;Y;X;odeBodyGetAngularVel 7;Z;Y;X;");
}

// The quaternion keeps the same z, y, x order and reads w last, giving w = 4.
TEST_F(OdeObjectLayerCalls, ABodyQuaternionIsReadZYXThenW) {
    ode.odeBodyGetQuaternion = [](OdeHandle body) { Log("odeBodyGetQuaternion", body); };
    const OdeQuaternion quaternion = OdeBody{7}.GetQuaternion();
    EXPECT_EQ(Calls(), "odeBodyGetQuaternion 7;Z;Y;X;W;");
    EXPECT_EQ(quaternion.w, 4);
    EXPECT_EQ(quaternion.x, 1);
    EXPECT_EQ(quaternion.y, 2);
    EXPECT_EQ(quaternion.z, 3);
}

// Each single component costs a fresh getter call and one component read, so three components take
// three getter calls.
TEST_F(OdeObjectLayerCalls, SingleVelocityComponentsCallTheGetterEachTime) {
    ode.odeBodyGetLinearVel = [](OdeHandle body) { Log("odeBodyGetLinearVel", body); };
    ode.odeBodyGetAngularVel = [](OdeHandle body) { Log("odeBodyGetAngularVel", body); };
    const OdeBody body{7};
    EXPECT_EQ(body.LinearVelocityY(), 2);
    EXPECT_EQ(body.AngularVelocityZ(), 3);
    EXPECT_EQ(body.AngularVelocityX(), 1);
    EXPECT_EQ(Calls(), "odeBodyGetLinearVel 7;Y;odeBodyGetAngularVel 7;Z;odeBodyGetAngularVel 7;X;");
}

// Unlike a body's, a geom's position is read x, y, z, and its length is left at 0, not computed.
TEST_F(OdeObjectLayerCalls, AGeomPositionIsReadXYZAndHasLengthZero) {
    ode.odeGeomGetPosition = [](OdeHandle geom) { Log("odeGeomGetPosition", geom); };
    const OdeVector position = OdeGeom{9}.GetPosition();
    EXPECT_EQ(Calls(), "odeGeomGetPosition 9;X;Y;Z;");
    EXPECT_EQ(position.x, 1);
    EXPECT_EQ(position.y, 2);
    EXPECT_EQ(position.z, 3);
    EXPECT_EQ(position.length, 0);
}

// Destroy passes the handle to the wrapper and only then sets it to 0.
TEST_F(OdeObjectLayerCalls, DestroyingABodySetsItsHandleToZero) {
    ode.odeBodyDestroy = [](OdeHandle body) { Log("odeBodyDestroy", body); };
    OdeBody body{7};
    body.Destroy();
    EXPECT_EQ(Calls(), "odeBodyDestroy 7;");
    EXPECT_EQ(body.handle, 0u);
}

TEST_F(OdeObjectLayerCalls, BodiesAreMadeInTheWorldMadeLast) {
    // The slot takes a plain function, so the count lives outside it and starts again in every run.
    static OdeHandle lastWorld;
    lastWorld = 10;
    // Each created world gets the next count: 11, then 12.
    ode.odeWorldCreate = [] { return ++lastWorld; };
    ode.odeBodyCreate = [](OdeHandle world) { return Log("odeBodyCreate", world), OdeHandle{50}; };
    const OdeWorld first = OdeWorld::Create();
    // OdeBody::Create makes the body in OdeWorld::Current(), the world made last. The name never
    // reaches the wrapper call.
    EXPECT_EQ(OdeBody::Create("ignored").handle, 50u);
    const OdeWorld second = OdeWorld::Create();
    OdeBody::Create("");
    EXPECT_EQ(Calls(), "odeBodyCreate 11;odeBodyCreate 12;");
    EXPECT_EQ(first.handle, 11u);
    EXPECT_EQ(second.handle, 12u);
    EXPECT_EQ(OdeWorld::Current().handle, 12u);
}

// The bridge's sequence for one physical object, call by call.
TEST_F(OdeObjectLayerCalls, ABodyWithABoxGeomTakesTheBridgesCalls) {
    ode.odeHashSpaceCreate = [](OdeHandle parent) { return Log("odeHashSpaceCreate", parent), OdeHandle{3}; };
    ode.odeBodyCreate = [](OdeHandle world) { return Log("odeBodyCreate", world), OdeHandle{7}; };
    ode.odeBodySetAxisAngle = [](OdeHandle body, float a, float b, float c, float d) {
        Log("odeBodySetAxisAngle", body, a, b, c, d);
    };
    ode.odeBodySetPosition = [](OdeHandle body, float x, float y, float z) { Log("odeBodySetPosition", body, x, y, z); };
    ode.odeBodySetAutoDisableFlag = [](OdeHandle body, int32_t flag) { Log("odeBodySetAutoDisableFlag", body, flag); };
    ode.odeCreateBox = [](OdeHandle space, float x, float y, float z) {
        return Log("odeCreateBox", space, x, y, z), OdeHandle{9};
    };
    ode.odeGeomSetBody = [](OdeHandle geom, OdeHandle body) { Log("odeGeomSetBody", geom, body); };

    // OdeSpace::Create asks for a hash space with parent 0, and the fake's handle 3 then names the
    // space for CreateBox.
    const OdeSpace space = OdeSpace::Create();
    OdeBody body = OdeBody::Create("");
    body.SetAxisAngle(0, 0, 0, 0);
    body.SetPosition(OdeVector::Create(1.5f, 2, -3));
    body.SetAutoDisable(1);
    // CreateBox passes the space's handle, followed by the vector's three components as the box's
    // sides.
    const OdeGeom geom = OdeGeom::CreateBox(space, OdeVector::Create(1, 2, 3));
    // SetBody passes the geom's handle first and the body's second.
    geom.SetBody(body);

    // No world is made in this test, so Current() holds whatever world was made last in the
    // process; the test reads it back instead of fixing a number.
    const std::string world = std::to_string(OdeWorld::Current().handle);
    // Floats appear in the log as the stream writes them by default: 1.5 as 1.5, 2.0 as 2.
    EXPECT_EQ(Calls(), "odeHashSpaceCreate 0;odeBodyCreate " + world +
                           ";odeBodySetAxisAngle 7 0 0 0 0;odeBodySetPosition 7 1.5 2 -3;"
                           "odeBodySetAutoDisableFlag 7 1;odeCreateBox 3 1 2 3;odeGeomSetBody 9 7;");
}

// One pass-through case: fake puts logging lambdas in the slots it needs, call drives the layer,
// and expected is the whole log it must leave.
struct PassThrough {
    const char* name;
    std::function<void(binding::OdeFunctions&)> fake;
    std::function<void()> call;
    const char* expected;
};

void PrintTo(const PassThrough& given, std::ostream* out) { *out << given.name; }

class OdeObjectLayerPassThrough : public FakeWrapperTest, public ::testing::WithParamInterface<PassThrough> {};

TEST_P(OdeObjectLayerPassThrough, CallsItsWrapperFunctionWithItsArguments) {
    // The fake goes in after FakeWrapperTest::SetUp has cleared every slot, so slots the case
    // leaves out stay unbound.
    GetParam().fake(ode);
    GetParam().call();
    EXPECT_EQ(Calls(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    OdeObjectLayer, OdeObjectLayerPassThrough,
    ::testing::Values(
        PassThrough{"ContactSettings",
                    [](binding::OdeFunctions& ode) {
                        ode.odeContactSetMode = [](int32_t mode) { Log("odeContactSetMode", mode); };
                        ode.odeContactSetMu = [](float mu) { Log("odeContactSetMu", mu); };
                        ode.odeContactSetBounce = [](float bounce) { Log("odeContactSetBounce", bounce); };
                    },
                    [] {
                        // The contact settings are static calls that pass their single values
                        // straight through.
                        OdeContact::SetMode(4);
                        OdeContact::SetMu(0.5f);
                        OdeContact::SetBounce(0.25f);
                    },
                    "odeContactSetMode 4;odeContactSetMu 0.5;odeContactSetBounce 0.25;"},
        PassThrough{"World",
                    [](binding::OdeFunctions& ode) {
                        ode.odeWorldSetAutoDisableFlag = [](OdeHandle w, int32_t f) { Log("odeWorldSetAutoDisableFlag", w, f); };
                        ode.odeWorldSetGravity = [](OdeHandle w, float x, float y, float z) { Log("odeWorldSetGravity", w, x, y, z); };
                        ode.odeWorldSetERP = [](OdeHandle w, float e) { Log("odeWorldSetERP", w, e); };
                        ode.odeWorldQuickStep = [](OdeHandle w, float s) { Log("odeWorldQuickStep", w, s); };
                    },
                    [] {
                        // Each world call passes the world's handle, 5, first and then its values,
                        // with the gravity vector given as x, y, z.
                        const OdeWorld world{5};
                        world.SetAutoDisable(1);
                        world.SetGravity(OdeVector::Create(0, -9.5f, 0));
                        world.SetERP(0.75f);
                        world.QuickStep(0.5f);
                    },
                    "odeWorldSetAutoDisableFlag 5 1;odeWorldSetGravity 5 0 -9.5 0;odeWorldSetERP 5 0.75;"
                    "odeWorldQuickStep 5 0.5;"},
        PassThrough{"SpaceAndJointGroup",
                    [](binding::OdeFunctions& ode) {
                        ode.odeJointGroupCreate = [](int32_t size) { return Log("odeJointGroupCreate", size), OdeHandle{8}; };
                        ode.odeJointGroupEmpty = [](OdeHandle g) { Log("odeJointGroupEmpty", g); };
                        ode.odeSpaceCollide = [](OdeHandle s, OdeHandle w, OdeHandle g) { Log("odeSpaceCollide", s, w, g); };
                    },
                    [] {
                        const OdeJointGroup group = OdeJointGroup::Create(100);
                        // Collide passes the space, the world and the joint group's handle, in
                        // that order: 3, 5, 8.
                        OdeSpace{3}.Collide(OdeWorld{5}, group);
                        group.Empty();
                    },
                    "odeJointGroupCreate 100;odeSpaceCollide 3 5 8;odeJointGroupEmpty 8;"},
        PassThrough{"BodyForcesAndMass",
                    [](binding::OdeFunctions& ode) {
                        ode.odeBodyAddForce = [](OdeHandle b, float x, float y, float z) { Log("odeBodyAddForce", b, x, y, z); };
                        ode.odeBodySetForce = [](OdeHandle b, float x, float y, float z) { Log("odeBodySetForce", b, x, y, z); };
                        ode.odeBodyAddTorque = [](OdeHandle b, float x, float y, float z) { Log("odeBodyAddTorque", b, x, y, z); };
                        ode.odeBodySetTorque = [](OdeHandle b, float x, float y, float z) { Log("odeBodySetTorque", b, x, y, z); };
                        ode.odeBodySetMass = [](OdeHandle b, OdeHandle m) { Log("odeBodySetMass", b, m); };
                        ode.odeBodySetRotation = [](OdeHandle b, float x, float y, float z) { Log("odeBodySetRotation", b, x, y, z); };
                        ode.odeBodyGetPitch = [](OdeHandle b) { return Log("odeBodyGetPitch", b), 0.0f; };
                    },
                    [] {
                        // Every vector argument is passed as its x, y and z, and SetMass passes
                        // the mass's handle, 4. Pitch makes only the odeBodyGetPitch call.
                        const OdeBody body{7};
                        const OdeVector v = OdeVector::Create(1, 2, 3);
                        body.AddForce(v);
                        body.SetForce(v);
                        body.AddTorque(v);
                        body.SetTorque(v);
                        body.SetMass(OdeMass{4});
                        body.SetRotation(v);
                        body.Pitch();
                    },
                    "odeBodyAddForce 7 1 2 3;odeBodySetForce 7 1 2 3;odeBodyAddTorque 7 1 2 3;odeBodySetTorque 7 1 2 3;"
                    "odeBodySetMass 7 4;odeBodySetRotation 7 1 2 3;odeBodyGetPitch 7;"},
        PassThrough{"Mass",
                    [](binding::OdeFunctions& ode) {
                        ode.odeMassCreate = [] { return Log("odeMassCreate"), OdeHandle{4}; };
                        ode.odeMassSetBoxTotal = [](OdeHandle m, float total, float x, float y, float z) {
                            Log("odeMassSetBoxTotal", m, total, x, y, z);
                        };
                        ode.odeMassSetSphereTotal = [](OdeHandle m, float total, float r) {
                            Log("odeMassSetSphereTotal", m, total, r);
                        };
                        ode.odeMassTranslate = [](OdeHandle m, float x, float y, float z) { Log("odeMassTranslate", m, x, y, z); };
                        ode.odeMassDestroy = [](OdeHandle m) { Log("odeMassDestroy", m); };
                    },
                    [] {
                        OdeMass mass = OdeMass::Create();
                        mass.SetBoxTotal(2, OdeVector::Create(1, 2, 3));
                        mass.SetSphereTotal(3, 0.5f);
                        mass.Translate(OdeVector::Create(0, 1, 0));
                        // Destroy hands handle 4 to the wrapper and then sets the mass's handle to
                        // 0, as a body's Destroy does.
                        mass.Destroy();
                        EXPECT_EQ(mass.handle, 0u);
                    },
                    "odeMassCreate;odeMassSetBoxTotal 4 2 1 2 3;odeMassSetSphereTotal 4 3 0.5;odeMassTranslate 4 0 1 0;"
                    "odeMassDestroy 4;"},
        PassThrough{"GeomShapes",
                    [](binding::OdeFunctions& ode) {
                        ode.odeCreateSphere = [](OdeHandle s, float r) { return Log("odeCreateSphere", s, r), OdeHandle{20}; };
                        ode.odeCreatePlane = [](OdeHandle s, float a, float b, float c, float d) {
                            return Log("odeCreatePlane", s, a, b, c, d), OdeHandle{21};
                        };
                        ode.odeCreateRay = [](OdeHandle s, float l) { return Log("odeCreateRay", s, l), OdeHandle{22}; };
                    },
                    [] {
                        const OdeSpace space{3};
                        EXPECT_EQ(OdeGeom::CreateSphere(space, 0.5f).handle, 20u);
                        EXPECT_EQ(OdeGeom::CreatePlane(space, 0, 1, 0, -2).handle, 21u);
                        // CreateRay is called on an empty geom, and its result is compared
                        // directly with the wrapper's handle 22. CreateSphere and CreatePlane
                        // return geoms, so their .handle is checked instead.
                        EXPECT_EQ(OdeGeom{}.CreateRay(space, 10), 22u);
                    },
                    "odeCreateSphere 3 0.5;odeCreatePlane 3 0 1 0 -2;odeCreateRay 3 10;"}),
    [](const ::testing::TestParamInfo<PassThrough>& test) { return std::string(test.param.name); });

}  // namespace
