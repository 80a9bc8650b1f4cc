/*
 * Turns the readable skin source into the bytes of a skin file. parseSkinSource walks the text
 * line by line, matches each key against kSettings or kImages, checks ranges, and loads each image
 * through the caller's reader and parseNetpbm. serializeContent lays the result out in content
 * order, buildCheckedContent runs the engine's parseContent over those bytes, and compressSkin
 * wraps them in the 15-byte header and a raw LZMA stream. Errors are std::runtime_error, and the
 * callers further out rethrow them with the file name or line number in front.
 */
#include "skin/tool/skin_source.h"

#include <lzma.h>

#include <charconv>
#include <optional>
#include <stdexcept>

namespace wavoro::skin {

namespace {

[[noreturn]] void fail(const std::string& message) {
    throw std::runtime_error(message);
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Splits Netpbm text into tokens, dropping comments.
std::vector<std::string_view> netpbmTokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        if (isSpace(text[i])) {
            ++i;
        } else if (text[i] == '#') {
            while (i < text.size() && text[i] != '\n') {
                ++i;
            }
        } else {
            const std::size_t start = i;
            // A '#' ends a token even without a space before it, so "255#max" yields the token
            // "255" and the comment is dropped by the branch above.
            while (i < text.size() && !isSpace(text[i]) && text[i] != '#') {
                ++i;
            }
            tokens.push_back(text.substr(start, i - start));
        }
    }
    return tokens;
}

std::uint32_t number(std::string_view token, std::uint32_t max, const char* what) {
    std::uint32_t value = 0;
    const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    // from_chars takes no sign or leading space, so "+5" or " 5" fail, and the whole token must be
    // consumed; a value past 32 bits sets result_out_of_range and fails the same way.
    if (ec != std::errc{} || end != token.data() + token.size() || value > max) {
        fail(std::string("bad ") + what + " '" + std::string(token) + "'");
    }
    return value;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isSpace(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

std::string_view firstWord(std::string_view s) {
    std::size_t n = 0;
    while (n < s.size() && !isSpace(s[n])) {
        ++n;
    }
    return s.substr(0, n);
}

std::uint32_t parseColour(std::string_view value) {
    if (value.size() != 7 || value[0] != '#') {
        fail("a colour is written #RRGGBB, not '" + std::string(value) + "'");
    }
    // Example: "#5B3FA8" parses to 0x5B3FA8, and the swap below stores 0xA83F5B.
    std::uint32_t rgb = 0;
    const auto [end, ec] = std::from_chars(value.data() + 1, value.data() + 7, rgb, 16);
    if (ec != std::errc{} || end != value.data() + 7) {
        fail("bad colour '" + std::string(value) + "'");
    }
    // 0xRRGGBB as written, 0x00BBGGRR as stored.
    return (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
}

// Little-endian, low byte first; only the low 16 bits of v are written.
void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// The index of the rule of `rules` (settings or images) named `key`, which is now seen; none
// when no rule has that name. A key seen before fails.
template <class Rule, std::size_t N>
std::optional<std::size_t> claimKey(const Rule (&rules)[N], bool (&seen)[N], std::string_view key) {
    // Settings and images are searched separately, so a name is found only in the table it is
    // given for.
    for (std::size_t i = 0; i < N; ++i) {
        if (rules[i].name == key) {
            if (seen[i]) {
                fail("'" + std::string(key) + "' is given twice");
            }
            seen[i] = true;
            return i;
        }
    }
    return std::nullopt;
}

// Fails on the first rule of `rules` that was not seen, naming it as a `what`.
template <class Rule, std::size_t N>
void requireAll(const Rule (&rules)[N], const bool (&seen)[N], const char* what) {
    for (std::size_t i = 0; i < N; ++i) {
        if (!seen[i]) {
            fail("missing " + std::string(what) + " '" + std::string(rules[i].name) + "'");
        }
    }
}

} // namespace

Picture parseNetpbm(std::string_view text) {
    const std::vector<std::string_view> tokens = netpbmTokens(text);
    if (tokens.size() < 4 || (tokens[0] != "P2" && tokens[0] != "P3")) {
        fail("not an ASCII Netpbm grey map (P2) or pixel map (P3)");
    }
    const bool grey = tokens[0] == "P2";
    Picture picture;
    // Capping at 4096 keeps the cast to uint16 lossless.
    picture.width = static_cast<std::uint16_t>(number(tokens[1], 4096, "width"));
    picture.height = static_cast<std::uint16_t>(number(tokens[2], 4096, "height"));
    const std::uint32_t maxValue = number(tokens[3], 65535, "maximum value");
    if (picture.width == 0 || picture.height == 0 || maxValue == 0) {
        fail("empty picture or zero maximum value");
    }
    // Computed in size_t, so 4096*4096*3 samples cannot overflow the uint16 sizes.
    const std::size_t count = std::size_t{picture.width} * picture.height;
    const std::size_t samples = grey ? count : count * 3;
    // The count must match exactly, so trailing tokens fail as well as missing ones.
    if (tokens.size() != 4 + samples) {
        fail("expected " + std::to_string(samples) + " samples, found " +
             std::to_string(tokens.size() - 4));
    }
    auto sample = [&](std::size_t i) {
        const std::uint32_t v = number(tokens[4 + i], maxValue, "sample");
        // Rounds to the nearest of 0..255: with maxValue 15, v 7 gives (1785+7)/15 = 119. v*255
        // stays within 32 bits because v is at most 65535.
        return (v * 255 + maxValue / 2) / maxValue;
    };
    picture.pixels.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (grey) {
            // A grey sample becomes the alpha over white, e.g. 128 gives 0x80FFFFFF.
            picture.pixels[i] = sample(i) << 24 | 0xFFFFFF;
        } else {
            // P3 samples come in R, G, B order per pixel.
            picture.pixels[i] =
                0xFF000000 | sample(3 * i) << 16 | sample(3 * i + 1) << 8 | sample(3 * i + 2);
        }
    }
    return picture;
}

SkinSource parseSkinSource(std::string_view text, const FileReader& readFile) {
    SkinSource source;
    bool seenSetting[kSettingCount] = {};
    bool seenImage[kImageCount] = {};
    int lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        // With no newline left, npos makes substr take the rest of the text as the last line.
        const std::size_t eol = text.find('\n');
        const std::string_view line = trim(text.substr(0, eol));
        text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        try {
            // key, value, and an optional comment after the value (colours begin with '#').
            const std::string_view key = firstWord(line);
            const std::string_view rest = trim(line.substr(key.size()));
            // A colour value starts with '#' but is taken whole as the first word, so "#5B3FA8 #
            // note" keeps the colour and sees the note as a comment.
            const std::string_view value = firstWord(rest);
            if (value.empty()) {
                fail("'" + std::string(key) + "' has no value");
            }
            if (const std::string_view tail = trim(rest.substr(value.size()));
                !tail.empty() && tail.front() != '#') {
                fail("unexpected '" + std::string(tail) + "' after the value");
            }
            if (const auto i = claimKey(kSettings, seenSetting, key)) {
                const SettingRule& rule = kSettings[*i];
                const std::uint32_t v =
                    rule.colour ? parseColour(value) : number(value, 0xFFFFFFFF, "number");
                if (v < rule.min || v > rule.max) {
                    fail("'" + std::string(key) + "' must lie in " + std::to_string(rule.min) +
                         ".." + std::to_string(rule.max));
                }
                source.settings[*i] = v;
            } else if (const auto j = claimKey(kImages, seenImage, key)) {
                const ImageRule& rule = kImages[*j];
                const std::string name(value);
                try {
                    source.images[*j] = parseNetpbm(readFile(name));
                } catch (const std::runtime_error& e) {
                    fail(name + ": " + e.what());
                }
                const Picture& picture = source.images[*j];
                // The size limit is checked only after the picture has been read and stored.
                if (picture.width > rule.maxWidth || picture.height > rule.maxHeight) {
                    fail(name + " is larger than " + std::to_string(rule.maxWidth) + "x" +
                         std::to_string(rule.maxHeight));
                }
            } else {
                fail("unknown key '" + std::string(key) + "'");
            }
        } catch (const std::runtime_error& e) {
            fail("line " + std::to_string(lineNumber) + ": " + e.what());
        }
    }
    // Checked after the last line, so a missing key reports the first one in enum order, not where
    // it should have appeared.
    requireAll(kSettings, seenSetting, "setting");
    requireAll(kImages, seenImage, "image");
    return source;
}

std::vector<std::uint8_t> serializeContent(const SkinSource& source) {
    std::vector<std::uint8_t> out;
    put32(out, kContentMagic);
    // The counts come from the enums, not from the source, so they always match the arrays written
    // below.
    put16(out, kSettingCount);
    put16(out, kImageCount);
    for (std::uint32_t v : source.settings) {
        put32(out, v);
    }
    for (const Picture& picture : source.images) {
        put16(out, picture.width);
        put16(out, picture.height);
        // put32 of 0xAARRGGBB writes the bytes B G R A, the order the content layout stores.
        for (std::uint32_t p : picture.pixels) {
            put32(out, p);
        }
    }
    return out;
}

std::vector<std::uint8_t> buildCheckedContent(const SkinSource& source) {
    std::vector<std::uint8_t> out = serializeContent(source);
    // The engine's own checks (cross-limits between settings and images) apply here too.
    Skin check;
    // parseContent points `check` into `out`, but `check` is discarded, so moving `out` on return
    // does not matter.
    if (const SkinError error = parseContent(out, check); error != SkinError::None) {
        fail("the skin would be refused: " + std::string(describe(error)));
    }
    return out;
}

std::vector<std::uint8_t> compressSkin(const std::vector<std::uint8_t>& content) {
    if (content.size() > kMaxContentLength) {
        fail("content larger than the cap");
    }
    lzma_options_lzma options;
    // lzma_lzma_preset returns true on failure. The preset only fills the remaining encoder
    // options; the fields that the header records are overwritten below.
    if (lzma_lzma_preset(&options, 9 | LZMA_PRESET_EXTREME)) {
        fail("no LZMA preset");
    }
    options.dict_size = kDictionarySize;
    // lc 3, lp 0, pb 2 give (2*5+0)*9+3 = 93, which is kLzmaProperties; the reader refuses any
    // other byte.
    options.lc = 3;
    options.lp = 0;
    options.pb = 2;
    options.ext_flags = 0; // no end marker: the header carries the length
    // LZMA1EXT as a raw filter writes no container header of its own, so the 15-byte header is
    // built by hand below.
    const lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};

    std::vector<std::uint8_t> out(kHeaderLength);
    std::copy(std::begin(kSignature), std::end(kSignature), out.begin());
    out[4] = kVersion[0];
    out[5] = kVersion[1];
    const auto length = static_cast<std::uint32_t>(content.size());
    // Content length goes to bytes 6..9 and dictionary size to 11..14, both little-endian.
    for (int i = 0; i < 4; ++i) {
        out[static_cast<std::size_t>(6 + i)] = static_cast<std::uint8_t>(length >> (8 * i));
        out[static_cast<std::size_t>(11 + i)] =
            static_cast<std::uint8_t>(options.dict_size >> (8 * i));
    }
    out[10] = kLzmaProperties;

    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_raw_encoder(&stream, filters) != LZMA_OK) {
        fail("cannot start the LZMA encoder");
    }
    // Room for 1.5 times the content plus 4096 bytes; if the stream needs more, lzma_code does not
    // reach LZMA_STREAM_END and encoding fails instead of being cut short.
    out.resize(kHeaderLength + content.size() + content.size() / 2 + 4096);
    stream.next_in = content.data();
    stream.avail_in = content.size();
    stream.next_out = out.data() + kHeaderLength;
    stream.avail_out = out.size() - kHeaderLength;
    const lzma_ret ret = lzma_code(&stream, LZMA_FINISH);
    // Taken before lzma_end and including the header, since avail_out counts from the end of the
    // whole buffer.
    const std::size_t produced = out.size() - stream.avail_out;
    lzma_end(&stream);
    if (ret != LZMA_STREAM_END) {
        fail("LZMA encoding failed");
    }
    out.resize(produced);
    return out;
}

} // namespace wavoro::skin
