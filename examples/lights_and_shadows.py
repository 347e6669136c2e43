"""Lights and shadows: a white lamp and two coloured ones, and the three kinds of shadow (keys 1, 2, 3).

Each point light adds its colour to the faces it reaches. Shadows come in three kinds, chosen for
the whole scene: 1 a texture of the nearest light's shadows laid dark over the scene, 2 stencil
volumes darkened over the scene, 3 stencil volumes that leave out only the blocked light, so that
a shadow keeps the colour of the other lights. Every entity casts shadows unless told otherwise.
"--shadows N" chooses the kind to start with (1 when not given).
"""
import sys

import example
from quillon import engine as q


def add_lamp(name: str, material: str, x: float, y: float, z: float, red: float, green: float, blue: float) -> None:
    """A lamp: a point light of one colour, and a small box where it hangs, unlit so that it glows."""
    light = q.CreateOmniLight(name)
    q.PositionLight(light, x, y, z)
    q.LightDiffuse(light, red, green, blue)
    q.LightSpecular(light, red, green, blue)
    node = q.CreateSceneNode(name)
    q.PositionNode(node, x, y, z)
    q.NodeScale(node, 0.3, 0.3, 0.3)
    bulb = q.CreateEntity(name, "box.mesh")
    q.EntitySetMaterial(bulb, material)
    q.EntityCastShadows(bulb, 0)  # else it would hide its own light
    q.AttachObject(node, bulb)


def add_crate(name: str, x: float, z: float, width: float, height: float) -> None:
    node = q.CreateSceneNode(name)
    q.PositionNode(node, x, height / 2, z)
    q.NodeScale(node, width, height, width)
    q.AttachObject(node, q.CreateEntity(name, "crate.mesh"))


run = example.start(shadows=range(1, 4))
camera = q.InitCamera()
q.PositionCamera(camera, 0, 7, 13)
q.CameraLookAt(camera, 0, 1, 0)
# Little ambient light, so that the lamps' colours and the shadows stand out.
q.AmbientLight(0.25, 0.25, 0.25)
add_lamp("WhiteLamp", "BaseWhite", 5, 7, 5, 0.9, 0.9, 0.85)
add_lamp("RedLamp", "Quillon/Red", -6, 2, 1, 0.7, 0.1, 0.1)
add_lamp("BlueLamp", "Quillon/Blue", 4, 2, -5, 0.1, 0.2, 0.8)

# The plane keeps its plain white material, which shows the lights' colours as they are. It
# receives shadows but casts none: with texture shadows what casts receives none.
q.CreatePlane(60, 60, "Ground")
ground = q.CreateEntity("Ground", "Ground")
q.EntityCastShadows(ground, 0)
q.AttachObject(q.CreateSceneNode("GroundNode"), ground)
add_crate("Pillar", 0, 0, 1.2, 3.5)
add_crate("Left", -2.5, 1, 1.2, 1.2)
add_crate("Right", 2.5, -1, 1.2, 1.2)

# The kind chosen on the command line to start with; the keys 1, 2 and 3 choose another while the
# example runs.
q.SetShadowType(run.choices["shadows"])
while run.next_frame():
    for kind in (1, 2, 3):
        if q.KeyDown(1 + kind):
            q.SetShadowType(kind)  # the key codes of 1, 2, 3 are 2, 3, 4
sys.exit(run.finish())
