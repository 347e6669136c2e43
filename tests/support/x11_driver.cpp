// xdotool and the configuration dialog.
#include "tests/support/x11_driver.h"

#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "tests/support/wait_until.h"

namespace testing_support {

namespace {

// The dialog is 500 x 380; these are its buttons' centres from its top left.
constexpr int kAcceptX = 446, kAcceptY = 352;
constexpr int kCancelX = 376, kCancelY = 352;
constexpr const char* kDialogTitle = "Rendering Settings";

}  // namespace

std::string Run(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
        pclose(pipe);
    }
    while (!output.empty() && (output.back() == '\n' || output.back() == ' ')) output.pop_back();
    if (auto newline = output.find('\n'); newline != std::string::npos) output.resize(newline);
    return output;
}

void Xdo(const std::string& arguments) {
    Run("xdotool " + arguments);
    // xdotool has exited, but the server may not have read its requests yet. A new connection and a
    // round trip on it take the server through its loop at least once more, and it serves the older
    // client's requests first.
    if (Display* display = XOpenDisplay(nullptr)) {
        XSync(display, False);
        XCloseDisplay(display);
    }
}

std::string UnusedDisplayName() {
    // Servers started with -displayfd take the lowest free numbers, so one from far above them stays free.
    for (int number = 900;; ++number) {
        std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
        std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        if (!std::filesystem::exists(lock) && !std::filesystem::exists(socket)) return ":" + std::to_string(number);
    }
}

std::string WaitForWindow(const std::string& title, double seconds) {
    std::string id;
    WaitUntil([&] { return !(id = Run("xdotool search --onlyvisible --name '^" + title + "$'")).empty(); },
              std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::duration<double>(seconds)));
    return id;
}

void SendCloseRequest(const std::string& windowId) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return;
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = std::stoul(windowId);
    request.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    request.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, request.xclient.window, False, NoEventMask, &request);
    XCloseDisplay(display);
}

DialogAnswerer::DialogAnswerer(DialogButton button) {
    worker_ = std::thread([button] {
        std::string dialog = WaitForWindow(kDialogTitle, 30);
        int x = button == DialogButton::Accept ? kAcceptX : kCancelX;
        int y = button == DialogButton::Accept ? kAcceptY : kCancelY;
        for (int attempt = 0; attempt < 50 && !dialog.empty(); ++attempt) {
            Run("xdotool mousemove --window " + dialog + " " + std::to_string(x) + " " + std::to_string(y) +
                " click 1");
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            dialog = Run("xdotool search --onlyvisible --name '^" + std::string(kDialogTitle) + "$'");
        }
    });
}

DialogAnswerer::~DialogAnswerer() {
    worker_.join();
}

}  // namespace testing_support
