// The recorder of the start-up trace, linked into the traced programs only. It starts before
// any other static object of the program, notes which libraries the loader mapped before that,
// is told of every library mapped later, and at the end of the process writes one line per
// step to startup_trace.txt beside the program:
//   TIME_MS<TAB>STEP
// TIME_MS counts from the creation of the process. A skin engine built with the trace finds
// the program's recorder through the export wavoro_trace_mark.
#include "common/startup_trace.h"

#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace wavoro::trace {

namespace {

long long fileTimeValue(const FILETIME& time) {
    return static_cast<long long>(static_cast<unsigned long long>(time.dwHighDateTime) << 32 |
                                  time.dwLowDateTime);
}

long long now() {
    FILETIME time{};
    GetSystemTimePreciseAsFileTime(&time);
    return fileTimeValue(time);
}

// The loader's notification of a library mapped into the process (ntdll's
// LdrRegisterDllNotification), declared here as the system defines it.
struct CountedText {
    USHORT length;
    USHORT capacity;
    const wchar_t* text;
};
struct LibraryLoaded {
    ULONG flags;
    const CountedText* fullName;
    const CountedText* baseName;
    void* base;
    ULONG size;
};
using Notification = void(CALLBACK*)(ULONG reason, const LibraryLoaded* data, void* context);
using Register = LONG(NTAPI*)(ULONG flags, Notification notification, void* context, void** cookie);
using Unregister = LONG(NTAPI*)(void* cookie);
constexpr ULONG libraryLoadedReason = 1;

template <class Function>
Function ntdllFunction(const char* name) {
    return reinterpret_cast<Function>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleA("ntdll.dll"), name)));
}

class Recorder {
public:
    Recorder() {
        const long long started = now();
        FILETIME creation{};
        FILETIME exit{};
        FILETIME kernel{};
        FILETIME user{};
        created_ = GetProcessTimes(GetCurrentProcess(), &creation, &exit, &kernel, &user)
                       ? fileTimeValue(creation)
                       : started;
        noteModulesAtStart(started);
        add(started, "C runtime starts (libraries of the program file loaded)");
        if (const auto registerNotification =
                ntdllFunction<Register>("LdrRegisterDllNotification")) {
            registerNotification(0, &Recorder::onLibrary, this, &cookie_);
        }
    }
    ~Recorder() {
        if (cookie_ != nullptr) {
            if (const auto unregister = ntdllFunction<Unregister>("LdrUnregisterDllNotification")) {
                unregister(cookie_);
            }
        }
        write();
    }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void add(long long time, const char* name) {
        for (int i = 0; i < count_; ++i) {
            if (std::strcmp(steps_[i].name, name) == 0) {
                return;
            }
        }
        if (count_ < capacity) {
            Step& step = steps_[count_++];
            step.time = time;
            std::snprintf(step.name, sizeof step.name, "%s", name);
        }
    }

private:
    struct Step {
        long long time = 0;
        char name[112] = {};
    };
    static constexpr int capacity = 256;

    // The libraries already mapped when the program's own code first runs, in loading order:
    // the program file's imports and theirs.
    void noteModulesAtStart(long long time) {
        HMODULE modules[128];
        DWORD needed = 0;
        if (!K32EnumProcessModules(GetCurrentProcess(), modules, sizeof modules, &needed)) {
            return;
        }
        const auto count = std::min<DWORD>(needed / sizeof(HMODULE), 128);
        for (DWORD i = 1; i < count; ++i) { // the first is the program file itself
            char path[MAX_PATH] = {};
            GetModuleFileNameA(modules[i], path, MAX_PATH);
            const char* base = std::strrchr(path, '\\');
            char name[112];
            std::snprintf(name, sizeof name, "loaded at start: %s",
                          base != nullptr ? base + 1 : path);
            add(time, name);
        }
    }

    static void CALLBACK onLibrary(ULONG reason, const LibraryLoaded* data, void* context) {
        if (reason != libraryLoadedReason || data == nullptr || data->baseName == nullptr) {
            return;
        }
        const long long time = now();
        char base[80] = {};
        WideCharToMultiByte(CP_ACP, 0, data->baseName->text, data->baseName->length / 2, base,
                            sizeof base - 1, nullptr, nullptr);
        char name[112];
        std::snprintf(name, sizeof name, "library mapped: %s", base);
        static_cast<Recorder*>(context)->add(time, name);
    }

    void write() const {
        char path[MAX_PATH] = {};
        const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
        char* slash = std::strrchr(path, '\\');
        if (length == 0 || slash == nullptr ||
            static_cast<std::size_t>(slash - path) + 20 >= MAX_PATH) {
            return;
        }
        std::strcpy(slash + 1, "startup_trace.txt");
        std::FILE* out = std::fopen(path, "w");
        if (out == nullptr) {
            return;
        }
        const Step* order[capacity];
        for (int i = 0; i < count_; ++i) {
            order[i] = &steps_[i];
        }
        std::stable_sort(order, order + count_,
                         [](const Step* a, const Step* b) { return a->time < b->time; });
        for (int i = 0; i < count_; ++i) {
            std::fprintf(out, "%.3f\t%s\n", static_cast<double>(order[i]->time - created_) / 1e4,
                         order[i]->name);
        }
        std::fclose(out);
    }

    long long created_ = 0;
    Step steps_[capacity];
    int count_ = 0;
    void* cookie_ = nullptr;
};

// Made before every other static object of the program, ended after them.
Recorder recorder __attribute__((init_priority(101)));

} // namespace

void mark(const char* step) noexcept {
    recorder.add(now(), step);
}

void markFirstIdle() noexcept {
    static bool noted = false;
    if (!noted && HIWORD(GetQueueStatus(QS_ALLINPUT)) == 0) {
        noted = true;
        mark("nothing waiting any more (the shown window painted)");
    }
}

} // namespace wavoro::trace

// For a skin engine built with the trace, which records its steps here.
extern "C" __declspec(dllexport) void wavoro_trace_mark(const char* step) {
    wavoro::trace::mark(step);
}
