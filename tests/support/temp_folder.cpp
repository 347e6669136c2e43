// Per-process temporary folders.
#include "tests/support/temp_folder.h"

#include <unistd.h>

#include <algorithm>
#include <system_error>

#include <gtest/gtest.h>

namespace testing_support {

namespace {

class ProcessFolder {
public:
    ProcessFolder()
        : owner_(getpid()),
          path_(std::filesystem::temp_directory_path() / ("quillon-tests-" + std::to_string(owner_))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }

    // A child forked by a death test inherits this object; only the process that made the folder removes it.
    ~ProcessFolder() {
        if (getpid() != owner_) return;
        std::error_code ignored;  // nobody is left to tell at exit
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& Path() const { return path_; }

private:
    pid_t owner_;
    std::filesystem::path path_;
};

}  // namespace

std::filesystem::path ProcessTempFolder() {
    static const ProcessFolder folder;
    return folder.Path();
}

std::filesystem::path TestTempFolder(const std::string& prefix) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = prefix + (test ? std::string(test->test_suite_name()) + "." + test->name() : "outside-a-test");
    std::replace(name.begin(), name.end(), '/', '_');
    std::filesystem::path folder = ProcessTempFolder() / name;
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace testing_support
