"""Contacts and sparks: three crates land, and sparks fly where each one hits the ground.

Physics materials sort bodies into kinds; a pair of materials whose feedback is enabled reports
every contact between bodies of its two kinds as a record: where, along which normal, how fast and
between which bodies. A burst of particles at a hard contact's point shows the impact.
"""
from __future__ import annotations

import sys

import example
import quillon
from quillon import engine as q

CRATES = 3
IMPACT_SPEED = 1.5  # slower than this, a touch is resting, not an impact
SPARK_FRAMES = 10  # how long a burst keeps emitting
BURST_FRAMES = 45  # how long its sparks stay in the scene
EDGE = 1.5

run = example.start()

camera = q.InitCamera()
q.PositionCamera(camera, 0, 9, 8)
q.CameraLookAt(camera, 0, 0, 0)
q.AmbientLight(0.35, 0.35, 0.4)
q.PositionLight(q.CreateOmniLight("Sun"), 20, 40, 30)
if q.InitPhysics(camera) != 1:
    sys.exit(f"the physics world did not start: {q.LastError()}")

# One material for the ground, one for the crates; only their pair reports contacts.
ground_material = q.CreateMaterial()
crate_material = q.CreateMaterial()
q.EnableMaterialPairFeedback(q.CreateMaterialPair(crate_material, ground_material))

q.CreatePlane(100, 100, "Ground")
ground = q.CreateEntity("Ground", "Ground")
q.EntitySetMaterial(ground, "Quillon/Showcase/Meadow")
ground_node = q.CreateSceneNode("GroundNode")
q.AttachObject(ground_node, ground)
q.BodyMaterial(q.CreateBody(q.CollisionStatic(ground_node, 1)), ground_material)

# Each tilted a little differently, the crates land on different edges.
crates = []
emitters: dict[int, quillon.EngineHandle] = {}  # by crate, once it has landed
spark_frame = [0] * CRATES
for i in range(CRATES):
    name = f"Crate{i}"
    node = q.CreateSceneNode(name)
    shown = q.CreateEntity(name, "box.mesh")
    q.EntitySetMaterial(shown, "Quillon/Showcase/Crate")
    q.AttachObject(node, shown)
    q.NodeScale(node, EDGE, EDGE, EDGE)
    crates.append(q.CreateBody(q.CollisionCube(EDGE, EDGE, EDGE)))
    q.BodyMass(crates[i], 1, q.InertiaCube(1, EDGE, EDGE, EDGE))
    q.BodyGravity(crates[i])
    q.BodyMaterial(crates[i], crate_material)
    q.AttachToNode(crates[i], node)
    q.NodeRotateLocal(node, 10.0 * i, 25, 10)
    q.PositionRotateBody(crates[i], q.NodeQuatWorld(node), 3.0 * (i - 1), 5, 0)

while run.next_frame():
    q.UpdatePhysics(example.STEP)
    # The records of this step, newest first; they stay valid until CollisionReset.
    for position in range(1, q.CollisionsCount() + 1):
        contact = q.CollisionGet(position)
        for i in range(CRATES):
            hits_crate = q.CollisionBody(contact, 0) == crates[i] or q.CollisionBody(contact, 1) == crates[i]
            if not hits_crate or i in emitters or q.CollisionSpeed(contact) < IMPACT_SPEED:
                continue
            print(f"frame {run.drawn}: crate {i + 1} hit the ground at x {q.CollisionX(contact):.1f}, "
                  f"z {q.CollisionZ(contact):.1f}, at {q.CollisionSpeed(contact):.1f} units a second")
            # Sparks from the contact point: a particle system on a node placed there.
            name = f"Sparks{i}"
            sparks = q.CreateParticleSystem(name, "Quillon/Sparks")
            node = q.CreateSceneNode(name)
            q.AttachParticleSystem(node, sparks)
            q.PositionNode(node, q.CollisionX(contact), q.CollisionY(contact), q.CollisionZ(contact))
            emitters[i] = q.GetEmitter(sparks, 0)
            spark_frame[i] = run.drawn
    q.CollisionReset()
    # A burst: the emitter stops after a few frames, its last sparks fall and fade. Sparks move by
    # the engine's clock (real time, unless QUILLON_FRAME_TIME fixes a step), not by frames:
    # taking their node away ends them at the same frame on every machine, however fast.
    for i in range(CRATES):
        if i in emitters and run.drawn == spark_frame[i] + SPARK_FRAMES:
            q.EmitterState(emitters[i], 0)
        if i in emitters and run.drawn == spark_frame[i] + BURST_FRAMES:
            q.DestroyNode(f"Sparks{i}")
sys.exit(run.finish())
