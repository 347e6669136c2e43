// Entities: instances of meshes, drawn once attached to a node.
#pragma once

namespace Ogre {
class Entity;
}

namespace core {

// An entity of the named mesh in the current scene; the mesh is loaded on first use.
Ogre::Entity* CreateEntity(const char* entityName, const char* meshName);

// Every part of the entity gets the material. A material that does not exist is an error and
// leaves the entity as it was.
void SetEntityMaterial(Ogre::Entity& entity, const char* materialName);

void SetEntityCastShadows(Ogre::Entity& entity, bool casts);
void SetEntityVisible(Ogre::Entity& entity, bool visible);

// Detaches the entity from its node, if any, and destroys it.
void DestroyEntity(Ogre::Entity& entity);

// Registers a flat mesh in the horizontal plane through the origin, facing up: width along X,
// height along Z, 20 x 20 quads, texture repeated 5 times each way.
void CreatePlaneMesh(float width, float height, const char* meshName);

}  // namespace core
