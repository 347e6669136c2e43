/* Geometry extraction: a mesh's vertices and triangles read back from the engine and marked one by one.
 *
 * BuildGeo copies a mesh's vertex positions and triangles out of the engine, placed where a node puts
 * them. A program can use them as it likes (its own collision, paths, counting); here each vertex gets
 * a yellow ball and each triangle a red one at its middle. */
#include "example.h"

/* A small ball in the material at (x, y, z). */
static void Marker(const char* name, const char* material, float size, float x, float y, float z) {
    EngineHandle ball = CreateEntity(name, "sphere.mesh");
    EntitySetMaterial(ball, material);
    EngineHandle node = CreateSceneNode(name);
    AttachObject(node, ball);
    NodeScale(node, size, size, size);
    PositionNode(node, x, y, z);
}

int main(int argc, char** argv) {
    ExampleRun run = ExampleStart(argc, argv);

    /* A camera close to the mesh, and a light that shades its curve so that the markers stand out. */
    EngineHandle camera = InitCamera();
    PositionCamera(camera, 0, 2, 4.5f);
    CameraLookAt(camera, 0, 0, 0);
    AmbientLight(0.35f, 0.35f, 0.4f);
    PositionLight(CreateOmniLight("Sun"), 5, 10, 8);

    /* The mesh, shown on a node that turns it. BuildGeo places the copy by the same node. */
    EngineHandle barrel = CreateEntity("Barrel", "cylinder.mesh");
    EntitySetMaterial(barrel, "Quillon/Lit/Stone");
    EngineHandle node = CreateSceneNode("Barrel");
    AttachObject(node, barrel);
    NodeRotateLocal(node, 35, 25, 0);
    EngineHandle geometry = BuildGeo("cylinder.mesh", node);
    int vertices = GeoVerts(geometry), triangles = GeoTris(geometry);
    printf("cylinder.mesh: %d vertices, %d triangles\n", vertices, triangles);

    /* Each vertex in turn: GeoVert puts it in the vertex result, which VertexX, Y and Z read. Vertices
     * that share a place but not a normal (along the cap's rim) are separate, and their balls overlap. */
    char name[32];
    for (int vertex = 0; vertex < vertices; ++vertex) {
        GeoVert(geometry, vertex);
        snprintf(name, sizeof name, "Vertex%d", vertex);
        Marker(name, "Quillon/Lit/Yellow", 0.045f, VertexX(), VertexY(), VertexZ());
    }

    /* Each triangle by its three corners: GeoTriVert puts a corner in the same vertex result. */
    for (int triangle = 0; triangle < triangles; ++triangle) {
        float x = 0, y = 0, z = 0;
        for (int corner = 0; corner < 3; ++corner) {
            GeoTriVert(geometry, triangle, corner);
            x += VertexX();
            y += VertexY();
            z += VertexZ();
        }
        snprintf(name, sizeof name, "Triangle%d", triangle);
        Marker(name, "Quillon/Lit/Red", 0.03f, x / 3, y / 3, z / 3);
    }

    /* The copy stays where it was made: the markers hold still however the scene changes later. */
    while (ExampleNextFrame(&run)) {
    }
    return ExampleFinish(&run);
}
