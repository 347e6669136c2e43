// Per-test working folders.
#include "tests/support/working_folder.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace testing_support {

std::filesystem::path OutputFolder() {
    return QUILLON_OUTPUT_DIR;
}

// The folder the test started in is taken here, before the constructor changes into the new
// folder, so that the destructor can go back to it.
WorkingFolder::WorkingFolder() : previous_(std::filesystem::current_path()) {
    path_ = TestTempFolder("work-");
    // A repeated run of the same test finds the folder of its first run.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    // copy_file throws if the target already exists; the folder was just emptied and recreated, so
    // each copy starts from the output folder's version.
    for (const char* file : {"plugins.cfg", "ogre.cfg", "resources.cfg"}) {
        std::filesystem::copy_file(OutputFolder() / file, path_ / file);
    }
    std::filesystem::create_directory_symlink(OutputFolder() / "media", path_ / "media");
    std::filesystem::current_path(path_);
}

WorkingFolder::~WorkingFolder() {
    // The process leaves the folder before removing it, so it never stays inside a deleted
    // directory.
    std::filesystem::current_path(previous_);
    std::error_code error;
    std::filesystem::remove_all(path_, error);
    // Failing the test instead of throwing, since this runs in a destructor.
    if (error) ADD_FAILURE() << "cannot remove the working folder " << path_ << ": " << error.message();
}

void WorkingFolder::Write(const std::string& name, const std::string& text) const {
    // A temporary stream, flushed and closed at the end of this statement; binary mode keeps the
    // text byte for byte.
    std::ofstream(path_ / name, std::ios::binary) << text;
}

std::string WorkingFolder::Read(const std::string& name) const {
    std::ifstream file(path_ / name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void WorkingFolder::Remove(const std::string& name) const {
    // A name that does not exist is no error here: remove answers false, and the answer is
    // dropped.
    std::filesystem::remove(path_ / name);
}

}  // namespace testing_support
