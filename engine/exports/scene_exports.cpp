// Exports that build the scene: nodes, entities, planes, lights, fog and clearing.
#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgreSceneNode.h>

#include "engine/core/entities.h"
#include "engine/core/fog.h"
#include "engine/core/lights.h"
#include "engine/core/nodes.h"
#include "engine/core/scene_manager.h"
#include "engine/exports/door.h"
#include "engine/exports/live_objects.h"
#include "engine/exports/numbers.h"
#include "quillon.h"

using exports::EntityOf;
using exports::FiniteVector;
using exports::GiveOut;
using exports::Guarded;
using exports::LightOf;
using exports::NodeOf;
using exports::RequireFinite;

// The library's own functions; the exported names are the recorded wrappers around them.
namespace exported {

void ClearScene(void) {
    Guarded(__func__, [] { core::ClearCurrentScene(); });
}

void SetFog(float red, float green, float blue, float density, float linearStart, float linearEnd) {
    Guarded(__func__, [=] {
        // All six values go in one list, so a bad density still shows the colour and range beside
        // it in the message.
        RequireFinite("fog", {red, green, blue, density, linearStart, linearEnd});
        core::SetFog(core::FogFor(red, green, blue, density, linearStart, linearEnd));
    });
}

EngineHandle CreateSceneNode(const char* name) {
    return Guarded(__func__, [=] { return GiveOut(core::CreateSceneNode(name)); });
}

EngineHandle NodeAddChild(EngineHandle parent, const char* name) {
    // The parent must be a live node; the child is handed out with a handle of its own.
    return Guarded(__func__, [=] { return GiveOut(core::AddChildNode(NodeOf(parent), name)); });
}

void DestroyNode(const char* name) {
    // Takes a name, not a handle; by live_objects.h the node's handle, if it had one, is refused
    // from then on.
    Guarded(__func__, [=] { core::DestroySceneNode(name); });
}

EngineHandle CreateEntity(const char* entityName, const char* meshName) {
    return Guarded(__func__, [=] { return GiveOut(core::CreateEntity(entityName, meshName)); });
}

void DestroyEntity(EngineHandle entity) {
    Guarded(__func__, [=] { core::DestroyEntity(EntityOf(entity)); });
}

void AttachObject(EngineHandle node, EngineHandle object) {
    // AttachableOf accepts an entity, light or camera handle and raises a run-time error for any
    // other kind, such as a node or a body.
    Guarded(__func__, [=] { core::AttachObject(NodeOf(node), exports::AttachableOf(object)); });
}

void PositionNode(EngineHandle node, float x, float y, float z) {
    // The handle and the vector are arguments of one call, so when both are bad either may be the
    // one reported; NodeScale below works the same way.
    Guarded(__func__, [=] { core::PositionNode(NodeOf(node), FiniteVector("position", x, y, z)); });
}

void NodeScale(EngineHandle node, float x, float y, float z) {
    Guarded(__func__, [=] { core::ScaleNode(NodeOf(node), FiniteVector("scale", x, y, z)); });
}

void EntitySetMaterial(EngineHandle entity, const char* materialName) {
    Guarded(__func__, [=] { core::SetEntityMaterial(EntityOf(entity), materialName); });
}

void EntityCastShadows(EngineHandle entity, int32_t casts) {
    // Any nonzero value turns shadows on and only 0 turns them off; EntityVisible below reads its
    // flag the same way.
    Guarded(__func__, [=] { core::SetEntityCastShadows(EntityOf(entity), casts != 0); });
}

void EntityVisible(EngineHandle entity, int32_t visible) {
    Guarded(__func__, [=] { core::SetEntityVisible(EntityOf(entity), visible != 0); });
}

void CreatePlane(float width, float height, const char* meshName) {
    // Gives back no handle: the plane exists only as a mesh under meshName. Sizes are checked to
    // be finite, not positive.
    Guarded(__func__, [=] {
        RequireFinite("size", {width, height});
        core::CreatePlaneMesh(width, height, meshName);
    });
}

EngineHandle CreateOmniLight(const char* name) {
    // The name is passed on as given; the light is handed out and so recorded as live.
    return Guarded(__func__, [=] { return GiveOut(core::CreateOmniLight(name)); });
}

void DestroyLight(EngineHandle light) {
    Guarded(__func__, [=] { core::DestroyLight(LightOf(light)); });
}

void PositionLight(EngineHandle light, float x, float y, float z) {
    Guarded(__func__, [=] { core::PositionLight(LightOf(light), FiniteVector("position", x, y, z)); });
}

void LightDiffuse(EngineHandle light, float red, float green, float blue) {
    Guarded(__func__, [=] {
        // The light is resolved in its own statement before the colour check, so a dead light is
        // reported ahead of a non-finite colour; LightSpecular follows the same order.
        Ogre::Light& target = LightOf(light);
        RequireFinite("colour", {red, green, blue});
        core::SetLightDiffuse(target, red, green, blue);
    });
}

void LightSpecular(EngineHandle light, float red, float green, float blue) {
    Guarded(__func__, [=] {
        Ogre::Light& target = LightOf(light);
        RequireFinite("colour", {red, green, blue});
        core::SetLightSpecular(target, red, green, blue);
    });
}

}  // namespace exported
