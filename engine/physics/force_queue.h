// The force command queue: forces and torques the host asks for, applied in the body's next step.
#pragma once

#include <OgreVector.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace newton {
class Body;
}

namespace physics {

struct Body;

enum class ForceKind : std::int32_t { SetForce = 1, AddForce = 2, SetTorque = 3, AddTorque = 4 };

struct ForceCommand {
    Ogre::Vector3 vector;
    ForceKind kind;
};

// Commands wait, per body, until that body's queue callback runs; a body with another force
// callback keeps its commands queued. Queuing is constant time and applying costs only the
// commands of the body being stepped.
class ForceCommandQueue {
public:
    void Queue(const Body& body, const ForceCommand& command);
    // Applies the body's commands newest first, so that a set command replaces what the older
    // commands (and gravity) added; each command acts once and leaves the queue.
    void ApplyTo(const Body& body, newton::Body& target);
    int Count() const { return count_; }
    int CountFor(const Body& body) const;

private:
    std::unordered_map<const Body*, std::vector<ForceCommand>> byBody_;
    int count_ = 0;
};

// The one queue of the process, there from load time.
ForceCommandQueue& ForceQueue();

}  // namespace physics
