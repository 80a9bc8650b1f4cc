// A decoy of a system library (shell32.dll, dwmapi.dll, comctl32.dll), put under the system
// library's name in the directory of a test program or of the program itself. Loading it leaves
// a mark in the process's environment, for a test in the same process, and a file beside it
// named after it with ".loaded" added, for a test watching another process.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/) {
    if (reason == DLL_PROCESS_ATTACH) {
        SetEnvironmentVariableA("WAVORO_DECOY_LOADED", "1");
        char path[MAX_PATH + 8] = {};
        const DWORD length = GetModuleFileNameA(instance, path, MAX_PATH);
        if (length > 0 && length < MAX_PATH) {
            lstrcatA(path, ".loaded");
            CloseHandle(CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
        }
    }
    return TRUE;
}
