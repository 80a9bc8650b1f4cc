// comctl32's window subclassing, as the program and the skin engine both use it:
// SetWindowSubclass, GetWindowSubclass, RemoveWindowSubclass and DefSubclassProc. comctl32 keeps
// one chain of subclasses per window for every module in the process, so the program's and the
// engine's come off in any order, and no code is made at run time.
//
// Neither binary imports comctl32. It is not one of the system's known libraries, so an import by
// name is searched for in the program's directory first, where anyone may have put a library of
// that name, and it would run before the first line of ours, with the program's rights. Each
// module loads it here instead, by its full path in the system directory (loadSystemLibrary),
// the first time a window is subclassed, and takes the four functions by name, or by their
// ordinals where a name is missing. Used only from the thread that makes the windows.
#pragma once

#include "common/system_library.h"

#include <commctrl.h>

namespace wavoro {

struct SubclassFunctions {
    decltype(&SetWindowSubclass) set = nullptr;
    decltype(&GetWindowSubclass) get = nullptr;
    decltype(&RemoveWindowSubclass) remove = nullptr;
    decltype(&DefSubclassProc) callNext = nullptr;

    [[nodiscard]] bool complete() const noexcept {
        return set != nullptr && get != nullptr && remove != nullptr && callNext != nullptr;
    }
};

// comctl32's ordinals of the four, the same in every version that has them.
inline constexpr WORD setWindowSubclassOrdinal = 410;
inline constexpr WORD getWindowSubclassOrdinal = 411;
inline constexpr WORD removeWindowSubclassOrdinal = 412;
inline constexpr WORD defSubclassProcOrdinal = 413;

// An export of `module` by name, or else by ordinal; nullptr when it has neither.
template <class Function>
[[nodiscard]] Function findFunctionOrOrdinal(HMODULE module, const char* name, WORD ordinal) {
    if (const auto byName = findFunction<Function>(module, name)) {
        return byName;
    }
    return findFunction<Function>(module, MAKEINTRESOURCEA(ordinal));
}

// The four functions of a loaded comctl32; all null when the module is null.
[[nodiscard]] inline SubclassFunctions findSubclassFunctions(HMODULE comctl32) {
    SubclassFunctions functions;
    functions.set = findFunctionOrOrdinal<decltype(&SetWindowSubclass)>(
        comctl32, "SetWindowSubclass", setWindowSubclassOrdinal);
    functions.get = findFunctionOrOrdinal<decltype(&GetWindowSubclass)>(
        comctl32, "GetWindowSubclass", getWindowSubclassOrdinal);
    functions.remove = findFunctionOrOrdinal<decltype(&RemoveWindowSubclass)>(
        comctl32, "RemoveWindowSubclass", removeWindowSubclassOrdinal);
    functions.callNext = findFunctionOrOrdinal<decltype(&DefSubclassProc)>(
        comctl32, "DefSubclassProc", defSubclassProcOrdinal);
    return functions;
}

// This module's functions, loaded at the first call and kept for the module's life; incomplete
// when comctl32 cannot be loaded from the system directory. Tests put a failing stand-in in.
[[nodiscard]] inline SubclassFunctions& subclassFunctions() {
    static SubclassFunctions functions; // constant-initialised: no guard, one thread
    static bool loaded = false;
    if (!loaded) {
        loaded = true;
        functions = findSubclassFunctions(loadSystemLibrary("comctl32.dll"));
    }
    return functions;
}

// SetWindowSubclass; false when it fails or comctl32 could not be loaded.
[[nodiscard]] inline bool setWindowSubclass(HWND hwnd, SUBCLASSPROC proc, UINT_PTR id,
                                            DWORD_PTR data) {
    const SubclassFunctions& functions = subclassFunctions();
    return functions.complete() && functions.set(hwnd, proc, id, data) != FALSE;
}

// GetWindowSubclass: whether the window wears the subclass `proc` with `id`, and then its
// reference data in `data`.
[[nodiscard]] inline bool getWindowSubclass(HWND hwnd, SUBCLASSPROC proc, UINT_PTR id,
                                            DWORD_PTR& data) {
    const SubclassFunctions& functions = subclassFunctions();
    return functions.get != nullptr && functions.get(hwnd, proc, id, &data) != FALSE;
}

inline void removeWindowSubclass(HWND hwnd, SUBCLASSPROC proc, UINT_PTR id) {
    const SubclassFunctions& functions = subclassFunctions();
    if (functions.remove != nullptr) {
        functions.remove(hwnd, proc, id);
    }
}

// DefSubclassProc: the next subclass of the chain, or the window's own procedure. Only a
// subclass procedure calls it, and there is none unless the functions were found.
inline LRESULT defSubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const SubclassFunctions& functions = subclassFunctions();
    return functions.callNext != nullptr ? functions.callNext(hwnd, message, wParam, lParam)
                                         : DefWindowProcA(hwnd, message, wParam, lParam);
}

} // namespace wavoro
