// PlatformServices on Windows, through the ANSI entry points, together with the runtime's own
// start-up and end-of-program steps that the platform operations depend on.
#pragma once

#include "hotspot/platform_services.h"
#include "platform/control_host.h"
#include "platform/library_function.h"
#include "platform/process_watch.h"

#include <optional>
#include <string>

namespace wavoro {

class WindowsPlatform final : public PlatformServices {
public:
    // The program directory is the directory part of the program's own path.
    WindowsPlatform();
    ~WindowsPlatform() override;
    WindowsPlatform(const WindowsPlatform&) = delete;
    WindowsPlatform& operator=(const WindowsPlatform&) = delete;

    // Makes the program directory the current directory and initialises OLE for the thread.
    void initialiseRuntime();
    // The one library-function declaration: the skin library and its export, which attachSkin
    // calls. Without it attachSkin does nothing.
    void declareSkinFunction(std::string libraryName, std::string functionName);
    // The loaded forms, for the control property operations; nullptr detaches them.
    void setControlHost(ControlHost* host) { host_ = host; }
    // The window, of this thread, that hears of the end of each command started without waiting
    // (processEndedMessage); without one, the ends go unheard.
    void setProcessEndWindow(HWND window) { watches_.setWindow(window); }
    // Commands started without waiting whose end has not been taken yet.
    [[nodiscard]] std::size_t watchedProcesses() const { return watches_.count(); }
    // Forms released, every process watch released (the processes go on), the skin library
    // released, OLE released. Runs once.
    void endOfProgramCleanUp();

    [[nodiscard]] const std::string& programDirectory() const { return programDirectory_; }

    bool runCommandLine(std::string_view commandLine, bool wait, CommandTag tag) override;
    // The process's wait and handle are released with the end.
    std::optional<CommandEnd> takeCommandEnd() override { return watches_.takeFirstEnded(); }
    // Once the process is ending with a runtime error, no box: -1 at once.
    int showMessage(std::string_view text) override;
    bool writeBytesToFile(std::string_view path, std::span<const EmbeddedBlob> arrays) override;
    void refreshWindow(ElementId window) override;
    void openWebAddress(std::string_view address) override;
    PropertyValue getControlProperty(ElementId window, ElementId control,
                                     PropertyNumber property) override;
    void setControlProperty(ElementId window, ElementId control, PropertyNumber property,
                            const PropertyValue& value) override;
    void attachSkin(std::string_view skinFilePath, std::string_view second) override;
    [[noreturn]] void reportRuntimeError(int code, std::string_view message) override;

private:
    std::string programDirectory_;
    std::optional<LibraryFunction> skin_;
    ProcessWatches watches_;
    ControlHost* host_ = nullptr;
    bool oleInitialised_ = false;
    bool cleanedUp_ = false;
};

// The runtime error box, then the end of the process with exit code -1, without a platform and
// so without the end-of-program clean-up: for a failure before the platform is made.
[[noreturn]] void endWithRuntimeError(int code, std::string_view message) noexcept;

} // namespace wavoro
