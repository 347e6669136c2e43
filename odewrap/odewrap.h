/* OdeWrap: the Open Dynamics Engine (ODE 0.16) behind one flat C interface.
 *
 * Every ODE object crosses this interface as an OdeHandle: an opaque number the library hands out,
 * below 2^53 and never reused, so a handle of an object that died is refused for good; hosts pass
 * handles back and compare them for equality, nothing else (0 stands for none). Reals cross as
 * 32-bit floats (ODE itself computes in double precision), counts, flags and modes as 32-bit
 * integers. Angles are in radians, as everywhere in ODE. Each function is also published under its
 * decorated name "_Name@Bytes" (4 bytes per argument), which is how hosts bind it at run time.
 *
 * Getters that yield a vector or a quaternion return nothing themselves: they write the vector
 * result, which odeVectorW/X/Y/Z then read until the next such getter. A three-part vector sets W
 * to 0. Orientations given as "rotation" are Euler angles (pitch about X, yaw about Y, roll about
 * Z): the turn is Rz(roll) * Ry(yaw) * Rx(pitch), so pitch is applied first.
 *
 * A collision pass (odeSpaceCollide, odeSpaceCollide2) runs the library's own near callback: every
 * contact it finds becomes a contact joint in the given world and joint group, with the contact
 * surface of the global contact settings (odeContact...) or of a geom that has its own
 * (odeGeomContact...), and is recorded for the collision queries of both geoms (odeGeom1...,
 * odeGeom2...) until the next pass.
 *
 * Misuse never ends the program: a handle that is 0 where an object is needed, that names an
 * object already destroyed (or destroyed with its world, space, group or transform), an object of
 * another kind, or nothing this library gave out; NaN or infinite positions, points, orientations,
 * velocities, forces, masses, sizes and step sizes (infinity stays allowed where it means "no
 * limit": joint stops, friction); and what ODE itself refuses (a box passed as a sphere, a joint
 * of another type, an invalid mass). The function writes "OdeWrap: <function>: <reason>" to
 * standard error (e.g. "handle 0x42000003 is a destroyed body", "... is a geom, not a body"),
 * keeps it for LastError, changes nothing and returns 0.
 *
 * This file is also the one list of the library's exports: it is read again with ODEWRAP_EXPORT
 * defined to build the table of decorated names and the host's binding. */

#ifndef ODEWRAP_TYPES_H
#define ODEWRAP_TYPES_H

#include <stdint.h>

/* The address of an ODE object (world, space, body, geom, joint, joint group, mass, mesh data). */
typedef uintptr_t OdeHandle;

#ifdef __cplusplus
#define ODEWRAP_API extern "C" __attribute__((visibility("default")))
#else
#define ODEWRAP_API __attribute__((visibility("default")))
#endif

#endif /* ODEWRAP_TYPES_H */

#ifndef ODEWRAP_EXPORT
#define ODEWRAP_EXPORT(Result, Name, Parameters) ODEWRAP_API Result Name Parameters;
#define ODEWRAP_EXPORT_DECLARES
#endif

/* ---- World ------------------------------------------------------------------------------- */

/// Creates a world with ODE's defaults (no gravity). The world.
ODEWRAP_EXPORT(OdeHandle, odeWorldCreate, (void))
/// Destroys the world and every joint in it; its bodies are destroyed too.
ODEWRAP_EXPORT(void, odeWorldDestroy, (OdeHandle world))
/// Sets the world's gravity vector.
ODEWRAP_EXPORT(void, odeWorldSetGravity, (OdeHandle world, float x, float y, float z))
/// Writes the world's gravity into the vector result.
ODEWRAP_EXPORT(void, odeWorldGetGravity, (OdeHandle world))
/// Sets the global error reduction parameter (0 to 1).
ODEWRAP_EXPORT(void, odeWorldSetERP, (OdeHandle world, float erp))
/// The global error reduction parameter.
ODEWRAP_EXPORT(float, odeWorldGetERP, (OdeHandle world))
/// Sets the global constraint force mixing value.
ODEWRAP_EXPORT(void, odeWorldSetCFM, (OdeHandle world, float cfm))
/// The global constraint force mixing value.
ODEWRAP_EXPORT(float, odeWorldGetCFM, (OdeHandle world))
/// Sets whether new bodies of the world disable themselves when at rest (non-zero: yes).
ODEWRAP_EXPORT(void, odeWorldSetAutoDisableFlag, (OdeHandle world, int32_t flag))
/// 1 when new bodies disable themselves at rest, else 0.
ODEWRAP_EXPORT(int32_t, odeWorldGetAutoDisableFlag, (OdeHandle world))
/// Sets the linear speed below which new bodies count as resting.
ODEWRAP_EXPORT(void, odeWorldSetAutoDisableLinearThreshold, (OdeHandle world, float threshold))
/// The linear speed below which new bodies count as resting.
ODEWRAP_EXPORT(float, odeWorldGetAutoDisableLinearThreshold, (OdeHandle world))
/// Sets the angular speed below which new bodies count as resting.
ODEWRAP_EXPORT(void, odeWorldSetAutoDisableAngularThreshold, (OdeHandle world, float threshold))
/// The angular speed below which new bodies count as resting.
ODEWRAP_EXPORT(float, odeWorldGetAutoDisableAngularThreshold, (OdeHandle world))
/// Sets how many steps a new body must rest before it disables itself.
ODEWRAP_EXPORT(void, odeWorldSetAutoDisableSteps, (OdeHandle world, int32_t steps))
/// How many steps a new body must rest before it disables itself.
ODEWRAP_EXPORT(int32_t, odeWorldGetAutoDisableSteps, (OdeHandle world))
/// Sets how many seconds a new body must rest before it disables itself.
ODEWRAP_EXPORT(void, odeWorldSetAutoDisableTime, (OdeHandle world, float seconds))
/// How many seconds a new body must rest before it disables itself.
ODEWRAP_EXPORT(float, odeWorldGetAutoDisableTime, (OdeHandle world))
/// Writes into the vector result the force that, applied for one step of the given size, gives the impulse.
ODEWRAP_EXPORT(void, odeWorldImpulseToForce, (OdeHandle world, float stepSize, float x, float y, float z))
/// Advances the world by one step with the exact (big-matrix) solver.
ODEWRAP_EXPORT(void, odeWorldStep, (OdeHandle world, float stepSize))
/// Advances the world by one step with the iterative solver.
ODEWRAP_EXPORT(void, odeWorldQuickStep, (OdeHandle world, float stepSize))
/// Sets the iterative solver's iteration count.
ODEWRAP_EXPORT(void, odeWorldSetQuickStepNumIterations, (OdeHandle world, int32_t iterations))
/// The iterative solver's iteration count.
ODEWRAP_EXPORT(int32_t, odeWorldGetQuickStepNumIterations, (OdeHandle world))
/// Sets the largest speed at which contacts push overlapping bodies apart.
ODEWRAP_EXPORT(void, odeWorldSetContactMaxCorrectingVel, (OdeHandle world, float speed))
/// The largest speed at which contacts push overlapping bodies apart.
ODEWRAP_EXPORT(float, odeWorldGetContactMaxCorrectingVel, (OdeHandle world))
/// Sets the depth to which bodies may sink into each other before contacts push back.
ODEWRAP_EXPORT(void, odeWorldSetContactSurfaceLayer, (OdeHandle world, float depth))
/// The depth to which bodies may sink into each other before contacts push back.
ODEWRAP_EXPORT(float, odeWorldGetContactSurfaceLayer, (OdeHandle world))

/* ---- Spaces ------------------------------------------------------------------------------ */

/// Creates a simple space (every pair tested) inside a parent space, or at the top when 0. The space.
ODEWRAP_EXPORT(OdeHandle, odeSimpleSpaceCreate, (OdeHandle parentSpace))
/// Creates a hashed space inside a parent space, or at the top when 0. The space.
ODEWRAP_EXPORT(OdeHandle, odeHashSpaceCreate, (OdeHandle parentSpace))
/// Creates a quad-tree space over the box of the given centre and half extents with a tree depth from 0 (one cell) to 10; negative extents and other depths are refused. The space.
ODEWRAP_EXPORT(OdeHandle, odeQuadTreeSpaceCreate, (OdeHandle parentSpace, float centreX, float centreY, float centreZ, float extentX, float extentY, float extentZ, int32_t depth))
/// Destroys the space, and its geoms when its clean-up flag is set (the default).
ODEWRAP_EXPORT(void, odeSpaceDestroy, (OdeHandle space))
/// Sets a hashed space's smallest and largest cell sizes as powers of two.
ODEWRAP_EXPORT(void, odeHashSpaceSetLevels, (OdeHandle space, int32_t minimumLevel, int32_t maximumLevel))
/// Writes a hashed space's levels into the vector result: X the smallest, Y the largest.
ODEWRAP_EXPORT(void, odeHashSpaceGetLevels, (OdeHandle space))
/// Sets whether destroying the space destroys its geoms (non-zero: yes).
ODEWRAP_EXPORT(void, odeSpaceSetCleanup, (OdeHandle space, int32_t cleanup))
/// 1 when destroying the space destroys its geoms, else 0.
ODEWRAP_EXPORT(int32_t, odeSpaceGetCleanup, (OdeHandle space))
/// Adds a geom that is in no space to the space.
ODEWRAP_EXPORT(void, odeSpaceAdd, (OdeHandle space, OdeHandle geom))
/// Takes the geom out of the space.
ODEWRAP_EXPORT(void, odeSpaceRemove, (OdeHandle space, OdeHandle geom))
/// 1 when the geom is in the space, else 0.
ODEWRAP_EXPORT(int32_t, odeSpaceQuery, (OdeHandle space, OdeHandle geom))
/// The number of geoms (nested spaces included) directly in the space.
ODEWRAP_EXPORT(int32_t, odeSpaceGetNumGeoms, (OdeHandle space))
/// The geom at a position from 0 to odeSpaceGetNumGeoms - 1; 0 outside that range.
ODEWRAP_EXPORT(OdeHandle, odeSpaceGetGeom, (OdeHandle space, int32_t index))

/* ---- Bodies ------------------------------------------------------------------------------ */

/// Creates a body at the origin, unturned, at rest, with a unit-mass sphere, in the world. The body.
ODEWRAP_EXPORT(OdeHandle, odeBodyCreate, (OdeHandle world))
/// Destroys the body; joints attached to it stay, attached to nothing on its side.
ODEWRAP_EXPORT(void, odeBodyDestroy, (OdeHandle body))
/// Places the body's centre of mass.
ODEWRAP_EXPORT(void, odeBodySetPosition, (OdeHandle body, float x, float y, float z))
/// Turns the body to the given Euler angles.
ODEWRAP_EXPORT(void, odeBodySetRotation, (OdeHandle body, float pitch, float yaw, float roll))
/// Turns the body to a quaternion (normalised by ODE).
ODEWRAP_EXPORT(void, odeBodySetQuaternion, (OdeHandle body, float w, float x, float y, float z))
/// Turns the body by an angle about an axis from the unturned orientation; a zero axis leaves it unturned.
ODEWRAP_EXPORT(void, odeBodySetAxisAngle, (OdeHandle body, float axisX, float axisY, float axisZ, float angle))
/// Sets the linear velocity.
ODEWRAP_EXPORT(void, odeBodySetLinearVel, (OdeHandle body, float x, float y, float z))
/// Sets the angular velocity (radians per second about each world axis).
ODEWRAP_EXPORT(void, odeBodySetAngularVel, (OdeHandle body, float x, float y, float z))
/// Writes the body's position into the vector result.
ODEWRAP_EXPORT(void, odeBodyGetPosition, (OdeHandle body))
/// The body's X position.
ODEWRAP_EXPORT(float, odeBodyGetPositionX, (OdeHandle body))
/// The body's Y position.
ODEWRAP_EXPORT(float, odeBodyGetPositionY, (OdeHandle body))
/// The body's Z position.
ODEWRAP_EXPORT(float, odeBodyGetPositionZ, (OdeHandle body))
/// Writes the body's Euler angles into the vector result: X pitch, Y yaw, Z roll.
ODEWRAP_EXPORT(void, odeBodyGetRotation, (OdeHandle body))
/// Writes the body's quaternion into the vector result (W, X, Y, Z).
ODEWRAP_EXPORT(void, odeBodyGetQuaternion, (OdeHandle body))
/// Writes the body's orientation as an axis (X, Y, Z) and an angle (W) into the vector result.
ODEWRAP_EXPORT(void, odeBodyGetAxisAngle, (OdeHandle body))
/// The body's pitch: its Euler angle about X.
ODEWRAP_EXPORT(float, odeBodyGetPitch, (OdeHandle body))
/// The body's yaw: its Euler angle about Y.
ODEWRAP_EXPORT(float, odeBodyGetYaw, (OdeHandle body))
/// The body's roll: its Euler angle about Z.
ODEWRAP_EXPORT(float, odeBodyGetRoll, (OdeHandle body))
/// Writes the body's linear velocity into the vector result.
ODEWRAP_EXPORT(void, odeBodyGetLinearVel, (OdeHandle body))
/// The X part of the body's linear velocity.
ODEWRAP_EXPORT(float, odeBodyGetLinearVelX, (OdeHandle body))
/// The Y part of the body's linear velocity.
ODEWRAP_EXPORT(float, odeBodyGetLinearVelY, (OdeHandle body))
/// The Z part of the body's linear velocity.
ODEWRAP_EXPORT(float, odeBodyGetLinearVelZ, (OdeHandle body))
/// Writes the body's angular velocity into the vector result.
ODEWRAP_EXPORT(void, odeBodyGetAngularVel, (OdeHandle body))
/// The X part of the body's angular velocity.
ODEWRAP_EXPORT(float, odeBodyGetAngularVelX, (OdeHandle body))
/// The Y part of the body's angular velocity.
ODEWRAP_EXPORT(float, odeBodyGetAngularVelY, (OdeHandle body))
/// The Z part of the body's angular velocity.
ODEWRAP_EXPORT(float, odeBodyGetAngularVelZ, (OdeHandle body))
/// Gives the body the mass of a mass record (its centre must be at the origin; ODE refuses others).
ODEWRAP_EXPORT(void, odeBodySetMass, (OdeHandle body, OdeHandle mass))
/// Copies the body's mass into a mass record.
ODEWRAP_EXPORT(void, odeBodyGetMass, (OdeHandle body, OdeHandle mass))
/// Adds a force in world axes at the centre of mass, for the next step.
ODEWRAP_EXPORT(void, odeBodyAddForce, (OdeHandle body, float x, float y, float z))
/// Adds a torque in world axes, for the next step.
ODEWRAP_EXPORT(void, odeBodyAddTorque, (OdeHandle body, float x, float y, float z))
/// Adds a force in the body's own axes at the centre of mass.
ODEWRAP_EXPORT(void, odeBodyAddRelForce, (OdeHandle body, float x, float y, float z))
/// Adds a torque in the body's own axes.
ODEWRAP_EXPORT(void, odeBodyAddRelTorque, (OdeHandle body, float x, float y, float z))
/// Adds a world force at a world point.
ODEWRAP_EXPORT(void, odeBodyAddForceAtPos, (OdeHandle body, float forceX, float forceY, float forceZ, float pointX, float pointY, float pointZ))
/// Adds a world force at a point in the body's own frame.
ODEWRAP_EXPORT(void, odeBodyAddForceAtRelPos, (OdeHandle body, float forceX, float forceY, float forceZ, float pointX, float pointY, float pointZ))
/// Adds a force in the body's own axes at a world point.
ODEWRAP_EXPORT(void, odeBodyAddRelForceAtPos, (OdeHandle body, float forceX, float forceY, float forceZ, float pointX, float pointY, float pointZ))
/// Adds a force in the body's own axes at a point in its own frame.
ODEWRAP_EXPORT(void, odeBodyAddRelForceAtRelPos, (OdeHandle body, float forceX, float forceY, float forceZ, float pointX, float pointY, float pointZ))
/// Writes the force gathered for the next step into the vector result.
ODEWRAP_EXPORT(void, odeBodyGetForce, (OdeHandle body))
/// Writes the torque gathered for the next step into the vector result.
ODEWRAP_EXPORT(void, odeBodyGetTorque, (OdeHandle body))
/// Replaces the force gathered for the next step.
ODEWRAP_EXPORT(void, odeBodySetForce, (OdeHandle body, float x, float y, float z))
/// Replaces the torque gathered for the next step.
ODEWRAP_EXPORT(void, odeBodySetTorque, (OdeHandle body, float x, float y, float z))
/// Writes into the vector result where a point of the body's frame is in the world.
ODEWRAP_EXPORT(void, odeBodyGetRelPointPos, (OdeHandle body, float x, float y, float z))
/// Writes into the vector result the world velocity of a point of the body's frame.
ODEWRAP_EXPORT(void, odeBodyGetRelPointVel, (OdeHandle body, float x, float y, float z))
/// Writes into the vector result the velocity of the body at a world point.
ODEWRAP_EXPORT(void, odeBodyGetPointVel, (OdeHandle body, float x, float y, float z))
/// Writes into the vector result where a world point is in the body's frame.
ODEWRAP_EXPORT(void, odeBodyGetPosRelPoint, (OdeHandle body, float x, float y, float z))
/// Writes into the vector result a vector of the body's axes turned into world axes.
ODEWRAP_EXPORT(void, odeBodyVectorToWorld, (OdeHandle body, float x, float y, float z))
/// Writes into the vector result a world vector turned into the body's axes.
ODEWRAP_EXPORT(void, odeBodyVectorFromWorld, (OdeHandle body, float x, float y, float z))
/// Wakes the body: it moves again in the next step.
ODEWRAP_EXPORT(void, odeBodyEnable, (OdeHandle body))
/// Puts the body to sleep: steps leave it where it is until something wakes it.
ODEWRAP_EXPORT(void, odeBodyDisable, (OdeHandle body))
/// 1 when the body is awake, else 0.
ODEWRAP_EXPORT(int32_t, odeBodyIsEnabled, (OdeHandle body))
/// Sets whether the body disables itself when at rest (non-zero: yes).
ODEWRAP_EXPORT(void, odeBodySetAutoDisableFlag, (OdeHandle body, int32_t flag))
/// 1 when the body disables itself at rest, else 0.
ODEWRAP_EXPORT(int32_t, odeBodyGetAutoDisableFlag, (OdeHandle body))
/// Sets the linear speed below which the body counts as resting.
ODEWRAP_EXPORT(void, odeBodySetAutoDisableLinearThreshold, (OdeHandle body, float threshold))
/// The linear speed below which the body counts as resting.
ODEWRAP_EXPORT(float, odeBodyGetAutoDisableLinearThreshold, (OdeHandle body))
/// Sets the angular speed below which the body counts as resting.
ODEWRAP_EXPORT(void, odeBodySetAutoDisableAngularThreshold, (OdeHandle body, float threshold))
/// The angular speed below which the body counts as resting.
ODEWRAP_EXPORT(float, odeBodyGetAutoDisableAngularThreshold, (OdeHandle body))
/// Sets how many steps the body must rest before it disables itself.
ODEWRAP_EXPORT(void, odeBodySetAutoDisableSteps, (OdeHandle body, int32_t steps))
/// How many steps the body must rest before it disables itself.
ODEWRAP_EXPORT(int32_t, odeBodyGetAutoDisableSteps, (OdeHandle body))
/// Sets how many seconds the body must rest before it disables itself.
ODEWRAP_EXPORT(void, odeBodySetAutoDisableTime, (OdeHandle body, float seconds))
/// How many seconds the body must rest before it disables itself.
ODEWRAP_EXPORT(float, odeBodyGetAutoDisableTime, (OdeHandle body))
/// Gives the body its world's automatic-disabling settings again.
ODEWRAP_EXPORT(void, odeBodySetAutoDisableDefaults, (OdeHandle body))
/// Stores a value of the caller's with the body.
ODEWRAP_EXPORT(void, odeBodySetData, (OdeHandle body, OdeHandle data))
/// The value stored with odeBodySetData; 0 before.
ODEWRAP_EXPORT(OdeHandle, odeBodyGetData, (OdeHandle body))
/// Selects the body's rotation update: 0 infinitesimal, 1 finite (for fast spinning bodies).
ODEWRAP_EXPORT(void, odeBodySetFiniteRotationMode, (OdeHandle body, int32_t mode))
/// The body's rotation update: 0 infinitesimal, 1 finite.
ODEWRAP_EXPORT(int32_t, odeBodyGetFiniteRotationMode, (OdeHandle body))
/// Sets the axis about which finite rotation is applied; a zero axis means all of the rotation.
ODEWRAP_EXPORT(void, odeBodySetFiniteRotationAxis, (OdeHandle body, float x, float y, float z))
/// Writes the finite rotation axis into the vector result.
ODEWRAP_EXPORT(void, odeBodyGetFiniteRotationAxis, (OdeHandle body))
/// The number of joints attached to the body.
ODEWRAP_EXPORT(int32_t, odeBodyGetNumJoints, (OdeHandle body))
/// The joint at a position from 0 to odeBodyGetNumJoints - 1; 0 outside that range.
ODEWRAP_EXPORT(OdeHandle, odeBodyGetJoint, (OdeHandle body, int32_t index))
/// Sets whether the world's gravity acts on the body (non-zero: yes, the default).
ODEWRAP_EXPORT(void, odeBodySetGravityMode, (OdeHandle body, int32_t mode))
/// 1 when gravity acts on the body, else 0.
ODEWRAP_EXPORT(int32_t, odeBodyGetGravityMode, (OdeHandle body))

/* ---- Geoms in general ---------------------------------------------------------------------- */

/// Destroys the geom (taking it out of its space) and forgets its contact settings and collision records.
ODEWRAP_EXPORT(void, odeGeomDestroy, (OdeHandle geom))
/// Stores a value of the caller's with the geom.
ODEWRAP_EXPORT(void, odeGeomSetData, (OdeHandle geom, OdeHandle data))
/// The value stored with odeGeomSetData; 0 before.
ODEWRAP_EXPORT(OdeHandle, odeGeomGetData, (OdeHandle geom))
/// Makes the geom follow a body (0: no body, the geom stays where it is).
ODEWRAP_EXPORT(void, odeGeomSetBody, (OdeHandle geom, OdeHandle body))
/// The body the geom follows, or 0.
ODEWRAP_EXPORT(OdeHandle, odeGeomGetBody, (OdeHandle geom))
/// Places a placeable geom (moving its body, if any).
ODEWRAP_EXPORT(void, odeGeomSetPosition, (OdeHandle geom, float x, float y, float z))
/// Turns a placeable geom to the given Euler angles.
ODEWRAP_EXPORT(void, odeGeomSetRotation, (OdeHandle geom, float pitch, float yaw, float roll))
/// Turns a placeable geom to a quaternion.
ODEWRAP_EXPORT(void, odeGeomSetQuaternion, (OdeHandle geom, float w, float x, float y, float z))
/// Turns a placeable geom by an angle about an axis from the unturned orientation.
ODEWRAP_EXPORT(void, odeGeomSetAxisAngle, (OdeHandle geom, float axisX, float axisY, float axisZ, float angle))
/// Writes a placeable geom's position into the vector result.
ODEWRAP_EXPORT(void, odeGeomGetPosition, (OdeHandle geom))
/// A placeable geom's X position.
ODEWRAP_EXPORT(float, odeGeomGetPositionX, (OdeHandle geom))
/// A placeable geom's Y position.
ODEWRAP_EXPORT(float, odeGeomGetPositionY, (OdeHandle geom))
/// A placeable geom's Z position.
ODEWRAP_EXPORT(float, odeGeomGetPositionZ, (OdeHandle geom))
/// Writes a placeable geom's Euler angles into the vector result: X pitch, Y yaw, Z roll.
ODEWRAP_EXPORT(void, odeGeomGetRotation, (OdeHandle geom))
/// Writes a placeable geom's quaternion into the vector result (W, X, Y, Z).
ODEWRAP_EXPORT(void, odeGeomGetQuaternion, (OdeHandle geom))
/// Writes a placeable geom's orientation as an axis (X, Y, Z) and an angle (W) into the vector result.
ODEWRAP_EXPORT(void, odeGeomGetAxisAngle, (OdeHandle geom))
/// A placeable geom's pitch: its Euler angle about X.
ODEWRAP_EXPORT(float, odeGeomGetPitch, (OdeHandle geom))
/// A placeable geom's yaw: its Euler angle about Y.
ODEWRAP_EXPORT(float, odeGeomGetYaw, (OdeHandle geom))
/// A placeable geom's roll: its Euler angle about Z.
ODEWRAP_EXPORT(float, odeGeomGetRoll, (OdeHandle geom))
/// Writes the low corner of the geom's axis-aligned bounding box into the vector result.
ODEWRAP_EXPORT(void, odeGeomGetAABBMin, (OdeHandle geom))
/// Writes the high corner of the geom's axis-aligned bounding box into the vector result.
ODEWRAP_EXPORT(void, odeGeomGetAABBMax, (OdeHandle geom))
/// 1 when the geom is a space, else 0.
ODEWRAP_EXPORT(int32_t, odeGeomIsSpace, (OdeHandle geom))
/// The space that holds the geom, or 0.
ODEWRAP_EXPORT(OdeHandle, odeGeomGetSpace, (OdeHandle geom))
/// ODE's class number of the geom: 0 sphere, 1 box, 2 capped cylinder, 3 cylinder, 4 plane, 5 ray, 7 geom transform, 8 triangle mesh, 10 and up spaces.
ODEWRAP_EXPORT(int32_t, odeGeomGetClass, (OdeHandle geom))
/// Sets the geom's category bits (the low 32; the others stay set).
ODEWRAP_EXPORT(void, odeGeomSetCategoryBits, (OdeHandle geom, int32_t bits))
/// Sets the geom's collide bits: it is tested only against geoms in a category it names (the low 32; the others stay set).
ODEWRAP_EXPORT(void, odeGeomSetCollideBits, (OdeHandle geom, int32_t bits))
/// The low 32 category bits (-1: all).
ODEWRAP_EXPORT(int32_t, odeGeomGetCategoryBits, (OdeHandle geom))
/// The low 32 collide bits (-1: all).
ODEWRAP_EXPORT(int32_t, odeGeomGetCollideBits, (OdeHandle geom))
/// Lets the geom take part in collision passes again.
ODEWRAP_EXPORT(void, odeGeomEnable, (OdeHandle geom))
/// Keeps the geom out of collision passes.
ODEWRAP_EXPORT(void, odeGeomDisable, (OdeHandle geom))
/// 1 when the geom takes part in collision passes, else 0.
ODEWRAP_EXPORT(int32_t, odeGeomIsEnabled, (OdeHandle geom))

/* ---- Shapes --------------------------------------------------------------------------------
 * Every create function puts the new geom into the given space, or into none when 0. */

/// Creates a sphere of the given radius at the origin. The geom.
ODEWRAP_EXPORT(OdeHandle, odeCreateSphere, (OdeHandle space, float radius))
/// Sets a sphere's radius.
ODEWRAP_EXPORT(void, odeGeomSphereSetRadius, (OdeHandle sphere, float radius))
/// A sphere's radius.
ODEWRAP_EXPORT(float, odeGeomSphereGetRadius, (OdeHandle sphere))
/// How deep a world point lies inside a sphere: positive inside, 0 on its surface, negative outside.
ODEWRAP_EXPORT(float, odeGeomSpherePointDepth, (OdeHandle sphere, float x, float y, float z))
/// Creates a box with the given side lengths at the origin. The geom.
ODEWRAP_EXPORT(OdeHandle, odeCreateBox, (OdeHandle space, float lengthX, float lengthY, float lengthZ))
/// Sets a box's side lengths.
ODEWRAP_EXPORT(void, odeGeomBoxSetLengths, (OdeHandle box, float lengthX, float lengthY, float lengthZ))
/// Writes a box's side lengths into the vector result.
ODEWRAP_EXPORT(void, odeGeomBoxGetLengths, (OdeHandle box))
/// How deep a world point lies inside a box: positive inside, 0 on its surface, negative outside.
ODEWRAP_EXPORT(float, odeGeomBoxPointDepth, (OdeHandle box, float x, float y, float z))
/// Creates the plane a*x + b*y + c*z = d; the solid side is behind its normal (a, b, c). The geom, never placeable.
ODEWRAP_EXPORT(OdeHandle, odeCreatePlane, (OdeHandle space, float a, float b, float c, float d))
/// Sets a plane's parameters (normalised by ODE).
ODEWRAP_EXPORT(void, odeGeomPlaneSetParams, (OdeHandle plane, float a, float b, float c, float d))
/// Writes a plane's parameters into the vector result: X a, Y b, Z c, W d.
ODEWRAP_EXPORT(void, odeGeomPlaneGetParams, (OdeHandle plane))
/// How deep a world point lies behind a plane: positive behind, negative in front.
ODEWRAP_EXPORT(float, odeGeomPlanePointDepth, (OdeHandle plane, float x, float y, float z))
/// Creates a flat-ended cylinder along its own Z axis, centred on the origin. The geom.
ODEWRAP_EXPORT(OdeHandle, odeCreateCylinder, (OdeHandle space, float radius, float length))
/// Sets a cylinder's radius and length.
ODEWRAP_EXPORT(void, odeGeomCylinderSetParams, (OdeHandle cylinder, float radius, float length))
/// Writes a cylinder's parameters into the vector result: X radius, Y length.
ODEWRAP_EXPORT(void, odeGeomCylinderGetParams, (OdeHandle cylinder))
/// Creates a capped cylinder (capsule) along its own Z axis; the length leaves out the two half-sphere caps. The geom.
ODEWRAP_EXPORT(OdeHandle, odeCreateCCylinder, (OdeHandle space, float radius, float length))
/// Sets a capped cylinder's radius and length.
ODEWRAP_EXPORT(void, odeGeomCCylinderSetParams, (OdeHandle capsule, float radius, float length))
/// Writes a capped cylinder's parameters into the vector result: X radius, Y length.
ODEWRAP_EXPORT(void, odeGeomCCylinderGetParams, (OdeHandle capsule))
/// How deep a world point lies inside a capped cylinder: positive inside, negative outside.
ODEWRAP_EXPORT(float, odeGeomCCylinderPointDepth, (OdeHandle capsule, float x, float y, float z))
/// Creates a ray of the given length from the origin along +Z. The geom.
ODEWRAP_EXPORT(OdeHandle, odeCreateRay, (OdeHandle space, float length))
/// Sets a ray's length.
ODEWRAP_EXPORT(void, odeGeomRaySetLength, (OdeHandle ray, float length))
/// A ray's length.
ODEWRAP_EXPORT(float, odeGeomRayGetLength, (OdeHandle ray))
/// Sets a ray's start point and direction (normalised by ODE).
ODEWRAP_EXPORT(void, odeGeomRaySet, (OdeHandle ray, float startX, float startY, float startZ, float directionX, float directionY, float directionZ))
/// Writes a ray's start point into the vector result.
ODEWRAP_EXPORT(void, odeGeomRayGetStart, (OdeHandle ray))
/// Writes a ray's unit direction into the vector result.
ODEWRAP_EXPORT(void, odeGeomRayGetDir, (OdeHandle ray))
/// Creates empty triangle-mesh data. The data.
ODEWRAP_EXPORT(OdeHandle, odeGeomTriMeshDataCreate, (void))
/// Destroys triangle-mesh data; meshes made from it go on using it until they are destroyed.
ODEWRAP_EXPORT(void, odeGeomTriMeshDataDestroy, (OdeHandle data))
/// Fills mesh data from float vertices (x, y, z at the start of each stride) and 32-bit indices (three at the start of each triangle stride). The library keeps its own copy, so the caller may reuse its arrays at once; an index outside the vertices leaves the data empty.
ODEWRAP_EXPORT(void, odeGeomTriMeshDataBuildSingle, (OdeHandle data, const void* vertices, int32_t vertexStride, int32_t vertexCount, const void* indices, int32_t indexCount, int32_t triangleStride))
/// As odeGeomTriMeshDataBuildSingle, with one float normal (x, y, z) per triangle.
ODEWRAP_EXPORT(void, odeGeomTriMeshDataBuildSingle1, (OdeHandle data, const void* vertices, int32_t vertexStride, int32_t vertexCount, const void* indices, int32_t indexCount, int32_t triangleStride, const void* normals))
/// As odeGeomTriMeshDataBuildSingle with packed arrays: four floats a vertex (x, y, z, unused) and three 32-bit indices a triangle.
ODEWRAP_EXPORT(void, odeGeomTriMeshDataBuildSimple, (OdeHandle data, const float* vertices, int32_t vertexCount, const int32_t* indices, int32_t indexCount))
/// Creates a triangle mesh of built data. The geom, or 0 when the data holds no triangles.
ODEWRAP_EXPORT(OdeHandle, odeCreateTriMesh, (OdeHandle space, OdeHandle data))
/// Creates a geom transform: it places one geom (in no space) by its own position and rotation. The geom.
ODEWRAP_EXPORT(OdeHandle, odeCreateGeomTransform, (OdeHandle space))
/// Sets the geom that the transform carries.
ODEWRAP_EXPORT(void, odeGeomTransformSetGeom, (OdeHandle transform, OdeHandle geom))
/// The geom that the transform carries, or 0.
ODEWRAP_EXPORT(OdeHandle, odeGeomTransformGetGeom, (OdeHandle transform))
/// Sets whether destroying the transform destroys its geom (non-zero: yes).
ODEWRAP_EXPORT(void, odeGeomTransformSetCleanup, (OdeHandle transform, int32_t cleanup))
/// 1 when destroying the transform destroys its geom, else 0.
ODEWRAP_EXPORT(int32_t, odeGeomTransformGetCleanup, (OdeHandle transform))
/// Sets which geom collision passes report for the transform's contacts: 0 the transform, 1 the carried geom.
ODEWRAP_EXPORT(void, odeGeomTransformSetInfo, (OdeHandle transform, int32_t mode))
/// 0 when contacts report the transform, 1 when they report the carried geom.
ODEWRAP_EXPORT(int32_t, odeGeomTransformGetInfo, (OdeHandle transform))

/* ---- Joints and joint groups -----------------------------------------------------------------
 * Every create function makes a joint in the world, inside the joint group or in none when 0.
 * A function for one joint type given a joint of another changes nothing and returns 0. */

/// Creates a ball-and-socket joint. The joint.
ODEWRAP_EXPORT(OdeHandle, odeJointCreateBall, (OdeHandle world, OdeHandle jointGroup))
/// Creates a hinge joint. The joint.
ODEWRAP_EXPORT(OdeHandle, odeJointCreateHinge, (OdeHandle world, OdeHandle jointGroup))
/// Creates a slider joint. The joint.
ODEWRAP_EXPORT(OdeHandle, odeJointCreateSlider, (OdeHandle world, OdeHandle jointGroup))
/// Creates a universal joint. The joint.
ODEWRAP_EXPORT(OdeHandle, odeJointCreateUniversal, (OdeHandle world, OdeHandle jointGroup))
/// Creates a hinge-2 joint (a steering wheel's). The joint.
ODEWRAP_EXPORT(OdeHandle, odeJointCreateHinge2, (OdeHandle world, OdeHandle jointGroup))
/// Creates a fixed joint. The joint.
ODEWRAP_EXPORT(OdeHandle, odeJointCreateFixed, (OdeHandle world, OdeHandle jointGroup))
/// Creates an angular motor joint. The joint.
ODEWRAP_EXPORT(OdeHandle, odeJointCreateAMotor, (OdeHandle world, OdeHandle jointGroup))
/// Destroys a joint that is in no group, detaching it first.
ODEWRAP_EXPORT(void, odeJointDestroy, (OdeHandle joint))
/// Creates a joint group (the size is ignored by ODE 0.16, which grows groups as needed). The group.
ODEWRAP_EXPORT(OdeHandle, odeJointGroupCreate, (int32_t maximumSize))
/// Destroys the group and every joint in it.
ODEWRAP_EXPORT(void, odeJointGroupDestroy, (OdeHandle jointGroup))
/// Destroys every joint in the group; the group stays, empty (done after each step with contact joints).
ODEWRAP_EXPORT(void, odeJointGroupEmpty, (OdeHandle jointGroup))
/// Attaches the joint to two bodies; 0 for one of them attaches it to the static world.
ODEWRAP_EXPORT(void, odeJointAttach, (OdeHandle joint, OdeHandle body1, OdeHandle body2))
/// Stores a value of the caller's with the joint.
ODEWRAP_EXPORT(void, odeJointSetData, (OdeHandle joint, OdeHandle data))
/// The value stored with odeJointSetData; 0 before.
ODEWRAP_EXPORT(OdeHandle, odeJointGetData, (OdeHandle joint))
/// ODE's joint type: 1 ball, 2 hinge, 3 slider, 4 contact, 5 universal, 6 hinge-2, 7 fixed, 9 angular motor.
ODEWRAP_EXPORT(int32_t, odeJointGetType, (OdeHandle joint))
/// The joint's first (0) or second (1) body; 0 for the static world or another index.
ODEWRAP_EXPORT(OdeHandle, odeJointGetBody, (OdeHandle joint, int32_t index))
/// Makes every step record the forces and torques the joint applies (read with odeJointGetFeedback...).
ODEWRAP_EXPORT(void, odeJointFeedbackEnable, (OdeHandle joint))
/// Stops recording the joint's forces and torques.
ODEWRAP_EXPORT(void, odeJointFeedbackDisable, (OdeHandle joint))
/// 1 when the joint's forces and torques are recorded, else 0.
ODEWRAP_EXPORT(int32_t, odeJointFeedbackIsEnabled, (OdeHandle joint))
/// Enables (non-zero) or disables (0) the recording of the joint's forces and torques.
ODEWRAP_EXPORT(void, odeJointSetFeedback, (OdeHandle joint, int32_t enabled))
/// Writes the force the joint applied to its first body in the last step into the vector result.
ODEWRAP_EXPORT(void, odeJointGetFeedbackForce1, (OdeHandle joint))
/// Writes the torque the joint applied to its first body in the last step into the vector result.
ODEWRAP_EXPORT(void, odeJointGetFeedbackTorque1, (OdeHandle joint))
/// Writes the force the joint applied to its second body in the last step into the vector result.
ODEWRAP_EXPORT(void, odeJointGetFeedbackForce2, (OdeHandle joint))
/// Writes the torque the joint applied to its second body in the last step into the vector result.
ODEWRAP_EXPORT(void, odeJointGetFeedbackTorque2, (OdeHandle joint))
/// 1 when a joint connects the two bodies, else 0.
ODEWRAP_EXPORT(int32_t, odeAreConnected, (OdeHandle body1, OdeHandle body2))
/// 1 when a joint of another type than the given one connects the two bodies, else 0.
ODEWRAP_EXPORT(int32_t, odeAreConnectedExcluding, (OdeHandle body1, OdeHandle body2, int32_t jointType))
/// Sets a ball joint's anchor point in world coordinates.
ODEWRAP_EXPORT(void, odeJointSetBallAnchor, (OdeHandle joint, float x, float y, float z))
/// Writes a ball joint's anchor as seen from its first body into the vector result.
ODEWRAP_EXPORT(void, odeJointGetBallAnchor, (OdeHandle joint))
/// Writes a ball joint's anchor as seen from its second body into the vector result.
ODEWRAP_EXPORT(void, odeJointGetBallAnchor2, (OdeHandle joint))
/// Sets a hinge's anchor point in world coordinates.
ODEWRAP_EXPORT(void, odeJointSetHingeAnchor, (OdeHandle joint, float x, float y, float z))
/// Sets a hinge's axis in world axes.
ODEWRAP_EXPORT(void, odeJointSetHingeAxis, (OdeHandle joint, float x, float y, float z))
/// Writes a hinge's anchor as seen from its first body into the vector result.
ODEWRAP_EXPORT(void, odeJointGetHingeAnchor, (OdeHandle joint))
/// Writes a hinge's anchor as seen from its second body into the vector result.
ODEWRAP_EXPORT(void, odeJointGetHingeAnchor2, (OdeHandle joint))
/// Writes a hinge's axis into the vector result.
ODEWRAP_EXPORT(void, odeJointGetHingeAxis, (OdeHandle joint))
/// A hinge's angle from its attachment pose, from -pi to pi.
ODEWRAP_EXPORT(float, odeJointGetHingeAngle, (OdeHandle joint))
/// The rate at which a hinge's angle changes.
ODEWRAP_EXPORT(float, odeJointGetHingeAngleRate, (OdeHandle joint))
/// Sets a slider's axis in world axes.
ODEWRAP_EXPORT(void, odeJointSetSliderAxis, (OdeHandle joint, float x, float y, float z))
/// Writes a slider's axis into the vector result.
ODEWRAP_EXPORT(void, odeJointGetSliderAxis, (OdeHandle joint))
/// A slider's extension from its attachment pose.
ODEWRAP_EXPORT(float, odeJointGetSliderPosition, (OdeHandle joint))
/// The rate at which a slider's extension changes.
ODEWRAP_EXPORT(float, odeJointGetSliderPositionRate, (OdeHandle joint))
/// Sets a universal joint's anchor point in world coordinates.
ODEWRAP_EXPORT(void, odeJointSetUniversalAnchor, (OdeHandle joint, float x, float y, float z))
/// Sets a universal joint's first axis in world axes.
ODEWRAP_EXPORT(void, odeJointSetUniversalAxis1, (OdeHandle joint, float x, float y, float z))
/// Sets a universal joint's second axis in world axes.
ODEWRAP_EXPORT(void, odeJointSetUniversalAxis2, (OdeHandle joint, float x, float y, float z))
/// Writes a universal joint's anchor as seen from its first body into the vector result.
ODEWRAP_EXPORT(void, odeJointGetUniversalAnchor, (OdeHandle joint))
/// Writes a universal joint's anchor as seen from its second body into the vector result.
ODEWRAP_EXPORT(void, odeJointGetUniversalAnchor2, (OdeHandle joint))
/// Writes a universal joint's first axis into the vector result.
ODEWRAP_EXPORT(void, odeJointGetUniversalAxis1, (OdeHandle joint))
/// Writes a universal joint's second axis into the vector result.
ODEWRAP_EXPORT(void, odeJointGetUniversalAxis2, (OdeHandle joint))
/// Sets a hinge-2 joint's anchor point in world coordinates.
ODEWRAP_EXPORT(void, odeJointSetHinge2Anchor, (OdeHandle joint, float x, float y, float z))
/// Sets a hinge-2 joint's first (steering) axis in world axes.
ODEWRAP_EXPORT(void, odeJointSetHinge2Axis1, (OdeHandle joint, float x, float y, float z))
/// Sets a hinge-2 joint's second (wheel) axis in world axes.
ODEWRAP_EXPORT(void, odeJointSetHinge2Axis2, (OdeHandle joint, float x, float y, float z))
/// Writes a hinge-2 joint's anchor as seen from its first body into the vector result.
ODEWRAP_EXPORT(void, odeJointGetHinge2Anchor, (OdeHandle joint))
/// Writes a hinge-2 joint's anchor as seen from its second body into the vector result.
ODEWRAP_EXPORT(void, odeJointGetHinge2Anchor2, (OdeHandle joint))
/// Writes a hinge-2 joint's first axis into the vector result.
ODEWRAP_EXPORT(void, odeJointGetHinge2Axis1, (OdeHandle joint))
/// Writes a hinge-2 joint's second axis into the vector result.
ODEWRAP_EXPORT(void, odeJointGetHinge2Axis2, (OdeHandle joint))
/// A hinge-2 joint's angle about its first axis.
ODEWRAP_EXPORT(float, odeJointGetHinge2Angle1, (OdeHandle joint))
/// The rate at which a hinge-2 joint's first angle changes.
ODEWRAP_EXPORT(float, odeJointGetHinge2Angle1Rate, (OdeHandle joint))
/// The rate at which a hinge-2 joint turns about its second axis.
ODEWRAP_EXPORT(float, odeJointGetHinge2Angle2Rate, (OdeHandle joint))
/// Fixes a fixed joint's bodies in their present relative pose.
ODEWRAP_EXPORT(void, odeJointSetFixed, (OdeHandle joint))
/// Sets an angular motor's mode: 0 user-given angles, 1 Euler angles.
ODEWRAP_EXPORT(void, odeJointSetAMotorMode, (OdeHandle joint, int32_t mode))
/// An angular motor's mode: 0 user-given angles, 1 Euler angles.
ODEWRAP_EXPORT(int32_t, odeJointGetAMotorMode, (OdeHandle joint))
/// Sets how many axes (0 to 3) an angular motor drives.
ODEWRAP_EXPORT(void, odeJointSetAMotorNumAxes, (OdeHandle joint, int32_t count))
/// How many axes an angular motor drives.
ODEWRAP_EXPORT(int32_t, odeJointGetAMotorNumAxes, (OdeHandle joint))
/// Sets an angular motor's axis (0 to 2), anchored to 0 the world, 1 the first body, 2 the second body.
ODEWRAP_EXPORT(void, odeJointSetAMotorAxis, (OdeHandle joint, int32_t axis, int32_t relativeTo, float x, float y, float z))
/// Writes an angular motor's axis (0 to 2) into the vector result.
ODEWRAP_EXPORT(void, odeJointGetAMotorAxis, (OdeHandle joint, int32_t axis))
/// What an angular motor's axis is anchored to: 0 the world, 1 the first body, 2 the second body.
ODEWRAP_EXPORT(int32_t, odeJointGetAMotorAxisRel, (OdeHandle joint, int32_t axis))
/// Tells an angular motor in user mode its present angle about an axis.
ODEWRAP_EXPORT(void, odeJointSetAMotorAngle, (OdeHandle joint, int32_t axis, float angle))
/// An angular motor's angle about an axis.
ODEWRAP_EXPORT(float, odeJointGetAMotorAngle, (OdeHandle joint, int32_t axis))
/// The rate at which an angular motor's angle about an axis changes.
ODEWRAP_EXPORT(float, odeJointGetAMotorAngleRate, (OdeHandle joint, int32_t axis))
/// Sets a hinge parameter by ODE's number (0 low stop, 1 high stop, 2 motor velocity, 5 largest motor force, 7 stop bounciness, 8 constraint force mixing; add 256 or 512 for the second or third axis).
ODEWRAP_EXPORT(void, odeJointSetHingeParam, (OdeHandle joint, int32_t parameter, float value))
/// Sets a slider parameter by ODE's number.
ODEWRAP_EXPORT(void, odeJointSetSliderParam, (OdeHandle joint, int32_t parameter, float value))
/// Sets a hinge-2 parameter by ODE's number.
ODEWRAP_EXPORT(void, odeJointSetHinge2Param, (OdeHandle joint, int32_t parameter, float value))
/// Sets a universal joint parameter by ODE's number.
ODEWRAP_EXPORT(void, odeJointSetUniversalParam, (OdeHandle joint, int32_t parameter, float value))
/// Sets an angular motor parameter by ODE's number.
ODEWRAP_EXPORT(void, odeJointSetAMotorParam, (OdeHandle joint, int32_t parameter, float value))
/// A hinge parameter by ODE's number.
ODEWRAP_EXPORT(float, odeJointGetHingeParam, (OdeHandle joint, int32_t parameter))
/// A slider parameter by ODE's number.
ODEWRAP_EXPORT(float, odeJointGetSliderParam, (OdeHandle joint, int32_t parameter))
/// A hinge-2 parameter by ODE's number.
ODEWRAP_EXPORT(float, odeJointGetHinge2Param, (OdeHandle joint, int32_t parameter))
/// A universal joint parameter by ODE's number.
ODEWRAP_EXPORT(float, odeJointGetUniversalParam, (OdeHandle joint, int32_t parameter))
/// An angular motor parameter by ODE's number.
ODEWRAP_EXPORT(float, odeJointGetAMotorParam, (OdeHandle joint, int32_t parameter))
/// Adds a torque about a hinge's axis to its bodies, for the next step.
ODEWRAP_EXPORT(void, odeJointAddHingeTorque, (OdeHandle joint, float torque))
/// Adds torques about a universal joint's two axes, for the next step.
ODEWRAP_EXPORT(void, odeJointAddUniversalTorques, (OdeHandle joint, float torque1, float torque2))
/// Adds a force along a slider's axis to its bodies, for the next step.
ODEWRAP_EXPORT(void, odeJointAddSliderForce, (OdeHandle joint, float force))
/// Adds torques about a hinge-2 joint's two axes, for the next step.
ODEWRAP_EXPORT(void, odeJointAddHinge2Torques, (OdeHandle joint, float torque1, float torque2))
/// Adds torques about an angular motor's three axes, for the next step.
ODEWRAP_EXPORT(void, odeJointAddAMotorTorques, (OdeHandle joint, float torque1, float torque2, float torque3))

/* ---- Mass records ------------------------------------------------------------------------- */
/* A mass record holds a total mass, a centre of mass and an inertia tensor, as ODE's dMass does. */

/// Creates a mass record holding zero mass. The record.
ODEWRAP_EXPORT(OdeHandle, odeMassCreate, (void))
/// Destroys a mass record.
ODEWRAP_EXPORT(void, odeMassDestroy, (OdeHandle mass))
/// Sets the record to zero mass.
ODEWRAP_EXPORT(void, odeMassSetZero, (OdeHandle mass))
/// Sets the total mass, centre and inertia tensor (diagonal I11, I22, I33 and I12, I13, I23) directly.
ODEWRAP_EXPORT(void, odeMassSetParameters, (OdeHandle mass, float total, float centreX, float centreY, float centreZ, float i11, float i22, float i33, float i12, float i13, float i23))
/// Sets a solid sphere of the given density and radius.
ODEWRAP_EXPORT(void, odeMassSetSphere, (OdeHandle mass, float density, float radius))
/// Sets a solid sphere of the given total mass and radius.
ODEWRAP_EXPORT(void, odeMassSetSphereTotal, (OdeHandle mass, float total, float radius))
/// Sets a solid capped cylinder of a density along an axis (1 X, 2 Y, 3 Z).
ODEWRAP_EXPORT(void, odeMassSetCappedCylinder, (OdeHandle mass, float density, int32_t direction, float radius, float length))
/// Sets a solid capped cylinder of a total mass along an axis (1 X, 2 Y, 3 Z).
ODEWRAP_EXPORT(void, odeMassSetCappedCylinderTotal, (OdeHandle mass, float total, int32_t direction, float radius, float length))
/// Sets a solid flat-ended cylinder of a density along an axis (1 X, 2 Y, 3 Z).
ODEWRAP_EXPORT(void, odeMassSetCylinder, (OdeHandle mass, float density, int32_t direction, float radius, float length))
/// Sets a solid flat-ended cylinder of a total mass along an axis (1 X, 2 Y, 3 Z).
ODEWRAP_EXPORT(void, odeMassSetCylinderTotal, (OdeHandle mass, float total, int32_t direction, float radius, float length))
/// Sets a solid box of a density with the given side lengths.
ODEWRAP_EXPORT(void, odeMassSetBox, (OdeHandle mass, float density, float lengthX, float lengthY, float lengthZ))
/// Sets a solid box of a total mass with the given side lengths.
ODEWRAP_EXPORT(void, odeMassSetBoxTotal, (OdeHandle mass, float total, float lengthX, float lengthY, float lengthZ))
/// Scales the record to a new total mass.
ODEWRAP_EXPORT(void, odeMassAdjust, (OdeHandle mass, float total))
/// Moves the record's centre of mass by a vector.
ODEWRAP_EXPORT(void, odeMassTranslate, (OdeHandle mass, float x, float y, float z))
/// Turns the record's inertia by Euler angles.
ODEWRAP_EXPORT(void, odeMassRotate, (OdeHandle mass, float pitch, float yaw, float roll))
/// Adds another record's mass to this one.
ODEWRAP_EXPORT(void, odeMassAdd, (OdeHandle mass, OdeHandle other))
/// Writes the record's centre of mass into the vector result; W holds the total mass.
ODEWRAP_EXPORT(void, odeMassCenter, (OdeHandle mass))

/* ---- Collision passes ---------------------------------------------------------------------- */

/// Runs a collision pass over the space's geoms (nested spaces included): contact joints go into the world and group (none when either is 0, none for a ray, which only probes, none between bodies already joined); the previous pass's collision records are forgotten. A pass over a hashed space is refused before it starts when one of its geoms lies 2^30 or more cells of its size from the origin.
ODEWRAP_EXPORT(void, odeSpaceCollide, (OdeHandle space, OdeHandle world, OdeHandle jointGroup))
/// Runs a collision pass between two geoms or spaces only, like odeSpaceCollide.
ODEWRAP_EXPORT(void, odeSpaceCollide2, (OdeHandle geom1, OdeHandle geom2, OdeHandle world, OdeHandle jointGroup))
/// What the near callback does with each contact, as flags: 1 make a contact joint, 2 record it for the collision queries. 3 (both) at start.
ODEWRAP_EXPORT(void, odeSetInternalSpaceCollideMode, (int32_t mode))
/// What the near callback does with each contact (flags 1 joint, 2 record).
ODEWRAP_EXPORT(int32_t, odeGetInternalSpaceCollideMode, (void))
/// Where a contact's surface comes from: 0 always the global settings, 1 the first geom's own settings, else the second's, else the global ones (1 at start).
ODEWRAP_EXPORT(void, odeSetInternalContactSurfaceMode, (int32_t mode))
/// Where a contact's surface comes from: 0 the global settings, 1 a geom's own first.
ODEWRAP_EXPORT(int32_t, odeGetInternalContactSurfaceMode, (void))

/* ---- Global contact settings ---------------------------------------------------------------
 * The contact surface of every contact whose geoms have no settings of their own. The mode is a
 * sum of ODE's flags: 1 mu2, 2 fdir1, 4 bounce, 8 soft ERP, 16 soft CFM, 32 motion1, 64 motion2,
 * 256 slip1, 512 slip2, 28672 friction pyramid in both directions. At start: 8 contacts a pair,
 * mode 0, mu infinite, everything else 0. */

/// Sets how many contacts the near callback asks for per pair of geoms (1 to 64).
ODEWRAP_EXPORT(void, odeContactSetMaxContacts, (int32_t count))
/// How many contacts the near callback asks for per pair of geoms.
ODEWRAP_EXPORT(int32_t, odeContactGetMaxContacts, (void))
/// Sets the contact surface mode flags.
ODEWRAP_EXPORT(void, odeContactSetMode, (int32_t mode))
/// The contact surface mode flags.
ODEWRAP_EXPORT(int32_t, odeContactGetMode, (void))
/// Sets the friction coefficient (infinite: never slides).
ODEWRAP_EXPORT(void, odeContactSetMu, (float mu))
/// The friction coefficient.
ODEWRAP_EXPORT(float, odeContactGetMu, (void))
/// Sets the second direction's friction coefficient (used with mode flag 1).
ODEWRAP_EXPORT(void, odeContactSetMu2, (float mu2))
/// The second direction's friction coefficient.
ODEWRAP_EXPORT(float, odeContactGetMu2, (void))
/// Sets the first friction direction (used with mode flag 2).
ODEWRAP_EXPORT(void, odeContactSetFDir1, (float x, float y, float z))
/// Writes the first friction direction into the vector result.
ODEWRAP_EXPORT(void, odeContactGetFDir1, (void))
/// Sets the bounciness, 0 to 1 (used with mode flag 4).
ODEWRAP_EXPORT(void, odeContactSetBounce, (float bounce))
/// The bounciness.
ODEWRAP_EXPORT(float, odeContactGetBounce, (void))
/// Sets the smallest incoming speed that bounces.
ODEWRAP_EXPORT(void, odeContactSetBounceVel, (float speed))
/// The smallest incoming speed that bounces.
ODEWRAP_EXPORT(float, odeContactGetBounceVel, (void))
/// Sets the contact's error reduction parameter (used with mode flag 8).
ODEWRAP_EXPORT(void, odeContactSetSoftERP, (float erp))
/// The contact's error reduction parameter.
ODEWRAP_EXPORT(float, odeContactGetSoftERP, (void))
/// Sets the contact's constraint force mixing, which makes it soft (used with mode flag 16).
ODEWRAP_EXPORT(void, odeContactSetSoftCFM, (float cfm))
/// The contact's constraint force mixing.
ODEWRAP_EXPORT(float, odeContactGetSoftCFM, (void))
/// Sets the surface speed along the first friction direction (used with mode flag 32).
ODEWRAP_EXPORT(void, odeContactSetMotion1, (float speed))
/// The surface speed along the first friction direction.
ODEWRAP_EXPORT(float, odeContactGetMotion1, (void))
/// Sets the surface speed along the second friction direction (used with mode flag 64).
ODEWRAP_EXPORT(void, odeContactSetMotion2, (float speed))
/// The surface speed along the second friction direction.
ODEWRAP_EXPORT(float, odeContactGetMotion2, (void))
/// Sets the force-dependent slip along the first friction direction (used with mode flag 256).
ODEWRAP_EXPORT(void, odeContactSetSlip1, (float slip))
/// The force-dependent slip along the first friction direction.
ODEWRAP_EXPORT(float, odeContactGetSlip1, (void))
/// Sets the force-dependent slip along the second friction direction (used with mode flag 512).
ODEWRAP_EXPORT(void, odeContactSetSlip2, (float slip))
/// The force-dependent slip along the second friction direction.
ODEWRAP_EXPORT(float, odeContactGetSlip2, (void))

/* ---- Contact settings of one geom -----------------------------------------------------------
 * A geom starts without settings of its own and reads the global ones. Its first setter copies the
 * global settings into its own and changes one member; odeGeomContactSetDefaults drops them again. */

/// Sets the geom's own contact mode flags.
ODEWRAP_EXPORT(void, odeGeomContactSetMode, (OdeHandle geom, int32_t mode))
/// The geom's contact mode flags (the global ones while it has none of its own).
ODEWRAP_EXPORT(int32_t, odeGeomContactGetMode, (OdeHandle geom))
/// Sets the geom's own friction coefficient.
ODEWRAP_EXPORT(void, odeGeomContactSetMu, (OdeHandle geom, float mu))
/// The geom's friction coefficient.
ODEWRAP_EXPORT(float, odeGeomContactGetMu, (OdeHandle geom))
/// Sets the geom's own second-direction friction coefficient.
ODEWRAP_EXPORT(void, odeGeomContactSetMu2, (OdeHandle geom, float mu2))
/// The geom's second-direction friction coefficient.
ODEWRAP_EXPORT(float, odeGeomContactGetMu2, (OdeHandle geom))
/// Sets the geom's own first friction direction.
ODEWRAP_EXPORT(void, odeGeomContactSetFDir1, (OdeHandle geom, float x, float y, float z))
/// Writes the geom's first friction direction into the vector result.
ODEWRAP_EXPORT(void, odeGeomContactGetFDir1, (OdeHandle geom))
/// Sets the geom's own bounciness.
ODEWRAP_EXPORT(void, odeGeomContactSetBounce, (OdeHandle geom, float bounce))
/// The geom's bounciness.
ODEWRAP_EXPORT(float, odeGeomContactGetBounce, (OdeHandle geom))
/// Sets the geom's own smallest bouncing speed.
ODEWRAP_EXPORT(void, odeGeomContactSetBounceVel, (OdeHandle geom, float speed))
/// The geom's smallest bouncing speed.
ODEWRAP_EXPORT(float, odeGeomContactGetBounceVel, (OdeHandle geom))
/// Sets the geom's own contact error reduction parameter.
ODEWRAP_EXPORT(void, odeGeomContactSetSoftERP, (OdeHandle geom, float erp))
/// The geom's contact error reduction parameter.
ODEWRAP_EXPORT(float, odeGeomContactGetSoftERP, (OdeHandle geom))
/// Sets the geom's own contact constraint force mixing.
ODEWRAP_EXPORT(void, odeGeomContactSetSoftCFM, (OdeHandle geom, float cfm))
/// The geom's contact constraint force mixing.
ODEWRAP_EXPORT(float, odeGeomContactGetSoftCFM, (OdeHandle geom))
/// Sets the geom's own surface speed along the first friction direction.
ODEWRAP_EXPORT(void, odeGeomContactSetMotion1, (OdeHandle geom, float speed))
/// The geom's surface speed along the first friction direction.
ODEWRAP_EXPORT(float, odeGeomContactGetMotion1, (OdeHandle geom))
/// Sets the geom's own surface speed along the second friction direction.
ODEWRAP_EXPORT(void, odeGeomContactSetMotion2, (OdeHandle geom, float speed))
/// The geom's surface speed along the second friction direction.
ODEWRAP_EXPORT(float, odeGeomContactGetMotion2, (OdeHandle geom))
/// Sets the geom's own slip along the first friction direction.
ODEWRAP_EXPORT(void, odeGeomContactSetSlip1, (OdeHandle geom, float slip))
/// The geom's slip along the first friction direction.
ODEWRAP_EXPORT(float, odeGeomContactGetSlip1, (OdeHandle geom))
/// Sets the geom's own slip along the second friction direction.
ODEWRAP_EXPORT(void, odeGeomContactSetSlip2, (OdeHandle geom, float slip))
/// The geom's slip along the second friction direction.
ODEWRAP_EXPORT(float, odeGeomContactGetSlip2, (OdeHandle geom))
/// Drops the geom's own contact settings: it reads the global ones again.
ODEWRAP_EXPORT(void, odeGeomContactSetDefaults, (OdeHandle geom))

/* ---- Collision queries ----------------------------------------------------------------------
 * The contacts of the last collision pass, per geom: set 1 holds those in which the geom was the
 * first of its pair, set 2 those in which it was the second. Positions run from 0 to the count - 1;
 * another position answers 0. The normal points from the second geom towards the first. */

/// The number of last-pass contacts in which the geom was the first of its pair.
ODEWRAP_EXPORT(int32_t, odeGeom1CountCollisions, (OdeHandle geom))
/// The other (second) geom of a contact of set 1.
ODEWRAP_EXPORT(OdeHandle, odeGeom1CollisionGeom, (OdeHandle geom, int32_t index))
/// The X of a contact point of set 1.
ODEWRAP_EXPORT(float, odeGeom1CollisionX, (OdeHandle geom, int32_t index))
/// The Y of a contact point of set 1.
ODEWRAP_EXPORT(float, odeGeom1CollisionY, (OdeHandle geom, int32_t index))
/// The Z of a contact point of set 1.
ODEWRAP_EXPORT(float, odeGeom1CollisionZ, (OdeHandle geom, int32_t index))
/// The X of a contact normal of set 1.
ODEWRAP_EXPORT(float, odeGeom1CollisionNX, (OdeHandle geom, int32_t index))
/// The Y of a contact normal of set 1.
ODEWRAP_EXPORT(float, odeGeom1CollisionNY, (OdeHandle geom, int32_t index))
/// The Z of a contact normal of set 1.
ODEWRAP_EXPORT(float, odeGeom1CollisionNZ, (OdeHandle geom, int32_t index))
/// How deep the geoms of a contact of set 1 overlap.
ODEWRAP_EXPORT(float, odeGeom1CollisionDepth, (OdeHandle geom, int32_t index))
/// The number of last-pass contacts in which the geom was the second of its pair.
ODEWRAP_EXPORT(int32_t, odeGeom2CountCollisions, (OdeHandle geom))
/// The other (first) geom of a contact of set 2.
ODEWRAP_EXPORT(OdeHandle, odeGeom2CollisionGeom, (OdeHandle geom, int32_t index))
/// The X of a contact point of set 2.
ODEWRAP_EXPORT(float, odeGeom2CollisionX, (OdeHandle geom, int32_t index))
/// The Y of a contact point of set 2.
ODEWRAP_EXPORT(float, odeGeom2CollisionY, (OdeHandle geom, int32_t index))
/// The Z of a contact point of set 2.
ODEWRAP_EXPORT(float, odeGeom2CollisionZ, (OdeHandle geom, int32_t index))
/// The X of a contact normal of set 2.
ODEWRAP_EXPORT(float, odeGeom2CollisionNX, (OdeHandle geom, int32_t index))
/// The Y of a contact normal of set 2.
ODEWRAP_EXPORT(float, odeGeom2CollisionNY, (OdeHandle geom, int32_t index))
/// The Z of a contact normal of set 2.
ODEWRAP_EXPORT(float, odeGeom2CollisionNZ, (OdeHandle geom, int32_t index))
/// How deep the geoms of a contact of set 2 overlap.
ODEWRAP_EXPORT(float, odeGeom2CollisionDepth, (OdeHandle geom, int32_t index))

/* ---- Vector result ------------------------------------------------------------------------- */

/// The W (angle, plane distance or total mass) of the last vector result.
ODEWRAP_EXPORT(float, odeVectorW, (void))
/// The X of the last vector result.
ODEWRAP_EXPORT(float, odeVectorX, (void))
/// The Y of the last vector result.
ODEWRAP_EXPORT(float, odeVectorY, (void))
/// The Z of the last vector result.
ODEWRAP_EXPORT(float, odeVectorZ, (void))

/* ---- Library ------------------------------------------------------------------------------- */

/// Destroys every object and releases ODE's process-wide data; every handle is invalid afterwards. The next call starts ODE again.
ODEWRAP_EXPORT(void, odeCloseODE, (void))
/// The version of ODE behind the library, as text ("0.16.2").
ODEWRAP_EXPORT(const char*, odeGetVersion, (void))
/// The version of this library (not ODE's) as major * 10000 + minor * 100 + patch: 10000 for 1.0.0. A host made for one major version (the value / 10000) refuses a library of another.
ODEWRAP_EXPORT(int32_t, odeWrapVersion, (void))

/* ---- Errors -------------------------------------------------------------------------------- */

/// The most recent refusal of any function, "<function>: <reason>"; "" when none since ClearError. The library keeps the text until the next refusal.
ODEWRAP_EXPORT(const char*, LastError, (void))
/// Empties the last error.
ODEWRAP_EXPORT(void, ClearError, (void))

#ifdef ODEWRAP_EXPORT_DECLARES
#undef ODEWRAP_EXPORT_DECLARES
#endif
#undef ODEWRAP_EXPORT
