// The conversions of property values that the parts of MainWindow (main_window*.cpp) share,
// defined in main_window_properties.cpp beside the live properties that use them most. For
// those files only; the chief header is main_window.h.
#pragma once

#include "hotspot/types.h"

#include <windows.h>

#include <cstdint>
#include <span>

namespace wavoro {

namespace convert {

// A property value as the window uses it, whatever type it was stored with.
bool asBool(const PropertyValue& value);
std::int64_t asNumber(const PropertyValue& value);
Text asText(const PropertyValue& value);
// The stored value of a text: none for the empty text.
PropertyValue textValue(Text text);
int clampToInt(std::int64_t n);
// The bytes of a binary value (a picture, a font); empty for anything else.
std::span<const unsigned char> bytesOf(const PropertyValue& value);
Text windowText(HWND hwnd);
// A font value: 60 bytes holding a LOGFONTA, with the fixed fields replaced; anything else is
// absent (nullptr: DEFAULT_GUI_FONT).
HFONT createFormFont(const PropertyValue& value);

} // namespace convert

} // namespace wavoro
