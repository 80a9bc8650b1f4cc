// A library that refuses to load: its start-up routine fails, so loading it fails. Put in the
// system directory under a system library's name, it stands for a system whose library cannot
// be had.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE /*instance*/, DWORD reason, LPVOID /*reserved*/) {
    return reason == DLL_PROCESS_ATTACH ? FALSE : TRUE;
}
