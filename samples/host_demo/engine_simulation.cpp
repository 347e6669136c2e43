// Boxes, ground and contacts through the host's physics wrappers.
#include "samples/host_demo/engine_simulation.h"

#include <any>
#include <cmath>

#include "host/wrappers/body.h"
#include "host/wrappers/contacts.h"

namespace demo {

namespace {

constexpr float kBoxMass = 1.0f;

}  // namespace

// The ground's collision shape is built from the ground entity, and it gets a material of its own.
// Feedback is enabled on two pairs, box with ground and box with box, so contacts of either kind
// can reach Step.
EngineSimulation::EngineSimulation(const host::Entity& ground)
    : boxMaterial_(host::Material::Create()), groundMaterial_(host::Material::Create()) {
    host::Body& groundBody = host::Body::Create(host::CollisionShape::Static(ground, 1));
    groundBody.SetMaterial(groundMaterial_);
    host::MaterialPair::Create(boxMaterial_, groundMaterial_).EnableFeedback();
    host::MaterialPair::Create(boxMaterial_, boxMaterial_).EnableFeedback();
}

void EngineSimulation::DropBox(int box) {
    std::shared_ptr<host::Entity> shown = host::Entity::Create("box.mesh");
    shown->SetMaterial("Quillon/Showcase/Crate");
    shown->Scale(kBoxSize, kBoxSize, kBoxSize);

    // The body's tag is the box number. Step reads it back to index landed_ at box - 1, which
    // matches only while boxes are dropped as 1, 2, 3 and so on, since each drop appends one
    // entry.
    host::Body& body = host::Body::Create(host::CollisionShape::Cube(kBoxSize, kBoxSize, kBoxSize), box);
    body.SetMass(host::Inertia::Cube(kBoxMass, kBoxSize, kBoxSize, kBoxSize));
    body.SetMaterial(boxMaterial_);
    body.AttachTo(shown);
    DropPose pose = DropPoseOf(box);
    body.RotateAndPlace(pose.pitch, pose.yaw, pose.roll, pose.x, pose.y, pose.z);

    boxes_.push_back(shown);
    landed_.push_back(false);
}

std::vector<Impact> EngineSimulation::Step(float seconds) {
    host::PhysicsWorld::Update(seconds);
    std::vector<Impact> impacts;
    std::optional<std::vector<host::Contact>> contacts = host::Contacts::Collect();
    if (!contacts) return impacts;
    // Every collected record counts here, slow resting touches included; only impacts are filtered
    // below.
    contacts_ += static_cast<long>(contacts->size());
    for (const host::Contact& contact : *contacts) {
        // Both bodies of a contact are checked, so two boxes meeting hard can each record their
        // first impact from the same contact.
        for (host::Body* body : {contact.BodyA(), contact.BodyB()}) {
            const int* box = body != nullptr ? std::any_cast<int>(&body->Tag()) : nullptr;
            // A body whose tag does not hold an int gets a null pointer from any_cast and is
            // skipped.
            if (box == nullptr || landed_[*box - 1] || std::fabs(contact.Speed()) < kImpactSpeed) continue;
            landed_[*box - 1] = true;
            impacts.push_back({*box, contact.X(), contact.Y(), contact.Z(), std::fabs(contact.Speed())});
        }
    }
    // With no records collected, the early return above skips this reset.
    host::Contacts::Reset();
    return impacts;
}

}  // namespace demo
