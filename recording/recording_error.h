// A recording that cannot be written or read, with a message naming the file and what is wrong.
#pragma once

#include <stdexcept>
#include <string>

#include "recording/recording_api.h"

namespace recording {

class RECORDING_API RecordingError : public std::runtime_error {
public:
    explicit RecordingError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace recording
