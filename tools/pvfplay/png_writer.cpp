// A minimal PNG encoder over zlib: one IHDR, one IDAT with unfiltered rows, one IEND.
#include "tools/pvfplay/png_writer.h"

#include <zlib.h>

#include <fstream>
#include <vector>

#include "platform/runtime_error.h"

namespace pvfplay {

namespace {

// Appends the value most significant byte first, as PNG stores every length, dimension and
// checksum; for example, 13 becomes 00 00 00 0D.
void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Writes one chunk: the length counts the data only. The type, the data and a CRC-32 follow, and
// that CRC covers the type and the data but not the length.
void PutChunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // The position of the type's first byte, where the CRC's span begins.
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The span is the data plus the 4 type bytes, read straight from `out` after both were
    // appended.
    PutBigEndian(out, static_cast<std::uint32_t>(crc32(0, out.data() + typeAt, static_cast<uInt>(data.size() + 4))));
}

}  // namespace

void WritePng(const std::string& fileName, const std::uint8_t* rgbRows, int width, int height) {
    std::vector<std::uint8_t> raw;
    // Each row is preceded by one filter byte, so a 256-pixel row takes 768 bytes of colour plus
    // 1, or 769 bytes in `raw`.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
    raw.reserve((rowBytes + 1) * height);
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // filter: none
        raw.insert(raw.end(), rgbRows + y * rowBytes, rgbRows + (y + 1) * rowBytes);
    }
    // compressBound gives the most that compress can produce, so the buffer is never too small.
    // packedLength goes in as its capacity and comes back as the bytes actually used.
    std::vector<std::uint8_t> packed(compressBound(static_cast<uLong>(raw.size())));
    uLongf packedLength = packed.size();
    if (compress(packed.data(), &packedLength, raw.data(), static_cast<uLong>(raw.size())) != Z_OK) {
        throw platform::RuntimeError("Cannot compress the picture for \"" + fileName + "\"");
    }
    packed.resize(packedLength);

    std::vector<std::uint8_t> header;
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, truecolour, deflate, no filter, no interlace

    std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", packed);
    PutChunk(file, "IEND", {});
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    // Closing flushes the stream first, so a failed final write also shows in the check below.
    out.close();
    if (!out) throw platform::RuntimeError("Cannot write \"" + fileName + "\"");
}

}  // namespace pvfplay
