// MainWindow: building the window and its controls from the form, and taking them down.
#include "window/main_window_element.h"

#include "common/window_subclass.h"
#include "hotspot/texts.h"

#include <commctrl.h>

#include <initializer_list>

namespace wavoro {

using form::ElementKind;

namespace {

// A style bit and whether it is wanted.
struct StyleBit {
    bool wanted;
    DWORD bit;
};

// The bits that are wanted, together.
DWORD styleBits(std::initializer_list<StyleBit> bits) {
    DWORD style = 0;
    for (const StyleBit& b : bits) {
        if (b.wanted) {
            style |= b.bit;
        }
    }
    return style;
}

DWORD edgeStyle(int borderStyle) {
    return form::controlEdge(borderStyle).border ? WS_BORDER : 0;
}

DWORD edgeExStyle(int borderStyle) {
    const form::ControlEdge edge = form::controlEdge(borderStyle);
    return styleBits({{edge.clientEdge, WS_EX_CLIENTEDGE},
                      {edge.dialogModal, WS_EX_DLGMODALFRAME},
                      {edge.staticEdge, WS_EX_STATICEDGE}});
}

constexpr UINT_PTR controlSubclassId = 0x57415652; // "WAVR"

} // namespace

using namespace convert;

// The system-class controls (edit boxes, buttons, the group frame) are watched through a
// subclass, removed again at WM_NCDESTROY: the border of a single-line field is filled with the
// field's brush before the system draws its line, and the element learns that its window is gone.
// The subclass is comctl32's (SetWindowSubclass, common/window_subclass.h): one chain per window,
// shared with the skin engine's dressings, that either may leave in any order, and no code made
// at run time.
LRESULT CALLBACK MainWindow::controlSubclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                             UINT_PTR id, DWORD_PTR data) {
    auto* element = reinterpret_cast<Element*>(data);
    try {
        if (subclassMessage(*element, hwnd, message, wParam, id)) {
            return 1;
        }
    } catch (...) {
        runtime::reportWindowProcedureFailure(); // nothing may unwind through the system's code
    }
    return defSubclassProc(hwnd, message, wParam, lParam);
}

// What the subclass does before the control's own procedure; true when the message is done
// (with the result 1).
bool MainWindow::subclassMessage(Element& control, HWND hwnd, UINT message, WPARAM wParam,
                                 UINT_PTR id) {
    Element* element = &control;
    switch (message) {
    case WM_ERASEBKGND:
        // The group frame covers the area it surrounds, which the window (clipping its
        // children) leaves alone: its background colour fills it.
        if (element->kind() == ElementKind::groupBox && element->background.get() != nullptr) {
            RECT client{};
            GetClientRect(hwnd, &client);
            FillRect(reinterpret_cast<HDC>(wParam), &client, element->background.get());
            return true;
        }
        break;
    case WM_NCPAINT: {
        const LONG style = GetWindowLongA(hwnd, GWL_STYLE);
        if (element->kind() == ElementKind::editBox &&
            form::controlEdge(static_cast<int>(element->number(element->roles.borderStyle)))
                .border &&
            (style & ES_MULTILINE) == 0 && element->background.get() != nullptr) {
            RECT window{};
            RECT client{};
            GetWindowRect(hwnd, &window);
            GetClientRect(hwnd, &client);
            MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
            OffsetRect(&client, -window.left, -window.top);
            OffsetRect(&window, -window.left, -window.top);
            const gdi::WindowDc dc(hwnd, gdi::WindowDc::Area::window);
            ExcludeClipRect(dc.get(), client.left, client.top, client.right, client.bottom);
            FillRect(dc.get(), &window, element->background.get());
        }
        break;
    }
    case WM_NCDESTROY:
        removeWindowSubclass(hwnd, controlSubclass, id);
        element->onDestroyed(hwnd);
        break;
    default:
        break;
    }
    return false;
}

MainWindow::MainWindow(std::span<const form::FormElement> form, form::FormResources resources,
                       FormEventSink& events)
    : form_(form), events_(events) {
    elements_.reserve(form.size());
    for (std::size_t i = 0; i < form.size(); ++i) {
        elements_.push_back(std::make_unique<Element>(*this, i, form[i],
                                                      form::numberedProperties(form[i], resources),
                                                      resources.takeIcon(form[i])));
    }
}

MainWindow::~MainWindow() {
    destroyWindow();
}

HWND MainWindow::handle() const {
    return elements_.empty() ? nullptr : elements_[0]->hwnd;
}

HWND MainWindow::controlHandle(ElementId control) const {
    const Element* element = elementOf(control);
    return element != nullptr ? element->hwnd : nullptr;
}

MainWindow::Element* MainWindow::elementOf(ElementId id) const {
    for (const auto& element : elements_) {
        if (element->source.id == id) {
            return element.get();
        }
    }
    return nullptr;
}

MainWindow::Element* MainWindow::elementOfHandle(HWND hwnd) const {
    if (hwnd == nullptr) {
        return nullptr;
    }
    for (const auto& element : elements_) {
        if (element->hwnd == hwnd) {
            return element.get();
        }
    }
    return nullptr;
}

// The window is built as a row of steps, each named as the start-up trace of the traced builds
// notes its end: the window, hidden, then its controls inside it, then the created event, and
// the window shown last.
bool MainWindow::load(CommandEndSink& commandEnds) {
    if (elements_.empty() || elements_[0]->kind() != ElementKind::window || handle() != nullptr) {
        return false;
    }
    commandEnds_ = &commandEnds;
    using Step = runtime::BuildStep<MainWindow>;
    const bool built = runtime::runSteps<MainWindow>(
        *this, {
                   Step("window created", &MainWindow::buildWindow),
                   Step("window icons made and set", &MainWindow::setUpWindow),
                   Step("banner decoded", &MainWindow::decodePictures),
                   Step("control %zu created", &MainWindow::buildControl, 1, elements_.size()),
                   Step("controls stacked and shown inside the hidden window",
                        &MainWindow::stackAndShowControls),
                   Step("controls watched", &MainWindow::watchControls),
                   Step({}, &MainWindow::raiseCreated),
                   Step("window shown", &MainWindow::showWindow),
               });
    if (!built) {
        destroyWindow();
    }
    return built;
}

bool MainWindow::buildWindow() {
    Element& window = *elements_[0];
    const auto& properties = std::get<form::WindowProperties>(window.source.properties);
    const form::WindowFrame frame = form::windowFrame(properties);

    const DWORD style = WS_CLIPCHILDREN | styleBits({{frame.dialogFrame, WS_DLGFRAME},
                                                     {frame.caption, WS_CAPTION},
                                                     {frame.systemMenu, WS_SYSMENU},
                                                     {frame.thickFrame, WS_THICKFRAME},
                                                     {frame.maximiseBox, WS_MAXIMIZEBOX},
                                                     {frame.minimiseBox, WS_MINIMIZEBOX},
                                                     {properties.borderStyle == 0, WS_POPUP}});
    const DWORD exStyle = styleBits({{frame.toolWindow, WS_EX_TOOLWINDOW},
                                     {frame.clientEdge, WS_EX_CLIENTEDGE},
                                     {properties.alwaysOnTop, WS_EX_TOPMOST}});

    const int width = window.source.width;
    const int height = window.source.height;
    int left = window.source.left;
    int top = window.source.top;
    if (properties.startPosition == 1) {
        left = form::centredOrigin(GetSystemMetrics(SM_CXSCREEN), width);
        top = form::centredOrigin(GetSystemMetrics(SM_CYSCREEN), height);
    }

    window.refreshBrush();
    const Text title = asText(window.value(form::prop::window::title));
    HWND hwnd = runtime::createWindow({.target = &window,
                                       .text = title.c_str(),
                                       .style = style,
                                       .exStyle = exStyle,
                                       .left = left,
                                       .top = top,
                                       .width = width,
                                       .height = height});
    if (hwnd == nullptr) {
        return false;
    }
    window.hwnd = hwnd;
    runtime::addTopLevel(hwnd, this);
    return true;
}

// The window's outer size as the form gives it, whatever the frame took of it, its icons, its
// font, and its close box taken away where the form says so.
bool MainWindow::setUpWindow() {
    Element& window = *elements_[0];
    const auto& properties = std::get<form::WindowProperties>(window.source.properties);
    HWND hwnd = window.hwnd;
    RECT outer{};
    GetWindowRect(hwnd, &outer);
    if (outer.right - outer.left != window.source.width ||
        outer.bottom - outer.top != window.source.height) {
        SetWindowPos(hwnd, nullptr, 0, 0, window.source.width, window.source.height,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    }
    applyWindowIcons();
    SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                 FALSE);
    if (!properties.closable) {
        if (HMENU menu = GetSystemMenu(hwnd, FALSE)) {
            DeleteMenu(menu, SC_CLOSE, MF_BYCOMMAND);
        }
    }
    return true;
}

void MainWindow::applyWindowIcons() {
    Element& window = *elements_[0];
    // The form's images where they lie, or those of an icon file the program set.
    std::span<const form::IconImage> images = window.formIcon;
    std::vector<form::IconImage> setImages;
    if (images.empty()) {
        setImages = form::iconImages(bytesOf(window.value(form::prop::window::icon)));
        images = setImages;
    }
    HICON big = nullptr;
    HICON small = nullptr;
    if (!images.empty()) {
        auto make = [images](int width) -> HICON {
            const auto pick = form::pickIconImage(images, width);
            if (!pick) {
                return nullptr;
            }
            const form::IconImage& image = images[*pick];
            return CreateIconFromResourceEx(const_cast<PBYTE>(image.bytes.data()),
                                            static_cast<DWORD>(image.bytes.size()), TRUE,
                                            0x00030000, image.width, image.height, LR_DEFAULTCOLOR);
        };
        window.bigIcon.reset(make(32));
        window.smallIcon.reset(make(16));
        big = window.bigIcon.get();
        small = window.smallIcon.get();
    }
    if (big == nullptr || small == nullptr) {
        // The program's own icon.
        HINSTANCE instance = GetModuleHandleA(nullptr);
        window.bigIcon.reset(static_cast<HICON>(LoadImageA(instance, "DEFAULT_ICON", IMAGE_ICON,
                                                           GetSystemMetrics(SM_CXICON),
                                                           GetSystemMetrics(SM_CYICON), 0)));
        window.smallIcon.reset(static_cast<HICON>(LoadImageA(instance, "DEFAULT_ICON", IMAGE_ICON,
                                                             GetSystemMetrics(SM_CXSMICON),
                                                             GetSystemMetrics(SM_CYSMICON), 0)));
        big = window.bigIcon.get();
        small = window.smallIcon.get();
        if (big == nullptr) {
            big = LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION));
        }
        if (small == nullptr) {
            small = big;
        }
    }
    SendMessageA(window.hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    SendMessageA(window.hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
}

bool MainWindow::buildControl(std::size_t index) {
    Element& control = *elements_[index];
    const form::FormElement& f = control.source;
    const int id = form::childIdentifier(index - 1);
    const Text text = control.roles.text >= 0 ? asText(control.value(control.roles.text)) : Text();
    const int border = control.roles.borderStyle >= 0
                           ? static_cast<int>(control.number(control.roles.borderStyle))
                           : 0;
    runtime::CreateArgs args{.text = text.c_str(),
                             .style = WS_CHILD | WS_CLIPSIBLINGS,
                             .left = f.left,
                             .top = f.top,
                             .width = f.width,
                             .height = f.height,
                             .parent = handle(),
                             .childId = id};
    args.style |= styleBits({{f.disabled, WS_DISABLED}, {f.tabStop, WS_TABSTOP}});

    control.refreshBrush();
    control.refreshFont();
    switch (control.kind()) {
    case ElementKind::transLabel:
        args.target = &control;
        args.exStyle |= WS_EX_TRANSPARENT;
        break;
    case ElementKind::picBox:
        args.target = &control;
        args.text = "";
        args.style |= edgeStyle(border);
        args.exStyle |= edgeExStyle(border);
        break;
    case ElementKind::label:
        args.target = &control;
        args.style |= edgeStyle(border);
        args.exStyle |= edgeExStyle(border);
        break;
    case ElementKind::editBox: {
        args.systemClass = "EDIT";
        args.style |= ES_AUTOHSCROLL | edgeStyle(border);
        args.exStyle |= edgeExStyle(border);
        if (!control.flag(form::prop::editBox::hideSelection)) {
            args.style |= ES_NOHIDESEL;
        }
        const auto alignment = control.number(form::prop::editBox::alignment);
        args.style |= alignment == 1 ? ES_CENTER : alignment == 2 ? ES_RIGHT : ES_LEFT;
        const auto mode = control.number(form::prop::editBox::inputMode);
        args.style |= mode == 1 ? ES_READONLY : mode == 2 ? ES_PASSWORD : 0;
        const auto conversion = control.number(form::prop::editBox::caseConversion);
        args.style |= conversion == 1 ? ES_LOWERCASE : conversion == 2 ? ES_UPPERCASE : 0;
        break;
    }
    case ElementKind::button: {
        args.systemClass = "BUTTON";
        const auto type = control.number(form::prop::button::type);
        args.style |= (type == 1 ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | BS_MULTILINE;
        const auto h = control.number(form::prop::button::horizontalAlignment);
        const auto v = control.number(form::prop::button::verticalAlignment);
        args.style |= h == 0 ? BS_LEFT : h == 2 ? BS_RIGHT : BS_CENTER;
        args.style |= v == 0 ? BS_TOP : v == 2 ? BS_BOTTOM : BS_VCENTER;
        break;
    }
    case ElementKind::groupBox: {
        args.systemClass = "BUTTON";
        const auto a = control.number(form::prop::groupBox::captionAlignment);
        args.style |= BS_GROUPBOX | (a == 1 ? BS_CENTER : a == 2 ? BS_RIGHT : BS_LEFT);
        break;
    }
    case ElementKind::window:
        return false; // a window cannot sit inside the window
    }
    HWND hwnd = runtime::createWindow(args);
    if (hwnd == nullptr) {
        return false;
    }
    control.hwnd = hwnd;
    if (!control.selfDrawn()) {
        SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(control.textFont()), FALSE);
    }
    if (control.kind() == ElementKind::editBox) {
        // At least the height of a Chinese character plus the edges.
        const gdi::WindowDc dc(hwnd);
        const gdi::Selection font(dc.get(), control.textFont());
        SIZE extent{};
        GetTextExtentPoint32A(dc.get(), textHeightSample.data(),
                              static_cast<int>(textHeightSample.size()), &extent);
        const int needed = extent.cy + 2 * GetSystemMetrics(SM_CYEDGE);
        if (f.height < needed) {
            SetWindowPos(hwnd, nullptr, 0, 0, f.width, needed,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        const auto limit = control.number(form::prop::editBox::maximumLength);
        SendMessageA(hwnd, EM_LIMITTEXT, static_cast<WPARAM>(limit > 0 ? limit : 0), 0);
        if (control.number(form::prop::editBox::inputMode) == 2) {
            SendMessageA(
                hwnd, EM_SETPASSWORDCHAR,
                static_cast<WPARAM>(control.number(form::prop::editBox::passwordCharacter)), 0);
        }
        const auto start = control.number(form::prop::editBox::selectionStart);
        const auto length = control.number(form::prop::editBox::selectionLength);
        SendMessageA(hwnd, EM_SETSEL, static_cast<WPARAM>(start),
                     static_cast<LPARAM>(start + length));
        SendMessageA(hwnd, EM_SCROLLCARET, 0, 0);
    }
    return true;
}

// The pictures are decoded before the controls are made, which draw them from their first paint.
bool MainWindow::decodePictures() {
    for (std::size_t i = 1; i < elements_.size(); ++i) {
        if (elements_[i]->kind() == ElementKind::picBox) {
            elements_[i]->refreshPicture();
        }
    }
    return true;
}

bool MainWindow::stackAndShowControls() {
    // A new child window is put below its siblings, so the controls usually lie in creation
    // order already: only one that does not sit directly below the one before it is moved.
    HWND previous = HWND_TOP;
    for (std::size_t i = 1; i < elements_.size(); ++i) {
        HWND hwnd = elements_[i]->hwnd;
        const HWND above = GetWindow(hwnd, GW_HWNDPREV);
        if (above != (previous == HWND_TOP ? nullptr : previous)) {
            SetWindowPos(hwnd, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        }
        previous = hwnd;
    }
    for (std::size_t i = 1; i < elements_.size(); ++i) {
        if (elements_[i]->source.visible) {
            ShowWindow(elements_[i]->hwnd, SW_SHOWNA);
        }
    }
    return true;
}

// The system-class controls are watched once they are set up and shown: nothing of the hidden
// window is painted or typed into before, and what setting them up sends them does not pass
// through the subclass. A control that cannot be watched would lose its painting and its keys:
// the window cannot be built.
bool MainWindow::watchControls() {
    for (std::size_t i = 1; i < elements_.size(); ++i) {
        Element& control = *elements_[i];
        if (!control.selfDrawn() &&
            !setWindowSubclass(control.hwnd, controlSubclass, controlSubclassId,
                               reinterpret_cast<DWORD_PTR>(&control))) {
            return false;
        }
    }
    return true;
}

bool MainWindow::raiseCreated() {
    raise(*elements_[0], form::event::created);
    return true;
}

// Shown as the form's start position says, if it is to be visible and still exists (the created
// event's handlers may have closed it).
bool MainWindow::showWindow() {
    const Element& window = *elements_[0];
    if (window.hwnd != nullptr && window.source.visible) {
        const auto start = window.number(form::prop::window::startPosition);
        const int show = start == 2   ? SW_SHOWMINIMIZED
                         : start == 3 ? SW_SHOWMAXIMIZED
                                      : SW_SHOWNORMAL;
        ShowWindow(window.hwnd, show);
    }
    return true;
}

void MainWindow::destroyWindow() {
    if (HWND hwnd = handle()) {
        DestroyWindow(hwnd);
    }
    // The controls went with the window, also those not watched yet, which could not say so.
    for (const auto& element : elements_) {
        element->hwnd = nullptr;
    }
}

} // namespace wavoro
