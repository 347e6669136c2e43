/* Node animations: the sample scene's crates turn and bob as its scene file describes.
 *
 * A scene file can carry node animations: key frames of a node's place and turn over time. The engine
 * plays them with UpdateAnims, which sets every node animation of the current scene to one time
 * position. The program keeps the clock, so it decides the pace, and can pause or go back. */
#include "example.h"

int main(int argc, char** argv) {
    ExampleRun run = ExampleStart(argc, argv);

    /* sample.osm holds two animations: "Turn" spins the middle crate, with the two crates on its
     * node, once in 4 seconds; "Bob" lifts the crate behind it and lets it down every 2 seconds. */
    LoadScene("sample.osm");

    /* The scene file brings its own lights, shadows and sky; the camera is the program's. */
    EngineHandle camera = InitCamera();
    PositionCamera(camera, 4, 4, 7);
    CameraLookAt(camera, 0, 1.2f, -1.5f);

    /* Each frame moves the clock on by the frame's fixed step and poses every animated node for that
     * time; past an animation's end, its key frames start over. */
    float seconds = 0;
    while (ExampleNextFrame(&run)) {
        seconds += EXAMPLE_STEP;
        UpdateAnims(seconds);
    }
    return ExampleFinish(&run);
}
