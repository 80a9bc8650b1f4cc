// Stands in for the system's netsh, put in its place in the system directory of the test's wine
// prefix: a console program, as netsh is, that appends its own command line, byte for byte and
// ended by a zero byte, to netsh-commands.bin in its directory.
//
// How it ends is the test's choice, through netsh-exit.txt in the same directory, read at every
// start, before the command line is recorded: "CODE" or "CODE until CUE", the exit code as an
// unsigned decimal number, then the name of an event that the test sets when this netsh is to
// end (it gives up after a minute). Without the file it ends at once with 0. When it ends it
// appends its command line to netsh-ended.bin the same way.
#include "common/owned_handle.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string besideMe(const char* name) {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    const std::string self(path);
    return self.substr(0, self.find_last_of('\\') + 1) + name;
}

bool append(const std::string& path, const std::string& record) {
    const wavoro::KernelHandle file(CreateFileA(path.c_str(), FILE_APPEND_DATA,
                                                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                                OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid()) {
        return false;
    }
    DWORD written = 0;
    return WriteFile(file.get(), record.data(), static_cast<DWORD>(record.size()), &written,
                     nullptr) != FALSE &&
           written == record.size();
}

} // namespace

int main() {
    // Read before the command is recorded: a test that has seen the command may change the file
    // for the next one.
    unsigned long code = 0;
    char cue[64] = {};
    if (FILE* behaviour = std::fopen(besideMe("netsh-exit.txt").c_str(), "r")) {
        if (std::fscanf(behaviour, "%lu until %63s", &code, cue) < 1) {
            code = 0;
        }
        std::fclose(behaviour);
    }
    const char* line = GetCommandLineA();
    const std::string record(line, std::strlen(line) + 1);
    // A record that cannot be written ends the stand-in with a code of its own, which no test
    // asks for: a box or a count then tells it from a command that failed as asked.
    constexpr UINT notRecorded = 99;
    if (!append(besideMe("netsh-commands.bin"), record)) {
        ExitProcess(notRecorded);
    }

    if (cue[0] != '\0') {
        const wavoro::KernelHandle event(OpenEventA(SYNCHRONIZE, FALSE, cue));
        constexpr DWORD cueGivenUp = 60000;
        if (event.valid()) {
            WaitForSingleObject(event.get(), cueGivenUp);
        }
    }
    if (!append(besideMe("netsh-ended.bin"), record)) {
        ExitProcess(notRecorded);
    }
    ExitProcess(static_cast<UINT>(code));
}
