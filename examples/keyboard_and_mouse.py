"""Keyboard and mouse: arrow keys move a crate, the mouse steers a red marker, a held button spins the crate.

Input is polled: once a frame the engine reads the keyboard and mouse (run.next_frame calls
CaptureInput), and KeyDown, MouseButton and MouseRelX/Y answer from that reading until the next.
A key held down reads as down every frame, so moving by it each frame moves smoothly; a press is
told apart from a hold by remembering the last frame's state, and a tap that starts and ends
between two readings is never seen. Run without anyone at the keys, the example simply shows
where everything starts.
"""
import sys

import example
from quillon import engine as q

KEY_SPACE, KEY_UP, KEY_LEFT, KEY_RIGHT, KEY_DOWN = 57, 200, 203, 205, 208
LEFT_BUTTON = 0

run = example.start()
camera = q.InitCamera()
q.PositionCamera(camera, 0, 9, 10)
q.CameraLookAt(camera, 0, 0, 0)
q.AmbientLight(0.35, 0.35, 0.4)
q.PositionLight(q.CreateOmniLight("Light"), 10, 20, 15)
q.CreatePlane(100, 100, "Ground")
ground = q.CreateEntity("Ground", "Ground")
q.EntitySetMaterial(ground, "Quillon/Showcase/Meadow")
q.AttachObject(q.CreateSceneNode("GroundNode"), ground)

crate = q.CreateSceneNode("Crate")
q.NodeScale(crate, 2, 2, 2)
q.AttachObject(crate, q.CreateEntity("Crate", "crate.mesh"))
marker = q.CreateSceneNode("Marker")
q.NodeScale(marker, 0.5, 0.2, 0.5)
marker_entity = q.CreateEntity("Marker", "box.mesh")
q.EntitySetMaterial(marker_entity, "Quillon/Red")
q.AttachObject(marker, marker_entity)

# The GUI's only job here is a window whose title lists the keys; the GUI sees the same input.
q.InitGui(camera)
keys = "Arrows: move the crate   Mouse: move the marker   Left button: spin   Space: print"
q.MakeWindow(0.02, 0.02, 0.96, 0.07, keys, q.GuiRoot())

crate_x, crate_z = 0.0, 0.0
marker_x, marker_z = 3.0, 2.0
space_was_down = False
while run.next_frame():
    # Held arrow keys move the crate 4 units a second.
    step = 4 * example.STEP
    if q.KeyDown(KEY_LEFT):
        crate_x -= step
    if q.KeyDown(KEY_RIGHT):
        crate_x += step
    if q.KeyDown(KEY_UP):
        crate_z -= step
    if q.KeyDown(KEY_DOWN):
        crate_z += step
    q.PositionNode(crate, crate_x, 1, crate_z)
    # The mouse reports how far it moved since the last frame, in pixels.
    marker_x += q.MouseRelX() * 0.01
    marker_z += q.MouseRelY() * 0.01
    q.PositionNode(marker, marker_x, 0.1, marker_z)
    # Buttons read like keys: down or not at the last reading.
    if q.MouseButton(LEFT_BUTTON):
        q.NodeYaw(crate, 180 * example.STEP)
    # Space reports where the crate is once per press, not once per frame held.
    space_down = q.KeyDown(KEY_SPACE) == 1
    if space_down and not space_was_down:
        print(f"the crate is at ({crate_x:.2f}, {crate_z:.2f})")
    space_was_down = space_down
sys.exit(run.finish())
