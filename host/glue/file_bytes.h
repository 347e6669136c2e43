// Reading a whole file as bytes, for the scripts and script header the glue loads.
#pragma once

#include <optional>
#include <string>

namespace host {

// Every byte of the file at `path`, one character each, with no line-end translation or decoding;
// nothing when the file cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::string& path);

}  // namespace host
