// Every way an object dies: what dies with it is refused afterwards by name, and what only used it
// (a body's geoms and joints, a space's geoms without clean-up, a mesh's data) stays safe to use.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <ostream>
#include <string>

#include "ode_scene.h"

namespace {

using odewrap::testing::OdeScene;

using odewrap::testing::HandleText;

// A box geom that collides: a body box resting in the scene's space.
OdeHandle BoxBody(OdeScene& scene, OdeHandle* geom = nullptr) {
    // The box is created straight into the scene's space, so it takes part in every collide of
    // that space.
    const OdeHandle box = odeCreateBox(scene.space, 1, 1, 1);
    // The geom handle is written out only when a caller asks for it. Callers that need just the
    // body pass nothing.
    if (geom != nullptr) *geom = box;
    // Placed 0.4 up, a unit box reaches down to y = -0.1. Against a plane at y = 0 it already
    // overlaps by 0.1, so a single collide yields a contact, which the contact-joint row relies
    // on.
    return scene.Body(box, 0, 0.4f, 0);
}

// One row of the death test: a label, an action that kills something in a scene, one use of the
// dead handle, and the function name and object kind that the refusal must quote.
struct Death {
    const char* name;
    // Kills something and answers a handle that died with it, and the call that must refuse it.
    std::function<OdeHandle(OdeScene&)> kill;
    // Called with the dead handle. It must make the call named by function, so that the report's
    // prefix matches what is expected.
    std::function<void(OdeHandle)> use;
    // This is the name the wrapper puts at the start of its report, which is the name of the
    // function that was called.
    const char* function;
    // The word the report uses for the object, such as body, joint, geom, space, mass or mesh
    // data.
    const char* kind;
};

// gtest prints a parameter through this in failure messages, so a failing row shows its label
// instead of the raw bytes of the struct and its std::function members.
void PrintTo(const Death& death, std::ostream* out) { *out << death.name; }

class OdeWrapDeaths : public ::testing::TestWithParam<Death> {};

TEST_P(OdeWrapDeaths, LeaveHandlesThatAreRefusedAsDestroyed) {
    // Each row gets a fresh scene of its own. Rows that close ODE or destroy worlds start from
    // that scene rather than from another row's state.
    OdeScene scene;
    const Death& death = GetParam();
    // kill runs before the clear, so any report raised during set-up is discarded and only the use
    // below is checked.
    const OdeHandle dead = death.kill(scene);
    ClearError();
    ::testing::internal::CaptureStderr();
    // stderr is captured only around the use, so the captured text is the report of that one call.
    death.use(dead);
    const std::string report = ::testing::internal::GetCapturedStderr();
    // The expected text is built from the row, with HandleText formatting the handle. For the
    // first row it reads "odeBodySetPosition: handle H is a destroyed body", where H is that
    // formatted text.
    const std::string expected =
        std::string(death.function) + ": handle " + HandleText(dead) + " is a destroyed " + death.kind;
    // LastError keeps the message without a prefix. stderr gets the same message after an
    // "OdeWrap: " prefix and ending in a newline, and both must match in full.
    EXPECT_STREQ(LastError(), expected.c_str());
    EXPECT_EQ(report, "OdeWrap: " + expected + "\n");
}

// The last argument names each instantiation after its row's label, giving test names such as
// OdeWrapLifetimes/OdeWrapDeaths.LeaveHandlesThatAreRefusedAsDestroyed/DestroyedBody.
INSTANTIATE_TEST_SUITE_P(
    OdeWrapLifetimes, OdeWrapDeaths,
    ::testing::Values(
        Death{"DestroyedBody",
              [](OdeScene& scene) {
                  const OdeHandle body = odeBodyCreate(scene.world);
                  // The handle is returned after destruction. The wrapper must still know it as a
                  // body that died, not treat it as an unknown number.
                  odeBodyDestroy(body);
                  return body;
              },
              [](OdeHandle body) { odeBodySetPosition(body, 1, 2, 3); }, "odeBodySetPosition", "body"},
        Death{"BodyOfADestroyedWorld",
              [](OdeScene&) {
                  const OdeHandle world = odeWorldCreate();
                  const OdeHandle body = odeBodyCreate(world);
                  // The body is never destroyed itself. Destroying its world has to take the body
                  // down too.
                  odeWorldDestroy(world);
                  return body;
              },
              [](OdeHandle body) { odeBodyGetPositionX(body); }, "odeBodyGetPositionX", "body"},
        Death{"JointOfADestroyedWorld",
              [](OdeScene&) {
                  const OdeHandle world = odeWorldCreate();
                  // Group 0 creates the hinge outside any joint group, so only the world it
                  // belongs to can take it down.
                  const OdeHandle hinge = odeJointCreateHinge(world, 0);
                  odeWorldDestroy(world);
                  return hinge;
              },
              [](OdeHandle joint) { odeJointGetHingeAngle(joint); }, "odeJointGetHingeAngle", "joint"},
        Death{"GroupedJointOfADestroyedWorld",
              [](OdeScene& scene) {
                  const OdeHandle world = odeWorldCreate();
                  // This joint belongs both to a world of its own and to the scene's contact
                  // group. The world's death must be noted even though the group lives on.
                  const OdeHandle ball = odeJointCreateBall(world, scene.contacts);
                  odeWorldDestroy(world);
                  return ball;
              },
              [](OdeHandle joint) { odeJointAttach(joint, 0, 0); }, "odeJointAttach", "joint"},
        Death{"JointOfAnEmptiedGroup",
              [](OdeScene& scene) {
                  const OdeHandle ball = odeJointCreateBall(scene.world, scene.contacts);
                  // Emptying the group kills its joints while the scene's world is still alive.
                  odeJointGroupEmpty(scene.contacts);
                  return ball;
              },
              [](OdeHandle joint) { odeJointGetType(joint); }, "odeJointGetType", "joint"},
        Death{"JointOfADestroyedGroup",
              [](OdeScene& scene) {
                  // A private group, so destroying it leaves the scene's contact group untouched.
                  const OdeHandle group = odeJointGroupCreate(0);
                  const OdeHandle fixed = odeJointCreateFixed(scene.world, group);
                  odeJointGroupDestroy(group);
                  return fixed;
              },
              [](OdeHandle joint) { odeJointSetFixed(joint); }, "odeJointSetFixed", "joint"},
        Death{"ContactJointOfAnEmptiedGroup",
              [](OdeScene& scene) {
                  // A ground plane with normal +y through the origin. Together with the box body's
                  // overlap, it lets a single collide add a contact joint.
                  odeCreatePlane(scene.space, 0, 1, 0, 0);
                  const OdeHandle body = BoxBody(scene);
                  // The collide is given the world and the contact group, so the contact joints it
                  // makes go into scene.contacts and are attached to the body.
                  odeSpaceCollide(scene.space, scene.world, scene.contacts);
                  // The collide hands back no handle, so the contact is read from the body's joint
                  // list, where it is the only joint at index 0.
                  const OdeHandle contact = odeBodyGetJoint(body, 0);
                  EXPECT_EQ(odeJointGetType(contact), 4);  // ODE's contact joint
                  odeJointGroupEmpty(scene.contacts);
                  return contact;
              },
              [](OdeHandle joint) { odeJointGetBody(joint, 0); }, "odeJointGetBody", "joint"},
        Death{"GeomOfASpaceDestroyedWithCleanUp",
              [](OdeScene&) {
                  // Parent 0 makes a standalone space. Clean-up is left at its default, under
                  // which destroying the space also destroys the geoms in it.
                  const OdeHandle space = odeSimpleSpaceCreate(0);
                  const OdeHandle sphere = odeCreateSphere(space, 1);
                  odeSpaceDestroy(space);
                  return sphere;
              },
              [](OdeHandle geom) { odeGeomSetPosition(geom, 0, 0, 0); }, "odeGeomSetPosition", "geom"},
        Death{"SpaceNestedInASpaceDestroyedWithCleanUp",
              [](OdeScene&) {
                  // A nested space is a geom of its parent. Clean-up therefore destroys the inner
                  // space along with the outer one, and the box inside it as well.
                  const OdeHandle outer = odeHashSpaceCreate(0);
                  const OdeHandle inner = odeSimpleSpaceCreate(outer);
                  odeCreateBox(inner, 1, 1, 1);
                  odeSpaceDestroy(outer);
                  return inner;
              },
              [](OdeHandle space) { odeSpaceGetNumGeoms(space); }, "odeSpaceGetNumGeoms", "space"},
        Death{"GeomCarriedByATransformDestroyedWithCleanUp",
              [](OdeScene& scene) {
                  const OdeHandle transform = odeCreateGeomTransform(scene.space);
                  // Created in no space, so that the transform can carry it.
                  const OdeHandle sphere = odeCreateSphere(0, 1);
                  // With clean-up on, destroying the transform also destroys the geom it carries.
                  odeGeomTransformSetCleanup(transform, 1);
                  odeGeomTransformSetGeom(transform, sphere);
                  odeGeomDestroy(transform);
                  return sphere;
              },
              [](OdeHandle geom) { odeGeomSphereGetRadius(geom); }, "odeGeomSphereGetRadius", "geom"},
        Death{"GeomReplacedInATransformWithCleanUp",
              [](OdeScene& scene) {
                  const OdeHandle transform = odeCreateGeomTransform(scene.space);
                  const OdeHandle first = odeCreateSphere(0, 1);
                  odeGeomTransformSetCleanup(transform, 1);
                  odeGeomTransformSetGeom(transform, first);
                  // Under clean-up, giving the transform a new geom destroys the one it replaces.
                  // The box created inline becomes the new carried geom and is not checked.
                  odeGeomTransformSetGeom(transform, odeCreateBox(0, 1, 1, 1));
                  // The use below destroys the replaced geom a second time. That second destroy
                  // must be refused with a report instead of freeing the geom again.
                  return first;
              },
              [](OdeHandle geom) { odeGeomDestroy(geom); }, "odeGeomDestroy", "geom"},
        Death{"DestroyedMass",
              [](OdeScene&) {
                  const OdeHandle mass = odeMassCreate();
                  odeMassDestroy(mass);
                  return mass;
              },
              [](OdeHandle mass) { odeMassSetSphere(mass, 1, 1); }, "odeMassSetSphere", "mass"},
        Death{"DestroyedMeshData",
              [](OdeScene&) {
                  // Mesh data has its own kind word, "mesh data", in reports. A destroyed one must
                  // be refused even when it is only passed in to create a mesh in no space.
                  const OdeHandle data = odeGeomTriMeshDataCreate();
                  odeGeomTriMeshDataDestroy(data);
                  return data;
              },
              [](OdeHandle data) { odeCreateTriMesh(0, data); }, "odeCreateTriMesh", "mesh data"},
        Death{"BodyAfterClosingOde",
              [](OdeScene&) {
                  const OdeHandle world = odeWorldCreate();
                  const OdeHandle body = odeBodyCreate(world);
                  // Closing ODE ends every object, including the world and body made here, even
                  // though neither was destroyed directly.
                  odeCloseODE();
                  return body;
              },
              [](OdeHandle body) { odeBodyEnable(body); }, "odeBodyEnable", "body"}),
    [](const ::testing::TestParamInfo<Death>& test) { return std::string(test.param.name); });

// A body's death must not take its geoms or joints with it. They survive detached from any body,
// and later calls on them raise no error.
TEST(OdeWrapLifetimes, ABodysGeomsAndJointsOutliveItAttachedToNothing) {
    OdeScene scene;
    OdeHandle box = 0;
    // box receives the geom handle through the out parameter.
    const OdeHandle body = BoxBody(scene, &box);
    const OdeHandle hinge = odeJointCreateHinge(scene.world, 0);
    // Second body 0 ties the hinge between the body and the static environment.
    odeJointAttach(hinge, body, 0);
    odeBodyDestroy(body);
    // Clearing after set-up means the final check covers only the calls made on the survivors.
    ClearError();

    // The geom now reports no body, which is 0, and it can still be placed and read on its own.
    EXPECT_EQ(odeGeomGetBody(box), 0u);
    odeGeomSetPosition(box, 5, 0, 0);
    EXPECT_EQ(odeGeomGetPositionX(box), 5);
    EXPECT_EQ(odeJointGetBody(hinge, 0), 0u);
    // With both of its bodies gone, the hinge reads angle 0 rather than being refused.
    EXPECT_EQ(odeJointGetHingeAngle(hinge), 0);
    // The detached hinge is still in the world, and stepping has to cope with it.
    scene.Step(3);
    odeJointDestroy(hinge);
    odeGeomDestroy(box);
    // An empty LastError shows that no call since the clear was refused.
    EXPECT_STREQ(LastError(), "");
}

// ODE frees a destroyed world's bodies without telling their geoms, which would read freed memory.
TEST(OdeWrapLifetimes, GeomsOfADestroyedWorldsBodiesStayUsable) {
    OdeScene scene;
    // A second world, separate from the scene's, so that destroying it leaves the scene able to
    // step.
    const OdeHandle world = odeWorldCreate();
    const OdeHandle sphere = odeCreateSphere(scene.space, 0.5f);
    const OdeHandle body = odeBodyCreate(world);
    odeGeomSetBody(sphere, body);
    // The body's position is set while the geom follows it. The geom must keep this position after
    // the body is gone.
    odeBodySetPosition(body, 0, 3, 0);
    odeWorldDestroy(world);
    ClearError();

    // The geom is now detached and keeps the body's last position, 3 up.
    EXPECT_EQ(odeGeomGetBody(sphere), 0u);
    EXPECT_EQ(odeGeomGetPositionY(sphere), 3);
    // A radius of 0.5 at height 3 puts the bounding box's lowest y at 3 - 0.5 = 2.5, which is left
    // in the shared vector.
    odeGeomGetAABBMin(sphere);
    EXPECT_EQ(odeVectorY(), 2.5f);
    // Stepping the scene must also run without any report.
    scene.Step();
    EXPECT_STREQ(LastError(), "");
}

TEST(OdeWrapLifetimes, GeomsOfASpaceDestroyedWithoutCleanUpStayInNoSpace) {
    // No scene is needed, because this test owns its only space.
    const OdeHandle space = odeHashSpaceCreate(0);
    const OdeHandle box = odeCreateBox(space, 1, 1, 1);
    // With clean-up off, destroying the space only removes its geoms and does not destroy them.
    odeSpaceSetCleanup(space, 0);
    odeSpaceDestroy(space);
    ClearError();

    // The box is left in no space, reported as 0, and it can join another space.
    EXPECT_EQ(odeGeomGetSpace(box), 0u);
    const OdeHandle other = odeSimpleSpaceCreate(0);
    odeSpaceAdd(other, box);
    EXPECT_EQ(odeSpaceGetNumGeoms(other), 1);
    // other keeps the default clean-up, so destroying it takes the box along too and no geom is
    // left behind.
    odeSpaceDestroy(other);
    EXPECT_STREQ(LastError(), "");
}

TEST(OdeWrapLifetimes, ACarriedGeomThatDiesLeavesItsTransformEmpty) {
    OdeScene scene;
    const OdeHandle transform = odeCreateGeomTransform(scene.space);
    const OdeHandle sphere = odeCreateSphere(0, 1);
    odeGeomTransformSetCleanup(transform, 1);
    odeGeomTransformSetGeom(transform, sphere);
    // The carried geom is destroyed directly while clean-up is on. The transform's link must be
    // cleared instead of left pointing at a dead geom.
    odeGeomDestroy(sphere);
    ClearError();

    EXPECT_EQ(odeGeomTransformGetGeom(transform), 0u);
    // The scene's space holds the now empty transform, so an empty transform must go through a
    // collide without failing.
    odeSpaceCollide(scene.space, scene.world, scene.contacts);
    odeGeomDestroy(transform);
    EXPECT_STREQ(LastError(), "");
}

TEST(OdeWrapLifetimes, AGeomLetGoByATransformWithoutCleanUpLives) {
    // Neither transform turns clean-up on, and both are made in no space.
    const OdeHandle first = odeCreateGeomTransform(0);
    const OdeHandle second = odeCreateGeomTransform(0);
    const OdeHandle sphere = odeCreateSphere(0, 1);
    odeGeomTransformSetGeom(first, sphere);
    // The sphere already has a carrier, so this call is refused and second stays empty. The report
    // it raises is cleared below.
    odeGeomTransformSetGeom(second, sphere);
    EXPECT_EQ(odeGeomTransformGetGeom(second), 0u) << "a geom has one carrier";
    // Destroying first, without clean-up, releases the sphere alive instead of destroying it.
    odeGeomDestroy(first);
    ClearError();

    // Now that it is free, the sphere can be carried by second.
    odeGeomTransformSetGeom(second, sphere);
    EXPECT_EQ(odeGeomTransformGetGeom(second), sphere);
    odeGeomDestroy(second);
    // second is destroyed first, which releases the sphere again, and then the sphere is destroyed
    // by itself.
    odeGeomDestroy(sphere);
    EXPECT_STREQ(LastError(), "");
}

// One triangle under the origin, big enough to catch a falling box.
OdeHandle Floor() {
    // Twelve floats for three vertices, so each vertex takes four values: x, y, z and a zero. That
    // gives (-50, 0, -50), (50, 0, 0) and (0, 0, 50), all at y = 0.
    const float vertices[] = {-50, 0, -50, 0, 50, 0, 0, 0, 0, 0, 50, 0};
    // The single triangle, three indices into the vertices.
    const int32_t indices[] = {0, 1, 2};
    const OdeHandle data = odeGeomTriMeshDataCreate();
    odeGeomTriMeshDataBuildSimple(data, vertices, 3, indices, 3);
    // The caller gets the data handle and is the one who destroys it, or leaves it for
    // odeCloseODE.
    return data;
}

TEST(OdeWrapLifetimes, AMeshKeepsItsDataAfterTheHostDestroysIt) {
    OdeScene scene;
    const OdeHandle data = Floor();
    const OdeHandle mesh = odeCreateTriMesh(scene.space, data);
    // The host destroys the data while a mesh still uses it, and the mesh must go on colliding.
    odeGeomTriMeshDataDestroy(data);
    // A free box in no space. At height 0.4 it overlaps the floor triangle by 0.1.
    const OdeHandle box = odeCreateBox(0, 1, 1, 1);
    odeGeomSetPosition(box, 0, 0.4f, 0);
    ClearError();

    // The two geoms are collided directly, with no pass over a space.
    odeSpaceCollide2(mesh, box, scene.world, scene.contacts);
    // Summing both counts accepts the contacts whether they were recorded with the mesh as the
    // first geom or as the second.
    EXPECT_GT(odeGeom1CountCollisions(mesh) + odeGeom2CountCollisions(mesh), 0);
    odeGeomDestroy(mesh);
    odeGeomDestroy(box);
    EXPECT_STREQ(LastError(), "");
}

TEST(OdeWrapLifetimes, ClosingOdeDestroysEverythingAndStartsAfresh) {
    const OdeHandle world = odeWorldCreate();
    const OdeHandle space = odeSimpleSpaceCreate(0);
    // These handles are made inline and never kept, so only closing ODE can free them.
    odeGeomSetBody(odeCreateSphere(space, 1), odeBodyCreate(world));
    odeJointCreateBall(world, odeJointGroupCreate(0));
    odeMassCreate();
    // Mesh data that is never destroyed, to show that closing covers it as well.
    Floor();
    odeCloseODE();
    ClearError();

    // A space handle from before the close is refused as a destroyed space.
    odeSpaceDestroy(space);
    EXPECT_NE(std::string(LastError()).find("is a destroyed space"), std::string::npos);
    // A new scene built after closing has to work as it would from a fresh start.
    OdeScene scene;
    BoxBody(scene);
    scene.Step(2);
    // LastError still holds the refused destroy, so building and stepping the new scene set no
    // error of its own.
    EXPECT_NE(std::string(LastError()).find("is a destroyed space"), std::string::npos) << "no failure since";
}

}  // namespace
