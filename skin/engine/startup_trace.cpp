// The start-up trace inside a traced skin engine: each mark goes to the recorder of the
// program that loaded the engine (its export wavoro_trace_mark), and is dropped when that
// program records nothing.
#include "common/startup_trace.h"

#include "skin/engine/win32.h"

namespace wavoro::trace {

void mark(const char* step) noexcept {
    using Recorder = void (*)(const char*);
    static Recorder recorder = nullptr;
    static bool looked = false;
    if (!looked) {
        looked = true;
        recorder = reinterpret_cast<Recorder>(reinterpret_cast<void (*)()>(
            GetProcAddress(GetModuleHandleA(nullptr), "wavoro_trace_mark")));
    }
    if (recorder != nullptr) {
        recorder(step);
    }
}

} // namespace wavoro::trace
