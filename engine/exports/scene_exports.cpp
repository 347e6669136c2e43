// Exports that build the scene: nodes, entities, planes, lights, fog and clearing.
#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgreSceneNode.h>

#include "engine/core/entities.h"
#include "engine/core/fog.h"
#include "engine/core/lights.h"
#include "engine/core/nodes.h"
#include "engine/core/scene_manager.h"
#include "engine/exports/boundary.h"
#include "engine/exports/object_refs.h"
#include "quillon.h"

using exports::Guarded;
using exports::HandleOf;
using exports::Require;

namespace {

Ogre::SceneNode& NodeOf(EngineHandle node) {
    return Require<Ogre::SceneNode>(node, "node");
}

Ogre::Entity& EntityOf(EngineHandle entity) {
    return Require<Ogre::Entity>(entity, "entity");
}

Ogre::Light& LightOf(EngineHandle light) {
    return Require<Ogre::Light>(light, "light");
}

}  // namespace

void InitOgre2(void) {
    Guarded("InitOgre2", [] { core::EnsureCurrentSceneManager(); });
}

void ClearScene(void) {
    Guarded("ClearScene", [] { core::ClearCurrentScene(); });
}

void SetFog(float red, float green, float blue, float density, float linearStart, float linearEnd) {
    Guarded("SetFog", [=] { core::SetFog(core::FogFor(red, green, blue, density, linearStart, linearEnd)); });
}

EngineHandle CreateSceneNode(const char* name) {
    return Guarded("CreateSceneNode", [=] { return HandleOf(core::CreateSceneNode(name)); });
}

EngineHandle NodeAddChild(EngineHandle parent, const char* name) {
    return Guarded("NodeAddChild", [=] { return HandleOf(core::AddChildNode(NodeOf(parent), name)); });
}

void DestroyNode(const char* name) {
    Guarded("DestroyNode", [=] { core::DestroySceneNode(name); });
}

EngineHandle CreateEntity(const char* entityName, const char* meshName) {
    return Guarded("CreateEntity", [=] { return HandleOf(core::CreateEntity(entityName, meshName)); });
}

void DestroyEntity(EngineHandle entity) {
    Guarded("DestroyEntity", [=] { core::DestroyEntity(EntityOf(entity)); });
}

void AttachObject(EngineHandle node, EngineHandle object) {
    // Entities, lights and cameras all begin with their movable-object part, so the address is one.
    Guarded("AttachObject", [=] { core::AttachObject(NodeOf(node), Require<Ogre::MovableObject>(object, "object")); });
}

void PositionNode(EngineHandle node, float x, float y, float z) {
    Guarded("PositionNode", [=] { core::PositionNode(NodeOf(node), Ogre::Vector3(x, y, z)); });
}

void NodeScale(EngineHandle node, float x, float y, float z) {
    Guarded("NodeScale", [=] { core::ScaleNode(NodeOf(node), Ogre::Vector3(x, y, z)); });
}

void EntitySetMaterial(EngineHandle entity, const char* materialName) {
    Guarded("EntitySetMaterial", [=] { core::SetEntityMaterial(EntityOf(entity), materialName); });
}

void EntityCastShadows(EngineHandle entity, int32_t casts) {
    Guarded("EntityCastShadows", [=] { core::SetEntityCastShadows(EntityOf(entity), casts != 0); });
}

void EntityVisible(EngineHandle entity, int32_t visible) {
    Guarded("EntityVisible", [=] { core::SetEntityVisible(EntityOf(entity), visible != 0); });
}

void CreatePlane(float width, float height, const char* meshName) {
    Guarded("CreatePlane", [=] { core::CreatePlaneMesh(width, height, meshName); });
}

EngineHandle CreateOmniLight(const char* name) {
    return Guarded("CreateOmniLight", [=] { return HandleOf(core::CreateOmniLight(name)); });
}

void DestroyLight(EngineHandle light) {
    Guarded("DestroyLight", [=] { core::DestroyLight(LightOf(light)); });
}

void PositionLight(EngineHandle light, float x, float y, float z) {
    Guarded("PositionLight", [=] { core::PositionLight(LightOf(light), Ogre::Vector3(x, y, z)); });
}

void LightDiffuse(EngineHandle light, float red, float green, float blue) {
    Guarded("LightDiffuse", [=] { core::SetLightDiffuse(LightOf(light), Ogre::ColourValue(red, green, blue)); });
}

void LightSpecular(EngineHandle light, float red, float green, float blue) {
    Guarded("LightSpecular", [=] { core::SetLightSpecular(LightOf(light), Ogre::ColourValue(red, green, blue)); });
}
