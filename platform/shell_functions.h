// The shell's ShellExecuteA, as the banner press uses it: from a shell32.dll loaded by its full
// path in the system directory at the first press rather than with the program (loading the shell
// and the libraries it pulls in costs every start a few milliseconds, and only a banner press
// needs them). The library stays loaded (the browser it starts may be talking to it); the system
// releases it with the process. Used only from the window's thread.
#pragma once

#include "common/system_library.h"

#include <windows.h>

#include <shellapi.h>

namespace wavoro {

struct ShellFunctions {
    decltype(&ShellExecuteA) execute = nullptr;
};

// This module's functions, loaded at the first call and kept for the module's life; null when
// shell32 cannot be loaded. Tests put a recording stand-in in.
[[nodiscard]] inline ShellFunctions& shellFunctions() {
    static ShellFunctions functions; // constant-initialised: no guard, one thread
    static bool loaded = false;
    if (!loaded) {
        loaded = true;
        functions.execute = WAVORO_FIND_FUNCTION(loadSystemLibrary("shell32.dll"), ShellExecuteA);
    }
    return functions;
}

} // namespace wavoro
