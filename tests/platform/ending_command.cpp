// A console program that the platform's tests start as a command and watch: it ends as its
// arguments say. A console program, so that the system does not wait for it to become idle. The
// 32-bit tests on a 64-bit system start its 64-bit build, ending_command64.exe: what a command
// does does not depend on its bits, and where 32-bit programs are emulated that one starts in a
// small part of the time.
//   --exit CODE            ends at once with CODE
//   --exit-on CUE CODE     ends with CODE once the event named CUE is set
//   --linger MARKER CUE    once the event named CUE is set, writes the file MARKER and ends
// It waits a minute at most for a cue, then ends with 98.
#include "common/owned_handle.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr int noCue = 98;

bool cueGiven(const char* name) {
    const wavoro::KernelHandle cue(OpenEventA(SYNCHRONIZE, FALSE, name));
    return cue.valid() && WaitForSingleObject(cue.get(), 60000) == WAIT_OBJECT_0;
}

UINT code(const char* text) {
    return static_cast<UINT>(std::strtoul(text, nullptr, 10));
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--exit") == 0) {
        ExitProcess(code(argv[2]));
    }
    if (argc == 4 && std::strcmp(argv[1], "--exit-on") == 0) {
        if (!cueGiven(argv[2])) {
            return noCue;
        }
        ExitProcess(code(argv[3]));
    }
    if (argc == 4 && std::strcmp(argv[1], "--linger") == 0) {
        if (!cueGiven(argv[3])) {
            return noCue;
        }
        const wavoro::KernelHandle file(CreateFileA(argv[2], GENERIC_WRITE, 0, nullptr,
                                                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        return file.valid() ? 0 : 1;
    }
    return 2;
}
