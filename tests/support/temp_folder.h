// Folders that belong to one test process alone, so that parallel and repeated runs never share a path.
#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// The process's own folder under the system's temporary folder, made on first use and removed with
// everything in it when the process ends.
std::filesystem::path ProcessTempFolder();

// A folder of the running test's own ("<prefix>Suite.Name", slashes of parameterised names made
// underscores) inside ProcessTempFolder(); made if missing.
std::filesystem::path TestTempFolder(const std::string& prefix);

}  // namespace testing_support
