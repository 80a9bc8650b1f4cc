/*
 * Turns the bytes of a skin file into a checked Skin. readHeader checks the fixed header.
 * decompress rebuilds a liblzma .lzma header from it and unpacks the stream into a buffer of
 * exactly the declared length. parseContent checks each setting and image against kSettings and
 * kImages and points the image views into that buffer. loadSkin runs the three in that order and,
 * only when all succeed, hands the buffer to a LoadedSkin, which frees it. A Skin's images are
 * therefore valid only while the LoadedSkin holding its buffer lives.
 */
#include "skin/skin_file.h"

#include <lzma.h>

#include <cstdlib>
#include <cstring>
#include <utility>

namespace wavoro::skin {

namespace {

// Upper bound of every colour setting: a value with any bit set above the low 24, such as
// 0x01000000, is refused as BadSetting.
constexpr std::uint32_t kAnyColour = 0x00FFFFFF;

constexpr SettingRule metric(Setting setting, std::string_view name, std::uint32_t min,
                             std::uint32_t max) {
    return {setting, name, false, min, max};
}
constexpr SettingRule colour(Setting setting, std::string_view name) {
    return {setting, name, true, 0, kAnyColour};
}

// Fixed part of the content before the settings: magic, setting count, image count.
constexpr std::size_t kContentPrefix = 8;

} // namespace

// Settings are stored in the content as one 32-bit value each, in this order. Each value must lie
// within its rule's range, for example titleHeight 16 to 48.
constexpr SettingRule kSettings[kSettingCount] = {
    metric(Setting::TitleHeight, "titleHeight", 16, 48),
    metric(Setting::BorderWidth, "borderWidth", 0, 8),
    metric(Setting::CaptionButtonWidth, "captionButtonWidth", 16, 64),
    metric(Setting::TitleIconSize, "titleIconSize", 0, 32),
    metric(Setting::TitlePadding, "titlePadding", 0, 32),
    metric(Setting::TitleFontHeight, "titleFontHeight", 8, 32),
    metric(Setting::TitleFontWeight, "titleFontWeight", 100, 900),
    metric(Setting::FocusBorderWidth, "focusBorderWidth", 1, 3),
    colour(Setting::FrameActive, "frameActive"),
    colour(Setting::FrameInactive, "frameInactive"),
    colour(Setting::TitleTextActive, "titleTextActive"),
    colour(Setting::TitleTextInactive, "titleTextInactive"),
    colour(Setting::GlyphActive, "glyphActive"),
    colour(Setting::GlyphInactive, "glyphInactive"),
    colour(Setting::CaptionHoverBack, "captionHoverBack"),
    colour(Setting::CaptionPressedBack, "captionPressedBack"),
    colour(Setting::CloseHoverBack, "closeHoverBack"),
    colour(Setting::ClosePressedBack, "closePressedBack"),
    colour(Setting::CloseHoverGlyph, "closeHoverGlyph"),
    colour(Setting::ButtonFace, "buttonFace"),
    colour(Setting::ButtonFaceHover, "buttonFaceHover"),
    colour(Setting::ButtonFacePressed, "buttonFacePressed"),
    colour(Setting::ButtonFaceDisabled, "buttonFaceDisabled"),
    colour(Setting::ButtonBorder, "buttonBorder"),
    colour(Setting::ButtonBorderHover, "buttonBorderHover"),
    colour(Setting::ButtonBorderPressed, "buttonBorderPressed"),
    colour(Setting::ButtonBorderFocus, "buttonBorderFocus"),
    colour(Setting::ButtonBorderDisabled, "buttonBorderDisabled"),
    colour(Setting::ButtonText, "buttonText"),
    colour(Setting::ButtonTextDisabled, "buttonTextDisabled"),
    colour(Setting::EditBorder, "editBorder"),
    colour(Setting::EditBorderHover, "editBorderHover"),
    colour(Setting::EditBorderFocus, "editBorderFocus"),
    colour(Setting::EditBorderDisabled, "editBorderDisabled"),
    colour(Setting::GroupFrame, "groupFrame"),
};

// Largest width and height each image may have. A title image is at most 1024 by 64 pixels, or
// 262144 bytes at 4 bytes a pixel.
constexpr ImageRule kImages[kImageCount] = {
    {Image::TitleActive, "titleActive", 1024, 64},
    {Image::TitleInactive, "titleInactive", 1024, 64},
    {Image::GlyphClose, "glyphClose", 32, 32},
    {Image::GlyphMaximize, "glyphMaximize", 32, 32},
    {Image::GlyphRestore, "glyphRestore", 32, 32},
    {Image::GlyphMinimize, "glyphMinimize", 32, 32},
};

namespace {

// Whether every rule sits at the index of what it names (`key`: its setting or image). With one
// rule per index, that is each one exactly once: a rule moved, added or left out fails the build
// instead of checking another's value.
template <class Rule, std::size_t count, class Key>
constexpr bool eachRuleAtItsIndex(const Rule (&rules)[count], Key Rule::*key) {
    for (std::size_t i = 0; i < count; ++i) {
        if (rules[i].*key != static_cast<Key>(i)) {
            return false;
        }
    }
    return true;
}
static_assert(eachRuleAtItsIndex(kSettings, &SettingRule::setting),
              "kSettings must hold each Setting once, at its index");
static_assert(eachRuleAtItsIndex(kImages, &ImageRule::image),
              "kImages must hold each Image once, at its index");

} // namespace

// The trailing text covers values outside the enum, such as an int cast to SkinError.
std::string_view describe(SkinError error) {
    switch (error) {
    case SkinError::None:
        return "no error";
    case SkinError::Unreadable:
        return "the file cannot be read";
    case SkinError::TooShort:
        return "the file is shorter than its header";
    case SkinError::BadSignature:
        return "the file does not start with .SHE";
    case SkinError::BadVersion:
        return "unknown format version";
    case SkinError::TooLarge:
        return "the content is too large";
    case SkinError::BadProperties:
        return "unsupported LZMA properties";
    case SkinError::BrokenStream:
        return "the compressed stream is damaged";
    case SkinError::BadContent:
        return "the content is malformed";
    case SkinError::BadSetting:
        return "a setting is out of range";
    case SkinError::BadImage:
        return "an image has an unusable size";
    case SkinError::OutOfMemory:
        return "out of memory";
    case SkinError::WrongThread:
        return "already attached on another thread";
    case SkinError::NoHook:
        return "the window hook cannot be installed";
    }
    return "unknown error";
}

// Pixels are 4 bytes each, in rows of width pixels with no padding between rows. With width 32,
// pixel (2, 1) lies at byte (1 × 32 + 2) × 4 = 136. Nothing is bounds-checked, so the caller must
// keep x below width and y below height.
std::uint32_t ImageView::pixel(int x, int y) const {
    return readU32(pixels +
                   (static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)) * 4);
}

// Fields sit at fixed offsets: signature at 0, version at 4, content length at 6, the LZMA
// properties byte at 10, dictionary size at 11. The file size is capped here too, so a span that
// did not come from FileBytes is limited as well. header is written only on success.
SkinError readHeader(std::span<const std::uint8_t> file, SkinHeader& header) {
    if (file.size() < kHeaderLength) {
        return SkinError::TooShort;
    }
    if (std::memcmp(file.data(), kSignature, sizeof kSignature) != 0) {
        return SkinError::BadSignature;
    }
    if (std::memcmp(file.data() + 4, kVersion, sizeof kVersion) != 0) {
        return SkinError::BadVersion;
    }
    const std::uint32_t length = readU32(file.data() + 6);
    if (length > kMaxContentLength || file.size() > kMaxFileLength) {
        return SkinError::TooLarge;
    }
    // Only the single properties byte kLzmaProperties is accepted.
    if (file[10] != kLzmaProperties) {
        return SkinError::BadProperties;
    }
    header.contentLength = length;
    header.dictionarySize = readU32(file.data() + 11);
    return SkinError::None;
}

// content must already have exactly contentLength bytes. Example of the clamp: a header asking for
// a 1 MiB dictionary with 300 KiB of content gets 300 KiB, while content of 1 KiB gets 4096.
SkinError decompress(std::span<const std::uint8_t> file, const SkinHeader& header,
                     std::span<std::uint8_t> content) {
    if (content.size() != header.contentLength || file.size() < kHeaderLength) {
        return SkinError::BadContent;
    }
    // The .lzma decoder of liblzma takes the stream after a 13-byte header of properties,
    // dictionary size and the 64-bit uncompressed size; we give it one made from ours. A
    // window larger than the whole content is never used, so the dictionary is clamped to
    // the content length: a file cannot make the decoder allocate more than the cap.
    std::uint32_t dictionary = header.dictionarySize;
    if (dictionary > header.contentLength) {
        dictionary = header.contentLength;
    }
    if (dictionary < 4096) {
        dictionary = 4096;
    }
    // The .lzma header: byte 0 is properties, bytes 1 to 4 the dictionary size and bytes 5 to 12
    // the uncompressed size, both low byte first. Content of 5000 bytes gives 0x88, 0x13 and six
    // zeros. Because the exact size is given, the decoder stops exactly there.
    std::uint8_t alone[13] = {kLzmaProperties};
    for (int i = 0; i < 4; ++i) {
        alone[1 + i] = static_cast<std::uint8_t>(dictionary >> (8 * i));
    }
    for (int i = 0; i < 8; ++i) {
        const std::uint64_t size = header.contentLength;
        alone[5 + i] = static_cast<std::uint8_t>(size >> (8 * i));
    }

    lzma_stream stream = LZMA_STREAM_INIT;
    // Decoder memory is mostly the dictionary, which is clamped to the content length. The content
    // cap plus 1 MiB therefore bounds it, and going over gives LZMA_MEMLIMIT_ERROR, which is
    // reported as TooLarge.
    const std::uint64_t memoryLimit = std::uint64_t{kMaxContentLength} + (1u << 20);
    if (lzma_alone_decoder(&stream, memoryLimit) != LZMA_OK) {
        return SkinError::OutOfMemory;
    }
    SkinError result = SkinError::None;
    stream.next_in = alone;
    stream.avail_in = sizeof alone;
    stream.next_out = content.data();
    stream.avail_out = content.size();
    // The first call only takes the 13 rebuilt bytes. If it fails or leaves any of them unread,
    // the switch sees a result other than LZMA_STREAM_END and reports BrokenStream. The second
    // call then has the whole stream and the whole output buffer, so one LZMA_FINISH call must
    // reach the end.
    lzma_ret ret = lzma_code(&stream, LZMA_RUN);
    if (ret == LZMA_OK && stream.avail_in == 0) {
        stream.next_in = file.data() + kHeaderLength;
        stream.avail_in = file.size() - kHeaderLength;
        ret = lzma_code(&stream, LZMA_FINISH);
    }
    switch (ret) {
    case LZMA_STREAM_END:
        // The whole content, and nothing after the stream.
        if (stream.avail_out != 0 || stream.avail_in != 0) {
            result = SkinError::BrokenStream;
        }
        break;
    case LZMA_MEM_ERROR:
        result = SkinError::OutOfMemory;
        break;
    case LZMA_MEMLIMIT_ERROR:
        result = SkinError::TooLarge;
        break;
    default:
        result = SkinError::BrokenStream;
        break;
    }
    // Reached on every path after the decoder was set up, so its memory is always freed.
    lzma_end(&stream);
    return result;
}

// Content layout: a 32-bit magic, 16-bit setting and image counts, one 32-bit value per setting,
// then for each image a 16-bit width, a 16-bit height and width × height × 4 pixel bytes. Nothing
// may follow. The counts must equal this build's exactly. skin is written only when every check
// passes.
SkinError parseContent(std::span<const std::uint8_t> content, Skin& skin) {
    const std::uint8_t* p = content.data();
    std::size_t left = content.size();
    if (left < kContentPrefix || readU32(p) != kContentMagic) {
        return SkinError::BadContent;
    }
    if (readU16(p + 4) != kSettingCount || readU16(p + 6) != kImageCount) {
        return SkinError::BadContent;
    }
    p += kContentPrefix;
    left -= kContentPrefix;

    Skin parsed;
    if (left < kSettingCount * 4) {
        return SkinError::BadContent;
    }
    for (std::size_t i = 0; i < kSettingCount; ++i) {
        const std::uint32_t value = readU32(p + 4 * i);
        if (value < kSettings[i].min || value > kSettings[i].max) {
            return SkinError::BadSetting;
        }
        parsed.settings[i] = value;
    }
    p += kSettingCount * 4;
    left -= kSettingCount * 4;

    for (std::size_t i = 0; i < kImageCount; ++i) {
        if (left < 4) {
            return SkinError::BadContent;
        }
        const std::uint16_t width = readU16(p);
        const std::uint16_t height = readU16(p + 2);
        if (width == 0 || height == 0 || width > kImages[i].maxWidth ||
            height > kImages[i].maxHeight) {
            return SkinError::BadImage;
        }
        const std::size_t bytes = std::size_t{width} * height * 4;
        // left is at least 4 here, so left - 4 cannot wrap. A 32 by 32 glyph needs 4096 bytes
        // after its 4 size bytes.
        if (left - 4 < bytes) {
            return SkinError::BadContent;
        }
        // The view points into content instead of copying, so content must outlive the skin.
        parsed.images[i] = {width, height, p + 4};
        p += 4 + bytes;
        left -= 4 + bytes;
    }
    if (left != 0) {
        return SkinError::BadContent;
    }

    // What the engine draws must fit where it draws it.
    const std::uint32_t title = parsed[Setting::TitleHeight];
    // Each setting is within its own range, but they must also fit together. For example,
    // titleHeight 20 with titleFontHeight 24 is refused, as is a glyph 32 pixels wide with
    // captionButtonWidth 24.
    if (parsed[Setting::TitleIconSize] > title || parsed[Setting::TitleFontHeight] > title) {
        return SkinError::BadSetting;
    }
    for (Image glyph :
         {Image::GlyphClose, Image::GlyphMaximize, Image::GlyphRestore, Image::GlyphMinimize}) {
        const ImageView& view = parsed.image(glyph);
        if (view.width > parsed[Setting::CaptionButtonWidth] || view.height > title) {
            return SkinError::BadImage;
        }
    }
    skin = parsed;
    return SkinError::None;
}

// The buffer is taken over and the skin copied, so its image views still point into the same
// buffer, now owned here.
LoadedSkin::LoadedSkin(LoadedSkin&& other) noexcept
    : content_(std::exchange(other.content_, nullptr)), length_(std::exchange(other.length_, 0)),
      skin_(other.skin_) {}

// The self-check keeps release from freeing the buffer that is about to be taken.
LoadedSkin& LoadedSkin::operator=(LoadedSkin&& other) noexcept {
    if (this != &other) {
        release();
        content_ = std::exchange(other.content_, nullptr);
        length_ = std::exchange(other.length_, 0);
        skin_ = other.skin_;
    }
    return *this;
}

LoadedSkin::~LoadedSkin() {
    release();
}

// free of null does nothing, so release may run on an empty or moved-from object. The skin is
// reset so that no views point into freed memory.
void LoadedSkin::release() {
    std::free(content_);
    content_ = nullptr;
    length_ = 0;
    skin_ = Skin{};
}

// Content shorter than the 8-byte prefix is refused before allocating. The buffer comes from
// malloc and is freed with free by release. out is left untouched on any failure. On success its
// old buffer is released before the new one replaces it.
SkinError loadSkin(std::span<const std::uint8_t> file, LoadedSkin& out) {
    SkinHeader header;
    SkinError error = readHeader(file, header);
    if (error != SkinError::None) {
        return error;
    }
    if (header.contentLength < 8) {
        return SkinError::BadContent;
    }
    auto* bytes = static_cast<std::uint8_t*>(std::malloc(header.contentLength));
    if (bytes == nullptr) {
        return SkinError::OutOfMemory;
    }
    std::span<std::uint8_t> content{bytes, header.contentLength};
    Skin skin;
    error = decompress(file, header, content);
    if (error == SkinError::None) {
        error = parseContent(content, skin);
    }
    if (error != SkinError::None) {
        std::free(bytes);
        return error;
    }
    out.release();
    out.content_ = bytes;
    out.length_ = content.size();
    out.skin_ = skin;
    return SkinError::None;
}

} // namespace wavoro::skin
