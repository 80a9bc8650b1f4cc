// The system libraries that the program and the skin engine load when they need them come from
// the system directory, never from the program's directory. This program's directory holds a
// shell32.dll and a dwmapi.dll of its own (decoy_library.cpp); a press on the banner and an
// attached skin engine must leave both unloaded.
//
// Run by CTest as: system_library_test <jedata.dll> <skin file>. It opens its own file through
// WindowsPlatform::openWebAddress; the copy the shell starts (with the environment variable
// below) ends at once.
#include "common/skin_export.h"
#include "platform/windows_platform.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

constexpr char childVariable[] = "WAVORO_SYSTEM_LIBRARY_CHILD";
constexpr char decoyMark[] = "WAVORO_DECOY_LOADED";
constexpr const char* decoys[] = {"shell32.dll", "dwmapi.dll"};

std::string ownPath() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    return path;
}

std::string directoryOf(const std::string& path) {
    return path.substr(0, path.find_last_of("\\/"));
}

bool decoyLoaded() {
    char value[8] = {};
    return GetEnvironmentVariableA(decoyMark, value, sizeof value) > 0;
}

int fail(const char* what, const char* name = "") {
    std::printf("FAILED: %s %s\n", what, name);
    return 1;
}

// The library of this name in the process, and whether it is the system directory's.
int checkFromSystemDirectory(const char* name) {
    HMODULE module = GetModuleHandleA(name);
    if (module == nullptr) {
        return fail("not loaded:", name);
    }
    char path[MAX_PATH] = {};
    char system[MAX_PATH] = {};
    GetModuleFileNameA(module, path, MAX_PATH);
    GetSystemDirectoryA(system, MAX_PATH);
    if (lstrcmpiA(directoryOf(path).c_str(), system) != 0) {
        std::printf("FAILED: %s loaded from %s, not from %s\n", name, path, system);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    char value[8] = {};
    if (GetEnvironmentVariableA(childVariable, value, sizeof value) > 0) {
        return 0;
    }
    if (argc < 3) {
        return fail("usage: system_library_test <jedata.dll> <skin file>");
    }
    // Without the decoys in place, or with a library already there, the test shows nothing.
    const std::string here = directoryOf(ownPath());
    for (const char* name : decoys) {
        if (GetFileAttributesA((here + "\\" + name).c_str()) == INVALID_FILE_ATTRIBUTES) {
            return fail("no decoy beside the test:", name);
        }
        if (GetModuleHandleA(name) != nullptr) {
            return fail("loaded before the test:", name);
        }
    }

    // The skin engine takes dwmapi.dll when it is attached.
    HMODULE engine = LoadLibraryA(argv[1]);
    using Attach = wavoro::skin_export::Function;
    const auto attach = engine != nullptr
                            ? reinterpret_cast<Attach>(reinterpret_cast<void (*)()>(
                                  GetProcAddress(engine, wavoro::skin_export::functionName)))
                            : nullptr;
    if (attach == nullptr) {
        return fail("no skin engine at", argv[1]);
    }
    if (attach(argv[2], "") != 0) {
        return fail("the skin engine refused", argv[2]);
    }
    if (decoyLoaded()) {
        return fail("the skin engine loaded the decoy dwmapi.dll");
    }
    if (const int failed = checkFromSystemDirectory("dwmapi.dll")) {
        return failed;
    }

    // The banner press takes shell32.dll.
    SetEnvironmentVariableA(childVariable, "1");
    {
        wavoro::WindowsPlatform platform;
        platform.openWebAddress(ownPath());
    }
    if (decoyLoaded()) {
        return fail("opening an address loaded the decoy shell32.dll");
    }
    if (const int failed = checkFromSystemDirectory("shell32.dll")) {
        return failed;
    }
    FreeLibrary(engine);
    std::printf("ok\n");
    return 0;
}
