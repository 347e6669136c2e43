// Scene node operations, each one engine call through the binding slots.
#include "host/scene/node.h"

#include "host/binding/engine_binding.h"
#include "host/scene/geometry.h"
#include "host/scene/unique_name.h"

namespace host {

namespace {
binding::EngineFunctions& engine() { return binding::Engine(); }
}  // namespace

std::shared_ptr<Node> Node::Create(const std::shared_ptr<Node>& parent) {
    std::shared_ptr<Node> node(new Node());
    // The shared_ptr is passed in as `self`, since the constructor cannot hand one to the parent's
    // children list.
    node->MakeEngineNode(node, parent);
    return node;
}

void Node::MakeEngineNode(const std::shared_ptr<Node>& self, const std::shared_ptr<Node>& parent) {
    name_ = UniqueName("Node");
    if (!parent) {
        // A root node keeps an empty parent_ and is listed in no children list.
        handle_ = engine().CreateSceneNode(name_.c_str());
        return;
    }
    // The parent's LiveHandle is 0 once that parent is freed, so the engine refuses the child.
    // parent_ and the children list are still filled in.
    handle_ = engine().NodeAddChild(parent->LiveHandle(), name_.c_str());
    parent_ = parent;
    parent->children_.push_back(self);
}

std::shared_ptr<Node> Node::CreateChild() {
    std::shared_ptr<Node> child(new Node());
    child->name_ = UniqueName("Node");
    // Uses this node's LiveHandle, so a freed node cannot gain an engine child.
    child->handle_ = engine().NodeAddChild(LiveHandle(), child->name_.c_str());
    return child;
}

void Node::AddChild(const std::shared_ptr<Node>& child) { children_.push_back(child); }

Geometry Node::BuildGeometry(const std::string& meshName) const { return Geometry::Build(*this, meshName); }

void Node::Free() {
    if (freed_) return;
    // The engine node is destroyed by name. The name is cleared afterwards, but handle_ keeps its
    // value, and LiveHandle is what hides it.
    engine().DestroyNode(name_.c_str());
    name_.clear();
    freed_ = true;
}

void Node::Position(float x, float y, float z) {
    if (Live()) engine().PositionNode(handle_, x, y, z);
}

float Node::X() const { return Live() ? engine().NodeX(handle_) : 0.0f; }
float Node::Y() const { return Live() ? engine().NodeY(handle_) : 0.0f; }
float Node::Z() const { return Live() ? engine().NodeZ(handle_) : 0.0f; }

void Node::MoveRelative(float x, float y, float z) {
    // The offset is taken into the parent's frame and then applied. A node at (5, 0, 0), unrotated
    // and unscaled, moved by (0, 0, -1) goes to (5, 0, -1). On a freed node TForm returns early
    // and Position does nothing.
    TForm(x, y, z);
    Position(tx_, ty_, tz_);
}

void Node::TForm(float x, float y, float z) {
    if (!Live()) return;
    engine().TFormNode(x, y, z, handle_);
    tx_ = engine().TFormX();
    ty_ = engine().TFormY();
    tz_ = engine().TFormZ();
}

void Node::TFormDirection(float x, float y, float z) {
    if (!Live()) return;
    // While the node sits at the origin, transforming a point gives only the node's rotation and
    // scale of it. For a node at (5, 0, 0), the direction (0, 0, -1) stays (0, 0, -1) and does not
    // become (5, 0, -1).
    float savedX = X(), savedY = Y(), savedZ = Z();
    Position(0, 0, 0);
    engine().TFormNode(x, y, z, handle_);
    // The node's own position is restored before the results are read, so the call leaves the node
    // where it was.
    Position(savedX, savedY, savedZ);
    tx_ = engine().TFormX();
    ty_ = engine().TFormY();
    tz_ = engine().TFormZ();
}

void Node::SetQuat(const QuaternionRecord* orientation) {
    if (Live()) engine().NodeSetQuat(handle_, orientation);
}

QuaternionRecord* Node::GetQuatWorld() const { return Live() ? engine().NodeQuatWorld(handle_) : nullptr; }

void Node::SetQuatDirect(float w, float x, float y, float z) {
    if (Live()) engine().NodeQuatDirect(handle_, w, x, y, z);
}

float Node::Rotation(float (*read)()) const {
    if (!Live()) return 0.0f;
    // NodeRotation loads this node's rotation, and `read` returns one component. The same readers
    // serve Camera, so the load must come right before the read.
    engine().NodeRotation(handle_);
    return read();
}

float Node::GetPitch() const { return Rotation(engine().RotationPitch); }
float Node::GetYaw() const { return Rotation(engine().RotationYaw); }
float Node::GetRoll() const { return Rotation(engine().RotationRoll); }

void Node::Pitch(float degrees) {
    if (Live()) engine().NodePitch(handle_, degrees);
}

void Node::Yaw(float degrees) {
    if (Live()) engine().NodeYaw(handle_, degrees);
}

void Node::Roll(float degrees) {
    if (Live()) engine().NodeRoll(handle_, degrees);
}

void Node::RotateLocal(float a, float b, float c) {
    // For example, RotateLocal(10, 20, 30) reaches the engine as (20, 10, 30).
    if (Live()) engine().NodeRotateLocal(handle_, b, a, c);
}

void Node::LookAt(float x, float y, float z, int flag) {
    // Only flag 0 reaches the engine, and it looks at (x, y, z) in the node's local frame.
    if (Live() && flag == 0) engine().NodeLookAtLocal(handle_, x, y, z);
}

void Node::Scale(float x, float y, float z) {
    if (Live()) engine().NodeScale(handle_, x, y, z);
}

}  // namespace host
