// The host's 2D drawing layer: an SDL2 window with an OpenGL compatibility context, pixel
// coordinates with y growing downwards.
#pragma once

#include <string>

struct SDL_Window;

namespace pvf {

class Display2D {
public:
    // Opens the window; throws platform::RuntimeError when no display can be opened.
    Display2D(const std::string& title, int width, int height, bool visible = true);
    ~Display2D();
    Display2D(const Display2D&) = delete;
    Display2D& operator=(const Display2D&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetColour(int red, int green, int blue);
    void FillRect(int x, int y, int width, int height);
    void Clear();
    void Flip();
    // False once the user asked to close the window.
    bool PumpEvents();

    // The display that the preview functions draw on; null when none is open.
    static Display2D* Current();

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int width_;
    int height_;
};

}  // namespace pvf
