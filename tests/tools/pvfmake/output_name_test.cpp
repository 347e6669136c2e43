// The converter's output names.
#include <gtest/gtest.h>

#include "tools/pvfmake/output_name.h"

namespace {

TEST(OutputName, TakesTheBaseNameAndPutsPvfInPlaceOfTheExtension) {
    struct Case {
        const char* video;
        const char* output;
    };
    // Backslash folders, a drive letter without a slash, no extension, dots in a folder name and
    // several dots in the file name: only the last extension of the base name is replaced.
    for (Case c : {Case{"C:\\videos\\clip.avi", "clip.pvf"}, Case{"movie", "movie.pvf"},
                   Case{"archive.tar.avi", "archive.tar.pvf"}, Case{"dir.old/movie", "movie.pvf"},
                   Case{"C:clip.avi", "clip.pvf"}, Case{"/tmp/a.b/c.d.avi", "c.d.pvf"}}) {
        EXPECT_EQ(pvf::OutputName(c.video), c.output) << c.video;
    }
}

}  // namespace
