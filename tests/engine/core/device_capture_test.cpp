// One capture of the keyboard and mouse as a recording keeps it: read back as it was read from the
// devices, and refused with a clear message when the bytes are not a capture.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/device_capture.h"
#include "recording/byte_stream.h"
#include "recording/recording_error.h"

namespace {

using core::DeviceCapture;
using core::DeviceEvent;
using recording::ByteWriter;

// One event of every kind, with the extremes of each field, and keys held at both ends of the board.
DeviceCapture BusyCapture() {
    // Key 255 holds 0x80, the high bit of a char, which must come back unchanged; event text
    // 0x1F600 needs more than 16 bits, and relY, and later an event's relX, take the largest and
    // smallest int.
    DeviceCapture capture;
    capture.keys[0] = 1;
    capture.keys[30] = 1;
    capture.keys[255] = static_cast<char>(0x80);
    capture.buttons = 0b101;
    capture.relX = -37;
    capture.relY = std::numeric_limits<int>::max();
    capture.events = {
        {DeviceEvent::Kind::KeyPressed, 30, 'a', 0, 0, 0},
        {DeviceEvent::Kind::KeyReleased, 30, 0x1F600, 0, 0, 0},
        {DeviceEvent::Kind::MouseMoved, 0, 0, -37, 12, 0b100},
        {DeviceEvent::Kind::MousePressed, 2, 0, -37, 12, 0b101},
        {DeviceEvent::Kind::MouseReleased, 0, 0, std::numeric_limits<int>::min(), 0, 0b100},
    };
    return capture;
}

// Events are compared field by field under a trace naming the index, so a mismatch says which
// event and which field.
void ExpectSameCapture(const DeviceCapture& read, const DeviceCapture& written) {
    EXPECT_EQ(read.keys, written.keys);
    EXPECT_EQ(read.buttons, written.buttons);
    EXPECT_EQ(read.relX, written.relX);
    EXPECT_EQ(read.relY, written.relY);
    ASSERT_EQ(read.events.size(), written.events.size());
    for (std::size_t i = 0; i < read.events.size(); ++i) {
        SCOPED_TRACE("event " + std::to_string(i));
        EXPECT_EQ(read.events[i].kind, written.events[i].kind);
        EXPECT_EQ(read.events[i].code, written.events[i].code);
        EXPECT_EQ(read.events[i].text, written.events[i].text);
        EXPECT_EQ(read.events[i].relX, written.events[i].relX);
        EXPECT_EQ(read.events[i].relY, written.events[i].relY);
        EXPECT_EQ(read.events[i].buttons, written.events[i].buttons);
    }
}

// An empty capture and one with every event kind must each survive encode then decode unchanged.
TEST(DeviceCapture, DecodesWhatItEncoded) {
    const struct {
        const char* name;
        DeviceCapture capture;
    } cases[] = {
        {"nothing read", DeviceCapture()},
        {"every kind of event", BusyCapture()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectSameCapture(core::DecodeDeviceCapture(core::EncodeDeviceCapture(c.capture)), c.capture);
    }
}

// Returns the RecordingError message, or a fixed sentinel when decoding succeeds; any other
// exception type propagates and fails the test.
std::string DecodeError(const std::string& bytes) {
    try {
        core::DecodeDeviceCapture(bytes);
    } catch (const recording::RecordingError& error) {
        return error.what();
    }
    return "(decoded without a complaint)";
}

// The bytes of a capture's state before its events: `keys` as the key block, the rest zero.
std::string StateWith(const std::string& keys) {
    // Bytes writes a count with the data that the decoder reports as the number of keys: the
    // keys-absent case, Bytes(nullptr, 0), reads as 0 keys.
    return ByteWriter().Bytes(keys.data(), keys.size()).I32(0).I32(0).I32(0).Written();
}

TEST(DeviceCapture, RefusesBytesThatAreNotACapture) {
    const std::string whole = core::EncodeDeviceCapture(BusyCapture());
    // A valid state with 256 zero keys, to which each case appends an event count and events.
    const std::string noEvents = StateWith(std::string(256, '\0'));
    // The count of 0xFFFFFFFF with no event bytes after it fails on the first kind byte; cutting 2
    // bytes off a full capture leaves 2 of the last event's 4 buttons bytes, so buttons is an
    // event's last field.
    const struct {
        const char* name;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"too few keys", StateWith(std::string(255, '\0')) + ByteWriter().U32(0).Written(),
         "an input capture holds 255 keys instead of 256"},
        {"too many keys", StateWith(std::string(257, '\0')) + ByteWriter().U32(0).Written(),
         "an input capture holds 257 keys instead of 256"},
        {"keys absent", ByteWriter().Bytes(nullptr, 0).I32(0).I32(0).I32(0).U32(0).Written(),
         "an input capture holds 0 keys instead of 256"},
        {"event of an unknown kind", noEvents + ByteWriter().U32(1).U8(5).Written(),
         "an input capture holds a device event of unknown kind 5"},
        {"event of kind 255", noEvents + ByteWriter().U32(1).U8(255).Written(),
         "an input capture holds a device event of unknown kind 255"},
        {"fewer events than counted", noEvents + ByteWriter().U32(0xFFFFFFFFu).Written(),
         "the record ends inside a device event's kind (1 bytes needed, 0 left)"},
        {"cut inside an event", whole.substr(0, whole.size() - 2),
         "the record ends inside a device event's buttons (4 bytes needed, 2 left)"},
        {"trailing bytes", whole + "x", "an input capture has 1 bytes more than its fields"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole message is compared, so wording, counts and the field named must all match.
        EXPECT_EQ(DecodeError(c.bytes), c.message);
    }
}

}  // namespace
