// Console output with Windows line ends, which the program's users and tests rely on.
#include "platform/console.h"

#include <cstdio>

namespace platform {

void PrintLine(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputs("\r\n", stdout);
    std::fflush(stdout);
}

}  // namespace platform
