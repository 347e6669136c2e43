/*
 * Turns one DeviceCapture into bytes for a recording and back again for a replay, writing and
 * reading the fields in the same fixed order. The key bytes come first, then the buttons and the
 * whole movement, then an event count, then for each event its kind byte, code, character,
 * movement and buttons. Decoding rejects a key block whose size is not 256, an unknown event kind
 * and any bytes left over, each with a RecordingError.
 */
#include "engine/core/device_capture.h"

#include "recording/byte_stream.h"
#include "recording/recording_error.h"

namespace core {

std::string EncodeDeviceCapture(const DeviceCapture& capture) {
    recording::ByteWriter writer;
    writer.Bytes(capture.keys.data(), capture.keys.size()).I32(capture.buttons).I32(capture.relX).I32(capture.relY);
    writer.U32(static_cast<std::uint32_t>(capture.events.size()));
    for (const DeviceEvent& event : capture.events) {
        writer.U8(static_cast<std::uint8_t>(event.kind)).I32(event.code).U32(event.text);
        writer.I32(event.relX).I32(event.relY).I32(event.buttons);
    }
    return writer.Written();
}

DeviceCapture DecodeDeviceCapture(const std::string& bytes) {
    recording::ByteReader reader(bytes);
    DeviceCapture capture;
    std::string keys;
    // The size is checked before copying, so the copy always fills the array exactly.
    if (!reader.Bytes("the keys", keys) || keys.size() != capture.keys.size()) {
        throw recording::RecordingError("an input capture holds " + std::to_string(keys.size()) + " keys instead of 256");
    }
    keys.copy(capture.keys.data(), capture.keys.size());
    capture.buttons = reader.I32("the mouse buttons");
    capture.relX = reader.I32("the mouse movement");
    capture.relY = reader.I32("the mouse movement");
    std::uint32_t count = reader.U32("the number of device events");
    for (std::uint32_t i = 0; i < count; ++i) {
        DeviceEvent event;
        std::uint8_t kind = reader.U8("a device event's kind");
        // The kinds run from KeyPressed at 0 to MouseReleased at 4, so a byte of 5 throws here
        // instead of becoming an enum value outside its range.
        if (kind > static_cast<std::uint8_t>(DeviceEvent::Kind::MouseReleased)) {
            throw recording::RecordingError("an input capture holds a device event of unknown kind " + std::to_string(kind));
        }
        event.kind = static_cast<DeviceEvent::Kind>(kind);
        event.code = reader.I32("a device event's code");
        event.text = reader.U32("a device event's character");
        event.relX = reader.I32("a device event's movement");
        event.relY = reader.I32("a device event's movement");
        event.buttons = reader.I32("a device event's buttons");
        capture.events.push_back(event);
    }
    // Bytes left after the last event mean the data held more than one capture.
    reader.ExpectEnd("an input capture");
    return capture;
}

}  // namespace core
