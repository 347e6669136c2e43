// The preview functions draw the current frame upright on the 2D layer's window.
#include <gtest/gtest.h>
#include <GL/gl.h>

#include <array>
#include <vector>

#include "tests/support/private_display.h"
#include "tools/pvfmake/display_2d.h"
#include "tools/pvfmake/pvf_format.h"
#include "tools/pvfmake/video_source.h"

namespace {

namespace VideoSource = pvf::VideoSource;

// Red above, blue below, stored as a grab stores it: bottom row first, blue, green, red.
std::vector<std::uint8_t> RedOverBlue() {
    std::vector<std::uint8_t> frame(pvf::kPictureBytes);
    // Each row holds 256 pixels of 3 bytes, 768 bytes. Rows 0 to 127 come first, so they form the
    // picture's lower half and get blue (byte 0); rows 128 to 255 get red (byte 2).
    for (int row = 0; row < 256; ++row) {
        for (int x = 0; x < 256; ++x) {
            std::uint8_t* pixel = frame.data() + row * 768 + x * 3;
            pixel[row < 128 ? 0 : 2] = 255;
        }
    }
    return frame;
}

// The colour at a display point, y growing downwards.
std::array<int, 3> ColourAt(const pvf::Display2D& display, int x, int y) {
    std::array<GLubyte, 3> pixel{};
    // Packs the read pixel's 3 bytes with no row padding.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL counts rows from the bottom, so y is flipped: with a height of 256, y = 20 reads GL row
    // 235.
    glReadPixels(x, display.Height() - 1 - y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, pixel.data());
    return {pixel[0], pixel[1], pixel[2]};
}

class Preview : public ::testing::Test {
protected:
    // Fields are built before the test body runs, so the display exists and DISPLAY points at it
    // before any window opens.
    testing_support::PrivateDisplay screen;
    std::vector<std::uint8_t> frame = RedOverBlue();
};

TEST_F(Preview, DrawQuadShowsTheUploadedFrameUprightOverTheWholeDisplay) {
    pvf::Display2D display("preview", 256, 256);
    VideoSource::CreateTexture();
    ASSERT_NE(VideoSource::PreviewTexture(), 0u);
    glBindTexture(GL_TEXTURE_2D, VideoSource::PreviewTexture());
    // Nearest filtering samples exactly one texel, with no blend across the boundary between red
    // and blue.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 256, 256, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
    VideoSource::SetCurrentFrame(frame.data());
    VideoSource::Upload();
    display.Clear();
    VideoSource::DrawQuad(0, 0, 0, 0);
    // Near the top of the window it must be red and near the bottom blue, the last stored rows
    // shown at the top.
    EXPECT_EQ(ColourAt(display, 128, 20), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(ColourAt(display, 128, 235), (std::array<int, 3>{0, 0, 255}));
}

TEST_F(Preview, PlotDrawsEveryPixelUpright) {
    pvf::Display2D display("plot", 257, 257);
    VideoSource::SetCurrentFrame(frame.data());
    display.Clear();
    VideoSource::Plot();
    // Each point lies well inside its half, away from the boundary at row 128.
    EXPECT_EQ(ColourAt(display, 30, 20), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(ColourAt(display, 220, 235), (std::array<int, 3>{0, 0, 255}));
}

}  // namespace
