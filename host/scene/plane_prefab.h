// Flat plane meshes made on the fly, each shown by an entity.
#pragma once

#include <memory>

#include "host/scene/entity.h"

namespace host {

class PlanePrefab {
public:
    // Makes the mesh "PlanePrefab<n>" (n counts the planes of this process from 1), says so on the
    // console, and shows it on a new entity under `parent`.
    static std::shared_ptr<Entity> Create(float width, float height, const std::shared_ptr<Node>& parent = nullptr);
};

}  // namespace host
