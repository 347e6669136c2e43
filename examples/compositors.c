/* Compositors: the finished picture turned into an old photograph, or into a negative, at a key press.
 *
 * A compositor (from the compositor scripts, media/compositors) works on the whole picture after the
 * scene is drawn: here one draws it again in brown tones, another turns every colour into its
 * opposite. Each one applied to the camera's view starts switched off; the program switches them. */
#include "example.h"

/* A compositor switched by a key: `down` remembers the key's last state, to act as it goes down. */
typedef struct Toggle {
    int key;
    const char* compositor;
    int on, down;
} Toggle;

static Toggle StartToggle(int key, const char* compositor, int on) {
    EnableCompositor(compositor, on);
    return (Toggle){key, compositor, on, 0};
}

static void UpdateToggle(Toggle* toggle) {
    if (KeyDown(toggle->key) && !toggle->down) {
        toggle->on = !toggle->on;
        EnableCompositor(toggle->compositor, toggle->on);
    }
    toggle->down = KeyDown(toggle->key);
}

int main(int argc, char** argv) {
    ExampleRun run = ExampleStart(argc, argv);

    /* A camera looking at the figure and the crates. */
    EngineHandle camera = InitCamera();
    PositionCamera(camera, 3, 2.5f, 6);
    CameraLookAt(camera, 0, 1, 0);

    /* A sunny scene with strong colours: sky, meadow, crates and the figure. */
    AmbientLight(0.4f, 0.4f, 0.45f);
    PositionLight(CreateOmniLight("Sun"), 20, 40, 30);
    AttachObject(CreateSceneNode("SkyNode"), CreateEntity("Sky", "sky.mesh"));
    AttachObject(CreateSceneNode("GroundNode"), CreateEntity("Ground", "ground.mesh"));
    AttachObject(CreateSceneNode("FigureNode"), CreateEntity("Figure", "figure.mesh"));
    const float crates[3][2] = {{-1.5f, -1}, {1.2f, -1.5f}, {-0.5f, -3}};
    for (int i = 0; i < 3; ++i) {
        char name[16];
        snprintf(name, sizeof name, "Crate%d", i);
        EngineHandle node = CreateSceneNode(name);
        AttachObject(node, CreateEntity(name, "crate.mesh"));
        PositionNode(node, crates[i][0], 0.5f, crates[i][1]);
    }

    /* Both compositors go onto the camera's view, switched off; the old photograph is switched on. */
    ApplyCompositor("Quillon/Examples/Sepia");
    ApplyCompositor("Quillon/Examples/Negative");
    Toggle sepia = StartToggle(2, "Quillon/Examples/Sepia", 1);
    Toggle negative = StartToggle(3, "Quillon/Examples/Negative", 0);

    /* Keys 1 and 2 switch them; when both are on they act in the order they were applied. */
    while (ExampleNextFrame(&run)) {
        UpdateToggle(&sepia);
        UpdateToggle(&negative);
    }
    return ExampleFinish(&run);
}
