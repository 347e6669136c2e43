// The converter's warning box.
#pragma once

#include <string>

namespace pvf {

// An information box with an OK button when a display can be reached, waiting until the user
// closes it; otherwise the text on standard error.
void ShowMessage(const std::string& title, const std::string& text);

}  // namespace pvf
