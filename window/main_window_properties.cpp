// MainWindow: the live properties of the window and its controls, read and set by the program,
// and shown at once; the window's pending repainting done on request.
#include "window/main_window_properties.h"

#include "window/main_window_element.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

namespace wavoro {

using form::ElementKind;

namespace convert {

// Text counts as true whenever it is not empty, so the text "0" reads as true. A value of none
// reads as false.
bool asBool(const PropertyValue& value) {
    if (const auto* b = std::get_if<bool>(&value)) {
        return *b;
    }
    if (const auto* n = std::get_if<std::int64_t>(&value)) {
        return *n != 0;
    }
    if (const auto* t = std::get_if<Text>(&value)) {
        return !t->empty();
    }
    return false;
}

// Text is parsed in base 10 from its leading digits: "12ab" gives 12 and "abc" gives 0. Text past
// the 64-bit range gives strtoll's limit.
std::int64_t asNumber(const PropertyValue& value) {
    if (const auto* n = std::get_if<std::int64_t>(&value)) {
        return *n;
    }
    if (const auto* b = std::get_if<bool>(&value)) {
        return *b ? 1 : 0;
    }
    if (const auto* t = std::get_if<Text>(&value)) {
        return std::strtoll(t->c_str(), nullptr, 10);
    }
    return 0;
}

// Numbers become decimal text, so 42 gives "42". Bools become "1" or "0", and none becomes the
// empty text.
Text asText(const PropertyValue& value) {
    if (const auto* t = std::get_if<Text>(&value)) {
        return Text(t->c_str()); // up to the first zero byte
    }
    if (const auto* n = std::get_if<std::int64_t>(&value)) {
        return std::to_string(*n);
    }
    if (const auto* b = std::get_if<bool>(&value)) {
        return *b ? "1" : "0";
    }
    return {};
}

// The empty text is stored as none, so an empty text and a missing one read back alike.
PropertyValue textValue(Text text) {
    if (text.empty()) {
        return std::monostate{};
    }
    return text;
}

// Out-of-range values saturate: 5000000000 gives INT_MAX and -5000000000 gives INT_MIN.
int clampToInt(std::int64_t n) {
    if (n > INT_MAX) {
        return INT_MAX;
    }
    if (n < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(n);
}

// The span points into the string held by the value, so it is valid only while that value lives
// unchanged.
std::span<const unsigned char> bytesOf(const PropertyValue& value) {
    if (const auto* t = std::get_if<Text>(&value)) {
        return {reinterpret_cast<const unsigned char*>(t->data()), t->size()};
    }
    return {};
}

// The buffer has room for the terminator. It is then cut to the count actually copied, which may
// be less than the reported length; a failed copy gives the empty text.
Text windowText(HWND hwnd) {
    const int length = GetWindowTextLengthA(hwnd);
    if (length <= 0) {
        return {};
    }
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    const int got = GetWindowTextA(hwnd, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(got > 0 ? got : 0));
    return text;
}

HFONT createFormFont(const PropertyValue& value) {
    const auto bytes = bytesOf(value);
    // Only a value of exactly sizeof(LOGFONTA) bytes is a font; any other size makes no font.
    if (bytes.size() != sizeof(LOGFONTA)) {
        return nullptr;
    }
    LOGFONTA font{};
    std::memcpy(&font, bytes.data(), sizeof font);
    // The face name is cut to fit, so a stored name with no zero byte cannot run past the array.
    font.lfFaceName[LF_FACESIZE - 1] = '\0';
    // These fields are replaced whatever the stored bytes hold; only size, weight, style and face
    // come from the value.
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfOutPrecision = OUT_DEFAULT_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = PROOF_QUALITY;
    font.lfPitchAndFamily = DEFAULT_PITCH;
    return CreateFontIndirectA(&font);
}

} // namespace convert

using namespace convert;

// Geometry, visibility, the disabled state and the text are read live from the window while it
// exists. Every other property, and all of them before the window exists, come from the stored
// values.
PropertyValue MainWindow::getControlProperty(ElementId window, ElementId control,
                                             PropertyNumber property) {
    if (elements_.empty() || window != elements_[0]->source.id || property < 0) {
        return {};
    }
    Element* element = elementOf(control);
    if (element == nullptr) {
        return {};
    }
    HWND hwnd = element->hwnd;
    // Left, top, width and height must be the numbers 0 to 3 in that order, because
    // setControlProperty indexes a four-entry array with them.
    if (hwnd != nullptr && property <= form::prop::height) {
        RECT r{};
        GetWindowRect(hwnd, &r);
        if (element->index != 0) {
            // Controls report positions in their parent's client coordinates, the window in screen
            // coordinates. Example: a control spanning screen (300,200)-(380,224) in a parent
            // whose client origin sits at screen (100,150) reads left 200, top 50, width 80,
            // height 24.
            MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
        }
        switch (property) {
        case form::prop::left:
            return std::int64_t{r.left};
        case form::prop::top:
            return std::int64_t{r.top};
        case form::prop::width:
            return std::int64_t{r.right - r.left};
        default:
            return std::int64_t{r.bottom - r.top};
        }
    }
    if (hwnd != nullptr && property == form::prop::visible) {
        // IsWindowVisible is also false while a parent is hidden, so a control reads as hidden
        // whenever the window is hidden.
        return IsWindowVisible(hwnd) != FALSE;
    }
    if (hwnd != nullptr && property == form::prop::disabled) {
        return IsWindowEnabled(hwnd) == FALSE;
    }
    if (hwnd != nullptr && property == element->roles.text) {
        return textValue(windowText(hwnd));
    }
    if (static_cast<std::size_t>(property) >= element->values.size()) {
        return {};
    }
    // A non-empty formIcon means the icon is still the form's own. Its file is made afresh on each
    // read.
    if (element->kind() == ElementKind::window && property == form::prop::window::icon &&
        !element->formIcon.empty()) {
        return form::iconFile(element->formIcon); // the form's icon, made up when asked for
    }
    const PropertyValue& stored = element->values[static_cast<std::size_t>(property)];
    if (const auto* text = std::get_if<Text>(&stored); text != nullptr && text->empty()) {
        return {}; // an empty text reads as none
    }
    return stored;
}

void MainWindow::setControlProperty(ElementId window, ElementId control, PropertyNumber property,
                                    const PropertyValue& value) {
    if (elements_.empty() || window != elements_[0]->source.id || property < 0) {
        return;
    }
    Element* element = elementOf(control);
    // A number beyond the kind's properties names nothing: it is passed over, not stored.
    if (element == nullptr || static_cast<std::size_t>(property) >= element->values.size()) {
        return;
    }
    HWND hwnd = element->hwnd;
    // The stored number is updated even while the window exists, so the form's stored geometry
    // follows what the program sets.
    if (property <= form::prop::height) {
        element->value(property) = asNumber(value);
        if (hwnd != nullptr) {
            RECT r{};
            GetWindowRect(hwnd, &r);
            if (element->index != 0) {
                MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
            }
            // Only the entry being set changes; the rest keep their current values. Example:
            // setting a width of 120 on a control at 10,20 sized 80x24 moves it to 10,20 sized
            // 120x24.
            int place[4] = {r.left, r.top, r.right - r.left, r.bottom - r.top};
            place[property] = clampToInt(asNumber(value));
            SetWindowPos(hwnd, nullptr, place[0], place[1], place[2], place[3],
                         SWP_NOZORDER | SWP_NOACTIVATE);
        }
        return;
    }
    if (property == form::prop::visible) {
        const bool visible = asBool(value);
        element->value(property) = visible;
        if (hwnd != nullptr) {
            // Controls show with SW_SHOWNA so that showing one does not activate anything.
            ShowWindow(hwnd, visible ? (element->index == 0 ? SW_SHOW : SW_SHOWNA) : SW_HIDE);
        }
        return;
    }
    if (property == form::prop::disabled) {
        const bool disabled = asBool(value);
        element->value(property) = disabled;
        if (hwnd != nullptr) {
            EnableWindow(hwnd, disabled ? FALSE : TRUE);
        }
        return;
    }
    if (property == element->roles.text) {
        const Text text = asText(value);
        element->value(property) = textValue(text);
        if (hwnd != nullptr) {
            // For self-drawn controls, onControlMessage's WM_SETTEXT handling repaints them.
            SetWindowTextA(hwnd, text.c_str()); // self-drawn captions repaint on WM_SETTEXT
        }
        return;
    }
    if (element->kind() == ElementKind::window && property == form::prop::window::icon) {
        // From now on, getControlProperty returns the stored value instead of building a file from
        // the form's images.
        element->formIcon.clear(); // the value set takes the place of the form's icon
    }
    element->value(property) = value;
    showChangedProperty(*element, property);
}

// The repainting the window has pending is done now, before the caller goes on.
void MainWindow::refreshWindow(ElementId window) {
    if (elements_.empty() || window != elements_[0]->source.id) {
        return;
    }
    if (HWND hwnd = handle()) {
        UpdateWindow(hwnd);
    }
}

// A stored property took a new value: the window shows it at once.
void MainWindow::showChangedProperty(Element& element, PropertyNumber property) {
    // With no window, only the stored value changes; nothing is rebuilt here.
    HWND hwnd = element.hwnd;
    if (hwnd == nullptr) {
        return;
    }
    if (property == element.roles.backgroundColour) {
        element.refreshBrush();
    } else if (property == element.roles.font && property >= 0) {
        element.refreshFont();
        // Self-drawn elements pick up textFont in onPaint. System controls must be sent
        // WM_SETFONT, with TRUE so they redraw.
        if (!element.selfDrawn()) {
            SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(element.textFont()), TRUE);
        }
    } else if (property == element.roles.picture && property >= 0) {
        element.refreshPicture();
    } else if (element.kind() == ElementKind::editBox &&
               property == form::prop::editBox::maximumLength) {
        const auto limit = element.number(property);
        // Zero or negative limits become 0, which EM_LIMITTEXT takes as the edit control's default
        // limit.
        SendMessageA(hwnd, EM_LIMITTEXT, static_cast<WPARAM>(limit > 0 ? limit : 0), 0);
    }
    if (element.kind() == ElementKind::transLabel) {
        // Nothing of its own behind the text: the window underneath is drawn again first.
        RECT r{};
        GetWindowRect(hwnd, &r);
        HWND parent = GetParent(hwnd);
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
        RedrawWindow(parent, &r, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    } else {
        // Erasing is requested, but self-drawn surfaces ignore WM_ERASEBKGND and fill what they
        // repaint themselves.
        InvalidateRect(hwnd, nullptr, TRUE);
    }
}

} // namespace wavoro
