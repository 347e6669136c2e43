/* Particle systems: two fountains and a spray of sparks, one fountain switched off and on by the program.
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

    /* Two fountains from one template, each a system of its own on a node 6 units to either side. */
    EngineHandle left = CreateParticleSystem("LeftFountain", "Quillon/Examples/Fountain");
    EngineHandle leftNode = CreateSceneNode("LeftNode");
    PositionNode(leftNode, -6, 0, 0);
    AttachParticleSystem(leftNode, left);
    EngineHandle right = CreateParticleSystem("RightFountain", "Quillon/Examples/Fountain");
    EngineHandle rightNode = CreateSceneNode("RightNode");
    PositionNode(rightNode, 6, 0, 0);
    AttachParticleSystem(rightNode, right);
    printf("a fountain has %d emitter\n", CountEmitters(left));

    /* Sparks thrown up and out from a point raised above the ground in the middle. */
    EngineHandle sparks = CreateParticleSystem("Sparks", "Quillon/Sparks");
    EngineHandle sparkNode = CreateSceneNode("SparkNode");
    PositionNode(sparkNode, 0, 1, 0);
    AttachParticleSystem(sparkNode, sparks);

    /* Every four seconds the left fountain's emitter is switched off or on again. Particles already
     * thrown live on and fall, so the fountain dies down rather than vanishing. */
    EngineHandle leftJet = GetEmitter(left, 0);
    int frame = 0;
    while (ExampleNextFrame(&run)) {
        ++frame;
        EmitterState(leftJet, (frame / SWITCH_FRAMES) % 2 == 0);
    }
    return ExampleFinish(&run);
}
