// The GUI's own windows behind what a test made through the exports, found by the names it gave them
// (handles are ids that only the library reads).
#pragma once

#include <CEGUI/CEGUI.h>

#include <stdexcept>
#include <string>

namespace testing_support {

inline CEGUI::Window& GuiWindowNamed(const std::string& name) {
    CEGUI::Window* root = CEGUI::System::getSingleton().getDefaultGUIContext().getRootWindow();
    CEGUI::Window* window = root != nullptr ? root->getChildRecursive(name) : nullptr;
    if (window == nullptr) throw std::runtime_error("no GUI window named " + name);
    return *window;
}

}  // namespace testing_support
