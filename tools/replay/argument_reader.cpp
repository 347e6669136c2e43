/*
 * Turns recorded argument bytes into pointers a library can be called with. File names the
 * recording would write become numbered paths in the output folder. Every text, block and path is
 * moved into `kept_`, a deque, so pointers already handed out stay valid as more are added.
 */
#include "tools/replay/replay_table.h"

#include <filesystem>

namespace replay {

std::string OutputFolder::PathFor(const std::string& recorded) {
    std::filesystem::create_directories(folder_);
    std::string name = std::filesystem::path(recorded).filename().string();
    // A recorded path ending in a separator has an empty file name, and "." or ".." would name a
    // folder, not a file.
    if (name.empty() || name == "." || name == "..") name = "file";
    // The counter keeps equal names apart; for example, the third file, recorded as
    // "/tmp/shot.png", becomes FOLDER/3-shot.png.
    return (std::filesystem::path(folder_) / (std::to_string(++written_) + "-" + name)).string();
}

const char* ArgumentReader::Text() {
    std::string text;
    // An absent text is passed to the library as a null pointer.
    if (!reader_.Text("a text argument", text)) return nullptr;
    return kept_.emplace_back(std::move(text)).c_str();
}

const void* ArgumentReader::Block() {
    std::string block;
    if (!reader_.Bytes("an array argument", block)) return nullptr;
    return kept_.emplace_back(std::move(block)).data();
}

}  // namespace replay

namespace replay {

const char* ArgumentReader::FileToWrite() {
    std::string recorded;
    if (!reader_.Text("a file name argument", recorded)) return nullptr;
    return kept_.emplace_back(output_.PathFor(recorded)).c_str();
}

}  // namespace replay
