// Files the XML tests write and read, each in a folder of its own test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace xml_test {

// A path inside a folder that belongs to the running test alone.
inline std::string TempPath(const std::string& fileName) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string folderName = std::string("xml_") + info->test_suite_name() + "_" + info->name();
    for (char& c : folderName) {
        if (c == '/') c = '_';
    }
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / folderName;
    std::filesystem::create_directories(folder);
    return (folder / fileName).string();
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace xml_test
