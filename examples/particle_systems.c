/* Particle systems: two fountains and a spray of sparks, one fountain switched off and on by the program.
 *
 * A particle system is made from a template of the particle scripts (media/particles): its emitters
 * throw out particles, its affectors pull and fade them. The program places a system with a node and
 * can switch each emitter on and off. Particles move by the time each frame took (a fixed step when
 * QUILLON_FRAME_TIME is set, as in the tests), while the program counts frames. */
#include "example.h"

/* Frames between the left fountain's switches: four seconds of the fixed step. */
#define SWITCH_FRAMES 240

int main(int argc, char** argv) {
    ExampleRun run = ExampleStart(argc, argv);

    /* A camera far enough back to see both fountains whole. */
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

    /* One system of three emitters: a fountain 6 units to either side of its node and a spray of
     * sparks in the middle. Its particles all feel the template's gravity and fade alike. */
    EngineHandle fountains = CreateParticleSystem("Fountains", "Quillon/Examples/Fountains");
    AttachParticleSystem(CreateSceneNode("FountainNode"), fountains);
    printf("the fountains have %d emitters\n", CountEmitters(fountains));

    /* The template's first emitter is the left fountain; every four seconds it is switched off or
     * on again. Drops already thrown live on and fall, so the fountain dies down rather than vanishing. */
    EngineHandle left = GetEmitter(fountains, 0);
    int frame = 0;
    while (ExampleNextFrame(&run)) {
        ++frame;
        EmitterState(left, (frame / SWITCH_FRAMES) % 2 == 0);
    }
    return ExampleFinish(&run);
}
