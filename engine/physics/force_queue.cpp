// Force commands kept per body, applied newest first by the body's queue callback.
#include "engine/physics/force_queue.h"

#include "engine/physics/newton/body.h"

namespace physics {

void ForceCommandQueue::Queue(const Body& body, const ForceCommand& command) {
    // The first command for a body creates its empty list.
    byBody_[&body].push_back(command);
    ++count_;
}

void ForceCommandQueue::ApplyTo(const Body& body, newton::Body& target) {
    auto queued = byBody_.find(&body);
    if (queued == byBody_.end()) return;
    std::vector<ForceCommand>& commands = queued->second;
    // Commands run newest first; a queued AddForce followed by a SetForce runs as SetForce, then
    // AddForce.
    for (auto command = commands.rbegin(); command != commands.rend(); ++command) {
        switch (command->kind) {
            case ForceKind::SetForce: target.SetForce(command->vector); break;
            case ForceKind::AddForce: target.AddForce(command->vector); break;
            case ForceKind::SetTorque: target.SetTorque(command->vector); break;
            case ForceKind::AddTorque: target.AddTorque(command->vector); break;
        }
    }
    // count_ stays equal to the total of all lists. The emptied list stays in the map for the
    // body's next commands.
    count_ -= static_cast<int>(commands.size());
    commands.clear();
}

int ForceCommandQueue::CountFor(const Body& body) const {
    auto queued = byBody_.find(&body);
    return queued == byBody_.end() ? 0 : static_cast<int>(queued->second.size());
}

ForceCommandQueue& ForceQueue() {
    // The queue is made on the first call.
    static ForceCommandQueue queue;
    return queue;
}

}  // namespace physics
