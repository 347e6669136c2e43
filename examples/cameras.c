/* Cameras: zooming by field of view, moving on the camera's own axes, and a second camera taking over the window.
 *
 * The window shows one camera at a time: InitCamera makes the camera "PlayerCam" and gives it the
 * window. A second camera can take the window only once the first is destroyed, so here the first
 * flies in and zooms, then leaves its place and turn to a red marker and hands over to a second one
 * that looks on from the side. */
#include "example.h"

int main(int argc, char** argv) {
    ExampleRun run = ExampleStart(argc, argv);
    AmbientLight(0.35f, 0.35f, 0.4f);
    PositionLight(CreateOmniLight("Light"), 20, 30, 25);
    CreatePlane(100, 100, "Ground");
    EngineHandle ground = CreateEntity("Ground", "Ground");
    EntitySetMaterial(ground, "Quillon/Showcase/Meadow");
    AttachObject(CreateSceneNode("GroundNode"), ground);
    /* A ring of crates to fly towards. */
    const float ring[6][2] = {{4, 0}, {2, 3.5f}, {-2, 3.5f}, {-4, 0}, {-2, -3.5f}, {2, -3.5f}};
    for (int i = 0; i < 6; ++i) {
        char name[16];
        snprintf(name, sizeof name, "Crate%d", i);
        EngineHandle node = CreateSceneNode(name);
        PositionNode(node, ring[i][0], 0.75f, ring[i][1]);
        NodeScale(node, 1.5f, 1.5f, 1.5f);
        AttachObject(node, CreateEntity(name, "crate.mesh"));
    }

    EngineHandle camera = InitCamera();
    PositionCamera(camera, 0, 3, 18);
    CameraLookAt(camera, 0, 1, 0);
    /* The field of view is the vertical angle the window spans; a narrower one zooms in. */
    float fov = 60;
    SetCameraFov(camera, fov);

    while (ExampleNextFrame(&run)) {
        if (run.drawn < 60) {
            /* -z is forward along the camera's own axes, whichever way it faces; the turns add up. */
            CameraMoveRelative(camera, 0, 0, -8 * EXAMPLE_STEP);
            CameraYaw(camera, 10 * EXAMPLE_STEP);
            CameraPitch(camera, -5 * EXAMPLE_STEP);
            fov -= 25 * EXAMPLE_STEP;
            SetCameraFov(camera, fov);
        } else if (run.drawn == 60) {
            printf("the first camera stopped at (%.2f, %.2f, %.2f) with a field of view of %d degrees\n",
                   CameraX(camera), CameraY(camera), CameraZ(camera), GetCameraFov(camera));
            /* The marker takes the camera's place and turn before the camera goes. */
            EngineHandle marker = CreateSceneNode("Marker");
            PositionNode(marker, CameraX(camera), CameraY(camera), CameraZ(camera));
            NodeSetQuat(marker, CameraQuat(camera));
            NodeScale(marker, 0.6f, 0.6f, 1.5f);
            EngineHandle markerEntity = CreateEntity("Marker", "box.mesh");
            EntitySetMaterial(markerEntity, "Quillon/Red");
            AttachObject(marker, markerEntity);
            /* The first camera leaves the window to the next one InitCamera makes. */
            DestroyCamera(camera);
            camera = InitCamera();
            PositionCamera(camera, 16, 7, 9);
            CameraDirection(camera, -16, -6, -6);
            printf("the second camera starts with a field of view of %d degrees\n", GetCameraFov(camera));
        }
    }
    return ExampleFinish(&run);
}
