// Plane meshes numbered in creation order.
#include "host/scene/plane_prefab.h"

#include <string>

#include "host/binding/engine_binding.h"
#include "host/binding/host_globals.h"
#include "platform/console.h"

namespace host {

std::shared_ptr<Entity> PlanePrefab::Create(float width, float height, const std::shared_ptr<Node>& parent) {
    std::string mesh = "PlanePrefab" + std::to_string(++binding::Globals().planePrefabs);
    platform::PrintLine("Creating Mesh:" + mesh);
    // The plane is made under the generated name first, because Entity::Create is given only that
    // name and not a handle to the mesh.
    binding::Engine().CreatePlane(width, height, mesh.c_str());
    return Entity::Create(mesh, parent);
}

}  // namespace host
