// Comparing screenshots with a reference in colour: structural similarity (SSIM) of each colour
// channel, near 1 for the same picture and falling as shapes, edges, shading and hues differ; and the
// shift of each channel's mean, which SSIM barely sees (a picture 20% darker keeps an SSIM near 0.95).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// A picture's pixels as 8-bit red, green, blue, row by row from the top.
struct RgbPicture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    bool Empty() const { return rgb.empty(); }
};

// Reads an image file of any type ImageMagick knows, scaled to width x height when they are given;
// empty when it cannot be read.
RgbPicture ReadPicture(const std::filesystem::path& file, int width = 0, int height = 0);

// Writes the picture as a PNG file; false when it cannot be written.
bool WritePicture(const RgbPicture& picture, const std::filesystem::path& file);

// The mean SSIM of the two pictures' red, green and blue, each over 8 x 8 windows at a stride of 4
// pixels (the usual constants for 8-bit values); 0 when their sizes differ or either is empty.
double Ssim(const RgbPicture& a, const RgbPicture& b);

// The lowest mean SSIM, as Ssim reckons it, of the tiles of about tileSize x tileSize pixels laid over
// the pictures at a stride of half a tile: a change confined to one part of the picture (an object
// gone) shows here where the mean over the whole picture hides it, and the tiles overlap so that an
// object on the border between two of them still fills most of a third.
double WorstTileSsim(const RgbPicture& a, const RgbPicture& b, int tileSize);

// How far the mean red, green or blue of `a` lies from that of `b`, as a share of b's (0.1 when `a` is
// 10% darker), the largest of the three; 1 when their sizes differ or either is empty.
double ColourShift(const RgbPicture& a, const RgbPicture& b);

// Where the two pictures differ: each pixel's largest channel difference, amplified four times, in red
// over a dimmed copy of `a`. Both must have the same size.
RgbPicture Difference(const RgbPicture& a, const RgbPicture& b);

}  // namespace testing_support
