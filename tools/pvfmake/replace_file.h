// Writing a file so that it appears whole or not at all.
#pragma once

#include <functional>
#include <ostream>
#include <string>

namespace pvf {

// Runs `write` on a new file beside `fileName`, then renames it over `fileName`. When `write` throws
// or the file cannot be finished, the new file is removed, any earlier `fileName` stays as it was,
// and platform::RuntimeError is raised ("Error writing to stream" for a refused write).
void ReplaceFile(const std::string& fileName, const std::function<void(std::ostream&)>& write);

}  // namespace pvf
