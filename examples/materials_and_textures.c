/* Materials and textures: one box mesh in six materials, texture repeats on planes, and hiding an entity.
 *
 * A mesh is only a shape; its material says how it looks: textures, how light falls on it, how it
 * blends. Every entity of the mesh can wear a material of its own. The materials here come from
 * media/materials (showcase.material, quillon.material) and the engine's own BaseWhite. */
#include <stdio.h>

#include "example.h"

/* A node with an entity of `mesh` in `material` at (x, y, z); the entity is returned. */
static EngineHandle Place(const char* name, const char* mesh, const char* material, float x, float y, float z) {
    EngineHandle entity = CreateEntity(name, mesh);
    EntitySetMaterial(entity, material);
    EngineHandle node = CreateSceneNode(name);
    PositionNode(node, x, y, z);
    AttachObject(node, entity);
    return entity;
}

int main(int argc, char** argv) {
    ExampleRun run = ExampleStart(argc, argv);
    EngineHandle camera = InitCamera();
    PositionCamera(camera, 0, 6, 11);
    CameraLookAt(camera, 0, 0.5f, 0);
    AmbientLight(0.4f, 0.4f, 0.4f);
    PositionLight(CreateOmniLight("Light"), 8, 15, 12);

    /* CreatePlane lays its texture 5 times across. The left half shows that as it is; the right
     * half's material scales the texture down tenfold, so it repeats 50 times. */
    CreatePlane(30, 30, "Floor");
    Place("LeftFloor", "Floor", "Quillon/Showcase/Ground", -15, 0, -8);
    Place("RightFloor", "Floor", "Quillon/Showcase/Meadow", 15, 0, -8);

    /* The same box mesh six times, each entity in a material of its own: lit wood, the unlit sky
     * picture, sparks added onto what lies behind, plain lit white, unlit red and unlit blue. */
    const char* materials[] = {"Quillon/Showcase/Crate", "Quillon/Showcase/Sky", "Quillon/Showcase/Spark",
                               "BaseWhite", "Quillon/Red", "Quillon/Blue"};
    for (int i = 0; i < 6; ++i) {
        char name[16];
        snprintf(name, sizeof name, "Box%d", i);
        EngineHandle box = Place(name, "box.mesh", materials[i], (float)(i % 3) * 3 - 3, 0.5f, i < 3 ? -2.0f : 1.5f);
        EntityCastShadows(box, 0);
    }

    /* Two entities share a spot in front; EntityVisible shows one at a time. A hidden entity
     * keeps its node, material and place, and costs nothing to draw. */
    EngineHandle wooden = Place("Wooden", "crate.mesh", "Quillon/Showcase/Crate", 0, 0.5f, 4.5f);
    EngineHandle white = Place("White", "box.mesh", "BaseWhite", 0, 0.5f, 4.5f);
    while (ExampleNextFrame(&run)) {
        int woodenTurn = run.drawn / 60 % 2 == 0; /* each shows for a second in turn */
        EntityVisible(wooden, woodenTurn);
        EntityVisible(white, !woodenTurn);
    }
    return ExampleFinish(&run);
}
