// The skin file reader: good files load, every kind of broken file is refused with its
// reason and leaves what was loaded before untouched.
#include "skin/skin_file.h"
#include "tests/skin/skin_fixture.h"

#include <gtest/gtest.h>
#include <lzma.h>

#include <functional>
#include <string>
#include <vector>

namespace wavoro::skin {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes `v` in place, low byte first; `at + 4` must not exceed the size.
void putU32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (std::size_t i = 0; i < 4; ++i) {
        b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
}

// Loads into a fresh skin each time, so only the result code matters to the cases.
SkinError load(const Bytes& file) {
    LoadedSkin skin;
    return loadSkin(file, skin);
}

TEST(SkinFile, SmallSkinRoundTrips) {
    const SkinSource source = testing::smallSource();
    const Bytes file = testing::smallSkinFile();
    // The header is read by fixed offsets: the signature at 0..3, the version at 4..5, the content
    // length at 6..9, the properties byte at 10 and the dictionary size at 11..14.
    ASSERT_GE(file.size(), kHeaderLength);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 4), Bytes({0x2E, 0x53, 0x48, 0x45}));
    EXPECT_EQ(file[4], 0x00);
    EXPECT_EQ(file[5], 0x03);
    EXPECT_EQ(file[10], 0x5D);
    // The dictionary field holds 8 << 20, i.e. 8 MiB.
    EXPECT_EQ(readU32(file.data() + 11), 8u << 20);

    LoadedSkin loaded;
    ASSERT_EQ(loadSkin(file, loaded), SkinError::None);
    // The length field must equal the decompressed content size exactly.
    EXPECT_EQ(readU32(file.data() + 6), loaded.content().size());
    for (std::size_t i = 0; i < kSettingCount; ++i) {
        EXPECT_EQ(loaded.skin().settings[i], source.settings[i]) << kSettings[i].name;
    }
    const ImageView& title = loaded.skin().image(Image::TitleActive);
    ASSERT_EQ(title.width, 4);
    ASSERT_EQ(title.height, 2);
    EXPECT_EQ(title.pixel(3, 1), 0xFF5A1FA6u);
    EXPECT_EQ(loaded.skin().image(Image::GlyphClose).pixel(0, 0), 0x80FFFFFFu);
}

// Streams with an end marker (as LZMA1 encoders write by default) are read as well, and the
// dictionary size field cannot make the reader reserve more than the content needs.
TEST(SkinFile, AcceptsEndMarkerAndHugeDictionaryField) {
    const Bytes content = buildCheckedContent(testing::smallSource());
    lzma_options_lzma options;
    // liblzma's preset call returns false on success.
    ASSERT_FALSE(lzma_lzma_preset(&options, 6));
    const lzma_filter filters[] = {{LZMA_FILTER_LZMA1, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
    Bytes file = testing::smallSkinFile();
    // Room for the header plus twice the content and 1 KiB, so the encoder cannot run out of
    // space. `produced` starts at kHeaderLength, so the stream is written just after the header
    // kept from the good file.
    file.resize(kHeaderLength + content.size() * 2 + 1024);
    std::size_t produced = kHeaderLength;
    ASSERT_EQ(lzma_raw_buffer_encode(filters, nullptr, content.data(), content.size(), file.data(),
                                     &produced, file.size()),
              LZMA_OK);
    file.resize(produced);
    // The largest dictionary value; the load must still succeed, since the reserve depends on the
    // content length rather than on this field.
    putU32(file, 11, 0xFFFFFFFF);
    EXPECT_EQ(load(file), SkinError::None);
}

struct BrokenFile {
    const char* name;
    std::function<void(Bytes&)> damage;
    SkinError expected;
};

TEST(SkinFile, RefusesBrokenFiles) {
    const Bytes good = testing::smallSkinFile();
    // Read from the good file so that two cases can set the length one above and one below the
    // true value.
    const std::uint32_t length = readU32(good.data() + 6);
    // The expected codes show which check applies first. A too-large length or file gives TooLarge
    // even though the stream is intact. Damage to the length or the stream is found while
    // decompressing. Only a zero length gets as far as the content check.
    const std::vector<BrokenFile> cases = {
        {"empty", [](Bytes& f) { f.clear(); }, SkinError::TooShort},
        {"one byte short of a header", [](Bytes& f) { f.resize(kHeaderLength - 1); },
         SkinError::TooShort},
        {"other signature", [](Bytes& f) { f[3] = 'F'; }, SkinError::BadSignature},
        {"signature in lower case", [](Bytes& f) { f[1] = 's'; }, SkinError::BadSignature},
        {"other version", [](Bytes& f) { f[5] = 0x04; }, SkinError::BadVersion},
        {"content length over the cap", [](Bytes& f) { putU32(f, 6, kMaxContentLength + 1); },
         SkinError::TooLarge},
        {"content length 4 GiB - 1", [](Bytes& f) { putU32(f, 6, 0xFFFFFFFF); },
         SkinError::TooLarge},
        {"file over the cap", [](Bytes& f) { f.resize(kMaxFileLength + 1); }, SkinError::TooLarge},
        {"other LZMA properties", [](Bytes& f) { f[10] = 0x5E; }, SkinError::BadProperties},
        {"header without a stream", [](Bytes& f) { f.resize(kHeaderLength); },
         SkinError::BrokenStream},
        {"stream cut short", [](Bytes& f) { f.resize(f.size() - 3); }, SkinError::BrokenStream},
        {"a byte after the stream", [](Bytes& f) { f.push_back(0); }, SkinError::BrokenStream},
        {"content length one too large", [=](Bytes& f) { putU32(f, 6, length + 1); },
         SkinError::BrokenStream},
        {"content length one too small", [=](Bytes& f) { putU32(f, 6, length - 1); },
         SkinError::BrokenStream},
        {"content length at the cap, tiny stream",
         [](Bytes& f) { putU32(f, 6, kMaxContentLength); }, SkinError::BrokenStream},
        {"stream of noise",
         [](Bytes& f) { std::fill(f.begin() + kHeaderLength, f.end(), std::uint8_t{0xA5}); },
         SkinError::BrokenStream},
        {"content length zero", [](Bytes& f) { putU32(f, 6, 0); }, SkinError::BadContent},
    };
    for (const BrokenFile& c : cases) {
        // Each case damages its own copy of the good file, so the damages never combine.
        Bytes file = good;
        c.damage(file);
        EXPECT_EQ(load(file), c.expected) << c.name;
    }
}

// A well-compressed file whose content is wrong is refused after decompression.
TEST(SkinFile, RefusesValidStreamOfBadContent) {
    SkinSource source = testing::smallSource();
    // A BorderWidth of 9 is refused, but only once the content has been decompressed and parsed;
    // compression itself accepts it.
    source.settings[static_cast<std::size_t>(Setting::BorderWidth)] = 9;
    EXPECT_EQ(load(compressSkin(serializeContent(source))), SkinError::BadSetting);
}

TEST(SkinFile, FailedLoadKeepsThePreviousSkin) {
    LoadedSkin loaded;
    ASSERT_EQ(loadSkin(testing::smallSkinFile(), loaded), SkinError::None);
    const Bytes before(loaded.content().begin(), loaded.content().end());
    Bytes broken = testing::smallSkinFile();
    // Dropping the last byte breaks the stream, so the load fails partway through.
    broken.pop_back();
    EXPECT_EQ(loadSkin(broken, loaded), SkinError::BrokenStream);
    // A failed load leaves both the stored content bytes and the parsed settings as they were.
    EXPECT_EQ(Bytes(loaded.content().begin(), loaded.content().end()), before);
    EXPECT_EQ(loaded.skin().metric(Setting::TitleHeight), 24);
}

struct BrokenContent {
    const char* name;
    // Semantic faults go in `change`, so the serialiser still lays them out correctly. Layout
    // faults go in `damage`, applied to bytes the serialiser could not produce.
    std::function<void(SkinSource&)> change; // applied to the source before serialising
    std::function<void(Bytes&)> damage;      // applied to the bytes afterwards
    SkinError expected;
};

constexpr std::size_t settingOffset(Setting s) {
    // An 8-byte prefix precedes the settings, then 4 bytes per setting: setting index 3 starts at
    // byte 20.
    return 8 + 4 * static_cast<std::size_t>(s);
}

TEST(SkinContent, RefusesMalformedContent) {
    auto none = [](auto&) {};
    auto setting = [](Setting s, std::uint32_t v) {
        return [=](SkinSource& src) { src.settings[static_cast<std::size_t>(s)] = v; };
    };
    auto image = [](Image i, std::uint16_t w, std::uint16_t h) {
        return [=](SkinSource& src) {
            src.images[static_cast<std::size_t>(i)] = testing::solidPicture(w, h, 0xFF000000);
        };
    };
    // The damaged prefix bytes show that the setting count sits at byte 4 and the image count at
    // byte 6. The TitleHeight cases are one past each end of its range.
    const std::vector<BrokenContent> cases = {
        {"other magic", none, [](Bytes& b) { b[0] ^= 1; }, SkinError::BadContent},
        {"one setting fewer", none, [](Bytes& b) { b[4] = kSettingCount - 1; },
         SkinError::BadContent},
        {"one image more", none, [](Bytes& b) { b[6] = kImageCount + 1; }, SkinError::BadContent},
        {"only the prefix", none, [](Bytes& b) { b.resize(8); }, SkinError::BadContent},
        {"cut inside the settings", none,
         [](Bytes& b) { b.resize(settingOffset(Setting::GroupFrame)); }, SkinError::BadContent},
        {"cut inside the last image", none, [](Bytes& b) { b.pop_back(); }, SkinError::BadContent},
        {"a byte after the last image", none, [](Bytes& b) { b.push_back(0); },
         SkinError::BadContent},
        {"title height above its range", setting(Setting::TitleHeight, 49), none,
         SkinError::BadSetting},
        {"title height below its range", setting(Setting::TitleHeight, 15), none,
         SkinError::BadSetting},
        {"font weight zero", setting(Setting::TitleFontWeight, 0), none, SkinError::BadSetting},
        {"colour with a high byte", setting(Setting::ButtonFace, 0x01FFFFFF), none,
         SkinError::BadSetting},
        {"icon taller than the title", setting(Setting::TitleIconSize, 25), none,
         SkinError::BadSetting},
        {"font taller than the title",
         [](SkinSource& s) {
             // A 20-pixel font in a 16-pixel title bar is refused even though each value alone may
             // be in range.
             s.settings[static_cast<std::size_t>(Setting::TitleHeight)] = 16;
             s.settings[static_cast<std::size_t>(Setting::TitleFontHeight)] = 20;
         },
         none, SkinError::BadSetting},
        {"title image without width", image(Image::TitleActive, 0, 4), none, SkinError::BadImage},
        {"title image too wide", image(Image::TitleInactive, 1025, 1), none, SkinError::BadImage},
        {"glyph too large", image(Image::GlyphMinimize, 33, 10), none, SkinError::BadImage},
        {"glyph wider than its button",
         [](SkinSource& s) {
             // A 17-pixel glyph on a 16-pixel caption button, one pixel too wide.
             s.settings[static_cast<std::size_t>(Setting::CaptionButtonWidth)] = 16;
             s.images[static_cast<std::size_t>(Image::GlyphClose)] =
                 testing::solidPicture(17, 10, 0xFF000000);
         },
         none, SkinError::BadImage},
    };
    for (const BrokenContent& c : cases) {
        SkinSource source = testing::smallSource();
        c.change(source);
        Bytes content = serializeContent(source);
        c.damage(content);
        Skin skin;
        // A marker value in the first setting shows whether a refused parse wrote anything into
        // `skin`.
        skin.settings[0] = 12345;
        EXPECT_EQ(parseContent(content, skin), c.expected) << c.name;
        EXPECT_EQ(skin.settings[0], 12345u) << c.name << ": the skin changed";
    }
}

#ifdef WAVORO_WIN8_SHE
// The skin file the build makes is one the engine accepts.
TEST(SkinFile, BuiltWin8SkinLoads) {
    FILE* f = std::fopen(WAVORO_WIN8_SHE, "rb");
    ASSERT_NE(f, nullptr) << WAVORO_WIN8_SHE;
    Bytes file;
    std::uint8_t buffer[4096];
    // Reads 4096 bytes at a time until fread returns 0, whether at end of file or on a read error.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) {
        file.insert(file.end(), buffer, buffer + n);
    }
    std::fclose(f);
    LoadedSkin loaded;
    ASSERT_EQ(loadSkin(file, loaded), SkinError::None);
    // The title height is checked as one sample that the file's settings came through.
    EXPECT_EQ(loaded.skin().metric(Setting::TitleHeight), 24);
}
#endif

} // namespace
} // namespace wavoro::skin
