// The shortest form of each number (%g), comma-separated.
#include "platform/number_list.h"

#include <cstdio>

namespace platform {

std::string NumberList(std::initializer_list<float> values) {
    std::string text;
    const char* separator = "";
    for (float value : values) {
        char number[32];
        std::snprintf(number, sizeof number, "%g", static_cast<double>(value));
        text.append(separator).append(number);
        separator = ", ";
    }
    return text;
}

}  // namespace platform
