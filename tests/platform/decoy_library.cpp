// A decoy of a system library (shell32.dll, dwmapi.dll), put under the system library's name in
// the directory of a test program. Loading it leaves a mark in the process's environment.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE /*instance*/, DWORD reason, LPVOID /*reserved*/) {
    if (reason == DLL_PROCESS_ATTACH) {
        SetEnvironmentVariableA("WAVORO_DECOY_LOADED", "1");
    }
    return TRUE;
}
