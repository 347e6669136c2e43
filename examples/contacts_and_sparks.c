/* Contacts and sparks: three crates land, and sparks fly where each one hits the ground.
 *
 * Physics materials sort bodies into kinds; a pair of materials whose feedback is enabled reports
 * every contact between bodies of its two kinds as a record: where, along which normal, how fast and
 * between which bodies. A burst of particles at a hard contact's point shows the impact. */
#include "example.h"

#define CRATES 3
#define IMPACT_SPEED 1.5f /* slower than this, a touch is resting, not an impact */
#define SPARK_FRAMES 10   /* how long a burst keeps emitting */
#define BURST_FRAMES 45   /* how long its sparks stay in the scene */
#define EDGE 1.5f

int main(int argc, char** argv) {
    ExampleRun run = ExampleStart(argc, argv);

    EngineHandle camera = InitCamera();
    PositionCamera(camera, 0, 9, 8);
    CameraLookAt(camera, 0, 0, 0);
    AmbientLight(0.35f, 0.35f, 0.4f);
    PositionLight(CreateOmniLight("Sun"), 20, 40, 30);
    if (InitPhysics(camera) != 1) {
        fprintf(stderr, "the physics world did not start: %s\n", LastError());
        return 1;
    }

    /* One material for the ground, one for the crates; only their pair reports contacts. */
    EngineHandle groundMaterial = CreateMaterial();
    EngineHandle crateMaterial = CreateMaterial();
    EnableMaterialPairFeedback(CreateMaterialPair(crateMaterial, groundMaterial));

    CreatePlane(100, 100, "Ground");
    EngineHandle ground = CreateEntity("Ground", "Ground");
    EntitySetMaterial(ground, "Quillon/Showcase/Meadow");
    EngineHandle groundNode = CreateSceneNode("GroundNode");
    AttachObject(groundNode, ground);
    BodyMaterial(CreateBody(CollisionStatic(groundNode, 1)), groundMaterial);

    /* Each tilted a little differently, the crates land on different edges. */
    EngineHandle crates[CRATES];
    EngineHandle emitters[CRATES] = {0};
    int sparkFrame[CRATES] = {0};
    for (int i = 0; i < CRATES; ++i) {
        char name[32];
        snprintf(name, sizeof name, "Crate%d", i);
        EngineHandle node = CreateSceneNode(name);
        EngineHandle shown = CreateEntity(name, "box.mesh");
        EntitySetMaterial(shown, "Quillon/Showcase/Crate");
        AttachObject(node, shown);
        NodeScale(node, EDGE, EDGE, EDGE);
        crates[i] = CreateBody(CollisionCube(EDGE, EDGE, EDGE));
        BodyMass(crates[i], 1, InertiaCube(1, EDGE, EDGE, EDGE));
        BodyGravity(crates[i]);
        BodyMaterial(crates[i], crateMaterial);
        AttachToNode(crates[i], node);
        NodeRotateLocal(node, 10.0f * (float)i, 25, 10);
        PositionRotateBody(crates[i], NodeQuatWorld(node), 3.0f * (float)(i - 1), 5, 0);
    }

    while (ExampleNextFrame(&run)) {
        UpdatePhysics(EXAMPLE_STEP);
        /* The records of this step, newest first; they stay valid until CollisionReset. */
        for (int position = 1; position <= CollisionsCount(); ++position) {
            EngineHandle contact = CollisionGet(position);
            for (int i = 0; i < CRATES; ++i) {
                int hitsCrate = CollisionBody(contact, 0) == crates[i] || CollisionBody(contact, 1) == crates[i];
                if (!hitsCrate || emitters[i] != 0 || CollisionSpeed(contact) < IMPACT_SPEED) continue;
                printf("frame %d: crate %d hit the ground at x %.1f, z %.1f, at %.1f units a second\n", run.drawn,
                       i + 1, CollisionX(contact), CollisionZ(contact), CollisionSpeed(contact));
                /* Sparks from the contact point: a particle system on a node placed there. */
                char name[32];
                snprintf(name, sizeof name, "Sparks%d", i);
                EngineHandle sparks = CreateParticleSystem(name, "Quillon/Sparks");
                EngineHandle node = CreateSceneNode(name);
                AttachParticleSystem(node, sparks);
                PositionNode(node, CollisionX(contact), CollisionY(contact), CollisionZ(contact));
                emitters[i] = GetEmitter(sparks, 0);
                sparkFrame[i] = run.drawn;
            }
        }
        CollisionReset();
        /* A burst: the emitter stops after a few frames, its last sparks fall and fade. Sparks move by
         * the engine's clock (real time, unless QUILLON_FRAME_TIME fixes a step), not by frames:
         * taking their node away ends them at the same frame on every machine, however fast. */
        for (int i = 0; i < CRATES; ++i) {
            if (emitters[i] != 0 && run.drawn == sparkFrame[i] + SPARK_FRAMES) EmitterState(emitters[i], 0);
            if (emitters[i] != 0 && run.drawn == sparkFrame[i] + BURST_FRAMES) {
                char name[32];
                snprintf(name, sizeof name, "Sparks%d", i);
                DestroyNode(name);
            }
        }
    }
    return ExampleFinish(&run);
}
