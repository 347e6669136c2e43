/* Quillon: a real-time 3D toolkit behind one flat C interface.
 *
 * Every engine object crosses this interface as an EngineHandle, text as NUL-terminated 8-bit
 * strings (copied before the call returns), numbers as 32-bit integers and floats. Angles are in
 * degrees, colours run from 0 to 1. Each function is also published under its decorated name
 * "_Name@Bytes" (4 bytes per argument), which is how hosts bind it at run time.
 *
 * Hosts call, in this order: InitOgre (stop on -1), CreateSceneMan, InitCamera, scene building,
 * then once per frame the input and event queries, their own moves and Render3D, until Render3D
 * answers -1. Errors inside the engine never cross this interface: they go to "Ogre.log" and to
 * standard error, LastError keeps the text, and the function returns its neutral result (0, or
 * nothing). A handle is refused, with such an error, unless it is a live object of the kind the
 * function takes; so is a number that is not finite (NaN, infinities). Content the engine works past
 * (a texture it cannot read, a script with an error) is reported the same way, once, by the call
 * that met it, which still answers as it would have.
 *
 * This file is also the one list of the library's exports: it is read again with QUILLON_EXPORT
 * defined to build the table of decorated names. */

#ifndef QUILLON_TYPES_H
#define QUILLON_TYPES_H

#include <stdint.h>

/* An engine object: an opaque number the library hands out, below 2^53 and never reused, so a handle of an object that died is refused for good. Hosts pass handles back and compare them for equality, nothing else; 0 stands for no object where a function says so. */
typedef uintptr_t EngineHandle;

/* Orientation record made by the library for the host: w, x, y, z. */
typedef struct QuaternionRecord {
    float w, x, y, z;
} QuaternionRecord;

#ifdef __cplusplus
#define QUILLON_API extern "C" __attribute__((visibility("default")))
#else
#define QUILLON_API __attribute__((visibility("default")))
#endif

#endif /* QUILLON_TYPES_H */

#ifndef QUILLON_EXPORT
#define QUILLON_EXPORT(Result, Name, Parameters) QUILLON_API Result Name Parameters;
#define QUILLON_EXPORT_DECLARES
#endif
/* The video functions are also built alone into the video-only library, whose table lists just them. */
#ifndef QUILLON_VIDEO_EXPORT
#define QUILLON_VIDEO_EXPORT QUILLON_EXPORT
#define QUILLON_VIDEO_EXPORT_DEFAULTED
#endif

/* ---- Version ----------------------------------------------------------------------------------
 * Both libraries answer it, before start-up as after. */

/// The library's version as major * 10000 + minor * 100 + patch: 10000 for 1.0.0. The major version (the value / 10000) changes with the binary interface, so a host made for one refuses a library of another.
QUILLON_VIDEO_EXPORT(int32_t, QuillonVersion, (void))

/* ---- Errors -----------------------------------------------------------------------------------
 * Both libraries have these two: libQuillon.so for all of its functions, libQuillon2.so for its own. */

/// The text of the most recent failure of any function, "<function>: <reason>" as the log shows it, or of a problem with content that a call worked past (a texture it cannot read and draws as a placeholder, a script with an error, a resource folder that does not exist, a frame no camera shows), whose result stays as it would be; "" when there has been none since the last ClearError. The library owns the text and keeps it until the next failure or ClearError.
QUILLON_VIDEO_EXPORT(const char*, LastError, (void))
/// Empties the text that LastError answers.
QUILLON_VIDEO_EXPORT(void, ClearError, (void))

/* ---- Engine start-up, window and frame rendering ------------------------------------------ */

/// Starts the engine from "plugins.cfg", "ogre.cfg" and "resources.cfg" after the configuration dialog; opens the render window. 1 running, -1 cancelled or the engine cannot start (the log says why).
QUILLON_EXPORT(int32_t, InitOgre, (void))
/// Creates the generic scene manager "GenericSMInstance" and makes it the current one.
QUILLON_EXPORT(void, CreateSceneMan, (void))
/// The current scene manager; 0 before one exists.
QUILLON_EXPORT(EngineHandle, GetManager, (void))
/// Makes the given scene manager the current one; the one it replaces lives on.
QUILLON_EXPORT(void, SetManager, (EngineHandle sceneManager))
/// Creates the camera "PlayerCam" at (0, 10, 50) looking at the origin, and the viewport that covers the window (the existing one, once the camera it showed has died).
QUILLON_EXPORT(EngineHandle, InitCamera, (void))
/// Renders one frame and runs the frame listeners. Particles and animated materials move on by the time since
/// the last frame, or by exactly QUILLON_FRAME_TIME seconds when the environment sets a number above 0 at
/// InitOgre; random draws then repeat too, so two runs draw the same pictures (another value is logged and
/// leaves the real clock). 1 rendered, -1 a listener asked to stop, 0 the frame was
/// refused: nothing drawn, though the frame listeners ran (LastError names the node out of the engine's
/// reach). A frame is refused when a node of a drawn scene has a world place, or a place plus six times
/// its size times its objects' extent, beyond the largest float (3.4e38), or anything not finite; or when
/// a node carrying particles, in any scene, has a product of two or three of its world sizes outside
/// 1.2e-38 to 3.4e38, a transform the engine cannot invert, or particles beyond 1.7e38 in its own units.
QUILLON_EXPORT(int32_t, Render3D, (void))
/// The render window's current width in pixels.
QUILLON_EXPORT(int32_t, DisplayWidth, (void))
/// The render window's current height in pixels.
QUILLON_EXPORT(int32_t, DisplayHeight, (void))
/// Sets the current scene's ambient light (red, green, blue from 0 to 1; alpha 1).
QUILLON_EXPORT(void, AmbientLight, (float red, float green, float blue))
/// Selects the current scene's shadows: 1 texture modulative, 2 stencil modulative, 3 stencil additive, any other value the engine's own technique number (0 off).
QUILLON_EXPORT(void, SetShadowType, (int32_t shadowType))
/// Writes what the render window shows to an image file, PNG or JPEG by its extension (".png", ".jpg" or ".jpeg", in any case); any other extension, or no camera yet, is refused. 1 written, 0 failed (the log says why).
QUILLON_EXPORT(int32_t, SaveScreenshot, (const char* fileName))
/// Second start-up step for hosts that never create a scene manager: makes "GenericSMInstance" current (creating it) when no scene manager is current.
QUILLON_EXPORT(void, InitOgre2, (void))
/// Destroys every node, entity and light of the current scene; cameras and their viewports stay.
QUILLON_EXPORT(void, ClearScene, (void))
/// Sets the current scene's fog: colour (0 to 1); a density above 0 gives exponential fog, else an end beyond the start gives linear fog from start to end, else no fog.
QUILLON_EXPORT(void, SetFog, (float red, float green, float blue, float density, float linearStart, float linearEnd))

/* ---- Scene nodes, entities and lights ---------------------------------------------------- */

/// Creates a named node under the current scene's root, at the origin, unturned. The node, or 0 when the name is taken (the log says why).
QUILLON_EXPORT(EngineHandle, CreateSceneNode, (const char* name))
/// Creates a named child of the given node at its origin, unturned. The node, or 0 when the name is taken.
QUILLON_EXPORT(EngineHandle, NodeAddChild, (EngineHandle parentNode, const char* name))
/// Destroys the current scene's node of that name; its objects are detached and live on, its children drop out of the scene.
QUILLON_EXPORT(void, DestroyNode, (const char* name))
/// Creates an entity of the named mesh (loaded from the resource locations on first use). The entity, or 0 when the name is taken or the mesh cannot be found. Drawn only once attached to a node.
QUILLON_EXPORT(EngineHandle, CreateEntity, (const char* entityName, const char* meshName))
/// Detaches the entity from its node and destroys it.
QUILLON_EXPORT(void, DestroyEntity, (EngineHandle entity))
/// Attaches an entity, light or camera to a node; it follows the node from then on.
QUILLON_EXPORT(void, AttachObject, (EngineHandle node, EngineHandle object))
/// Sets the node's position relative to its parent.
QUILLON_EXPORT(void, PositionNode, (EngineHandle node, float x, float y, float z))
/// Sets the node's scale factors; they replace the previous ones.
QUILLON_EXPORT(void, NodeScale, (EngineHandle node, float x, float y, float z))
/// Gives every part of the entity the named material; a material that does not exist leaves the entity as it was.
QUILLON_EXPORT(void, EntitySetMaterial, (EngineHandle entity, const char* materialName))
/// Sets whether the entity casts shadows (any non-zero value: yes).
QUILLON_EXPORT(void, EntityCastShadows, (EngineHandle entity, int32_t casts))
/// Shows (non-zero) or hides (0) the entity.
QUILLON_EXPORT(void, EntityVisible, (EngineHandle entity, int32_t visible))
/// Creates a flat mesh facing up through the origin: width along X, height along Z, 20 x 20 quads, texture repeated 5 times each way. Show it with CreateEntity.
QUILLON_EXPORT(void, CreatePlane, (float width, float height, const char* meshName))
/// Creates a point light. The light, or 0 when the name is taken.
QUILLON_EXPORT(EngineHandle, CreateOmniLight, (const char* name))
/// Detaches the light from its node and destroys it.
QUILLON_EXPORT(void, DestroyLight, (EngineHandle light))
/// Sets the light's position (relative to its node when attached).
QUILLON_EXPORT(void, PositionLight, (EngineHandle light, float x, float y, float z))
/// Sets the light's diffuse colour (0 to 1).
QUILLON_EXPORT(void, LightDiffuse, (EngineHandle light, float red, float green, float blue))
/// Sets the light's specular colour (0 to 1).
QUILLON_EXPORT(void, LightSpecular, (EngineHandle light, float red, float green, float blue))

/* ---- Orientation, transforms and cameras -------------------------------------------------- */
/* Euler angles (first, second, third) make the rotation Rx(second) * Ry(first) * Rz(third): the
 * first angle turns about Y, the second about X, the third about Z. */

/// Sets the camera's position.
QUILLON_EXPORT(void, PositionCamera, (EngineHandle camera, float x, float y, float z))
/// Turns the camera to look at the point.
QUILLON_EXPORT(void, CameraLookAt, (EngineHandle camera, float x, float y, float z))
/// Points the camera along the vector.
QUILLON_EXPORT(void, CameraDirection, (EngineHandle camera, float x, float y, float z))
/// Moves the camera along its own axes: x to its right, y up, -z forward.
QUILLON_EXPORT(void, CameraMoveRelative, (EngineHandle camera, float x, float y, float z))
/// Fixes (non-zero) the camera's yaw axis at world Y, or frees it (0).
QUILLON_EXPORT(void, CameraFixedAxis, (EngineHandle camera, int32_t fixed))
/// Fixes (non-zero) the node's yaw axis at world Y, or frees it (0); a fixed axis stays upright when the node turns towards a point.
QUILLON_EXPORT(void, NodeFixedAxis, (EngineHandle node, int32_t fixed))
/// Turns the node so that its -Z axis points at the world point.
QUILLON_EXPORT(void, NodeLookAtLocal, (EngineHandle node, float x, float y, float z))
/// The x of the camera's position.
QUILLON_EXPORT(float, CameraX, (EngineHandle camera))
/// The y of the camera's position.
QUILLON_EXPORT(float, CameraY, (EngineHandle camera))
/// The z of the camera's position.
QUILLON_EXPORT(float, CameraZ, (EngineHandle camera))
/// The x of the node's position relative to its parent.
QUILLON_EXPORT(float, NodeX, (EngineHandle node))
/// The y of the node's position relative to its parent.
QUILLON_EXPORT(float, NodeY, (EngineHandle node))
/// The z of the node's position relative to its parent.
QUILLON_EXPORT(float, NodeZ, (EngineHandle node))
/// Turns the camera about its own X axis by the angle (degrees), adding to its turn.
QUILLON_EXPORT(void, CameraPitch, (EngineHandle camera, float angle))
/// Turns the camera about its yaw axis (the fixed one while fixed, else its own Y) by the angle.
QUILLON_EXPORT(void, CameraYaw, (EngineHandle camera, float angle))
/// The same as CameraYaw under a second name: turns about the yaw axis.
QUILLON_EXPORT(void, CameraRoll, (EngineHandle camera, float angle))
/// Turns the node about its own X axis by the angle (degrees).
QUILLON_EXPORT(void, NodePitch, (EngineHandle node, float angle))
/// Turns the node about its own Y axis (its fixed yaw axis while fixed) by the angle.
QUILLON_EXPORT(void, NodeYaw, (EngineHandle node, float angle))
/// Turns the node about its own Z axis by the angle.
QUILLON_EXPORT(void, NodeRoll, (EngineHandle node, float angle))
/// Replaces the camera's orientation by the Euler rotation of the three angles (degrees).
QUILLON_EXPORT(void, CameraRotate, (EngineHandle camera, float first, float second, float third))
/// Replaces the node's orientation relative to its parent by the Euler rotation of the three angles.
QUILLON_EXPORT(void, NodeRotateLocal, (EngineHandle node, float first, float second, float third))
/// Turns the node further by the Euler rotation of the three angles, taken about the world's axes.
QUILLON_EXPORT(void, NodeRotateWorld, (EngineHandle node, float first, float second, float third))
/// Sets the node's orientation relative to its parent to the quaternion (w, x, y, z); one whose squared length is 0 or overflows (parts of about 1e19) is refused.
QUILLON_EXPORT(void, NodeQuatDirect, (EngineHandle node, float w, float x, float y, float z))
/// Sets the node's orientation relative to its parent from a quaternion record, refused as for NodeQuatDirect.
QUILLON_EXPORT(void, NodeSetQuat, (EngineHandle node, const QuaternionRecord* quaternion))
/// Sets the camera's orientation from a quaternion record, refused as for NodeQuatDirect.
QUILLON_EXPORT(void, CameraSetQuat, (EngineHandle camera, const QuaternionRecord* quaternion))
/// The camera's orientation in a new record that the library owns and never frees; 0 on error.
QUILLON_EXPORT(QuaternionRecord*, CameraQuat, (EngineHandle camera))
/// The node's orientation in world space in a new record that the library owns and never frees; 0 on error.
QUILLON_EXPORT(QuaternionRecord*, NodeQuatWorld, (EngineHandle node))
/// Writes the pitch, yaw and roll of the node's orientation relative to its parent into the rotation result.
QUILLON_EXPORT(void, NodeRotation, (EngineHandle node))
/// Writes the pitch, yaw and roll of the camera's orientation into the rotation result.
QUILLON_EXPORT(void, CameraRotation, (EngineHandle camera))
/// The rotation result's pitch in degrees; kept until NodeRotation or CameraRotation runs again.
QUILLON_EXPORT(float, RotationPitch, (void))
/// The rotation result's yaw in degrees, from -90 to 90.
QUILLON_EXPORT(float, RotationYaw, (void))
/// The rotation result's roll in degrees.
QUILLON_EXPORT(float, RotationRoll, (void))
/// Writes into the transform result the point (x, y, z) of the node's own frame, expressed in its parent's frame (position + orientation * point; scale not applied).
QUILLON_EXPORT(void, TFormNode, (float x, float y, float z, EngineHandle node))
/// The transform result's x; kept until TFormNode runs again.
QUILLON_EXPORT(float, TFormX, (void))
/// The transform result's y.
QUILLON_EXPORT(float, TFormY, (void))
/// The transform result's z.
QUILLON_EXPORT(float, TFormZ, (void))
/// The camera's vertical field of view in whole degrees, truncated (a view set to 60 may read 59).
QUILLON_EXPORT(int32_t, GetCameraFov, (EngineHandle camera))
/// Sets the camera's vertical field of view in degrees, above 0 and below 180; other angles are refused.
QUILLON_EXPORT(void, SetCameraFov, (EngineHandle camera, float angle))
/// Removes the camera from its scene; a viewport that showed it shows nothing from then on.
QUILLON_EXPORT(void, DestroyCamera, (EngineHandle camera))

/* ---- Input ---------------------------------------------------------------------------------- */

/// Reads the keyboard and mouse state that KeyDown, MouseButton, MouseRelX and MouseRelY answer from until the next capture; nothing else captures it.
QUILLON_EXPORT(void, CaptureInput, (void))
/// 1 when the key with this scan code (1 Escape, 2-11 digits 1-0, 16-25 Q-P, 28 Enter, 30-38 A-L, 44-50 Z-M, 57 Space, 59-68 F1-F10, 200/203/205/208 arrows) was down at the last capture, else 0.
QUILLON_EXPORT(int32_t, KeyDown, (int32_t keyCode))
/// 1 when the mouse button (0 left, 1 right, 2 middle; low 8 bits count) was down at the last capture, else 0.
QUILLON_EXPORT(int32_t, MouseButton, (int32_t button))
/// The mouse movement along X between the last two captures, in pixels (right is positive).
QUILLON_EXPORT(int32_t, MouseRelX, (void))
/// The mouse movement along Y between the last two captures, in pixels (down is positive).
QUILLON_EXPORT(int32_t, MouseRelY, (void))

/* ---- GUI windows, buttons and the event queue ---------------------------------------------- */

/// Starts the GUI over the render window (look "TaharezLook", font "Tahoma-12", root window "Sheet", log "CEGUI.log") and feeds it the window's mouse and keys inside Render3D, where Escape makes Render3D answer -1 from then on. 1 started, 0 failed ("CEGUI.log" and the log say why).
QUILLON_EXPORT(int32_t, InitGui, (EngineHandle camera))
/// The GUI root window "Sheet" that other windows hang under; 0 before InitGui.
QUILLON_EXPORT(EngineHandle, GuiRoot, (void))
/// The GUI mouse cursor's x position in pixels.
QUILLON_EXPORT(float, GuiX, (void))
/// The GUI mouse cursor's y position in pixels.
QUILLON_EXPORT(float, GuiY, (void))
/// Creates a frame window titled (and named) `title` at (x, y) with the given size, all as fractions of the parent from -1000 to 1000 (a placement beyond is refused); it queues event 1 when the mouse enters it and 2 when it leaves. The new window; 0 when the name is taken or the parent is no GUI window (the logs say why).
QUILLON_EXPORT(EngineHandle, MakeWindow, (float x, float y, float width, float height, const char* title, EngineHandle parent))
/// Creates a push button labelled (and named) `caption`, placed like MakeWindow; it queues event 3 when clicked. The new button; 0 on failure as for MakeWindow.
QUILLON_EXPORT(EngineHandle, CreateButton, (float x, float y, float width, float height, const char* caption, EngineHandle parent))
/// 1 when the GUI queued an event since the last call or MakeWindow (and lowers the flag), else 0.
QUILLON_EXPORT(int32_t, CheckEvent, (void))
/// Starts a pass over the queued GUI events, newest first.
QUILLON_EXPORT(void, GrabEvents, (void))
/// The next GUI event of the pass; 0 at the end and on every call after it until GrabEvents (or before any GrabEvents, or after ClearEvents).
QUILLON_EXPORT(EngineHandle, NextEvent, (void))
/// The GUI window (frame window or button) that raised the event.
QUILLON_EXPORT(EngineHandle, EventId, (EngineHandle event))
/// The event's type: 1 mouse entered, 2 mouse left, 3 button clicked.
QUILLON_EXPORT(int32_t, EventType, (EngineHandle event))
/// Discards every queued GUI event; event handles handed out before are invalid afterwards.
QUILLON_EXPORT(void, ClearEvents, (void))

/* ---- Physics world and bodies ---------------------------------------------------------------
 * Call InitPhysics once after InitCamera. Physics moves only in UpdatePhysics, which the host calls
 * once a frame before Render3D. The world's down is -Y; gravity is 9.8 units per second squared.
 * A new body is static (massless), undamped, never sleeps, and feels no force at all until it gets
 * a force callback (BodyGravity or SetForceAndTorqueHook). Bodies, shapes and materials live as
 * long as the process. Holding F3 shows every body's collision outline. */

/// Makes the physics world, its frame listener (statistics overlay; F3 shows the bodies' outlines) and the contact collector; the camera it keeps may be 0. 1 started, 0 failed (the log says why).
QUILLON_EXPORT(int32_t, InitPhysics, (EngineHandle camera))
/// Advances the physics world by one step of that many seconds: force callbacks, contacts, moves; attached nodes follow.
QUILLON_EXPORT(void, UpdatePhysics, (float timeStep))
/// Bounds the world by the box from the minimum corner (first three) to the maximum corner; a body wholly outside it stops moving. Unbounded until called.
QUILLON_EXPORT(void, WorldSize, (float minX, float minY, float minZ, float maxX, float maxY, float maxZ))
/// Creates a static body of the collision shape at the origin, unturned, with no node and no force. The body.
QUILLON_EXPORT(EngineHandle, CreateBody, (EngineHandle collision))
/// Makes the node follow the body's every move from now on.
QUILLON_EXPORT(void, AttachToNode, (EngineHandle body, EngineHandle node))
/// Places and turns the body at once, and its node if it has one; the quaternion is refused as for NodeQuatDirect.
QUILLON_EXPORT(void, PositionRotateBody, (EngineHandle body, const QuaternionRecord* orientation, float x, float y, float z))
/// Gives the body a mass above 0 (it moves from then on) and the moments of inertia of the vector; a mass of 0 or less is refused (the log says why).
QUILLON_EXPORT(void, BodyMass, (EngineHandle body, float mass, const float* inertia))
/// The moments of inertia (x, y, z) of a solid box of that mass and those edge lengths, in a vector the library owns and never frees.
QUILLON_EXPORT(float*, InertiaCube, (float mass, float sizeX, float sizeY, float sizeZ))
/// The moments of inertia of a solid cylinder along z: m(h^2 + 3r^2)/12 twice, then m r^2 / 2; a vector the library owns.
QUILLON_EXPORT(float*, InertiaCylinder, (float mass, float radius, float height))
/// Moves the body's centre of mass to (x, y, z) in its own frame.
QUILLON_EXPORT(void, MassCentre, (EngineHandle body, float x, float y, float z))
/// Gives the body the force callback that adds mass x gravity in every step; queued force commands then wait.
QUILLON_EXPORT(void, BodyGravity, (EngineHandle body))
/// Gives the body the force callback that adds gravity and then applies its queued force commands, newest first, each in one step only.
QUILLON_EXPORT(void, SetForceAndTorqueHook, (EngineHandle body))
/// Queues a force to add in the body's next step.
QUILLON_EXPORT(void, AddForce, (EngineHandle body, float x, float y, float z))
/// Queues a force that replaces, in the body's next step, gravity and every older command.
QUILLON_EXPORT(void, SetForce, (EngineHandle body, float x, float y, float z))
/// Queues a torque to add in the body's next step.
QUILLON_EXPORT(void, AddTorque, (EngineHandle body, float x, float y, float z))
/// Queues a torque that replaces, in the body's next step, every older torque command.
QUILLON_EXPORT(void, SetTorque, (EngineHandle body, float x, float y, float z))
/// Changes at once the velocity of the world point (pointX, pointY, pointZ) of the body by the given change.
QUILLON_EXPORT(void, AddImpulse, (EngineHandle body, float pointX, float pointY, float pointZ, float changeX, float changeY, float changeZ))
/// Sets the body's linear velocity.
QUILLON_EXPORT(void, SetVelocity, (EngineHandle body, float x, float y, float z))
/// Sets the share of its linear velocity the body loses per second (0 to 1; other values are refused).
QUILLON_EXPORT(void, LinearDamp, (EngineHandle body, float damping))
/// Sets the shares of its turning speed about its own x, y and z axes the body loses per second (0 to 1; other values are refused).
QUILLON_EXPORT(void, AngularDamp, (EngineHandle body, float x, float y, float z))
/// The body's linear damping.
QUILLON_EXPORT(float, GetLinearDamp, (EngineHandle body))
/// The x of the body's angular damping.
QUILLON_EXPORT(float, GetAngularX, (EngineHandle body))
/// The y of the body's angular damping.
QUILLON_EXPORT(float, GetAngularY, (EngineHandle body))
/// The z of the body's angular damping.
QUILLON_EXPORT(float, GetAngularZ, (EngineHandle body))

/* ---- Collision shapes ------------------------------------------------------------------------
 * Each shape is centred in its body's frame. Hulls and static meshes are made from the mesh of
 * the entity first attached to the node, scaled by that node's own scale (not its parents'). */

/// A box of those full edge lengths. The shape; 0 on failure.
QUILLON_EXPORT(EngineHandle, CollisionCube, (float sizeX, float sizeY, float sizeZ))
/// A cylinder along the body's X axis. The shape; 0 on failure.
QUILLON_EXPORT(EngineHandle, CollisionCylinder, (float radius, float height))
/// The convex hull of every vertex of the node's mesh. The shape; 0 when the node's first object is no entity (the log says why).
QUILLON_EXPORT(EngineHandle, CollisionHull, (EngineHandle node))
/// The node's mesh as static level geometry (its bodies never move); each face carries its submesh's number, and rays stop only at its front faces. Non-zero `optimise` welds shared vertices. The shape; 0 as for CollisionHull.
QUILLON_EXPORT(EngineHandle, CollisionStatic, (EngineHandle node, int32_t optimise))

/* ---- Physics materials and contact collection -------------------------------------------------
 * Once a pair's feedback is enabled, every contact point between bodies of its two materials in
 * UpdatePhysics adds a record to one list. Read CollisionsCount, then CollisionGet(1..count) and
 * the fields of each record, then CollisionReset; records are valid until then. */

/// A new physics material. The material.
QUILLON_EXPORT(EngineHandle, CreateMaterial, (void))
/// A pair of two materials (the same one twice for contacts within one material). The pair.
QUILLON_EXPORT(EngineHandle, CreateMaterialPair, (EngineHandle first, EngineHandle second))
/// Puts the body in the material.
QUILLON_EXPORT(void, BodyMaterial, (EngineHandle body, EngineHandle material))
/// Collects the contact points of the pair's two materials from now on.
QUILLON_EXPORT(void, EnableMaterialPairFeedback, (EngineHandle pair))
/// The number of contact records collected since the last CollisionReset.
QUILLON_EXPORT(int32_t, CollisionsCount, (void))
/// The record at that position, 1 being the newest and CollisionsCount the oldest; 0 for any other position.
QUILLON_EXPORT(EngineHandle, CollisionGet, (int32_t position))
/// Discards every record; handles read before are invalid afterwards.
QUILLON_EXPORT(void, CollisionReset, (void))
/// The x of the contact point in world space.
QUILLON_EXPORT(float, CollisionX, (EngineHandle contact))
/// The y of the contact point.
QUILLON_EXPORT(float, CollisionY, (EngineHandle contact))
/// The z of the contact point.
QUILLON_EXPORT(float, CollisionZ, (EngineHandle contact))
/// The x of the contact normal, which points from the second body towards the first.
QUILLON_EXPORT(float, CollisionNx, (EngineHandle contact))
/// The y of the contact normal.
QUILLON_EXPORT(float, CollisionNy, (EngineHandle contact))
/// The z of the contact normal.
QUILLON_EXPORT(float, CollisionNz, (EngineHandle contact))
/// How fast the two bodies approached each other along the normal when the contact was recorded (negative when parting).
QUILLON_EXPORT(float, CollisionSpeed, (EngineHandle contact))
/// The first body of the contact when `which` is 0, else the second.
QUILLON_EXPORT(EngineHandle, CollisionBody, (EngineHandle contact, int32_t which))

/* ---- Ray picking ---------------------------------------------------------------------------
 * A pick takes the nearest body its segment crosses and keeps it, with the point where the segment
 * meets it, until the next pick; a miss clears only the body. */

/// Picks along the ray from the camera through the screen point (pixels of the GUI's display; needs InitGui), up to 100 units away. 1 a body was hit, 0 none.
QUILLON_EXPORT(int32_t, CameraPick, (EngineHandle camera, float screenX, float screenY))
/// Picks along the segment from (x, y, z) to (x + dx, y + dy, z + dz); `length` must not be 0 (else 0 and the log says why). 1 a body was hit, 0 none.
QUILLON_EXPORT(int32_t, LinePick, (float x, float y, float z, float dx, float dy, float dz, float length))
/// The body of the last pick; 0 before any pick and after a miss.
QUILLON_EXPORT(EngineHandle, PickedBody, (void))
/// The x of the point of the last pick that hit a body; 0 before any.
QUILLON_EXPORT(float, PickedX, (void))
/// The y of that point.
QUILLON_EXPORT(float, PickedY, (void))
/// The z of that point.
QUILLON_EXPORT(float, PickedZ, (void))

/* ---- Scene files ------------------------------------------------------------------------- */

/// Builds the scene of a scene file (a resource name, e.g. "sample.osm") in a new scene manager and makes that the current one; the previous one lives on. Entities, lights and cameras that fail are skipped; an empty or unreadable file changes nothing. Both are reported in the log.
QUILLON_EXPORT(void, LoadScene, (const char* fileName))

/* ---- Geometry builder ---------------------------------------------------------------------- */

/// Records the named mesh's vertex positions and triangles, placed by the node's position and orientation relative to its parent (its scale is ignored). The record, valid until the process ends; 0 when the mesh cannot be loaded.
QUILLON_EXPORT(EngineHandle, BuildGeo, (const char* meshName, EngineHandle node))
/// The record's number of vertices.
QUILLON_EXPORT(int32_t, GeoVerts, (EngineHandle geometry))
/// The record's number of triangles.
QUILLON_EXPORT(int32_t, GeoTris, (EngineHandle geometry))
/// Writes the record's vertex (0 to GeoVerts - 1) into the vertex result.
QUILLON_EXPORT(void, GeoVert, (EngineHandle geometry, int32_t vertex))
/// Writes the vertex of a triangle's corner (0 to 2) into the vertex result.
QUILLON_EXPORT(void, GeoTriVert, (EngineHandle geometry, int32_t triangle, int32_t corner))
/// The vertex index of a triangle's corner (0 to 2); 0 when out of range (the log says so).
QUILLON_EXPORT(int32_t, GeoTriIndex, (EngineHandle geometry, int32_t triangle, int32_t corner))
/// The vertex result's x; kept until GeoVert or GeoTriVert runs again.
QUILLON_EXPORT(float, VertexX, (void))
/// The vertex result's y.
QUILLON_EXPORT(float, VertexY, (void))
/// The vertex result's z.
QUILLON_EXPORT(float, VertexZ, (void))

/* ---- Animations and particle systems ------------------------------------------------------- */

/// Creates a particle system in the current scene from a particle template. The system, or 0 when the template does not exist or the name is taken.
QUILLON_EXPORT(EngineHandle, CreateParticleSystem, (const char* name, const char* templateName))
/// Attaches the particle system to a node; it emits from there.
QUILLON_EXPORT(void, AttachParticleSystem, (EngineHandle node, EngineHandle particleSystem))
/// The particle system's number of emitters.
QUILLON_EXPORT(int32_t, CountEmitters, (EngineHandle particleSystem))
/// The particle system's emitter at an index (its low 16 bits, from 0); 0 past the last one.
QUILLON_EXPORT(EngineHandle, GetEmitter, (EngineHandle particleSystem, int32_t index))
/// Switches the emitter on (any non-zero value) or off (0).
QUILLON_EXPORT(void, EmitterState, (EngineHandle emitter, int32_t enabled))
/// Sets every node animation of the current scene to the time position (seconds; absolute, not a step). Where two animations move one node, the one whose name sorts later decides.
QUILLON_EXPORT(void, UpdateAnims, (float time))
/// The entity's state of a named animation of its mesh, for the three functions below; 0 when the mesh has none such.
QUILLON_EXPORT(EngineHandle, GetAnimationState, (EngineHandle entity, const char* animationName))
/// Switches the animation on (non-zero) or off (0).
QUILLON_EXPORT(void, AnimationEnable, (EngineHandle animationState, int32_t enabled))
/// Makes the animation wrap at its end (non-zero) or stop there (0).
QUILLON_EXPORT(void, AnimationLoop, (EngineHandle animationState, int32_t loop))
/// Moves the animation's time position on by the step (seconds).
QUILLON_EXPORT(void, AnimationTime, (EngineHandle animationState, float step))
/// Adds a compositor (from the compositor scripts) to the camera's viewport, switched off.
QUILLON_EXPORT(void, ApplyCompositor, (const char* compositorName))
/// Switches a compositor that ApplyCompositor added on (non-zero) or off (0).
QUILLON_EXPORT(void, EnableCompositor, (const char* compositorName, int32_t enabled))

/* ---- Video frame grabbing -------------------------------------------------------------------
 * These need no engine start-up. Call InitAvi, then OpenAvi; while the video is open, AviLength
 * and GrabFrame in any order; then CloseAvi, after which the next video needs InitAvi again.
 * Grabbing positions one after another is fastest: the library then decodes the next frame on a
 * thread of its own while the caller works with this one; grabbing the same position again costs
 * no decoding at all.
 * A grabbed frame is 256 x 256 pixels whatever the video's size (both axes stretched), 3 bytes a
 * pixel in the order blue, green, red, rows of 768 bytes stored bottom-up (the first row is the
 * bottom of the picture): 196,608 bytes that the library owns. */

/// Starts the video reader.
QUILLON_VIDEO_EXPORT(void, InitAvi, (void))
/// Opens the first video stream of a file, replacing the open one. 1 open and decodable, 0 the file cannot be read, holds no video or the reader is not started (nothing changes then).
QUILLON_VIDEO_EXPORT(int32_t, OpenAvi, (const char* fileName))
/// The open video's length in frames (positions 0 to length - 1); 0 when none is open.
QUILLON_VIDEO_EXPORT(int32_t, AviLength, (void))
/// Decodes the frame at a position into the open video's one picture buffer and returns its address, the same for every grab until CloseAvi; 0 when no video is open or the position holds no frame.
QUILLON_VIDEO_EXPORT(const uint8_t*, GrabFrame, (int32_t position))
/// Closes the open video and stops the video reader.
QUILLON_VIDEO_EXPORT(void, CloseAvi, (void))
/// The open video's own picture width in pixels; 0 when none is open.
QUILLON_VIDEO_EXPORT(int32_t, AviWidth, (void))
/// The open video's own picture height in pixels; 0 when none is open.
QUILLON_VIDEO_EXPORT(int32_t, AviHeight, (void))

#ifdef QUILLON_VIDEO_EXPORT_DEFAULTED
#undef QUILLON_VIDEO_EXPORT_DEFAULTED
#endif
#undef QUILLON_VIDEO_EXPORT
#ifdef QUILLON_EXPORT_DECLARES
#undef QUILLON_EXPORT_DECLARES
#endif
#undef QUILLON_EXPORT
