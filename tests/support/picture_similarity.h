// Comparing screenshots with a reference by structural similarity (SSIM), as visual tests do:
// a score near 1 for the same picture, falling as shapes, edges and shading differ; small shifts
// of colour or noise cost little.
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

// The mean SSIM of the two pictures' luminance over 8 x 8 windows at a stride of 4 pixels (the
// usual constants for 8-bit values); 0 when their sizes differ or either is empty.
double Ssim(const RgbPicture& a, const RgbPicture& b);

// Where the two pictures differ: each pixel's largest channel difference, amplified four times, in red
// over a dimmed copy of `a`. Both must have the same size.
RgbPicture Difference(const RgbPicture& a, const RgbPicture& b);

}  // namespace testing_support
