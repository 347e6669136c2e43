// The video exports as a host binds them from libQuillon2.so, checked against the ffmpeg program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <random>
#include <set>

#include "platform/windows_loader.h"
#include "tests/engine/content/video/test_videos.h"

namespace {

using testing_video::ReferenceFrames;
using testing_video::ScratchFolder;

// The tests treat every grabbed frame as a 256x256 picture of three bytes a pixel, 196608 bytes,
// whatever the source size: the halves test reads byte kFrameBytes - 1 as the top-right pixel of a
// 320x240 video.
constexpr std::size_t kFrameBytes = 256 * 256 * 3;

// One pointer per export, filled by BindVideo; Find records a failed lookup but still returns, so
// a missing export leaves its pointer null here.
struct VideoFunctions {
    void (*InitAvi)();
    std::int32_t (*OpenAvi)(const char*);
    std::int32_t (*AviLength)();
    const std::uint8_t* (*GrabFrame)(std::int32_t);
    void (*CloseAvi)();
    std::int32_t (*AviWidth)();
    std::int32_t (*AviHeight)();
};

// The cast is unchecked, so the Function type given must match the export's real signature and
// calling convention.
template <class Function>
Function Find(HMODULE library, const char* name) {
    FARPROC found = GetProcAddress(library, name);
    EXPECT_NE(found, nullptr) << name;
    return reinterpret_cast<Function>(found);
}

// The names carry the stdcall decoration, a leading underscore and @ with the argument bytes: @4
// for the one 4-byte argument of OpenAvi and GrabFrame, @0 for none.
VideoFunctions BindVideo() {
    HMODULE library = LoadLibraryA("Quillon2.dll");
    EXPECT_NE(library, nullptr);
    return {Find<void (*)()>(library, "_InitAvi@0"),
            Find<std::int32_t (*)(const char*)>(library, "_OpenAvi@4"),
            Find<std::int32_t (*)()>(library, "_AviLength@0"),
            Find<const std::uint8_t* (*)(std::int32_t)>(library, "_GrabFrame@4"),
            Find<void (*)()>(library, "_CloseAvi@0"),
            Find<std::int32_t (*)()>(library, "_AviWidth@0"),
            Find<std::int32_t (*)()>(library, "_AviHeight@0")};
}

// Each test gets freshly bound exports with the reader already started by InitAvi, which OpenAvi
// needs first; TearDown closes whatever is open.
class VideoGrabbing : public ::testing::Test {
protected:
    void SetUp() override {
        video = BindVideo();
        video.InitAvi();
    }
    void TearDown() override { video.CloseAvi(); }

    // Value-initialised, so every pointer stays null until SetUp binds them.
    VideoFunctions video{};
    ScratchFolder folder;
};

// name is both the file stem and the test's instance name; codec is the ffmpeg argument text that
// picks the encoder.
struct Format {
    const char* name;
    int width;
    int height;
    const char* codec;
};

// With mpeg4 -bf 2 -g 12 there are B-frames, so decoding order differs from display order and a
// key frame comes only every 12 frames, which makes random seeks harder than with the intra-only
// codecs.
const Format kFormats[] = {
    {"mjpeg_320x240", 320, 240, "-c:v mjpeg"},
    {"mjpeg_256x256", 256, 256, "-c:v mjpeg"},
    {"raw_bgr24_320x240", 320, 240, "-c:v rawvideo -pix_fmt bgr24"},
    {"msvideo1_320x240", 320, 240, "-c:v msvideo1"},
    {"mpeg4_bframes_320x240", 320, 240, "-c:v mpeg4 -bf 2 -g 12"},
};

class EveryFormat : public VideoGrabbing, public ::testing::WithParamInterface<Format> {};

// Forward, then backward and shuffled, so that seeking has to land on exact frames too.
TEST_P(EveryFormat, EveryPositionMatchesFfmpegsOwnFrameAtOneAddress) {
    const Format& format = GetParam();
    auto file = testing_video::MakePatternVideo(folder / (std::string(format.name) + ".avi"), format.width,
                                                format.height, 30, format.codec);
    auto reference = ReferenceFrames(file);
    // The comparison below indexes reference by position, so ffmpeg must have decoded all 30
    // frames.
    ASSERT_EQ(reference.size(), 30u);

    ASSERT_EQ(video.OpenAvi(file.c_str()), 1);
    ASSERT_EQ(video.AviLength(), 30);
    EXPECT_EQ(video.AviWidth(), format.width);
    EXPECT_EQ(video.AviHeight(), format.height);

    // positions holds 90 entries: 0 to 29, then 29 down to 0, then a shuffle with the fixed seed
    // 7, so a failure repeats on every run.
    std::vector<int> order(30);
    for (int i = 0; i < 30; ++i) order[i] = i;
    std::vector<int> positions;
    positions.reserve(3 * order.size());
    positions.insert(positions.end(), order.begin(), order.end());
    positions.insert(positions.end(), order.rbegin(), order.rend());
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    positions.insert(positions.end(), order.begin(), order.end());

    // Every pointer GrabFrame returns goes in here; a single entry at the end means one buffer is
    // reused, so a pointer from an earlier call shows the later frame's pixels.
    std::set<const std::uint8_t*> addresses;
    for (int position : positions) {
        const std::uint8_t* frame = video.GrabFrame(position);
        ASSERT_NE(frame, nullptr) << "position " << position;
        addresses.insert(frame);
        // Byte-exact, with no tolerance: the decoded picture must equal ffmpeg's own for that
        // position.
        ASSERT_EQ(std::memcmp(frame, reference[position].data(), kFrameBytes), 0) << "position " << position;
    }
    EXPECT_EQ(addresses.size(), 1u);
}

// The name generator turns each format's name into the instance suffix, for example
// Videos/EveryFormat.<test>/mjpeg_320x240.
INSTANTIATE_TEST_SUITE_P(Videos, EveryFormat, ::testing::ValuesIn(kFormats),
                         [](const auto& test) { return std::string(test.param.name); });

// The frame is bottom-up and blue-green-red, so byte 0 is the bottom-left pixel's blue, byte 2 its
// red, and the last three bytes are the top-right pixel's blue, green and red.
TEST_F(VideoGrabbing, FirstByteIsBlueOfTheBottomLeftAndLastIsRedOfTheTopRight) {
    // Red above, blue below: a bottom-up blue-green-red picture starts blue and ends red.
    auto file = testing_video::MakeVideo(folder / "halves.avi",
                                         "-f lavfi -i color=c=red:size=320x240:rate=25 -frames:v 2 "
                                         "-vf drawbox=y=ih/2:h=ih/2:color=blue:t=fill -c:v rawvideo -pix_fmt bgr24");
    ASSERT_EQ(video.OpenAvi(file.c_str()), 1);
    const std::uint8_t* frame = video.GrabFrame(0);
    ASSERT_NE(frame, nullptr);
    // The colours pass through YUV on their way, so they come back within a few steps of full.
    EXPECT_GT(frame[0], 240);                // blue of the bottom-left pixel
    EXPECT_LT(frame[2], 15);                 // its red
    EXPECT_GT(frame[kFrameBytes - 1], 240);  // red of the top-right pixel
    EXPECT_LT(frame[kFrameBytes - 3], 15);   // its blue
}

// An audio-only AVI, a text file and a missing path each fail to open, and after each failure the
// length reads 0 and grabbing yields null.
TEST_F(VideoGrabbing, FilesWithoutAVideoDoNotOpen) {
    auto audio = testing_video::MakeVideo(folder / "audio.avi", "-f lavfi -i sine=duration=1 -c:a pcm_s16le");
    std::ofstream(folder / "text.avi") << "this is not a video at all";
    for (const auto& file : {audio, folder / "text.avi", folder / "missing.avi"}) {
        EXPECT_EQ(video.OpenAvi(file.c_str()), 0) << file;
        EXPECT_EQ(video.AviLength(), 0) << file;
        EXPECT_EQ(video.GrabFrame(0), nullptr) << file;
    }
}

// Two failure kinds behave differently: a file that opens but whose stream has no decoder drops
// the video opened before, while a file that cannot be opened leaves it in place.
TEST_F(VideoGrabbing, AStreamWithoutADecoderClosesThePreviousVideo) {
    auto known = testing_video::MakePatternVideo(folder / "known.avi", 320, 240, 5, "-c:v mjpeg");
    // The same file with its codec code changed to one no decoder claims.
    std::ifstream in(known, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Each match is replaced in place by four bytes that no longer match, so the search can resume
    // at the same offset and the loop ends once no match remains.
    for (std::size_t at = bytes.find("MJPG"); at != std::string::npos; at = bytes.find("MJPG", at)) bytes.replace(at, 4, "QQQQ");
    std::ofstream(folder / "unknown.avi", std::ios::binary) << bytes;

    ASSERT_EQ(video.OpenAvi(known.c_str()), 1);
    ASSERT_EQ(video.AviLength(), 5);
    EXPECT_EQ(video.OpenAvi((folder / "unknown.avi").c_str()), 0);
    EXPECT_EQ(video.AviLength(), 0);
    EXPECT_EQ(video.GrabFrame(1), nullptr);
    // Files that do not open at all still leave the open video as it was.
    ASSERT_EQ(video.OpenAvi(known.c_str()), 1);
    EXPECT_EQ(video.OpenAvi((folder / "missing.avi").c_str()), 0);
    EXPECT_EQ(video.AviLength(), 5);
}

TEST_F(VideoGrabbing, ATruncatedFileOpensWithTheFramesItStillHolds) {
    auto whole = testing_video::MakePatternVideo(folder / "whole.avi", 320, 240, 30, "-c:v mjpeg");
    auto size = std::filesystem::file_size(whole);
    std::filesystem::copy_file(whole, folder / "cut.avi");
    // Cutting the file to a third leaves a length strictly between 0 and 30.
    std::filesystem::resize_file(folder / "cut.avi", size / 3);

    ASSERT_EQ(video.OpenAvi((folder / "cut.avi").c_str()), 1);
    const std::int32_t length = video.AviLength();
    EXPECT_GT(length, 0);
    EXPECT_LT(length, 30);
    auto reference = ReferenceFrames(whole);
    // The last frame may be cut off inside; the ones before it are whole.
    for (std::int32_t i = 0; i + 1 < length; ++i) {
        const std::uint8_t* frame = video.GrabFrame(i);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(std::memcmp(frame, reference[i].data(), kFrameBytes), 0) << "position " << i;
    }
    // length is one past the last frame, so this position lies out of range and must give null.
    EXPECT_EQ(video.GrabFrame(length), nullptr);
}

// CloseAvi undoes InitAvi as well as closing: OpenAvi keeps failing until InitAvi runs again.
TEST_F(VideoGrabbing, OpeningNeedsTheReaderStartedAgainAfterClosing) {
    auto file = testing_video::MakePatternVideo(folder / "clip.avi", 256, 256, 3, "-c:v mjpeg");
    ASSERT_EQ(video.OpenAvi(file.c_str()), 1);
    video.CloseAvi();
    EXPECT_EQ(video.GrabFrame(0), nullptr);
    EXPECT_EQ(video.OpenAvi(file.c_str()), 0);
    video.InitAvi();
    EXPECT_EQ(video.OpenAvi(file.c_str()), 1);
    EXPECT_EQ(video.AviLength(), 3);
}

}  // namespace
