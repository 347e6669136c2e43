// Seeded value noise that tiles, and the colour arithmetic the textures are painted with.
#pragma once

#include <cstdint>

namespace texgen {

struct Colour {
    float r, g, b;
};

// a where t is 0, b where t is 1.
Colour Mix(const Colour& a, const Colour& b, float t);

// Smooth noise in [0, 1] over u, v; with a whole-number frequency it repeats every 1 along u and v.
class TileableNoise {
public:
    explicit TileableNoise(std::uint32_t seed) : seed_(seed) {}

    // One octave: `frequency` lattice cells per unit.
    float At(float u, float v, int frequency) const;
    // `octaves` octaves from `frequency` up, each at twice the frequency and half the weight.
    float Fractal(float u, float v, int frequency, int octaves) const;

private:
    float Lattice(int x, int y, int period) const;

    std::uint32_t seed_;
};

}  // namespace texgen
