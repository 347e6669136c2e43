// A handle kept past its object's death is refused for good, also once a new object of its kind has
// been made (usually in the old one's memory): the stale handle never drives the new object.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "ode_scene.h"

namespace {

using odewrap::testing::OdeScene;

using odewrap::testing::HandleText;

// One kind of object: how a host makes it in the scene, kills it, and drives it through a handle; and
// whether the object made last still looks as it did when it was made, which the use through the old
// handle would have changed had it reached it. A use that only reads has no such check: its row says why.
struct Kind {
    const char* kind;
    std::function<OdeHandle(OdeScene&)> make;
    std::function<void(OdeHandle)> kill;
    const char* useName;
    std::function<void(OdeHandle)> use;
    std::function<bool(OdeHandle)> untouched;
};

// Four floats a vertex, as odeGeomTriMeshDataBuildSimple reads them.
const float kTriangle[] = {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
const float kLargeTriangle[] = {0, 0, 0, 0, 42, 0, 0, 0, 0, 0, 42, 0};
const int32_t kCorners[] = {0, 1, 2};

// A joint group shows nothing of itself: what emptying it changes is whether the joints in it live.
OdeHandle lastGroupJoint = 0;
OdeHandle GroupWithAJoint(OdeScene& scene) {
    const OdeHandle group = odeJointGroupCreate(0);
    lastGroupJoint = odeJointCreateBall(scene.world, group);
    return group;
}

OdeHandle TriangleData(OdeScene&) {
    const OdeHandle data = odeGeomTriMeshDataCreate();
    odeGeomTriMeshDataBuildSimple(data, kTriangle, 3, kCorners, 3);
    return data;
}

// Mesh data shows its triangles in the box round a mesh made of it: how far along X they reach.
float MeshReach(OdeHandle data) {
    const OdeHandle mesh = odeCreateTriMesh(0, data);
    odeGeomGetAABBMax(mesh);
    const float reach = odeVectorX();
    odeGeomDestroy(mesh);
    return reach;
}

// A mass record shows its total mass as the W of its centre.
float TotalMass(OdeHandle mass) {
    odeMassCenter(mass);
    return odeVectorW();
}

const Kind kKinds[] = {
    {"body", [](OdeScene& scene) { return odeBodyCreate(scene.world); }, odeBodyDestroy, "odeBodySetPosition",
     [](OdeHandle h) { odeBodySetPosition(h, 42, 0, 0); }, [](OdeHandle h) { return odeBodyGetPositionX(h) == 0; }},
    {"geom", [](OdeScene& scene) { return odeCreateSphere(scene.space, 1); }, odeGeomDestroy,
     "odeGeomSphereSetRadius", [](OdeHandle h) { odeGeomSphereSetRadius(h, 42); },
     [](OdeHandle h) { return odeGeomSphereGetRadius(h) == 1; }},
    {"space", [](OdeScene& scene) { return odeSimpleSpaceCreate(scene.space); }, odeSpaceDestroy, "odeSpaceAdd",
     [](OdeHandle h) { odeSpaceAdd(h, odeCreateSphere(0, 1)); }, [](OdeHandle h) { return odeSpaceGetNumGeoms(h) == 0; }},
    {"world", [](OdeScene&) { return odeWorldCreate(); }, odeWorldDestroy, "odeWorldSetERP",
     [](OdeHandle h) { odeWorldSetERP(h, 0.42f); }, [](OdeHandle h) { return odeWorldGetERP(h) != 0.42f; }},
    {"joint", [](OdeScene& scene) { return odeJointCreateBall(scene.world, 0); }, odeJointDestroy, "odeJointSetData",
     [](OdeHandle h) { odeJointSetData(h, 42); }, [](OdeHandle h) { return odeJointGetData(h) == 0; }},
    {"joint group", GroupWithAJoint, odeJointGroupDestroy, "odeJointGroupEmpty", odeJointGroupEmpty,
     [](OdeHandle) { return odeJointGetType(lastGroupJoint) == 1; }},
    {"geom", [](OdeScene& scene) { return odeCreateGeomTransform(scene.space); }, odeGeomDestroy,
     "odeGeomTransformSetInfo", [](OdeHandle h) { odeGeomTransformSetInfo(h, 1); },
     [](OdeHandle h) { return odeGeomTransformGetInfo(h) == 0; }},
    // Making a mesh only reads the data: had the old handle reached the new data, the data would be as it was.
    {"mesh data", TriangleData, odeGeomTriMeshDataDestroy, "odeCreateTriMesh",
     [](OdeHandle h) { odeCreateTriMesh(0, h); }, nullptr},
    {"mesh data", TriangleData, odeGeomTriMeshDataDestroy, "odeGeomTriMeshDataBuildSimple",
     [](OdeHandle h) { odeGeomTriMeshDataBuildSimple(h, kLargeTriangle, 3, kCorners, 3); },
     [](OdeHandle h) { return MeshReach(h) == 1; }},
    {"mass", [](OdeScene&) { return odeMassCreate(); }, odeMassDestroy, "odeMassSetSphereTotal",
     [](OdeHandle h) { odeMassSetSphereTotal(h, 42, 1); }, [](OdeHandle h) { return TotalMass(h) == 0; }},
};

TEST(OdeWrapStaleHandles, NoKindOfObjectLetsAnOldHandleDriveTheNextOne) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(std::string(kind.kind) + ", then " + kind.useName + " on its old handle");
        OdeScene scene;
        const OdeHandle old = kind.make(scene);
        ASSERT_NE(old, 0u) << LastError();
        kind.kill(old);
        const OdeHandle made = kind.make(scene);
        ASSERT_NE(made, 0u) << LastError();
        EXPECT_NE(made, old);
        ClearError();
        ::testing::internal::CaptureStderr();
        kind.use(old);
        ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::string(LastError()),
                  std::string(kind.useName) + ": handle " + HandleText(old) + " is a destroyed " + kind.kind);
        if (kind.untouched) {
            EXPECT_TRUE(kind.untouched(made)) << "the old handle reached the new " << kind.kind;
        }
        ClearError();
        kind.use(made);
        EXPECT_STREQ(LastError(), "") << "the new handle works";
    }
}

// One object, one handle: what ODE answers about an object comes back as the handle the host holds.
TEST(OdeWrapStaleHandles, ObjectsReachedThroughOthersAnswerTheHandlesTheHostWasGiven) {
    OdeScene scene;
    const OdeHandle sphere = odeCreateSphere(scene.space, 0.5f);
    const OdeHandle body = scene.Body(sphere, 0, 2, 0);
    const OdeHandle joint = odeJointCreateBall(scene.world, 0);
    odeJointAttach(joint, body, 0);
    const OdeHandle transform = odeCreateGeomTransform(scene.space);
    const OdeHandle carried = odeCreateSphere(0, 0.25f);
    odeGeomTransformSetGeom(transform, carried);
    EXPECT_EQ(odeGeomGetBody(sphere), body);
    EXPECT_EQ(odeGeomGetSpace(sphere), scene.space);
    EXPECT_EQ(odeBodyGetJoint(body, 0), joint);
    EXPECT_EQ(odeJointGetBody(joint, 0), body);
    EXPECT_EQ(odeGeomTransformGetGeom(transform), carried);
    EXPECT_STREQ(LastError(), "");
}

}  // namespace
