"""drop_boxes.py: the demo's boxes dropped onto a plane, written in Python over the quillon package.

    python3 drop_boxes.py [--frames N] [--screenshot FILE]

Click "Drop a box" to drop another box; the camera chases the newest one, every box throws sparks when it
first hits something, and the contacts are counted. Escape quits. With --frames the program drops its boxes
by itself and stops after N frames, stepping the physics by exactly 1/60 s a frame so that every run is
the same; with --screenshot it writes the last frame to FILE (PNG). Run it in a folder that holds
plugins.cfg, ogre.cfg and resources.cfg (build/bin, or copies of the installed share/quillon ones), with
QUILLON_LIBRARY_PATH naming the folder of libQuillon.so. The configuration dialog appears first; accept it.
"""
from __future__ import annotations

import argparse
import dataclasses
import itertools
import pathlib
import sys
import time

import quillon
from quillon import EngineHandle

q = quillon.engine

FIXED_STEP = 1 / 60
LONGEST_STEP = 1 / 20  # a stalled frame must not throw boxes through the ground
FRAMES_BETWEEN_DROPS = 40
BOXES_DROPPED_BY_ITSELF = 5
BOX_SIZE = 2.0
BOX_MASS = 1.0
IMPACT_SPEED = 1.5  # below this a touch is resting, not an impact
GROUND_SIZE = 200
BUTTON_CLICKED = 3

_names = itertools.count(1)


def unique(prefix: str) -> str:
    return f"{prefix}{next(_names)}"


def fraction(channel: float) -> float:
    return channel / 255


@dataclasses.dataclass
class Impact:
    box: int
    x: float
    y: float
    z: float
    speed: float


class Stage:
    """The engine started, a lit ground plane, the camera and the GUI with its "Drop a box" button."""

    def __init__(self) -> None:
        if q.InitOgre() == -1:
            raise SystemExit("the engine did not start (cancelled, or see Ogre.log)")
        q.InitOgre2()
        self.camera = q.InitCamera()
        q.CameraFixedAxis(self.camera, 1)
        q.AmbientLight(fraction(80), fraction(80), fraction(90))
        sun = q.CreateOmniLight(unique("Light"))
        q.PositionLight(sun, 25, 45, 35)
        q.LightDiffuse(sun, fraction(255), fraction(245), fraction(230))
        q.LightSpecular(sun, fraction(90), fraction(90), fraction(90))

        mesh = unique("Ground")
        q.CreatePlane(GROUND_SIZE, GROUND_SIZE, mesh)
        self.ground_node, _ = entity(mesh, "Quillon/Showcase/Meadow")

        q.InitGui(self.camera)
        width, height = q.DisplayWidth(), q.DisplayHeight()
        self.drop_button = q.CreateButton(16 / width, 16 / height, 170 / width, 34 / height, "Drop a box",
                                          q.GuiRoot())

    def drop_clicked(self) -> bool:
        clicked = False
        q.GrabEvents()
        while event := q.NextEvent():
            clicked |= q.EventId(event) == self.drop_button and q.EventType(event) == BUTTON_CLICKED
        q.ClearEvents()
        return clicked


def entity(mesh: str, material: str) -> tuple[EngineHandle, EngineHandle]:
    """A node showing the mesh; its yaw axis stays upright."""
    node = q.CreateSceneNode(unique("Node"))
    shown = q.CreateEntity(unique("Entity"), mesh)
    q.NodeFixedAxis(node, 1)
    q.AttachObject(node, shown)
    q.EntitySetMaterial(shown, material)
    return node, shown


def drop_pose(box: int) -> tuple[float, float, float, float, float, float]:
    """Where box number `box` starts and its Euler angles: small co-prime steps walk a 5 x 5 patch."""
    x = ((box * 3) % 5 - 2) * 1.6
    z = ((box * 2) % 5 - 2) * 1.6
    return x, 12.0, z, 20.0 * (box % 3), 35.0 * box, 15.0


class Simulation:
    """Boxes in the engine's physics world, with the contacts of boxes and ground collected."""

    def __init__(self, stage: Stage) -> None:
        if q.InitPhysics(stage.camera) != 1:
            raise SystemExit("the physics world did not start (see Ogre.log)")
        self.box_material = q.CreateMaterial()
        ground_material = q.CreateMaterial()
        ground = q.CreateBody(q.CollisionStatic(stage.ground_node, 1))
        q.BodyGravity(ground)
        q.BodyMaterial(ground, ground_material)
        q.EnableMaterialPairFeedback(q.CreateMaterialPair(self.box_material, ground_material))
        q.EnableMaterialPairFeedback(q.CreateMaterialPair(self.box_material, self.box_material))
        self.nodes: list[EngineHandle] = []
        self.box_of_body: dict[EngineHandle, int] = {}
        self.landed: list[bool] = []
        self.contacts = 0

    def drop_box(self, box: int) -> None:
        node, _ = entity("box.mesh", "Quillon/Showcase/Crate")
        q.NodeScale(node, BOX_SIZE, BOX_SIZE, BOX_SIZE)
        body = q.CreateBody(q.CollisionCube(BOX_SIZE, BOX_SIZE, BOX_SIZE))
        q.BodyGravity(body)
        q.BodyMass(body, BOX_MASS, q.InertiaCube(BOX_MASS, BOX_SIZE, BOX_SIZE, BOX_SIZE))
        q.BodyMaterial(body, self.box_material)
        q.AttachToNode(body, node)
        x, y, z, pitch, yaw, roll = drop_pose(box)
        q.NodeRotateLocal(node, yaw, pitch, roll)
        q.PositionRotateBody(body, q.NodeQuatWorld(node), x, y, z)
        self.nodes.append(node)
        self.box_of_body[body] = box
        self.landed.append(False)

    def step(self, seconds: float) -> list[Impact]:
        q.UpdatePhysics(seconds)
        impacts = []
        count = q.CollisionsCount()
        self.contacts += count
        for position in range(1, count + 1):
            contact = q.CollisionGet(position)
            speed = abs(q.CollisionSpeed(contact))
            for which in (0, 1):
                box = self.box_of_body.get(q.CollisionBody(contact, which))
                if box is None or self.landed[box - 1] or speed < IMPACT_SPEED:
                    continue
                self.landed[box - 1] = True
                impacts.append(Impact(box, q.CollisionX(contact), q.CollisionY(contact), q.CollisionZ(contact),
                                      speed))
        q.CollisionReset()
        return impacts


class ChaseCamera:
    """Follows a focus node from an offset in its frame, smoothing the camera's position."""

    def __init__(self, camera: EngineHandle, focus: EngineHandle, offset: tuple[float, float, float],
                 smoothing: float) -> None:
        self.camera, self.focus, self.offset, self.smoothing = camera, focus, offset, smoothing
        # The pivot looks at the focus from the offset; both look along -Z, so its turn is the camera's.
        self.pivot = q.NodeAddChild(focus, unique("Node"))
        q.PositionNode(self.pivot, *offset)
        q.NodeLookAtLocal(self.pivot, q.NodeX(focus), q.NodeY(focus), q.NodeZ(focus))
        self.current = [0.0, 0.0, 0.0]

    def update(self) -> None:
        q.TFormNode(*self.offset, self.focus)
        target = (q.TFormX(), q.TFormY(), q.TFormZ())
        self.current = [now + (aim - now) * self.smoothing for now, aim in zip(self.current, target)]
        q.PositionCamera(self.camera, *self.current)
        q.CameraSetQuat(self.camera, q.NodeQuatWorld(self.pivot))


class SparkBursts:
    """Sparks that emit for a moment where a box lands, then stop."""

    EMIT_MS = 250

    def __init__(self) -> None:
        self.live: list[tuple[EngineHandle, float]] = []

    def add(self, impact: Impact) -> None:
        system = q.CreateParticleSystem(unique("Particles"), "Quillon/Sparks")
        node = q.CreateSceneNode(unique("Node"))
        q.AttachParticleSystem(node, system)
        q.PositionNode(node, impact.x, impact.y, impact.z)
        emitter = q.GetEmitter(system, 0)
        q.EmitterState(emitter, 1)
        self.live.append((emitter, time.monotonic()))

    def update(self) -> None:
        now = time.monotonic()
        for emitter, start in self.live:
            if (now - start) * 1000 >= self.EMIT_MS:
                q.EmitterState(emitter, 0)
        self.live = [(emitter, start) for emitter, start in self.live if (now - start) * 1000 < self.EMIT_MS]


class FrameTimer:
    """Seconds to simulate for this frame: fixed when unattended, else the time that passed, bounded."""

    def __init__(self, fixed: bool) -> None:
        self.fixed = fixed
        self.last = time.monotonic()

    def next(self) -> float:
        if self.fixed:
            return FIXED_STEP
        now = time.monotonic()
        seconds, self.last = now - self.last, now
        return min(max(seconds, 0.0), LONGEST_STEP)


def run(stage: Stage, simulation: Simulation, frames: int) -> None:
    unattended = frames > 0
    focus = q.CreateSceneNode(unique("Node"))  # the newest box's position, never turned
    chase = ChaseCamera(stage.camera, focus, (0, 9, 24), 0.1)
    sparks = SparkBursts()
    timer = FrameTimer(unattended)
    dropped = 1
    simulation.drop_box(dropped)
    for frame in itertools.count(1):
        if unattended and frame > frames:
            break
        drops_by_itself = unattended and dropped < BOXES_DROPPED_BY_ITSELF and frame % FRAMES_BETWEEN_DROPS == 0
        if stage.drop_clicked() or drops_by_itself:
            dropped += 1
            simulation.drop_box(dropped)
        for impact in simulation.step(timer.next()):
            sparks.add(impact)
            print(f"Box {impact.box} hit at speed {impact.speed:.1f}")
        sparks.update()
        newest = simulation.nodes[-1]
        q.PositionNode(focus, q.NodeX(newest), q.NodeY(newest), q.NodeZ(newest))
        chase.update()
        if q.Render3D() != 1:
            break


def report(simulation: Simulation) -> None:
    print(f"Boxes: {len(simulation.nodes)}")
    print(f"Contacts: {simulation.contacts}")
    for box, node in enumerate(simulation.nodes, start=1):
        print(f"Box {box} at {q.NodeX(node):.2f} {q.NodeY(node):.2f} {q.NodeZ(node):.2f}")


def frame_count(text: str) -> int:
    frames = int(text)
    if frames < 1:
        raise argparse.ArgumentTypeError("a frame count is at least 1")
    return frames


def main(argv: list[str]) -> int:
    parser = argparse.ArgumentParser(description="Boxes dropped onto a plane under physics.")
    parser.add_argument("--frames", type=frame_count, default=0, help="run unattended for N frames")
    parser.add_argument("--screenshot", type=pathlib.Path, help="write the last frame to FILE (PNG)")
    arguments = parser.parse_args(argv)
    # A call the engine refuses stops the program with the engine's reason instead of going on quietly.
    quillon.set_strict(True)
    stage = Stage()
    simulation = Simulation(stage)
    run(stage, simulation, arguments.frames)
    report(simulation)
    if arguments.screenshot and q.SaveScreenshot(str(arguments.screenshot.resolve())) != 1:
        print(f"could not write {arguments.screenshot} (see Ogre.log)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
