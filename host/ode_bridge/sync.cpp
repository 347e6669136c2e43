// The process's link list and the per-frame copy of body poses onto entities.
#include "host/ode_bridge/sync.h"

#include "host/ode_bridge/set_quat_from.h"
#include "platform/runtime_error.h"

namespace host {

namespace {

// Empty when first used, which stands in for emptying it at the host's start-up: no link can exist
// before then, as an entity needs the engine functions that the start-up binds.
std::vector<PhysicsLink>& LinkList() {
    static std::vector<PhysicsLink> links;
    return links;
}

}  // namespace

void Sync::Reset() { LinkList() = {}; }

void Sync::Link(const OdeBody& body, const std::shared_ptr<Entity>& entity) {
    if (!entity) throw platform::RuntimeError("Sync.Link: no entity to link the body to");
    LinkList().push_back(PhysicsLink{entity, body});
}

void Sync::Update() {
    // A freed entity's node operations do nothing, so its link is passed over without a check here.
    for (const PhysicsLink& link : LinkList()) {
        const OdeVector position = link.body.GetPosition();
        link.entity->Position(position.x, position.y, position.z);
        SetQuatFrom(*link.entity, link.body.GetQuaternion());
    }
}

const std::vector<PhysicsLink>& Sync::Links() { return LinkList(); }

}  // namespace host
