// Reading speed of the B3D model reader on large generated models, reported in bytes per second,
// next to reading the same file's bytes into memory and nothing more.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "bench/support/run_with_ratios.h"
#include "b3d_file_builder.h"
#include "host/b3d/b3d_reader.h"
#include "host/b3d/model_lists.h"

namespace {

using namespace b3d::testing;

// Vertices with normal, colour and one set of two texture coordinates: 48 bytes each.
std::string Mesh(int vertexCount) {
    std::string vertices = Ints({3, 1, 2});
    std::string triangles = Int(0);
    for (int i = 0; i < vertexCount; ++i) {
        const float x = static_cast<float>(i);
        vertices += Reals({x, -x, 0.5f * x, 0, 1, 0, 1, 0.5f, 0.25f, 1, 0, 1});
        triangles += Ints({i, (i + 1) % vertexCount, (i + 2) % vertexCount});
    }
    return Chunk("MESH", Int(0) + Chunk("VRTS", vertices) + Chunk("TRIS", triangles));
}

std::string Node(const std::string& name, const std::string& children) {
    return Chunk("NODE", CString(name) + Reals({0, 0, 0, 1, 1, 1, 1, 0, 0, 0}) + children);
}

// A few nodes that each hold one big mesh: the reader's time goes into vertex and triangle records.
std::string LargeMeshModel() {
    std::string nodes;
    for (int i = 0; i < 16; ++i) {
        nodes += Node("part" + std::to_string(i), Mesh(20000));
    }
    return B3DFile(1, nodes);
}

// Many small named nodes with animation keys: the reader's time goes into chunk headers and strings.
std::string ManyNodesModel() {
    const std::string keys = Chunk("KEYS", Int(7) + Int(1) + Reals({0, 0, 0, 1, 1, 1, 1, 0, 0, 0}) + Int(2) +
                                               Reals({1, 0, 0, 1, 1, 1, 1, 0, 0, 0}));
    std::string nodes;
    for (int i = 0; i < 50000; ++i) {
        nodes += Node("bone" + std::to_string(i), keys);
    }
    return B3DFile(1, nodes);
}

void ReadModel(benchmark::State& state, const std::string& name, const std::string& bytes) {
    TempFile file(name, bytes);
    for (auto _ : state) {
        b3d::ReadB3DFile(file.Path(), false);
        benchmark::DoNotOptimize(b3d::Model().vertices.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
    state.counters["file_MB"] = static_cast<double>(bytes.size()) / 1e6;
}

// The floor under any reader: the file's bytes into memory.
void ReadBytes(benchmark::State& state, const std::string& name, const std::string& bytes) {
    TempFile file(name, bytes);
    for (auto _ : state) {
        std::ifstream in(file.Path(), std::ios::binary);
        std::string read(bytes.size(), '\0');
        in.read(read.data(), static_cast<std::streamsize>(read.size()));
        benchmark::DoNotOptimize(read.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}

void BM_ReadLargeMeshes(benchmark::State& state) {
    static const std::string model = LargeMeshModel();
    ReadModel(state, "bench_meshes.b3d", model);
}

void BM_ReadManyNodes(benchmark::State& state) {
    static const std::string model = ManyNodesModel();
    ReadModel(state, "bench_nodes.b3d", model);
}

void BM_LargeMeshesFileBytes(benchmark::State& state) {
    static const std::string model = LargeMeshModel();
    ReadBytes(state, "bench_meshes_bytes.b3d", model);
}

void BM_ManyNodesFileBytes(benchmark::State& state) {
    static const std::string model = ManyNodesModel();
    ReadBytes(state, "bench_nodes_bytes.b3d", model);
}

BENCHMARK(BM_ReadLargeMeshes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargeMeshesFileBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadManyNodes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManyNodesFileBytes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench_support::RunWithRatios(
        argc, argv,
        {{"BM_ReadLargeMeshes", "BM_LargeMeshesFileBytes"}, {"BM_ReadManyNodes", "BM_ManyNodesFileBytes"}});
}
