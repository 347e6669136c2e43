// An X server of the test's own, so that parallel tests never click into each other's windows.
#pragma once

#include <string>

namespace testing_support {

// Starts Xvfb on a free display number (1024 x 768, 24-bit) and points DISPLAY at it for this
// process. The server stops when the process ends.
class PrivateDisplay {
public:
    PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    const std::string& Name() const { return name_; }

private:
    std::string name_;
};

}  // namespace testing_support
