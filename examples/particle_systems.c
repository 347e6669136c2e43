/* Particle systems: two fountains and a burst of sparks, one fountain switched off and on by the program.
 *
 * A particle system is made from a template of the particle scripts (media/particles): its emitters
 * throw out particles, its affectors pull and fade them. The program places a system with a node and
 * can switch each emitter on and off. Particles move by the real clock, not by the frame's step. */
#include "example.h"

/* Frames between the left fountain's switches: four seconds of the fixed step. */
#define SWITCH_FRAMES 240

int main(int argc, char** argv) {
    ExampleRun run = ExampleStart(argc, argv);
    EngineHandle camera = InitCamera();
    PositionCamera(camera, 0, 3.5f, 17);
    CameraLookAt(camera, 0, 2.5f, 0);

    /* A dim evening, so that the glowing sparks stand out. */
    AmbientLight(0.2f, 0.2f, 0.3f);
    EngineHandle moon = CreateOmniLight("Moon");
    PositionLight(moon, -20, 30, 10);
    LightDiffuse(moon, 0.35f, 0.35f, 0.5f);
    CreatePlane(100, 100, "Ground");
    EngineHandle ground = CreateEntity("Ground", "Ground");
    EntitySetMaterial(ground, "Quillon/Showcase/Meadow");
    AttachObject(CreateSceneNode("GroundNode"), ground);

    /* Two fountains from one template: its emitters stand 6 units either side of the node. */
    EngineHandle fountains = CreateParticleSystem("Fountains", "Quillon/Showcase/Fountains");
    AttachParticleSystem(CreateSceneNode("FountainNode"), fountains);
    printf("the fountains have %d emitters\n", CountEmitters(fountains));

    /* Sparks thrown up and out from a point raised above the ground in the middle. */
    EngineHandle sparks = CreateParticleSystem("Sparks", "Quillon/Sparks");
    EngineHandle sparkNode = CreateSceneNode("SparkNode");
    PositionNode(sparkNode, 0, 1, 0);
    AttachParticleSystem(sparkNode, sparks);

    /* The left fountain is the template's first emitter; every four seconds it is switched off or on
     * again. Particles already thrown live on and fall, so it dies down rather than vanishing. */
    EngineHandle left = GetEmitter(fountains, 0);
    int frame = 0;
    while (ExampleNextFrame(&run)) {
        ++frame;
        EmitterState(left, (frame / SWITCH_FRAMES) % 2 == 0);
    }
    return ExampleFinish(&run);
}
