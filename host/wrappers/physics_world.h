// The engine's one physics world, its collision shapes, inertias and materials.
#pragma once

#include <cstdint>

#include "quillon.h"

namespace host {

class Camera;
class Node;

class PhysicsWorld {
public:
    static void Init(const Camera& camera);
    static void Update(float step);
    static void WorldSize(float minX, float minY, float minZ, float maxX, float maxY, float maxZ);
};

class CollisionShape {
public:
    static CollisionShape Cube(float x, float y, float z);
    static CollisionShape Cylinder(float radius, float height);
    // The convex hull, or the static triangle collision, of the node's meshes.
    static CollisionShape Hull(const Node& node);
    static CollisionShape Static(const Node& node, std::int32_t optimise);

    EngineHandle Handle() const { return handle_; }

private:
    explicit CollisionShape(EngineHandle handle) : handle_(handle) {}

    EngineHandle handle_;
};

// A mass with the engine's inertia vector for it; the engine owns the vector.
class Inertia {
public:
    static Inertia Cube(float mass, float x, float y, float z);
    static Inertia Cylinder(float mass, float radius, float height);

    float Mass() const { return mass_; }
    const float* Address() const { return address_; }

private:
    Inertia(float mass, const float* address) : mass_(mass), address_(address) {}

    float mass_;
    const float* address_;
};

class Material {
public:
    static Material Create();
    EngineHandle Handle() const { return handle_; }

private:
    explicit Material(EngineHandle handle) : handle_(handle) {}

    EngineHandle handle_;
};

class MaterialPair {
public:
    static MaterialPair Create(const Material& a, const Material& b);
    // Collects the contacts between bodies of these two materials.
    void EnableFeedback() const;

    const Material& A() const { return a_; }
    const Material& B() const { return b_; }
    EngineHandle Handle() const { return handle_; }

private:
    MaterialPair(Material a, Material b, EngineHandle handle) : a_(a), b_(b), handle_(handle) {}

    Material a_;
    Material b_;
    EngineHandle handle_;
};

}  // namespace host
