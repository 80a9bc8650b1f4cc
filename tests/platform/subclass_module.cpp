// A library with a subclass chain of its own, as the skin engine has: it puts one counting
// procedure in front of a window and takes it off again, also when it is released, for the
// tests of two chains in one window and of a library released while its chain is covered.
#include "platform/window_subclass.h"

namespace {

int calls = 0;
HWND attached = nullptr;

LRESULT CALLBACK counting(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                          DWORD_PTR) {
    ++calls;
    return wavoro::subclass::passOn(hwnd, message, wParam, lParam);
}

} // namespace

extern "C" __declspec(dllexport) int moduleAttach(HWND hwnd) {
    attached = hwnd;
    return wavoro::subclass::attach(hwnd, counting, 1, 0) ? 1 : 0;
}

extern "C" __declspec(dllexport) int moduleDetach(HWND hwnd) {
    attached = nullptr;
    return wavoro::subclass::detach(hwnd, counting, 1) ? 1 : 0;
}

extern "C" __declspec(dllexport) int moduleCalls() {
    return calls;
}

// Released with FreeLibrary: the procedure comes off the window it is still on.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved) {
    if (reason == DLL_PROCESS_DETACH && reserved == nullptr && attached != nullptr) {
        moduleDetach(attached);
    }
    return TRUE;
}
