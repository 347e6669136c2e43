// A mesh entity on a node of its own, as one host object.
#pragma once

#include <memory>
#include <string>

#include "host/scene/node.h"

namespace host {

class Entity : public Node {
public:
    // An entity showing `meshName` on a new node (under `parent`, or the scene's root) whose yaw
    // axis is fixed.
    static std::shared_ptr<Entity> Create(const std::string& meshName, const std::shared_ptr<Node>& parent = nullptr);

    // Destroys the node, then the entity, once.
    void Free() override;

    void SetCastShadows(int casts);
    void SetVisible(int visible);
    void SetMaterial(const std::string& materialName);
    // Plays `animationName` in place of the animation played so far.
    void Animate(const std::string& animationName, float speed, int loop);
    // Advances the animation by its speed; meant to be called once per frame.
    void UpdateAnimation();

    EngineHandle EntityHandle() const { return entity_; }
    const std::string& Mesh() const { return mesh_; }

private:
    Entity() = default;

    float animationSpeed_ = 0;
    EngineHandle animationState_ = 0;
    EngineHandle entity_ = 0;
    std::string mesh_;
};

}  // namespace host
