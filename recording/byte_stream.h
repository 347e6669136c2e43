// Writing and reading the values of a recording: little-endian numbers, texts and byte blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "recording/recording_api.h"

namespace recording {

class RECORDING_API ByteWriter {
public:
    ByteWriter& U8(std::uint8_t value);
    ByteWriter& U32(std::uint32_t value);
    ByteWriter& U64(std::uint64_t value);
    ByteWriter& I32(std::int32_t value) { return U32(static_cast<std::uint32_t>(value)); }
    ByteWriter& Float(float value);
    // A null text is written as absent, which is not the empty text.
    ByteWriter& Text(const char* text);
    ByteWriter& Text(std::string_view text);
    // `size` bytes from `data`; a null `data` is written as absent.
    ByteWriter& Bytes(const void* data, std::size_t size);
    // Bytes as they are, without a length before them.
    ByteWriter& Raw(std::string_view bytes);

    const std::string& Written() const { return bytes_; }
    void Clear() { bytes_.clear(); }

private:
    std::string bytes_;
};

// Reads what a ByteWriter wrote. Reading past the end throws a RecordingError naming what was read.
class RECORDING_API ByteReader {
public:
    // Reads bytes that outlive the reader.
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
    // Keeps bytes handed over (a record taken from a replay's feed) for as long as it reads them.
    explicit ByteReader(std::string&& bytes) : owned_(std::move(bytes)), bytes_(owned_) {}
    // A copy would read the bytes that the original keeps.
    ByteReader(const ByteReader&) = delete;
    ByteReader& operator=(const ByteReader&) = delete;

    std::uint8_t U8(const char* what);
    std::uint32_t U32(const char* what);
    std::uint64_t U64(const char* what);
    std::int32_t I32(const char* what) { return static_cast<std::int32_t>(U32(what)); }
    float Float(const char* what);
    // false for an absent text or block; `value` is then empty.
    bool Text(const char* what, std::string& value);
    bool Bytes(const char* what, std::string& value) { return Text(what, value); }
    std::string_view Raw(std::size_t count, const char* what) { return Take(count, what); }

    bool AtEnd() const { return at_ == bytes_.size(); }
    std::size_t Left() const { return bytes_.size() - at_; }
    // Throws unless every byte was read: a record with more in it was not written by this format.
    void ExpectEnd(const char* what) const;

private:
    std::string_view Take(std::size_t count, const char* what);

    std::string owned_;
    std::string_view bytes_;
    std::size_t at_ = 0;
};

}  // namespace recording
