/* Keyboard and mouse: arrow keys move a crate, the mouse steers a red marker, a held button spins the crate.
 *
 * Input is polled: once a frame the engine reads the keyboard and mouse (ExampleNextFrame calls
 * CaptureInput), and KeyDown, MouseButton and MouseRelX/Y answer from that reading until the next.
 * A key held down reads as down every frame, so moving by it each frame moves smoothly; a press is
 * told apart from a hold by remembering the last frame's state, and a tap that starts and ends
 * between two readings is never seen. Run without anyone at the keys, the example simply shows
 * where everything starts. */
#include "example.h"

enum { KEY_SPACE = 57, KEY_UP = 200, KEY_LEFT = 203, KEY_RIGHT = 205, KEY_DOWN = 208 };
enum { LEFT_BUTTON = 0 };

int main(int argc, char** argv) {
    ExampleRun run = ExampleStart(argc, argv);
    EngineHandle camera = InitCamera();
    PositionCamera(camera, 0, 9, 10);
    CameraLookAt(camera, 0, 0, 0);
    AmbientLight(0.35f, 0.35f, 0.4f);
    PositionLight(CreateOmniLight("Light"), 10, 20, 15);
    CreatePlane(100, 100, "Ground");
    EngineHandle ground = CreateEntity("Ground", "Ground");
    EntitySetMaterial(ground, "Quillon/Showcase/Meadow");
    AttachObject(CreateSceneNode("GroundNode"), ground);

    EngineHandle crate = CreateSceneNode("Crate");
    NodeScale(crate, 2, 2, 2);
    AttachObject(crate, CreateEntity("Crate", "crate.mesh"));
    EngineHandle marker = CreateSceneNode("Marker");
    NodeScale(marker, 0.5f, 0.2f, 0.5f);
    EngineHandle markerEntity = CreateEntity("Marker", "box.mesh");
    EntitySetMaterial(markerEntity, "Quillon/Red");
    AttachObject(marker, markerEntity);

    /* The GUI's only job here is a window whose title lists the keys; the GUI sees the same input. */
    InitGui(camera);
    const char* keys = "Arrows: move the crate   Mouse: move the marker   Left button: spin   Space: print";
    MakeWindow(0.02f, 0.02f, 0.96f, 0.07f, keys, GuiRoot());

    float crateX = 0, crateZ = 0;
    float markerX = 3, markerZ = 2;
    int spaceWasDown = 0;
    while (ExampleNextFrame(&run)) {
        /* Held arrow keys move the crate 4 units a second. */
        const float step = 4 * EXAMPLE_STEP;
        if (KeyDown(KEY_LEFT)) crateX -= step;
        if (KeyDown(KEY_RIGHT)) crateX += step;
        if (KeyDown(KEY_UP)) crateZ -= step;
        if (KeyDown(KEY_DOWN)) crateZ += step;
        PositionNode(crate, crateX, 1, crateZ);
        /* The mouse reports how far it moved since the last frame, in pixels. */
        markerX += (float)MouseRelX() * 0.01f;
        markerZ += (float)MouseRelY() * 0.01f;
        PositionNode(marker, markerX, 0.1f, markerZ);
        /* Buttons read like keys: down or not at the last reading. */
        if (MouseButton(LEFT_BUTTON)) NodeYaw(crate, 180 * EXAMPLE_STEP);
        /* Space reports where the crate is once per press, not once per frame held. */
        int spaceDown = KeyDown(KEY_SPACE);
        if (spaceDown && !spaceWasDown) printf("the crate is at (%.2f, %.2f)\n", crateX, crateZ);
        spaceWasDown = spaceDown;
    }
    return ExampleFinish(&run);
}
