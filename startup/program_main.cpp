// The process: the runtime is initialised, MainWindow is loaded (built hidden, the created
// event handled, then shown), the message loop runs until the last window is gone, and the
// end-of-program clean-up releases what the run took.
#include "startup/program_main.h"

#include "common/skin_export.h"
#include "common/startup_trace.h"
#include "hotspot/runtime_error_text.h"
#include "hotspot/texts.h"
#include "payloads/payloads.h"
#include "platform/windows_platform.h"
#include "startup/program.h"
#include "window/form_values.h"
#include "window/window_runtime.h"

#include <windows.h>

#include <utility>

namespace wavoro {

namespace {

int runProgram(WindowsPlatform& platform) {
    platform.initialiseRuntime();
    platform.declareSkinFunction(skin_export::libraryName, skin_export::functionName,
                                 payloads::skinEnginePath);
    trace::mark("library function declared");

    form::FormResources resources{payloads::bannerPicture(), payloads::windowIcon()};
    trace::mark("icon and banner read");
    Program program(platform, std::move(resources));
    trace::mark("forms built");

    if (!program.load()) {
        platform.reportRuntimeError(0, startWindowFailedMessage);
    }
    int quitValue = 0;
    if (runtime::anyTopLevelWindow()) {
        quitValue = runtime::runMessageLoop();
    }
    return quitValue;
}

} // namespace

int programMain() {
    trace::mark("programMain entered");
    WindowsPlatform platform;
    runtime::setFailureReporter(&platform);
    // What the runtime cannot pass over (exhausted memory above all) ends the program with the
    // runtime error, wherever it happens: in a window procedure the runtime reports it there,
    // anywhere else it arrives here.
    int quitValue = 0;
    try {
        quitValue = runProgram(platform);
    } catch (...) {
        platform.reportRuntimeError(0, CurrentExceptionMessage().text());
    }
    runtime::setFailureReporter(nullptr);
    platform.endOfProgramCleanUp();
    return quitValue;
}

} // namespace wavoro

int WINAPI WinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, LPSTR /*commandLine*/,
                   int /*show*/) {
    try {
        return wavoro::programMain();
    } catch (...) {
        // Before the platform is made there is nothing to clean up.
        wavoro::endWithRuntimeError(0, wavoro::CurrentExceptionMessage().text());
    }
}
