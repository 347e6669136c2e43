// The scene that the codec picture test draws twice, through our library and by the engine alone with
// its own codec plug-in: a grid of boxes, each textured from a file of one format, seen head-on by a
// camera whose view the grid fills, so that box i lies in screen cell i.
#pragma once

#include <string>

namespace textured_boxes {

constexpr int kColumns = 5;
constexpr int kRows = 4;
// The camera's view at the grid's distance, 45 degrees high in an 800 x 600 window, divided into cells
// of 160 x 150 pixels.
constexpr float kViewHeight = 48.0f;
constexpr float kViewWidth = kViewHeight * 4 / 3;
constexpr float kCameraDistance = kViewHeight / 2 / 0.41421356f;  // tan(22.5 degrees)
constexpr float kNearClip = 0.5f;
constexpr float kFarClip = 5000.0f;
constexpr float kBoxScale = 9.0f;  // the box mesh is 1 unit a side
constexpr const char* kMesh = "box.mesh";
// Where the test writes the textures and their materials, in the working folder.
constexpr const char* kFolder = "codec_textures";
constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 600;

inline std::string MaterialName(int box) { return "CodecBoxes/" + std::to_string(box); }
inline std::string EntityName(int box) { return "CodecBox" + std::to_string(box); }

// The centre of box i, row by row from the top left; the camera looks along -z at the origin.
inline float BoxX(int box) { return (static_cast<float>(box % kColumns) - (kColumns - 1) / 2.0f) * kViewWidth / kColumns; }
inline float BoxY(int box) { return ((kRows - 1) / 2.0f - static_cast<float>(box / kColumns)) * kViewHeight / kRows; }

}  // namespace textured_boxes
