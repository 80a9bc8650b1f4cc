// The entries' machine code, for the 32-bit and the 64-bit build.
#include "platform/window_subclass_entry.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>

namespace wavoro::subclass {
namespace {

// Room for the longer of the two kinds of code.
constexpr std::size_t kEntrySize = 64;

// The executable heap of this module's entries, made once and never destroyed: entries that
// hand on for good outlive the module.
HANDLE entryHeap() {
    static HANDLE heap = nullptr;
    if (heap == nullptr) {
        HANDLE made = HeapCreate(HEAP_CREATE_ENABLE_EXECUTE, 0, 0);
        if (made != nullptr && InterlockedCompareExchangePointer(&heap, made, nullptr) != nullptr) {
            HeapDestroy(made); // another thread made it first
        }
    }
    return heap;
}

class Writer {
public:
    explicit Writer(WNDPROC entry) : at_(reinterpret_cast<unsigned char*>(entry)) {}
    Writer& bytes(std::initializer_list<unsigned char> code) {
        for (const unsigned char b : code) {
            *at_++ = b;
        }
        return *this;
    }
    template <class T>
    Writer& value(T v) {
        std::memcpy(at_, &v, sizeof v);
        at_ += sizeof v;
        return *this;
    }

private:
    unsigned char* at_;
};

std::uintptr_t address(WNDPROC procedure) {
    return reinterpret_cast<std::uintptr_t>(procedure);
}

void flush(WNDPROC entry) {
    FlushInstructionCache(GetCurrentProcess(), reinterpret_cast<const void*>(entry), kEntrySize);
}

} // namespace

WNDPROC newEntry(WNDPROC relay) {
    HANDLE heap = entryHeap();
    void* block = heap != nullptr ? HeapAlloc(heap, 0, kEntrySize) : nullptr;
    if (block == nullptr) {
        return nullptr;
    }
    const auto entry = reinterpret_cast<WNDPROC>(block);
#if defined(__x86_64__)
    Writer(entry)
        .bytes({0x48, 0xB8}) // mov rax, relay
        .value<std::uint64_t>(address(relay))
        .bytes({0xFF, 0xE0}); // jmp rax
#else
    Writer(entry)
        .bytes({0xB8}) // mov eax, relay
        .value<std::uint32_t>(address(relay))
        .bytes({0xFF, 0xE0}); // jmp eax
#endif
    flush(entry);
    return entry;
}

void freeEntry(WNDPROC entry) {
    if (entry != nullptr) {
        HeapFree(entryHeap(), 0, reinterpret_cast<void*>(entry));
    }
}

void handOnForGood(WNDPROC entry, WNDPROC previous, bool unicode) {
    // user32 stays loaded for the life of the process; the import's own address would lie
    // inside this module.
    const auto callWindowProc =
        reinterpret_cast<WNDPROC>(reinterpret_cast<void (*)()>(GetProcAddress(
            GetModuleHandleA("user32.dll"), unicode ? "CallWindowProcW" : "CallWindowProcA")));
#if defined(__x86_64__)
    // CallWindowProc(previous, hwnd, message, wParam, lParam): the four arguments move up one
    // register, lParam goes to the stack, in a frame of its own with the caller's shadow space.
    Writer(entry)
        .bytes({0x48, 0x83, 0xEC, 0x38})       // sub rsp, 0x38
        .bytes({0x4C, 0x89, 0x4C, 0x24, 0x20}) // mov [rsp+0x20], r9
        .bytes({0x4D, 0x89, 0xC1})             // mov r9, r8
        .bytes({0x49, 0x89, 0xD0})             // mov r8, rdx
        .bytes({0x48, 0x89, 0xCA})             // mov rdx, rcx
        .bytes({0x48, 0xB9})                   // mov rcx, previous
        .value<std::uint64_t>(address(previous))
        .bytes({0x48, 0xB8}) // mov rax, CallWindowProc
        .value<std::uint64_t>(address(callWindowProc))
        .bytes({0xFF, 0xD0})             // call rax
        .bytes({0x48, 0x83, 0xC4, 0x38}) // add rsp, 0x38
        .bytes({0xC3});                  // ret
#else
    // stdcall: the return address is taken off, `previous` pushed in front of the four arguments
    // and the return address put back; CallWindowProc removes the five and returns straight to
    // the caller, which had pushed four.
    Writer(entry)
        .bytes({0x58}) // pop eax (the return address)
        .bytes({0x68}) // push previous
        .value<std::uint32_t>(address(previous))
        .bytes({0x50}) // push eax
        .bytes({0xB8}) // mov eax, CallWindowProc
        .value<std::uint32_t>(address(callWindowProc))
        .bytes({0xFF, 0xE0}); // jmp eax
#endif
    flush(entry);
}

} // namespace wavoro::subclass
