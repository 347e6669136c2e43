// The hostile host on libOdeWrap.so: which exports make and destroy which objects, which handle
// parameter wants which kind, and the mesh arrays whose lengths go with their counts.
#include <climits>
#include <string_view>

#include "odewrap/odewrap.h"
#include "tests/hostile/hostile.h"

namespace {

using hostile::Kind;

// Each kind is an index into the pool's lists and into the kind names given in main, so the two
// must stay in the same order.
enum : Kind { kWorld, kSpace, kBody, kGeom, kJoint, kJointGroup, kMass, kMeshData };

// Longest first: "JointGroup" before "Joint", "TriMeshData" before the geom it builds.
Kind KindNamedIn(std::string_view text) {
    // The order of the tests decides the kind: a maker whose name holds "JointGroup" must be
    // tested for it before "Joint", and "TriMeshData" is tested before the fallback to geom.
    if (text.find("World") != std::string_view::npos) return kWorld;
    if (text.find("Space") != std::string_view::npos) return kSpace;
    if (text.find("Body") != std::string_view::npos) return kBody;
    if (text.find("JointGroup") != std::string_view::npos) return kJointGroup;
    if (text.find("Joint") != std::string_view::npos) return kJoint;
    if (text.find("Mass") != std::string_view::npos) return kMass;
    if (text.find("TriMeshData") != std::string_view::npos) return kMeshData;
    // Any name that matches none of the tests counts as a geom, so a new kind of object needs its
    // own test here.
    return kGeom;
}

// Parameter names are matched exactly, except those starting with "body", so "body1" and "body2"
// also want bodies.
Kind WantedBy(std::string_view exportName, std::string_view parameter) {
    if (parameter == "world") return kWorld;
    if (parameter == "space" || parameter == "parentSpace") return kSpace;
    if (parameter.starts_with("body")) return kBody;
    if (parameter == "joint") return kJoint;
    if (parameter == "jointGroup") return kJointGroup;
    if (parameter == "mass" || parameter == "other") return kMass;
    // "data" is a mesh data handle only in exports with "TriMesh" in their name; anywhere else it
    // takes any value and is never drawn from the pool.
    if (parameter == "data") return exportName.find("TriMesh") != std::string_view::npos ? kMeshData : hostile::kAnyValue;
    return kGeom;  // geom, geom1, sphere, box, plane, cylinder, capsule, ray, transform
}

// A count the host has an array for, or a negative one the library must refuse.
std::int32_t CountUpTo(hostile::Session& session, std::int32_t most) {
    // Nine times in ten the count is from 0 to `most`, which the arrays drawn for it can hold;
    // otherwise it is one of three negative counts.
    if (session.Chance(90)) return std::uniform_int_distribution<std::int32_t>(0, most)(session.Random());
    return session.OneOf(std::vector<std::int32_t>{-1, -3, INT32_MIN});
}

// 16 is listed twice, so it is drawn two times in six; 0, 8 and -4 are strides too small or
// negative.
std::int32_t Stride(hostile::Session& session) { return session.OneOf(std::vector<std::int32_t>{12, 16, 16, 0, 8, -4}); }

// Vertices of `stride` bytes (three reals each at their start) and indices of `stride` bytes a triangle
// (three 32-bit integers each), all of the lengths the counts promise.
struct MeshArrays {
    std::int32_t vertexCount, vertexStride, indexCount, triangleStride;
    const void* vertices;
    const void* indices;
};

MeshArrays DrawMesh(hostile::Session& session, std::int32_t vertexStride, std::int32_t triangleStride) {
    MeshArrays mesh{CountUpTo(session, 16), vertexStride, CountUpTo(session, 24), triangleStride, nullptr, nullptr};
    // A stride under 12 is sized as 12, so each vertex still has three reals: stride 16 and 5
    // vertices give 16/4*5 = 20 reals, stride -4 and 5 vertices give 15, and a negative count
    // gives none.
    const std::size_t vertexReals = std::max(vertexStride, 12) / 4 * std::max(mesh.vertexCount, 0);
    // Indices are rounded up to whole triangles: 7 indices at stride 12 give (7+2)/3 = 3
    // triangles, so 9 integers.
    const std::size_t triangleIntegers = std::max(triangleStride, 12) / 4 * ((std::max(mesh.indexCount, 0) + 2) / 3);
    mesh.vertices = session.Reals(vertexReals, true);
    // Index values stay within the drawn vertices, from 0 to the vertex count less one, or 0 when
    // there is none.
    mesh.indices = session.Integers(triangleIntegers, 0, mesh.vertexCount > 0 ? mesh.vertexCount - 1 : 0, true);
    return mesh;
}

std::vector<hostile::Export> Exports() {
    std::vector<hostile::Export> exports;
// Including the list with this macro defined turns each entry into one Describe call; `Parameters`
// keeps its parentheses, so `Result Parameters` is the function type and `#Parameters` its text.
#define ODEWRAP_EXPORT(Result, Name, Parameters) exports.push_back(hostile::Describe<Result Parameters>(#Name, #Parameters));
#include "odewrap/odewrap.h"

    for (hostile::Export& exported : exports) {
        const std::string_view name = exported.name;
        for (hostile::Parameter& parameter : exported.parameters) parameter.kind = WantedBy(name, parameter.name);
        // A maker is found by "Create" anywhere in its name, and what it makes is read from that
        // same name.
        if (name.find("Create") != std::string_view::npos) exported.makes = KindNamedIn(name);
        exported.destroysFirst = name.ends_with("Destroy");
        exported.destroysEverything = name == "odeCloseODE";
    }
    return exports;
}

hostile::Export& Named(std::vector<hostile::Export>& exports, std::string_view name) {
    for (hostile::Export& exported : exports) {
        if (exported.name == name) return exported;
    }
    // Throwing when a name is not in the list stops the host at its start.
    throw std::logic_error(std::string(name) + " is not in the list");
}

// The mesh builders read as many records as their counts say; the host keeps that promise.
void CallMeshBuildersWithMatchingArrays(std::vector<hostile::Export>& exports) {
    // Each builder's drawn call is replaced; here the vertex and triangle strides are drawn on
    // their own.
    Named(exports, "odeGeomTriMeshDataBuildSingle").call = [](hostile::Session& session, const hostile::Export& exported,
                                                             FARPROC address) {
        const MeshArrays mesh = DrawMesh(session, Stride(session), Stride(session));
        return hostile::CallWith<void>(session, exported, address,
                                       std::tuple{session.HandleOf(kMeshData), mesh.vertices, mesh.vertexStride,
                                                  mesh.vertexCount, mesh.indices, mesh.indexCount, mesh.triangleStride});
    };
    Named(exports, "odeGeomTriMeshDataBuildSingle1").call = [](hostile::Session& session,
                                                              const hostile::Export& exported, FARPROC address) {
        const MeshArrays mesh = DrawMesh(session, Stride(session), Stride(session));
        // The normals are sized by the index count, and may be null.
        const void* normals = session.Reals(std::max(mesh.indexCount, 0), true);
        return hostile::CallWith<void>(
            session, exported, address,
            std::tuple{session.HandleOf(kMeshData), mesh.vertices, mesh.vertexStride, mesh.vertexCount, mesh.indices,
                       mesh.indexCount, mesh.triangleStride, normals});
    };
    Named(exports, "odeGeomTriMeshDataBuildSimple").call = [](hostile::Session& session, const hostile::Export& exported,
                                                             FARPROC address) {
        // This builder takes no strides, so its arrays are drawn for 16-byte vertices and 12-byte
        // triangles.
        const MeshArrays mesh = DrawMesh(session, 16, 12);
        return hostile::CallWith<void>(session, exported, address,
                                       std::tuple{session.HandleOf(kMeshData), static_cast<const float*>(mesh.vertices),
                                                  mesh.vertexCount, static_cast<const std::int32_t*>(mesh.indices),
                                                  mesh.indexCount});
    };
}

}  // namespace

int main(int argc, char** argv) {
    // The kind names follow the enum's order, and there are no known texts; the other fields keep
    // their defaults.
    hostile::Profile profile{"OdeWrap", {"world", "space", "body", "geom", "joint", "joint group", "mass", "mesh data"},
                             Exports(), {}};
    // The mesh builders' calls must be replaced before Main gets the profile.
    CallMeshBuildersWithMatchingArrays(profile.exports);
    return hostile::Main(argc, argv, std::move(profile));
}
