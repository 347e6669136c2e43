// Scene nodes as host objects: a named engine node with its transform helpers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "quillon.h"

namespace host {

class Geometry;

class Node {
public:
    // A node under a generated name: at the scene's root without a parent, otherwise a child of
    // `parent`, which then lists it among its children.
    static std::shared_ptr<Node> Create(const std::shared_ptr<Node>& parent = nullptr);

    virtual ~Node() = default;

    // A new engine child of this node; neither node's parent or children lists change.
    std::shared_ptr<Node> CreateChild();
    void AddChild(const std::shared_ptr<Node>& child);
    Geometry BuildGeometry(const std::string& meshName) const;

    // Destroys the engine node (by name) once; later calls, and every engine operation on a freed
    // node, do nothing, since the engine object behind the handle is gone.
    virtual void Free();

    void Position(float x, float y, float z);
    float X() const;
    float Y() const;
    float Z() const;
    void MoveRelative(float x, float y, float z);
    // Point (x, y, z) of this node's frame in its parent's frame, kept in TX, TY, TZ.
    void TForm(float x, float y, float z);
    // The same for a direction: the node's own position does not count.
    void TFormDirection(float x, float y, float z);
    float TX() const { return tx_; }
    float TY() const { return ty_; }
    float TZ() const { return tz_; }

    void SetQuat(const QuaternionRecord* orientation);
    QuaternionRecord* GetQuatWorld() const;
    void SetQuatDirect(float w, float x, float y, float z);
    float GetPitch() const;
    float GetYaw() const;
    float GetRoll() const;
    void Pitch(float degrees);
    void Yaw(float degrees);
    void Roll(float degrees);
    // The engine takes the first two angles the other way round.
    void RotateLocal(float a, float b, float c);
    // Only the local look-at (flag 0) exists; any other flag does nothing.
    void LookAt(float x, float y, float z, int flag);
    void Scale(float x, float y, float z);

    const std::string& Name() const { return name_; }
    bool Freed() const { return freed_; }
    EngineHandle Handle() const { return handle_; }
    // The handle for calls that take this node as an argument: 0 once freed, which the engine
    // refuses with a logged error instead of reaching into a destroyed node.
    EngineHandle LiveHandle() const { return freed_ ? 0 : handle_; }
    std::shared_ptr<Node> Parent() const { return parent_.lock(); }
    const std::vector<std::shared_ptr<Node>>& Children() const { return children_; }

protected:
    Node() = default;
    // Names the node and makes its engine node under `parent` (or the scene's root).
    void MakeEngineNode(const std::shared_ptr<Node>& self, const std::shared_ptr<Node>& parent);
    bool Live() const { return !freed_; }
    float Rotation(float (*read)()) const;

private:
    std::string name_;
    bool freed_ = false;
    EngineHandle handle_ = 0;
    float tx_ = 0, ty_ = 0, tz_ = 0;
    std::weak_ptr<Node> parent_;  // weak: a parent lists its children, and the two must not keep each other
    std::vector<std::shared_ptr<Node>> children_;
};

}  // namespace host
