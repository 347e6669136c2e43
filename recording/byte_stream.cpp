// Values are written byte by byte, so a recording reads the same on any machine.
#include "recording/byte_stream.h"

#include <cstring>

#include "recording/format.h"
#include "recording/recording_error.h"

namespace recording {

ByteWriter& ByteWriter::U8(std::uint8_t value) {
    bytes_.push_back(static_cast<char>(value));
    return *this;
}

ByteWriter& ByteWriter::U32(std::uint32_t value) {
    // The lowest byte goes first: 0x12345678 is written as 78 56 34 12.
    for (int shift = 0; shift < 32; shift += 8) U8(static_cast<std::uint8_t>(value >> shift));
    return *this;
}

ByteWriter& ByteWriter::U64(std::uint64_t value) {
    for (int shift = 0; shift < 64; shift += 8) U8(static_cast<std::uint8_t>(value >> shift));
    return *this;
}

ByteWriter& ByteWriter::Float(float value) {
    std::uint32_t bits = 0;
    // memcpy keeps the exact bit pattern, so NaN and infinity survive. Going through U32 gives the
    // float the same byte order as integers.
    std::memcpy(&bits, &value, sizeof bits);
    return U32(bits);
}

ByteWriter& ByteWriter::Text(const char* text) {
    // kAbsent stands where a length would be. An empty text instead writes the length 0, so the
    // two read back differently.
    if (text == nullptr) return U32(kAbsent);
    return Text(std::string_view(text));
}

ByteWriter& ByteWriter::Text(std::string_view text) {
    // The 32-bit length comes before the bytes themselves.
    U32(static_cast<std::uint32_t>(text.size()));
    bytes_.append(text);
    return *this;
}

ByteWriter& ByteWriter::Bytes(const void* data, std::size_t size) {
    if (data == nullptr) return U32(kAbsent);
    // This uses Text's layout, which is why ByteReader::Bytes simply reads with Text.
    return Text(std::string_view(static_cast<const char*>(data), size));
}

ByteWriter& ByteWriter::Raw(std::string_view bytes) {
    bytes_.append(bytes);
    return *this;
}

std::string_view ByteReader::Take(std::size_t count, const char* what) {
    // Every read passes through here. The bounds check comes before at_ moves, so a failed read
    // leaves the position unchanged. For example, asking for 4 bytes with 2 left gives "the record
    // ends inside <what> (4 bytes needed, 2 left)".
    if (count > Left()) {
        throw RecordingError("the record ends inside " + std::string(what) + " (" + std::to_string(count) +
                             " bytes needed, " + std::to_string(Left()) + " left)");
    }
    std::string_view taken = bytes_.substr(at_, count);
    at_ += count;
    return taken;
}

std::uint8_t ByteReader::U8(const char* what) {
    return static_cast<std::uint8_t>(Take(1, what)[0]);
}

std::uint32_t ByteReader::U32(const char* what) {
    std::string_view bytes = Take(4, what);
    std::uint32_t value = 0;
    // The value is built from byte 3 down to byte 0, which undoes U32's lowest-first order.
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[static_cast<std::size_t>(i)]);
    return value;
}

std::uint64_t ByteReader::U64(const char* what) {
    // The low word is read first, matching the writer's lowest-first byte order.
    std::uint64_t low = U32(what);
    std::uint64_t high = U32(what);
    return high << 32 | low;
}

float ByteReader::Float(const char* what) {
    std::uint32_t bits = U32(what);
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

bool ByteReader::Text(const char* what, std::string& value) {
    std::uint32_t length = U32(what);
    // Only kAbsent means a null text; any other length, 0 included, is read as that many bytes.
    if (length == kAbsent) {
        value.clear();
        return false;
    }
    value.assign(Take(length, what));
    return true;
}

void ByteReader::ExpectEnd(const char* what) const {
    // The message counts the bytes left unread.
    if (!AtEnd()) {
        throw RecordingError(std::string(what) + " has " + std::to_string(Left()) + " bytes more than its fields");
    }
}

}  // namespace recording
