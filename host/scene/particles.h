// Particle systems, their emitters, and bursts that emit for a while and then let go.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/scene/node.h"
#include "quillon.h"

namespace host {

class Emitter {
public:
    explicit Emitter(EngineHandle handle) : handle_(handle) {}
    void Enable();
    void Disable();
    EngineHandle Handle() const { return handle_; }

private:
    EngineHandle handle_;
};

class Particles {
public:
    // A particle system under a generated name, made from the named template.
    static Particles Create(const std::string& templateName);

    void AttachTo(const Node& node);
    std::int32_t EmitterCount() const;
    Emitter GetEmitter(std::int32_t index) const;
    EngineHandle Handle() const { return handle_; }

private:
    explicit Particles(EngineHandle handle) : handle_(handle) {}

    EngineHandle handle_;
};

// A particle system at a point that emits for `emit time` milliseconds and stays in the burst list
// for `life time` milliseconds; the system and its node stay in the scene afterwards.
class ParticleBurst {
public:
    static std::shared_ptr<ParticleBurst> Create(float x, float y, float z, const std::string& templateName,
                                                 std::int32_t emitMilliseconds, std::int32_t lifeMilliseconds);

    // Update on every live burst.
    static void UpdateAll();
    // Switches the emitter by the time passed, and leaves the burst list once the life time is over.
    void Update();

    const Particles& System() const { return particles_; }
    const std::shared_ptr<Node>& BurstNode() const { return node_; }
    const Emitter& BurstEmitter() const { return emitter_; }

private:
    ParticleBurst(Particles particles, std::shared_ptr<Node> node, Emitter emitter)
        : particles_(particles), node_(std::move(node)), emitter_(emitter) {}

    Particles particles_;
    std::shared_ptr<Node> node_;
    Emitter emitter_;
    std::int64_t startTime_ = 0;  // whole milliseconds: a float would lose them on a clock that counts from boot
    std::int32_t emitTime_ = 0;
    std::int32_t lifeTime_ = 0;
};

}  // namespace host
