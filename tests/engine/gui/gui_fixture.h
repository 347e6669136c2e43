// A started engine with the GUI over it, and a pointer and keyboard driven through xdotool.
#pragma once

#include <CEGUI/CEGUI.h>

#include <functional>
#include <string>

#include "tests/engine/engine_fixture.h"
#include "tests/engine/gui_objects.h"

class GuiTest : public EngineTest {
protected:
    // Starts the engine with a camera; with `withGui`, the GUI too. Fails the test when either fails.
    void Start(bool withGui = true);

    // Runs "xdotool <arguments>" and returns once the server has handed the events out.
    void Xdo(const std::string& arguments) const;
    // Moves the pointer to (x, y) pixels from the render window's top left.
    void PointAt(int x, int y) const;
    void PointAtCentreOf(const char* guiWindow) const;
    // Closes the render window from outside the engine.
    void CloseWindow() const;

    // Renders frames until `done` holds (checked after each), a frame answers -1 or the event timeout
    // has passed; answers the last frame's result.
    int RenderUntil(const std::function<bool()>& done);
    // Captures the input until `seen` holds of what was captured or the event timeout has passed;
    // whether it held.
    bool CaptureUntil(const std::function<bool()>& seen);
    // Renders a few frames so that everything the devices hold has reached the GUI.
    int RenderSome();

    static CEGUI::Window& GuiWindowNamed(const char* name) { return testing_support::GuiWindowNamed(name); }

    std::string windowId_;
};
