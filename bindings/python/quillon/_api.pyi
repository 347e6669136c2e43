"""The static types of quillon.engine, quillon.video and quillon.ode, of the handle types and of the
records. Generated from quillon-api.json by tools/apidesc/stub.py; do not edit it by hand (`cmake --build
build --target quillon_api_files` writes it again).

Nothing imports this module at run time: the libraries are bound as they are first called, and the
package names these classes for type checkers alone.
"""
import ctypes
from collections.abc import Iterator, Sequence
from typing import Any, NewType, TypeAlias

from quillon.library import LibraryFile

# What a pointer parameter takes. The package copies a sequence into an array for the call (the
# libraries copy what they are given before they return); ctypes arrays and pointers go as they are; None
# is the address 0, which a function refuses as it says, as a failed call's None result passed on is. A
# sequence, ctypes array or bytes shorter than the parameter's extent in the description is refused with
# ValueError, which no static type can tell.
FloatArray: TypeAlias = Sequence[float] | ctypes.Array[ctypes.c_float] | ctypes._Pointer[ctypes.c_float] | None
Int32Array: TypeAlias = Sequence[int] | ctypes.Array[ctypes.c_int32] | ctypes._Pointer[ctypes.c_int32] | None
Address: TypeAlias = bytes | int | ctypes.Array[Any] | ctypes._Pointer[Any] | ctypes._CArgObject | None
# Text goes as 8-bit characters: str is sent as Latin-1, bytes as they are.
Text: TypeAlias = str | bytes

# An engine object: an opaque number the library hands out, below 2^53 and never reused, so a handle of an object
# that died is refused for good. Hosts pass handles back and compare them for equality, nothing else; 0 stands for
# no object where a function says so.
EngineHandle = NewType("EngineHandle", int)

# The address of an ODE object (world, space, body, geom, joint, joint group, mass, mesh data).
OdeHandle = NewType("OdeHandle", int)


class QuaternionRecord(ctypes.Structure):
    """Orientation record made by the library for the host: w, x, y, z."""
    w: float
    x: float
    y: float
    z: float

    def __init__(self, w: float = ..., x: float = ..., y: float = ..., z: float = ...) -> None: ...
    def __iter__(self) -> Iterator[float]: ...


class EngineLibrary(LibraryFile):
    """The exports of libQuillon.so.1, declared in include/quillon.h."""

    # --- Version

    def QuillonVersion(self) -> int:
        """The library's version as major * 10000 + minor * 100 + patch: 10000 for 1.0.0. The major
        version (the value / 10000) changes with the binary interface, so a host made for one refuses a
        library of another."""

    # --- Errors

    def LastError(self) -> str | None:
        """The text of the most recent failure of any function, "<function>: <reason>" as the log shows
        it, or of a problem with content that a call worked past (a texture it cannot read and draws as a
        placeholder, a script with an error, a resource folder that does not exist, a frame no camera
        shows), whose result stays as it would be; "" when there has been none since the last ClearError.
        The library owns the text and keeps it until the next failure or ClearError."""

    def ClearError(self) -> None:
        """Empties the text that LastError answers."""

    # --- Engine start-up, window and frame rendering

    def InitOgre(self) -> int:
        """Starts the engine from "plugins.cfg", "ogre.cfg" and "resources.cfg" after the configuration
        dialog; opens the render window. 1 running, -1 cancelled or the engine cannot start (the log says
        why)."""

    def CreateSceneMan(self) -> None:
        """Creates the generic scene manager "GenericSMInstance" and makes it the current one."""

    def GetManager(self) -> EngineHandle:
        """The current scene manager; 0 before one exists."""

    def SetManager(self, sceneManager: EngineHandle) -> None:
        """Makes the given scene manager the current one; the one it replaces lives on."""

    def InitCamera(self) -> EngineHandle:
        """Creates the camera "PlayerCam" at (0, 10, 50) looking at the origin, and the viewport that
        covers the window (the existing one, once the camera it showed has died)."""

    def Render3D(self) -> int:
        """Renders one frame and runs the frame listeners. Particles and animated materials move on by
        the time since the last frame, or by exactly QUILLON_FRAME_TIME seconds when the environment sets
        a number above 0 at InitOgre; random draws then repeat too, so two runs draw the same pictures
        (another value is logged and leaves the real clock). 1 rendered, -1 a listener asked to stop, 0
        the frame was refused: nothing drawn, though the frame listeners ran (LastError names the node
        out of the engine's reach). A frame is refused when a node of a drawn scene has a world place, or
        a place plus six times its size times its objects' extent, beyond the largest float (3.4e38), or
        anything not finite; or when a node carrying particles, in any scene, has a product of two or
        three of its world sizes outside 1.2e-38 to 3.4e38, a transform the engine cannot invert, or
        particles beyond 1.7e38 in its own units."""

    def DisplayWidth(self) -> int:
        """The render window's current width in pixels."""

    def DisplayHeight(self) -> int:
        """The render window's current height in pixels."""

    def AmbientLight(self, red: float, green: float, blue: float) -> None:
        """Sets the current scene's ambient light (red, green, blue from 0 to 1; alpha 1)."""

    def SetShadowType(self, shadowType: int) -> None:
        """Selects the current scene's shadows: 1 texture modulative, 2 stencil modulative, 3 stencil
        additive, any other value the engine's own technique number (0 off)."""

    def SaveScreenshot(self, fileName: Text) -> int:
        """Writes what the render window shows to an image file, PNG or JPEG by its extension (".png",
        ".jpg" or ".jpeg", in any case); any other extension, or no camera yet, is refused. 1 written, 0
        failed (the log says why)."""

    def InitOgre2(self) -> None:
        """Second start-up step for hosts that never create a scene manager: makes "GenericSMInstance"
        current (creating it) when no scene manager is current."""

    def ClearScene(self) -> None:
        """Destroys every node, entity and light of the current scene; cameras and their viewports stay."""

    def SetFog(self, red: float, green: float, blue: float, density: float, linearStart: float,
               linearEnd: float) -> None:
        """Sets the current scene's fog: colour (0 to 1); a density above 0 gives exponential fog, else
        an end beyond the start gives linear fog from start to end, else no fog."""

    # --- Scene nodes, entities and lights

    def CreateSceneNode(self, name: Text) -> EngineHandle:
        """Creates a named node under the current scene's root, at the origin, unturned. The node, or 0
        when the name is taken (the log says why)."""

    def NodeAddChild(self, parentNode: EngineHandle, name: Text) -> EngineHandle:
        """Creates a named child of the given node at its origin, unturned. The node, or 0 when the name
        is taken."""

    def DestroyNode(self, name: Text) -> None:
        """Destroys the current scene's node of that name; its objects are detached and live on, its
        children drop out of the scene."""

    def CreateEntity(self, entityName: Text, meshName: Text) -> EngineHandle:
        """Creates an entity of the named mesh (loaded from the resource locations on first use). The
        entity, or 0 when the name is taken or the mesh cannot be found. Drawn only once attached to a
        node."""

    def DestroyEntity(self, entity: EngineHandle) -> None:
        """Detaches the entity from its node and destroys it."""

    def AttachObject(self, node: EngineHandle, object: EngineHandle) -> None:
        """Attaches an entity, light or camera to a node; it follows the node from then on."""

    def PositionNode(self, node: EngineHandle, x: float, y: float, z: float) -> None:
        """Sets the node's position relative to its parent."""

    def NodeScale(self, node: EngineHandle, x: float, y: float, z: float) -> None:
        """Sets the node's scale factors; they replace the previous ones."""

    def EntitySetMaterial(self, entity: EngineHandle, materialName: Text) -> None:
        """Gives every part of the entity the named material; a material that does not exist leaves the
        entity as it was."""

    def EntityCastShadows(self, entity: EngineHandle, casts: int) -> None:
        """Sets whether the entity casts shadows (any non-zero value: yes)."""

    def EntityVisible(self, entity: EngineHandle, visible: int) -> None:
        """Shows (non-zero) or hides (0) the entity."""

    def CreatePlane(self, width: float, height: float, meshName: Text) -> None:
        """Creates a flat mesh facing up through the origin: width along X, height along Z, 20 x 20
        quads, texture repeated 5 times each way. Show it with CreateEntity."""

    def CreateOmniLight(self, name: Text) -> EngineHandle:
        """Creates a point light. The light, or 0 when the name is taken."""

    def DestroyLight(self, light: EngineHandle) -> None:
        """Detaches the light from its node and destroys it."""

    def PositionLight(self, light: EngineHandle, x: float, y: float, z: float) -> None:
        """Sets the light's position (relative to its node when attached)."""

    def LightDiffuse(self, light: EngineHandle, red: float, green: float, blue: float) -> None:
        """Sets the light's diffuse colour (0 to 1)."""

    def LightSpecular(self, light: EngineHandle, red: float, green: float, blue: float) -> None:
        """Sets the light's specular colour (0 to 1)."""

    # --- Orientation, transforms and cameras

    def PositionCamera(self, camera: EngineHandle, x: float, y: float, z: float) -> None:
        """Sets the camera's position."""

    def CameraLookAt(self, camera: EngineHandle, x: float, y: float, z: float) -> None:
        """Turns the camera to look at the point."""

    def CameraDirection(self, camera: EngineHandle, x: float, y: float, z: float) -> None:
        """Points the camera along the vector."""

    def CameraMoveRelative(self, camera: EngineHandle, x: float, y: float, z: float) -> None:
        """Moves the camera along its own axes: x to its right, y up, -z forward."""

    def CameraFixedAxis(self, camera: EngineHandle, fixed: int) -> None:
        """Fixes (non-zero) the camera's yaw axis at world Y, or frees it (0)."""

    def NodeFixedAxis(self, node: EngineHandle, fixed: int) -> None:
        """Fixes (non-zero) the node's yaw axis at world Y, or frees it (0); a fixed axis stays upright
        when the node turns towards a point."""

    def NodeLookAtLocal(self, node: EngineHandle, x: float, y: float, z: float) -> None:
        """Turns the node so that its -Z axis points at the world point."""

    def CameraX(self, camera: EngineHandle) -> float:
        """The x of the camera's position."""

    def CameraY(self, camera: EngineHandle) -> float:
        """The y of the camera's position."""

    def CameraZ(self, camera: EngineHandle) -> float:
        """The z of the camera's position."""

    def NodeX(self, node: EngineHandle) -> float:
        """The x of the node's position relative to its parent."""

    def NodeY(self, node: EngineHandle) -> float:
        """The y of the node's position relative to its parent."""

    def NodeZ(self, node: EngineHandle) -> float:
        """The z of the node's position relative to its parent."""

    def CameraPitch(self, camera: EngineHandle, angle: float) -> None:
        """Turns the camera about its own X axis by the angle (degrees), adding to its turn."""

    def CameraYaw(self, camera: EngineHandle, angle: float) -> None:
        """Turns the camera about its yaw axis (the fixed one while fixed, else its own Y) by the angle."""

    def CameraRoll(self, camera: EngineHandle, angle: float) -> None:
        """The same as CameraYaw under a second name: turns about the yaw axis."""

    def NodePitch(self, node: EngineHandle, angle: float) -> None:
        """Turns the node about its own X axis by the angle (degrees)."""

    def NodeYaw(self, node: EngineHandle, angle: float) -> None:
        """Turns the node about its own Y axis (its fixed yaw axis while fixed) by the angle."""

    def NodeRoll(self, node: EngineHandle, angle: float) -> None:
        """Turns the node about its own Z axis by the angle."""

    def CameraRotate(self, camera: EngineHandle, first: float, second: float, third: float) -> None:
        """Replaces the camera's orientation by the Euler rotation of the three angles (degrees)."""

    def NodeRotateLocal(self, node: EngineHandle, first: float, second: float, third: float) -> None:
        """Replaces the node's orientation relative to its parent by the Euler rotation of the three
        angles."""

    def NodeRotateWorld(self, node: EngineHandle, first: float, second: float, third: float) -> None:
        """Turns the node further by the Euler rotation of the three angles, taken about the world's
        axes."""

    def NodeQuatDirect(self, node: EngineHandle, w: float, x: float, y: float, z: float) -> None:
        """Sets the node's orientation relative to its parent to the quaternion (w, x, y, z); one whose
        squared length is 0 or overflows (parts of about 1e19) is refused."""

    def NodeSetQuat(self, node: EngineHandle, quaternion: QuaternionRecord | Sequence[float] | None) -> None:
        """Sets the node's orientation relative to its parent from a quaternion record, refused as for
        NodeQuatDirect."""

    def CameraSetQuat(self, camera: EngineHandle, quaternion: QuaternionRecord | Sequence[float] | None) -> None:
        """Sets the camera's orientation from a quaternion record, refused as for NodeQuatDirect."""

    def CameraQuat(self, camera: EngineHandle) -> QuaternionRecord | None:
        """The camera's orientation in a new record that the library owns and never frees; 0 on error."""

    def NodeQuatWorld(self, node: EngineHandle) -> QuaternionRecord | None:
        """The node's orientation in world space in a new record that the library owns and never frees; 0
        on error."""

    def NodeRotation(self, node: EngineHandle) -> None:
        """Writes the pitch, yaw and roll of the node's orientation relative to its parent into the
        rotation result."""

    def CameraRotation(self, camera: EngineHandle) -> None:
        """Writes the pitch, yaw and roll of the camera's orientation into the rotation result."""

    def RotationPitch(self) -> float:
        """The rotation result's pitch in degrees; kept until NodeRotation or CameraRotation runs again."""

    def RotationYaw(self) -> float:
        """The rotation result's yaw in degrees, from -90 to 90."""

    def RotationRoll(self) -> float:
        """The rotation result's roll in degrees."""

    def TFormNode(self, x: float, y: float, z: float, node: EngineHandle) -> None:
        """Writes into the transform result the point (x, y, z) of the node's own frame, expressed in its
        parent's frame (position + orientation * point; scale not applied)."""

    def TFormX(self) -> float:
        """The transform result's x; kept until TFormNode runs again."""

    def TFormY(self) -> float:
        """The transform result's y."""

    def TFormZ(self) -> float:
        """The transform result's z."""

    def GetCameraFov(self, camera: EngineHandle) -> int:
        """The camera's vertical field of view in whole degrees, truncated (a view set to 60 may read
        59)."""

    def SetCameraFov(self, camera: EngineHandle, angle: float) -> None:
        """Sets the camera's vertical field of view in degrees, above 0 and below 180; other angles are
        refused."""

    def DestroyCamera(self, camera: EngineHandle) -> None:
        """Removes the camera from its scene; a viewport that showed it shows nothing from then on."""

    # --- Input

    def CaptureInput(self) -> None:
        """Reads the keyboard and mouse state that KeyDown, MouseButton, MouseRelX and MouseRelY answer
        from until the next capture; nothing else captures it."""

    def KeyDown(self, keyCode: int) -> int:
        """1 when the key with this scan code (1 Escape, 2-11 digits 1-0, 16-25 Q-P, 28 Enter, 30-38 A-L,
        44-50 Z-M, 57 Space, 59-68 F1-F10, 200/203/205/208 arrows) was down at the last capture, else 0."""

    def MouseButton(self, button: int) -> int:
        """1 when the mouse button (0 left, 1 right, 2 middle; low 8 bits count) was down at the last
        capture, else 0."""

    def MouseRelX(self) -> int:
        """The mouse movement along X between the last two captures, in pixels (right is positive)."""

    def MouseRelY(self) -> int:
        """The mouse movement along Y between the last two captures, in pixels (down is positive)."""

    # --- GUI windows, buttons and the event queue

    def InitGui(self, camera: EngineHandle) -> int:
        """Starts the GUI over the render window (look "TaharezLook", font "Tahoma-12", root window
        "Sheet", log "CEGUI.log") and feeds it the window's mouse and keys inside Render3D, where Escape
        makes Render3D answer -1 from then on. 1 started, 0 failed ("CEGUI.log" and the log say why)."""

    def GuiRoot(self) -> EngineHandle:
        """The GUI root window "Sheet" that other windows hang under; 0 before InitGui."""

    def GuiX(self) -> float:
        """The GUI mouse cursor's x position in pixels."""

    def GuiY(self) -> float:
        """The GUI mouse cursor's y position in pixels."""

    def MakeWindow(self, x: float, y: float, width: float, height: float, title: Text,
                   parent: EngineHandle) -> EngineHandle:
        """Creates a frame window titled (and named) `title` at (x, y) with the given size, all as
        fractions of the parent from -1000 to 1000 (a placement beyond is refused); it queues event 1
        when the mouse enters it and 2 when it leaves. The new window; 0 when the name is taken or the
        parent is no GUI window (the logs say why)."""

    def CreateButton(self, x: float, y: float, width: float, height: float, caption: Text,
                     parent: EngineHandle) -> EngineHandle:
        """Creates a push button labelled (and named) `caption`, placed like MakeWindow; it queues event
        3 when clicked. The new button; 0 on failure as for MakeWindow."""

    def CheckEvent(self) -> int:
        """1 when the GUI queued an event since the last call or MakeWindow (and lowers the flag), else
        0."""

    def GrabEvents(self) -> None:
        """Starts a pass over the queued GUI events, newest first."""

    def NextEvent(self) -> EngineHandle:
        """The next GUI event of the pass; 0 at the end and on every call after it until GrabEvents (or
        before any GrabEvents, or after ClearEvents)."""

    def EventId(self, event: EngineHandle) -> EngineHandle:
        """The GUI window (frame window or button) that raised the event."""

    def EventType(self, event: EngineHandle) -> int:
        """The event's type: 1 mouse entered, 2 mouse left, 3 button clicked."""

    def ClearEvents(self) -> None:
        """Discards every queued GUI event; event handles handed out before are invalid afterwards."""

    # --- Physics world and bodies

    def InitPhysics(self, camera: EngineHandle) -> int:
        """Makes the physics world, its frame listener (statistics overlay; F3 shows the bodies'
        outlines) and the contact collector; the camera it keeps may be 0. 1 started, 0 failed (the log
        says why)."""

    def UpdatePhysics(self, timeStep: float) -> None:
        """Advances the physics world by one step of that many seconds: force callbacks, contacts, moves;
        attached nodes follow."""

    def WorldSize(self, minX: float, minY: float, minZ: float, maxX: float, maxY: float, maxZ: float) -> None:
        """Bounds the world by the box from the minimum corner (first three) to the maximum corner; a
        body wholly outside it stops moving. Unbounded until called."""

    def CreateBody(self, collision: EngineHandle) -> EngineHandle:
        """Creates a static body of the collision shape at the origin, unturned, with no node and no
        force. The body."""

    def AttachToNode(self, body: EngineHandle, node: EngineHandle) -> None:
        """Makes the node follow the body's every move from now on."""

    def PositionRotateBody(self, body: EngineHandle, orientation: QuaternionRecord | Sequence[float] | None,
                           x: float, y: float, z: float) -> None:
        """Places and turns the body at once, and its node if it has one; the quaternion is refused as
        for NodeQuatDirect."""

    def BodyMass(self, body: EngineHandle, mass: float, inertia: FloatArray) -> None:
        """Gives the body a mass above 0 (it moves from then on) and the moments of inertia of the
        vector; a mass of 0 or less is refused (the log says why)."""

    def InertiaCube(self, mass: float, sizeX: float, sizeY: float,
                    sizeZ: float) -> tuple[float, float, float] | None:
        """The moments of inertia (x, y, z) of a solid box of that mass and those edge lengths, in a
        vector the library owns and never frees."""

    def InertiaCylinder(self, mass: float, radius: float, height: float) -> tuple[float, float, float] | None:
        """The moments of inertia of a solid cylinder along z: m(h^2 + 3r^2)/12 twice, then m r^2 / 2; a
        vector the library owns."""

    def MassCentre(self, body: EngineHandle, x: float, y: float, z: float) -> None:
        """Moves the body's centre of mass to (x, y, z) in its own frame."""

    def BodyGravity(self, body: EngineHandle) -> None:
        """Gives the body the force callback that adds mass x gravity in every step; queued force
        commands then wait."""

    def SetForceAndTorqueHook(self, body: EngineHandle) -> None:
        """Gives the body the force callback that adds gravity and then applies its queued force
        commands, newest first, each in one step only."""

    def AddForce(self, body: EngineHandle, x: float, y: float, z: float) -> None:
        """Queues a force to add in the body's next step."""

    def SetForce(self, body: EngineHandle, x: float, y: float, z: float) -> None:
        """Queues a force that replaces, in the body's next step, gravity and every older command."""

    def AddTorque(self, body: EngineHandle, x: float, y: float, z: float) -> None:
        """Queues a torque to add in the body's next step."""

    def SetTorque(self, body: EngineHandle, x: float, y: float, z: float) -> None:
        """Queues a torque that replaces, in the body's next step, every older torque command."""

    def AddImpulse(self, body: EngineHandle, pointX: float, pointY: float, pointZ: float, changeX: float,
                   changeY: float, changeZ: float) -> None:
        """Changes at once the velocity of the world point (pointX, pointY, pointZ) of the body by the
        given change."""

    def SetVelocity(self, body: EngineHandle, x: float, y: float, z: float) -> None:
        """Sets the body's linear velocity."""

    def LinearDamp(self, body: EngineHandle, damping: float) -> None:
        """Sets the share of its linear velocity the body loses per second (0 to 1; other values are
        refused)."""

    def AngularDamp(self, body: EngineHandle, x: float, y: float, z: float) -> None:
        """Sets the shares of its turning speed about its own x, y and z axes the body loses per second
        (0 to 1; other values are refused)."""

    def GetLinearDamp(self, body: EngineHandle) -> float:
        """The body's linear damping."""

    def GetAngularX(self, body: EngineHandle) -> float:
        """The x of the body's angular damping."""

    def GetAngularY(self, body: EngineHandle) -> float:
        """The y of the body's angular damping."""

    def GetAngularZ(self, body: EngineHandle) -> float:
        """The z of the body's angular damping."""

    # --- Collision shapes

    def CollisionCube(self, sizeX: float, sizeY: float, sizeZ: float) -> EngineHandle:
        """A box of those full edge lengths. The shape; 0 on failure."""

    def CollisionCylinder(self, radius: float, height: float) -> EngineHandle:
        """A cylinder along the body's X axis. The shape; 0 on failure."""

    def CollisionHull(self, node: EngineHandle) -> EngineHandle:
        """The convex hull of every vertex of the node's mesh. The shape; 0 when the node's first object
        is no entity (the log says why)."""

    def CollisionStatic(self, node: EngineHandle, optimise: int) -> EngineHandle:
        """The node's mesh as static level geometry (its bodies never move); each face carries its
        submesh's number, and rays stop only at its front faces. Non-zero `optimise` welds shared
        vertices. The shape; 0 as for CollisionHull."""

    # --- Physics materials and contact collection

    def CreateMaterial(self) -> EngineHandle:
        """A new physics material. The material."""

    def CreateMaterialPair(self, first: EngineHandle, second: EngineHandle) -> EngineHandle:
        """A pair of two materials (the same one twice for contacts within one material). The pair."""

    def BodyMaterial(self, body: EngineHandle, material: EngineHandle) -> None:
        """Puts the body in the material."""

    def EnableMaterialPairFeedback(self, pair: EngineHandle) -> None:
        """Collects the contact points of the pair's two materials from now on."""

    def CollisionsCount(self) -> int:
        """The number of contact records collected since the last CollisionReset."""

    def CollisionGet(self, position: int) -> EngineHandle:
        """The record at that position, 1 being the newest and CollisionsCount the oldest; 0 for any
        other position."""

    def CollisionReset(self) -> None:
        """Discards every record; handles read before are invalid afterwards."""

    def CollisionX(self, contact: EngineHandle) -> float:
        """The x of the contact point in world space."""

    def CollisionY(self, contact: EngineHandle) -> float:
        """The y of the contact point."""

    def CollisionZ(self, contact: EngineHandle) -> float:
        """The z of the contact point."""

    def CollisionNx(self, contact: EngineHandle) -> float:
        """The x of the contact normal, which points from the second body towards the first."""

    def CollisionNy(self, contact: EngineHandle) -> float:
        """The y of the contact normal."""

    def CollisionNz(self, contact: EngineHandle) -> float:
        """The z of the contact normal."""

    def CollisionSpeed(self, contact: EngineHandle) -> float:
        """How fast the two bodies approached each other along the normal when the contact was recorded
        (negative when parting)."""

    def CollisionBody(self, contact: EngineHandle, which: int) -> EngineHandle:
        """The first body of the contact when `which` is 0, else the second."""

    # --- Ray picking

    def CameraPick(self, camera: EngineHandle, screenX: float, screenY: float) -> int:
        """Picks along the ray from the camera through the screen point (pixels of the GUI's display;
        needs InitGui), up to 100 units away. 1 a body was hit, 0 none."""

    def LinePick(self, x: float, y: float, z: float, dx: float, dy: float, dz: float, length: float) -> int:
        """Picks along the segment from (x, y, z) to (x + dx, y + dy, z + dz); `length` must not be 0
        (else 0 and the log says why). 1 a body was hit, 0 none."""

    def PickedBody(self) -> EngineHandle:
        """The body of the last pick; 0 before any pick and after a miss."""

    def PickedX(self) -> float:
        """The x of the point of the last pick that hit a body; 0 before any."""

    def PickedY(self) -> float:
        """The y of that point."""

    def PickedZ(self) -> float:
        """The z of that point."""

    # --- Scene files

    def LoadScene(self, fileName: Text) -> None:
        """Builds the scene of a scene file (a resource name, e.g. "sample.osm") in a new scene manager
        and makes that the current one; the previous one lives on. Entities, lights and cameras that fail
        are skipped; an empty or unreadable file changes nothing. Both are reported in the log."""

    # --- Geometry builder

    def BuildGeo(self, meshName: Text, node: EngineHandle) -> EngineHandle:
        """Records the named mesh's vertex positions and triangles, placed by the node's position and
        orientation relative to its parent (its scale is ignored). The record, valid until the process
        ends; 0 when the mesh cannot be loaded."""

    def GeoVerts(self, geometry: EngineHandle) -> int:
        """The record's number of vertices."""

    def GeoTris(self, geometry: EngineHandle) -> int:
        """The record's number of triangles."""

    def GeoVert(self, geometry: EngineHandle, vertex: int) -> None:
        """Writes the record's vertex (0 to GeoVerts - 1) into the vertex result."""

    def GeoTriVert(self, geometry: EngineHandle, triangle: int, corner: int) -> None:
        """Writes the vertex of a triangle's corner (0 to 2) into the vertex result."""

    def GeoTriIndex(self, geometry: EngineHandle, triangle: int, corner: int) -> int:
        """The vertex index of a triangle's corner (0 to 2); 0 when out of range (the log says so)."""

    def VertexX(self) -> float:
        """The vertex result's x; kept until GeoVert or GeoTriVert runs again."""

    def VertexY(self) -> float:
        """The vertex result's y."""

    def VertexZ(self) -> float:
        """The vertex result's z."""

    # --- Animations and particle systems

    def CreateParticleSystem(self, name: Text, templateName: Text) -> EngineHandle:
        """Creates a particle system in the current scene from a particle template. The system, or 0 when
        the template does not exist or the name is taken."""

    def AttachParticleSystem(self, node: EngineHandle, particleSystem: EngineHandle) -> None:
        """Attaches the particle system to a node; it emits from there."""

    def CountEmitters(self, particleSystem: EngineHandle) -> int:
        """The particle system's number of emitters."""

    def GetEmitter(self, particleSystem: EngineHandle, index: int) -> EngineHandle:
        """The particle system's emitter at an index (its low 16 bits, from 0); 0 past the last one."""

    def EmitterState(self, emitter: EngineHandle, enabled: int) -> None:
        """Switches the emitter on (any non-zero value) or off (0)."""

    def UpdateAnims(self, time: float) -> None:
        """Sets every node animation of the current scene to the time position (seconds; absolute, not a
        step). Where two animations move one node, the one whose name sorts later decides."""

    def GetAnimationState(self, entity: EngineHandle, animationName: Text) -> EngineHandle:
        """The entity's state of a named animation of its mesh, for the three functions below; 0 when the
        mesh has none such."""

    def AnimationEnable(self, animationState: EngineHandle, enabled: int) -> None:
        """Switches the animation on (non-zero) or off (0)."""

    def AnimationLoop(self, animationState: EngineHandle, loop: int) -> None:
        """Makes the animation wrap at its end (non-zero) or stop there (0)."""

    def AnimationTime(self, animationState: EngineHandle, step: float) -> None:
        """Moves the animation's time position on by the step (seconds)."""

    def ApplyCompositor(self, compositorName: Text) -> None:
        """Adds a compositor (from the compositor scripts) to the camera's viewport, switched off."""

    def EnableCompositor(self, compositorName: Text, enabled: int) -> None:
        """Switches a compositor that ApplyCompositor added on (non-zero) or off (0)."""

    # --- Video frame grabbing

    def InitAvi(self) -> None:
        """Starts the video reader."""

    def OpenAvi(self, fileName: Text) -> int:
        """Opens the first video stream of a file, replacing the open one. 1 open and decodable, 0 the
        file cannot be read, holds no video or the reader is not started (nothing changes then)."""

    def AviLength(self) -> int:
        """The open video's length in frames (positions 0 to length - 1); 0 when none is open."""

    def GrabFrame(self, position: int) -> ctypes._Pointer[ctypes.c_uint8] | None:
        """Decodes the frame at a position into the open video's one picture buffer and returns its
        address, the same for every grab until CloseAvi; 0 when no video is open or the position holds no
        frame."""

    def CloseAvi(self) -> None:
        """Closes the open video and stops the video reader."""

    def AviWidth(self) -> int:
        """The open video's own picture width in pixels; 0 when none is open."""

    def AviHeight(self) -> int:
        """The open video's own picture height in pixels; 0 when none is open."""


class VideoLibrary(LibraryFile):
    """The exports of libQuillon2.so.1, declared in include/quillon.h."""

    # --- Version

    def QuillonVersion(self) -> int:
        """The library's version as major * 10000 + minor * 100 + patch: 10000 for 1.0.0. The major
        version (the value / 10000) changes with the binary interface, so a host made for one refuses a
        library of another."""

    # --- Errors

    def LastError(self) -> str | None:
        """The text of the most recent failure of any function, "<function>: <reason>" as the log shows
        it, or of a problem with content that a call worked past (a texture it cannot read and draws as a
        placeholder, a script with an error, a resource folder that does not exist, a frame no camera
        shows), whose result stays as it would be; "" when there has been none since the last ClearError.
        The library owns the text and keeps it until the next failure or ClearError."""

    def ClearError(self) -> None:
        """Empties the text that LastError answers."""

    # --- Video frame grabbing

    def InitAvi(self) -> None:
        """Starts the video reader."""

    def OpenAvi(self, fileName: Text) -> int:
        """Opens the first video stream of a file, replacing the open one. 1 open and decodable, 0 the
        file cannot be read, holds no video or the reader is not started (nothing changes then)."""

    def AviLength(self) -> int:
        """The open video's length in frames (positions 0 to length - 1); 0 when none is open."""

    def GrabFrame(self, position: int) -> ctypes._Pointer[ctypes.c_uint8] | None:
        """Decodes the frame at a position into the open video's one picture buffer and returns its
        address, the same for every grab until CloseAvi; 0 when no video is open or the position holds no
        frame."""

    def CloseAvi(self) -> None:
        """Closes the open video and stops the video reader."""

    def AviWidth(self) -> int:
        """The open video's own picture width in pixels; 0 when none is open."""

    def AviHeight(self) -> int:
        """The open video's own picture height in pixels; 0 when none is open."""


class OdeLibrary(LibraryFile):
    """The exports of libOdeWrap.so.1, declared in odewrap/odewrap.h."""

    # --- World

    def odeWorldCreate(self) -> OdeHandle:
        """Creates a world with ODE's defaults (no gravity). The world."""

    def odeWorldDestroy(self, world: OdeHandle) -> None:
        """Destroys the world and every joint in it; its bodies are destroyed too."""

    def odeWorldSetGravity(self, world: OdeHandle, x: float, y: float, z: float) -> None:
        """Sets the world's gravity vector."""

    def odeWorldGetGravity(self, world: OdeHandle) -> None:
        """Writes the world's gravity into the vector result."""

    def odeWorldSetERP(self, world: OdeHandle, erp: float) -> None:
        """Sets the global error reduction parameter (0 to 1)."""

    def odeWorldGetERP(self, world: OdeHandle) -> float:
        """The global error reduction parameter."""

    def odeWorldSetCFM(self, world: OdeHandle, cfm: float) -> None:
        """Sets the global constraint force mixing value."""

    def odeWorldGetCFM(self, world: OdeHandle) -> float:
        """The global constraint force mixing value."""

    def odeWorldSetAutoDisableFlag(self, world: OdeHandle, flag: int) -> None:
        """Sets whether new bodies of the world disable themselves when at rest (non-zero: yes)."""

    def odeWorldGetAutoDisableFlag(self, world: OdeHandle) -> int:
        """1 when new bodies disable themselves at rest, else 0."""

    def odeWorldSetAutoDisableLinearThreshold(self, world: OdeHandle, threshold: float) -> None:
        """Sets the linear speed below which new bodies count as resting."""

    def odeWorldGetAutoDisableLinearThreshold(self, world: OdeHandle) -> float:
        """The linear speed below which new bodies count as resting."""

    def odeWorldSetAutoDisableAngularThreshold(self, world: OdeHandle, threshold: float) -> None:
        """Sets the angular speed below which new bodies count as resting."""

    def odeWorldGetAutoDisableAngularThreshold(self, world: OdeHandle) -> float:
        """The angular speed below which new bodies count as resting."""

    def odeWorldSetAutoDisableSteps(self, world: OdeHandle, steps: int) -> None:
        """Sets how many steps a new body must rest before it disables itself."""

    def odeWorldGetAutoDisableSteps(self, world: OdeHandle) -> int:
        """How many steps a new body must rest before it disables itself."""

    def odeWorldSetAutoDisableTime(self, world: OdeHandle, seconds: float) -> None:
        """Sets how many seconds a new body must rest before it disables itself."""

    def odeWorldGetAutoDisableTime(self, world: OdeHandle) -> float:
        """How many seconds a new body must rest before it disables itself."""

    def odeWorldImpulseToForce(self, world: OdeHandle, stepSize: float, x: float, y: float, z: float) -> None:
        """Writes into the vector result the force that, applied for one step of the given size, gives
        the impulse."""

    def odeWorldStep(self, world: OdeHandle, stepSize: float) -> None:
        """Advances the world by one step with the exact (big-matrix) solver."""

    def odeWorldQuickStep(self, world: OdeHandle, stepSize: float) -> None:
        """Advances the world by one step with the iterative solver."""

    def odeWorldSetQuickStepNumIterations(self, world: OdeHandle, iterations: int) -> None:
        """Sets the iterative solver's iteration count."""

    def odeWorldGetQuickStepNumIterations(self, world: OdeHandle) -> int:
        """The iterative solver's iteration count."""

    def odeWorldSetContactMaxCorrectingVel(self, world: OdeHandle, speed: float) -> None:
        """Sets the largest speed at which contacts push overlapping bodies apart."""

    def odeWorldGetContactMaxCorrectingVel(self, world: OdeHandle) -> float:
        """The largest speed at which contacts push overlapping bodies apart."""

    def odeWorldSetContactSurfaceLayer(self, world: OdeHandle, depth: float) -> None:
        """Sets the depth to which bodies may sink into each other before contacts push back."""

    def odeWorldGetContactSurfaceLayer(self, world: OdeHandle) -> float:
        """The depth to which bodies may sink into each other before contacts push back."""

    # --- Spaces

    def odeSimpleSpaceCreate(self, parentSpace: OdeHandle) -> OdeHandle:
        """Creates a simple space (every pair tested) inside a parent space, or at the top when 0. The
        space."""

    def odeHashSpaceCreate(self, parentSpace: OdeHandle) -> OdeHandle:
        """Creates a hashed space inside a parent space, or at the top when 0. The space."""

    def odeQuadTreeSpaceCreate(self, parentSpace: OdeHandle, centreX: float, centreY: float, centreZ: float,
                               extentX: float, extentY: float, extentZ: float, depth: int) -> OdeHandle:
        """Creates a quad-tree space over the box of the given centre and half extents with a tree depth
        from 0 (one cell) to 10; negative extents and other depths are refused. The space."""

    def odeSpaceDestroy(self, space: OdeHandle) -> None:
        """Destroys the space, and its geoms when its clean-up flag is set (the default)."""

    def odeHashSpaceSetLevels(self, space: OdeHandle, minimumLevel: int, maximumLevel: int) -> None:
        """Sets a hashed space's smallest and largest cell sizes as powers of two."""

    def odeHashSpaceGetLevels(self, space: OdeHandle) -> None:
        """Writes a hashed space's levels into the vector result: X the smallest, Y the largest."""

    def odeSpaceSetCleanup(self, space: OdeHandle, cleanup: int) -> None:
        """Sets whether destroying the space destroys its geoms (non-zero: yes)."""

    def odeSpaceGetCleanup(self, space: OdeHandle) -> int:
        """1 when destroying the space destroys its geoms, else 0."""

    def odeSpaceAdd(self, space: OdeHandle, geom: OdeHandle) -> None:
        """Adds a geom that is in no space to the space."""

    def odeSpaceRemove(self, space: OdeHandle, geom: OdeHandle) -> None:
        """Takes the geom out of the space."""

    def odeSpaceQuery(self, space: OdeHandle, geom: OdeHandle) -> int:
        """1 when the geom is in the space, else 0."""

    def odeSpaceGetNumGeoms(self, space: OdeHandle) -> int:
        """The number of geoms (nested spaces included) directly in the space."""

    def odeSpaceGetGeom(self, space: OdeHandle, index: int) -> OdeHandle:
        """The geom at a position from 0 to odeSpaceGetNumGeoms - 1; 0 outside that range."""

    # --- Bodies

    def odeBodyCreate(self, world: OdeHandle) -> OdeHandle:
        """Creates a body at the origin, unturned, at rest, with a unit-mass sphere, in the world. The
        body."""

    def odeBodyDestroy(self, body: OdeHandle) -> None:
        """Destroys the body; joints attached to it stay, attached to nothing on its side."""

    def odeBodySetPosition(self, body: OdeHandle, x: float, y: float, z: float) -> None:
        """Places the body's centre of mass."""

    def odeBodySetRotation(self, body: OdeHandle, pitch: float, yaw: float, roll: float) -> None:
        """Turns the body to the given Euler angles."""

    def odeBodySetQuaternion(self, body: OdeHandle, w: float, x: float, y: float, z: float) -> None:
        """Turns the body to a quaternion (normalised by ODE)."""

    def odeBodySetAxisAngle(self, body: OdeHandle, axisX: float, axisY: float, axisZ: float, angle: float) -> None:
        """Turns the body by an angle about an axis from the unturned orientation; a zero axis leaves it
        unturned."""

    def odeBodySetLinearVel(self, body: OdeHandle, x: float, y: float, z: float) -> None:
        """Sets the linear velocity."""

    def odeBodySetAngularVel(self, body: OdeHandle, x: float, y: float, z: float) -> None:
        """Sets the angular velocity (radians per second about each world axis)."""

    def odeBodyGetPosition(self, body: OdeHandle) -> None:
        """Writes the body's position into the vector result."""

    def odeBodyGetPositionX(self, body: OdeHandle) -> float:
        """The body's X position."""

    def odeBodyGetPositionY(self, body: OdeHandle) -> float:
        """The body's Y position."""

    def odeBodyGetPositionZ(self, body: OdeHandle) -> float:
        """The body's Z position."""

    def odeBodyGetRotation(self, body: OdeHandle) -> None:
        """Writes the body's Euler angles into the vector result: X pitch, Y yaw, Z roll."""

    def odeBodyGetQuaternion(self, body: OdeHandle) -> None:
        """Writes the body's quaternion into the vector result (W, X, Y, Z)."""

    def odeBodyGetAxisAngle(self, body: OdeHandle) -> None:
        """Writes the body's orientation as an axis (X, Y, Z) and an angle (W) into the vector result."""

    def odeBodyGetPitch(self, body: OdeHandle) -> float:
        """The body's pitch: its Euler angle about X."""

    def odeBodyGetYaw(self, body: OdeHandle) -> float:
        """The body's yaw: its Euler angle about Y."""

    def odeBodyGetRoll(self, body: OdeHandle) -> float:
        """The body's roll: its Euler angle about Z."""

    def odeBodyGetLinearVel(self, body: OdeHandle) -> None:
        """Writes the body's linear velocity into the vector result."""

    def odeBodyGetLinearVelX(self, body: OdeHandle) -> float:
        """The X part of the body's linear velocity."""

    def odeBodyGetLinearVelY(self, body: OdeHandle) -> float:
        """The Y part of the body's linear velocity."""

    def odeBodyGetLinearVelZ(self, body: OdeHandle) -> float:
        """The Z part of the body's linear velocity."""

    def odeBodyGetAngularVel(self, body: OdeHandle) -> None:
        """Writes the body's angular velocity into the vector result."""

    def odeBodyGetAngularVelX(self, body: OdeHandle) -> float:
        """The X part of the body's angular velocity."""

    def odeBodyGetAngularVelY(self, body: OdeHandle) -> float:
        """The Y part of the body's angular velocity."""

    def odeBodyGetAngularVelZ(self, body: OdeHandle) -> float:
        """The Z part of the body's angular velocity."""

    def odeBodySetMass(self, body: OdeHandle, mass: OdeHandle) -> None:
        """Gives the body the mass of a mass record (its centre must be at the origin; ODE refuses
        others)."""

    def odeBodyGetMass(self, body: OdeHandle, mass: OdeHandle) -> None:
        """Copies the body's mass into a mass record."""

    def odeBodyAddForce(self, body: OdeHandle, x: float, y: float, z: float) -> None:
        """Adds a force in world axes at the centre of mass, for the next step."""

    def odeBodyAddTorque(self, body: OdeHandle, x: float, y: float, z: float) -> None:
        """Adds a torque in world axes, for the next step."""

    def odeBodyAddRelForce(self, body: OdeHandle, x: float, y: float, z: float) -> None:
        """Adds a force in the body's own axes at the centre of mass."""

    def odeBodyAddRelTorque(self, body: OdeHandle, x: float, y: float, z: float) -> None:
        """Adds a torque in the body's own axes."""

    def odeBodyAddForceAtPos(self, body: OdeHandle, forceX: float, forceY: float, forceZ: float, pointX: float,
                             pointY: float, pointZ: float) -> None:
        """Adds a world force at a world point."""

    def odeBodyAddForceAtRelPos(self, body: OdeHandle, forceX: float, forceY: float, forceZ: float, pointX: float,
                                pointY: float, pointZ: float) -> None:
        """Adds a world force at a point in the body's own frame."""

    def odeBodyAddRelForceAtPos(self, body: OdeHandle, forceX: float, forceY: float, forceZ: float, pointX: float,
                                pointY: float, pointZ: float) -> None:
        """Adds a force in the body's own axes at a world point."""

    def odeBodyAddRelForceAtRelPos(self, body: OdeHandle, forceX: float, forceY: float, forceZ: float,
                                   pointX: float, pointY: float, pointZ: float) -> None:
        """Adds a force in the body's own axes at a point in its own frame."""

    def odeBodyGetForce(self, body: OdeHandle) -> None:
        """Writes the force gathered for the next step into the vector result."""

    def odeBodyGetTorque(self, body: OdeHandle) -> None:
        """Writes the torque gathered for the next step into the vector result."""

    def odeBodySetForce(self, body: OdeHandle, x: float, y: float, z: float) -> None:
        """Replaces the force gathered for the next step."""

    def odeBodySetTorque(self, body: OdeHandle, x: float, y: float, z: float) -> None:
        """Replaces the torque gathered for the next step."""

    def odeBodyGetRelPointPos(self, body: OdeHandle, x: float, y: float, z: float) -> None:
        """Writes into the vector result where a point of the body's frame is in the world."""

    def odeBodyGetRelPointVel(self, body: OdeHandle, x: float, y: float, z: float) -> None:
        """Writes into the vector result the world velocity of a point of the body's frame."""

    def odeBodyGetPointVel(self, body: OdeHandle, x: float, y: float, z: float) -> None:
        """Writes into the vector result the velocity of the body at a world point."""

    def odeBodyGetPosRelPoint(self, body: OdeHandle, x: float, y: float, z: float) -> None:
        """Writes into the vector result where a world point is in the body's frame."""

    def odeBodyVectorToWorld(self, body: OdeHandle, x: float, y: float, z: float) -> None:
        """Writes into the vector result a vector of the body's axes turned into world axes."""

    def odeBodyVectorFromWorld(self, body: OdeHandle, x: float, y: float, z: float) -> None:
        """Writes into the vector result a world vector turned into the body's axes."""

    def odeBodyEnable(self, body: OdeHandle) -> None:
        """Wakes the body: it moves again in the next step."""

    def odeBodyDisable(self, body: OdeHandle) -> None:
        """Puts the body to sleep: steps leave it where it is until something wakes it."""

    def odeBodyIsEnabled(self, body: OdeHandle) -> int:
        """1 when the body is awake, else 0."""

    def odeBodySetAutoDisableFlag(self, body: OdeHandle, flag: int) -> None:
        """Sets whether the body disables itself when at rest (non-zero: yes)."""

    def odeBodyGetAutoDisableFlag(self, body: OdeHandle) -> int:
        """1 when the body disables itself at rest, else 0."""

    def odeBodySetAutoDisableLinearThreshold(self, body: OdeHandle, threshold: float) -> None:
        """Sets the linear speed below which the body counts as resting."""

    def odeBodyGetAutoDisableLinearThreshold(self, body: OdeHandle) -> float:
        """The linear speed below which the body counts as resting."""

    def odeBodySetAutoDisableAngularThreshold(self, body: OdeHandle, threshold: float) -> None:
        """Sets the angular speed below which the body counts as resting."""

    def odeBodyGetAutoDisableAngularThreshold(self, body: OdeHandle) -> float:
        """The angular speed below which the body counts as resting."""

    def odeBodySetAutoDisableSteps(self, body: OdeHandle, steps: int) -> None:
        """Sets how many steps the body must rest before it disables itself."""

    def odeBodyGetAutoDisableSteps(self, body: OdeHandle) -> int:
        """How many steps the body must rest before it disables itself."""

    def odeBodySetAutoDisableTime(self, body: OdeHandle, seconds: float) -> None:
        """Sets how many seconds the body must rest before it disables itself."""

    def odeBodyGetAutoDisableTime(self, body: OdeHandle) -> float:
        """How many seconds the body must rest before it disables itself."""

    def odeBodySetAutoDisableDefaults(self, body: OdeHandle) -> None:
        """Gives the body its world's automatic-disabling settings again."""

    def odeBodySetData(self, body: OdeHandle, data: OdeHandle) -> None:
        """Stores a value of the caller's with the body."""

    def odeBodyGetData(self, body: OdeHandle) -> OdeHandle:
        """The value stored with odeBodySetData; 0 before."""

    def odeBodySetFiniteRotationMode(self, body: OdeHandle, mode: int) -> None:
        """Selects the body's rotation update: 0 infinitesimal, 1 finite (for fast spinning bodies)."""

    def odeBodyGetFiniteRotationMode(self, body: OdeHandle) -> int:
        """The body's rotation update: 0 infinitesimal, 1 finite."""

    def odeBodySetFiniteRotationAxis(self, body: OdeHandle, x: float, y: float, z: float) -> None:
        """Sets the axis about which finite rotation is applied; a zero axis means all of the rotation."""

    def odeBodyGetFiniteRotationAxis(self, body: OdeHandle) -> None:
        """Writes the finite rotation axis into the vector result."""

    def odeBodyGetNumJoints(self, body: OdeHandle) -> int:
        """The number of joints attached to the body."""

    def odeBodyGetJoint(self, body: OdeHandle, index: int) -> OdeHandle:
        """The joint at a position from 0 to odeBodyGetNumJoints - 1; 0 outside that range."""

    def odeBodySetGravityMode(self, body: OdeHandle, mode: int) -> None:
        """Sets whether the world's gravity acts on the body (non-zero: yes, the default)."""

    def odeBodyGetGravityMode(self, body: OdeHandle) -> int:
        """1 when gravity acts on the body, else 0."""

    # --- Geoms in general

    def odeGeomDestroy(self, geom: OdeHandle) -> None:
        """Destroys the geom (taking it out of its space) and forgets its contact settings and collision
        records."""

    def odeGeomSetData(self, geom: OdeHandle, data: OdeHandle) -> None:
        """Stores a value of the caller's with the geom."""

    def odeGeomGetData(self, geom: OdeHandle) -> OdeHandle:
        """The value stored with odeGeomSetData; 0 before."""

    def odeGeomSetBody(self, geom: OdeHandle, body: OdeHandle) -> None:
        """Makes the geom follow a body (0: no body, the geom stays where it is)."""

    def odeGeomGetBody(self, geom: OdeHandle) -> OdeHandle:
        """The body the geom follows, or 0."""

    def odeGeomSetPosition(self, geom: OdeHandle, x: float, y: float, z: float) -> None:
        """Places a placeable geom (moving its body, if any)."""

    def odeGeomSetRotation(self, geom: OdeHandle, pitch: float, yaw: float, roll: float) -> None:
        """Turns a placeable geom to the given Euler angles."""

    def odeGeomSetQuaternion(self, geom: OdeHandle, w: float, x: float, y: float, z: float) -> None:
        """Turns a placeable geom to a quaternion."""

    def odeGeomSetAxisAngle(self, geom: OdeHandle, axisX: float, axisY: float, axisZ: float, angle: float) -> None:
        """Turns a placeable geom by an angle about an axis from the unturned orientation."""

    def odeGeomGetPosition(self, geom: OdeHandle) -> None:
        """Writes a placeable geom's position into the vector result."""

    def odeGeomGetPositionX(self, geom: OdeHandle) -> float:
        """A placeable geom's X position."""

    def odeGeomGetPositionY(self, geom: OdeHandle) -> float:
        """A placeable geom's Y position."""

    def odeGeomGetPositionZ(self, geom: OdeHandle) -> float:
        """A placeable geom's Z position."""

    def odeGeomGetRotation(self, geom: OdeHandle) -> None:
        """Writes a placeable geom's Euler angles into the vector result: X pitch, Y yaw, Z roll."""

    def odeGeomGetQuaternion(self, geom: OdeHandle) -> None:
        """Writes a placeable geom's quaternion into the vector result (W, X, Y, Z)."""

    def odeGeomGetAxisAngle(self, geom: OdeHandle) -> None:
        """Writes a placeable geom's orientation as an axis (X, Y, Z) and an angle (W) into the vector
        result."""

    def odeGeomGetPitch(self, geom: OdeHandle) -> float:
        """A placeable geom's pitch: its Euler angle about X."""

    def odeGeomGetYaw(self, geom: OdeHandle) -> float:
        """A placeable geom's yaw: its Euler angle about Y."""

    def odeGeomGetRoll(self, geom: OdeHandle) -> float:
        """A placeable geom's roll: its Euler angle about Z."""

    def odeGeomGetAABBMin(self, geom: OdeHandle) -> None:
        """Writes the low corner of the geom's axis-aligned bounding box into the vector result."""

    def odeGeomGetAABBMax(self, geom: OdeHandle) -> None:
        """Writes the high corner of the geom's axis-aligned bounding box into the vector result."""

    def odeGeomIsSpace(self, geom: OdeHandle) -> int:
        """1 when the geom is a space, else 0."""

    def odeGeomGetSpace(self, geom: OdeHandle) -> OdeHandle:
        """The space that holds the geom, or 0."""

    def odeGeomGetClass(self, geom: OdeHandle) -> int:
        """ODE's class number of the geom: 0 sphere, 1 box, 2 capped cylinder, 3 cylinder, 4 plane, 5
        ray, 7 geom transform, 8 triangle mesh, 10 and up spaces."""

    def odeGeomSetCategoryBits(self, geom: OdeHandle, bits: int) -> None:
        """Sets the geom's category bits (the low 32; the others stay set)."""

    def odeGeomSetCollideBits(self, geom: OdeHandle, bits: int) -> None:
        """Sets the geom's collide bits: it is tested only against geoms in a category it names (the low
        32; the others stay set)."""

    def odeGeomGetCategoryBits(self, geom: OdeHandle) -> int:
        """The low 32 category bits (-1: all)."""

    def odeGeomGetCollideBits(self, geom: OdeHandle) -> int:
        """The low 32 collide bits (-1: all)."""

    def odeGeomEnable(self, geom: OdeHandle) -> None:
        """Lets the geom take part in collision passes again."""

    def odeGeomDisable(self, geom: OdeHandle) -> None:
        """Keeps the geom out of collision passes."""

    def odeGeomIsEnabled(self, geom: OdeHandle) -> int:
        """1 when the geom takes part in collision passes, else 0."""

    # --- Shapes

    def odeCreateSphere(self, space: OdeHandle, radius: float) -> OdeHandle:
        """Creates a sphere of the given radius at the origin. The geom."""

    def odeGeomSphereSetRadius(self, sphere: OdeHandle, radius: float) -> None:
        """Sets a sphere's radius."""

    def odeGeomSphereGetRadius(self, sphere: OdeHandle) -> float:
        """A sphere's radius."""

    def odeGeomSpherePointDepth(self, sphere: OdeHandle, x: float, y: float, z: float) -> float:
        """How deep a world point lies inside a sphere: positive inside, 0 on its surface, negative
        outside."""

    def odeCreateBox(self, space: OdeHandle, lengthX: float, lengthY: float, lengthZ: float) -> OdeHandle:
        """Creates a box with the given side lengths at the origin. The geom."""

    def odeGeomBoxSetLengths(self, box: OdeHandle, lengthX: float, lengthY: float, lengthZ: float) -> None:
        """Sets a box's side lengths."""

    def odeGeomBoxGetLengths(self, box: OdeHandle) -> None:
        """Writes a box's side lengths into the vector result."""

    def odeGeomBoxPointDepth(self, box: OdeHandle, x: float, y: float, z: float) -> float:
        """How deep a world point lies inside a box: positive inside, 0 on its surface, negative outside."""

    def odeCreatePlane(self, space: OdeHandle, a: float, b: float, c: float, d: float) -> OdeHandle:
        """Creates the plane a*x + b*y + c*z = d; the solid side is behind its normal (a, b, c). The
        geom, never placeable."""

    def odeGeomPlaneSetParams(self, plane: OdeHandle, a: float, b: float, c: float, d: float) -> None:
        """Sets a plane's parameters (normalised by ODE)."""

    def odeGeomPlaneGetParams(self, plane: OdeHandle) -> None:
        """Writes a plane's parameters into the vector result: X a, Y b, Z c, W d."""

    def odeGeomPlanePointDepth(self, plane: OdeHandle, x: float, y: float, z: float) -> float:
        """How deep a world point lies behind a plane: positive behind, negative in front."""

    def odeCreateCylinder(self, space: OdeHandle, radius: float, length: float) -> OdeHandle:
        """Creates a flat-ended cylinder along its own Z axis, centred on the origin. The geom."""

    def odeGeomCylinderSetParams(self, cylinder: OdeHandle, radius: float, length: float) -> None:
        """Sets a cylinder's radius and length."""

    def odeGeomCylinderGetParams(self, cylinder: OdeHandle) -> None:
        """Writes a cylinder's parameters into the vector result: X radius, Y length."""

    def odeCreateCCylinder(self, space: OdeHandle, radius: float, length: float) -> OdeHandle:
        """Creates a capped cylinder (capsule) along its own Z axis; the length leaves out the two
        half-sphere caps. The geom."""

    def odeGeomCCylinderSetParams(self, capsule: OdeHandle, radius: float, length: float) -> None:
        """Sets a capped cylinder's radius and length."""

    def odeGeomCCylinderGetParams(self, capsule: OdeHandle) -> None:
        """Writes a capped cylinder's parameters into the vector result: X radius, Y length."""

    def odeGeomCCylinderPointDepth(self, capsule: OdeHandle, x: float, y: float, z: float) -> float:
        """How deep a world point lies inside a capped cylinder: positive inside, negative outside."""

    def odeCreateRay(self, space: OdeHandle, length: float) -> OdeHandle:
        """Creates a ray of the given length from the origin along +Z. The geom."""

    def odeGeomRaySetLength(self, ray: OdeHandle, length: float) -> None:
        """Sets a ray's length."""

    def odeGeomRayGetLength(self, ray: OdeHandle) -> float:
        """A ray's length."""

    def odeGeomRaySet(self, ray: OdeHandle, startX: float, startY: float, startZ: float, directionX: float,
                      directionY: float, directionZ: float) -> None:
        """Sets a ray's start point and direction (normalised by ODE)."""

    def odeGeomRayGetStart(self, ray: OdeHandle) -> None:
        """Writes a ray's start point into the vector result."""

    def odeGeomRayGetDir(self, ray: OdeHandle) -> None:
        """Writes a ray's unit direction into the vector result."""

    def odeGeomTriMeshDataCreate(self) -> OdeHandle:
        """Creates empty triangle-mesh data. The data."""

    def odeGeomTriMeshDataDestroy(self, data: OdeHandle) -> None:
        """Destroys triangle-mesh data; meshes made from it go on using it until they are destroyed."""

    def odeGeomTriMeshDataBuildSingle(self, data: OdeHandle, vertices: Address, vertexStride: int, vertexCount: int,
                                      indices: Address, indexCount: int, triangleStride: int) -> None:
        """Fills mesh data from float vertices (x, y, z at the start of each stride) and 32-bit indices
        (three at the start of each triangle stride). The library keeps its own copy, so the caller may
        reuse its arrays at once; an index outside the vertices leaves the data empty."""

    def odeGeomTriMeshDataBuildSingle1(self, data: OdeHandle, vertices: Address, vertexStride: int,
                                       vertexCount: int, indices: Address, indexCount: int, triangleStride: int,
                                       normals: Address) -> None:
        """As odeGeomTriMeshDataBuildSingle, with one float normal (x, y, z) per triangle."""

    def odeGeomTriMeshDataBuildSimple(self, data: OdeHandle, vertices: FloatArray, vertexCount: int,
                                      indices: Int32Array, indexCount: int) -> None:
        """As odeGeomTriMeshDataBuildSingle with packed arrays: four floats a vertex (x, y, z, unused)
        and three 32-bit indices a triangle."""

    def odeCreateTriMesh(self, space: OdeHandle, data: OdeHandle) -> OdeHandle:
        """Creates a triangle mesh of built data. The geom, or 0 when the data holds no triangles."""

    def odeCreateGeomTransform(self, space: OdeHandle) -> OdeHandle:
        """Creates a geom transform: it places one geom (in no space) by its own position and rotation.
        The geom."""

    def odeGeomTransformSetGeom(self, transform: OdeHandle, geom: OdeHandle) -> None:
        """Sets the geom that the transform carries."""

    def odeGeomTransformGetGeom(self, transform: OdeHandle) -> OdeHandle:
        """The geom that the transform carries, or 0."""

    def odeGeomTransformSetCleanup(self, transform: OdeHandle, cleanup: int) -> None:
        """Sets whether destroying the transform destroys its geom (non-zero: yes)."""

    def odeGeomTransformGetCleanup(self, transform: OdeHandle) -> int:
        """1 when destroying the transform destroys its geom, else 0."""

    def odeGeomTransformSetInfo(self, transform: OdeHandle, mode: int) -> None:
        """Sets which geom collision passes report for the transform's contacts: 0 the transform, 1 the
        carried geom."""

    def odeGeomTransformGetInfo(self, transform: OdeHandle) -> int:
        """0 when contacts report the transform, 1 when they report the carried geom."""

    # --- Joints and joint groups

    def odeJointCreateBall(self, world: OdeHandle, jointGroup: OdeHandle) -> OdeHandle:
        """Creates a ball-and-socket joint. The joint."""

    def odeJointCreateHinge(self, world: OdeHandle, jointGroup: OdeHandle) -> OdeHandle:
        """Creates a hinge joint. The joint."""

    def odeJointCreateSlider(self, world: OdeHandle, jointGroup: OdeHandle) -> OdeHandle:
        """Creates a slider joint. The joint."""

    def odeJointCreateUniversal(self, world: OdeHandle, jointGroup: OdeHandle) -> OdeHandle:
        """Creates a universal joint. The joint."""

    def odeJointCreateHinge2(self, world: OdeHandle, jointGroup: OdeHandle) -> OdeHandle:
        """Creates a hinge-2 joint (a steering wheel's). The joint."""

    def odeJointCreateFixed(self, world: OdeHandle, jointGroup: OdeHandle) -> OdeHandle:
        """Creates a fixed joint. The joint."""

    def odeJointCreateAMotor(self, world: OdeHandle, jointGroup: OdeHandle) -> OdeHandle:
        """Creates an angular motor joint. The joint."""

    def odeJointDestroy(self, joint: OdeHandle) -> None:
        """Destroys a joint that is in no group, detaching it first."""

    def odeJointGroupCreate(self, maximumSize: int) -> OdeHandle:
        """Creates a joint group (the size is ignored by ODE 0.16, which grows groups as needed). The
        group."""

    def odeJointGroupDestroy(self, jointGroup: OdeHandle) -> None:
        """Destroys the group and every joint in it."""

    def odeJointGroupEmpty(self, jointGroup: OdeHandle) -> None:
        """Destroys every joint in the group; the group stays, empty (done after each step with contact
        joints)."""

    def odeJointAttach(self, joint: OdeHandle, body1: OdeHandle, body2: OdeHandle) -> None:
        """Attaches the joint to two bodies; 0 for one of them attaches it to the static world."""

    def odeJointSetData(self, joint: OdeHandle, data: OdeHandle) -> None:
        """Stores a value of the caller's with the joint."""

    def odeJointGetData(self, joint: OdeHandle) -> OdeHandle:
        """The value stored with odeJointSetData; 0 before."""

    def odeJointGetType(self, joint: OdeHandle) -> int:
        """ODE's joint type: 1 ball, 2 hinge, 3 slider, 4 contact, 5 universal, 6 hinge-2, 7 fixed, 9
        angular motor."""

    def odeJointGetBody(self, joint: OdeHandle, index: int) -> OdeHandle:
        """The joint's first (0) or second (1) body; 0 for the static world or another index."""

    def odeJointFeedbackEnable(self, joint: OdeHandle) -> None:
        """Makes every step record the forces and torques the joint applies (read with
        odeJointGetFeedback...)."""

    def odeJointFeedbackDisable(self, joint: OdeHandle) -> None:
        """Stops recording the joint's forces and torques."""

    def odeJointFeedbackIsEnabled(self, joint: OdeHandle) -> int:
        """1 when the joint's forces and torques are recorded, else 0."""

    def odeJointSetFeedback(self, joint: OdeHandle, enabled: int) -> None:
        """Enables (non-zero) or disables (0) the recording of the joint's forces and torques."""

    def odeJointGetFeedbackForce1(self, joint: OdeHandle) -> None:
        """Writes the force the joint applied to its first body in the last step into the vector result."""

    def odeJointGetFeedbackTorque1(self, joint: OdeHandle) -> None:
        """Writes the torque the joint applied to its first body in the last step into the vector result."""

    def odeJointGetFeedbackForce2(self, joint: OdeHandle) -> None:
        """Writes the force the joint applied to its second body in the last step into the vector result."""

    def odeJointGetFeedbackTorque2(self, joint: OdeHandle) -> None:
        """Writes the torque the joint applied to its second body in the last step into the vector
        result."""

    def odeAreConnected(self, body1: OdeHandle, body2: OdeHandle) -> int:
        """1 when a joint connects the two bodies, else 0."""

    def odeAreConnectedExcluding(self, body1: OdeHandle, body2: OdeHandle, jointType: int) -> int:
        """1 when a joint of another type than the given one connects the two bodies, else 0."""

    def odeJointSetBallAnchor(self, joint: OdeHandle, x: float, y: float, z: float) -> None:
        """Sets a ball joint's anchor point in world coordinates."""

    def odeJointGetBallAnchor(self, joint: OdeHandle) -> None:
        """Writes a ball joint's anchor as seen from its first body into the vector result."""

    def odeJointGetBallAnchor2(self, joint: OdeHandle) -> None:
        """Writes a ball joint's anchor as seen from its second body into the vector result."""

    def odeJointSetHingeAnchor(self, joint: OdeHandle, x: float, y: float, z: float) -> None:
        """Sets a hinge's anchor point in world coordinates."""

    def odeJointSetHingeAxis(self, joint: OdeHandle, x: float, y: float, z: float) -> None:
        """Sets a hinge's axis in world axes."""

    def odeJointGetHingeAnchor(self, joint: OdeHandle) -> None:
        """Writes a hinge's anchor as seen from its first body into the vector result."""

    def odeJointGetHingeAnchor2(self, joint: OdeHandle) -> None:
        """Writes a hinge's anchor as seen from its second body into the vector result."""

    def odeJointGetHingeAxis(self, joint: OdeHandle) -> None:
        """Writes a hinge's axis into the vector result."""

    def odeJointGetHingeAngle(self, joint: OdeHandle) -> float:
        """A hinge's angle from its attachment pose, from -pi to pi."""

    def odeJointGetHingeAngleRate(self, joint: OdeHandle) -> float:
        """The rate at which a hinge's angle changes."""

    def odeJointSetSliderAxis(self, joint: OdeHandle, x: float, y: float, z: float) -> None:
        """Sets a slider's axis in world axes."""

    def odeJointGetSliderAxis(self, joint: OdeHandle) -> None:
        """Writes a slider's axis into the vector result."""

    def odeJointGetSliderPosition(self, joint: OdeHandle) -> float:
        """A slider's extension from its attachment pose."""

    def odeJointGetSliderPositionRate(self, joint: OdeHandle) -> float:
        """The rate at which a slider's extension changes."""

    def odeJointSetUniversalAnchor(self, joint: OdeHandle, x: float, y: float, z: float) -> None:
        """Sets a universal joint's anchor point in world coordinates."""

    def odeJointSetUniversalAxis1(self, joint: OdeHandle, x: float, y: float, z: float) -> None:
        """Sets a universal joint's first axis in world axes."""

    def odeJointSetUniversalAxis2(self, joint: OdeHandle, x: float, y: float, z: float) -> None:
        """Sets a universal joint's second axis in world axes."""

    def odeJointGetUniversalAnchor(self, joint: OdeHandle) -> None:
        """Writes a universal joint's anchor as seen from its first body into the vector result."""

    def odeJointGetUniversalAnchor2(self, joint: OdeHandle) -> None:
        """Writes a universal joint's anchor as seen from its second body into the vector result."""

    def odeJointGetUniversalAxis1(self, joint: OdeHandle) -> None:
        """Writes a universal joint's first axis into the vector result."""

    def odeJointGetUniversalAxis2(self, joint: OdeHandle) -> None:
        """Writes a universal joint's second axis into the vector result."""

    def odeJointSetHinge2Anchor(self, joint: OdeHandle, x: float, y: float, z: float) -> None:
        """Sets a hinge-2 joint's anchor point in world coordinates."""

    def odeJointSetHinge2Axis1(self, joint: OdeHandle, x: float, y: float, z: float) -> None:
        """Sets a hinge-2 joint's first (steering) axis in world axes."""

    def odeJointSetHinge2Axis2(self, joint: OdeHandle, x: float, y: float, z: float) -> None:
        """Sets a hinge-2 joint's second (wheel) axis in world axes."""

    def odeJointGetHinge2Anchor(self, joint: OdeHandle) -> None:
        """Writes a hinge-2 joint's anchor as seen from its first body into the vector result."""

    def odeJointGetHinge2Anchor2(self, joint: OdeHandle) -> None:
        """Writes a hinge-2 joint's anchor as seen from its second body into the vector result."""

    def odeJointGetHinge2Axis1(self, joint: OdeHandle) -> None:
        """Writes a hinge-2 joint's first axis into the vector result."""

    def odeJointGetHinge2Axis2(self, joint: OdeHandle) -> None:
        """Writes a hinge-2 joint's second axis into the vector result."""

    def odeJointGetHinge2Angle1(self, joint: OdeHandle) -> float:
        """A hinge-2 joint's angle about its first axis."""

    def odeJointGetHinge2Angle1Rate(self, joint: OdeHandle) -> float:
        """The rate at which a hinge-2 joint's first angle changes."""

    def odeJointGetHinge2Angle2Rate(self, joint: OdeHandle) -> float:
        """The rate at which a hinge-2 joint turns about its second axis."""

    def odeJointSetFixed(self, joint: OdeHandle) -> None:
        """Fixes a fixed joint's bodies in their present relative pose."""

    def odeJointSetAMotorMode(self, joint: OdeHandle, mode: int) -> None:
        """Sets an angular motor's mode: 0 user-given angles, 1 Euler angles."""

    def odeJointGetAMotorMode(self, joint: OdeHandle) -> int:
        """An angular motor's mode: 0 user-given angles, 1 Euler angles."""

    def odeJointSetAMotorNumAxes(self, joint: OdeHandle, count: int) -> None:
        """Sets how many axes (0 to 3) an angular motor drives."""

    def odeJointGetAMotorNumAxes(self, joint: OdeHandle) -> int:
        """How many axes an angular motor drives."""

    def odeJointSetAMotorAxis(self, joint: OdeHandle, axis: int, relativeTo: int, x: float, y: float,
                              z: float) -> None:
        """Sets an angular motor's axis (0 to 2), anchored to 0 the world, 1 the first body, 2 the second
        body."""

    def odeJointGetAMotorAxis(self, joint: OdeHandle, axis: int) -> None:
        """Writes an angular motor's axis (0 to 2) into the vector result."""

    def odeJointGetAMotorAxisRel(self, joint: OdeHandle, axis: int) -> int:
        """What an angular motor's axis is anchored to: 0 the world, 1 the first body, 2 the second body."""

    def odeJointSetAMotorAngle(self, joint: OdeHandle, axis: int, angle: float) -> None:
        """Tells an angular motor in user mode its present angle about an axis."""

    def odeJointGetAMotorAngle(self, joint: OdeHandle, axis: int) -> float:
        """An angular motor's angle about an axis."""

    def odeJointGetAMotorAngleRate(self, joint: OdeHandle, axis: int) -> float:
        """The rate at which an angular motor's angle about an axis changes."""

    def odeJointSetHingeParam(self, joint: OdeHandle, parameter: int, value: float) -> None:
        """Sets a hinge parameter by ODE's number (0 low stop, 1 high stop, 2 motor velocity, 5 largest
        motor force, 7 stop bounciness, 8 constraint force mixing; add 256 or 512 for the second or third
        axis)."""

    def odeJointSetSliderParam(self, joint: OdeHandle, parameter: int, value: float) -> None:
        """Sets a slider parameter by ODE's number."""

    def odeJointSetHinge2Param(self, joint: OdeHandle, parameter: int, value: float) -> None:
        """Sets a hinge-2 parameter by ODE's number."""

    def odeJointSetUniversalParam(self, joint: OdeHandle, parameter: int, value: float) -> None:
        """Sets a universal joint parameter by ODE's number."""

    def odeJointSetAMotorParam(self, joint: OdeHandle, parameter: int, value: float) -> None:
        """Sets an angular motor parameter by ODE's number."""

    def odeJointGetHingeParam(self, joint: OdeHandle, parameter: int) -> float:
        """A hinge parameter by ODE's number."""

    def odeJointGetSliderParam(self, joint: OdeHandle, parameter: int) -> float:
        """A slider parameter by ODE's number."""

    def odeJointGetHinge2Param(self, joint: OdeHandle, parameter: int) -> float:
        """A hinge-2 parameter by ODE's number."""

    def odeJointGetUniversalParam(self, joint: OdeHandle, parameter: int) -> float:
        """A universal joint parameter by ODE's number."""

    def odeJointGetAMotorParam(self, joint: OdeHandle, parameter: int) -> float:
        """An angular motor parameter by ODE's number."""

    def odeJointAddHingeTorque(self, joint: OdeHandle, torque: float) -> None:
        """Adds a torque about a hinge's axis to its bodies, for the next step."""

    def odeJointAddUniversalTorques(self, joint: OdeHandle, torque1: float, torque2: float) -> None:
        """Adds torques about a universal joint's two axes, for the next step."""

    def odeJointAddSliderForce(self, joint: OdeHandle, force: float) -> None:
        """Adds a force along a slider's axis to its bodies, for the next step."""

    def odeJointAddHinge2Torques(self, joint: OdeHandle, torque1: float, torque2: float) -> None:
        """Adds torques about a hinge-2 joint's two axes, for the next step."""

    def odeJointAddAMotorTorques(self, joint: OdeHandle, torque1: float, torque2: float, torque3: float) -> None:
        """Adds torques about an angular motor's three axes, for the next step."""

    # --- Mass records

    def odeMassCreate(self) -> OdeHandle:
        """Creates a mass record holding zero mass. The record."""

    def odeMassDestroy(self, mass: OdeHandle) -> None:
        """Destroys a mass record."""

    def odeMassSetZero(self, mass: OdeHandle) -> None:
        """Sets the record to zero mass."""

    def odeMassSetParameters(self, mass: OdeHandle, total: float, centreX: float, centreY: float, centreZ: float,
                             i11: float, i22: float, i33: float, i12: float, i13: float, i23: float) -> None:
        """Sets the total mass, centre and inertia tensor (diagonal I11, I22, I33 and I12, I13, I23)
        directly."""

    def odeMassSetSphere(self, mass: OdeHandle, density: float, radius: float) -> None:
        """Sets a solid sphere of the given density and radius."""

    def odeMassSetSphereTotal(self, mass: OdeHandle, total: float, radius: float) -> None:
        """Sets a solid sphere of the given total mass and radius."""

    def odeMassSetCappedCylinder(self, mass: OdeHandle, density: float, direction: int, radius: float,
                                 length: float) -> None:
        """Sets a solid capped cylinder of a density along an axis (1 X, 2 Y, 3 Z)."""

    def odeMassSetCappedCylinderTotal(self, mass: OdeHandle, total: float, direction: int, radius: float,
                                      length: float) -> None:
        """Sets a solid capped cylinder of a total mass along an axis (1 X, 2 Y, 3 Z)."""

    def odeMassSetCylinder(self, mass: OdeHandle, density: float, direction: int, radius: float,
                           length: float) -> None:
        """Sets a solid flat-ended cylinder of a density along an axis (1 X, 2 Y, 3 Z)."""

    def odeMassSetCylinderTotal(self, mass: OdeHandle, total: float, direction: int, radius: float,
                                length: float) -> None:
        """Sets a solid flat-ended cylinder of a total mass along an axis (1 X, 2 Y, 3 Z)."""

    def odeMassSetBox(self, mass: OdeHandle, density: float, lengthX: float, lengthY: float,
                      lengthZ: float) -> None:
        """Sets a solid box of a density with the given side lengths."""

    def odeMassSetBoxTotal(self, mass: OdeHandle, total: float, lengthX: float, lengthY: float,
                           lengthZ: float) -> None:
        """Sets a solid box of a total mass with the given side lengths."""

    def odeMassAdjust(self, mass: OdeHandle, total: float) -> None:
        """Scales the record to a new total mass."""

    def odeMassTranslate(self, mass: OdeHandle, x: float, y: float, z: float) -> None:
        """Moves the record's centre of mass by a vector."""

    def odeMassRotate(self, mass: OdeHandle, pitch: float, yaw: float, roll: float) -> None:
        """Turns the record's inertia by Euler angles."""

    def odeMassAdd(self, mass: OdeHandle, other: OdeHandle) -> None:
        """Adds another record's mass to this one."""

    def odeMassCenter(self, mass: OdeHandle) -> None:
        """Writes the record's centre of mass into the vector result; W holds the total mass."""

    # --- Collision passes

    def odeSpaceCollide(self, space: OdeHandle, world: OdeHandle, jointGroup: OdeHandle) -> None:
        """Runs a collision pass over the space's geoms (nested spaces included): contact joints go into
        the world and group (none when either is 0, none for a ray, which only probes, none between
        bodies already joined); the previous pass's collision records are forgotten. A pass over a hashed
        space is refused before it starts when one of its geoms lies 2^30 or more cells of its size from
        the origin."""

    def odeSpaceCollide2(self, geom1: OdeHandle, geom2: OdeHandle, world: OdeHandle, jointGroup: OdeHandle) -> None:
        """Runs a collision pass between two geoms or spaces only, like odeSpaceCollide."""

    def odeSetInternalSpaceCollideMode(self, mode: int) -> None:
        """What the near callback does with each contact, as flags: 1 make a contact joint, 2 record it
        for the collision queries. 3 (both) at start."""

    def odeGetInternalSpaceCollideMode(self) -> int:
        """What the near callback does with each contact (flags 1 joint, 2 record)."""

    def odeSetInternalContactSurfaceMode(self, mode: int) -> None:
        """Where a contact's surface comes from: 0 always the global settings, 1 the first geom's own
        settings, else the second's, else the global ones (1 at start)."""

    def odeGetInternalContactSurfaceMode(self) -> int:
        """Where a contact's surface comes from: 0 the global settings, 1 a geom's own first."""

    # --- Global contact settings

    def odeContactSetMaxContacts(self, count: int) -> None:
        """Sets how many contacts the near callback asks for per pair of geoms (1 to 64)."""

    def odeContactGetMaxContacts(self) -> int:
        """How many contacts the near callback asks for per pair of geoms."""

    def odeContactSetMode(self, mode: int) -> None:
        """Sets the contact surface mode flags."""

    def odeContactGetMode(self) -> int:
        """The contact surface mode flags."""

    def odeContactSetMu(self, mu: float) -> None:
        """Sets the friction coefficient (infinite: never slides)."""

    def odeContactGetMu(self) -> float:
        """The friction coefficient."""

    def odeContactSetMu2(self, mu2: float) -> None:
        """Sets the second direction's friction coefficient (used with mode flag 1)."""

    def odeContactGetMu2(self) -> float:
        """The second direction's friction coefficient."""

    def odeContactSetFDir1(self, x: float, y: float, z: float) -> None:
        """Sets the first friction direction (used with mode flag 2)."""

    def odeContactGetFDir1(self) -> None:
        """Writes the first friction direction into the vector result."""

    def odeContactSetBounce(self, bounce: float) -> None:
        """Sets the bounciness, 0 to 1 (used with mode flag 4)."""

    def odeContactGetBounce(self) -> float:
        """The bounciness."""

    def odeContactSetBounceVel(self, speed: float) -> None:
        """Sets the smallest incoming speed that bounces."""

    def odeContactGetBounceVel(self) -> float:
        """The smallest incoming speed that bounces."""

    def odeContactSetSoftERP(self, erp: float) -> None:
        """Sets the contact's error reduction parameter (used with mode flag 8)."""

    def odeContactGetSoftERP(self) -> float:
        """The contact's error reduction parameter."""

    def odeContactSetSoftCFM(self, cfm: float) -> None:
        """Sets the contact's constraint force mixing, which makes it soft (used with mode flag 16)."""

    def odeContactGetSoftCFM(self) -> float:
        """The contact's constraint force mixing."""

    def odeContactSetMotion1(self, speed: float) -> None:
        """Sets the surface speed along the first friction direction (used with mode flag 32)."""

    def odeContactGetMotion1(self) -> float:
        """The surface speed along the first friction direction."""

    def odeContactSetMotion2(self, speed: float) -> None:
        """Sets the surface speed along the second friction direction (used with mode flag 64)."""

    def odeContactGetMotion2(self) -> float:
        """The surface speed along the second friction direction."""

    def odeContactSetSlip1(self, slip: float) -> None:
        """Sets the force-dependent slip along the first friction direction (used with mode flag 256)."""

    def odeContactGetSlip1(self) -> float:
        """The force-dependent slip along the first friction direction."""

    def odeContactSetSlip2(self, slip: float) -> None:
        """Sets the force-dependent slip along the second friction direction (used with mode flag 512)."""

    def odeContactGetSlip2(self) -> float:
        """The force-dependent slip along the second friction direction."""

    # --- Contact settings of one geom

    def odeGeomContactSetMode(self, geom: OdeHandle, mode: int) -> None:
        """Sets the geom's own contact mode flags."""

    def odeGeomContactGetMode(self, geom: OdeHandle) -> int:
        """The geom's contact mode flags (the global ones while it has none of its own)."""

    def odeGeomContactSetMu(self, geom: OdeHandle, mu: float) -> None:
        """Sets the geom's own friction coefficient."""

    def odeGeomContactGetMu(self, geom: OdeHandle) -> float:
        """The geom's friction coefficient."""

    def odeGeomContactSetMu2(self, geom: OdeHandle, mu2: float) -> None:
        """Sets the geom's own second-direction friction coefficient."""

    def odeGeomContactGetMu2(self, geom: OdeHandle) -> float:
        """The geom's second-direction friction coefficient."""

    def odeGeomContactSetFDir1(self, geom: OdeHandle, x: float, y: float, z: float) -> None:
        """Sets the geom's own first friction direction."""

    def odeGeomContactGetFDir1(self, geom: OdeHandle) -> None:
        """Writes the geom's first friction direction into the vector result."""

    def odeGeomContactSetBounce(self, geom: OdeHandle, bounce: float) -> None:
        """Sets the geom's own bounciness."""

    def odeGeomContactGetBounce(self, geom: OdeHandle) -> float:
        """The geom's bounciness."""

    def odeGeomContactSetBounceVel(self, geom: OdeHandle, speed: float) -> None:
        """Sets the geom's own smallest bouncing speed."""

    def odeGeomContactGetBounceVel(self, geom: OdeHandle) -> float:
        """The geom's smallest bouncing speed."""

    def odeGeomContactSetSoftERP(self, geom: OdeHandle, erp: float) -> None:
        """Sets the geom's own contact error reduction parameter."""

    def odeGeomContactGetSoftERP(self, geom: OdeHandle) -> float:
        """The geom's contact error reduction parameter."""

    def odeGeomContactSetSoftCFM(self, geom: OdeHandle, cfm: float) -> None:
        """Sets the geom's own contact constraint force mixing."""

    def odeGeomContactGetSoftCFM(self, geom: OdeHandle) -> float:
        """The geom's contact constraint force mixing."""

    def odeGeomContactSetMotion1(self, geom: OdeHandle, speed: float) -> None:
        """Sets the geom's own surface speed along the first friction direction."""

    def odeGeomContactGetMotion1(self, geom: OdeHandle) -> float:
        """The geom's surface speed along the first friction direction."""

    def odeGeomContactSetMotion2(self, geom: OdeHandle, speed: float) -> None:
        """Sets the geom's own surface speed along the second friction direction."""

    def odeGeomContactGetMotion2(self, geom: OdeHandle) -> float:
        """The geom's surface speed along the second friction direction."""

    def odeGeomContactSetSlip1(self, geom: OdeHandle, slip: float) -> None:
        """Sets the geom's own slip along the first friction direction."""

    def odeGeomContactGetSlip1(self, geom: OdeHandle) -> float:
        """The geom's slip along the first friction direction."""

    def odeGeomContactSetSlip2(self, geom: OdeHandle, slip: float) -> None:
        """Sets the geom's own slip along the second friction direction."""

    def odeGeomContactGetSlip2(self, geom: OdeHandle) -> float:
        """The geom's slip along the second friction direction."""

    def odeGeomContactSetDefaults(self, geom: OdeHandle) -> None:
        """Drops the geom's own contact settings: it reads the global ones again."""

    # --- Collision queries

    def odeGeom1CountCollisions(self, geom: OdeHandle) -> int:
        """The number of last-pass contacts in which the geom was the first of its pair."""

    def odeGeom1CollisionGeom(self, geom: OdeHandle, index: int) -> OdeHandle:
        """The other (second) geom of a contact of set 1."""

    def odeGeom1CollisionX(self, geom: OdeHandle, index: int) -> float:
        """The X of a contact point of set 1."""

    def odeGeom1CollisionY(self, geom: OdeHandle, index: int) -> float:
        """The Y of a contact point of set 1."""

    def odeGeom1CollisionZ(self, geom: OdeHandle, index: int) -> float:
        """The Z of a contact point of set 1."""

    def odeGeom1CollisionNX(self, geom: OdeHandle, index: int) -> float:
        """The X of a contact normal of set 1."""

    def odeGeom1CollisionNY(self, geom: OdeHandle, index: int) -> float:
        """The Y of a contact normal of set 1."""

    def odeGeom1CollisionNZ(self, geom: OdeHandle, index: int) -> float:
        """The Z of a contact normal of set 1."""

    def odeGeom1CollisionDepth(self, geom: OdeHandle, index: int) -> float:
        """How deep the geoms of a contact of set 1 overlap."""

    def odeGeom2CountCollisions(self, geom: OdeHandle) -> int:
        """The number of last-pass contacts in which the geom was the second of its pair."""

    def odeGeom2CollisionGeom(self, geom: OdeHandle, index: int) -> OdeHandle:
        """The other (first) geom of a contact of set 2."""

    def odeGeom2CollisionX(self, geom: OdeHandle, index: int) -> float:
        """The X of a contact point of set 2."""

    def odeGeom2CollisionY(self, geom: OdeHandle, index: int) -> float:
        """The Y of a contact point of set 2."""

    def odeGeom2CollisionZ(self, geom: OdeHandle, index: int) -> float:
        """The Z of a contact point of set 2."""

    def odeGeom2CollisionNX(self, geom: OdeHandle, index: int) -> float:
        """The X of a contact normal of set 2."""

    def odeGeom2CollisionNY(self, geom: OdeHandle, index: int) -> float:
        """The Y of a contact normal of set 2."""

    def odeGeom2CollisionNZ(self, geom: OdeHandle, index: int) -> float:
        """The Z of a contact normal of set 2."""

    def odeGeom2CollisionDepth(self, geom: OdeHandle, index: int) -> float:
        """How deep the geoms of a contact of set 2 overlap."""

    # --- Vector result

    def odeVectorW(self) -> float:
        """The W (angle, plane distance or total mass) of the last vector result."""

    def odeVectorX(self) -> float:
        """The X of the last vector result."""

    def odeVectorY(self) -> float:
        """The Y of the last vector result."""

    def odeVectorZ(self) -> float:
        """The Z of the last vector result."""

    # --- Library

    def odeCloseODE(self) -> None:
        """Destroys every object and releases ODE's process-wide data; every handle is invalid
        afterwards. The next call starts ODE again."""

    def odeGetVersion(self) -> str | None:
        """The version of ODE behind the library, as text ("0.16.2")."""

    def odeWrapVersion(self) -> int:
        """The version of this library (not ODE's) as major * 10000 + minor * 100 + patch: 10000 for
        1.0.0. A host made for one major version (the value / 10000) refuses a library of another."""

    # --- Errors

    def LastError(self) -> str | None:
        """The most recent refusal of any function, "<function>: <reason>"; "" when none since
        ClearError. The library keeps the text until the next refusal."""

    def ClearError(self) -> None:
        """Empties the last error."""
