// texgen: draws the sample textures and writes them into a folder as PNG files.
//
//   grass.png   256 x 256  meadow with mown stripes, tiles both ways
//   crate.png   128 x 128  a wooden crate face: frame, planks and a diagonal brace
//   sky.png     256 x 128  the sky dome: zenith blue at the top row down to a pale horizon, with
//                          clouds; tiles left to right (around the dome)
//   clouds.png  256 x 256  a cloud layer over blue, tiles both ways (for the engine's own sky dome)
//   spark.png    32 x  32  a soft round glow, white at the centre, black at the rim (for additive blending)
//
// Every picture comes from a seeded noise, so each build writes the same files.
#include <OgreImage.h>
#include <OgreLogManager.h>
#include <OgreRoot.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/imaging/codecs.h"
#include "tools/texgen/noise.h"

namespace {

using texgen::Colour;
using texgen::TileableNoise;

// A picture drawn pixel by pixel from u, v in [0, 1) across and down.
Ogre::Image Draw(std::uint32_t width, std::uint32_t height, const std::function<Colour(float u, float v)>& paint) {
    Ogre::Image image;
    image.create(Ogre::PF_BYTE_RGB, width, height);
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width; ++x) {
            Colour c = paint((static_cast<float>(x) + 0.5f) / static_cast<float>(width),
                             (static_cast<float>(y) + 0.5f) / static_cast<float>(height));
            image.setColourAt(Ogre::ColourValue(c.r, c.g, c.b).saturateCopy(), x, y, 0);
        }
    }
    return image;
}

Ogre::Image Grass() {
    TileableNoise noise(11);
    return Draw(256, 256, [&](float u, float v) {
        float patches = noise.Fractal(u, v, 4, 4);
        float blades = noise.Fractal(u, v, 64, 2);
        float stripe = std::fmod(u * 2.0f, 1.0f) < 0.5f ? 1.0f : 0.9f;  // two mown stripes per tile
        float light = stripe * (0.75f + 0.35f * patches + 0.25f * (blades - 0.5f));
        return Colour{0.36f * light + 0.08f * patches, 0.78f * light, 0.24f * light};
    });
}

// Planks run across; a frame of darker boards and one diagonal brace hold them.
Ogre::Image Crate() {
    TileableNoise noise(23);
    constexpr float kFrame = 0.12f;
    constexpr float kPlanks = 5.0f;
    return Draw(128, 128, [&](float u, float v) {
        float grain = noise.Fractal(u * 0.25f, v * 4.0f, 8, 3);
        Colour wood{0.86f, 0.50f, 0.18f};
        float shade = 0.8f + 0.3f * grain;
        bool frame = u < kFrame || u > 1 - kFrame || v < kFrame || v > 1 - kFrame;
        bool brace = std::fabs(u - v) < kFrame * 0.75f;
        float seam = std::fmod(v * kPlanks, 1.0f);
        if (frame) {
            shade *= 0.78f;
            float edge = std::min({u, 1 - u, v, 1 - v});
            if (edge < 0.015f || std::fabs(edge - kFrame) < 0.012f) shade *= 0.45f;  // the boards' edges
        } else if (brace) {
            shade *= 0.9f;
            if (std::fabs(std::fabs(u - v) - kFrame * 0.75f) < 0.02f) shade *= 0.5f;
        } else if (seam < 0.05f) {
            shade *= 0.5f;  // the gap between two planks
        }
        return Colour{wood.r * shade, wood.g * shade, wood.b * shade};
    });
}

Colour SkyAt(float height, float cloud) {
    Colour zenith{0.22f, 0.42f, 0.82f};
    Colour horizon{0.78f, 0.86f, 0.95f};
    float t = std::clamp(height, 0.0f, 1.0f);
    Colour sky = texgen::Mix(horizon, zenith, std::pow(t, 0.6f));
    return texgen::Mix(sky, Colour{1.0f, 1.0f, 1.0f}, cloud);
}

// Soft-edged clouds where the noise rises above its middle.
float CloudCover(float noiseValue) {
    return std::clamp((noiseValue - 0.52f) * 3.0f, 0.0f, 0.85f);
}

// v runs from the zenith (0) to the horizon and a little below it (1).
Ogre::Image Sky() {
    TileableNoise noise(37);
    constexpr float kHorizon = 0.85f;
    return Draw(256, 128, [&](float u, float v) {
        float height = 1.0f - v / kHorizon;
        float cloud = CloudCover(noise.Fractal(u, v * 0.5f, 8, 5)) * std::clamp(height * 3.0f, 0.0f, 1.0f);
        return SkyAt(height, cloud);
    });
}

Ogre::Image Clouds() {
    TileableNoise noise(41);
    return Draw(256, 256, [&](float u, float v) { return SkyAt(0.8f, CloudCover(noise.Fractal(u, v, 4, 5))); });
}

Ogre::Image Spark() {
    return Draw(32, 32, [](float u, float v) {
        float r = std::hypot(u - 0.5f, v - 0.5f) * 2.0f;
        float glow = std::exp(-r * r * 5.0f) * std::clamp((1.0f - r) * 4.0f, 0.0f, 1.0f);
        float core = std::exp(-r * r * 30.0f);
        return Colour{glow, glow * 0.85f + core * 0.15f, glow * 0.5f + core * 0.5f};
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: texgen OUTPUT_FOLDER\n");
        return 2;
    }
    std::filesystem::path folder = argv[1];
    try {
        std::filesystem::create_directories(folder);
        // The engine reports to its log; keep it off the console and off the disk.
        auto* logs = new Ogre::LogManager();
        logs->createLog("texgen.log", true, false, true);
        Ogre::Root root("", "", "");
        imaging::UsePictureCodecs();
        const std::pair<const char*, Ogre::Image (*)()> pictures[] = {
            {"grass.png", Grass}, {"crate.png", Crate}, {"sky.png", Sky}, {"clouds.png", Clouds}, {"spark.png", Spark}};
        for (const auto& [name, draw] : pictures) draw().save((folder / name).string());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "texgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
