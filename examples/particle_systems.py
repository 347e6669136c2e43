"""Particle systems: two fountains and a spray of sparks, one fountain switched off and on by the program.

A particle system is made from a template of the particle scripts (media/particles): its emitters
throw out particles, its affectors pull and fade them. The program places a system with a node and
can switch each emitter on and off. Particles move by the time each frame took (a fixed step when
QUILLON_FRAME_TIME is set, as in the tests), while the program counts frames.
"""
import sys

import example
from quillon import engine as q

# Frames between the left fountain's switches: four seconds of the fixed step.
SWITCH_FRAMES = 240

run = example.start()

# A camera far enough back to see both fountains whole.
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

# One system of three emitters: a fountain 6 units to either side of its node and a spray of
# sparks in the middle. Its particles all feel the template's gravity and fade alike.
fountains = q.CreateParticleSystem("Fountains", "Quillon/Examples/Fountains")
q.AttachParticleSystem(q.CreateSceneNode("FountainNode"), fountains)
print(f"the fountains have {q.CountEmitters(fountains)} emitters")

# The template's first emitter is the left fountain; every four seconds it is switched off or
# on again. Drops already thrown live on and fall, so the fountain dies down rather than vanishing.
left = q.GetEmitter(fountains, 0)
frame = 0
while run.next_frame():
    frame += 1
    q.EmitterState(left, 1 if (frame // SWITCH_FRAMES) % 2 == 0 else 0)
sys.exit(run.finish())
