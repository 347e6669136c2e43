// Xvfb per test process.
#include "tests/support/private_display.h"

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace testing_support {

PrivateDisplay::PrivateDisplay() {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("cannot create a pipe for Xvfb");
    pid_t server = fork();
    if (server < 0) throw std::runtime_error("cannot start Xvfb: fork failed");
    if (server == 0) {
        // The engine talks to X until its process exits, after every destructor of the test, so the
        // server ends with the process rather than with this object.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(pipeEnds[0]);
        std::string displayFd = std::to_string(pipeEnds[1]);
        // Depth 8 would fail the GL window; -nolisten tcp keeps it on this machine.
        // -noreset: a server whose last client leaves would otherwise reset and refuse connections
        // for a moment, which xdotool's short visits make likely.
        execlp("Xvfb", "Xvfb", "-displayfd", displayFd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    // Xvfb writes the display number it chose once it accepts connections.
    char number[32] = {};
    ssize_t got = 0, total = 0;
    while (total < static_cast<ssize_t>(sizeof number - 1) &&
           (got = read(pipeEnds[0], number + total, sizeof number - 1 - total)) > 0) {
        total += got;
        if (number[total - 1] == '\n') break;
    }
    close(pipeEnds[0]);
    if (total <= 0) throw std::runtime_error("Xvfb did not start: is it installed?");
    name_ = ":" + std::string(number, number + total - (number[total - 1] == '\n' ? 1 : 0));
    setenv("DISPLAY", name_.c_str(), 1);

}


}  // namespace testing_support
