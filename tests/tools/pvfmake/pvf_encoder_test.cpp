// The PVF encoder judged by the bytes of the files it writes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <zlib.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>

#include "platform/runtime_error.h"
#include "tools/pvfmake/cell_compressor.h"
#include "tools/pvfmake/pvf_encoder.h"
#include "tools/pvfmake/pvf_reader.h"

namespace {

using Frame = std::vector<std::uint8_t>;

Frame Filled(std::uint8_t value) { return Frame(pvf::kPictureBytes, value); }

// A picture whose every byte differs: changes anywhere touch every cell.
Frame Noise(unsigned variant) {
    Frame frame(pvf::kPictureBytes);
    for (std::size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<std::uint8_t>((i * 2654435761u + variant * 40503u) >> 13);
    return frame;
}

std::string Encode(const std::vector<Frame>& frames) {
    pvf::PvfEncoder encoder;
    for (const Frame& frame : frames) encoder.AddFrame(frame.data());
    std::ostringstream out;
    encoder.Write(out);
    return out.str();
}

std::int32_t IntAt(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return static_cast<std::int32_t>(value);
}

// The cells (column, row) each frame record of a PVF file lists.
std::vector<std::vector<std::pair<int, int>>> CellsPerFrame(const std::string& bytes) {
    std::vector<std::vector<std::pair<int, int>>> frames(IntAt(bytes, 0));
    std::size_t at = 4;
    for (auto& cells : frames) {
        std::int32_t count = IntAt(bytes, at);
        at += 4;
        for (std::int32_t i = 0; i < count; ++i) {
            cells.emplace_back(IntAt(bytes, at), IntAt(bytes, at + 4));
            at += 12 + IntAt(bytes, at + 8);
        }
    }
    EXPECT_EQ(IntAt(bytes, at), -1);
    EXPECT_EQ(at + 4, bytes.size());
    return frames;
}

TEST(PvfEncoder, AnEncoderWithoutFramesWritesCountAndEndMarker) {
    EXPECT_EQ(Encode({}), std::string("\0\0\0\0\xFF\xFF\xFF\xFF", 8));
}

TEST(PvfEncoder, AStillPictureIsStoredOnceInColumnMajorCellOrder) {
    auto frames = CellsPerFrame(Encode({Noise(1), Noise(1), Noise(1)}));
    ASSERT_EQ(frames.size(), 3u);
    ASSERT_EQ(frames[0].size(), 256u);
    for (int i = 0; i < 256; ++i) EXPECT_EQ(frames[0][i], std::make_pair(i / 16, i % 16));
    EXPECT_TRUE(frames[1].empty());
    EXPECT_TRUE(frames[2].empty());
}

TEST(PvfEncoder, ACellIsStoredAgainFromADifferenceOf1500) {
    struct Case {
        int bytesRaised;  // each by 1, in cell (3, 5)
        bool stored;
    };
    for (Case c : {Case{1499, false}, Case{1500, true}}) {
        Frame second = Filled(100);
        // The 1500 bytes are spread over cell (3, 5) and raised by 2 where a byte has no room left.
        int remaining = c.bytesRaised;
        for (int line = 0; line < 16 && remaining > 0; ++line) {
            for (int b = 0; b < 48 && remaining > 0; ++b) {
                std::uint8_t& byte = second[(5 * 16 + line) * 768 + 3 * 48 + b];
                int step = remaining >= 2 ? 2 : 1;
                byte = static_cast<std::uint8_t>(byte + step);
                remaining -= step;
            }
        }
        auto frames = CellsPerFrame(Encode({Filled(100), second}));
        std::vector<std::pair<int, int>> expected;
        if (c.stored) expected.emplace_back(3, 5);
        EXPECT_EQ(frames[1], expected) << c.bytesRaised;
    }
}

TEST(PvfEncoder, SmallStepsAddUpAgainstTheLastStoredVersion) {
    std::vector<Frame> frames;
    for (int i = 0; i < 6; ++i) frames.push_back(Filled(static_cast<std::uint8_t>(10 + i)));
    auto cells = CellsPerFrame(Encode(frames));
    // +1 a frame is 768 against the last frame but 1536 against the version stored two frames ago.
    const std::size_t expected[] = {256, 0, 256, 0, 256, 0};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(cells[i].size(), expected[i]) << "frame " << i + 1;
}

TEST(PvfEncoder, BlocksHoldRedGreenBlueLinesInVideoFrameRowOrder) {
    Frame frame = Filled(0);
    frame[0] = 1;  // blue of the bottom-left pixel
    frame[1] = 2;
    frame[2] = 3;
    frame[(16 * 15 + 15) * 768 + (16 * 15 + 15) * 3] = 9;  // blue of the top-right pixel
    std::string bytes = Encode({frame});
    // The first cell record: (0, 0), length, then a zlib stream of the block.
    ASSERT_EQ(IntAt(bytes, 8), 0);
    ASSERT_EQ(IntAt(bytes, 12), 0);
    std::array<std::uint8_t, 768> block{};
    uLongf length = block.size();
    ASSERT_EQ(uncompress(block.data(), &length, reinterpret_cast<const Bytef*>(bytes.data() + 20), IntAt(bytes, 16)), Z_OK);
    EXPECT_EQ(length, 768u);
    EXPECT_EQ(block[0], 3);
    EXPECT_EQ(block[1], 2);
    EXPECT_EQ(block[2], 1);

    pvf::PvfEncoder encoder;
    encoder.AddFrame(frame.data());
    const pvf::Cell& last = encoder.Frames()[0].changedCells.back();
    ASSERT_EQ(last.column, 15);
    ASSERT_EQ(last.row, 15);
    length = block.size();
    ASSERT_EQ(uncompress(block.data(), &length, last.packed.data(), last.packed.size()), Z_OK);
    EXPECT_EQ(block[767], 9);
}

TEST(PvfEncoder, CellsAreTheBytesOfZlibsCompress) {
    pvf::CellCompressor compressor;
    for (unsigned variant : {0u, 1u, 2u}) {
        Frame frame = variant == 0 ? Filled(7) : Noise(variant);
        std::span<const std::uint8_t> block(frame.data(), 768);
        std::array<std::uint8_t, 3072> expected{};
        uLongf length = expected.size();
        ASSERT_EQ(compress(expected.data(), &length, block.data(), block.size()), Z_OK);
        auto packed = compressor.Compress(block);
        EXPECT_EQ(packed, std::vector<std::uint8_t>(expected.begin(), expected.begin() + length)) << variant;
    }
}

TEST(PvfEncoder, AReusedBufferIsCopiedOnEveryAdd) {
    std::vector<Frame> pictures = {Noise(1), Filled(50), Noise(2)};
    pvf::PvfEncoder reused;
    Frame buffer(pvf::kPictureBytes);
    for (const Frame& picture : pictures) {
        buffer = picture;
        reused.AddFrame(buffer.data());
    }
    std::fill(buffer.begin(), buffer.end(), 0);
    std::ostringstream out;
    reused.Write(out);
    EXPECT_EQ(out.str(), Encode(pictures));
}

class RefusingBuffer : public std::streambuf {
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(PvfEncoder, ARefusedWriteRaisesErrorWritingToStream) {
    pvf::PvfEncoder encoder;
    encoder.AddFrame(Noise(3).data());
    RefusingBuffer refusing;
    std::ostream out(&refusing);
    try {
        encoder.Write(out);
        FAIL() << "no error raised";
    } catch (const platform::RuntimeError& error) {
        EXPECT_STREQ(error.what(), "Error writing to stream");
    }
}

class SaveFolder : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("pvf-save-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

TEST_F(SaveFolder, AFailedSaveLeavesTheEarlierFileAsItWas) {
    const auto file = (folder / "clip.pvf").string();
    std::ofstream(file) << "earlier";
    pvf::PvfEncoder encoder;
    for (unsigned i = 0; i < 4; ++i) encoder.AddFrame(Noise(i).data());
    // The disk fills up: writes beyond 4 KB are refused.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    std::string message;
    try {
        encoder.Save(file);
    } catch (const platform::RuntimeError& error) {
        message = error.what();
    }
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_EQ(message, "Error writing to stream");
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "earlier");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

TEST_F(SaveFolder, SavingIntoAMissingFolderNamesTheFile) {
    pvf::PvfEncoder encoder;
    const auto file = (folder / "no-such-folder" / "clip.pvf").string();
    try {
        encoder.Save(file);
        FAIL() << "no error raised";
    } catch (const platform::RuntimeError& error) {
        EXPECT_NE(std::string(error.what()).find(file), std::string::npos) << error.what();
    }
}

TEST_F(SaveFolder, TheReaderRebuildsEveryFrame) {
    std::vector<Frame> pictures = {Noise(1), Noise(1), Filled(30), Filled(31), Noise(4)};
    pvf::PvfEncoder encoder;
    for (const Frame& picture : pictures) encoder.AddFrame(picture.data());
    const auto file = (folder / "frames.pvf").string();
    encoder.Save(file);

    pvf::PvfReader reader(file);
    ASSERT_EQ(reader.FrameCount(), 5);
    for (const Frame& picture : pictures) {
        ASSERT_TRUE(reader.NextFrame());
        // Unchanged cells keep their last stored pixels, so each rebuilt cell is within the threshold.
        for (int column = 0; column < 16; ++column) {
            for (int row = 0; row < 16; ++row) {
                pvf::PixelBlock expected;
                pvf::CutCell(picture.data(), column, row, expected);
                EXPECT_LT(pvf::BlockDifference(expected, reader.Block(column, row)), pvf::kChangeThreshold);
            }
        }
    }
    EXPECT_FALSE(reader.NextFrame());
}

TEST_F(SaveFolder, TheReaderNamesWhatIsWrongWithABrokenFile) {
    const auto file = (folder / "cut.pvf").string();
    pvf::PvfEncoder encoder;
    encoder.AddFrame(Noise(1).data());
    encoder.Save(file);
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 100);
    pvf::PvfReader reader(file);
    try {
        reader.NextFrame();
        FAIL() << "no error raised";
    } catch (const platform::RuntimeError& error) {
        EXPECT_NE(std::string(error.what()).find("is not a valid PVF file"), std::string::npos) << error.what();
    }
}

}  // namespace
