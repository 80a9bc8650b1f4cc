#include "platform/library_function.h"

#include "common/startup_trace.h"
#include "hotspot/platform_services.h"
#include "platform/stack_checked_call.h"

#include <windows.h>

#include <cstdlib>
#include <utility>

namespace wavoro {

namespace {

// "无法找到指定DLL库文件“%s”中的输出命令“%s”" with the library in the first slot and the
// export in the second.
std::string missingFunctionMessage(const std::string& library, const std::string& function) {
    // 无法找到指定DLL库文件“ ... ”中的输出命令“ ... ”
    constexpr char head[] = "\xce\xde\xb7\xa8\xd5\xd2\xb5\xbd\xd6\xb8\xb6\xa8"
                            "DLL"
                            "\xbf\xe2\xce\xc4\xbc\xfe\xa1\xb0";
    constexpr char middle[] = "\xa1\xb1\xd6\xd0\xb5\xc4\xca\xe4\xb3\xf6\xc3\xfc\xc1\xee\xa1\xb0";
    constexpr char tail[] = "\xa1\xb1";
    return head + library + middle + function + tail;
}

// A name without ':' is looked for in the program directory first, then by the system's
// standard library search.
HMODULE loadLibrary(const std::string& name, const std::string& programDirectory) {
    if (name.find(':') == std::string::npos && !programDirectory.empty()) {
        std::string local = programDirectory;
        if (local.back() != '\\' && local.back() != '/') {
            local += '\\';
        }
        local += name;
        if (HMODULE module = LoadLibraryA(local.c_str())) {
            return module;
        }
    }
    return LoadLibraryA(name.c_str());
}

// An export by name, or by ordinal for a name "#n".
FARPROC findExport(HMODULE module, const std::string& name) {
    if (name.size() > 1 && name[0] == '#') {
        const unsigned long ordinal = std::strtoul(name.c_str() + 1, nullptr, 10);
        return GetProcAddress(module, MAKEINTRESOURCEA(static_cast<WORD>(ordinal)));
    }
    return GetProcAddress(module, name.c_str());
}

} // namespace

LibraryFunction::LibraryFunction(std::string libraryName, std::string functionName)
    : libraryName_(std::move(libraryName)), functionName_(std::move(functionName)) {}

LibraryFunction::~LibraryFunction() {
    release();
}

int LibraryFunction::callWithTwoTexts(SystemServices& platform, const std::string& programDirectory,
                                      const char* first, const char* second) {
    if (function_ == nullptr) {
        HMODULE module = loadLibrary(libraryName_, programDirectory);
        trace::mark("skin engine loaded (jedata.dll)");
        FARPROC function = module != nullptr ? findExport(module, functionName_) : nullptr;
        if (function == nullptr) {
            // A library without the export is not kept, and the error ends the program.
            if (module != nullptr) {
                FreeLibrary(module);
            }
            platform.reportRuntimeError(0, missingFunctionMessage(libraryName_, functionName_));
        }
        module_ = module;
        function_ = reinterpret_cast<void*>(function);
    }
    return static_cast<int>(callWithTwoTextsChecked(platform, function_, first, second));
}

void LibraryFunction::release() {
    if (module_ != nullptr) {
        FreeLibrary(static_cast<HMODULE>(module_));
    }
    module_ = nullptr;
    function_ = nullptr;
}

} // namespace wavoro
