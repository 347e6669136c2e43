// pvfmake as users run it: from another folder, on real and broken videos and libraries.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>

#include "tests/engine/content/video/test_videos.h"
#include "tests/tools/pvfmake/pvf_bytes.h"
#include "tools/pvfmake/pvf_reader.h"

namespace {

namespace fs = std::filesystem;
using testing_video::ScratchFolder;

// The exit status of one run, with everything it wrote to standard output and standard error.
struct ProgramRun {
    int status;
    std::string out;
    std::string err;
};

// A program folder of its own holding pvfmake and the given video library as libQuillon2.so.
// Every cell of the reader's current frame within the converter's threshold (1500) of the reference picture.
testing::AssertionResult CellsWithinThreshold(const std::uint8_t* reference, const pvf::PvfReader& reader) {
    // Stops at the first cell whose sum of differences is 1500 or more and names that cell and its
    // difference, so ASSERT_TRUE shows where a frame went wrong.
    for (int column = 0; column < 16; ++column) {
        for (int row = 0; row < 16; ++row) {
            int difference =
                testing_pvf::SumOfDifferences(testing_pvf::ExpectedBlock(reference, column, row), reader.Block(column, row));
            if (difference >= 1500) {
                return testing::AssertionFailure() << "cell " << column << ", " << row << " differs by " << difference;
            }
        }
    }
    return testing::AssertionSuccess();
}

class PvfmakeProgram : public ::testing::Test {
protected:
    // pvfmake runs from the start folder, which is kept apart from the program folder so the tests
    // can see where the output lands.
    void SetUp() override { fs::create_directories(start); }

    void InstallProgram(const std::string& videoLibrary) {
        fs::create_directories(program);
        // copy_file throws if the target exists, so installing twice needs the program folder
        // removed first.
        fs::copy_file(fs::path(QUILLON_OUTPUT_DIR) / "pvfmake", program / "pvfmake");
        // An empty name installs pvfmake with no video library.
        if (videoLibrary.empty()) return;
        // Whatever library is named is installed as libQuillon2.so.
        fs::copy_file(fs::path(QUILLON_OUTPUT_DIR) / videoLibrary, program / "libQuillon2.so");
        // The recorder that every library of ours shares travels with it.
        const char* recorder = "libQuillonRecorder.so.1";
        fs::copy_file(fs::path(QUILLON_OUTPUT_DIR) / recorder, program / recorder);
    }

    // Runs pvfmake from the start folder with its standard output and error captured.
    ProgramRun Start(const std::string& arguments, const std::string& environment = "") {
        // The environment text sits right before the program, so it can be shell commands ending
        // in ';' or a prefix such as env -u DISPLAY. Output files in the scratch folder are
        // overwritten on each run.
        std::string command = "cd '" + start.string() + "' && " + environment + " '" + (program / "pvfmake").string() +
                              "' " + arguments + " > '" + (folder / "out.txt").string() + "' 2> '" +
                              (folder / "err.txt").string() + "'";
        int status = std::system(command.c_str());
        // std::system returns a wait status, and WEXITSTATUS takes the exit code from it.
        return {WEXITSTATUS(status), Read(folder / "out.txt"), Read(folder / "err.txt")};
    }

    static std::string Read(const fs::path& file) { return testing_pvf::Read(file); }

    ScratchFolder folder;
    // folder is declared before program and start, so it is built before they are derived from it.
    fs::path program = folder / "program";
    fs::path start = folder / "start";
};

TEST_F(PvfmakeProgram, FiveFramesGiveFourEncodedFramesBesideTheProgram) {
    InstallProgram("libQuillon2.so");
    testing_video::MakePatternVideo(folder / "start" / "clip.avi", 320, 240, 5, "-c:v mjpeg");
    ProgramRun run = Start("clip.avi");
    EXPECT_EQ(run.status, 0) << run.err;
    // Lines end in \r\n, and five video frames produce four Encoding lines.
    EXPECT_EQ(run.out,
              "Initing\r\nConverting clip.avi\r\nAttempt to open result:1\r\n"
              "Encoding Frame 1\r\nEncoding Frame 2\r\nEncoding Frame 3\r\nEncoding Frame 4\r\n"
              "Encoded. Saving clip.pvf\r\nSaved exiting on 3...\r\n2...\r\nAnd we're outta here..\r\n");
    std::string pvf = Read(program / "clip.pvf");
    ASSERT_GE(pvf.size(), 4u);
    // The first four bytes are the frame count, 4, stored little-endian.
    EXPECT_EQ(pvf.substr(0, 4), std::string("\x04\0\0\0", 4));
    // The result goes beside the program, not into the folder pvfmake was started from.
    EXPECT_FALSE(fs::exists(start / "clip.pvf"));
}

TEST_F(PvfmakeProgram, OneFrameGivesTheEmptyFile) {
    InstallProgram("libQuillon2.so");
    testing_video::MakePatternVideo(folder / "start" / "one.avi", 256, 256, 1, "-c:v mjpeg");
    ProgramRun run = Start("one.avi");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.find("Encoding Frame"), std::string::npos);
    // A single frame yields no encoded frame and the same 8 bytes as an encoder given no frames.
    EXPECT_EQ(Read(program / "one.pvf"), std::string("\0\0\0\0\xFF\xFF\xFF\xFF", 8));
}

TEST_F(PvfmakeProgram, EveryRebuiltCellIsWithinTheThresholdOfFfmpegsFrame) {
    InstallProgram("libQuillon2.so");
    auto video = testing_video::MakePatternVideo(folder / "start" / "round.avi", 320, 240, 12,
                                                 "-c:v mpeg4 -bf 2 -g 6");
    ASSERT_EQ(Start("round.avi").status, 0);
    auto reference = testing_video::ReferenceFrames(video);
    pvf::PvfReader reader((program / "round.pvf").string());
    // Twelve frames give 11 because the first video frame is not encoded, so reader frame k is
    // compared with reference[k].
    ASSERT_EQ(reader.FrameCount(), 11);
    for (int frame = 1; reader.NextFrame(); ++frame) {
        ASSERT_TRUE(CellsWithinThreshold(reference[frame].data(), reader)) << "frame " << frame;
    }
}

TEST_F(PvfmakeProgram, VideosThatCannotBeReadEndWithAClearMessageAndNoFile) {
    InstallProgram("libQuillon2.so");
    std::ofstream(start / "text.avi") << "not a video";
    auto whole = testing_video::MakePatternVideo(folder / "whole.avi", 320, 240, 20, "-c:v mjpeg");
    fs::copy_file(whole, start / "cut.avi");
    // cut.avi holds the first half of the 20-frame video's bytes.
    fs::resize_file(start / "cut.avi", fs::file_size(whole) / 2);
    // A missing file and a file that is no video call for different fixes, so they read differently.
    const std::pair<const char*, const char*> unreadable[] = {
        {"missing.avi", "Cannot open \"missing.avi\": no such file\n"},
        {"text.avi", "Cannot open \"text.avi\" as a video\n"},
    };
    for (const auto& [name, message] : unreadable) {
        ProgramRun run = Start(name);
        EXPECT_EQ(run.status, 1) << name;
        // Even a failed open is announced on standard output, with result 0.
        EXPECT_NE(run.out.find("Attempt to open result:0"), std::string::npos) << name;
        EXPECT_EQ(run.err, message);
    }
    EXPECT_FALSE(fs::exists(program / "missing.pvf"));
    EXPECT_FALSE(fs::exists(program / "text.pvf"));

    // A cut file converts the frames it still holds; the one cut off inside is decoded as far as it goes.
    ProgramRun cut = Start("cut.avi");
    ASSERT_EQ(cut.status, 0) << cut.err;
    std::size_t encoded = 0;
    // Counts the Encoding Frame lines; searching from at + 1 moves past each match.
    for (std::size_t at = cut.out.find("Encoding Frame"); at != std::string::npos; at = cut.out.find("Encoding Frame", at + 1)) {
        ++encoded;
    }
    EXPECT_GT(encoded, 1u);
    // More than one frame survives, and fewer than the 19 the whole video would give.
    EXPECT_LT(encoded, 19u);
    auto reference = testing_video::ReferenceFrames(whole);
    pvf::PvfReader reader((program / "cut.pvf").string());
    ASSERT_EQ(static_cast<std::size_t>(reader.FrameCount()), encoded);
    // With e encoded frames, this checks reader frames 1 to e - 1 and leaves out the last one, the
    // frame cut off inside.
    for (std::size_t frame = 1; frame < encoded && reader.NextFrame(); ++frame) {
        ASSERT_TRUE(CellsWithinThreshold(reference[frame].data(), reader)) << "frame " << frame;
    }
}

TEST_F(PvfmakeProgram, ARefusedWriteKeepsTheEarlierFile) {
    InstallProgram("libQuillon2.so");
    testing_video::MakePatternVideo(folder / "start" / "big.avi", 320, 240, 6, "-c:v mjpeg");
    // The earlier file must stay untouched by the refused save.
    std::ofstream(program / "big.pvf") << "earlier";
    // The shell's ignored signal is inherited, so the file-size limit makes writes fail instead.
    ProgramRun run = Start("big.avi", "trap '' XFSZ; ulimit -f 8;");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Error writing to stream\n");
    // Every frame is still announced: the refusal is reported where the file is saved.
    EXPECT_NE(run.out.find("Encoding Frame 5\r\nEncoded. Saving big.pvf\r\n"), std::string::npos) << run.out;
    EXPECT_EQ(Read(program / "big.pvf"), "earlier");
    // No .part file may remain in the program folder after the refused write.
    for (const auto& entry : fs::directory_iterator(program)) {
        EXPECT_EQ(entry.path().string().find(".part"), std::string::npos) << entry.path();
    }
}

TEST_F(PvfmakeProgram, BrokenInstallations) {
    struct Case {
        const char* library;
        int status;
        const char* out;
        const char* errPart;
    };
    const Case cases[] = {
        {"", 1, "Converting clip.avi\r\n", "Attempt to call uninitialized function pointer"},
        {"libQuillon2WithoutLength.so", 1, "Initing\r\nConverting clip.avi\r\nAttempt to open result:1\r\n",
         "Unable to bind avi portion of Quillon. Re-install."},
        // Without a frame grabber there is nothing to convert; the missing length is still reported.
        {"libQuillon2WithoutGrab.so", 0, "Initing\r\n", "Unable to bind avi portion of Quillon. Re-install."},
    };
    for (const Case& c : cases) {
        // Each case installs afresh, since copy_file would throw on the files left by the previous
        // case.
        fs::remove_all(program);
        InstallProgram(c.library);
        // No clip.avi is made for these runs, and DISPLAY is unset for the program.
        ProgramRun run = Start("clip.avi", "env -u DISPLAY");
        EXPECT_EQ(run.status, c.status) << c.library;
        EXPECT_EQ(run.out, c.out) << c.library;
        EXPECT_NE(run.err.find(c.errPart), std::string::npos) << c.library << ": " << run.err;
    }
}

TEST_F(PvfmakeProgram, WithoutAnArgumentItPrintsUsage) {
    InstallProgram("libQuillon2.so");
    ProgramRun run = Start("");
    // Status 2 with a usage line on standard error.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("usage: pvfmake"), std::string::npos);
}

}  // namespace
