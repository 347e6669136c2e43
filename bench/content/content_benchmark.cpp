// Loading a scene file of many nodes and building the geometry of a large mesh, each next to the same work
// done directly through the engine.
//
// The geometry builder writes its progress texts to standard output, so the results go to standard error.
#include <benchmark/benchmark.h>

#include <OgreEntity.h>
#include <OgreHardwareBufferManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubMesh.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "bench/support/ratio_reporter.h"
#include "quillon.h"
#include "tests/support/private_display.h"
#include "tests/support/working_folder.h"
#include "tests/support/x11_driver.h"

namespace {

// 500 entities at 25 per row fill rows Row0 to Row19, and every throughput figure below counts one
// item per entity.
constexpr int kEntities = 500;
constexpr int kGridSide = 256;  // vertices per side of the large mesh

// Twenty-five places per row, 3 units apart in x and y, all at z 0; for example i = 53 gives (9,
// 6, 0), the fourth box of row 2.
Ogre::Vector3 PlaceOf(int i) {
    return {static_cast<float>(i % 25) * 3, static_cast<float>(i / 25) * 3, 0};
}

// The file uses the same entity names, row parents and PlaceOf positions that
// SameSceneThroughTheEngine builds by hand, so the two benchmarks describe one scene.
std::string ManyNodesScene() {
    std::ostringstream file;
    file << "<oe_scene><entities>\n";
    for (int i = 0; i < kEntities; ++i) {
        const Ogre::Vector3 place = PlaceOf(i);
        file << "<entity name=\"Box" << i << "\" filename=\"box.mesh\" parent=\"Row" << i / 25 << "\">"
             << "<position x=\"" << place.x << "\" y=\"" << place.y << "\" z=\"0\" /></entity>\n";
    }
    file << "</entities></oe_scene>\n";
    return file.str();
}

// Scene managers of earlier iterations are destroyed outside the timed part: each iteration's is the
// one beside the generic scene that main made.
void DropLoadedScene() {
    SetManager(0);
    Ogre::Root& root = Ogre::Root::getSingleton();
    // Only the first manager not named GenericSMInstance is destroyed, and the loop returns at
    // once, so the map is not walked any further after destroySceneManager has changed it.
    for (const auto& [name, scene] : root.getSceneManagers()) {
        if (name != "GenericSMInstance") {
            root.destroySceneManager(scene);
            return;
        }
    }
}

// Only LoadScene is timed; tearing down the manager it created is paused out, and items count
// entities, so the rate is entities per second.
void LoadSceneFile(benchmark::State& state) {
    for (auto _ : state) {
        // many_nodes.osm is the file main writes into the scenes folder, which it adds to the
        // General resource group.
        LoadScene("many_nodes.osm");
        state.PauseTiming();
        DropLoadedScene();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kEntities);
}
BENCHMARK(LoadSceneFile)->Unit(benchmark::kMillisecond);

void SameSceneThroughTheEngine(benchmark::State& state) {
    for (auto _ : state) {
        // A manager made with default arguments never gets the name GenericSMInstance, so
        // DropLoadedScene finds and destroys this one.
        Ogre::SceneManager* scene = Ogre::Root::getSingleton().createSceneManager();
        Ogre::SceneNode* sceneNode = scene->getRootSceneNode()->createChildSceneNode();
        for (int i = 0; i < kEntities; ++i) {
            const std::string row = "Row" + std::to_string(i / 25);
            // Row nodes are made on first use: Row0 is created at i = 0 and found again for i = 1
            // to 24, Row1 is created at i = 25, and so on.
            Ogre::SceneNode* parent = scene->hasSceneNode(row) ? scene->getSceneNode(row)
                                                                 : sceneNode->createChildSceneNode(row);
            Ogre::SceneNode* node = parent->createChildSceneNode("Box" + std::to_string(i), PlaceOf(i));
            // Ogre refuses a second node or entity of one name in one manager, so the fresh
            // manager of each iteration is what lets the names Box0 to Box499 repeat.
            node->attachObject(scene->createEntity("Box" + std::to_string(i), "box.mesh"));
        }
        state.PauseTiming();
        DropLoadedScene();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kEntities);
}
BENCHMARK(SameSceneThroughTheEngine)->Unit(benchmark::kMillisecond);

// A flat grid of kGridSide x kGridSide vertices with 32-bit indices, in readable buffers.
void MakeGridMesh() {
    // Positions are x, 0, z triples laid out row by row, so the vertex at column x of row z has
    // index z * kGridSide + x.
    std::vector<float> positions;
    for (int z = 0; z < kGridSide; ++z) {
        for (int x = 0; x < kGridSide; ++x) positions.insert(positions.end(), {float(x), 0.0f, float(z)});
    }
    std::vector<Ogre::uint32> indices;
    // Two triangles per grid cell, and both loops stop one short of the side: 255 x 255 cells give
    // 390,150 indices. The cell at corner 0 gives 0, 256, 1 and 1, 256, 257.
    for (int z = 0; z + 1 < kGridSide; ++z) {
        for (int x = 0; x + 1 < kGridSide; ++x) {
            const Ogre::uint32 corner = z * kGridSide + x;
            indices.insert(indices.end(), {corner, corner + kGridSide, corner + 1, corner + 1, corner + kGridSide,
                                           corner + kGridSide + 1});
        }
    }
    Ogre::HardwareBufferManager& buffers = Ogre::HardwareBufferManager::getSingleton();
    // The mesh is built in memory rather than loaded, and is registered as grid.mesh so that both
    // BuildGeo and getByName find it.
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual("grid.mesh", "General");
    mesh->sharedVertexData = new Ogre::VertexData();
    mesh->sharedVertexData->vertexDeclaration->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    // 12 bytes per vertex is three floats; the final true asks for a shadow buffer, which is what
    // allows the read-only locks in SameCopyThroughTheEngine on a write-only buffer.
    auto vertexBuffer = buffers.createVertexBuffer(12, positions.size() / 3, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
    vertexBuffer->writeData(0, vertexBuffer->getSizeInBytes(), positions.data());
    mesh->sharedVertexData->vertexBufferBinding->setBinding(0, vertexBuffer);
    mesh->sharedVertexData->vertexCount = positions.size() / 3;
    Ogre::SubMesh* submesh = mesh->createSubMesh();
    submesh->useSharedVertices = true;
    submesh->indexData->indexBuffer = buffers.createIndexBuffer(Ogre::HardwareIndexBuffer::IT_32BIT, indices.size(),
                                                                Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
    // Four bytes per index, matching IT_32BIT.
    submesh->indexData->indexBuffer->writeData(0, indices.size() * 4, indices.data());
    submesh->indexData->indexCount = indices.size();
    // Bounds are set by hand because a manual mesh has none; the grid is flat, so its y extent is
    // 0.
    mesh->_setBounds(Ogre::AxisAlignedBox(0, 0, 0, kGridSide, 0, kGridSide));
    mesh->load();
}

void BuildGeoOfLargeMesh(benchmark::State& state) {
    InitOgre2();  // the scene benchmarks leave no current scene behind
    // Static, so repeated runs of this benchmark make the GridPlacement node only once.
    static EngineHandle node = CreateSceneNode("GridPlacement");
    PositionNode(node, 10, 0, 0);
    for (auto _ : state) benchmark::DoNotOptimize(BuildGeo("grid.mesh", node));
    // Items are grid vertices, 65,536 per iteration.
    state.SetItemsProcessed(state.iterations() * kGridSide * kGridSide);
}
// Records of BuildGeo live until the process ends, so the iterations are few and fixed.
BENCHMARK(BuildGeoOfLargeMesh)->Unit(benchmark::kMillisecond)->Iterations(50);

// The same copy written directly: lock, transform, copy, unlock.
void SameCopyThroughTheEngine(benchmark::State& state) {
    // The same placement that BuildGeoOfLargeMesh gives its node: 10 along x, no rotation.
    const Ogre::Vector3 position(10, 0, 0);
    const Ogre::Quaternion orientation = Ogre::Quaternion::IDENTITY;
    for (auto _ : state) {
        Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().getByName("grid.mesh");
        const Ogre::VertexData& data = *mesh->sharedVertexData;
        std::vector<Ogre::Vector3> vertices(data.vertexCount);
        {
            // Each lock sits in its own block, so the vertex buffer is unlocked before the index
            // buffer is locked.
            Ogre::HardwareBufferLockGuard lock(data.vertexBufferBinding->getBuffer(0), Ogre::HardwareBuffer::HBL_READ_ONLY);
            const auto* xyz = static_cast<const float*>(lock.pData);
            // The read pointer steps three floats per vertex, matching the 12-byte layout
            // MakeGridMesh declared.
            for (size_t i = 0; i < vertices.size(); ++i, xyz += 3) {
                vertices[i] = orientation * Ogre::Vector3(xyz[0], xyz[1], xyz[2]) + position;
            }
        }
        const Ogre::IndexData& indexData = *mesh->getSubMesh(0)->indexData;
        std::vector<Ogre::uint32> indices(indexData.indexCount);
        {
            Ogre::HardwareBufferLockGuard lock(indexData.indexBuffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
            std::memcpy(indices.data(), lock.pData, indices.size() * 4);
        }
        benchmark::DoNotOptimize(vertices.data());
        benchmark::DoNotOptimize(indices.data());
    }
    state.SetItemsProcessed(state.iterations() * kGridSide * kGridSide);
}
// Fixed at 50 iterations like BuildGeoOfLargeMesh; the library then adds /iterations:50 to both
// names, which is why the reporter pairs use that suffix.
BENCHMARK(SameCopyThroughTheEngine)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

int main(int argc, char** argv) {
    // Initialize runs first so it takes the benchmark flags out of argv.
    benchmark::Initialize(&argc, argv);
    testing_support::PrivateDisplay display;
    testing_support::WorkingFolder folder;
    {
        // The answerer accepts dialogs only for the engine start, since it ends with this block.
        testing_support::DialogAnswerer answer(testing_support::DialogButton::Accept);
        // InitOgre reports a started engine as 1; any other value ends the program and points to
        // the Ogre.log in the working folder.
        if (InitOgre() != 1) {
            std::fprintf(stderr, "the engine did not start; see %s/Ogre.log\n", folder.Path().c_str());
            return 1;
        }
    }
    const std::filesystem::path scenes = folder.Path() / "scenes";
    std::filesystem::create_directories(scenes);
    // The stream is a temporary, so the scene file is flushed and closed before its folder is
    // added to the resource group.
    std::ofstream(scenes / "many_nodes.osm") << ManyNodesScene();
    Ogre::ResourceGroupManager::getSingleton().addResourceLocation(scenes.string(), "FileSystem", "General");
    CreateSceneMan();
    MakeGridMesh();
    bench_support::RatioReporter reporter({{"LoadSceneFile", "SameSceneThroughTheEngine"},
                                           {"BuildGeoOfLargeMesh/iterations:50", "SameCopyThroughTheEngine/iterations:50"}},
                                          stderr);
    // Both streams go to standard error, so the reporter's output is kept apart from standard
    // output.
    reporter.SetOutputStream(&std::cerr);
    reporter.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return 0;
}
