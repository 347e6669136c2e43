// GUI widgets in pixels, the root widget, and events that name the host's widgets.
#include "host/wrappers/gui.h"

#include "host/binding/host_globals.h"
#include "host/binding/host_startup.h"
#include "host/scene/camera.h"
#include "host/wrappers/gui_widget.h"
#include "tests/host/wrappers/wrapper_test_fixture.h"

namespace {

using Strings = std::vector<std::string>;

// On an 800 by 600 display, pixels become fractions of the display. The 400 by 300 window becomes
// 0.5, 0.5. The button at 100, 50 with size 200 by 40 becomes 100/800 = 0.125, 50/600 ≈ 0.0833,
// 200/800 = 0.25 and 40/600 ≈ 0.0667. Its last argument is the parent window's handle, 600.
TEST_F(WrapperTest, ButtonsAndWindowsAreGivenInPixelsAndMadeInFractionsOfTheDisplay) {
    engine_.Answer("DisplayWidth", {800});
    engine_.Answer("DisplayHeight", {600});
    engine_.Answer("MakeWindow", {600});
    engine_.Answer("CreateButton", {601});

    host::Window& window = host::Window::Create(0, 0, 400, 300, "Options", host::RootWidget());
    host::Button& button = host::Button::Create(100, 50, 200, 40, "OK", window);

    Strings windows = engine_.CallsTo("MakeWindow");
    Strings buttons = engine_.CallsTo("CreateButton");
    ASSERT_EQ(windows.size(), 1u);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(windows[0],
              "MakeWindow(0, 0, 0.5, 0.5, \"Options\", " + std::to_string(host::RootWidget().Handle()) + ")");
    auto arguments = testing_support::ArgumentsOf(buttons[0]);
    ASSERT_EQ(arguments.size(), 6u);
    const double fractions[] = {0.125, 0.0833333, 0.25, 0.0666667};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(std::stod(arguments[i]), fractions[i], 1e-6) << i;
    EXPECT_EQ(arguments[4], "OK");
    EXPECT_EQ(arguments[5], "600");
    EXPECT_EQ(host::GuiWidget::Find(601), &button);
    EXPECT_EQ(host::GuiWidget::Find(600), &window);
}

TEST(RootWidget, StartUpMakesItWithHandle0AsTheFirstWidget) {
    // In a fresh process of its own, so that no earlier test has made the root widget already.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The threadsafe style re-runs the test program in the child, so start-up runs there from
    // nothing. It must leave exactly one widget, the root, with handle 0.
    EXPECT_EXIT(
        {
            binding::StartHostRuntime();
            const auto& widgets = binding::Globals().widgets;
            bool made = widgets.size() == 1 && widgets[0] == binding::Globals().rootWidget && widgets[0]->Handle() == 0;
            std::exit(made ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// RootWidget returns the same object on every call. Init passes the camera's handle 12 to InitGui,
// then gives the root the handle 700 and registers it under 700.
TEST_F(WrapperTest, GuiInitGivesTheRootWidgetTheRootWindowsHandle) {
    host::GuiWidget& root = host::RootWidget();
    EXPECT_EQ(&host::RootWidget(), &root);
    engine_.Answer("InitCamera", {12});
    engine_.Answer("GuiRoot", {700});

    host::Gui::Init(*host::Camera::Create());

    EXPECT_EQ(engine_.CallsTo("InitGui"), Strings{"InitGui(12)"});
    EXPECT_EQ(root.Handle(), 700u);
    EXPECT_EQ(host::GuiWidget::Find(700), &root);
}

// NextEvent answers 90, 91 and then 0, and the 0 ends the stream. Each event's id and type are
// read through its own handle. The id 801 names the button, while 8888 names no host widget.
TEST_F(WrapperTest, NextEventNamesTheHostWidgetOrNoneForAForeignWindow) {
    engine_.Answer("DisplayWidth", {800});
    engine_.Answer("DisplayHeight", {600});
    engine_.Answer("CreateButton", {801});
    host::Button& button = host::Button::Create(0, 0, 10, 10, "Fire", host::RootWidget());
    engine_.Forget();
    engine_.Answer("NextEvent", {90, 91, 0});
    engine_.Answer("EventId", {801, 8888});
    engine_.Answer("EventType", {3, 1});

    host::Gui::GrabEvents();
    auto click = host::Gui::NextEvent();
    auto foreign = host::Gui::NextEvent();
    auto end = host::Gui::NextEvent();
    host::Gui::ClearEvents();

    ASSERT_TRUE(click.has_value());
    EXPECT_EQ(click->widget, &button);
    EXPECT_EQ(click->type, 3);
    ASSERT_TRUE(foreign.has_value());
    EXPECT_EQ(foreign->widget, nullptr);
    EXPECT_EQ(foreign->type, 1);
    EXPECT_FALSE(end.has_value());
    EXPECT_EQ(engine_.Calls(), (Strings{"GrabEvents()", "NextEvent()", "EventId(90)", "EventType(90)", "NextEvent()",
                                        "EventId(91)", "EventType(91)", "NextEvent()", "ClearEvents()"}));
}

}  // namespace
