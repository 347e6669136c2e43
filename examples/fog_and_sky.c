/* Fog and sky: a sky dome over an avenue of crates that fades into haze as the fog rolls in.
 *
 * The sky is a mesh like any other: a dome far bigger than the scene, painted on its inside, whose
 * material ignores light, shadows and fog. Fog blends what is far from the camera into one colour;
 * the colour of the sky's horizon hides where the ground ends. */
#include "example.h"

int main(int argc, char** argv) {
    ExampleRun run = ExampleStart(argc, argv);
    EngineHandle camera = InitCamera();
    PositionCamera(camera, 0, 5, 22);
    CameraLookAt(camera, 0, 3, -40);
    AmbientLight(0.4f, 0.4f, 0.45f);
    PositionLight(CreateOmniLight("Sun"), 50, 100, 80);

    /* The dome is centred on its node; it must cast no shadow over the scene it surrounds. */
    EngineHandle sky = CreateEntity("Sky", "sky.mesh");
    EntityCastShadows(sky, 0);
    AttachObject(CreateSceneNode("SkyNode"), sky);

    CreatePlane(600, 600, "Ground");
    EngineHandle ground = CreateEntity("Ground", "Ground");
    EntitySetMaterial(ground, "Quillon/Showcase/Meadow");
    AttachObject(CreateSceneNode("GroundNode"), ground);
    /* Two rows of crates leading away, so that the fog shows how it grows with distance. */
    for (int i = 0; i < 20; ++i) {
        char name[16];
        snprintf(name, sizeof name, "Crate%d", i);
        EngineHandle node = CreateSceneNode(name);
        PositionNode(node, i % 2 == 0 ? -5.0f : 5.0f, 1.5f, 4 - (float)(i / 2) * 25);
        NodeScale(node, 3, 3, 3);
        AttachObject(node, CreateEntity(name, "crate.mesh"));
    }

    /* Linear fog: clear up to `start`, solid from `end` on; a density of 0 picks the linear kind.
     * A density above 0, e.g. SetFog(0.78f, 0.86f, 0.95f, 0.01f, 0, 0), gives exponential fog,
     * which thickens from the camera on. */
    float end = 400;
    while (ExampleNextFrame(&run)) {
        /* The fog rolls in: its end comes 100 units a second nearer, down to 80. */
        if (end > 80) end -= 100 * EXAMPLE_STEP;
        SetFog(0.78f, 0.86f, 0.95f, 0, 10, end);
    }
    return ExampleFinish(&run);
}
