// Whether a rendered picture passes as its committed reference: the checks and thresholds that every
// picture test shares, the keeping of failed pictures, and the rewriting of references after an
// intended change of look.
#pragma once

#include <filesystem>
#include <string>

#include "tests/support/picture_similarity.h"

namespace testing_support {

struct PictureThresholds {
    double similarEnough;  // the least SSIM over the whole picture that passes
    double tileEnough;     // the least SSIM of any tile that passes
};

// What a picture must keep of its reference, or of its twin drawn by the same calls. Every picture
// compared repeats exactly on the fixed frame clock (SSIM 1.00, every tile 1.00), so these leave room
// only for a renderer's grain: a crate of 15 pixels gone, or moved 4, leaves a tile at 0.93 or less.
constexpr PictureThresholds kLikeItsReference{0.99, 0.95};

// Pictures are compared at 400 x 300: small references, and the renderer's finest grain averaged out.
constexpr int kComparedWidth = 400;
constexpr int kComparedHeight = 300;

// Each tile of 50 x 50 pixels, laid at a stride of 25, is compared on its own too.
constexpr int kTileSize = 50;

// A picture 10% darker shifts a channel's mean by 0.1.
constexpr double kLargestColourShift = 0.03;

// Why `actual` does not pass as `reference`; "" when it does. Prints the figures under `label`.
std::string PictureMismatch(const std::string& label, const RgbPicture& actual, const RgbPicture& reference,
                            const PictureThresholds& thresholds);

// Checks (as a GoogleTest failure) that the picture file `rendered` passes as the reference file. A
// failing picture and its difference image are kept as `failedName`.png and `failedName`-difference.png
// in the build tree's folder of failed pictures, and named in the failure.
//
// With QUILLON_UPDATE_REFERENCES=1 the rendered picture (at the compared size) is written over the
// reference instead, and the check fails so that no one mistakes the run for a pass: look at the new
// pictures, commit them and run again without it.
void ExpectPictureLooksLikeReference(const std::filesystem::path& rendered, const std::filesystem::path& reference,
                                     const PictureThresholds& thresholds, const std::string& failedName);

// Checks that two rendered picture files pass as each other, keeping them as for a reference.
void ExpectPicturesAgree(const std::filesystem::path& rendered, const std::filesystem::path& other,
                         const PictureThresholds& thresholds, const std::string& failedName);

}  // namespace testing_support
