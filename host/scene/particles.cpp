// Particle systems, emitters and timed bursts over the binding slots and the host clock.
#include "host/scene/particles.h"

#include <algorithm>
#include <vector>

#include "host/binding/engine_binding.h"
#include "host/binding/host_globals.h"
#include "host/scene/host_clock.h"
#include "host/scene/unique_name.h"

namespace host {

namespace {
binding::EngineFunctions& engine() { return binding::Engine(); }
}  // namespace

// The engine's emitter switch takes 1 for on and 0 for off. The Emitter keeps no state of its own,
// so every call goes straight to the engine.
void Emitter::Enable() { engine().EmitterState(handle_, 1); }
void Emitter::Disable() { engine().EmitterState(handle_, 0); }

Particles Particles::Create(const std::string& templateName) {
    // Each system gets a fresh name from UniqueName, so two systems made from the same template
    // never share an engine name.
    return Particles(engine().CreateParticleSystem(UniqueName("Particles").c_str(), templateName.c_str()));
}

void Particles::AttachTo(const Node& node) { engine().AttachParticleSystem(node.LiveHandle(), handle_); }

std::int32_t Particles::EmitterCount() const { return engine().CountEmitters(handle_); }

Emitter Particles::GetEmitter(std::int32_t index) const { return Emitter(engine().GetEmitter(handle_, index)); }

std::shared_ptr<ParticleBurst> ParticleBurst::Create(float x, float y, float z, const std::string& templateName,
                                                     std::int32_t emitMilliseconds, std::int32_t lifeMilliseconds) {
    Particles particles = Particles::Create(templateName);
    std::shared_ptr<Node> node = Node::Create();
    particles.AttachTo(*node);
    node->Position(x, y, z);
    // The burst switches only emitter 0 of the system. Any other emitters are never touched by
    // Update.
    std::shared_ptr<ParticleBurst> burst(new ParticleBurst(particles, node, particles.GetEmitter(0)));
    // The start time is taken after the system and node exist, so the emit and life times count
    // from this point.
    burst->startTime_ = Now();
    burst->emitTime_ = emitMilliseconds;
    burst->lifeTime_ = lifeMilliseconds;
    // The global list holds a shared_ptr to the burst. The burst therefore outlives the caller's
    // pointer for as long as it stays listed.
    binding::Globals().bursts.push_back(burst);
    burst->emitter_.Enable();
    return burst;
}

void ParticleBurst::UpdateAll() {
    // Updating may take a burst out of the list, so walk a copy.
    std::vector<std::shared_ptr<ParticleBurst>> live = binding::Globals().bursts;
    // The copy also holds a reference to each burst. A burst that erases itself from the global
    // list stays alive until this loop has finished.
    for (const auto& burst : live) burst->Update();
}

void ParticleBurst::Update() {
    // Emitting stops at the emit time (>=), but the burst leaves the list only after the life time
    // has passed (>). Example with start 10000, emit 500 and life 2000: at 10400 it is on, at
    // 10500 it is off, at 12000 it is still listed, and at 12001 it is removed.
    std::int64_t elapsed = Now() - startTime_;
    if (elapsed >= emitTime_)
        emitter_.Disable();
    else
        emitter_.Enable();
    if (elapsed > lifeTime_) {
        auto& bursts = binding::Globals().bursts;
        // Entries are matched by raw pointer to find the one that owns this object. If no entry
        // matches, the list is left unchanged.
        auto self = std::find_if(bursts.begin(), bursts.end(), [this](const auto& live) { return live.get() == this; });
        if (self != bursts.end()) bursts.erase(self);
    }
}

}  // namespace host
