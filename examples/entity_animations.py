"""Entity animations: a jointed figure walks across a meadow, its limbs swung by its skeleton.

A mesh with a skeleton carries animations made with it (here figure.mesh and its "Walk"). An entity
plays one through its animation state: switched on, set to loop, and moved on by each frame's step.
The animation only swings the limbs; the node carries the whole figure forward.
"""
import sys

import example
from quillon import engine as q

# How far one stride carries the figure in a second, so that its feet do not slide over the ground.
WALKING_SPEED = 0.85

run = example.start()

# The camera looks at the figure from the side it walks past, at about its height.
camera = q.InitCamera()
q.PositionCamera(camera, 1.5, 1.6, 5.5)
q.CameraLookAt(camera, 0, 0.8, 0)

# A light high to one side, and texture shadows, which follow the limbs as they move.
q.AmbientLight(0.4, 0.4, 0.45)
sun = q.CreateOmniLight("Sun")
q.PositionLight(sun, -8, 12, 10)
q.SetShadowType(1)

# A sky far beyond, and a meadow to walk on that takes shadows (with texture shadows, what casts
# a shadow receives none).
q.AttachObject(q.CreateSceneNode("SkyNode"), q.CreateEntity("Sky", "sky.mesh"))
q.CreatePlane(100, 100, "Ground")
ground = q.CreateEntity("Ground", "Ground")
q.EntitySetMaterial(ground, "Quillon/Showcase/Meadow")
q.EntityCastShadows(ground, 0)
q.AttachObject(q.CreateSceneNode("GroundNode"), ground)

# The figure faces +Z as it was made; a quarter turn makes it walk along +X.
figure = q.CreateEntity("Walker", "figure.mesh")
q.EntityCastShadows(figure, 1)
node = q.CreateSceneNode("WalkerNode")
q.AttachObject(node, figure)
q.NodeYaw(node, 90)

# The entity's state of "Walk": on, and wrapping at its end so that the stride repeats.
walk = q.GetAnimationState(figure, "Walk")
q.AnimationEnable(walk, 1)
q.AnimationLoop(walk, 1)

# Each frame moves the stride on by the frame's step and the figure forward by as much as the
# stride carries it; past the edge of the view it starts again from the other side.
x = -2.5
while run.next_frame():
    q.AnimationTime(walk, example.STEP)
    x += WALKING_SPEED * example.STEP
    if x > 4:
        x = -4
    q.PositionNode(node, x, 0, 0)
sys.exit(run.finish())
