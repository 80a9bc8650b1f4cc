// What a process holds, for tests that show it does not grow with use: its open handles and its
// private memory.
#pragma once

#include "platform/gdi.h"

#include <windows.h>

#include <tlhelp32.h>

#include <cstdint>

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
            const gdi::KernelHandle owned(copy);
            ++count;
        }
    }
    return count;
}

// The process's private committed memory in bytes, added up over its address space with
// VirtualQueryEx (wine's GetProcessMemoryInfo tells nothing of another process).
inline std::uint64_t privateBytes(HANDLE process) {
    std::uint64_t total = 0;
    MEMORY_BASIC_INFORMATION region{};
    const char* at = nullptr;
    while (VirtualQueryEx(process, at, &region, sizeof region) == sizeof region) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) {
            total += region.RegionSize;
        }
        const char* next = static_cast<const char*>(region.BaseAddress) + region.RegionSize;
        if (next <= at) {
            break;
        }
        at = next;
    }
    return total;
}

// The same without threads' stacks: the system's thread pool lets its workers go when idle and
// takes new ones on, and a gone thread's stack may stay committed until another thread goes
// (under wine about 3 MiB for a 64-bit program), so stacks come and go with no fault of the
// program's. A stack is told by its guard page; memory the program leaks has none.
inline std::uint64_t privateBytesBesideStacks(HANDLE process) {
    std::uint64_t total = 0;
    std::uint64_t allocation = 0; // the private bytes of the allocation being walked
    bool stack = false;
    const void* base = nullptr;
    const auto endOfAllocation = [&] {
        total += stack ? 0 : allocation;
        allocation = 0;
        stack = false;
    };
    MEMORY_BASIC_INFORMATION region{};
    const char* at = nullptr;
    while (VirtualQueryEx(process, at, &region, sizeof region) == sizeof region) {
        if (region.AllocationBase != base) {
            endOfAllocation();
            base = region.AllocationBase;
        }
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) {
            allocation += region.RegionSize;
            stack = stack || (region.Protect & PAGE_GUARD) != 0;
        }
        const char* next = static_cast<const char*>(region.BaseAddress) + region.RegionSize;
        if (next <= at) {
            break;
        }
        at = next;
    }
    endOfAllocation();
    return total;
}

// The threads of the process.
inline DWORD threadCount(DWORD processId) {
    const gdi::KernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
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

} // namespace wavoro::test
