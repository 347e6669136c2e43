// Per-test working folders.
#include "tests/support/working_folder.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace testing_support {

std::filesystem::path OutputFolder() {
    return QUILLON_OUTPUT_DIR;
}

WorkingFolder::WorkingFolder() : previous_(std::filesystem::current_path()) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "test";
    path_ = std::filesystem::temp_directory_path() / "quillon-tests" / (name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    for (const char* file : {"plugins.cfg", "ogre.cfg", "resources.cfg"}) {
        std::filesystem::copy_file(OutputFolder() / file, path_ / file);
    }
    std::filesystem::create_directory_symlink(OutputFolder() / "media", path_ / "media");
    std::filesystem::current_path(path_);
}

WorkingFolder::~WorkingFolder() {
    std::filesystem::current_path(previous_);
}

void WorkingFolder::Write(const std::string& name, const std::string& text) const {
    std::ofstream(path_ / name, std::ios::binary) << text;
}

std::string WorkingFolder::Read(const std::string& name) const {
    std::ifstream file(path_ / name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void WorkingFolder::Remove(const std::string& name) const {
    std::filesystem::remove(path_ / name);
}

}  // namespace testing_support
