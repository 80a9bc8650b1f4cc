// A library-function declaration of the runtime: library name and export name, and the file of
// that library that the program itself writes; bound on first call and kept until the
// end-of-program clean-up releases the library.
#pragma once

#include <string>
#include <string_view>

namespace wavoro {

class SystemServices;

class LibraryFunction {
public:
    LibraryFunction(std::string libraryName, std::string functionName, std::string writtenFile);
    ~LibraryFunction(); // releases the library if it was loaded
    LibraryFunction(const LibraryFunction&) = delete;
    LibraryFunction& operator=(const LibraryFunction&) = delete;

    // Calls the export as stdcall with two ANSI text pointers; binds on first use. With
    // administrator rights only the written file is loaded, by its full path; without them a
    // name without ':' is tried in programDirectory first, then through the standard search.
    // Failures (library or export missing, stack mismatch on return) go to
    // platform.reportRuntimeError and do not return.
    int callWithTwoTexts(SystemServices& platform, const std::string& programDirectory,
                         const char* first, const char* second);

    void release(); // end-of-program clean-up

private:
    std::string libraryName_;
    std::string functionName_;
    std::string writtenFile_;
    void* module_ = nullptr;   // HMODULE
    void* function_ = nullptr; // FARPROC
};

} // namespace wavoro
