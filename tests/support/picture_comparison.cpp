// Pictures are read at the compared size, measured, and kept in the build tree when they fail.
#include "tests/support/picture_comparison.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace testing_support {

namespace fs = std::filesystem;

// Measures the three figures and prints them on every call, pass or fail, then adds one reason for
// each limit broken, each ending in "; ", so one picture can collect up to three reasons; the
// empty string means it passes.
std::string PictureMismatch(const std::string& label, const RgbPicture& actual, const RgbPicture& reference,
                            const PictureThresholds& thresholds) {
    const double similarity = Ssim(actual, reference);
    const double tile = WorstTileSsim(actual, reference, kTileSize);
    const double shift = ColourShift(actual, reference);
    std::printf("%s: SSIM %.4f (at least %.2f passes), worst tile %.4f (at least %.2f), colour shift %.4f (at most "
                "%.2f)\n",
                label.c_str(), similarity, thresholds.similarEnough, tile, thresholds.tileEnough, shift,
                kLargestColourShift);
    std::string mismatch;
    // The limits pass at equality: with similarEnough 0.99, an SSIM of exactly 0.99 adds nothing.
    if (similarity < thresholds.similarEnough) {
        mismatch += "SSIM " + std::to_string(similarity) + " is below " + std::to_string(thresholds.similarEnough) +
                    "; ";
    }
    if (tile < thresholds.tileEnough) {
        mismatch += "a tile's SSIM " + std::to_string(tile) + " is below " + std::to_string(thresholds.tileEnough) +
                    "; ";
    }
    // The colour limit is the shared kLargestColourShift, not a field of thresholds: a picture 10%
    // darker gives 0.1, above 0.03, and fails whatever thresholds are passed.
    if (shift > kLargestColourShift) {
        mismatch += "a channel's mean shifted by " + std::to_string(shift) + ", more than " +
                    std::to_string(kLargestColourShift) + "; ";
    }
    return mismatch;
}

namespace {

// Both sides of every comparison are read through this and forced to exactly 400 x 300 whatever
// their aspect, so their sizes match whenever both reads succeed.
RgbPicture ReadCompared(const fs::path& file) { return ReadPicture(file, kComparedWidth, kComparedHeight); }

// Fails with the mismatch, keeping the picture and where it differs from `other`.
void FailKeeping(const std::string& mismatch, const RgbPicture& actual, const RgbPicture& other,
                 const fs::path& otherFile, const std::string& failedName) {
    const fs::path folder = fs::path(QUILLON_FAILED_PICTURES);
    fs::create_directories(folder);
    const fs::path picture = folder / (failedName + ".png");
    const fs::path difference = folder / (failedName + "-difference.png");
    // Because of &&, the difference image is written only after the picture was; the failure is
    // reported either way.
    const bool kept = WritePicture(actual, picture) && WritePicture(Difference(actual, other), difference);
    ADD_FAILURE() << mismatch << "against " << otherFile << "\nrendered: " << picture << "\ndifference: " << difference
                  << (kept ? "" : "\n(they could not be written there)");
}

}  // namespace

// Each ASSERT returns from this function only; a missing file stops it before any figure is
// measured or printed.
void ExpectPicturesAgree(const fs::path& rendered, const fs::path& other, const PictureThresholds& thresholds,
                         const std::string& failedName) {
    const RgbPicture actual = ReadCompared(rendered);
    ASSERT_FALSE(actual.Empty()) << "no picture at " << rendered;
    const RgbPicture expected = ReadCompared(other);
    ASSERT_FALSE(expected.Empty()) << "no picture at " << other;
    const std::string mismatch = PictureMismatch(failedName, actual, expected, thresholds);
    if (!mismatch.empty()) FailKeeping(mismatch, actual, expected, other, failedName);
}

void ExpectPictureLooksLikeReference(const fs::path& rendered, const fs::path& reference,
                                     const PictureThresholds& thresholds, const std::string& failedName) {
    // Only the exact value "1" rewrites references; any other value, "0" included, compares as
    // usual.
    const char* update = std::getenv("QUILLON_UPDATE_REFERENCES");
    if (update != nullptr && std::string(update) == "1") {
        const RgbPicture actual = ReadCompared(rendered);
        ASSERT_FALSE(actual.Empty()) << "no picture at " << rendered;
        // The reference is rewritten at the compared size, not at the size that was rendered.
        ASSERT_TRUE(WritePicture(actual, reference)) << reference;
        // FAIL returns here, so the comparison below is never made against the picture just
        // written.
        FAIL() << "QUILLON_UPDATE_REFERENCES=1 wrote the reference " << reference
               << ": look at it, commit it, and run again without QUILLON_UPDATE_REFERENCES";
    }
    ExpectPicturesAgree(rendered, reference, thresholds, failedName);
}

}  // namespace testing_support
