// The element kinds of a form: the numbers of their properties, and for each kind the record of
// its values with a table from property number to the record's field. A record's defaults are
// the values an element of that kind has where the form sets no other (form_values.cpp).
// Properties 0 to 7 are every element's own fields (FormElement); a kind's start at 8 and count
// up without a gap, as the numbered values the window is built from (numberedProperties) and
// every reader by number rely on; form_values.cpp checks each table.
#pragma once

#include "hotspot/types.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

namespace wavoro::form {

// 0xFF000000 in a colour value: the system's button-face colour, looked up when used.
inline constexpr std::uint32_t defaultColour = 0xFF000000;

// A byte-valued property (picture, icon, sound, font): where its bytes come from. The program
// hands the bytes over when it loads the form; none means empty.
enum class Bytes { none, bannerPicture, windowIcon };

// In the order of the records in KindProperties.
enum class ElementKind { window, label, button, editBox, picBox, groupBox, transLabel };

// Property numbers.
namespace prop {
enum : PropertyNumber {
    left = 0,
    top = 1,
    width = 2,
    height = 3,
    tag = 4,
    visible = 5,
    disabled = 6,
    mousePointer = 7,
    firstKindProperty = 8,
};

namespace window {
enum : PropertyNumber {
    title = 8,
    borderStyle = 9,
    backgroundColour = 10,
    backgroundPicture = 11,
    backgroundPictureMode = 12,
    backgroundSound = 13,
    soundPlayMode = 14,
    controlBox = 15,
    maximiseButton = 16,
    minimiseButton = 17,
    startPosition = 18,
    closable = 19,
    icon = 20,
    enterMovesFocus = 21,
    escCloses = 22,
    f1OpensHelp = 23,
    helpFile = 24,
    helpContext = 25,
    taskbarButton = 26,
    dragAnywhere = 27,
    windowShape = 28,
    alwaysOnTop = 29,
    keepCaptionActive = 30,
    windowClassName = 31,
};
} // namespace window

namespace label {
enum : PropertyNumber {
    caption = 8,
    textEffect = 9,
    borderStyle = 10,
    frameWidth = 11,
    frameColour1 = 12,
    frameColour2 = 13,
    frameColour3 = 14,
    font = 15,
    textColour = 16,
    backgroundColour = 17,
    backgroundPicture = 18,
    pictureMode = 19,
    gradientBackground = 20,
    gradientColour1 = 21,
    gradientColour2 = 22,
    gradientColour3 = 23,
    horizontalAlignment = 24,
    wordWrap = 25,
    verticalAlignment = 26,
    dataSource = 27,
    dataColumn = 28,
};
} // namespace label

namespace button {
enum : PropertyNumber {
    picture = 8,
    type = 9,
    caption = 10,
    horizontalAlignment = 11,
    verticalAlignment = 12,
    font = 13,
};
} // namespace button

namespace editBox {
enum : PropertyNumber {
    text = 8,
    borderStyle = 9,
    textColour = 10,
    backgroundColour = 11,
    font = 12,
    hideSelection = 13,
    maximumLength = 14,
    multiLine = 15,
    scrollBars = 16,
    alignment = 17,
    inputMode = 18,
    passwordCharacter = 19,
    caseConversion = 20,
    spinButtons = 21,
    spinMinimum = 22,
    spinMaximum = 23,
    selectionStart = 24,
    selectionLength = 25,
    selectedText = 26,
    dataSource = 27,
    dataColumn = 28,
};
} // namespace editBox

namespace picBox {
enum : PropertyNumber {
    borderStyle = 8,
    backgroundColour = 9,
    picture = 10,
    displayMode = 11,
    animate = 12,
    dataSource = 13,
    dataColumn = 14,
};
} // namespace picBox

namespace groupBox {
enum : PropertyNumber {
    caption = 8,
    captionAlignment = 9,
    textColour = 10,
    backgroundColour = 11,
    font = 12,
};
} // namespace groupBox

namespace transLabel {
enum : PropertyNumber {
    caption = 8,
    textEffect = 9,
    font = 10,
    textColour = 11,
    horizontalAlignment = 12,
    wordWrap = 13,
    verticalAlignment = 14,
};
} // namespace transLabel
} // namespace prop

// The field of a record that keeps a property: a text, a number, a colour, a flag or bytes; none
// for a property that exists only while the program runs, which the form does not keep.
template <class Record>
using Field = std::variant<std::monostate, std::string_view Record::*, int Record::*,
                           std::uint32_t Record::*, bool Record::*, Bytes Record::*>;

// The kind properties that play a part in building and painting, by their part; -1 where the
// kind has none (form_layout.h: kindRoles).
struct KindRoles {
    PropertyNumber text = -1; // the window text: title, caption or field text
    PropertyNumber textColour = -1;
    PropertyNumber backgroundColour = -1;
    PropertyNumber font = -1;
    PropertyNumber picture = -1;
    PropertyNumber textEffect = -1;
    PropertyNumber horizontalAlignment = -1;
    PropertyNumber wordWrap = -1;
    PropertyNumber verticalAlignment = -1;
    PropertyNumber borderStyle = -1;
};

// One row of a record's table: a property number, the field that keeps it and the part it
// plays, if any.
template <class Record>
struct NumberedField {
    PropertyNumber number;
    Field<Record> field;
    PropertyNumber KindRoles::*role = nullptr;
};

// The records. Each one's byNumber() is its table: a row for every property from 8 on, in number
// order. A control's border styles 0 to 5: none, sunken, raised, thin sunken, raised and sunken,
// a single line. Alignments: 0 left (or top), 1 centred, 2 right (or bottom). Text effects: 0
// plain, 1 to 3 shadows. A font of none is DEFAULT_GUI_FONT.

struct WindowProperties {
    std::string_view title = "";
    int borderStyle = 2; // a fixed frame (form_layout.h: windowFrame)
    std::uint32_t backgroundColour = defaultColour;
    Bytes backgroundPicture = Bytes::none;
    int backgroundPictureMode = 1;
    Bytes backgroundSound = Bytes::none;
    int soundPlayMode = 0;
    bool controlBox = true;
    bool maximiseButton = false;
    bool minimiseButton = false;
    int startPosition = 1; // 1 centred on the screen, 2 minimised, 3 maximised
    bool closable = true;
    Bytes icon = Bytes::none;
    bool enterMovesFocus = false;
    bool escCloses = true;
    bool f1OpensHelp = false;
    std::string_view helpFile = "";
    int helpContext = 0;
    bool taskbarButton = true;
    bool dragAnywhere = false;
    int windowShape = 0;
    bool alwaysOnTop = false;
    bool keepCaptionActive = false;
    std::string_view windowClassName = "";

    static constexpr auto byNumber() {
        using W = WindowProperties;
        namespace n = prop::window;
        return std::to_array<NumberedField<W>>({
            {n::title, &W::title, &KindRoles::text},
            {n::borderStyle, &W::borderStyle, &KindRoles::borderStyle},
            {n::backgroundColour, &W::backgroundColour, &KindRoles::backgroundColour},
            {n::backgroundPicture, &W::backgroundPicture},
            {n::backgroundPictureMode, &W::backgroundPictureMode},
            {n::backgroundSound, &W::backgroundSound},
            {n::soundPlayMode, &W::soundPlayMode},
            {n::controlBox, &W::controlBox},
            {n::maximiseButton, &W::maximiseButton},
            {n::minimiseButton, &W::minimiseButton},
            {n::startPosition, &W::startPosition},
            {n::closable, &W::closable},
            {n::icon, &W::icon},
            {n::enterMovesFocus, &W::enterMovesFocus},
            {n::escCloses, &W::escCloses},
            {n::f1OpensHelp, &W::f1OpensHelp},
            {n::helpFile, &W::helpFile},
            {n::helpContext, &W::helpContext},
            {n::taskbarButton, &W::taskbarButton},
            {n::dragAnywhere, &W::dragAnywhere},
            {n::windowShape, &W::windowShape},
            {n::alwaysOnTop, &W::alwaysOnTop},
            {n::keepCaptionActive, &W::keepCaptionActive},
            {n::windowClassName, &W::windowClassName},
        });
    }
};

struct LabelProperties {
    std::string_view caption = "";
    int textEffect = 0;
    int borderStyle = 0;
    int frameWidth = 8;
    std::uint32_t frameColour1 = 0x808080;
    std::uint32_t frameColour2 = 0xFFFFFF;
    std::uint32_t frameColour3 = 0x808080;
    Bytes font = Bytes::none;
    std::uint32_t textColour = 0x000000;
    std::uint32_t backgroundColour = defaultColour;
    Bytes backgroundPicture = Bytes::none;
    int pictureMode = 1;
    int gradientBackground = 0;
    std::uint32_t gradientColour1 = 0x808080;
    std::uint32_t gradientColour2 = 0xFFFFFF;
    std::uint32_t gradientColour3 = 0x808080;
    int horizontalAlignment = 0;
    bool wordWrap = false;
    int verticalAlignment = 1; // only for a single line
    std::string_view dataSource = "";
    std::string_view dataColumn = "";

    static constexpr auto byNumber() {
        using L = LabelProperties;
        namespace n = prop::label;
        return std::to_array<NumberedField<L>>({
            {n::caption, &L::caption, &KindRoles::text},
            {n::textEffect, &L::textEffect, &KindRoles::textEffect},
            {n::borderStyle, &L::borderStyle, &KindRoles::borderStyle},
            {n::frameWidth, &L::frameWidth},
            {n::frameColour1, &L::frameColour1},
            {n::frameColour2, &L::frameColour2},
            {n::frameColour3, &L::frameColour3},
            {n::font, &L::font, &KindRoles::font},
            {n::textColour, &L::textColour, &KindRoles::textColour},
            {n::backgroundColour, &L::backgroundColour, &KindRoles::backgroundColour},
            {n::backgroundPicture, &L::backgroundPicture},
            {n::pictureMode, &L::pictureMode},
            {n::gradientBackground, &L::gradientBackground},
            {n::gradientColour1, &L::gradientColour1},
            {n::gradientColour2, &L::gradientColour2},
            {n::gradientColour3, &L::gradientColour3},
            {n::horizontalAlignment, &L::horizontalAlignment, &KindRoles::horizontalAlignment},
            {n::wordWrap, &L::wordWrap, &KindRoles::wordWrap},
            {n::verticalAlignment, &L::verticalAlignment, &KindRoles::verticalAlignment},
            {n::dataSource, &L::dataSource},
            {n::dataColumn, &L::dataColumn},
        });
    }
};

struct ButtonProperties {
    Bytes picture = Bytes::none; // none: a text button
    int type = 0;                // 0 a push button, 1 the default button, which Enter clicks
    std::string_view caption = "";
    int horizontalAlignment = 1;
    int verticalAlignment = 1;
    Bytes font = Bytes::none;

    static constexpr auto byNumber() {
        using B = ButtonProperties;
        namespace n = prop::button;
        return std::to_array<NumberedField<B>>({
            {n::picture, &B::picture},
            {n::type, &B::type},
            {n::caption, &B::caption, &KindRoles::text},
            {n::horizontalAlignment, &B::horizontalAlignment},
            {n::verticalAlignment, &B::verticalAlignment},
            {n::font, &B::font, &KindRoles::font},
        });
    }
};

struct EditBoxProperties {
    std::string_view text = "";
    int borderStyle = 5;
    std::uint32_t textColour = 0x000000;
    std::uint32_t backgroundColour = 0xFFFFFF;
    Bytes font = Bytes::none;
    bool hideSelection = true;
    int maximumLength = 0; // 0: no limit of its own
    bool multiLine = false;
    int scrollBars = 0;
    int alignment = 0;
    int inputMode = 0; // 0 normal, 1 read-only, 2 password
    int passwordCharacter = 42;
    int caseConversion = 0; // 0 none, 1 lower case, 2 upper case
    int spinButtons = 0;
    int spinMinimum = 0;
    int spinMaximum = 100;
    int selectionStart = 0;
    int selectionLength = 0;
    // The selected text exists only while the program runs.
    std::string_view dataSource = "";
    std::string_view dataColumn = "";

    static constexpr auto byNumber() {
        using E = EditBoxProperties;
        namespace n = prop::editBox;
        return std::to_array<NumberedField<E>>({
            {n::text, &E::text, &KindRoles::text},
            {n::borderStyle, &E::borderStyle, &KindRoles::borderStyle},
            {n::textColour, &E::textColour, &KindRoles::textColour},
            {n::backgroundColour, &E::backgroundColour, &KindRoles::backgroundColour},
            {n::font, &E::font, &KindRoles::font},
            {n::hideSelection, &E::hideSelection},
            {n::maximumLength, &E::maximumLength},
            {n::multiLine, &E::multiLine},
            {n::scrollBars, &E::scrollBars},
            {n::alignment, &E::alignment},
            {n::inputMode, &E::inputMode},
            {n::passwordCharacter, &E::passwordCharacter},
            {n::caseConversion, &E::caseConversion},
            {n::spinButtons, &E::spinButtons},
            {n::spinMinimum, &E::spinMinimum},
            {n::spinMaximum, &E::spinMaximum},
            {n::selectionStart, &E::selectionStart},
            {n::selectionLength, &E::selectionLength},
            {n::selectedText, std::monostate{}},
            {n::dataSource, &E::dataSource},
            {n::dataColumn, &E::dataColumn},
        });
    }
};

struct PicBoxProperties {
    int borderStyle = 0;
    std::uint32_t backgroundColour = defaultColour;
    Bytes picture = Bytes::none;
    int displayMode = 0; // 0 natural size, 1 stretched, 2 centred and shrunk to fit
    bool animate = true;
    std::string_view dataSource = "";
    std::string_view dataColumn = "";

    static constexpr auto byNumber() {
        using P = PicBoxProperties;
        namespace n = prop::picBox;
        return std::to_array<NumberedField<P>>({
            {n::borderStyle, &P::borderStyle, &KindRoles::borderStyle},
            {n::backgroundColour, &P::backgroundColour, &KindRoles::backgroundColour},
            {n::picture, &P::picture, &KindRoles::picture},
            {n::displayMode, &P::displayMode},
            {n::animate, &P::animate},
            {n::dataSource, &P::dataSource},
            {n::dataColumn, &P::dataColumn},
        });
    }
};

struct GroupBoxProperties {
    std::string_view caption = "";
    int captionAlignment = 0;
    std::uint32_t textColour = 0x000000;
    std::uint32_t backgroundColour = defaultColour;
    Bytes font = Bytes::none;

    static constexpr auto byNumber() {
        using G = GroupBoxProperties;
        namespace n = prop::groupBox;
        return std::to_array<NumberedField<G>>({
            {n::caption, &G::caption, &KindRoles::text},
            {n::captionAlignment, &G::captionAlignment},
            {n::textColour, &G::textColour, &KindRoles::textColour},
            {n::backgroundColour, &G::backgroundColour, &KindRoles::backgroundColour},
            {n::font, &G::font, &KindRoles::font},
        });
    }
};

struct TransLabelProperties {
    std::string_view caption = "";
    int textEffect = 0;
    Bytes font = Bytes::none;
    std::uint32_t textColour = 0x000000;
    int horizontalAlignment = 0;
    bool wordWrap = false;
    int verticalAlignment = 1;

    static constexpr auto byNumber() {
        using T = TransLabelProperties;
        namespace n = prop::transLabel;
        return std::to_array<NumberedField<T>>({
            {n::caption, &T::caption, &KindRoles::text},
            {n::textEffect, &T::textEffect, &KindRoles::textEffect},
            {n::font, &T::font, &KindRoles::font},
            {n::textColour, &T::textColour, &KindRoles::textColour},
            {n::horizontalAlignment, &T::horizontalAlignment, &KindRoles::horizontalAlignment},
            {n::wordWrap, &T::wordWrap, &KindRoles::wordWrap},
            {n::verticalAlignment, &T::verticalAlignment, &KindRoles::verticalAlignment},
        });
    }
};

// One of the records, in the order of ElementKind.
using KindProperties =
    std::variant<WindowProperties, LabelProperties, ButtonProperties, EditBoxProperties,
                 PicBoxProperties, GroupBoxProperties, TransLabelProperties>;

} // namespace wavoro::form
