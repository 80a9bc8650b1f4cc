// The running program put together, in this process: its property operations are the window's,
// the end of a command goes from the window to the controller, which takes it from the platform,
// and the platform's clean-up releases the window first.
#include "startup/program.h"

#include "payloads/payloads.h"
#include "tests/support/win_check.h"
#include "tests/support/win_support.h"
#include "window/window_runtime.h"

#include <windows.h>

#include <string>
#include <vector>

namespace wavoro {
namespace {

using namespace test;

form::FormResources programResources() {
    return {payloads::bannerPicture(), payloads::windowIcon()};
}

std::string windowText(HWND hwnd) {
    char text[64] = {};
    GetWindowTextA(hwnd, text, sizeof text);
    return text;
}

void pump() {
    runtime::pumpWaitingMessages();
}

// Before the window is made, the operations read and write the form's values; once it is made,
// the controls themselves; after it is gone, the values again. Repainting never fails.
TEST(Program, PropertyOperationsAreTheWindowsOwn) {
    WindowsPlatform platform;
    Program program(platform, programResources());
    MainWindow& window = program.window();
    const ElementId w = form::mainWindowId;
    const PropertyNumber caption = form::prop::label::caption;
    EXPECT_EQ(window.getControlProperty(w, form::createButtonId, form::prop::button::caption),
              PropertyValue(Text("创建无线热点")));
    window.setControlProperty(w, form::nameLabelId, caption, Text("before"));
    EXPECT_EQ(window.getControlProperty(w, form::nameLabelId, caption),
              PropertyValue(Text("before")));
    window.refreshWindow(w);
    EXPECT_EQ(window.getControlProperty(0x1234, form::nameLabelId, caption), PropertyValue{});

    ASSERT_TRUE(program.load());
    EXPECT_EQ(windowText(window.controlHandle(form::nameLabelId)), "before");
    window.setControlProperty(w, form::nameLabelId, caption, Text("shown"));
    EXPECT_EQ(windowText(window.controlHandle(form::nameLabelId)), "shown");
    InvalidateRect(window.handle(), nullptr, FALSE);
    window.refreshWindow(w);
    RECT pending{};
    EXPECT_FALSE(GetUpdateRect(window.handle(), &pending, FALSE)) << "painted at once";

    window.destroyWindow();
    window.setControlProperty(w, form::nameLabelId, caption, Text("after"));
    EXPECT_EQ(window.getControlProperty(w, form::nameLabelId, caption),
              PropertyValue(Text("after")));
    window.refreshWindow(w);
    pump();
}

// A command started through the program is watched by the platform; when it ends, the window
// hears of it and the controller takes the end (a tag of none of its commands: no box).
TEST(Program, TheEndOfACommandIsTakenThroughTheWindow) {
    WindowsPlatform platform;
    Program program(platform, programResources());
    ASSERT_TRUE(program.load());
    ASSERT_TRUE(platform.runCommandLine("cmd.exe /c exit 3", 99));
    EXPECT_EQ(platform.watchedProcesses(), 1u);
    EXPECT_TRUE(waitUntil([&] { return platform.watchedProcesses() == 0; }, 10000, pump));
    program.window().destroyWindow();
    pump();
}

// The clean-up destroys the window before anything of its own; once the program is gone, the
// platform has nothing of it left to release.
TEST(Program, CleanUpReleasesTheWindowFirst) {
    {
        WindowsPlatform platform;
        Program program(platform, programResources());
        ASSERT_TRUE(program.load());
        ASSERT_TRUE(program.window().handle() != nullptr);
        platform.endOfProgramCleanUp();
        EXPECT_TRUE(program.window().handle() == nullptr);
        pump();
    }
    WindowsPlatform platform;
    {
        Program program(platform, programResources());
        ASSERT_TRUE(program.load());
    }
    pump();
    platform.endOfProgramCleanUp();
    EXPECT_FALSE(runtime::anyTopLevelWindow());
}

} // namespace
} // namespace wavoro

int main(int argc, char** argv) {
    return wavoro::check::runAll(argc, argv);
}
