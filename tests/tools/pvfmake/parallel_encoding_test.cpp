// Compressing on worker threads changes nothing in the file: real videos of every kind, made by the
// ffmpeg program, encoded on the calling thread and on workers, compared byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/content/video/video_grabber.h"
#include "tests/engine/content/video/test_videos.h"
#include "tests/tools/pvfmake/pvf_bytes.h"
#include "tools/pvfmake/pvf_encoder.h"

namespace {

struct Video {
    const char* name;
    const char* arguments;  // everything of the ffmpeg command line before the output name
    bool still;             // every frame after the first stores no cell
    bool noise;             // every frame stores every cell
};

void PrintTo(const Video& video, std::ostream* out) { *out << video.name; }

const Video kVideos[] = {
    {"mjpeg", "-f lavfi -i testsrc=size=320x240:rate=25 -frames:v 30 -c:v mjpeg", false, false},
    {"raw", "-f lavfi -i testsrc=size=320x240:rate=25 -frames:v 30 -c:v rawvideo -pix_fmt bgr24", false, false},
    {"msvideo1", "-f lavfi -i testsrc=size=320x240:rate=25 -frames:v 30 -c:v msvideo1", false, false},
    {"mpeg4_bframes", "-f lavfi -i testsrc=size=320x240:rate=25 -frames:v 30 -c:v mpeg4 -bf 2 -g 12", false, false},
    {"still", "-f lavfi -i color=c=0x3366cc:size=320x240:rate=25 -frames:v 20 -c:v mjpeg", true, false},
    {"noise",
     "-f lavfi -i nullsrc=size=256x256:rate=25,format=rgb24,geq=r='random(1)*255':g='random(2)*255':b='random(3)*255' "
     "-frames:v 20 -c:v rawvideo -pix_fmt bgr24",
     false, true},
};

class ParallelEncoding : public ::testing::TestWithParam<Video> {
protected:
    // The frames the converter would hand over: positions 1 to length - 1.
    std::vector<video::VideoFrame> Grab(const std::filesystem::path& file) {
        video::VideoGrabber grabber;
        grabber.Init();
        EXPECT_TRUE(grabber.Open(file.string())) << file;
        std::vector<video::VideoFrame> frames;
        for (std::int32_t i = 1; i < grabber.Length(); ++i) frames.push_back(grabber.Grab(i));
        grabber.Close();
        return frames;
    }

    std::string Encode(const std::vector<video::VideoFrame>& frames, unsigned workers) {
        const auto file = folder / ("workers-" + std::to_string(workers) + ".pvf");
        pvf::PvfEncoder encoder(file.string(), workers);
        for (const video::VideoFrame& frame : frames) encoder.AddFrame(frame.data());
        encoder.Save();
        return testing_pvf::Read(file);
    }

    testing_video::ScratchFolder folder;
};

TEST_P(ParallelEncoding, WorkersWriteTheBytesOfTheCallingThreadAlone) {
    const Video& video = GetParam();
    auto frames = Grab(testing_video::MakeVideo(folder / "video.avi", video.arguments));
    ASSERT_GE(frames.size(), 19u);
    const std::string alone = Encode(frames, 0);
    auto records = testing_pvf::Records(alone);
    ASSERT_EQ(records.size(), frames.size());
    for (std::size_t i = 1; i < records.size(); ++i) {
        if (video.still) {
            EXPECT_TRUE(records[i].empty()) << "frame " << i + 1;
        }
        if (video.noise) {
            EXPECT_EQ(records[i].size(), 256u) << "frame " << i + 1;
        }
    }
    for (unsigned workers : {1u, 2u, 7u}) {
        EXPECT_TRUE(Encode(frames, workers) == alone) << video.name << " with " << workers << " workers";
    }
}

INSTANTIATE_TEST_SUITE_P(Videos, ParallelEncoding, ::testing::ValuesIn(kVideos),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
