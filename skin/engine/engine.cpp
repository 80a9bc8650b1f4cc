/*
 * Takes a skin file from disk to dressed windows and back. attach reads the file whole through
 * FileBytes, has loadSkin unpack and check it, and makes the title font. On the first attach it
 * creates the single engine with a window hook for its thread; a later attach on the same thread
 * only hands the new skin and font to the live engine. The hook's onCbt dresses new windows as
 * they are created. The engine ends through windowDestroyed when its count of dressed windows
 * falls to zero, or through release when the library is unloaded. Both paths go through end, which
 * clears theEngine before destroying the object.
 */
#include "skin/engine/engine.h"

#include "skin/engine/dress_controls.h"
#include "skin/engine/dress_frame.h"

#include "common/startup_trace.h"
#include "common/system_library.h"

namespace wavoro::skin {

namespace {

// The one engine of the process. Only touched on its own thread.
Engine* theEngine = nullptr;

// The whole file in memory, released at the end of the scope.
class FileBytes {
public:
    FileBytes() = default;
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;
    ~FileBytes() {
        if (data_ != nullptr) {
            HeapFree(GetProcessHeap(), 0, data_);
        }
    }

    // Reads in a loop because ReadFile may return fewer bytes than asked for. A read that fails,
    // or returns nothing before the expected size is reached, gives Unreadable. A file over
    // kMaxFileLength is refused before anything is allocated. An empty file reads as an empty span
    // with no error and is left for loadSkin to refuse as too short.
    SkinError read(const char* path) {
        const KernelHandle file(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr,
                                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file.valid()) {
            return SkinError::Unreadable;
        }
        SkinError result = SkinError::None;
        LARGE_INTEGER size{};
        if (!GetFileSizeEx(file.get(), &size)) {
            result = SkinError::Unreadable;
        } else if (size.QuadPart > static_cast<LONGLONG>(kMaxFileLength)) {
            result = SkinError::TooLarge;
        } else {
            size_ = static_cast<std::size_t>(size.QuadPart);
            data_ = static_cast<std::uint8_t*>(HeapAlloc(GetProcessHeap(), 0, size_ + 1));
            if (data_ == nullptr) {
                result = SkinError::OutOfMemory;
            }
            std::size_t done = 0;
            while (result == SkinError::None && done < size_) {
                DWORD got = 0;
                if (!ReadFile(file.get(), data_ + done, static_cast<DWORD>(size_ - done), &got,
                              nullptr) ||
                    got == 0) {
                    result = SkinError::Unreadable;
                }
                done += got;
            }
        }
        return result;
    }

    [[nodiscard]] std::span<const std::uint8_t> bytes() const { return {data_, size_}; }

private:
    std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
};

// Starts from the LOGFONT of DEFAULT_GUI_FONT, so face and character set follow the system's GUI
// font, and only changes height and weight. A negative lfHeight asks GDI for that character
// height, so titleFontHeight 12 gives lfHeight -12. A width of 0 lets GDI choose the matching
// width. Returns an empty object when the stock font cannot be read.
gdi::Object<HFONT> createTitleFont(const Skin& skin) {
    LOGFONTA font{};
    if (GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font) != sizeof font) {
        return {};
    }
    font.lfHeight = -skin.metric(Setting::TitleFontHeight);
    font.lfWidth = 0;
    font.lfWeight = skin.metric(Setting::TitleFontWeight);
    return gdi::Object<HFONT>(CreateFontIndirectA(&font));
}

} // namespace

Engine* Engine::current() {
    return theEngine;
}

// Does all the work that can fail on the file before any global state is touched, so a refused
// file leaves the live engine and its windows as they were. The inner scope frees the raw file
// bytes before any dressing, because the LoadedSkin keeps its own unpacked copy.
SkinError Engine::attach(const char* skinFile) {
    // Only the thread that created the live engine may attach again; once that engine has ended,
    // any thread may.
    if (theEngine != nullptr && theEngine->thread_ != GetCurrentThreadId()) {
        return SkinError::WrongThread;
    }
    if (skinFile == nullptr || *skinFile == '\0') {
        return SkinError::Unreadable;
    }
    LoadedSkin loaded;
    {
        FileBytes file;
        if (const SkinError error = file.read(skinFile); error != SkinError::None) {
            return error;
        }
        trace::mark("skin: skin file read");
        if (const SkinError error = loadSkin(file.bytes(), loaded); error != SkinError::None) {
            return error;
        }
        trace::mark("skin: skin file unpacked and checked");
    }
    gdi::Object<HFONT> font = createTitleFont(loaded.skin());
    trace::mark("skin: title font made");

    // A new engine has dressed nothing yet: the one before it, if any, ended after undressing
    // or losing its last window.
    const bool someDressed = theEngine != nullptr;
    if (theEngine == nullptr) {
        Engine* engine = create<Engine>();
        if (engine == nullptr) {
            return SkinError::OutOfMemory;
        }
        engine->thread_ = GetCurrentThreadId();
        // A thread-local CBT hook with no module handle, so onCbt runs on this thread for each
        // HCBT_CREATEWND before the window exists.
        engine->hook_ = SetWindowsHookExA(WH_CBT, &Engine::onCbt, nullptr, engine->thread_);
        if (engine->hook_ == nullptr) {
            destroy(engine);
            return SkinError::NoHook;
        }
        // dwm_ may stay null; setOwnFrame then does nothing, because the function pointer looked
        // up from it is checked before use.
        engine->dwm_ = loadSystemLibrary("dwmapi.dll");
        engine->setWindowAttribute_ = WAVORO_FIND_FUNCTION(engine->dwm_, DwmSetWindowAttribute);
        // Published only after the hook is in place, so a failed hook leaves no engine behind.
        theEngine = engine;
        trace::mark("skin: window hook set, dwmapi.dll loaded");
    }
    theEngine->adopt(static_cast<LoadedSkin&&>(loaded), static_cast<gdi::Object<HFONT>&&>(font));
    // someDressed tells it whether an engine was already live, in which case the thread's windows
    // may already wear a dressing.
    dressOrRedrawThreadWindows(someDressed);
    trace::mark("skin: thread's windows dressed");
    return SkinError::None;
}

void Engine::adopt(LoadedSkin&& loaded, gdi::Object<HFONT>&& font) {
    loaded_ = static_cast<LoadedSkin&&>(loaded);
    titleFont_ = static_cast<gdi::Object<HFONT>&&>(font);
}

// Every top-level window is dressed, along with whether it is created with a menu. A child is
// dressed only when its root window is a dressed top-level window, so children of undressed
// windows are left alone. The next hook is always called and its result is returned, so window
// creation is never cancelled here; with no engine, the hook handle passed on is null.
LRESULT CALLBACK Engine::onCbt(int code, WPARAM wParam, LPARAM lParam) {
    Engine* engine = theEngine;
    if (code == HCBT_CREATEWND && engine != nullptr) {
        const auto* create = reinterpret_cast<const CBT_CREATEWNDA*>(lParam);
        const auto hwnd = reinterpret_cast<HWND>(wParam);
        const CREATESTRUCTA* cs = create->lpcs;
        if ((cs->style & WS_CHILD) == 0) {
            dressTopLevel(hwnd, cs->hMenu != nullptr);
        } else if (cs->hwndParent != nullptr &&
                   isDressedTopLevel(GetAncestor(cs->hwndParent, GA_ROOT))) {
            dressControl(hwnd, true, static_cast<DWORD>(cs->style));
        }
    }
    return CallNextHookEx(engine != nullptr ? engine->hook_ : nullptr, code, wParam, lParam);
}

// end destroys this object, so nothing may use it after this call. fromLoader false means
// dwmapi.dll is freed as well.
void Engine::windowDestroyed() {
    if (--dressed_ <= 0) {
        end(false);
    }
}

// DWMNCRP_DISABLED stops composition from rendering the non-client area; DWMNCRP_USEWINDOWSTYLE
// returns it to what the window's style gives.
void Engine::setOwnFrame(HWND hwnd, bool own) const {
    // Without this, desktop composition keeps drawing its own frame over ours.
    if (setWindowAttribute_ != nullptr) {
        const auto policy = static_cast<DWORD>(own ? DWMNCRP_DISABLED : DWMNCRP_USEWINDOWSTYLE);
        setWindowAttribute_(hwnd, DWMWA_NCRENDERING_POLICY, &policy, sizeof policy);
    }
}

// Windows are undressed only on the engine's own thread. Called from another thread, the engine
// still ends and the windows are left as they are.
void Engine::release() {
    if (theEngine == nullptr) {
        return;
    }
    if (theEngine->thread_ == GetCurrentThreadId()) {
        undressThreadWindows();
    }
    end(true);
}

// theEngine is cleared before the destructor runs, so current() already returns null while the
// object is torn down. During process detach the loader lock is held, so dwmapi.dll is then kept
// loaded.
void Engine::end(bool fromLoader) {
    Engine* engine = theEngine;
    theEngine = nullptr;
    if (engine != nullptr) {
        engine->keepDwm_ = fromLoader;
        destroy(engine);
    }
}

// Unhooks first, so no new window is dressed while the members go. The skin and the title font are
// freed afterwards by the members' own destructors.
Engine::~Engine() {
    if (hook_ != nullptr) {
        UnhookWindowsHookEx(hook_);
    }
    if (dwm_ != nullptr && !keepDwm_) {
        FreeLibrary(dwm_);
    }
}

} // namespace wavoro::skin
