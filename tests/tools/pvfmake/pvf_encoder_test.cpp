// The PVF encoder judged by the bytes of the files it writes.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <zlib.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>

#include "platform/runtime_error.h"
#include "tests/tools/pvfmake/pvf_bytes.h"
#include "tools/pvfmake/cell_compressor.h"
#include "tools/pvfmake/pvf_encoder.h"
#include "tools/pvfmake/pvf_reader.h"

namespace {

namespace fs = std::filesystem;
using Frame = std::vector<std::uint8_t>;

// A picture of kPictureBytes bytes, each set to `value`.
Frame Filled(std::uint8_t value) { return Frame(pvf::kPictureBytes, value); }

// A picture whose every byte differs: changes anywhere touch every cell.
Frame Noise(unsigned variant) {
    Frame frame(pvf::kPictureBytes);
    // Noise(v) always gives the same bytes for the same v, so passing one variant twice makes a
    // frame repeat exactly.
    for (std::size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<std::uint8_t>((i * 2654435761u + variant * 40503u) >> 13);
    return frame;
}

using testing_pvf::CellRecord;
using testing_pvf::Read;
using testing_pvf::Records;
using testing_pvf::ExpectedBlock;
using testing_pvf::SumOfDifferences;

// For each frame in the file, the (column, row) of every cell it stores, in file order. An empty
// list means the frame stored no cell but still counts as a frame.
std::vector<std::vector<std::pair<int, int>>> CellsPerFrame(const std::string& bytes) {
    std::vector<std::vector<std::pair<int, int>>> frames;
    for (const auto& records : Records(bytes)) {
        frames.emplace_back();
        for (const CellRecord& cell : records) frames.back().emplace_back(cell.column, cell.row);
    }
    return frames;
}

// Unpacks one cell record with zlib and expects exactly 768 bytes: 16 lines of 48 bytes, which is
// 16 pixels of 3 bytes. Failures are EXPECTs, so the test goes on with whatever was unpacked.
std::array<std::uint8_t, 768> Inflate(const std::string& packed) {
    std::array<std::uint8_t, 768> block{};
    uLongf length = block.size();
    EXPECT_EQ(uncompress(block.data(), &length, reinterpret_cast<const Bytef*>(packed.data()), packed.size()), Z_OK);
    EXPECT_EQ(length, 768u);
    return block;
}

class PvfEncoder : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the trailing XXXXXX in place, so it needs the string's writable buffer.
        // Each test gets a fresh, empty folder, which FilesInFolder relies on.
        std::string pattern = (fs::temp_directory_path() / "pvf-encoder-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    // Runs even after a failed assertion, so no test leaves files behind.
    void TearDown() override { fs::remove_all(folder); }

    // The bytes of the file that an encoder with `workers` threads saves for these pictures.
    std::string Encode(const std::vector<Frame>& frames, unsigned workers = pvf::DefaultWorkers()) {
        // The counter gives each call its own path, so earlier files of the same test are kept and
        // are counted by FilesInFolder.
        const fs::path file = folder / ("encoded-" + std::to_string(encoded++) + ".pvf");
        pvf::PvfEncoder encoder(file.string(), workers);
        for (const Frame& frame : frames) encoder.AddFrame(frame.data());
        encoder.Save();
        return Read(file);
    }

    std::size_t FilesInFolder() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
    }

    fs::path folder;
    int encoded = 0;
};

TEST_F(PvfEncoder, AnEncoderWithoutFramesWritesCountAndEndMarker) {
    // With no frames, the file is a four-byte count of 0 followed directly by the FF FF FF FF end
    // marker.
    EXPECT_EQ(Encode({}), std::string("\0\0\0\0\xFF\xFF\xFF\xFF", 8));
}

TEST_F(PvfEncoder, AStillPictureIsStoredOnceInColumnMajorCellOrder) {
    auto frames = CellsPerFrame(Encode({Noise(1), Noise(1), Noise(1)}));
    ASSERT_EQ(frames.size(), 3u);
    ASSERT_EQ(frames[0].size(), 256u);
    // Index i is column i / 16 and row i % 16, so the column changes slowest; for example, i = 17
    // is cell (1, 1).
    for (int i = 0; i < 256; ++i) EXPECT_EQ(frames[0][i], std::make_pair(i / 16, i % 16));
    // The repeats differ from the stored version by 0, so they store no cells.
    EXPECT_TRUE(frames[1].empty());
    EXPECT_TRUE(frames[2].empty());
}

TEST_F(PvfEncoder, ACellIsStoredAgainFromADifferenceOf1500) {
    struct Case {
        int bytesRaised;  // each by 1, in cell (3, 5)
        bool stored;
    };
    for (Case c : {Case{1499, false}, Case{1500, true}}) {
        Frame second = Filled(100);
        // The 1500 bytes are spread over cell (3, 5) and raised by 2 where a byte has no room left.
        int remaining = c.bytesRaised;
        // With 1500, the loop raises 750 bytes by 2: 15 full cell lines plus the first 30 bytes of
        // the 16th. With 1499, it raises 749 bytes by 2 and one byte by 1. Starting from 100, no
        // byte wraps.
        for (int line = 0; line < 16 && remaining > 0; ++line) {
            for (int b = 0; b < 48 && remaining > 0; ++b) {
                // Picture row 5 * 16 + line, 768 bytes wide, from byte 3 * 48: that line of cell
                // column 3, row 5.
                std::uint8_t& byte = second[(5 * 16 + line) * 768 + 3 * 48 + b];
                int step = remaining >= 2 ? 2 : 1;
                byte = static_cast<std::uint8_t>(byte + step);
                remaining -= step;
            }
        }
        // The first frame stores every cell, so frames[1] lists only the cells whose difference
        // from it reaches the threshold.
        auto frames = CellsPerFrame(Encode({Filled(100), second}));
        std::vector<std::pair<int, int>> expected;
        if (c.stored) expected.emplace_back(3, 5);
        EXPECT_EQ(frames[1], expected) << c.bytesRaised;
    }
}

TEST_F(PvfEncoder, SmallStepsAddUpAgainstTheLastStoredVersion) {
    std::vector<Frame> frames;
    for (int i = 0; i < 6; ++i) frames.push_back(Filled(static_cast<std::uint8_t>(10 + i)));
    auto cells = CellsPerFrame(Encode(frames));
    // +1 a frame is 768 against the last frame but 1536 against the version stored two frames ago.
    const std::size_t expected[] = {256, 0, 256, 0, 256, 0};
    // Traced: 10 is stored; 11 is 768 away and skipped; 12 is 1536 from 10 and stored; 13 is 768
    // from 12 and skipped; and so on.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(cells[i].size(), expected[i]) << "frame " << i + 1;
}

TEST_F(PvfEncoder, BlocksHoldRedGreenBlueLinesInVideoFrameRowOrder) {
    Frame frame = Filled(0);
    frame[0] = 1;  // blue of the bottom-left pixel
    frame[1] = 2;
    frame[2] = 3;
    // Picture row 255, pixel 255: the last pixel of cell (15, 15).
    frame[(16 * 15 + 15) * 768 + (16 * 15 + 15) * 3] = 9;  // blue of the top-right pixel
    auto records = Records(Encode({frame}));
    ASSERT_EQ(records.size(), 1u);
    ASSERT_EQ(records[0].size(), 256u);
    const CellRecord& first = records[0].front();
    ASSERT_EQ(std::make_pair(first.column, first.row), std::make_pair(0, 0));
    auto block = Inflate(first.packed);
    // The block begins with red, green, blue, the reverse of the picture's byte order for a pixel.
    EXPECT_EQ(block[0], 3);
    EXPECT_EQ(block[1], 2);
    EXPECT_EQ(block[2], 1);
    const CellRecord& last = records[0].back();
    ASSERT_EQ(std::make_pair(last.column, last.row), std::make_pair(15, 15));
    // Picture row 255 ends the block of cell (15, 15). Block lines therefore follow the picture's
    // row order, and blue is each pixel's last byte.
    EXPECT_EQ(Inflate(last.packed)[767], 9);
}

TEST_F(PvfEncoder, CellsAreTheBytesOfZlibsCompress) {
    pvf::CellCompressor compressor;
    for (unsigned variant : {0u, 1u, 2u}) {
        Frame frame = variant == 0 ? Filled(7) : Noise(variant);
        // The first 768 picture bytes serve as one block. Filled(7) is uniform while Noise varies,
        // so both easy and hard input are compressed.
        std::span<const std::uint8_t> block(frame.data(), 768);
        // 3072 bytes leaves ample room for compress on 768 bytes. On return, length holds the
        // bytes actually used.
        std::array<std::uint8_t, 3072> expected{};
        uLongf length = expected.size();
        ASSERT_EQ(compress(expected.data(), &length, block.data(), block.size()), Z_OK);
        auto packed = compressor.Compress(block);
        // The compressor's output must equal zlib's compress at its default level, byte for byte.
        EXPECT_EQ(packed, std::vector<std::uint8_t>(expected.begin(), expected.begin() + length)) << variant;
    }
}

TEST_F(PvfEncoder, AReusedBufferIsCopiedOnEveryAdd) {
    std::vector<Frame> pictures = {Noise(1), Filled(50), Noise(2)};
    const fs::path file = folder / "reused.pvf";
    {
        pvf::PvfEncoder reused(file.string());
        Frame buffer(pvf::kPictureBytes);
        for (const Frame& picture : pictures) {
            buffer = picture;
            // One buffer is overwritten by the next picture, so AddFrame must copy the bytes.
            // Keeping the pointer would make every frame the last picture.
            reused.AddFrame(buffer.data());
        }
        // Zeroing the buffer before Save catches an encoder that reads pictures only when saving.
        std::fill(buffer.begin(), buffer.end(), 0);
        reused.Save();
    }
    EXPECT_EQ(Read(file), Encode(pictures));
}

// Workers finish out of order; the file must not show it, nor how many of them there were.
TEST_F(PvfEncoder, EveryNumberOfWorkersWritesTheSameBytes) {
    std::vector<Frame> pictures;
    // Pairs of frames share Noise(i / 2), and every fifth frame is Filled(i): 0 and 1 are
    // Noise(0), 4 is Filled(4), 5 is Noise(2), 6 and 7 are Noise(3). This mixes frames that store
    // every cell with frames that store none.
    for (unsigned i = 0; i < 40; ++i) pictures.push_back(i % 5 == 4 ? Filled(static_cast<std::uint8_t>(i)) : Noise(i / 2));
    const std::string alone = Encode(pictures, 0);
    ASSERT_EQ(CellsPerFrame(alone).size(), 40u);
    // EXPECT_TRUE on == keeps a failure from printing both whole files.
    for (unsigned workers : {1u, 2u, 5u}) EXPECT_TRUE(Encode(pictures, workers) == alone) << workers << " workers";
}

TEST_F(PvfEncoder, SavingTwiceWritesTheSameFileTwiceAndAFileOnceSavedNeverChanges) {
    const fs::path file = folder / "clip.pvf";
    pvf::PvfEncoder encoder(file.string());
    encoder.AddFrame(Noise(1).data());
    encoder.AddFrame(Noise(2).data());
    encoder.Save();
    const std::string once = Read(file);
    EXPECT_EQ(once, Encode({Noise(1), Noise(2)}));
    // Removing the file first shows that the second Save writes the whole file again.
    fs::remove(file);
    encoder.Save();
    EXPECT_EQ(Read(file), once);

    // Frames added after a save go into the next save only.
    fs::rename(file, folder / "kept.pvf");
    encoder.AddFrame(Noise(3).data());
    encoder.Save();
    // The renamed copy keeps the two-frame bytes, so the third frame reaches only the new file.
    EXPECT_EQ(Read(folder / "kept.pvf"), once);
    // A save does not clear the frames added before it.
    EXPECT_EQ(Read(file), Encode({Noise(1), Noise(2), Noise(3)}));
}

TEST_F(PvfEncoder, AnEncoderDroppedWithoutSaveLeavesNoFile) {
    for (unsigned workers : {0u, 2u}) {
        {
            pvf::PvfEncoder encoder((folder / "dropped.pvf").string(), workers);
            for (unsigned i = 0; i < 12; ++i) encoder.AddFrame(Noise(i).data());
        }
        // Destroying the encoder without Save must write nothing into the folder, not even a
        // partial file.
        EXPECT_EQ(FilesInFolder(), 0u) << workers << " workers";
    }
}

// The disk fills up: writes beyond 4 KB are refused, while frames are added or only when saving.
TEST_F(PvfEncoder, ARefusedWriteRaisesErrorWritingToStreamAndKeepsTheEarlierFile) {
    for (bool fullWhileAdding : {true, false}) {
        const auto file = (folder / "clip.pvf").string();
        // The earlier file at the same path must survive a failed save unchanged.
        std::ofstream(file) << "earlier";
        pvf::PvfEncoder encoder(file);
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit small = old;
        // Only the soft limit drops to 4096 bytes; `old` is kept so it can be restored.
        small.rlim_cur = 4096;
        // Without this the kernel ends the test program at the first refused write.
        const sighandler_t oldHandler = signal(SIGXFSZ, SIG_IGN);
        // When true, writes are already refused while frames are added; when false, they are
        // refused only from Save on.
        if (fullWhileAdding) setrlimit(RLIMIT_FSIZE, &small);
        for (unsigned i = 0; i < 4; ++i) encoder.AddFrame(Noise(i).data());
        setrlimit(RLIMIT_FSIZE, &small);
        std::vector<std::string> messages;
        // A second save after a failed one must fail again with the same message.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                encoder.Save();
                messages.push_back("saved");
            } catch (const platform::RuntimeError& error) {
                messages.push_back(error.what());
            }
        }
        // Restored before the checks, so the next case's write of "earlier" and the later tests
        // run without the limit.
        setrlimit(RLIMIT_FSIZE, &old);
        signal(SIGXFSZ, oldHandler);
        EXPECT_EQ(messages, std::vector<std::string>(2, "Error writing to stream")) << fullWhileAdding;
        EXPECT_EQ(Read(file), "earlier");
        // A single file means no partly written file was left beside the earlier one.
        EXPECT_EQ(FilesInFolder(), 1u);
    }
}

TEST_F(PvfEncoder, SavingIntoAMissingFolderNamesTheFile) {
    const auto file = (folder / "no-such-folder" / "clip.pvf").string();
    pvf::PvfEncoder encoder(file);
    encoder.AddFrame(Noise(1).data());
    try {
        encoder.Save();
        FAIL() << "no error raised";
    } catch (const platform::RuntimeError& error) {
        EXPECT_NE(std::string(error.what()).find("Cannot create \"" + file + "\""), std::string::npos) << error.what();
    }
}

TEST_F(PvfEncoder, TheReaderRebuildsEveryFrameFromAFileOrFromMemory) {
    // The repeated Noise(1) stores no cells. Filled(31) is 768 from the stored Filled(30) and is
    // skipped too, so the reader must keep earlier pixels.
    std::vector<Frame> pictures = {Noise(1), Noise(1), Filled(30), Filled(31), Noise(4)};
    const std::string bytes = Encode(pictures);
    const auto file = (folder / "frames.pvf").string();
    std::ofstream(file, std::ios::binary) << bytes;

    pvf::PvfReader fromFile(file);
    // Both readers read the same bytes; "memory" is the name the memory reader uses in its
    // messages.
    pvf::PvfReader fromMemory(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), "memory");
    for (pvf::PvfReader* reader : {&fromFile, &fromMemory}) {
        ASSERT_EQ(reader->FrameCount(), 5);
        for (const Frame& picture : pictures) {
            ASSERT_TRUE(reader->NextFrame());
            // Unchanged cells keep their last stored pixels, so each rebuilt cell is within the threshold.
            for (int column = 0; column < 16; ++column) {
                for (int row = 0; row < 16; ++row) {
                    EXPECT_LT(SumOfDifferences(ExpectedBlock(picture.data(), column, row), reader->Block(column, row)), 1500);
                }
            }
        }
        // After the fifth frame, NextFrame returns false instead of throwing.
        EXPECT_FALSE(reader->NextFrame());
    }
}

TEST_F(PvfEncoder, TheReaderNamesWhatIsWrongWithABrokenFile) {
    std::string bytes = Encode({Noise(1)});
    struct Case {
        const char* name;
        std::string bytes;
        const char* problem;
    };
    // Dropping 100 bytes loses the end marker and part of the last cell. Dropping 4 loses only the
    // end marker. Bytes 8 to 11 set to 16 give a cell at column 16, one past the last column, 15.
    const Case cases[] = {
        {"cut", bytes.substr(0, bytes.size() - 100), "a cell cut short"},
        {"no end", bytes.substr(0, bytes.size() - 4), "the file ends before the end marker"},
        {"bad column", bytes.substr(0, 8) + std::string("\x10\0\0\0", 4) + bytes.substr(12), "a cell at (16, 0)"},
    };
    for (const Case& c : cases) {
        pvf::PvfReader reader(std::span(reinterpret_cast<const std::uint8_t*>(c.bytes.data()), c.bytes.size()), c.name);
        try {
            // The error may come at any frame, so frames are read until one throws.
            while (reader.NextFrame()) {
            }
            FAIL() << c.name << ": no error raised";
        } catch (const platform::RuntimeError& error) {
            EXPECT_NE(std::string(error.what()).find(std::string("\"") + c.name + "\" is not a valid PVF file: " + c.problem),
                      std::string::npos)
                << error.what();
        }
    }
}

}  // namespace
