// The images of an icon group resource, where they lie: portable, tested natively.
#pragma once

#include "window/form_values.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace wavoro::payloads {

// group: the icon group (a 6-byte header and one 14-byte entry per image, which names its
// icon resource by number). image(id): the bytes of that icon resource, empty when missing.
// The result is the group's images in its order, each with its entry and its resource's bytes
// (no copy of either); empty for a malformed group or a missing or mis-sized image.
std::vector<form::IconImage>
iconGroupImages(std::span<const unsigned char> group,
                const std::function<std::span<const unsigned char>(std::uint16_t)>& image);

} // namespace wavoro::payloads
