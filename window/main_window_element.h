// What the parts of MainWindow (main_window*.cpp) share: the live form element, with the
// conversions of property values (main_window_properties.h). For those files only; the chief
// header is main_window.h.
#pragma once

#include "common/gdi.h"
#include "window/control_painting.h"
#include "window/form_layout.h"
#include "window/jpeg_picture.h"
#include "window/main_window.h"
#include "window/main_window_properties.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace wavoro {

// One element of the form as it lives: its window, its property values, and what it draws with.
// The window's target: its messages go to the owner's handling of the window or of a control.
struct MainWindow::Element final : WindowTarget {
    Element(MainWindow& mainWindow, std::size_t at, const form::FormElement& element,
            std::vector<PropertyValue> initial, std::vector<form::IconImage> icon)
        : owner(mainWindow), index(at), source(element), roles(form::kindRoles(element.kind())),
          values(std::move(initial)), formIcon(std::move(icon)) {}

    LRESULT onMessage(HWND h, UINT message, WPARAM wParam, LPARAM lParam) override {
        return owner.onElementMessage(*this, h, message, wParam, lParam);
    }
    void onDestroyed(HWND /*hwnd*/) override { hwnd = nullptr; }

    [[nodiscard]] form::ElementKind kind() const { return source.kind(); }
    [[nodiscard]] bool selfDrawn() const {
        return kind() == form::ElementKind::window || kind() == form::ElementKind::label ||
               kind() == form::ElementKind::transLabel || kind() == form::ElementKind::picBox;
    }

    PropertyValue& value(PropertyNumber n) {
        const auto at = static_cast<std::size_t>(n);
        if (at >= values.size()) {
            values.resize(at + 1);
        }
        return values[at];
    }
    [[nodiscard]] std::int64_t number(PropertyNumber n) const {
        return n >= 0 && static_cast<std::size_t>(n) < values.size()
                   ? convert::asNumber(values[static_cast<std::size_t>(n)])
                   : 0;
    }
    [[nodiscard]] bool flag(PropertyNumber n) const {
        return n >= 0 && static_cast<std::size_t>(n) < values.size() &&
               convert::asBool(values[static_cast<std::size_t>(n)]);
    }
    [[nodiscard]] COLORREF colour(PropertyNumber n) const {
        return painting::resolveColour(n >= 0 ? number(n) : 0);
    }
    // The font made from the font property, else DEFAULT_GUI_FONT.
    [[nodiscard]] HFONT textFont() const {
        return font.get() != nullptr ? font.get()
                                     : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    }

    void refreshBrush() {
        if (roles.backgroundColour >= 0) {
            background.reset(CreateSolidBrush(colour(roles.backgroundColour)));
        }
    }
    void refreshFont() {
        if (roles.font >= 0) {
            font.reset(convert::createFormFont(value(roles.font)));
        }
    }
    void refreshPicture() {
        picture.reset();
        if (roles.picture >= 0) {
            const auto bytes = convert::bytesOf(value(roles.picture));
            if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8) {
                picture = decodeJpeg(bytes);
            }
        }
    }

    MainWindow& owner;
    std::size_t index;
    const form::FormElement& source; // the element's record in the form
    form::KindRoles roles;
    std::vector<PropertyValue> values;
    // The icon property's images where they lie (form::FormResources::takeIcon), while its
    // value is the form's: its stored value is none then, and a value the program sets
    // replaces them.
    std::vector<form::IconImage> formIcon;
    HWND hwnd = nullptr;
    gdi::Brush background;
    gdi::Object<HFONT> font; // made from the font property; none: DEFAULT_GUI_FONT
    std::optional<DecodedPicture> picture;
    gdi::Icon bigIcon;
    gdi::Icon smallIcon;
};

} // namespace wavoro
