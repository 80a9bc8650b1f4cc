/*
 * Turns an icon group resource and the icon resources it names into the bytes of a standalone icon
 * file. The group's header is checked first (reserved word 0, type 1). Each image is then fetched
 * through the caller's lookup and its length compared with the size in its entry, while the final
 * length is summed. A second pass writes the header, one 16-byte entry per image and the images,
 * all into one buffer reserved up front. Any failed check returns an empty Text.
 */
#include "payloads/icon_file.h"

#include "common/little_endian.h"

#include <cstddef>
#include <vector>

namespace wavoro::payloads {

namespace {

constexpr std::size_t headerSize = 6;
// Both kinds of entry share their first 12 bytes: a group entry ends in a 2-byte resource number,
// a file entry in a 4-byte file offset.
constexpr std::size_t groupEntrySize = 14;
constexpr std::size_t fileEntrySize = 16;

// Little-endian, lowest byte first: 0x00000026 gives the bytes 26 00 00 00.
void append32(Text& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<char>(value >> shift));
    }
}

void append(Text& out, std::span<const unsigned char> bytes) {
    out.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

} // namespace

Text iconFileFromGroup(std::span<const unsigned char> group,
                       const std::function<std::span<const unsigned char>(std::uint16_t)>& image) {
    if (group.size() < headerSize || readU16(group, 0) != 0 || readU16(group, 2) != 1) {
        return {};
    }
    const std::size_t count = readU16(group, 4);
    // The count is at most 65535, so this sum cannot overflow; for 3 images the group needs at
    // least 6 + 3*14 = 48 bytes.
    if (group.size() < headerSize + count * groupEntrySize) {
        return {};
    }
    // The images first, each checked against its entry; then the file in one block of its
    // final size.
    std::vector<std::span<const unsigned char>> images;
    images.reserve(count);
    std::size_t total = headerSize + count * fileEntrySize;
    for (std::size_t i = 0; i < count; ++i) {
        const auto entry = group.subspan(headerSize + i * groupEntrySize, groupEntrySize);
        const auto bytes = image(static_cast<std::uint16_t>(readU16(entry, 12)));
        if (bytes.size() != readU32(entry, 8)) {
            return {};
        }
        images.push_back(bytes);
        total += bytes.size();
    }
    Text out;
    out.reserve(total);
    append(out, group.first(headerSize));
    // The first image lies just past the header and every entry: for 2 images, 6 + 2*16 = 38, and
    // the second image starts at 38 plus the first image's size.
    std::size_t offset = headerSize + count * fileEntrySize;
    for (std::size_t i = 0; i < count; ++i) {
        // width, height, colours, reserved, planes, bits and size stay; the number becomes
        // the file offset
        const auto entry = group.subspan(headerSize + i * groupEntrySize, groupEntrySize);
        append(out, entry.first(12));
        append32(out, static_cast<std::uint32_t>(offset));
        offset += images[i].size();
    }
    for (const auto& bytes : images) {
        append(out, bytes);
    }
    return out;
}

} // namespace wavoro::payloads
