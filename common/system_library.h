// The system's own libraries that the program and the skin engine load only when they need
// them, and the functions they find in them. Such a library is always loaded by its full path
// in the system directory: a bare name would be searched for in the program's directory first,
// where anyone may have put a library of the same name. Nothing here throws or allocates.
#pragma once

#include <windows.h>

#include <cstring>

namespace wavoro {

// The library of this file name (e.g. "shell32.dll") from the system directory; nullptr when
// it cannot be loaded.
[[nodiscard]] inline HMODULE loadSystemLibrary(const char* fileName) {
    char path[MAX_PATH];
    const UINT directory = GetSystemDirectoryA(path, MAX_PATH);
    const std::size_t length = std::strlen(fileName);
    if (directory == 0 || directory + 1 + length >= MAX_PATH) {
        return nullptr;
    }
    path[directory] = '\\';
    std::memcpy(path + directory + 1, fileName, length + 1);
    return LoadLibraryA(path);
}

// An export of a loaded library, typed as its declaration says; nullptr when the module is
// null or lacks it. Use through WAVORO_FIND_FUNCTION, which names the function once.
template <class Function>
[[nodiscard]] Function findFunction(HMODULE module, const char* name) {
    if (module == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

} // namespace wavoro

// The function `name` of a loaded library, with the type of its declaration in the Windows
// headers: WAVORO_FIND_FUNCTION(shell, ShellExecuteA) has the type decltype(&ShellExecuteA).
#define WAVORO_FIND_FUNCTION(module, name) ::wavoro::findFunction<decltype(&name)>(module, #name)
