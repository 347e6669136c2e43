// SSIM over the windows of each colour channel, channel means, and picture files through ImageMagick's convert.
#include "tests/support/picture_similarity.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "tests/support/x11_driver.h"

namespace testing_support {

namespace {

// Windows of 8 laid every 4 pixels overlap by half, so a pixel away from the edges lies in two
// windows each way, four in all.
constexpr int kWindow = 8;
constexpr int kStride = 4;
// These come to about 6.5 and 58.5 and keep the ratio finite for flat windows: two all-black
// windows score (kC1 · kC2) / (kC1 · kC2) = 1.
constexpr double kC1 = (0.01 * 255) * (0.01 * 255);
constexpr double kC2 = (0.03 * 255) * (0.03 * 255);

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// A raw file beside `near`, named for this process.
std::filesystem::path RawFileFor(const std::filesystem::path& near) {
    // The process id keeps parallel test processes apart: a.png read in process 1234 goes through
    // a.png.1234.rgb.
    return near.string() + "." + std::to_string(getpid()) + ".rgb";
}

// Every measure checks this first, since the window code indexes both pictures with a's width
// alone.
bool Comparable(const RgbPicture& a, const RgbPicture& b) {
    return !a.Empty() && !b.Empty() && a.width == b.width && a.height == b.height;
}

// One colour channel (0 red, 1 green, 2 blue) of the picture.
std::vector<double> Channel(const RgbPicture& picture, size_t channel) {
    std::vector<double> values(static_cast<size_t>(picture.width) * picture.height);
    for (size_t i = 0; i < values.size(); ++i) values[i] = picture.rgb[i * 3 + channel];
    return values;
}

double ChannelMean(const RgbPicture& picture, size_t channel) {
    double sum = 0;
    // Steps through every third byte from the channel's offset; ColourShift calls it only on
    // pictures that passed Comparable, so the count it divides by is never zero.
    for (size_t i = channel; i < picture.rgb.size(); i += 3) sum += picture.rgb[i];
    return sum / static_cast<double>(picture.rgb.size() / 3);
}

// Sums the window in one pass and takes population moments, dividing by 64; ScoreWindows keeps the
// window inside the picture. Identical windows have equal means and a covariance equal to each
// variance, so numerator and denominator match and the score is 1.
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

// The SSIM of every window, the mean over the three channels, row by row.
struct WindowScores {
    int columns = 0;
    int rows = 0;
    std::vector<double> scores;

    // The mean over windows [firstColumn, endColumn) x [firstRow, endRow); 1 for none.
    double MeanOver(int firstColumn, int firstRow, int endColumn, int endRow) const {
        double sum = 0;
        int count = 0;
        for (int row = firstRow; row < endRow; ++row) {
            for (int column = firstColumn; column < endColumn; ++column) {
                sum += scores[static_cast<size_t>(row) * columns + column];
                ++count;
            }
        }
        // An empty range scores 1, so it never lowers a minimum taken over ranges.
        return count > 0 ? sum / count : 1;
    }
};

WindowScores ScoreWindows(const RgbPicture& a, const RgbPicture& b) {
    WindowScores windows;
    // At 400 x 300 this gives (400 − 8) / 4 + 1 = 99 columns and (300 − 8) / 4 + 1 = 74 rows, the
    // last window ending on the last pixel; a picture under 8 pixels wide or high has no windows
    // and scores 1.
    windows.columns = a.width >= kWindow ? (a.width - kWindow) / kStride + 1 : 0;
    windows.rows = a.height >= kWindow ? (a.height - kWindow) / kStride + 1 : 0;
    windows.scores.assign(static_cast<size_t>(windows.columns) * windows.rows, 0);
    for (size_t channel = 0; channel < 3; ++channel) {
        const std::vector<double> channelA = Channel(a, channel), channelB = Channel(b, channel);
        for (int row = 0; row < windows.rows; ++row) {
            for (int column = 0; column < windows.columns; ++column) {
                // Each channel adds a third of its score, so after the loop every entry is the
                // mean of red, green and blue.
                windows.scores[static_cast<size_t>(row) * windows.columns + column] +=
                    WindowSsim(channelA, channelB, a.width, column * kStride, row * kStride) / 3;
            }
        }
    }
    return windows;
}

}  // namespace

RgbPicture ReadPicture(const std::filesystem::path& file, int width, int height) {
    RgbPicture picture;
    // A missing file gives an empty picture without running any command.
    if (!std::filesystem::exists(file)) return picture;
    std::string scale;
    // Given a size, the picture takes it and the trailing ! makes convert scale to exactly that
    // size, ignoring aspect; otherwise identify supplies the file's own size.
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
    // The bytes read must fill width x height x 3 exactly; a conversion that left no raw file, or
    // a size that could not be read, yields an empty picture.
    if (picture.width <= 0 || picture.rgb.size() != static_cast<size_t>(picture.width) * picture.height * 3)
        picture = RgbPicture{};
    return picture;
}

bool WritePicture(const RgbPicture& picture, const std::filesystem::path& file) {
    std::filesystem::path raw = RawFileFor(file);
    // Raw RGB carries no header, so the size and depth passed to convert are what tell it how to
    // read these bytes.
    std::ofstream(raw, std::ios::binary)
        .write(reinterpret_cast<const char*>(picture.rgb.data()), static_cast<std::streamsize>(picture.rgb.size()));
    Run("convert -size " + std::to_string(picture.width) + "x" + std::to_string(picture.height) + " -depth 8 " +
        Quoted("rgb:" + raw.string()) + " " + Quoted(file));
    std::filesystem::remove(raw);
    return std::filesystem::exists(file);
}

double Ssim(const RgbPicture& a, const RgbPicture& b) {
    if (!Comparable(a, b)) return 0;
    const WindowScores scores = ScoreWindows(a, b);
    return scores.MeanOver(0, 0, scores.columns, scores.rows);
}

double WorstTileSsim(const RgbPicture& a, const RgbPicture& b, int tileSize) {
    if (!Comparable(a, b)) return 0;
    const WindowScores scores = ScoreWindows(a, b);
    // The picture in strips of half a tile each way; a tile spans two strips and the next one starts a
    // strip further on, so that whatever fits in half a tile lies wholly within one tile, wherever it is.
    const int columns = 2 * std::max(1, a.width / tileSize), rows = 2 * std::max(1, a.height / tileSize);
    // Starting at 1 keeps the result at most 1; a picture smaller than a tile still gets two
    // strips each way, so one tile covers it whole.
    double worst = 1;
    // At 400 x 300 with tiles of 50 there are 16 strips across and 12 down, so 15 x 11 = 165
    // tiles; tile (0, 0) covers windows [0, 12) of 99 across, since 2 · 99 / 16 floors to 12, and
    // [0, 12) of 74 down.
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            worst = std::min(worst, scores.MeanOver(column * scores.columns / columns, row * scores.rows / rows,
                                                    (column + 2) * scores.columns / columns,
                                                    (row + 2) * scores.rows / rows));
        }
    }
    return worst;
}

double ColourShift(const RgbPicture& a, const RgbPicture& b) {
    // Returning 1 for pictures that cannot be compared puts them over the 0.03 colour limit.
    if (!Comparable(a, b)) return 1;
    double largest = 0;
    // For example, b's red mean of 200 against a's 180 gives 20 / 200 = 0.1.
    for (size_t channel = 0; channel < 3; ++channel) {
        const double meanB = ChannelMean(b, channel);
        // Against a channel that is black in b, a shift is counted in levels.
        largest = std::max(largest, std::fabs(ChannelMean(a, channel) - meanB) / std::max(meanB, 1.0));
    }
    return largest;
}

RgbPicture Difference(const RgbPicture& a, const RgbPicture& b) {
    // Starting from a copy of a gives the result a's size; if b is shorter, pixels past its end
    // keep a's own colours.
    RgbPicture difference = a;
    for (size_t i = 0; i + 2 < difference.rgb.size() && i + 2 < b.rgb.size(); i += 3) {
        int largest = 0;
        for (size_t c = 0; c < 3; ++c) largest = std::max(largest, std::abs(a.rgb[i + c] - b.rgb[i + c]));
        // dim is the pixel's grey average over 4: an unchanged grey of 100 becomes 25 in every
        // channel, and a pixel off by 75 in any channel gets red min(255, 25 + 300) = 255.
        unsigned char dim = static_cast<unsigned char>((a.rgb[i] + a.rgb[i + 1] + a.rgb[i + 2]) / 12);
        difference.rgb[i] = static_cast<unsigned char>(std::min(255, dim + 4 * largest));
        difference.rgb[i + 1] = dim;
        difference.rgb[i + 2] = dim;
    }
    return difference;
}

}  // namespace testing_support
