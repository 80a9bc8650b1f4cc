// The system's services (SystemServices) on Windows, through the ANSI entry points, together with
// the runtime's own start-up and end-of-program steps that the platform operations depend on.
// The control property operations and the repainting are the main window's own.
#pragma once

#include "common/owned_handle.h"
#include "hotspot/platform_services.h"
#include "platform/library_function.h"
#include "platform/process_watch.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace wavoro {

class WindowsPlatform final : public SystemServices {
public:
    // The program directory is the directory part of the program's own path.
    WindowsPlatform();
    ~WindowsPlatform() override;
    WindowsPlatform(const WindowsPlatform&) = delete;
    WindowsPlatform& operator=(const WindowsPlatform&) = delete;

    // Makes the program directory the current directory and initialises OLE for the thread.
    void initialiseRuntime();
    // The one library-function declaration: the skin library, its export, which attachSkin
    // calls, and the file of the library that the program writes, the only one loaded with
    // administrator rights. Without it attachSkin does nothing.
    void declareSkinFunction(std::string libraryName, std::string functionName,
                             std::string writtenFile);
    // What the end-of-program clean-up releases before anything of its own: the main window,
    // destroyed while the skin library whose subclasses dress it is still loaded. An empty
    // function releases nothing.
    void setFirstRelease(std::function<void()> release) { firstRelease_ = std::move(release); }
    // The window, of this thread, that hears of the end of each command started without waiting
    // (processEndedMessage); without one, the ends go unheard.
    void setProcessEndWindow(HWND window) { watches_.setWindow(window); }
    // Commands started without waiting whose end has not been taken yet.
    [[nodiscard]] std::size_t watchedProcesses() const { return watches_.count(); }
    // The first release (the forms), every process watch released (the processes go on), the
    // skin library released, OLE released. Runs once.
    void endOfProgramCleanUp();

    [[nodiscard]] const std::string& programDirectory() const { return programDirectory_; }

    bool runCommandLine(std::string_view commandLine, CommandTag tag) override;
    // The process's wait and handle are released with the end.
    std::optional<CommandEnd> takeCommandEnd() override { return watches_.takeFirstSeenEnd(); }
    // Once the process is ending with a runtime error, no box: -1 at once.
    int showMessage(std::string_view text) override;
    bool writeBytesToFile(std::string_view path, std::span<const EmbeddedBlob> arrays) override;
    void openWebAddress(std::string_view address) override;
    void attachSkin(std::string_view skinFilePath, std::string_view second) override;
    // The turn is the mutex of start_turn.h.
    void beginStartTurn() override;
    void endStartTurn() override;
    [[noreturn]] void reportRuntimeError(int code, std::string_view message) override;

private:
    std::string programDirectory_;
    KernelHandle startTurn_; // the mutex, while this copy waits for its turn or has it
    bool inTurn_ = false;
    std::optional<LibraryFunction> skin_;
    ProcessWatches watches_;
    std::function<void()> firstRelease_;
    bool oleInitialised_ = false;
    bool cleanedUp_ = false;
};

// The runtime error box, then the end of the process with exit code -1, without a platform and
// so without the end-of-program clean-up: for a failure before the platform is made.
[[noreturn]] void endWithRuntimeError(int code, std::string_view message) noexcept;

} // namespace wavoro
