// The PVF file name the converter derives from the video's name.
#pragma once

#include <string>

namespace pvf {

// The video's base name, without directory and extension, plus ".pvf": "C:\videos\clip.avi" gives
// "clip.pvf", "archive.tar.avi" gives "archive.tar.pvf", "dir.old/movie" gives "movie.pvf".
std::string OutputName(std::string videoName);

}  // namespace pvf
