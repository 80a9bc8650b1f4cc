// The chain of subclass procedures: one relay per window and module, entered through the
// chain's entry (window_subclass_entry.h), its list under a window property. Links and chains
// come from the process heap (this file is compiled into the program and into the skin engine,
// which has no C++ allocation of its own).
#include "platform/window_subclass.h"

#include "platform/window_subclass_entry.h"

#include <cstdint>
#include <new>

extern "C" IMAGE_DOS_HEADER __ImageBase; // this module's own base address

namespace wavoro::subclass {
namespace {

struct Link {
    Link* next = nullptr;
    Procedure procedure = nullptr;
    UINT_PTR id = 0;
    DWORD_PTR value = 0;
    bool live = true; // false once detached; freed when no call runs through the chain
};

struct Chain {
    WNDPROC entry = nullptr;    // what the chain put in the procedure slot
    WNDPROC previous = nullptr; // what the procedure slot held before
    bool unicode = false;       // the window's character set when the relay was put in
    bool destroyed = false;     // WM_NCDESTROY has arrived
    Link* first = nullptr;      // the newest first
    Link* running = nullptr;    // the link whose procedure is running now, null for none
    int calls = 0;              // relay calls under way
};

template <class T>
T* allocate() {
    void* block = HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, sizeof(T));
    return block != nullptr ? new (block) T{} : nullptr;
}

void release(void* block) {
    HeapFree(GetProcessHeap(), 0, block);
}

// The property's name: the same for every window, different for every module, so that the
// program's chains and the engine's never meet. "Wavoro.Subclass." and the base in hex.
class PropertyName {
public:
    PropertyName() {
        static constexpr char prefix[] = "Wavoro.Subclass.";
        char* out = text_;
        for (const char c : prefix) {
            if (c != '\0') {
                *out++ = c;
            }
        }
        auto base = reinterpret_cast<std::uintptr_t>(&__ImageBase);
        for (int shift = static_cast<int>(sizeof base * 8) - 4; shift >= 0; shift -= 4) {
            *out++ = "0123456789ABCDEF"[(base >> shift) & 0xF];
        }
        *out = '\0';
    }
    [[nodiscard]] const char* get() const { return text_; }

private:
    char text_[sizeof "Wavoro.Subclass." + sizeof(std::uintptr_t) * 2];
};

Chain* chainOf(HWND hwnd) {
    return static_cast<Chain*>(GetPropA(hwnd, PropertyName().get()));
}

LRESULT CALLBACK relay(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

WNDPROC procedureSlot(HWND hwnd, bool unicode) {
    return reinterpret_cast<WNDPROC>(unicode ? GetWindowLongPtrW(hwnd, GWLP_WNDPROC)
                                             : GetWindowLongPtrA(hwnd, GWLP_WNDPROC));
}

WNDPROC setProcedureSlot(HWND hwnd, bool unicode, WNDPROC procedure) {
    const auto value = reinterpret_cast<LONG_PTR>(procedure);
    return reinterpret_cast<WNDPROC>(unicode ? SetWindowLongPtrW(hwnd, GWLP_WNDPROC, value)
                                             : SetWindowLongPtrA(hwnd, GWLP_WNDPROC, value));
}

Link* find(const Chain& chain, Procedure procedure, UINT_PTR id) {
    for (Link* link = chain.first; link != nullptr; link = link->next) {
        if (link->live && link->procedure == procedure && link->id == id) {
            return link;
        }
    }
    return nullptr;
}

// Frees the detached links (all of them, `everything`); only when no call runs through the
// chain.
void sweep(Chain& chain, bool everything) {
    Link** at = &chain.first;
    while (*at != nullptr) {
        Link* link = *at;
        if (link->live && !everything) {
            at = &link->next;
        } else {
            *at = link->next;
            release(link);
        }
    }
}

// With no call running through the chain: the detached links freed, and the chain given up
// when it is empty or the window destroyed. The slot gets back what it held before; when
// something covers the entry, the entry hands on to that for good instead.
void settle(HWND hwnd, Chain* chain) {
    sweep(*chain, chain->destroyed);
    if (!chain->destroyed && chain->first != nullptr) {
        return;
    }
    if (procedureSlot(hwnd, chain->unicode) == chain->entry) {
        setProcedureSlot(hwnd, chain->unicode, chain->previous);
        freeEntry(chain->entry);
    } else {
        handOnForGood(chain->entry, chain->previous, chain->unicode);
    }
    RemovePropA(hwnd, PropertyName().get());
    release(chain);
}

// Calls the next live procedure after the running one, or the window's own at the end.
LRESULT callNext(HWND hwnd, Chain& chain, UINT message, WPARAM wParam, LPARAM lParam) {
    Link* link = chain.running == nullptr ? chain.first : chain.running->next;
    while (link != nullptr && !link->live) {
        link = link->next;
    }
    if (link == nullptr) {
        return chain.unicode ? CallWindowProcW(chain.previous, hwnd, message, wParam, lParam)
                             : CallWindowProcA(chain.previous, hwnd, message, wParam, lParam);
    }
    Link* const caller = chain.running;
    chain.running = link;
    const LRESULT result = link->procedure(hwnd, message, wParam, lParam, link->id, link->value);
    chain.running = caller;
    return result;
}

LRESULT CALLBACK relay(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Chain* chain = chainOf(hwnd);
    if (chain == nullptr) { // the property was taken by somebody else: the system's default
        return IsWindowUnicode(hwnd) ? DefWindowProcW(hwnd, message, wParam, lParam)
                                     : DefWindowProcA(hwnd, message, wParam, lParam);
    }
    ++chain->calls;
    Link* const outer = chain->running; // a message sent to the window from inside a procedure
    chain->running = nullptr;
    const LRESULT result = callNext(hwnd, *chain, message, wParam, lParam);
    chain->running = outer;
    if (message == WM_NCDESTROY) {
        chain->destroyed = true;
    }
    if (--chain->calls == 0) {
        settle(hwnd, chain);
    }
    return result;
}

} // namespace

bool attach(HWND hwnd, Procedure procedure, UINT_PTR id, DWORD_PTR value) {
    if (procedure == nullptr || !IsWindow(hwnd) ||
        GetWindowThreadProcessId(hwnd, nullptr) != GetCurrentThreadId()) {
        return false;
    }
    Chain* chain = chainOf(hwnd);
    if (chain != nullptr && chain->destroyed) {
        return false;
    }
    if (chain != nullptr) {
        if (Link* link = find(*chain, procedure, id)) {
            link->value = value;
            return true;
        }
    }
    Link* link = allocate<Link>();
    if (link == nullptr) {
        return false;
    }
    link->procedure = procedure;
    link->id = id;
    link->value = value;
    if (chain == nullptr) {
        chain = allocate<Chain>();
        if (chain == nullptr) {
            release(link);
            return false;
        }
        chain->unicode = IsWindowUnicode(hwnd) != FALSE;
        chain->entry = newEntry(relay);
        if (chain->entry == nullptr || !SetPropA(hwnd, PropertyName().get(), chain)) {
            freeEntry(chain->entry);
            release(chain);
            release(link);
            return false;
        }
        SetLastError(ERROR_SUCCESS);
        chain->previous = setProcedureSlot(hwnd, chain->unicode, chain->entry);
        if (chain->previous == nullptr && GetLastError() != ERROR_SUCCESS) {
            RemovePropA(hwnd, PropertyName().get());
            freeEntry(chain->entry);
            release(chain);
            release(link);
            return false;
        }
    }
    link->next = chain->first;
    chain->first = link;
    return true;
}

bool detach(HWND hwnd, Procedure procedure, UINT_PTR id) {
    if (!IsWindow(hwnd)) {
        return false;
    }
    Chain* chain = chainOf(hwnd);
    Link* link = chain != nullptr ? find(*chain, procedure, id) : nullptr;
    if (link == nullptr) {
        return false;
    }
    link->live = false;
    if (chain->calls == 0) {
        settle(hwnd, chain);
    }
    return true;
}

LRESULT passOn(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Chain* chain = chainOf(hwnd);
    if (chain == nullptr) {
        return IsWindowUnicode(hwnd) ? DefWindowProcW(hwnd, message, wParam, lParam)
                                     : DefWindowProcA(hwnd, message, wParam, lParam);
    }
    return callNext(hwnd, *chain, message, wParam, lParam);
}

} // namespace wavoro::subclass
