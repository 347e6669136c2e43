// Physics through the exports: stepping 1,000 falling boxes next to the same scene in Bullet alone,
// stepping with 10,000 queued force commands, and reading 100,000 contacts by position.
#include <benchmark/benchmark.h>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "bench/support/engine_session.h"
#include "bench/support/ratio_reporter.h"
#include "quillon.h"

namespace {

// One physics step of a sixtieth of a second, used by every world here.
constexpr float kStep = 1.0f / 60.0f;
// 1,000 boxes fill the 10 x 10 x 10 grid of BoxPlace.
constexpr int kBoxes = 1000;
// From the drop until the pile has settled.
constexpr int kSteps = 600;
constexpr float kFloorSize = 200.0f;
// 20 x 20 quads of 10 units each over the 200-unit floor, which is 800 triangles in the Bullet
// scene.
constexpr int kFloorQuads = 20;

// Every world needs the camera for its frame listener.
EngineHandle camera = 0;

// Box i of the falling grid: 10 x 10 columns, 10 high, 2 units apart.
btVector3 BoxPlace(int box) {
    // Box 0 is placed at (-9, 2, -9) and box 999 at (9, 20, 9); each group of 100 boxes is one
    // layer 2 units higher than the one before.
    return btVector3(static_cast<float>(box % 10) * 2 - 9, 2.0f + static_cast<float>(box / 100) * 2,
                     static_cast<float>(box / 10 % 10) * 2 - 9);
}

EngineHandle BoxBody(int box, float mass) {
    // A unit cube with the given mass, the inertia of a cube, and no rotation.
    EngineHandle body = CreateBody(CollisionCube(1, 1, 1));
    BodyMass(body, mass, InertiaCube(mass, 1, 1, 1));
    QuaternionRecord unturned{1, 0, 0, 0};
    btVector3 place = BoxPlace(box);
    PositionRotateBody(body, &unturned, place.x(), place.y(), place.z());
    return body;
}

// The falling scene through the exports: the floor is the engine's plane mesh as a static mesh.
void BuildFallingScene() {
    // The floor's plane mesh, node, entity and static collision share the name BenchFloor.
    CreatePlane(kFloorSize, kFloorSize, "BenchFloor");
    EngineHandle floorNode = CreateSceneNode("BenchFloor");
    AttachObject(floorNode, CreateEntity("BenchFloor", "BenchFloor"));
    CreateBody(CollisionStatic(floorNode, 1));
    for (int box = 0; box < kBoxes; ++box) {
        EngineHandle body = BoxBody(box, 1);
        EngineHandle node = CreateSceneNode(("BenchBox" + std::to_string(box)).c_str());
        AttachToNode(body, node);
        BodyGravity(body);
    }
}

void UpdatePhysicsExport(benchmark::State& state) {
    for (auto _ : state) UpdatePhysics(kStep);
}
// A fixed 600 steps, so this run and StepInBullet simulate the same fall from drop to rest; the
// library then adds /iterations:600 to the names that main pairs.
BENCHMARK(UpdatePhysicsExport)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

// The same scene made and stepped with Bullet alone, as a careful direct user would.
class BulletScene {
public:
    // Members are built in declaration order, and configuration_, dispatcher_, broadphase_ and
    // solver_ are all declared before world_, which needs them all.
    BulletScene() : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
        world_.setGravity(btVector3(0, -9.8f, 0));
        // cell = 10 and half = 100, so the quads span -100 to 100 in x and z.
        float cell = kFloorSize / kFloorQuads, half = kFloorSize / 2;
        for (int row = 0; row < kFloorQuads; ++row) {
            for (int column = 0; column < kFloorQuads; ++column) {
                btVector3 a(-half + static_cast<float>(column) * cell, 0, -half + static_cast<float>(row) * cell),
                    b = a + btVector3(cell, 0, 0), c = a + btVector3(cell, 0, cell), d = a + btVector3(0, 0, cell);
                floorMesh_.addTriangle(a, d, c);
                floorMesh_.addTriangle(a, c, b);
            }
        }
        // floorMesh_ is declared before floorShape_, so the triangles are destroyed after the
        // shape that uses them.
        floorShape_ = std::make_unique<btBvhTriangleMeshShape>(&floorMesh_, true);
        // Mass 0 makes the floor static.
        Add(0, *floorShape_, btVector3(0, 0, 0));
        // A unit cube of mass 1 has inertia m * (1 + 1) / 12 = 1/6 on each axis.
        btVector3 inertia(1.0f / 6, 1.0f / 6, 1.0f / 6);
        for (int box = 0; box < kBoxes; ++box) {
            btRigidBody& body = Add(1, boxShape_, BoxPlace(box), inertia);
            // Every box stays awake, so each step simulates all 1,000 boxes even after the pile
            // has settled.
            body.setActivationState(DISABLE_DEACTIVATION);
            body.setCcdMotionThreshold(0.43f);
            body.setCcdSweptSphereRadius(0.17f);
        }
    }
    // bodies_, including the floor, is destroyed before world_, so each body is taken out of the
    // world while it still exists.
    ~BulletScene() {
        for (auto& body : bodies_) world_.removeRigidBody(body.get());
    }

    // With a maximum of 0 substeps, Bullet advances by exactly kStep on each call, with no substep
    // splitting.
    void Step() { world_.stepSimulation(kStep, 0, kStep); }

private:
    // With no motion state the body starts at m_startWorldTransform; a unique_ptr per body keeps
    // the returned reference valid as bodies_ grows.
    btRigidBody& Add(float mass, btCollisionShape& shape, const btVector3& place, const btVector3& inertia = btVector3(0, 0, 0)) {
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
        info.m_startWorldTransform.setOrigin(place);
        auto& body = *bodies_.emplace_back(std::make_unique<btRigidBody>(info));
        world_.addRigidBody(&body);
        return body;
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    btTriangleMesh floorMesh_;
    std::unique_ptr<btBvhTriangleMeshShape> floorShape_;
    btBoxShape boxShape_{btVector3(0.5f, 0.5f, 0.5f)};
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
};

void StepInBullet(benchmark::State& state) {
    // The scene is built before the loop, so only stepping is timed.
    BulletScene scene;
    for (auto _ : state) scene.Step();
}
BENCHMARK(StepInBullet)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

// 1,000 free bodies far apart in a world of their own, each taking queued commands.
std::vector<EngineHandle>& FreeBodies() {
    // Built on the first call only; InitPhysics makes the world of its own that these free bodies
    // live in, and each body gets the force-and-torque hook.
    static std::vector<EngineHandle> bodies = [] {
        InitPhysics(camera);
        std::vector<EngineHandle> made;
        for (int box = 0; box < kBoxes; ++box) {
            made.push_back(BoxBody(box, 1));
            SetForceAndTorqueHook(made.back());
        }
        return made;
    }();
    return bodies;
}

void StepWithoutCommands(benchmark::State& state) {
    // Called first so that the shared world is built outside the timed loop.
    FreeBodies();
    for (auto _ : state) UpdatePhysics(kStep);
}
BENCHMARK(StepWithoutCommands)->Unit(benchmark::kMicrosecond);

void StepWith10000Commands(benchmark::State& state) {
    const std::vector<EngineHandle>& bodies = FreeBodies();
    for (auto _ : state) {
        // Commands go to body command % 1000, and since 1000 is even each body's ten commands all
        // have its own parity: even bodies get ten forces, odd bodies ten torques.
        for (int command = 0; command < 10000; ++command) {
            EngineHandle body = bodies[command % bodies.size()];
            if (command % 2 == 0) {
                AddForce(body, 0, 1, 0);
            } else {
                AddTorque(body, 0, 0, 1);
            }
        }
        UpdatePhysics(kStep);
    }
}
BENCHMARK(StepWith10000Commands)->Unit(benchmark::kMicrosecond);

// 100,000 contact records from boxes resting on a floor of an enabled pair, in a third world.
void CollectContacts() {
    // Built on the first call only: a third world, filled and stepped until 100,000 contacts are
    // recorded.
    static bool collected = [] {
        InitPhysics(camera);
        EngineHandle floorMaterial = CreateMaterial(), boxMaterial = CreateMaterial();
        // Feedback is enabled for the box and floor pair, so their contacts are recorded.
        EnableMaterialPairFeedback(CreateMaterialPair(boxMaterial, floorMaterial));
        // The floor is 1 unit thick and centred at y = -0.5, so its top is at y = 0, where boxes
        // of height 1 placed at y = 0.5 rest.
        EngineHandle floor = CreateBody(CollisionCube(kFloorSize, 1, kFloorSize));
        QuaternionRecord unturned{1, 0, 0, 0};
        PositionRotateBody(floor, &unturned, 0, -0.5f, 0);
        BodyMaterial(floor, floorMaterial);
        for (int box = 0; box < kBoxes; ++box) {
            EngineHandle body = CreateBody(CollisionCube(1, 1, 1));
            BodyMass(body, 1, InertiaCube(1, 1, 1, 1));
            PositionRotateBody(body, &unturned, BoxPlace(box).x() * 3, 0.5f,
                               BoxPlace(box).z() * 3 + static_cast<float>(box / 100 * 3));
            BodyGravity(body);
            BodyMaterial(body, boxMaterial);
        }
        while (CollisionsCount() < 100000) UpdatePhysics(kStep);
        return true;
    }();
    benchmark::DoNotOptimize(collected);
}

void ReadContactsByPosition(benchmark::State& state) {
    CollectContacts();
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        float sum = 0;
        // Positions are counted from 1 up to count.
        for (int position = 1; position <= count; ++position) {
            EngineHandle contact = CollisionGet(position);
            sum += CollisionX(contact) + CollisionSpeed(contact);
        }
        benchmark::DoNotOptimize(sum);
    }
    // The count is reported as N, so the oN fit relates time to the number of contacts read.
    state.SetComplexityN(count);
}
// With multiplier 2 the library runs 12,500, the powers of 2 in between (16,384, 32,768 and
// 65,536), and 100,000.
BENCHMARK(ReadContactsByPosition)->RangeMultiplier(2)->Range(12500, 100000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench_support::EngineSession engine;
    if (!engine.Started()) return 1;
    CreateSceneMan();
    // The camera is kept for the later InitPhysics calls in FreeBodies and CollectContacts.
    camera = InitCamera();
    InitPhysics(camera);
    // UpdatePhysicsExport, registered first, steps this falling scene before FreeBodies or
    // CollectContacts makes another world.
    BuildFallingScene();
    bench_support::RatioReporter reporter({{"UpdatePhysicsExport/iterations:600", "StepInBullet/iterations:600"},
                                           {"StepWith10000Commands", "StepWithoutCommands"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return 0;
}
