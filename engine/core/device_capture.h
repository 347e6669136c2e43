// What one capture of the keyboard and mouse read: the device events in their order, then the state
// they left. The devices' reading makes it, a recording keeps it, and a replay hands it back in place
// of the devices.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace core {

struct DeviceEvent {
    enum class Kind : std::uint8_t { KeyPressed, KeyReleased, MouseMoved, MousePressed, MouseReleased };
    Kind kind = Kind::KeyPressed;
    int code = 0;            // the key's scan code, or the mouse button's index
    unsigned int text = 0;   // the character a key types
    // The mouse's movement so far in this capture and the buttons held, as the device reported them.
    int relX = 0;
    int relY = 0;
    int buttons = 0;
};

struct DeviceCapture {
    std::vector<DeviceEvent> events;
    std::array<char, 256> keys{};  // non-zero for a key held down, by scan code
    int buttons = 0;               // bit n for mouse button n
    int relX = 0;                  // the whole capture's movement
    int relY = 0;
};

std::string EncodeDeviceCapture(const DeviceCapture& capture);
// Throws recording::RecordingError for bytes that are not a capture.
DeviceCapture DecodeDeviceCapture(const std::string& bytes);

}  // namespace core
