// Rigid bodies as host objects, found again from their engine handles through the body map.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "host/wrappers/physics_world.h"
#include "quillon.h"

namespace host {

class Node;

class Body {
public:
    // A body of `shape` that falls under gravity, filed in the body map under its engine handle.
    // Bodies live as long as the process, like the map.
    static Body& Create(const CollisionShape& shape, std::any tag = std::string());

    void UseGravity();
    // Lets the queued forces and torques (AddForce and the others) act on the body.
    void UseForceQueue();
    void SetMaterial(const Material& material);
    void SetMass(const Inertia& inertia);
    void MassCentre(float x, float y, float z);
    void AddForce(float x, float y, float z);
    void SetForce(float x, float y, float z);
    void AddTorque(float x, float y, float z);
    void SetTorque(float x, float y, float z);
    void SetVelocity(float x, float y, float z);
    void AddImpulse(float pointX, float pointY, float pointZ, float x, float y, float z);
    void LinearDamp(float value);
    void AngularDamp(float x, float y, float z);
    float GetLinearDamp() const;
    float GetAngularX() const;
    float GetAngularY() const;
    float GetAngularZ() const;

    // Makes `node` follow the body.
    void AttachTo(const std::shared_ptr<Node>& node);
    // The operations below need the attached node; without one they end the program with a
    // message on standard error. Once the node is freed they leave the body where it is.
    void RotateAndPlace(float a, float b, float c, float x, float y, float z);
    void RotateInPlace(float a, float b, float c);
    void Place(float x, float y, float z);
    float X() const;
    float Y() const;
    float Z() const;

    const std::any& Tag() const { return tag_; }
    const std::shared_ptr<Node>& AttachedNode() const { return node_; }
    EngineHandle NodeHandle() const { return nodeHandle_; }
    EngineHandle Handle() const { return handle_; }
    const std::optional<Material>& BodyMaterial() const { return material_; }

private:
    Body() = default;
    Node& RequireNode(const char* operation) const;

    std::any tag_;
    std::shared_ptr<Node> node_;
    EngineHandle nodeHandle_ = 0;
    EngineHandle handle_ = 0;
    std::optional<Material> material_;
};

}  // namespace host
