"""Particle systems: two fountains and a spray of sparks, one fountain switched off and on by the program.

A particle system is made from a template of the particle scripts (media/particles): its emitters
throw out particles, its affectors pull and fade them. The program places a system with a node and
can switch each emitter on and off. Particles move by the real clock, not by the frame's step.
"""
import sys

import example
from quillon import engine as q

# Frames between the left fountain's switches: four seconds of the fixed step.
SWITCH_FRAMES = 240

run = example.start()
camera = q.InitCamera()
q.PositionCamera(camera, 0, 3.5, 17)
q.CameraLookAt(camera, 0, 2.5, 0)

# A dim evening, so that the glowing sparks stand out.
q.AmbientLight(0.2, 0.2, 0.3)
moon = q.CreateOmniLight("Moon")
q.PositionLight(moon, -20, 30, 10)
q.LightDiffuse(moon, 0.35, 0.35, 0.5)
q.CreatePlane(100, 100, "Ground")
ground = q.CreateEntity("Ground", "Ground")
q.EntitySetMaterial(ground, "Quillon/Showcase/Meadow")
q.AttachObject(q.CreateSceneNode("GroundNode"), ground)

# Two fountains from one template, each a system of its own on a node 6 units to either side.
left = q.CreateParticleSystem("LeftFountain", "Quillon/Examples/Fountain")
left_node = q.CreateSceneNode("LeftNode")
q.PositionNode(left_node, -6, 0, 0)
q.AttachParticleSystem(left_node, left)
right = q.CreateParticleSystem("RightFountain", "Quillon/Examples/Fountain")
right_node = q.CreateSceneNode("RightNode")
q.PositionNode(right_node, 6, 0, 0)
q.AttachParticleSystem(right_node, right)
print(f"a fountain has {q.CountEmitters(left)} emitter")

# Sparks thrown up and out from a point raised above the ground in the middle.
sparks = q.CreateParticleSystem("Sparks", "Quillon/Sparks")
spark_node = q.CreateSceneNode("SparkNode")
q.PositionNode(spark_node, 0, 1, 0)
q.AttachParticleSystem(spark_node, sparks)

# Every four seconds the left fountain's emitter is switched off or on again. Particles already
# thrown live on and fall, so the fountain dies down rather than vanishing.
left_jet = q.GetEmitter(left, 0)
frame = 0
while run.next_frame():
    frame += 1
    q.EmitterState(left_jet, 1 if (frame // SWITCH_FRAMES) % 2 == 0 else 0)
sys.exit(run.finish())
