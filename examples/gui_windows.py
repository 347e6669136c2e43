"""GUI windows: two windows of buttons that spin a crate and change its material, through the event queue.

The GUI draws over the 3D view and takes the window's mouse and keys inside Render3D. What
happens to its windows lands in a queue: CheckEvent says whether anything new came, GrabEvents
starts a pass over the queue (newest first), NextEvent hands out one event after another, and
ClearEvents empties the queue so that the next pass sees only new events. Each event names the
window or button it came from (EventId) and what happened (EventType). Run unattended, nobody
clicks: the picture shows the windows, and the loop waits for clicks that never come.
"""
import sys

import example
from quillon import engine as q

MOUSE_ENTERED, MOUSE_LEFT, CLICKED = 1, 2, 3  # EventType's answers

run = example.start()
camera = q.InitCamera()
q.PositionCamera(camera, 3, 5, 9)
q.CameraLookAt(camera, 1.5, 1, 0)
q.AmbientLight(0.35, 0.35, 0.4)
q.PositionLight(q.CreateOmniLight("Light"), 10, 20, 15)
q.CreatePlane(100, 100, "Ground")
ground = q.CreateEntity("Ground", "Ground")
q.EntitySetMaterial(ground, "Quillon/Showcase/Meadow")
q.AttachObject(q.CreateSceneNode("GroundNode"), ground)
crate = q.CreateEntity("Crate", "crate.mesh")
node = q.CreateSceneNode("CrateNode")
q.NodeScale(node, 2, 2, 2)
q.PositionNode(node, 0, 1, 0)
q.AttachObject(node, crate)

# Places and sizes are fractions of the parent: the sheet that covers the window, or a window.
if q.InitGui(camera) != 1:
    sys.exit(f"the GUI did not start: {q.LastError()}")
titles = ["Motion", "Looks"]
windows = [q.MakeWindow(0.62, 0.05, 0.34, 0.3, titles[0], q.GuiRoot()),
           q.MakeWindow(0.62, 0.4, 0.34, 0.4, titles[1], q.GuiRoot())]
# Two buttons in the first window, three in the second; a button's caption is also its name.
captions = ["Spin", "Stop", "Wood", "White", "Red"]
materials = ["Quillon/Showcase/Crate", "BaseWhite", "Quillon/Red"]
buttons = []
for i, caption in enumerate(captions):
    row = i if i < 2 else i - 2
    buttons.append(q.CreateButton(0.1, 0.25 + 0.27 * row, 0.8, 0.2, caption, windows[0 if i < 2 else 1]))

spinning = False
while run.next_frame():
    if q.CheckEvent():
        q.GrabEvents()
        event = q.NextEvent()
        while event != 0:
            # Handles are compared, never printed: the event's source is one of those made above.
            source = q.EventId(event)
            kind = q.EventType(event)
            for window, title in zip(windows, titles):
                if source == window and kind in (MOUSE_ENTERED, MOUSE_LEFT):
                    print(f"the mouse {'entered' if kind == MOUSE_ENTERED else 'left'} {title}")
            for b, button in enumerate(buttons):
                if source != button or kind != CLICKED:
                    continue
                print(f"clicked {captions[b]}")
                if b < 2:
                    spinning = b == 0
                else:
                    q.EntitySetMaterial(crate, materials[b - 2])
            event = q.NextEvent()
        q.ClearEvents()
    if spinning:
        q.NodeYaw(node, 90 * example.STEP)
sys.exit(run.finish())
