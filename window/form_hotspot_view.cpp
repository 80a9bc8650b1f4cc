/*
 * Implements the hotspot view by turning each call into one property read or write on a control of
 * the main window. A compile-time table maps each HotspotControl, by its enum value, to the
 * control's element id and the property number that holds its text. Captions and edit-box texts
 * therefore go through the same two helpers, readText and writeText.
 */
#include "window/form_hotspot_view.h"

#include "window/form_values.h"

#include <array>
#include <cstddef>

namespace wavoro {

namespace {

// Where each control of the view is: its element, and its text's property (the caption of a
// button or a label, the text of an edit box). In the order of HotspotControl.
struct ControlPlace {
    HotspotControl control;
    ElementId element;
    PropertyNumber textProperty;
};

// Row i must describe control i, because elementOf and textPropertyOf index this array directly
// with the enum value.
constexpr std::array<ControlPlace, 6> controlPlaces{{
    {HotspotControl::createButton, form::createButtonId, form::prop::button::caption},
    {HotspotControl::wifiButton, form::wifiButtonId, form::prop::button::caption},
    {HotspotControl::nameLabel, form::nameLabelId, form::prop::label::caption},
    {HotspotControl::passwordLabel, form::passwordLabelId, form::prop::label::caption},
    {HotspotControl::nameEdit, form::nameEditId, form::prop::editBox::text},
    {HotspotControl::passwordEdit, form::passwordEditId, form::prop::editBox::text},
}};

// Checked when compiling: each row's control equals its index and the table reaches passwordEdit,
// so adding or reordering a control without updating the table fails the build.
constexpr bool inControlOrder() {
    for (std::size_t i = 0; i < controlPlaces.size(); ++i) {
        if (static_cast<std::size_t>(controlPlaces[i].control) != i) {
            return false;
        }
    }
    return controlPlaces.size() == static_cast<std::size_t>(HotspotControl::passwordEdit) + 1;
}
static_assert(inControlOrder());

ElementId elementOf(HotspotControl control) {
    return controlPlaces[static_cast<std::size_t>(control)].element;
}

PropertyNumber textPropertyOf(HotspotControl control) {
    return controlPlaces[static_cast<std::size_t>(control)].textProperty;
}

} // namespace

// A caption and a field's text are the same to the window: its text property.
Text FormHotspotView::readText(HotspotControl control) {
    PropertyValue value = properties_.getControlProperty(form::mainWindowId, elementOf(control),
                                                         textPropertyOf(control));
    // A property value that holds anything other than a Text gives an empty Text rather than an
    // error.
    if (auto* text = std::get_if<Text>(&value)) {
        // The local value is not used again, so its text is moved out instead of copied.
        return std::move(*text);
    }
    return {};
}

void FormHotspotView::writeText(HotspotControl control, std::string_view text) {
    properties_.setControlProperty(form::mainWindowId, elementOf(control), textPropertyOf(control),
                                   Text(text));
}

Text FormHotspotView::getCaption(HotspotControl control) {
    return readText(control);
}

void FormHotspotView::setCaption(HotspotControl control, std::string_view caption) {
    writeText(control, caption);
}

Text FormHotspotView::getText(HotspotControl control) {
    return readText(control);
}

void FormHotspotView::setText(HotspotControl control, std::string_view text) {
    writeText(control, text);
}

void FormHotspotView::setVisible(HotspotControl control, bool visible) {
    properties_.setControlProperty(form::mainWindowId, elementOf(control), form::prop::visible,
                                   visible);
}

void FormHotspotView::setDisabled(HotspotControl control, bool disabled) {
    properties_.setControlProperty(form::mainWindowId, elementOf(control), form::prop::disabled,
                                   disabled);
}

void FormHotspotView::setTextColour(HotspotControl control, std::uint32_t colour) {
    // The colour is widened to std::int64_t for the property value and written under the label
    // text-colour property number, whatever control is given.
    properties_.setControlProperty(form::mainWindowId, elementOf(control),
                                   form::prop::label::textColour, std::int64_t{colour});
}

void FormHotspotView::refreshWindow() {
    properties_.refreshWindow(form::mainWindowId);
}

} // namespace wavoro
