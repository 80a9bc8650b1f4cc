#include "platform/windows_platform.h"

#include "common/owned_handle.h"
#include "common/startup_trace.h"
#include "common/system_library.h"
#include "hotspot/texts.h"
#include "platform/program_library.h"
#include "platform/program_path.h"
#include "platform/runtime_error.h"
#include "platform/shell_functions.h"
#include "platform/start_turn.h"

#include <windows.h>

#include <ole2.h>

#include <string>
#include <utility>

namespace wavoro {

namespace {

// A zero-terminated copy of a text, cut at its first zero byte.
std::string terminated(std::string_view text) {
    return std::string(text.substr(0, textByteLength(text)));
}

std::string systemDirectory() {
    char path[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryA(path, MAX_PATH);
    return length == 0 || length >= MAX_PATH ? std::string() : std::string(path, length);
}

} // namespace

WindowsPlatform::WindowsPlatform() : programDirectory_(directoryOf(ownProgramPath())) {}

WindowsPlatform::~WindowsPlatform() {
    endOfProgramCleanUp();
}

void WindowsPlatform::initialiseRuntime() {
    if (!programDirectory_.empty()) {
        SetCurrentDirectoryA(programDirectory_.c_str());
    }
    trace::mark("program directory made current");
    oleInitialised_ = SUCCEEDED(OleInitialize(nullptr));
    trace::mark("OLE initialised");
}

void WindowsPlatform::declareSkinFunction(std::string libraryName, std::string functionName,
                                          std::string writtenFile) {
    skin_.emplace(std::move(libraryName), std::move(functionName), std::move(writtenFile));
}

void WindowsPlatform::endOfProgramCleanUp() {
    if (cleanedUp_) {
        return;
    }
    cleanedUp_ = true;
    if (firstRelease_) {
        firstRelease_();
        firstRelease_ = nullptr;
    }
    watches_.releaseAll();
    if (skin_) {
        skin_->release();
    }
    if (oleInitialised_) {
        OleUninitialize();
        oleInitialised_ = false;
    }
}

bool WindowsPlatform::runCommandLine(std::string_view commandLine, CommandTag tag) {
    std::string command = terminated(commandLine); // CreateProcessA may write into it
    // The program is named, from the system directory: left to search for it, the system would
    // take a file of the same name from the program's own directory or the current one first,
    // and run it with the user's rights, an administrator's included. The command line the
    // program receives stays as it is.
    const std::string program = systemProgramPath(systemDirectory(), command);
    if (program.empty()) {
        return false;
    }
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION info{};
    if (!CreateProcessA(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &info)) {
        return false;
    }
    const KernelHandle thread(info.hThread);
    KernelHandle process(info.hProcess);
    WaitForInputIdle(process.get(), 1000);
    watches_.watch(std::move(process), tag);
    return true;
}

int WindowsPlatform::showMessage(std::string_view text) {
    // The runtime error's box runs a message loop, and what it dispatches may want a box of its
    // own; none opens over the error's.
    if (endingWithRuntimeError()) {
        return -1;
    }
    const std::string message = terminated(text);
    const std::string caption(messageCaption);
    return MessageBoxA(nullptr, message.c_str(), caption.c_str(), MB_OK | MB_TASKMODAL) - 1;
}

bool WindowsPlatform::writeBytesToFile(std::string_view path,
                                       std::span<const EmbeddedBlob> arrays) {
    const std::string name = terminated(path);
    if (name.empty()) {
        return false;
    }
    const KernelHandle file(CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
        return false;
    }
    for (const EmbeddedBlob& blob : arrays) {
        std::span<const unsigned char> bytes = blob.bytes();
        while (!bytes.empty()) {
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
            DWORD written = 0;
            if (!WriteFile(file.get(), bytes.data(), chunk, &written, nullptr) || written == 0) {
                return false;
            }
            bytes = bytes.subspan(written);
        }
    }
    return true;
}

void WindowsPlatform::openWebAddress(std::string_view address) {
    std::string target = terminated(address);
    if (target.empty()) {
        target = "about:blank";
    }
    HWND owner = FindWindowA(nullptr, "Microsoft Internet Explorer");
    if (const auto open = shellFunctions().execute) {
        open(owner, "open", target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    }
}

void WindowsPlatform::attachSkin(std::string_view skinFilePath, std::string_view second) {
    const std::string first = terminated(skinFilePath);
    const std::string other = terminated(second);
    if (skin_) {
        skin_->callWithTwoTexts(*this, programDirectory_, first.c_str(), other.c_str());
    }
}

void WindowsPlatform::beginStartTurn() {
    startTurn_.reset(CreateMutexA(nullptr, FALSE, startTurnName));
    if (startTurn_.valid()) {
        // An abandoned mutex, of a copy that ended in its turn, is this copy's turn all the same.
        const DWORD waited = WaitForSingleObject(startTurn_.get(), startTurnWait);
        inTurn_ = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
    }
}

void WindowsPlatform::endStartTurn() {
    if (inTurn_) {
        ReleaseMutex(startTurn_.get());
        inTurn_ = false;
    }
    startTurn_.reset();
}

// A failure while the first one is reported: in what its box dispatches, the box stays until it
// is answered, and the program ends then, as after the first; in the clean-up after the box, at
// once.
void WindowsPlatform::reportRuntimeError(int code, std::string_view message) {
    if (showOrAwaitRuntimeErrorBox(code, message)) {
        endOfProgramCleanUp();
    }
    ExitProcess(0xFFFFFFFF);
}

void endWithRuntimeError(int code, std::string_view message) noexcept {
    showOrAwaitRuntimeErrorBox(code, message);
    ExitProcess(0xFFFFFFFF);
}

} // namespace wavoro
