// The values of a recording: the bytes each kind is written as, every kind read back as it was written,
// and a read past the end refused with the name of what was being read.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "recording/byte_stream.h"
#include "recording/format.h"
#include "recording/recording_error.h"

namespace {

using recording::ByteReader;
using recording::ByteWriter;
using recording::RecordingError;
using namespace std::string_literals;

// A recording made on one machine is replayed on another: the bytes themselves are the format.
TEST(ByteWriter, WritesEachKindLittleEndianWithLengthsBeforeTexts) {
    const char block[] = {'x', 'y'};
    const struct {
        const char* name;
        std::function<void(ByteWriter&)> write;
        std::string bytes;
    } cases[] = {
        {"u8", [](ByteWriter& w) { w.U8(0xAB); }, "\xAB"s},
        {"u32", [](ByteWriter& w) { w.U32(0x01020304u); }, "\x04\x03\x02\x01"s},
        {"u64", [](ByteWriter& w) { w.U64(0x0102030405060708ull); }, "\x08\x07\x06\x05\x04\x03\x02\x01"s},
        {"negative i32", [](ByteWriter& w) { w.I32(-2); }, "\xFE\xFF\xFF\xFF"s},
        {"float", [](ByteWriter& w) { w.Float(1.0f); }, "\x00\x00\x80\x3F"s},
        {"null text", [](ByteWriter& w) { w.Text(static_cast<const char*>(nullptr)); }, "\xFF\xFF\xFF\xFF"s},
        {"empty text", [](ByteWriter& w) { w.Text(""); }, "\x00\x00\x00\x00"s},
        {"text", [](ByteWriter& w) { w.Text("abc"); }, "\x03\x00\x00\x00" "abc"s},
        {"null block", [](ByteWriter& w) { w.Bytes(nullptr, 5); }, "\xFF\xFF\xFF\xFF"s},
        {"empty block", [&](ByteWriter& w) { w.Bytes(block, 0); }, "\x00\x00\x00\x00"s},
        {"block", [&](ByteWriter& w) { w.Bytes(block, sizeof block); }, "\x02\x00\x00\x00xy"s},
        {"raw", [](ByteWriter& w) { w.Raw("xy"); }, "xy"s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ByteWriter writer;
        c.write(writer);
        EXPECT_EQ(writer.Written(), c.bytes);
    }
}

TEST(ByteReader, ReadsBackEveryNumberAsWritten) {
    const std::uint8_t u8s[] = {0, 1, 0x7F, 0x80, 0xFF};
    // kAbsent is only special where a length is expected; as a number it is a number.
    const std::uint32_t u32s[] = {0, 1, 0x80000000u, 0xFFFFFFFEu, recording::kAbsent};
    const std::uint64_t u64s[] = {0, 1, 0xFFFFFFFFull, 0x100000000ull, std::numeric_limits<std::uint64_t>::max()};
    const std::int32_t i32s[] = {std::numeric_limits<std::int32_t>::min(), -1, 0, 1, std::numeric_limits<std::int32_t>::max()};
    ByteWriter writer;
    for (auto value : u8s) writer.U8(value);
    for (auto value : u32s) writer.U32(value);
    for (auto value : u64s) writer.U64(value);
    for (auto value : i32s) writer.I32(value);

    ByteReader reader(writer.Written());
    for (auto value : u8s) EXPECT_EQ(reader.U8("a u8"), value);
    for (auto value : u32s) EXPECT_EQ(reader.U32("a u32"), value);
    for (auto value : u64s) EXPECT_EQ(reader.U64("a u64"), value);
    for (auto value : i32s) EXPECT_EQ(reader.I32("an i32"), value);
    EXPECT_TRUE(reader.AtEnd());
}

// A replay compares results bit for bit, so a float must come back with its sign, its payload and its
// quietness, not merely as "a NaN".
TEST(ByteReader, ReadsBackEveryFloatBitForBit) {
    const struct {
        const char* name;
        std::uint32_t bits;
    } cases[] = {
        {"zero", 0x00000000u},
        {"negative zero", 0x80000000u},
        {"one", 0x3F800000u},
        {"smallest subnormal", 0x00000001u},
        {"largest finite", 0x7F7FFFFFu},
        {"infinity", 0x7F800000u},
        {"negative infinity", 0xFF800000u},
        {"quiet NaN", 0x7FC00000u},
        {"quiet NaN with a payload", 0x7FC12345u},
        {"signalling NaN", 0x7F800001u},
        {"negative NaN with a payload", 0xFFC0BEEFu},
    };
    ByteWriter writer;
    for (const auto& c : cases) writer.Float(std::bit_cast<float>(c.bits));
    ByteReader reader(writer.Written());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(reader.Float("a float")), c.bits);
    }
    EXPECT_TRUE(reader.AtEnd());
}

// A null text (an absent name) and an empty one are different calls, and a replay must make the one
// that was recorded.
TEST(ByteReader, ReadsBackTextsAndBlocksTellingNullFromEmpty) {
    const std::string zeros("a\0b\0"s);
    const std::string longText(100000, 'q');
    const struct {
        const char* name;
        const char* data;  // null for an absent text
        std::size_t size;
    } cases[] = {
        {"null", nullptr, 0},
        {"empty", "", 0},
        {"one character", "a", 1},
        {"with zero bytes inside", zeros.data(), zeros.size()},
        {"UTF-8", "\xC3\xA9t\xC3\xA9", 5},
        {"long", longText.data(), longText.size()},
    };
    ByteWriter writer;
    for (const auto& c : cases) {
        if (c.data == nullptr) {
            writer.Text(static_cast<const char*>(nullptr));
        } else {
            writer.Text(std::string_view(c.data, c.size));
        }
        writer.Bytes(c.data, c.size);
    }
    ByteReader reader(writer.Written());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string expected = c.data == nullptr ? std::string() : std::string(c.data, c.size);
        // What a previous read left in the value must not survive an absent one.
        std::string text = "left over";
        EXPECT_EQ(reader.Text("a text", text), c.data != nullptr);
        EXPECT_EQ(text, expected);
        std::string block = "left over";
        EXPECT_EQ(reader.Bytes("a block", block), c.data != nullptr);
        EXPECT_EQ(block, expected);
    }
    EXPECT_TRUE(reader.AtEnd());
}

TEST(ByteReader, RefusesToReadPastTheEndNamingWhatItWasReading) {
    const struct {
        const char* name;
        std::string bytes;
        std::function<void(ByteReader&)> read;
        std::string message;
    } cases[] = {
        {"u8 of nothing", "", [](ByteReader& r) { r.U8("the kind"); }, "the record ends inside the kind (1 bytes needed, 0 left)"},
        {"u32 of three bytes", "abc", [](ByteReader& r) { r.U32("the count"); },
         "the record ends inside the count (4 bytes needed, 3 left)"},
        {"u64 of six bytes", "abcdef", [](ByteReader& r) { r.U64("the handle"); },
         "the record ends inside the handle (4 bytes needed, 2 left)"},
        {"float of two bytes", "ab", [](ByteReader& r) { r.Float("the step"); },
         "the record ends inside the step (4 bytes needed, 2 left)"},
        {"text longer than its bytes", "\x0A\x00\x00\x00" "abc"s,
         [](ByteReader& r) {
             std::string text;
             r.Text("the name", text);
         },
         "the record ends inside the name (10 bytes needed, 3 left)"},
        // The largest length short of absent must be refused, not wrapped around.
        {"text claiming nearly 4 GiB", "\xFE\xFF\xFF\xFF" "abc"s,
         [](ByteReader& r) {
             std::string text;
             r.Text("the name", text);
         },
         "the record ends inside the name (4294967294 bytes needed, 3 left)"},
        {"raw beyond the end", "ab", [](ByteReader& r) { r.Raw(3, "the magic"); },
         "the record ends inside the magic (3 bytes needed, 2 left)"},
        {"bytes left over", "abc", [](ByteReader& r) {
             r.U8("the kind");
             r.ExpectEnd("a frame step");
         },
         "a frame step has 2 bytes more than its fields"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ByteReader reader(c.bytes);
        try {
            c.read(reader);
            ADD_FAILURE() << "read without a complaint";
        } catch (const RecordingError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

}  // namespace
