// Reading the bytes of a PVF file in tests, straight from the format rather than through the reader.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace testing_pvf {

inline std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline std::int32_t IntAt(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return static_cast<std::int32_t>(value);
}

struct CellRecord {
    int column;
    int row;
    std::string packed;
};

// The cell records of each frame record, after checking that the end marker closes the file.
inline std::vector<std::vector<CellRecord>> Records(const std::string& bytes) {
    std::vector<std::vector<CellRecord>> frames(IntAt(bytes, 0));
    std::size_t at = 4;
    for (auto& cells : frames) {
        const std::int32_t count = IntAt(bytes, at);
        at += 4;
        for (std::int32_t i = 0; i < count; ++i) {
            const std::int32_t length = IntAt(bytes, at + 8);
            cells.push_back({IntAt(bytes, at), IntAt(bytes, at + 4), bytes.substr(at + 12, length)});
            at += 12 + length;
        }
    }
    EXPECT_EQ(IntAt(bytes, at), -1);
    EXPECT_EQ(at + 4, bytes.size());
    return frames;
}

// Cell (column, row) of a VideoFrame as the format lays it out: 16 lines of red, green, blue, in the
// VideoFrame's own row order; written out here from the layout, not taken from the encoder.
inline std::array<std::uint8_t, 768> ExpectedBlock(const std::uint8_t* picture, int column, int row) {
    std::array<std::uint8_t, 768> block{};
    for (int dy = 0; dy < 16; ++dy) {
        for (int dx = 0; dx < 16; ++dx) {
            const std::size_t source = (row * 16 + dy) * 768 + (column * 16 + dx) * 3;
            block[dy * 48 + dx * 3 + 0] = picture[source + 2];
            block[dy * 48 + dx * 3 + 1] = picture[source + 1];
            block[dy * 48 + dx * 3 + 2] = picture[source + 0];
        }
    }
    return block;
}

inline int SumOfDifferences(const std::array<std::uint8_t, 768>& a, const std::array<std::uint8_t, 768>& b) {
    int sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) sum += a[i] > b[i] ? a[i] - b[i] : b[i] - a[i];
    return sum;
}

}  // namespace testing_pvf
