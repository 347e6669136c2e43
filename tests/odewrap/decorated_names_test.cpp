// The wrapper publishes every name of the interface, with its byte count, and nothing else.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "odewrap/odewrap.h"
#include "platform/decorated_exports.h"
#include "platform/windows_loader.h"

// DecoratedExports answers the wrapper's own table of published names. The tests read its count
// and each entry's name, and expect the entries in the same order as the list below.
extern "C" const DecoratedExportTable* DecoratedExports();

namespace {

// The interface, family by family, in binding order.
const char* const kInterfaceNames[] = {
    // World (27)
    "_odeWorldCreate@0", "_odeWorldDestroy@4", "_odeWorldSetGravity@16", "_odeWorldGetGravity@4", "_odeWorldSetERP@8",
    "_odeWorldGetERP@4", "_odeWorldSetCFM@8", "_odeWorldGetCFM@4", "_odeWorldSetAutoDisableFlag@8",
    "_odeWorldGetAutoDisableFlag@4", "_odeWorldSetAutoDisableLinearThreshold@8",
    "_odeWorldGetAutoDisableLinearThreshold@4", "_odeWorldSetAutoDisableAngularThreshold@8",
    "_odeWorldGetAutoDisableAngularThreshold@4", "_odeWorldSetAutoDisableSteps@8", "_odeWorldGetAutoDisableSteps@4",
    "_odeWorldSetAutoDisableTime@8", "_odeWorldGetAutoDisableTime@4", "_odeWorldImpulseToForce@20", "_odeWorldStep@8",
    "_odeWorldQuickStep@8", "_odeWorldSetQuickStepNumIterations@8", "_odeWorldGetQuickStepNumIterations@4",
    "_odeWorldSetContactMaxCorrectingVel@8", "_odeWorldGetContactMaxCorrectingVel@4",
    "_odeWorldSetContactSurfaceLayer@8", "_odeWorldGetContactSurfaceLayer@4",
    // Space (13)
    "_odeSimpleSpaceCreate@4", "_odeHashSpaceCreate@4", "_odeQuadTreeSpaceCreate@32", "_odeSpaceDestroy@4",
    "_odeHashSpaceSetLevels@12", "_odeHashSpaceGetLevels@4", "_odeSpaceSetCleanup@8", "_odeSpaceGetCleanup@4",
    "_odeSpaceAdd@8", "_odeSpaceRemove@8", "_odeSpaceQuery@8", "_odeSpaceGetNumGeoms@4", "_odeSpaceGetGeom@8",
    // Body (70)
    "_odeBodyCreate@4", "_odeBodyDestroy@4", "_odeBodySetPosition@16", "_odeBodySetRotation@16",
    "_odeBodySetQuaternion@20", "_odeBodySetAxisAngle@20", "_odeBodySetLinearVel@16", "_odeBodySetAngularVel@16",
    "_odeBodyGetPosition@4", "_odeBodyGetPositionX@4", "_odeBodyGetPositionY@4", "_odeBodyGetPositionZ@4",
    "_odeBodyGetRotation@4", "_odeBodyGetQuaternion@4", "_odeBodyGetAxisAngle@4", "_odeBodyGetPitch@4",
    "_odeBodyGetYaw@4", "_odeBodyGetRoll@4", "_odeBodyGetLinearVel@4", "_odeBodyGetLinearVelX@4",
    "_odeBodyGetLinearVelY@4", "_odeBodyGetLinearVelZ@4", "_odeBodyGetAngularVel@4", "_odeBodyGetAngularVelX@4",
    "_odeBodyGetAngularVelY@4", "_odeBodyGetAngularVelZ@4", "_odeBodySetMass@8", "_odeBodyGetMass@8",
    "_odeBodyAddForce@16", "_odeBodyAddTorque@16", "_odeBodyAddRelForce@16", "_odeBodyAddRelTorque@16",
    "_odeBodyAddForceAtPos@28", "_odeBodyAddForceAtRelPos@28", "_odeBodyAddRelForceAtPos@28",
    "_odeBodyAddRelForceAtRelPos@28", "_odeBodyGetForce@4", "_odeBodyGetTorque@4", "_odeBodySetForce@16",
    "_odeBodySetTorque@16", "_odeBodyGetRelPointPos@16", "_odeBodyGetRelPointVel@16", "_odeBodyGetPointVel@16",
    "_odeBodyGetPosRelPoint@16", "_odeBodyVectorToWorld@16", "_odeBodyVectorFromWorld@16", "_odeBodyEnable@4",
    "_odeBodyDisable@4", "_odeBodyIsEnabled@4", "_odeBodySetAutoDisableFlag@8", "_odeBodyGetAutoDisableFlag@4",
    "_odeBodySetAutoDisableLinearThreshold@8", "_odeBodyGetAutoDisableLinearThreshold@4",
    "_odeBodySetAutoDisableAngularThreshold@8", "_odeBodyGetAutoDisableAngularThreshold@4",
    "_odeBodySetAutoDisableSteps@8", "_odeBodyGetAutoDisableSteps@4", "_odeBodySetAutoDisableTime@8",
    "_odeBodyGetAutoDisableTime@4", "_odeBodySetAutoDisableDefaults@4", "_odeBodySetData@8", "_odeBodyGetData@4",
    "_odeBodySetFiniteRotationMode@8", "_odeBodyGetFiniteRotationMode@4", "_odeBodySetFiniteRotationAxis@16",
    "_odeBodyGetFiniteRotationAxis@4", "_odeBodyGetNumJoints@4", "_odeBodyGetJoint@8", "_odeBodySetGravityMode@8",
    "_odeBodyGetGravityMode@4",
    // Geom (31)
    "_odeGeomDestroy@4", "_odeGeomSetData@8", "_odeGeomGetData@4", "_odeGeomSetBody@8", "_odeGeomGetBody@4",
    "_odeGeomSetPosition@16", "_odeGeomSetRotation@16", "_odeGeomSetQuaternion@20", "_odeGeomSetAxisAngle@20",
    "_odeGeomGetPosition@4", "_odeGeomGetPositionX@4", "_odeGeomGetPositionY@4", "_odeGeomGetPositionZ@4",
    "_odeGeomGetRotation@4", "_odeGeomGetQuaternion@4", "_odeGeomGetAxisAngle@4", "_odeGeomGetPitch@4",
    "_odeGeomGetYaw@4", "_odeGeomGetRoll@4", "_odeGeomGetAABBMin@4", "_odeGeomGetAABBMax@4", "_odeGeomIsSpace@4",
    "_odeGeomGetSpace@4", "_odeGeomGetClass@4", "_odeGeomSetCategoryBits@8", "_odeGeomSetCollideBits@8",
    "_odeGeomGetCategoryBits@4", "_odeGeomGetCollideBits@4", "_odeGeomEnable@4", "_odeGeomDisable@4",
    "_odeGeomIsEnabled@4",
    // Shape (38)
    "_odeCreateSphere@8", "_odeGeomSphereSetRadius@8", "_odeGeomSphereGetRadius@4", "_odeGeomSpherePointDepth@16",
    "_odeCreateBox@16", "_odeGeomBoxSetLengths@16", "_odeGeomBoxGetLengths@4", "_odeGeomBoxPointDepth@16",
    "_odeCreatePlane@20", "_odeGeomPlaneSetParams@20", "_odeGeomPlaneGetParams@4", "_odeGeomPlanePointDepth@16",
    "_odeCreateCylinder@12", "_odeGeomCylinderSetParams@12", "_odeGeomCylinderGetParams@4", "_odeCreateCCylinder@12",
    "_odeGeomCCylinderSetParams@12", "_odeGeomCCylinderGetParams@4", "_odeGeomCCylinderPointDepth@16",
    "_odeCreateRay@8", "_odeGeomRaySetLength@8", "_odeGeomRayGetLength@4", "_odeGeomRaySet@28",
    "_odeGeomRayGetStart@4", "_odeGeomRayGetDir@4", "_odeGeomTriMeshDataCreate@0", "_odeGeomTriMeshDataDestroy@4",
    "_odeGeomTriMeshDataBuildSingle@28", "_odeGeomTriMeshDataBuildSingle1@32", "_odeGeomTriMeshDataBuildSimple@20",
    "_odeCreateTriMesh@8", "_odeCreateGeomTransform@4", "_odeGeomTransformSetGeom@8", "_odeGeomTransformGetGeom@4",
    "_odeGeomTransformSetCleanup@8", "_odeGeomTransformGetCleanup@4", "_odeGeomTransformSetInfo@8",
    "_odeGeomTransformGetInfo@4",
    // Joint (83)
    "_odeJointCreateBall@8", "_odeJointCreateHinge@8", "_odeJointCreateSlider@8", "_odeJointCreateUniversal@8",
    "_odeJointCreateHinge2@8", "_odeJointCreateFixed@8", "_odeJointCreateAMotor@8", "_odeJointDestroy@4",
    "_odeJointGroupCreate@4", "_odeJointGroupDestroy@4", "_odeJointGroupEmpty@4", "_odeJointAttach@12",
    "_odeJointSetData@8", "_odeJointGetData@4", "_odeJointGetType@4", "_odeJointGetBody@8",
    "_odeJointFeedbackEnable@4", "_odeJointFeedbackDisable@4", "_odeJointFeedbackIsEnabled@4",
    "_odeJointSetFeedback@8", "_odeJointGetFeedbackForce1@4", "_odeJointGetFeedbackTorque1@4",
    "_odeJointGetFeedbackForce2@4", "_odeJointGetFeedbackTorque2@4", "_odeAreConnected@8",
    "_odeAreConnectedExcluding@12", "_odeJointSetBallAnchor@16", "_odeJointGetBallAnchor@4",
    "_odeJointGetBallAnchor2@4", "_odeJointSetHingeAnchor@16", "_odeJointSetHingeAxis@16",
    "_odeJointGetHingeAnchor@4", "_odeJointGetHingeAnchor2@4", "_odeJointGetHingeAxis@4", "_odeJointGetHingeAngle@4",
    "_odeJointGetHingeAngleRate@4", "_odeJointSetSliderAxis@16", "_odeJointGetSliderAxis@4",
    "_odeJointGetSliderPosition@4", "_odeJointGetSliderPositionRate@4", "_odeJointSetUniversalAnchor@16",
    "_odeJointSetUniversalAxis1@16", "_odeJointSetUniversalAxis2@16", "_odeJointGetUniversalAnchor@4",
    "_odeJointGetUniversalAnchor2@4", "_odeJointGetUniversalAxis1@4", "_odeJointGetUniversalAxis2@4",
    "_odeJointSetHinge2Anchor@16", "_odeJointSetHinge2Axis1@16", "_odeJointSetHinge2Axis2@16",
    "_odeJointGetHinge2Anchor@4", "_odeJointGetHinge2Anchor2@4", "_odeJointGetHinge2Axis1@4",
    "_odeJointGetHinge2Axis2@4", "_odeJointGetHinge2Angle1@4", "_odeJointGetHinge2Angle1Rate@4",
    "_odeJointGetHinge2Angle2Rate@4", "_odeJointSetFixed@4", "_odeJointSetAMotorMode@8", "_odeJointGetAMotorMode@4",
    "_odeJointSetAMotorNumAxes@8", "_odeJointGetAMotorNumAxes@4", "_odeJointSetAMotorAxis@24",
    "_odeJointGetAMotorAxis@8", "_odeJointGetAMotorAxisRel@8", "_odeJointSetAMotorAngle@12",
    "_odeJointGetAMotorAngle@8", "_odeJointGetAMotorAngleRate@8", "_odeJointSetHingeParam@12",
    "_odeJointSetSliderParam@12", "_odeJointSetHinge2Param@12", "_odeJointSetUniversalParam@12",
    "_odeJointSetAMotorParam@12", "_odeJointGetHingeParam@8", "_odeJointGetSliderParam@8",
    "_odeJointGetHinge2Param@8", "_odeJointGetUniversalParam@8", "_odeJointGetAMotorParam@8",
    "_odeJointAddHingeTorque@8", "_odeJointAddUniversalTorques@12", "_odeJointAddSliderForce@8",
    "_odeJointAddHinge2Torques@12", "_odeJointAddAMotorTorques@16",
    // Mass (17)
    "_odeMassCreate@0", "_odeMassDestroy@4", "_odeMassSetZero@4", "_odeMassSetParameters@44", "_odeMassSetSphere@12",
    "_odeMassSetSphereTotal@12", "_odeMassSetCappedCylinder@20", "_odeMassSetCappedCylinderTotal@20",
    "_odeMassSetCylinder@20", "_odeMassSetCylinderTotal@20", "_odeMassSetBox@20", "_odeMassSetBoxTotal@20",
    "_odeMassAdjust@8", "_odeMassTranslate@16", "_odeMassRotate@16", "_odeMassAdd@8", "_odeMassCenter@4",
    // Collision (6)
    "_odeSpaceCollide@12", "_odeSpaceCollide2@16", "_odeSetInternalSpaceCollideMode@4",
    "_odeGetInternalSpaceCollideMode@0", "_odeSetInternalContactSurfaceMode@4", "_odeGetInternalContactSurfaceMode@0",
    // Contact (26)
    "_odeContactSetMaxContacts@4", "_odeContactGetMaxContacts@0", "_odeContactSetMode@4", "_odeContactGetMode@0",
    "_odeContactSetMu@4", "_odeContactGetMu@0", "_odeContactSetMu2@4", "_odeContactGetMu2@0",
    "_odeContactSetFDir1@12", "_odeContactGetFDir1@0", "_odeContactSetBounce@4", "_odeContactGetBounce@0",
    "_odeContactSetBounceVel@4", "_odeContactGetBounceVel@0", "_odeContactSetSoftERP@4", "_odeContactGetSoftERP@0",
    "_odeContactSetSoftCFM@4", "_odeContactGetSoftCFM@0", "_odeContactSetMotion1@4", "_odeContactGetMotion1@0",
    "_odeContactSetMotion2@4", "_odeContactGetMotion2@0", "_odeContactSetSlip1@4", "_odeContactGetSlip1@0",
    "_odeContactSetSlip2@4", "_odeContactGetSlip2@0",
    // Geom contact (25)
    "_odeGeomContactSetMode@8", "_odeGeomContactGetMode@4", "_odeGeomContactSetMu@8", "_odeGeomContactGetMu@4",
    "_odeGeomContactSetMu2@8", "_odeGeomContactGetMu2@4", "_odeGeomContactSetFDir1@16", "_odeGeomContactGetFDir1@4",
    "_odeGeomContactSetBounce@8", "_odeGeomContactGetBounce@4", "_odeGeomContactSetBounceVel@8",
    "_odeGeomContactGetBounceVel@4", "_odeGeomContactSetSoftERP@8", "_odeGeomContactGetSoftERP@4",
    "_odeGeomContactSetSoftCFM@8", "_odeGeomContactGetSoftCFM@4", "_odeGeomContactSetMotion1@8",
    "_odeGeomContactGetMotion1@4", "_odeGeomContactSetMotion2@8", "_odeGeomContactGetMotion2@4",
    "_odeGeomContactSetSlip1@8", "_odeGeomContactGetSlip1@4", "_odeGeomContactSetSlip2@8",
    "_odeGeomContactGetSlip2@4", "_odeGeomContactSetDefaults@4",
    // Collision query (18)
    "_odeGeom1CountCollisions@4", "_odeGeom1CollisionGeom@8", "_odeGeom1CollisionX@8", "_odeGeom1CollisionY@8",
    "_odeGeom1CollisionZ@8", "_odeGeom1CollisionNX@8", "_odeGeom1CollisionNY@8", "_odeGeom1CollisionNZ@8",
    "_odeGeom1CollisionDepth@8", "_odeGeom2CountCollisions@4", "_odeGeom2CollisionGeom@8", "_odeGeom2CollisionX@8",
    "_odeGeom2CollisionY@8", "_odeGeom2CollisionZ@8", "_odeGeom2CollisionNX@8", "_odeGeom2CollisionNY@8",
    "_odeGeom2CollisionNZ@8", "_odeGeom2CollisionDepth@8",
    // Vector result (4)
    "_odeVectorW@0", "_odeVectorX@0", "_odeVectorY@0", "_odeVectorZ@0",
    // Library (3)
    "_odeCloseODE@0", "_odeGetVersion@0", "_odeWrapVersion@0",
    // Errors (2)
    "_LastError@0", "_ClearError@0",
};

// The family counts in the list's comments add up to 363 (27 + 13 + 70 + 31 + 38 + 83 + 17 + 6 +
// 26 + 25 + 18 + 4 + 3 + 2). Adding or removing a name means changing that family's comment and
// both expectations here.
TEST(OdeWrapNames, TheInterfaceHas363DistinctNames) {
    // A set keeps one copy of each string. A name listed twice therefore leaves the set one short
    // of the array, and the second expectation fails while the first still passes.
    const std::set<std::string> distinct(std::begin(kInterfaceNames), std::end(kInterfaceNames));
    // This checks the array on its own, before any library is loaded, so a name added or dropped
    // without updating the count fails here first.
    EXPECT_EQ(std::size(kInterfaceNames), 363u);
    // Distinct names matter because the table test below compares entry by entry. There, a
    // repeated name would hide an export that is missing.
    EXPECT_EQ(distinct.size(), 363u);
}

// Binds each name the way a host would: it loads the library by the name hosts use, then looks up
// every decorated string.
TEST(OdeWrapNames, EveryNameResolvesInTheLibraryLoadedByItsBaseName) {
    // With no extension in the name, LoadLibraryA appends .dll and searches the standard loader
    // path. A null module stops the test, because every lookup below needs it.
    HMODULE library = LoadLibraryA("OdeWrap");
    ASSERT_NE(library, nullptr);
    // Each lookup uses the exact decorated string, with the leading underscore and the byte count.
    // Streaming the name into the failure shows which entry is missing, and EXPECT rather than
    // ASSERT lets one run report every missing name at once.
    for (const char* name : kInterfaceNames) EXPECT_NE(GetProcAddress(library, name), nullptr) << name;
}

// The table has to match the list entry for entry. A name that is exported out of binding order
// fails, even when the set of names is right.
TEST(OdeWrapNames, TheTableListsExactlyTheInterfaceInItsOrder) {
    const DecoratedExportTable* table = DecoratedExports();
    // ASSERT on the count stops the test before the loop can index past the end of either array
    // when the table is shorter or longer than the list.
    ASSERT_EQ(table->count, std::size(kInterfaceNames));
    // EXPECT_STREQ compares the characters, not the pointers, so the table may hold its own copies
    // of the strings.
    for (std::size_t k = 0; k < table->count; ++k) EXPECT_STREQ(table->entries[k].name, kInterfaceNames[k]);
}

// Lookups are exact. The same function under another byte count, or with no decoration at all,
// must not resolve, so only the listed spellings are exported.
TEST(OdeWrapNames, ANameWithAnotherByteCountIsNotFound) {
    HMODULE library = LoadLibraryA("OdeWrap");
    // odeWorldCreate takes no arguments and is published only as @0. The @4 spelling must miss.
    EXPECT_EQ(GetProcAddress(library, "_odeWorldCreate@4"), nullptr);
    // The published name ends in @16, for a handle and three floats at four bytes each. The @12
    // spelling, one argument short, must not resolve.
    EXPECT_EQ(GetProcAddress(library, "_odeBodySetPosition@12"), nullptr);
    // The bare undecorated name must not resolve either, so no undecorated alias sits beside the
    // decorated names.
    EXPECT_EQ(GetProcAddress(library, "odeWorldCreate"), nullptr);
}

// Calls through pointers taken from GetProcAddress, the route a host uses, to show that a name
// reaches the function it is named for and not just some export.
TEST(OdeWrapNames, ABoundNameCallsItsFunction) {
    HMODULE library = LoadLibraryA("OdeWrap");
    // Each pointer is cast to the C signature that the wrapper's function is called with here. The
    // cast itself checks nothing, so the signature written here has to match the wrapper's.
    auto version = reinterpret_cast<const char* (*)()>(GetProcAddress(library, "_odeGetVersion@0"));
    ASSERT_NE(version, nullptr);
    // The version text is compared by its characters, so any change to the reported string has to
    // be mirrored here.
    EXPECT_STREQ(version(), "0.16.2");

    auto create = reinterpret_cast<OdeHandle (*)()>(GetProcAddress(library, "_odeWorldCreate@0"));
    auto setGravity = reinterpret_cast<void (*)(OdeHandle, float, float, float)>(
        GetProcAddress(library, "_odeWorldSetGravity@16"));
    // odeWorldGetGravity returns nothing. It leaves the gravity vector where the odeVector readers
    // find it, so odeVectorY must be read after it and before another call replaces the vector.
    auto getGravity = reinterpret_cast<void (*)(OdeHandle)>(GetProcAddress(library, "_odeWorldGetGravity@4"));
    auto vectorY = reinterpret_cast<float (*)()>(GetProcAddress(library, "_odeVectorY@0"));
    // A handle of 0 means that no object exists; the wrapper's refusals treat 0 as "none given".
    // The assert stops the test before that value reaches the gravity calls.
    const OdeHandle world = create();
    ASSERT_NE(world, 0u);
    // Only Y is set to a value other than zero, so a single reader is enough to prove the round
    // trip.
    setGravity(world, 0, -9.81f, 0);
    getGravity(world);
    // EXPECT_FLOAT_EQ allows a few units in the last place, which covers any conversion the value
    // goes through inside the library.
    EXPECT_FLOAT_EQ(vectorY(), -9.81f);
    // Destroys the world so that no world created here is left behind for later tests in the same
    // process.
    odeWorldDestroy(world);
}

}  // namespace
