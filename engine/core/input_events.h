// Buffered key and mouse events, and the listeners that an event processor hands them to.
#pragma once

namespace core {

// Mouse buttons travel as one bit each, the first button at 16, as the engine's listeners have always
// counted them; 0 means no button.
constexpr int kFirstButton = 16;
constexpr int kSecondButton = 32;
constexpr int kThirdButton = 64;
constexpr int kFourthButton = 128;

// The identifier of the button with index `index` (0 left, 1 right, 2 middle, 3 the first extra one).
constexpr int ButtonIdentifier(int index) {
    return index >= 0 && index < 4 ? kFirstButton << index : 0;
}

class InputEvent {
public:
    // Marks the event as handled, so that later listeners may leave it alone.
    void consume() { consumed_ = true; }
    bool isConsumed() const { return consumed_; }

private:
    bool consumed_ = false;
};

class KeyEvent : public InputEvent {
public:
    enum class Kind { Pressed, Released, Clicked };

    KeyEvent(Kind kind, int key, unsigned int character) : kind_(kind), key_(key), character_(character) {}

    Kind kind() const { return kind_; }
    // The keyboard scan code (1 Escape, 57 Space).
    int key() const { return key_; }
    // The character the key types, 0 when none.
    unsigned int character() const { return character_; }

private:
    Kind kind_;
    int key_;
    unsigned int character_;
};

class MouseEvent : public InputEvent {
public:
    enum class Kind { Pressed, Released, Clicked, Moved, Dragged };

    MouseEvent(Kind kind, int buttonId, float relX, float relY)
        : kind_(kind), buttonId_(buttonId), relX_(relX), relY_(relY) {}

    Kind kind() const { return kind_; }
    // One of kFirstButton to kFourthButton for button events, 0 for motion.
    int buttonId() const { return buttonId_; }
    // Movement as a fraction of the window's width and height.
    float relX() const { return relX_; }
    float relY() const { return relY_; }

private:
    Kind kind_;
    int buttonId_;
    float relX_;
    float relY_;
};

class KeyListener {
public:
    virtual ~KeyListener() = default;
    virtual void keyClicked(KeyEvent& event) = 0;
    virtual void keyPressed(KeyEvent& event) = 0;
    virtual void keyReleased(KeyEvent& event) = 0;
};

class MouseMotionListener {
public:
    virtual ~MouseMotionListener() = default;
    virtual void mouseMoved(MouseEvent& event) = 0;
    virtual void mouseDragged(MouseEvent& event) = 0;
};

class MouseListener {
public:
    virtual ~MouseListener() = default;
    virtual void mouseClicked(MouseEvent& event) = 0;
    virtual void mousePressed(MouseEvent& event) = 0;
    virtual void mouseReleased(MouseEvent& event) = 0;
};

// Receives every event of a window's devices at the moment the devices are read.
class InputEventSink {
public:
    virtual ~InputEventSink() = default;
    virtual void Receive(const KeyEvent& event) = 0;
    virtual void Receive(const MouseEvent& event) = 0;
};

}  // namespace core
