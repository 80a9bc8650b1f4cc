/*
 * Lists an icon group's images without copying them, pairing each directory entry with its icon
 * resource's bytes as the caller's lookup returns them. It applies the same header and length
 * checks as iconFileFromGroup, and any failure returns an empty vector.
 */
#include "payloads/icon_group.h"

#include "common/little_endian.h"
#include "window/form_layout.h"

#include <cstddef>

namespace wavoro::payloads {

namespace {

constexpr std::size_t groupEntrySize = 14; // the 12 shared bytes, then the resource's number

} // namespace

std::vector<form::IconImage>
iconGroupImages(std::span<const unsigned char> group,
                const std::function<std::span<const unsigned char>(std::uint16_t)>& image) {
    if (group.size() < form::iconHeaderSize || readU16(group, 0) != 0 || readU16(group, 2) != 1) {
        return {};
    }
    const std::size_t count = readU16(group, 4);
    if (group.size() < form::iconHeaderSize + count * groupEntrySize) {
        return {};
    }
    std::vector<form::IconImage> images;
    images.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto entry = group.subspan(form::iconHeaderSize + i * groupEntrySize, groupEntrySize);
        form::IconImage found = form::iconDirectoryImage(entry);
        found.bytes = image(readU16(entry, 12));
        // An empty image is refused even when its entry gives size 0, so every image returned has
        // bytes.
        if (found.bytes.empty() || found.bytes.size() != readU32(entry, 8)) {
            return {};
        }
        images.push_back(found);
    }
    return images;
}

} // namespace wavoro::payloads
