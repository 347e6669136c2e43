"""Scene files: a whole scene loaded from a file, then added to by the program like any other scene.

A scene file (.osm) lists entities with their places and parents, lights, shadows, the sky and
cameras. LoadScene builds it in a new scene manager and makes that the current one, so everything
the program creates afterwards lands in the loaded scene.
"""
import math
import sys

import example
from quillon import engine as q

run = example.start()

# sample.osm: crates on a meadow, a sun and a spotlight, texture shadows and a cloudy sky. A file
# is found like a mesh, by its name in the resource folders.
q.LoadScene("sample.osm")
print(f"the loaded scene is the current one: {'yes' if q.GetManager() != 0 else 'no'}")

# The camera is created in the current scene, the loaded one, and looks down on it.
camera = q.InitCamera()
q.PositionCamera(camera, 0, 9, 12)
q.CameraLookAt(camera, 0, 0.5, -1)

# The program's own objects join the file's: a ring of upright stone pillars round the crates,
# lit and shadowed by the file's lights. The cylinder lies along X, so a roll stands it up.
for i in range(8):
    name = f"Pillar{i}"
    pillar = q.CreateEntity(name, "cylinder.mesh")
    q.EntitySetMaterial(pillar, "Quillon/Lit/Stone")
    node = q.CreateSceneNode(name)
    q.AttachObject(node, pillar)
    angle = 0.785398 * i  # an eighth of a turn, in radians, per pillar
    q.PositionNode(node, 5.5 * math.sin(angle), 0.5, 5.5 * math.cos(angle) - 1)
    q.NodeRoll(node, 90)
    q.NodeScale(node, 1, 0.3, 0.3)

# Nothing moves here; node_animations plays the file's animations.
while run.next_frame():
    pass
sys.exit(run.finish())
