// The program's own path, and a library that the program binds by a bare file name (its skin
// engine): looked for in the program's own directory first, then by the system's standard
// library search; with administrator rights only the file the program wrote. Header-only, so
// that the same-steps program of the start-up benchmark (tests/program/same_steps_window.cpp)
// binds its library by the same steps.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace wavoro {

// The full path of the program file; "" when the system gives none.
[[nodiscard]] inline std::string ownProgramPath() {
    std::string path(MAX_PATH, '\0');
    for (;;) {
        const DWORD n = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) {
            return {};
        }
        if (n < path.size()) {
            path.resize(n);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// The library `name`. A name without ':' is looked for in `programDirectory` first (with or
// without its trailing separator; skipped when empty), then by the standard search; a name with
// a drive is loaded as it is. nullptr when neither finds it.
[[nodiscard]] inline HMODULE loadProgramLibrary(std::string_view name,
                                                std::string_view programDirectory) {
    if (name.find(':') == std::string_view::npos && !programDirectory.empty()) {
        std::string local(programDirectory);
        if (local.back() != '\\' && local.back() != '/') {
            local += '\\';
        }
        local += name;
        if (HMODULE module = LoadLibraryA(local.c_str())) {
            return module;
        }
    }
    return LoadLibraryA(std::string(name).c_str());
}

// The library that the program wrote to `writtenFile` under the bare name `name`. With
// administrator rights (platform/administrator_rights.h) only that file, its own imports then
// looked for from its directory on, never in the program's; without them by `name` as
// loadProgramLibrary looks for it.
[[nodiscard]] inline HMODULE loadWrittenLibrary(bool administrator, const std::string& writtenFile,
                                                std::string_view name,
                                                std::string_view programDirectory) {
    return administrator
               ? LoadLibraryExA(writtenFile.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH)
               : loadProgramLibrary(name, programDirectory);
}

} // namespace wavoro
