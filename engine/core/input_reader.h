// A polling reader of the keyboard and mouse: answers from the state of its own last capture.
#pragma once

#include <array>

#include "engine/core/input_devices.h"

namespace core {

class InputReader {
public:
    explicit InputReader(InputDevices& devices);
    ~InputReader();
    InputReader(const InputReader&) = delete;
    InputReader& operator=(const InputReader&) = delete;

    // Takes a snapshot of the keys and buttons and the mouse movement since the previous capture.
    void Capture();

    // Key codes are keyboard scan codes (1 Escape, 57 Space, 200 Up arrow).
    bool KeyDown(int keyCode) const;
    // 0 left, 1 right, 2 middle; only the low 8 bits count.
    bool MouseButton(int button) const;
    int MouseRelX() const { return relX_; }
    int MouseRelY() const { return relY_; }

private:
    InputDevices& devices_;
    PendingMotion pending_;
    std::array<char, 256> keys_{};
    int buttons_ = 0;
    int relX_ = 0;
    int relY_ = 0;
};

}  // namespace core

namespace core {

// The reader that start-up made for the host's polling, or a run-time error before start-up.
InputReader& RequireUnbufferedInput();

}  // namespace core
