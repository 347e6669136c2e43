// Making physics boxes and spheres in the chosen space, with the entities that show them.
#include "host/ode_bridge/physics_box.h"

#include <functional>
#include <optional>
#include <string>

#include "host/ode_bridge/sync.h"
#include "platform/runtime_error.h"

namespace host {

namespace {

std::optional<OdeSpace>& PhysicsSpace() {
    // Empty until SetSpace runs. It then holds a copy of the space value, which is just its
    // handle.
    static std::optional<OdeSpace> space;
    return space;
}

// `operation` begins the error message, for example "PhysicsBox.CreateBox: no physics space…".
const OdeSpace& RequireSpace(const char* operation) {
    const std::optional<OdeSpace>& space = PhysicsSpace();
    if (!space) {
        throw platform::RuntimeError(std::string(operation) +
                                     ": no physics space to put the geom into; call PhysicsBox.SetSpace first");
    }
    return *space;
}

// The steps shared by boxes and spheres; `makeGeom` makes the shape in the physics space, and the
// entity, if any, is scaled by `scale`.
PhysicsBox Make(const OdeSpace& space, const std::function<OdeGeom(const OdeSpace&)>& makeGeom, const OdeVector& scale,
                const OdeVector& position, std::int32_t withEntity) {
    PhysicsBox box;
    // The body is made and placed before the geom, so SetBody attaches the geom to an already
    // positioned body. Before any OdeWorld::Create, the body gets world handle 0.
    box.body = OdeBody::Create("");
    box.body.SetAxisAngle(0, 0, 0, 0);
    box.body.SetPosition(position);
    box.body.SetAutoDisable(1);
    box.geom = makeGeom(space);
    box.geom.SetBody(box.body);
    // Any nonzero value, -1 included, asks for an entity. With 0, `entity` stays empty and Link on
    // this box will throw.
    if (withEntity != 0) {
        box.entity = Entity::Create("box.mesh");
        // For a sphere of radius 2, `scale` is (2, 2, 2), so the "box.mesh" entity is scaled by 2
        // on every axis.
        box.entity->Scale(scale.x, scale.y, scale.z);
        Sync::Link(box.body, box.entity);
    }
    return box;
}

}  // namespace

// A copy is stored. A later SetSpace affects only boxes made after it, not existing geoms.
void PhysicsBox::SetSpace(const OdeSpace& space) { PhysicsSpace() = space; }

PhysicsBox PhysicsBox::CreateBox(const OdeVector& size, const OdeVector& position, std::int32_t withEntity) {
    // Throws before anything is made when SetSpace has never been called, so no body is left
    // behind.
    const OdeSpace& space = RequireSpace("PhysicsBox.CreateBox");
    return Make(
        space, [&size](const OdeSpace& in) { return OdeGeom::CreateBox(in, size); }, size, position, withEntity);
}

PhysicsBox PhysicsBox::CreateSphere(std::int32_t radius, const OdeVector& position, std::int32_t withEntity) {
    const OdeSpace& space = RequireSpace("PhysicsBox.CreateSphere");
    // The radius arrives as an integer and is converted once. Radius 3 gives a 3.0f sphere geom
    // and an entity scale of (3, 3, 3).
    const float r = static_cast<float>(radius);
    return Make(
        space, [r](const OdeSpace& in) { return OdeGeom::CreateSphere(in, r); }, OdeVector::Create(r, r, r), position,
        withEntity);
}

void PhysicsBox::Link() const {
    // Throws for a box made with withEntity 0, since its entity was never set.
    if (!entity) throw platform::RuntimeError("PhysicsBox.Link: the box was made without an entity to link");
    Sync::Link(body, entity);
}

}  // namespace host
