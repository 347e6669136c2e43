/* Scene files: a whole scene loaded from a file, then added to by the program like any other scene.
 *
 * A scene file (.osm) lists entities with their places and parents, lights, shadows, the sky and
 * cameras. LoadScene builds it in a new scene manager and makes that the current one, so everything
 * the program creates afterwards lands in the loaded scene. */
#include <math.h>

#include "example.h"

int main(int argc, char** argv) {
    ExampleRun run = ExampleStart(argc, argv);

    /* sample.osm: crates on a meadow, a sun and a spotlight, texture shadows and a cloudy sky. A file
     * is found like a mesh, by its name in the resource folders. */
    LoadScene("sample.osm");
    printf("the loaded scene is the current one: %s\n", GetManager() != 0 ? "yes" : "no");

    /* The camera is created in the current scene, the loaded one, and looks down on it. */
    EngineHandle camera = InitCamera();
    PositionCamera(camera, 0, 9, 12);
    CameraLookAt(camera, 0, 0.5f, -1);

    /* The program's own objects join the file's: a ring of upright stone pillars round the crates,
     * lit and shadowed by the file's lights. The cylinder lies along X, so a roll stands it up. */
    for (int i = 0; i < 8; ++i) {
        char name[16];
        snprintf(name, sizeof name, "Pillar%d", i);
        EngineHandle pillar = CreateEntity(name, "cylinder.mesh");
        EntitySetMaterial(pillar, "Quillon/Lit/Stone");
        EngineHandle node = CreateSceneNode(name);
        AttachObject(node, pillar);
        float angle = 0.785398f * (float)i; /* an eighth of a turn, in radians, per pillar */
        PositionNode(node, 5.5f * sinf(angle), 0.5f, 5.5f * cosf(angle) - 1);
        NodeRoll(node, 90);
        NodeScale(node, 1, 0.3f, 0.3f);
    }

    /* Nothing moves here; node_animations plays the file's animations. */
    while (ExampleNextFrame(&run)) {
    }
    return ExampleFinish(&run);
}
