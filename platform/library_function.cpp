/*
 * Binds a library export lazily and calls it with two text arguments. On the first call the
 * library is loaded through loadWrittenLibrary, which takes the administrator-rights check, and
 * the export is looked up by name or ordinal. A failure frees the library and reports a runtime
 * error naming both the library and the export. The module and function pointers are kept for
 * later calls until release or the destructor frees the library.
 */
#include "platform/library_function.h"

#include "common/startup_trace.h"
#include "hotspot/platform_services.h"
#include "hotspot/texts.h"
#include "platform/administrator_rights.h"
#include "platform/program_library.h"
#include "platform/stack_checked_call.h"

#include <windows.h>

#include <cstdlib>
#include <string_view>
#include <utility>

namespace wavoro {

namespace {

// missingFunctionMessage with the library in its first slot and the export in its second.
std::string filledMissingFunctionMessage(const std::string& library, const std::string& function) {
    // The message is spliced around its two "%s" slots: for a template "a%sb%sc" the result is
    // "a", the library, "b", the export, then "c".
    constexpr std::string_view slot = "%s";
    constexpr std::size_t first = missingFunctionMessage.find(slot);
    constexpr std::size_t second = missingFunctionMessage.find(slot, first + slot.size());
    // The template's two slots are checked at compile time, so the substr calls below never start
    // past its end.
    static_assert(second != std::string_view::npos);
    std::string message(missingFunctionMessage.substr(0, first));
    message += library;
    message += missingFunctionMessage.substr(first + slot.size(), second - first - slot.size());
    message += function;
    message += missingFunctionMessage.substr(second + slot.size());
    return message;
}

// An export by name, or by ordinal for a name "#n".
FARPROC findExport(HMODULE module, const std::string& name) {
    // A lone "#" is looked up as a name. "#5" asks for ordinal 5, and text after "#" that is not a
    // number parses as 0.
    if (name.size() > 1 && name[0] == '#') {
        const unsigned long ordinal = std::strtoul(name.c_str() + 1, nullptr, 10);
        return GetProcAddress(module, MAKEINTRESOURCEA(static_cast<WORD>(ordinal)));
    }
    return GetProcAddress(module, name.c_str());
}

} // namespace

LibraryFunction::LibraryFunction(std::string libraryName, std::string functionName,
                                 std::string writtenFile)
    : libraryName_(std::move(libraryName)), functionName_(std::move(functionName)),
      writtenFile_(std::move(writtenFile)) {}

LibraryFunction::~LibraryFunction() {
    release();
}

int LibraryFunction::callWithTwoTexts(SystemServices& platform, const std::string& programDirectory,
                                      const char* first, const char* second) {
    // Only the first call loads and binds; each later call reuses function_ and module_ directly.
    if (function_ == nullptr) {
        HMODULE module = loadWrittenLibrary(hasAdministratorRights(), writtenFile_, libraryName_,
                                            programDirectory);
        trace::mark("skin engine loaded (jedata.dll)");
        FARPROC function = module != nullptr ? findExport(module, functionName_) : nullptr;
        if (function == nullptr) {
            // A library without the export is not kept, and the error ends the program.
            if (module != nullptr) {
                FreeLibrary(module);
            }
            platform.reportRuntimeError(0,
                                        filledMissingFunctionMessage(libraryName_, functionName_));
        }
        module_ = module;
        function_ = reinterpret_cast<void*>(function);
    }
    // The call goes through callWithTwoTextsChecked, which reports a stack mismatch after the
    // export returns.
    return static_cast<int>(callWithTwoTextsChecked(platform, function_, first, second));
}

void LibraryFunction::release() {
    if (module_ != nullptr) {
        FreeLibrary(static_cast<HMODULE>(module_));
    }
    // Both pointers are cleared, so a second release, or the destructor after an explicit release,
    // does not free the library again.
    module_ = nullptr;
    function_ = nullptr;
}

} // namespace wavoro
