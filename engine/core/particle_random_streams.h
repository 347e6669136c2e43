// On the fixed clock, each particle system draws its random numbers from a stream of its own.
#pragma once

namespace core {

class RepeatableRandom;

// The engine's controllers update particle systems in the order of their addresses, which changes from
// run to run: sharing one stream, the systems would take each other's numbers in every run, and their
// particles would not repeat. From here on, every particle system that a scene makes, from a template
// or not, draws from a stream of its own while it updates, seeded by the order in which the systems
// were made. Between updates, draws come from the shared stream of `random`.
void GiveParticleSystemsRandomStreamsOfTheirOwn(RepeatableRandom& random);

}  // namespace core
