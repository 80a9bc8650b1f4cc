// The element kinds of a form and their properties, each written once. Everything else about a
// kind is generated from these lists (form_values.h, form_layout.h): the property numbers
// (form::prop), the kind's record of values (<Kind>Properties), the numbered values the window
// is built from (numberedProperties) and the part a property plays (kindRoles).
//
// One line per property, in number order:
//   X(name, number, type, default, role)
//   type    text    a text of the form                        stored as a text, none when empty
//           number  a number (style, mode, alignment, size)   stored as a number
//           colour  0x00BBGGRR, or defaultColour              stored as a number
//           flag    yes or no                                 stored as a flag
//           bytes   a picture, icon, sound or font (Bytes)    stored as a text of bytes
//           live    exists only while the program runs        stored as none
//   default the value of an element that stores none for the property
//   role    the part the property plays in building and painting (KindRoles), or none
// The numbers must count up from 8 without a gap; form_values.h checks that they do.
#pragma once

#include <cstdint>

namespace wavoro::form {

// 0xFF000000 in a colour value: the system's button-face colour, looked up when used.
inline constexpr std::uint32_t defaultColour = 0xFF000000;

// A byte-valued property (picture, icon, sound, font): where its bytes come from. The program
// hands the bytes over when it loads the form; none means empty.
enum class Bytes { none, bannerPicture, windowIcon };

// The parts a kind property can play (KindRoles has one member for each).
#define WAVORO_FORM_ROLES(X)                                                                       \
    X(text) /* kept as the window text: title, caption or field text */                            \
    X(textColour)                                                                                  \
    X(backgroundColour)                                                                            \
    X(font)                                                                                        \
    X(picture)                                                                                     \
    X(textEffect)                                                                                  \
    X(horizontalAlignment)                                                                         \
    X(wordWrap)                                                                                    \
    X(verticalAlignment)                                                                           \
    X(borderStyle)

// The properties 0 to 7 of every element, from the element's own record (FormElement).
// X(name, number, field of FormElement)
#define WAVORO_FORM_COMMON_PROPERTIES(X)                                                           \
    X(left, 0, left)                                                                               \
    X(top, 1, top)                                                                                 \
    X(width, 2, width)                                                                             \
    X(height, 3, height)                                                                           \
    X(tag, 4, tag)                                                                                 \
    X(visible, 5, visible)                                                                         \
    X(disabled, 6, disabled)                                                                       \
    X(mousePointer, 7, mousePointer)

// clang-format off

// The kinds, in the order of ElementKind: X(kind, Kind record prefix, property list)
#define WAVORO_FORM_KINDS(X)                                                                       \
    X(window,     Window,     WAVORO_WINDOW_PROPERTIES)                                            \
    X(label,      Label,      WAVORO_LABEL_PROPERTIES)                                             \
    X(button,     Button,     WAVORO_BUTTON_PROPERTIES)                                            \
    X(editBox,    EditBox,    WAVORO_EDIT_BOX_PROPERTIES)                                          \
    X(picBox,     PicBox,     WAVORO_PIC_BOX_PROPERTIES)                                           \
    X(groupBox,   GroupBox,   WAVORO_GROUP_BOX_PROPERTIES)                                         \
    X(transLabel, TransLabel, WAVORO_TRANS_LABEL_PROPERTIES)

//      name                   no. type    default         role
#define WAVORO_WINDOW_PROPERTIES(X)                                                                \
    X(title,                  8,  text,   "",             text)                                    \
    X(borderStyle,            9,  number, 2,              borderStyle)                             \
    X(backgroundColour,       10, colour, defaultColour,  backgroundColour)                        \
    X(backgroundPicture,      11, bytes,  Bytes::none,    none)                                    \
    X(backgroundPictureMode,  12, number, 1,              none)                                    \
    X(backgroundSound,        13, bytes,  Bytes::none,    none)                                    \
    X(soundPlayMode,          14, number, 0,              none)                                    \
    X(controlBox,             15, flag,   true,           none)                                    \
    X(maximiseButton,         16, flag,   false,          none)                                    \
    X(minimiseButton,         17, flag,   false,          none)                                    \
    X(startPosition,          18, number, 1,              none)                                    \
    X(closable,               19, flag,   true,           none)                                    \
    X(icon,                   20, bytes,  Bytes::none,    none)                                    \
    X(enterMovesFocus,        21, flag,   false,          none)                                    \
    X(escCloses,              22, flag,   true,           none)                                    \
    X(f1OpensHelp,            23, flag,   false,          none)                                    \
    X(helpFile,               24, text,   "",             none)                                    \
    X(helpContext,            25, number, 0,              none)                                    \
    X(taskbarButton,          26, flag,   true,           none)                                    \
    X(dragAnywhere,           27, flag,   false,          none)                                    \
    X(windowShape,            28, number, 0,              none)                                    \
    X(alwaysOnTop,            29, flag,   false,          none)                                    \
    X(keepCaptionActive,      30, flag,   false,          none)                                    \
    X(windowClassName,        31, text,   "",             none)

#define WAVORO_LABEL_PROPERTIES(X)                                                                 \
    X(caption,                8,  text,   "",             text)                                    \
    X(textEffect,             9,  number, 0,              textEffect)                              \
    X(borderStyle,            10, number, 0,              borderStyle)                             \
    X(frameWidth,             11, number, 8,              none)                                    \
    X(frameColour1,           12, colour, 0x808080,       none)                                    \
    X(frameColour2,           13, colour, 0xFFFFFF,       none)                                    \
    X(frameColour3,           14, colour, 0x808080,       none)                                    \
    X(font,                   15, bytes,  Bytes::none,    font)                                    \
    X(textColour,             16, colour, 0x000000,       textColour)                              \
    X(backgroundColour,       17, colour, defaultColour,  backgroundColour)                        \
    X(backgroundPicture,      18, bytes,  Bytes::none,    none)                                    \
    X(pictureMode,            19, number, 1,              none)                                    \
    X(gradientBackground,     20, number, 0,              none)                                    \
    X(gradientColour1,        21, colour, 0x808080,       none)                                    \
    X(gradientColour2,        22, colour, 0xFFFFFF,       none)                                    \
    X(gradientColour3,        23, colour, 0x808080,       none)                                    \
    X(horizontalAlignment,    24, number, 0,              horizontalAlignment)                     \
    X(wordWrap,               25, flag,   false,          wordWrap)                                \
    X(verticalAlignment,      26, number, 1,              verticalAlignment)                       \
    X(dataSource,             27, text,   "",             none)                                    \
    X(dataColumn,             28, text,   "",             none)

#define WAVORO_EDIT_BOX_PROPERTIES(X)                                                              \
    X(text,                   8,  text,   "",             text)                                    \
    X(borderStyle,            9,  number, 5,              borderStyle)                             \
    X(textColour,             10, colour, 0x000000,       textColour)                              \
    X(backgroundColour,       11, colour, 0xFFFFFF,       backgroundColour)                        \
    X(font,                   12, bytes,  Bytes::none,    font)                                    \
    X(hideSelection,          13, flag,   true,           none)                                    \
    X(maximumLength,          14, number, 0,              none)                                    \
    X(multiLine,              15, flag,   false,          none)                                    \
    X(scrollBars,             16, number, 0,              none)                                    \
    X(alignment,              17, number, 0,              none)                                    \
    X(inputMode,              18, number, 0,              none)                                    \
    X(passwordCharacter,      19, number, 42,             none)                                    \
    X(caseConversion,         20, number, 0,              none)                                    \
    X(spinButtons,            21, number, 0,              none)                                    \
    X(spinMinimum,            22, number, 0,              none)                                    \
    X(spinMaximum,            23, number, 100,            none)                                    \
    X(selectionStart,         24, number, 0,              none)                                    \
    X(selectionLength,        25, number, 0,              none)                                    \
    X(selectedText,           26, live,   {},             none)                                    \
    X(dataSource,             27, text,   "",             none)                                    \
    X(dataColumn,             28, text,   "",             none)

#define WAVORO_BUTTON_PROPERTIES(X)                                                                \
    X(picture,                8,  bytes,  Bytes::none,    none)                                    \
    X(type,                   9,  number, 0,              none)                                    \
    X(caption,                10, text,   "",             text)                                    \
    X(horizontalAlignment,    11, number, 1,              none)                                    \
    X(verticalAlignment,      12, number, 1,              none)                                    \
    X(font,                   13, bytes,  Bytes::none,    font)

#define WAVORO_PIC_BOX_PROPERTIES(X)                                                               \
    X(borderStyle,            8,  number, 0,              borderStyle)                             \
    X(backgroundColour,       9,  colour, defaultColour,  backgroundColour)                        \
    X(picture,                10, bytes,  Bytes::none,    picture)                                 \
    X(displayMode,            11, number, 0,              none)                                    \
    X(animate,                12, flag,   true,           none)                                    \
    X(dataSource,             13, text,   "",             none)                                    \
    X(dataColumn,             14, text,   "",             none)

#define WAVORO_GROUP_BOX_PROPERTIES(X)                                                             \
    X(caption,                8,  text,   "",             text)                                    \
    X(captionAlignment,       9,  number, 0,              none)                                    \
    X(textColour,             10, colour, 0x000000,       textColour)                              \
    X(backgroundColour,       11, colour, defaultColour,  backgroundColour)                        \
    X(font,                   12, bytes,  Bytes::none,    font)

#define WAVORO_TRANS_LABEL_PROPERTIES(X)                                                           \
    X(caption,                8,  text,   "",             text)                                    \
    X(textEffect,             9,  number, 0,              textEffect)                              \
    X(font,                   10, bytes,  Bytes::none,    font)                                    \
    X(textColour,             11, colour, 0x000000,       textColour)                              \
    X(horizontalAlignment,    12, number, 0,              horizontalAlignment)                     \
    X(wordWrap,               13, flag,   false,          wordWrap)                                \
    X(verticalAlignment,      14, number, 1,              verticalAlignment)

// clang-format on

} // namespace wavoro::form
