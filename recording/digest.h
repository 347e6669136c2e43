// A 64-bit FNV-1a digest: cheap enough to take every frame, and the same on every machine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "recording/recording_api.h"

namespace recording {

class Digest {
public:
    Digest& Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ bytes[i]) * 1099511628211ull;
        return *this;
    }
    Digest& Add(float value) { return Add(&value, sizeof value); }
    Digest& Add(std::uint64_t value) { return Add(&value, sizeof value); }

    std::uint64_t Value() const { return value_; }

private:
    std::uint64_t value_ = 14695981039346656037ull;
};

// "0x" and 16 hexadecimal digits.
RECORDING_API std::string DigestText(std::uint64_t digest);

}  // namespace recording
