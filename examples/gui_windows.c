/* GUI windows: two windows of buttons that spin a crate and change its material, through the event queue.
 *
 * The GUI draws over the 3D view and takes the window's mouse and keys inside Render3D. What
 * happens to its windows lands in a queue: CheckEvent says whether anything new came, GrabEvents
 * starts a pass over the queue (newest first), NextEvent hands out one event after another, and
 * ClearEvents empties the queue so that the next pass sees only new events. Each event names the
 * window or button it came from (EventId) and what happened (EventType). Run unattended, nobody
 * clicks: the picture shows the windows, and the loop waits for clicks that never come. */
#include "example.h"

enum { MOUSE_ENTERED = 1, MOUSE_LEFT = 2, CLICKED = 3 }; /* EventType's answers */

int main(int argc, char** argv) {
    ExampleRun run = ExampleStart(argc, argv);
    EngineHandle camera = InitCamera();
    PositionCamera(camera, 3, 5, 9);
    CameraLookAt(camera, 1.5f, 1, 0);
    AmbientLight(0.35f, 0.35f, 0.4f);
    PositionLight(CreateOmniLight("Light"), 10, 20, 15);
    CreatePlane(100, 100, "Ground");
    EngineHandle ground = CreateEntity("Ground", "Ground");
    EntitySetMaterial(ground, "Quillon/Showcase/Meadow");
    AttachObject(CreateSceneNode("GroundNode"), ground);
    EngineHandle crate = CreateEntity("Crate", "crate.mesh");
    EngineHandle node = CreateSceneNode("CrateNode");
    NodeScale(node, 2, 2, 2);
    PositionNode(node, 0, 1, 0);
    AttachObject(node, crate);

    /* Places and sizes are fractions of the parent: the sheet that covers the window, or a window. */
    if (InitGui(camera) != 1) {
        fprintf(stderr, "the GUI did not start: %s\n", LastError());
        return 1;
    }
    const char* titles[] = {"Motion", "Looks"};
    EngineHandle windows[] = {MakeWindow(0.62f, 0.05f, 0.34f, 0.3f, titles[0], GuiRoot()),
                              MakeWindow(0.62f, 0.4f, 0.34f, 0.4f, titles[1], GuiRoot())};
    /* Two buttons in the first window, three in the second; a button's caption is also its name. */
    const char* captions[] = {"Spin", "Stop", "Wood", "White", "Red"};
    const char* materials[] = {"Quillon/Showcase/Crate", "BaseWhite", "Quillon/Red"};
    EngineHandle buttons[5];
    for (int i = 0; i < 5; ++i) {
        float row = (float)(i < 2 ? i : i - 2);
        buttons[i] = CreateButton(0.1f, 0.25f + 0.27f * row, 0.8f, 0.2f, captions[i], windows[i < 2 ? 0 : 1]);
    }

    int spinning = 0;
    while (ExampleNextFrame(&run)) {
        if (CheckEvent()) {
            GrabEvents();
            for (EngineHandle event = NextEvent(); event != 0; event = NextEvent()) {
                /* Handles are compared, never printed: the event's source is one of those made above. */
                EngineHandle source = EventId(event);
                int type = EventType(event);
                for (int w = 0; w < 2; ++w) {
                    if (source == windows[w] && (type == MOUSE_ENTERED || type == MOUSE_LEFT))
                        printf("the mouse %s %s\n", type == MOUSE_ENTERED ? "entered" : "left", titles[w]);
                }
                for (int b = 0; b < 5; ++b) {
                    if (source != buttons[b] || type != CLICKED) continue;
                    printf("clicked %s\n", captions[b]);
                    if (b < 2) spinning = b == 0;
                    else EntitySetMaterial(crate, materials[b - 2]);
                }
            }
            ClearEvents();
        }
        if (spinning) NodeYaw(node, 90 * EXAMPLE_STEP);
    }
    return ExampleFinish(&run);
}
