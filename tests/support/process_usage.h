// What a process holds, for tests that show it does not grow with use: its open handles and its
// private memory; and its memory that is writable and executable at once.
#pragma once

#include "common/owned_handle.h"

#include <windows.h>

#include <tlhelp32.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace wavoro::test {

// The handles open in the process (this one or another that the handle gives
// PROCESS_DUP_HANDLE to). wine's GetProcessHandleCount gives 0, so the handle values are tried
// one by one: each that can be duplicated is open. Handle values are multiples of 4 and the
// lowest free one is given out first, so a few thousand values cover a small program.
inline DWORD openHandles(HANDLE process, std::uintptr_t highestValue = 0x8000) {
    DWORD count = 0;
    for (std::uintptr_t value = 4; value <= highestValue; value += 4) {
        HANDLE copy = nullptr;
        if (DuplicateHandle(process, reinterpret_cast<HANDLE>(value), GetCurrentProcess(), &copy, 0,
                            FALSE, DUPLICATE_SAME_ACCESS)) {
            const KernelHandle owned(copy);
            ++count;
        }
    }
    return count;
}

// Calls `visit` with each region of the process's address space, as VirtualQueryEx tells it
// (wine's GetProcessMemoryInfo tells nothing of another process).
template <class Visit>
void forEachRegion(HANDLE process, const Visit& visit) {
    MEMORY_BASIC_INFORMATION region{};
    const char* at = nullptr;
    while (VirtualQueryEx(process, at, &region, sizeof region) == sizeof region) {
        visit(region);
        const char* next = static_cast<const char*>(region.BaseAddress) + region.RegionSize;
        if (next <= at) {
            break;
        }
        at = next;
    }
}

// The process's private committed memory in bytes.
inline std::uint64_t privateBytes(HANDLE process) {
    std::uint64_t total = 0;
    forEachRegion(process, [&](const MEMORY_BASIC_INFORMATION& region) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) {
            total += region.RegionSize;
        }
    });
    return total;
}

// What one more thread costs a process in private memory: its stacks and its system block,
// as a new thread (made suspended and let go at once) of this process shows. The system's thread
// pool takes on workers and lets them go on its own schedule, and under wine a gone thread's
// memory stays committed until another thread goes, so another process's private memory may
// move by this much with nothing of its own changing.
// (A named thread procedure: the 32-bit compiler makes no stdcall function of a lambda.)
inline DWORD WINAPI endAtOnce(void* /*unused*/) {
    return 0;
}
inline std::uint64_t threadMemory() {
    const std::uint64_t before = privateBytes(GetCurrentProcess());
    const KernelHandle thread(
        CreateThread(nullptr, 0, endAtOnce, nullptr, CREATE_SUSPENDED, nullptr));
    const std::uint64_t with = privateBytes(GetCurrentProcess());
    ResumeThread(thread.get());
    WaitForSingleObject(thread.get(), INFINITE);
    return with > before ? with - before : 0;
}

// The threads of the process.
inline DWORD threadCount(DWORD processId) {
    const KernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
    if (!snapshot.valid()) {
        return 0;
    }
    DWORD count = 0;
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(snapshot.get(), &entry); more != FALSE;
         more = Thread32Next(snapshot.get(), &entry)) {
        count += entry.th32OwnerProcessID == processId ? 1 : 0;
    }
    return count;
}

// The process's private memory that is writable and executable at once (committed, with
// PAGE_EXECUTE_READWRITE or PAGE_EXECUTE_WRITECOPY): where code made at run time would be.
struct WritableCode {
    std::uint64_t bytes = 0;
    std::string regions; // "address+size" of each, for a failure's message
};

inline WritableCode writableCode(HANDLE process) {
    WritableCode found;
    forEachRegion(process, [&](const MEMORY_BASIC_INFORMATION& region) {
        const DWORD access = region.Protect & 0xFF; // without PAGE_GUARD and the cache flags
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE &&
            (access == PAGE_EXECUTE_READWRITE || access == PAGE_EXECUTE_WRITECOPY)) {
            found.bytes += region.RegionSize;
            char text[48];
            std::snprintf(text, sizeof text, " %p+%zx", region.BaseAddress,
                          static_cast<std::size_t>(region.RegionSize));
            found.regions += text;
        }
    });
    return found;
}

} // namespace wavoro::test
