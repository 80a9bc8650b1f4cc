// The subclass chain: the order of its procedures, detaching in any order and on the way
// through, a window destroyed inside its own message, the window's character set, and two
// modules' chains in one window, one of them a library released while its chain is covered.
#include "platform/window_subclass.h"

#include "tests/support/win_check.h"
#include "tests/support/win_support.h"

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

namespace wavoro {
namespace {

constexpr UINT kTraced = WM_APP;            // each procedure it passes writes its label
constexpr UINT kDestroyInside = WM_APP + 1; // the window is destroyed while this one runs
constexpr UINT kSendInside = WM_APP + 2;    // another kTraced is sent while this one runs

std::vector<std::string> trace;

LRESULT CALLBACK ownProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kTraced) {
        trace.emplace_back("window");
        return 7;
    }
    if (message == WM_NCDESTROY) {
        trace.emplace_back("window destroyed");
    }
    return IsWindowUnicode(hwnd) ? DefWindowProcW(hwnd, message, wParam, lParam)
                                 : DefWindowProcA(hwnd, message, wParam, lParam);
}

// Writes its label (the value) for kTraced and WM_NCDESTROY and hands everything on.
LRESULT CALLBACK labelled(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                          DWORD_PTR value) {
    if (message == kTraced) {
        trace.emplace_back(reinterpret_cast<const char*>(value));
    }
    if (message == WM_NCDESTROY) {
        trace.push_back(std::string(reinterpret_cast<const char*>(value)) + " destroyed");
    }
    return subclass::passOn(hwnd, message, wParam, lParam);
}

// The same, attached once more under another procedure.
LRESULT CALLBACK alsoLabelled(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                              DWORD_PTR value) {
    return labelled(hwnd, message, wParam, lParam, id, value);
}

// On kTraced: detaches (labelled, id 2), which comes after it, then itself, then hands on.
LRESULT CALLBACK detaching(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                           DWORD_PTR) {
    if (message == kTraced) {
        trace.emplace_back("detaching");
        EXPECT_TRUE(subclass::detach(hwnd, labelled, 2));
        EXPECT_TRUE(subclass::detach(hwnd, detaching, id));
    }
    return subclass::passOn(hwnd, message, wParam, lParam);
}

// Destroys the window inside kDestroyInside and sends kTraced inside kSendInside.
LRESULT CALLBACK meddling(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                          DWORD_PTR) {
    if (message == kSendInside) {
        trace.emplace_back("sending");
        SendMessageA(hwnd, kTraced, 0, 0);
        trace.emplace_back("sent");
    }
    if (message == kDestroyInside) {
        DestroyWindow(hwnd);
        return 0;
    }
    return subclass::passOn(hwnd, message, wParam, lParam);
}

auto label(const char* text) {
    return reinterpret_cast<DWORD_PTR>(text);
}

const wchar_t kClassW[] = L"WavoroSubclassTestW";
const char kClassA[] = "WavoroSubclassTestA";

HWND makeWindow(bool unicode) {
    if (unicode) {
        WNDCLASSW cls{};
        cls.lpfnWndProc = ownProcedure;
        cls.hInstance = GetModuleHandleW(nullptr);
        cls.lpszClassName = kClassW;
        RegisterClassW(&cls);
        return CreateWindowExW(0, kClassW, L"", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                               nullptr, cls.hInstance, nullptr);
    }
    WNDCLASSA cls{};
    cls.lpfnWndProc = ownProcedure;
    cls.hInstance = GetModuleHandleA(nullptr);
    cls.lpszClassName = kClassA;
    RegisterClassA(&cls);
    return CreateWindowExA(0, kClassA, "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                           cls.hInstance, nullptr);
}

WNDPROC procedureSlot(HWND hwnd) {
    return reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hwnd, GWLP_WNDPROC));
}

BOOL CALLBACK countProperty(HWND, LPSTR, HANDLE, ULONG_PTR count) {
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

int propertyCount(HWND hwnd) {
    int count = 0;
    EnumPropsExA(hwnd, countProperty, reinterpret_cast<LPARAM>(&count));
    return count;
}

std::vector<std::string> traced(HWND hwnd, UINT message = kTraced) {
    trace.clear();
    SendMessageA(hwnd, message, 0, 0);
    return trace;
}

using Trace = std::vector<std::string>;

TEST(SubclassChain, NewestFirstEachHandsOnAndTheSlotComesBack) {
    const HWND w = makeWindow(false);
    const WNDPROC original = procedureSlot(w);
    const int properties = propertyCount(w); // the system may keep some of its own
    ASSERT_TRUE(subclass::attach(w, labelled, 1, label("a")));
    EXPECT_EQ(propertyCount(w), properties + 1);
    ASSERT_TRUE(subclass::attach(w, labelled, 2, label("b")));
    ASSERT_TRUE(subclass::attach(w, alsoLabelled, 1, label("c")));
    trace.clear();
    EXPECT_EQ(SendMessageA(w, kTraced, 0, 0), 7) << "the window's own result comes back";
    EXPECT_EQ(trace, (Trace{"c", "b", "a", "window"}));

    EXPECT_TRUE(subclass::attach(w, labelled, 1, label("A"))) << "attached again: a new value";
    EXPECT_EQ(traced(w), (Trace{"c", "b", "A", "window"}));
    EXPECT_TRUE(subclass::detach(w, labelled, 2)); // from the middle
    EXPECT_FALSE(subclass::detach(w, labelled, 2));
    EXPECT_EQ(traced(w), (Trace{"c", "A", "window"}));
    EXPECT_TRUE(subclass::detach(w, alsoLabelled, 1));
    EXPECT_TRUE(subclass::detach(w, labelled, 1));
    EXPECT_EQ(traced(w), (Trace{"window"}));
    EXPECT_TRUE(procedureSlot(w) == original) << "the slot holds the window's own procedure";
    EXPECT_EQ(propertyCount(w), properties) << "the chain's property is gone";

    EXPECT_FALSE(subclass::attach(nullptr, labelled, 1, 0));
    EXPECT_FALSE(subclass::attach(w, nullptr, 1, 0));
    EXPECT_FALSE(subclass::detach(w, labelled, 1));
    DestroyWindow(w);
}

TEST(SubclassChain, DetachedOnTheWayAreSkippedAndTheWindowMayGoInsideAMessage) {
    const HWND w = makeWindow(false);
    const WNDPROC original = procedureSlot(w);
    subclass::attach(w, labelled, 1, label("a"));
    subclass::attach(w, labelled, 2, label("b"));
    subclass::attach(w, detaching, 1, 0);
    EXPECT_EQ(traced(w), (Trace{"detaching", "a", "window"}))
        << "b, detached before its turn, is passed over";
    EXPECT_EQ(traced(w), (Trace{"a", "window"}));

    subclass::attach(w, meddling, 1, 0);
    EXPECT_EQ(traced(w, kSendInside), (Trace{"sending", "a", "window", "sent"}))
        << "a message sent from inside goes the whole way, and the outer one goes on after it";
    subclass::detach(w, labelled, 1);
    subclass::detach(w, meddling, 1);
    EXPECT_TRUE(procedureSlot(w) == original);

    // Destroyed inside its own message, with procedures still attached: each sees
    // WM_NCDESTROY, and the chain is given up once the outer message has returned.
    subclass::attach(w, labelled, 1, label("a"));
    subclass::attach(w, meddling, 1, 0);
    EXPECT_EQ(traced(w, kDestroyInside), (Trace{"a destroyed", "window destroyed"}));
    EXPECT_FALSE(IsWindow(w));
    EXPECT_FALSE(subclass::detach(w, labelled, 1));
}

// What a procedure of the chain was given with WM_SETTEXT, as bytes.
std::string seenText;

LRESULT CALLBACK textWatching(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                              DWORD_PTR unicode) {
    if (message == WM_SETTEXT) {
        const auto* text = reinterpret_cast<const char*>(lParam);
        const std::size_t size = unicode != 0
                                     ? std::wcslen(reinterpret_cast<const wchar_t*>(lParam)) * 2
                                     : std::strlen(text);
        seenText.assign(text, size);
    }
    return subclass::passOn(hwnd, message, wParam, lParam);
}

TEST(SubclassChain, KeepsTheWindowsCharacterSet) {
    struct Case {
        bool unicode;
        std::string seen; // "AB" set through the other character set's call
    };
    for (const Case& c : {Case{false, "AB"}, Case{true, std::string("A\0B\0", 4)}}) {
        const HWND w = makeWindow(c.unicode);
        ASSERT_TRUE(subclass::attach(w, textWatching, 1, c.unicode ? 1 : 0));
        EXPECT_EQ(IsWindowUnicode(w) != FALSE, c.unicode);
        seenText.clear();
        if (c.unicode) {
            SetWindowTextA(w, "AB");
        } else {
            SetWindowTextW(w, L"AB");
        }
        EXPECT_EQ(seenText, c.seen);
        char text[8] = {};
        GetWindowTextA(w, text, sizeof text);
        EXPECT_STREQ(text, "AB");
        subclass::detach(w, textWatching, 1);
        EXPECT_EQ(IsWindowUnicode(w) != FALSE, c.unicode);
        DestroyWindow(w);
    }
}

// A library with a chain of its own (subclass_module.cpp).
struct Module {
    Module() : handle(LoadLibraryA((test::programDirectory() + "\\subclass_module.dll").c_str())) {
        attach = function<int (*)(HWND)>("moduleAttach");
        detach = function<int (*)(HWND)>("moduleDetach");
        calls = function<int (*)()>("moduleCalls");
    }
    template <class Function>
    Function function(const char* name) const {
        return reinterpret_cast<Function>(
            reinterpret_cast<void (*)()>(GetProcAddress(handle, name)));
    }
    [[nodiscard]] bool loaded() const { return attach != nullptr && detach && calls; }
    // Whether the library has left the process.
    [[nodiscard]] static bool gone() { return GetModuleHandleA("subclass_module.dll") == nullptr; }
    HMODULE handle;
    int (*attach)(HWND) = nullptr;
    int (*detach)(HWND) = nullptr;
    int (*calls)() = nullptr;
};

TEST(SubclassChain, TwoModulesChainsTakenOffInEitherOrder) {
    const HWND w = makeWindow(false);
    const WNDPROC original = procedureSlot(w);
    const int properties = propertyCount(w);
    Module module;
    ASSERT_TRUE(module.loaded());
    subclass::attach(w, labelled, 1, label("program"));
    ASSERT_EQ(module.attach(w), 1);
    EXPECT_EQ(traced(w), (Trace{"program", "window"}));
    EXPECT_EQ(module.calls(), 1);

    // The program's chain, under the library's, goes first: its entry stays where the
    // library's chain hands on to, and hands straight on.
    EXPECT_TRUE(subclass::detach(w, labelled, 1));
    EXPECT_EQ(traced(w), (Trace{"window"}));
    EXPECT_EQ(module.calls(), 2);
    EXPECT_EQ(module.detach(w), 1);
    FreeLibrary(module.handle);
    EXPECT_TRUE(Module::gone());
    EXPECT_EQ(traced(w), (Trace{"window"}));
    EXPECT_TRUE(procedureSlot(w) != original) << "the program's entry is still in the slot";
    EXPECT_EQ(propertyCount(w), properties) << "both chains are gone";
    trace.clear();
    DestroyWindow(w);
    EXPECT_EQ(trace, (Trace{"window destroyed"}));
}

WNDPROC coveredProcedure = nullptr;

// A subclass of the plain kind, put in front with SetWindowLongPtr.
LRESULT CALLBACK plainSubclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcA(coveredProcedure, hwnd, message, wParam, lParam);
}

TEST(SubclassChain, ALibraryReleasedWhileCoveredLeavesNothingThatCallsIntoIt) {
    struct Case {
        bool unicode;
        bool detachFirst; // else the library takes its procedure off as it is released
    };
    for (const Case c : {Case{false, false}, Case{false, true}, Case{true, false}}) {
        const HWND w = makeWindow(c.unicode);
        Module module;
        ASSERT_TRUE(module.loaded());
        ASSERT_EQ(module.attach(w), 1);
        coveredProcedure = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(plainSubclass)));
        if (c.detachFirst) {
            EXPECT_EQ(module.detach(w), 1);
        }
        FreeLibrary(module.handle);
        EXPECT_TRUE(Module::gone()) << "nothing keeps the library";
        EXPECT_EQ(traced(w), (Trace{"window"})) << "the cover hands on through the entry";

        // Uncovered, the entry is on top and still hands on, text and all.
        SetWindowLongPtrA(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(coveredProcedure));
        EXPECT_EQ(traced(w), (Trace{"window"}));
        SetWindowTextA(w, "AB");
        char text[8] = {};
        GetWindowTextA(w, text, sizeof text);
        EXPECT_STREQ(text, "AB");
        EXPECT_EQ(IsWindowUnicode(w) != FALSE, c.unicode);
        trace.clear();
        DestroyWindow(w);
        EXPECT_EQ(trace, (Trace{"window destroyed"}));
    }
}

} // namespace
} // namespace wavoro

int main(int argc, char** argv) {
    return wavoro::check::runAll(argc, argv);
}
