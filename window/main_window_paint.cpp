// MainWindow: painting the window and its self-drawn controls, and the colours of the system
// controls.
#include "window/main_window_element.h"

namespace wavoro {

// The form's text-format bits must have the same values as DrawText's DT_ flags, so a format built
// from them is already a set of DT_ flags. Any mismatch stops the build.
static_assert(form::textFormat::centre == DT_CENTER && form::textFormat::right == DT_RIGHT &&
              form::textFormat::verticalCentre == DT_VCENTER &&
              form::textFormat::bottom == DT_BOTTOM &&
              form::textFormat::wordBreak == DT_WORDBREAK &&
              form::textFormat::singleLine == DT_SINGLELINE &&
              form::textFormat::noPrefix == DT_NOPREFIX);

using convert::windowText;
using form::ElementKind;

// The window fills only the area being repainted. Picture boxes and labels lay out against the
// whole client rectangle, so a partial repaint still places the picture or caption as a full one
// would. Every other kind draws nothing here.
void MainWindow::onPaint(Element& element, HDC dc, const RECT& area) {
    RECT client{};
    GetClientRect(element.hwnd, &client);
    switch (element.kind()) {
    case ElementKind::window:
        painting::fill(dc, area, element.colour(form::prop::window::backgroundColour));
        break;
    case ElementKind::picBox:
        // The whole client area takes the element's background brush first, so any part the
        // picture leaves uncovered shows the background colour.
        FillRect(dc, &client, element.background.get());
        if (element.picture) {
            painting::drawPicture(
                dc, client, *element.picture,
                static_cast<int>(element.number(form::prop::picBox::displayMode)));
        }
        break;
    case ElementKind::label:
    case ElementKind::transLabel: {
        // A transparent label fills nothing, so whatever the parent drew behind it shows through.
        if (element.kind() == ElementKind::label) {
            painting::fill(dc, area, element.colour(element.roles.backgroundColour));
        }
        // While the window exists, the text property lives in the window text, so the caption is
        // read from there.
        const Text caption = windowText(element.hwnd);
        painting::Caption c;
        c.text = caption;
        c.font = element.textFont();
        c.colour = element.colour(element.roles.textColour);
        c.effect = static_cast<int>(element.number(element.roles.textEffect));
        // The caption's format comes from three properties: horizontal alignment, word wrap and
        // vertical alignment.
        c.format = form::labelTextFormat(
            static_cast<int>(element.number(element.roles.horizontalAlignment)),
            element.flag(element.roles.wordWrap),
            static_cast<int>(element.number(element.roles.verticalAlignment)));
        painting::drawCaption(dc, client, c);
        break;
    }
    default:
        break;
    }
}

// Only edit boxes and group boxes get their text and background colours. Returning 0 makes
// onWindowMessage fall back to DefWindowProcA. The returned brush belongs to the element, which
// keeps it until its next refreshBrush.
LRESULT MainWindow::onControlColour(HDC dc, HWND control) {
    const Element* element = elementOfHandle(control);
    if (element == nullptr ||
        (element->kind() != ElementKind::editBox && element->kind() != ElementKind::groupBox)) {
        return 0;
    }
    SetTextColor(dc, element->colour(element->roles.textColour));
    SetBkColor(dc, element->colour(element->roles.backgroundColour));
    return reinterpret_cast<LRESULT>(element->background.get());
}

} // namespace wavoro
