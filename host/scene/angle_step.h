// Turning by steps towards an angle the short way round.
#pragma once

namespace host {

// The shortest signed distance from `from` to `to` on a 360-degree circle, divided by `divisor`;
// a distance of exactly 180 is taken in the direct direction, equal angles give 0.
float AngleStep(float from, float to, float divisor);

}  // namespace host
