// SDL2 window, GL 1.x context and an orthographic projection in window pixels.
#include "tools/pvfmake/display_2d.h"

#include <SDL2/SDL.h>
#include <GL/gl.h>

#include "platform/runtime_error.h"

namespace pvf {

namespace {
// The display the preview functions draw on; set by the latest constructor to finish and cleared
// by that display's destructor.
Display2D* current = nullptr;
}

Display2D::Display2D(const std::string& title, int width, int height, bool visible) : width_(width), height_(height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw platform::RuntimeError(std::string("Cannot open a display: ") + SDL_GetError());
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | (visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN));
    // A context is asked for only once the window exists; if either step fails, context_ stays
    // null and the one check below covers both.
    if (window_ != nullptr) context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        std::string reason = SDL_GetError();
        // A constructor that throws gets no destructor, so the window and this subsystem reference
        // are released here before throwing.
        if (window_ != nullptr) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw platform::RuntimeError("Cannot open an OpenGL window: " + reason);
    }
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Bottom and top are swapped so y grows downwards: in a 640 x 480 window (0, 0) is the
    // top-left corner and (640, 480) the bottom-right.
    glOrtho(0, width, height, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    // Set only after every step that can throw, so Current never hands out a display whose
    // constructor failed.
    current = this;
}

Display2D::~Display2D() {
    // A display opened later may have taken the slot; only the one still registered clears it.
    if (current == this) current = nullptr;
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Display2D::SetColour(int red, int green, int blue) {
    glColor3ub(static_cast<GLubyte>(red), static_cast<GLubyte>(green), static_cast<GLubyte>(blue));
}

void Display2D::FillRect(int x, int y, int width, int height) {
    glRecti(x, y, x + width, y + height);
}

void Display2D::Clear() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Display2D::Flip() { SDL_GL_SwapWindow(window_); }

bool Display2D::PumpEvents() {
    SDL_Event event;
    bool open = true;
    // The whole queue is drained, so a quit anywhere in it is seen and events do not pile up
    // between calls.
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) open = false;
    }
    return open;
}

Display2D* Display2D::Current() { return current; }

}  // namespace pvf
