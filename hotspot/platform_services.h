// What the program's own logic asks of the window runtime and of Windows, in two parts: what the
// system does (commands, boxes, files, the skin, the runtime error), SystemServices, and what the
// window answers (its controls' live properties and its repainting), ControlProperties. The
// interfaces are portable; in the program the Windows platform answers the first part and the
// main window the second, each taken by the parts that use it, and tests supply recording fakes.
#pragma once

#include "hotspot/embedded_blob.h"
#include "hotspot/types.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace wavoro {

// A number the caller gives a command line it starts without waiting. When the process ends,
// the end comes back with this number and the exit code (takeCommandEnd).
using CommandTag = std::uint32_t;

// The end of a command started without waiting: its tag and its exit code.
struct CommandEnd {
    CommandTag tag = 0;
    std::uint32_t exitCode = 0;
};

class SystemServices {
public:
    virtual ~SystemServices() = default;

    // Starts the command line as a new process with a normal window, the program of its first
    // word taken from the system directory and nowhere else; returns after the new process is
    // idle (at most 1000 ms) and never waits for its end, which the CommandEndSink hears of
    // later.
    virtual bool runCommandLine(std::string_view commandLine, CommandTag tag) = 0;

    // Of the commands started without waiting whose process has ended and whose end has not been
    // taken yet, the one whose end was seen first; none while all of them still run. Each end is
    // taken once. The CommandEndSink is told when there may be one to take.
    virtual std::optional<CommandEnd> takeCommandEnd() = 0;

    // Task-modal box, caption "信息：", OK only; returns the button code minus one.
    virtual int showMessage(std::string_view text) = 0;

    // Creates or truncates the file and writes each array's bytes in order.
    virtual bool writeBytesToFile(std::string_view path, std::span<const EmbeddedBlob> arrays) = 0;

    // Opens the address with the shell; reports nothing.
    virtual void openWebAddress(std::string_view address) = 0;

    // Calls SkinH_AttachEx of jedata.dll with both texts, binding it on first use.
    virtual void attachSkin(std::string_view skinFilePath, std::string_view second) = 0;

    // Copies of the program started together take turns from the first write of the files they
    // carry to the skin engine's load, so that none loads the engine while another is writing
    // it. beginStartTurn waits for this copy's turn, for a bounded time: a copy that hangs, or
    // another program that holds the turn, delays the start but never stops it. endStartTurn
    // gives the turn to the next copy; the end of the process gives it up too.
    virtual void beginStartTurn() = 0;
    virtual void endStartTurn() = 0;

    // One error box, then the process ends with exit code -1.
    [[noreturn]] virtual void reportRuntimeError(int code, std::string_view message) = 0;
};

class ControlProperties {
public:
    virtual ~ControlProperties() = default;

    // Live value of a property; a text comes as a fresh copy, none when empty.
    virtual PropertyValue getControlProperty(ElementId window, ElementId control,
                                             PropertyNumber property) = 0;
    virtual void setControlProperty(ElementId window, ElementId control, PropertyNumber property,
                                    const PropertyValue& value) = 0;

    // Has the window's pending repainting done at once.
    virtual void refreshWindow(ElementId window) = 0;
};

// Told, on the window's thread, that commands started without waiting may have ended; it takes
// their ends with takeCommandEnd. On Windows the window that hears processEndedMessage tells it.
class CommandEndSink {
public:
    virtual ~CommandEndSink() = default;
    virtual void onCommandsEnded() = 0;
};

} // namespace wavoro
