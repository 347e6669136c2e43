// SSIM over luminance windows, and picture files through ImageMagick's convert.
#include "tests/support/picture_similarity.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "tests/support/x11_driver.h"

namespace testing_support {

namespace {

constexpr int kWindow = 8;
constexpr int kStride = 4;
constexpr double kC1 = (0.01 * 255) * (0.01 * 255);
constexpr double kC2 = (0.03 * 255) * (0.03 * 255);

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// A raw file beside `near`, named for this process.
std::filesystem::path RawFileFor(const std::filesystem::path& near) {
    return near.string() + "." + std::to_string(getpid()) + ".rgb";
}

std::vector<double> Luminance(const RgbPicture& picture) {
    std::vector<double> luma(static_cast<size_t>(picture.width) * picture.height);
    for (size_t i = 0; i < luma.size(); ++i) {
        const unsigned char* p = &picture.rgb[i * 3];
        luma[i] = 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
    }
    return luma;
}

double WindowSsim(const std::vector<double>& a, const std::vector<double>& b, int width, int left, int top) {
    double sumA = 0, sumB = 0, sumAA = 0, sumBB = 0, sumAB = 0;
    for (int y = top; y < top + kWindow; ++y) {
        for (int x = left; x < left + kWindow; ++x) {
            double va = a[static_cast<size_t>(y) * width + x];
            double vb = b[static_cast<size_t>(y) * width + x];
            sumA += va;
            sumB += vb;
            sumAA += va * va;
            sumBB += vb * vb;
            sumAB += va * vb;
        }
    }
    constexpr double n = kWindow * kWindow;
    double meanA = sumA / n, meanB = sumB / n;
    double varianceA = sumAA / n - meanA * meanA;
    double varianceB = sumBB / n - meanB * meanB;
    double covariance = sumAB / n - meanA * meanB;
    return ((2 * meanA * meanB + kC1) * (2 * covariance + kC2)) /
           ((meanA * meanA + meanB * meanB + kC1) * (varianceA + varianceB + kC2));
}

}  // namespace

RgbPicture ReadPicture(const std::filesystem::path& file, int width, int height) {
    RgbPicture picture;
    if (!std::filesystem::exists(file)) return picture;
    std::string scale;
    if (width > 0 && height > 0) {
        picture.width = width;
        picture.height = height;
        scale = " -resize " + std::to_string(width) + "x" + std::to_string(height) + "!";
    } else {
        std::istringstream size(Run("identify -format '%w %h' " + Quoted(file)));
        size >> picture.width >> picture.height;
    }
    std::filesystem::path raw = RawFileFor(file);
    Run("convert " + Quoted(file) + scale + " -depth 8 " + Quoted("rgb:" + raw.string()));
    std::ifstream in(raw, std::ios::binary);
    picture.rgb.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::filesystem::remove(raw);
    if (picture.width <= 0 || picture.rgb.size() != static_cast<size_t>(picture.width) * picture.height * 3)
        picture = RgbPicture{};
    return picture;
}

bool WritePicture(const RgbPicture& picture, const std::filesystem::path& file) {
    std::filesystem::path raw = RawFileFor(file);
    std::ofstream(raw, std::ios::binary)
        .write(reinterpret_cast<const char*>(picture.rgb.data()), static_cast<std::streamsize>(picture.rgb.size()));
    Run("convert -size " + std::to_string(picture.width) + "x" + std::to_string(picture.height) + " -depth 8 " +
        Quoted("rgb:" + raw.string()) + " " + Quoted(file));
    std::filesystem::remove(raw);
    return std::filesystem::exists(file);
}

double Ssim(const RgbPicture& a, const RgbPicture& b) {
    if (a.Empty() || b.Empty() || a.width != b.width || a.height != b.height) return 0;
    std::vector<double> lumaA = Luminance(a), lumaB = Luminance(b);
    double sum = 0;
    int windows = 0;
    for (int top = 0; top + kWindow <= a.height; top += kStride) {
        for (int left = 0; left + kWindow <= a.width; left += kStride) {
            sum += WindowSsim(lumaA, lumaB, a.width, left, top);
            ++windows;
        }
    }
    return windows > 0 ? sum / windows : 0;
}

RgbPicture Difference(const RgbPicture& a, const RgbPicture& b) {
    RgbPicture difference = a;
    for (size_t i = 0; i + 2 < difference.rgb.size() && i + 2 < b.rgb.size(); i += 3) {
        int largest = 0;
        for (size_t c = 0; c < 3; ++c) largest = std::max(largest, std::abs(a.rgb[i + c] - b.rgb[i + c]));
        unsigned char dim = static_cast<unsigned char>((a.rgb[i] + a.rgb[i + 1] + a.rgb[i + 2]) / 12);
        difference.rgb[i] = static_cast<unsigned char>(std::min(255, dim + 4 * largest));
        difference.rgb[i + 1] = dim;
        difference.rgb[i + 2] = dim;
    }
    return difference;
}

}  // namespace testing_support
