/* Lights and shadows: a white lamp and two coloured ones, and the three kinds of shadow (keys 1, 2, 3).
 *
 * Each point light adds its colour to the faces it reaches. Shadows come in three kinds, chosen for
 * the whole scene: 1 a texture of the nearest light's shadows laid dark over the scene, 2 stencil
 * volumes darkened over the scene, 3 stencil volumes that leave out only the blocked light, so that
 * a shadow keeps the colour of the other lights. Every entity casts shadows unless told otherwise.
 * "--shadows N" chooses the kind to start with (1 when not given). */
#include "example.h"

/* A lamp: a point light of one colour, and a small box where it hangs, unlit so that it glows. */
static void AddLamp(const char* name, const char* material, float x, float y, float z, float red, float green,
                    float blue) {
    EngineHandle light = CreateOmniLight(name);
    PositionLight(light, x, y, z);
    LightDiffuse(light, red, green, blue);
    LightSpecular(light, red, green, blue);
    EngineHandle node = CreateSceneNode(name);
    PositionNode(node, x, y, z);
    NodeScale(node, 0.3f, 0.3f, 0.3f);
    EngineHandle bulb = CreateEntity(name, "box.mesh");
    EntitySetMaterial(bulb, material);
    EntityCastShadows(bulb, 0); /* else it would hide its own light */
    AttachObject(node, bulb);
}

static void AddCrate(const char* name, float x, float z, float width, float height) {
    EngineHandle node = CreateSceneNode(name);
    PositionNode(node, x, height / 2, z);
    NodeScale(node, width, height, width);
    AttachObject(node, CreateEntity(name, "crate.mesh"));
}

int main(int argc, char** argv) {
    int kind = ExampleChoice(&argc, argv, "--shadows", 1, 3);
    ExampleRun run = ExampleStart(argc, argv);
    EngineHandle camera = InitCamera();
    PositionCamera(camera, 0, 7, 13);
    CameraLookAt(camera, 0, 1, 0);
    /* Little ambient light, so that the lamps' colours and the shadows stand out. */
    AmbientLight(0.25f, 0.25f, 0.25f);
    AddLamp("WhiteLamp", "BaseWhite", 5, 7, 5, 0.9f, 0.9f, 0.85f);
    AddLamp("RedLamp", "Quillon/Red", -6, 2, 1, 0.7f, 0.1f, 0.1f);
    AddLamp("BlueLamp", "Quillon/Blue", 4, 2, -5, 0.1f, 0.2f, 0.8f);

    /* The plane keeps its plain white material, which shows the lights' colours as they are. It
     * receives shadows but casts none: with texture shadows what casts receives none. */
    CreatePlane(60, 60, "Ground");
    EngineHandle ground = CreateEntity("Ground", "Ground");
    EntityCastShadows(ground, 0);
    AttachObject(CreateSceneNode("GroundNode"), ground);
    AddCrate("Pillar", 0, 0, 1.2f, 3.5f);
    AddCrate("Left", -2.5f, 1, 1.2f, 1.2f);
    AddCrate("Right", 2.5f, -1, 1.2f, 1.2f);

    /* The kind chosen on the command line to start with; the keys 1, 2 and 3 choose another while the
     * example runs. */
    SetShadowType(kind);
    while (ExampleNextFrame(&run)) {
        for (kind = 1; kind <= 3; ++kind) {
            if (KeyDown(1 + kind)) SetShadowType(kind); /* the key codes of 1, 2, 3 are 2, 3, 4 */
        }
    }
    return ExampleFinish(&run);
}
