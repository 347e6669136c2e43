// Drives real windows under X with xdotool, as a person at the keyboard and mouse would.
#pragma once

#include <string>
#include <thread>

namespace testing_support {

// Runs a shell command and returns what it printed on standard output, trimmed.
std::string Run(const std::string& command);

// Runs "xdotool <arguments>" and returns once the X server has handled what it sent, so that the
// events are on their way to every client that listens; a test still waits for their effect.
void Xdo(const std::string& arguments);

// A display name (":N") that no X server on this machine answers.
std::string UnusedDisplayName();

// The id of the first window whose title matches `title`, waiting up to `seconds`; empty if none.
std::string WaitForWindow(const std::string& title, double seconds);

// Sends the window what a window manager sends when the user clicks its close button.
void SendCloseRequest(const std::string& windowId);

enum class DialogButton { Accept, Cancel };

// Answers the engine's configuration dialog from a second thread: waits for it to appear, then
// clicks the button until the dialog is gone. The engine shows the dialog on the test's thread,
// so the answer has to come from elsewhere.
class DialogAnswerer {
public:
    explicit DialogAnswerer(DialogButton button);
    ~DialogAnswerer();

private:
    std::thread worker_;
};

}  // namespace testing_support
