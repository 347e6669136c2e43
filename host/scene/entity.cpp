// Entity operations: the node's through Node, the entity's own through its entity handle.
#include "host/scene/entity.h"

#include "host/binding/engine_binding.h"
#include "host/scene/unique_name.h"

namespace host {

namespace {
binding::EngineFunctions& engine() { return binding::Engine(); }
}  // namespace

std::shared_ptr<Entity> Entity::Create(const std::string& meshName, const std::shared_ptr<Node>& parent) {
    std::shared_ptr<Entity> entity(new Entity());
    // The engine entity is made first under a generated name. Its handle is kept in entity_, apart
    // from the node handle that MakeEngineNode then sets.
    entity->entity_ = engine().CreateEntity(UniqueName("Entity").c_str(), meshName.c_str());
    // The entity itself is passed as `self`, so a parent's children list holds the Entity and not
    // a bare Node.
    entity->MakeEngineNode(entity, parent);
    entity->mesh_ = meshName;
    engine().NodeFixedAxis(entity->Handle(), 1);
    // Attaching needs the node handle, so this has to come after MakeEngineNode.
    engine().AttachObject(entity->Handle(), entity->entity_);
    return entity;
}

void Entity::Free() {
    if (Freed()) return;
    // Node::Free marks the node freed, so a second Entity::Free returns at the check above and
    // DestroyEntity runs once.
    Node::Free();
    engine().DestroyEntity(entity_);
}

void Entity::SetCastShadows(int casts) {
    if (Live()) engine().EntityCastShadows(entity_, casts);
}

void Entity::SetVisible(int visible) {
    if (Live()) engine().EntityVisible(entity_, visible);
}

void Entity::SetMaterial(const std::string& materialName) {
    if (Live()) engine().EntitySetMaterial(entity_, materialName.c_str());
}

void Entity::Animate(const std::string& animationName, float speed, int loop) {
    if (!Live()) return;
    // The previous state is disabled first, so the old and new animations never run together. A
    // state of 0 means nothing has been animated yet.
    if (animationState_ != 0) engine().AnimationEnable(animationState_, 0);
    animationState_ = engine().GetAnimationState(entity_, animationName.c_str());
    engine().AnimationLoop(animationState_, loop);
    animationSpeed_ = speed;
    engine().AnimationEnable(animationState_, 1);
    engine().AnimationLoop(animationState_, loop);
}

void Entity::UpdateAnimation() {
    // Before any Animate there is no animation to advance.
    if (Live() && animationState_ != 0) engine().AnimationTime(animationState_, animationSpeed_);
}

}  // namespace host
