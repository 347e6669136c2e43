// Value noise on a lattice that wraps around, smoothed between lattice points.
#include "tools/texgen/noise.h"

#include <cmath>

namespace texgen {

Colour Mix(const Colour& a, const Colour& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

namespace {

// This is 3t² − 2t³, whose slope is zero at 0 and 1, so neighbouring cells meet without a crease.
float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// Folds negative values into range, too: Wrap(-1, 4) = ((-1 % 4) + 4) % 4 = 3.
int Wrap(int value, int period) { return ((value % period) + period) % period; }

}  // namespace

// A hash of the lattice point (wrapped to the period) and the seed, as a value in [0, 1].
float TileableNoise::Lattice(int x, int y, int period) const {
    std::uint32_t h = seed_ * 0x9E3779B1u;
    h ^= static_cast<std::uint32_t>(Wrap(x, period)) * 0x85EBCA77u;
    h ^= static_cast<std::uint32_t>(Wrap(y, period)) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // The low 24 bits fit a float's mantissa exactly; dividing by 0xFFFFFF maps them onto [0, 1],
    // both ends included.
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFFu);
}

float TileableNoise::At(float u, float v, int frequency) const {
    float x = u * static_cast<float>(frequency);
    float y = v * static_cast<float>(frequency);
    int x0 = static_cast<int>(std::floor(x));
    int y0 = static_cast<int>(std::floor(y));
    float tx = Smooth(x - static_cast<float>(x0));
    float ty = Smooth(y - static_cast<float>(y0));
    // At x0 = frequency − 1, the point x0 + 1 wraps to lattice 0, so the right edge matches the
    // left one and the noise tiles.
    float top = Lattice(x0, y0, frequency) + (Lattice(x0 + 1, y0, frequency) - Lattice(x0, y0, frequency)) * tx;
    float bottom =
        Lattice(x0, y0 + 1, frequency) + (Lattice(x0 + 1, y0 + 1, frequency) - Lattice(x0, y0 + 1, frequency)) * tx;
    return top + (bottom - top) * ty;
}

float TileableNoise::Fractal(float u, float v, int frequency, int octaves) const {
    float sum = 0.0f;
    float weight = 0.5f;
    float weights = 0.0f;
    for (int octave = 0; octave < octaves; ++octave) {
        // With frequency 4 and three octaves, this samples at 4, 8 and 16 with weights 0.5, 0.25
        // and 0.125.
        sum += At(u, v, frequency << octave) * weight;
        weights += weight;
        weight *= 0.5f;
    }
    // Dividing by the summed weights (0.875 in that example) keeps the result in [0, 1]. This
    // needs at least one octave.
    return sum / weights;
}

}  // namespace texgen
