// The window's icon is the icon group resource's images, where they lie: made up into an icon
// file they must be the committed one, byte for byte, and a damaged group must give no icon at
// all.
#include "common/little_endian.h"
#include "payloads/icon_group.h"
#include "window/form_layout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// A file that cannot be opened yields an empty vector, because both iterators then compare equal;
// the size assertions in the tests catch that.
Bytes readFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using wavoro::readU32;

// What the resource compiler makes of an icon file: the group (header, 14-byte entries
// numbering the images from 1) and one icon resource per image.
struct Resources {
    // The 6-byte header followed by one 14-byte entry per image.
    Bytes group;
    // Keyed by the entry's id, which counts from 1.
    std::map<std::uint16_t, Bytes> icons;
};

// An icon file entry is 16 bytes and ends in a 4-byte file offset; a group entry keeps the first
// 12 bytes and puts a 2-byte id in place of the offset. For i = 2, the file entry is at 6 + 32 =
// 38, the group entry is at 6 + 28 = 34, and the id is 3.
Resources resourcesOf(const Bytes& file) {
    Resources r;
    r.group.assign(file.begin(), file.begin() + 6);
    // The image count is the header's last field, at offset 4.
    const std::size_t count = wavoro::readU16(file, 4);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = 6 + 16 * i;
        const std::uint32_t size = readU32(file, entry + 8);
        const std::uint32_t offset = readU32(file, entry + 12);
        const auto id = static_cast<std::uint16_t>(i + 1);
        r.group.insert(r.group.end(), file.begin() + static_cast<std::ptrdiff_t>(entry),
                       file.begin() + static_cast<std::ptrdiff_t>(entry + 12));
        r.group.push_back(static_cast<unsigned char>(id));
        r.group.push_back(0);
        // Each image gets its own vector, so the spans handed out later point into the map's
        // storage.
        r.icons[id].assign(file.begin() + offset, file.begin() + offset + size);
    }
    return r;
}

std::vector<wavoro::form::IconImage> imagesOf(const Resources& r) {
    // An unknown id gives an empty span; the "an image missing" case expects an empty result from
    // it.
    return wavoro::payloads::iconGroupImages(r.group, [&r](std::uint16_t id) {
        const auto it = r.icons.find(id);
        return it == r.icons.end() ? std::span<const unsigned char>{}
                                   : std::span<const unsigned char>(it->second);
    });
}

Bytes rebuild(const Resources& r) {
    const auto file = wavoro::form::iconFile(imagesOf(r));
    return {file.begin(), file.end()};
}

TEST(IconGroupImages, AreTheCommittedIconFilesImagesWhereTheyLie) {
    const Bytes file = readFile(WAVORO_ICON_FILE);
    ASSERT_EQ(file.size(), 363566u);
    const Resources resources = resourcesOf(file);
    EXPECT_EQ(rebuild(resources), file);
    const auto images = imagesOf(resources);
    // Twelve images, matching the count in the committed file's header.
    ASSERT_EQ(images.size(), 12u);
    EXPECT_EQ(images[7].width, 256);
    EXPECT_EQ(images[1].colours, 16);
    for (std::size_t i = 0; i < images.size(); ++i) {
        const Bytes& icon = resources.icons.at(static_cast<std::uint16_t>(i + 1));
        // Equal addresses show that each image is a view of the resource, not a copy of it.
        EXPECT_EQ(images[i].bytes.data(), icon.data()) << "image " << i + 1 << " not copied";
        // Each entry is a view into the group at its 14-byte slot after the header.
        EXPECT_EQ(images[i].entry.data(), resources.group.data() + 6 + 14 * i);
    }
}

TEST(IconGroupImages, DamagedGroupGivesNoIcon) {
    const Resources good = resourcesOf(readFile(WAVORO_ICON_FILE));
    struct Case {
        const char* what;
        void (*damage)(Resources&);
    };
    // The first cut leaves 6 + 14 × 3 + 5 = 53 bytes: the header, three whole entries and 5 bytes
    // of the fourth.
    const Case cases[] = {
        {"group cut inside an entry", [](Resources& r) { r.group.resize(6 + 14 * 3 + 5); }},
        {"group cut inside the header", [](Resources& r) { r.group.resize(4); }},
        {"not an icon group (cursor kind)", [](Resources& r) { r.group[2] = 2; }},
        {"an image missing", [](Resources& r) { r.icons.erase(5); }},
        {"an image shorter than its entry says", [](Resources& r) { r.icons[12].pop_back(); }},
    };
    for (const Case& c : cases) {
        // Each case damages a fresh copy, so damage from one case never reaches the next.
        Resources r = good;
        c.damage(r);
        EXPECT_TRUE(imagesOf(r).empty()) << c.what;
    }
}

} // namespace
