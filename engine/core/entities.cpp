// Entities of meshes and the generated plane mesh.
#include "engine/core/entities.h"

#include <cmath>

#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>

#include "engine/core/engine_state.h"
#include "engine/core/text_arguments.h"

namespace core {

Ogre::Entity* CreateEntity(const char* entityName, const char* meshName) {
    std::string name = RequireText(entityName, "entity name");
    std::string mesh = RequireText(meshName, "mesh name");
    return RequireSceneManager().createEntity(name, mesh);
}

void SetEntityMaterial(Ogre::Entity& entity, const char* materialName) {
    std::string material = RequireText(materialName, "material name");
    // The engine would only log the miss and fall back to plain white.
    if (!Ogre::MaterialManager::getSingleton().getByName(material)) {
        throw platform::RuntimeError("material \"" + material + "\" does not exist; entity \"" + entity.getName() +
                                     "\" keeps its material");
    }
    entity.setMaterialName(material);
}

void SetEntityCastShadows(Ogre::Entity& entity, bool casts) {
    entity.setCastShadows(casts);
}

void SetEntityVisible(Ogre::Entity& entity, bool visible) {
    entity.setVisible(visible);
}

void DestroyEntity(Ogre::Entity& entity) {
    entity._getManager()->destroyEntity(&entity);
}

void CreatePlaneMesh(float width, float height, const char* meshName) {
    RequireRoot();  // the mesh manager exists only while the engine runs
    constexpr int kSegments = 20;
    constexpr float kTiling = 5.0f;
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createPlane(
        RequireText(meshName, "mesh name"), Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME,
        Ogre::Plane(Ogre::Vector3::UNIT_Y, 0.0f), width, height, kSegments, kSegments, true, 1, kTiling, kTiling,
        Ogre::Vector3::UNIT_Z, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY,
        true, true);
    // The engine builds no edge lists for planes, since they enclose nothing, and so they cast no
    // stencil shadows; the volume an open surface casts is sound all the same.
    mesh->setAutoBuildEdgeLists(true);
    // The engine pads mesh bounds by a fraction of their size; the plane's are its exact extent. A
    // negative size lays the same rectangle out mirrored, so its box is that of the positive size.
    Ogre::Vector3 corner(std::fabs(width) / 2, 0.0f, std::fabs(height) / 2);
    mesh->_setBounds(Ogre::AxisAlignedBox(-corner, corner), false);
    mesh->_setBoundingSphereRadius(corner.length());
}

}  // namespace core
