// SDL2's simple message box, or standard error for a converter run without a display.
#include "tools/pvfmake/message_box.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>

namespace pvf {

void ShowMessage(const std::string& title, const std::string& text) {
    if (std::getenv("DISPLAY") != nullptr && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        int shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (shown == 0) return;
    }
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}

}  // namespace pvf
