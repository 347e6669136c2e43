// Snapshots of the shared devices, one per reader.
#include "engine/core/input_reader.h"

#include <OIS.h>

#include "engine/core/engine_state.h"
#include "platform/runtime_error.h"

namespace core {

InputReader::InputReader(InputDevices& devices) : devices_(devices) {
    // Registers this reader's pending motion, so every device capture, whichever reader starts it,
    // adds its movement here.
    devices_.AddMotionSink(&pending_);
}

InputReader::~InputReader() {
    devices_.RemoveMotionSink(&pending_);
}

void InputReader::Capture() {
    devices_.Capture();
    keys_ = devices_.KeyStates();
    buttons_ = devices_.Buttons();
    // Takes this reader's share and zeroes it, so the next capture reports only movement since
    // this one, including motion read by other readers' captures in between.
    relX_ = pending_.x;
    relY_ = pending_.y;
    pending_ = PendingMotion{};
}

bool InputReader::KeyDown(int keyCode) const {
    return keyCode >= 0 && keyCode < static_cast<int>(keys_.size()) && keys_[keyCode] != 0;
}

bool InputReader::MouseButton(int button) const {
    int index = button & 0xFF;
    // An index of 32 or more would shift past the int's width; 258 masks to 2, the middle button.
    return index < 32 && (buttons_ & (1 << index)) != 0;
}

InputReader& RequireUnbufferedInput() {
    if (core::State().unbufferedInput == nullptr) {
        throw platform::RuntimeError("there is no input reader: call InitOgre first");
    }
    return *core::State().unbufferedInput;
}

}  // namespace core
