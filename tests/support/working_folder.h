// A fresh working folder per test, holding copies of the configuration files; removed when the test ends.
//
// The engine reads its configuration from, and writes "Ogre.log" into, the current directory, so
// tests that run in parallel must never share one.
#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

class WorkingFolder {
public:
    // Creates the folder, copies plugins.cfg, ogre.cfg and resources.cfg from the output folder,
    // links media/ and changes into it.
    WorkingFolder();
    ~WorkingFolder();

    const std::filesystem::path& Path() const { return path_; }
    // Overwrites or adds a file in the folder.
    void Write(const std::string& name, const std::string& text) const;
    std::string Read(const std::string& name) const;
    void Remove(const std::string& name) const;

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

// The build's output folder: libraries, programs, configuration files and media/.
std::filesystem::path OutputFolder();

}  // namespace testing_support
