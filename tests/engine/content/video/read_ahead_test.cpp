// Grabs in every order a host reads a video, with the next frame decoded in the background,
// against a fresh grabber that grabs each position alone and so never reads ahead, whose frames are ffmpeg's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/content/video/video_grabber.h"
#include "platform/runtime_error.h"
#include "tests/engine/content/video/test_videos.h"

namespace {

using testing_video::ScratchFolder;

// What a grabber that has just opened the file gives for one position: its bytes or its error.
struct Alone {
    video::VideoFrame frame{};
    std::string error;
};

Alone GrabAlone(const std::string& file, std::int32_t position) {
    video::VideoGrabber fresh;
    fresh.Init();
    EXPECT_TRUE(fresh.Open(file));
    Alone alone;
    try {
        alone.frame = fresh.Grab(position);
    } catch (const platform::RuntimeError& error) {
        alone.error = error.what();
    }
    fresh.Close();
    return alone;
}

using Frames = std::vector<std::vector<std::uint8_t>>;

// Grabs the positions in order with one grabber and checks each grab against the grabber alone. Alone,
// each position but the damaged ones must give ffmpeg's own frame, so that a grabber whose grabs all
// fail alike cannot pass.
void ExpectGrabsAsAlone(const std::string& file, const std::vector<std::int32_t>& positions, const Frames& ffmpeg,
                        const std::set<std::int32_t>& damaged = {}) {
    std::map<std::int32_t, Alone> alone;
    for (std::int32_t position : positions) {
        if (alone.count(position) != 0) continue;
        alone[position] = GrabAlone(file, position);
        if (damaged.count(position) != 0) continue;
        const Alone& grabbed = alone[position];
        ASSERT_LT(static_cast<std::size_t>(position), ffmpeg.size());
        EXPECT_EQ(grabbed.error, "") << "position " << position << " alone";
        EXPECT_TRUE(std::equal(grabbed.frame.begin(), grabbed.frame.end(), ffmpeg[position].begin(),
                               ffmpeg[position].end()))
            << "position " << position << " alone differs from ffmpeg's frame";
    }
    video::VideoGrabber grabber;
    grabber.Init();
    ASSERT_TRUE(grabber.Open(file));
    std::string trail;
    for (std::int32_t position : positions) {
        trail += " " + std::to_string(position);
        const Alone& expected = alone[position];
        try {
            const video::VideoFrame& frame = grabber.Grab(position);
            EXPECT_TRUE(expected.error.empty()) << "grabs" << trail << " gave a frame where alone it fails";
            EXPECT_TRUE(frame == expected.frame) << "grabs" << trail;
        } catch (const platform::RuntimeError& error) {
            EXPECT_EQ(error.what(), expected.error) << "grabs" << trail;
        }
    }
    grabber.Close();
}

struct Format {
    const char* name;
    const char* codec;
};

// Decoders that hand out a new picture per frame, one that redraws its one picture in place, and
// one whose frames refer to frames before and after them.
const Format kFormats[] = {
    {"mjpeg", "-c:v mjpeg"},
    {"raw_bgr24", "-c:v rawvideo -pix_fmt bgr24"},
    {"msvideo1", "-c:v msvideo1"},
    {"mpeg4_bframes", "-c:v mpeg4 -bf 2 -g 12"},
};

class ReadAhead : public ::testing::TestWithParam<Format> {
protected:
    ScratchFolder folder;
};

TEST_P(ReadAhead, SequentialRepeatedBackwardAndJumpingGrabsGiveTheFramesOfAGrabAlone) {
    const auto file = testing_video::MakePatternVideo(folder / (std::string(GetParam().name) + ".avi"), 320, 240,
                                                      30, GetParam().codec);
    const std::vector<std::int32_t> positions = {
        0, 1, 2, 3, 4, 5,       // sequential from the start
        5, 5, 6, 7,             // repeated, then on
        3, 2, 1,                // backward, each read ahead of the one before
        2, 3, 4,                // sequential again from a seek
        17, 18, 19, 20, 21,     // a jump forward past a key frame, then on
        12, 13,                 // back behind it while its next is read ahead
        27, 28, 29, 29, 28, 0,  // to the last frame, which has no next
    };
    ExpectGrabsAsAlone(file.string(), positions, testing_video::ReferenceFrames(file));
}

INSTANTIATE_TEST_SUITE_P(Videos, ReadAhead, ::testing::ValuesIn(kFormats),
                         [](const auto& test) { return std::string(test.param.name); });

// Each grab of 1 leaves frame 2 being decoded in the background when the video is replaced or closed;
// the first video's frames are large, so that their decode outlasts the opening of the second.
TEST(ReadAheadOfAClosingVideo, ReplacingOrClosingTheVideoMeanwhileLeavesEveryGrabAsAlone) {
    ScratchFolder folder;
    const std::string first =
        testing_video::MakePatternVideo(folder / "first.avi", 3840, 2160, 3, "-c:v mjpeg").string();
    const std::string second =
        testing_video::MakePatternVideo(folder / "second.avi", 160, 120, 6, "-c:v mpeg4 -bf 2").string();
    const Alone firstAlone = GrabAlone(first, 1);
    const Alone secondAlone = GrabAlone(second, 1);
    video::VideoGrabber grabber;
    for (int round = 0; round < 2; ++round) {
        grabber.Init();
        for (const std::string* file : {&first, &second, &first}) {
            ASSERT_TRUE(grabber.Open(*file));
            grabber.Grab(0);
            EXPECT_TRUE(grabber.Grab(1) == (file == &first ? firstAlone : secondAlone).frame) << *file;
        }
        grabber.Close();
    }
}

// Zeroes the picture data of one frame of an MJPEG file, so that no decoder finds a picture in it.
void DamageFrame(const std::filesystem::path& file, int frame) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    int seen = 0;
    for (std::size_t at = bytes.find("00dc"); at != std::string::npos; at = bytes.find("00dc", at + 4)) {
        // The header names the chunk type too; a frame's chunk is its size, then a JPEG's start.
        if (at + 10 > bytes.size() || bytes.compare(at + 8, 2, "\xFF\xD8") != 0) continue;
        if (seen++ != frame) continue;
        std::size_t size = 0;
        for (std::size_t i = 4; i-- > 0;) size = size << 8 | static_cast<std::uint8_t>(bytes[at + 4 + i]);
        bytes.replace(at + 8, size, size, '\0');
        std::ofstream(file, std::ios::binary) << bytes;
        return;
    }
    FAIL() << "the file has no frame " << frame;
}

TEST(ReadAheadOfADamagedFrame, FailsTheGrabOfThatFrameWithTheErrorOfAGrabAlone) {
    ScratchFolder folder;
    const auto file = testing_video::MakePatternVideo(folder / "damaged.avi", 320, 240, 12, "-c:v mjpeg");
    const Frames undamaged = testing_video::ReferenceFrames(file);
    DamageFrame(file, 6);
    ASSERT_FALSE(GrabAlone(file.string(), 6).error.empty()) << "the damaged frame still decodes";
    // Frame 6 is read ahead after 5 twice: once grabbed next, then jumped over.
    ExpectGrabsAsAlone(file.string(), {3, 4, 5, 6, 6, 7, 8, 4, 5, 7, 8, 11}, undamaged, {6});
}

}  // namespace
