/*
 * Turns form values into window settings without touching a window: frame and edge flags from
 * border-style numbers, DrawText format bits for label captions, a per-kind roles table built at
 * compile time, icon directories read into images and written back as an icon file, and the
 * keyboard focus ring. The functions share no state. iconImages calls iconDirectoryImage for each
 * entry, and its spans point into the caller's buffer, which iconFile and pickIconImage later
 * read. focusRing builds the ordered ring that nextInRing steps through.
 */
#include "window/form_layout.h"

#include "common/little_endian.h"

#include <algorithm>
#include <array>
#include <type_traits>
#include <variant>

namespace wavoro::form {

// Any non-zero style gets a dialog frame, and a caption needs a title or a control box. For
// example, style 3 with an empty title and no control box gives dialogFrame, thickFrame and
// toolWindow but no caption. Style 0 sets none of the first three flags. The maximise and minimise
// boxes are copied whatever the style.
WindowFrame windowFrame(const WindowProperties& window) {
    WindowFrame frame;
    const int style = window.borderStyle;
    if (style != 0) {
        frame.dialogFrame = true;
        if (!window.title.empty() || window.controlBox) {
            frame.caption = true;
        }
        frame.systemMenu = window.controlBox;
    }
    frame.thickFrame = style == 1 || style == 3 || style == 5;
    frame.toolWindow = style == 3 || style == 4;
    frame.clientEdge = style == 5 || style == 6;
    frame.maximiseBox = window.maximiseButton;
    frame.minimiseBox = window.minimiseButton;
    return frame;
}

// Style 4 sets both clientEdge and dialogModal. Style 0, and any value outside 1 to 5, leaves
// every flag false.
ControlEdge controlEdge(int borderStyle) {
    ControlEdge edge;
    edge.clientEdge = borderStyle == 1 || borderStyle == 4;
    edge.dialogModal = borderStyle == 2 || borderStyle == 4;
    edge.staticEdge = borderStyle == 3;
    edge.border = borderStyle == 5;
    return edge;
}

namespace {

// Runs while compiling: each table row that has a role writes its property number into that member
// of KindRoles. Rows with a null role leave the member at its default.
template <class Record>
constexpr KindRoles rolesOf() {
    KindRoles roles;
    for (const NumberedField<Record>& row : Record::byNumber()) {
        if (row.role != nullptr) {
            roles.*row.role = row.number;
        }
    }
    return roles;
}

// In the order of ElementKind, as the records are in KindProperties.
template <class... Records>
constexpr std::array<KindRoles, sizeof...(Records)>
rolesByKind(std::type_identity<std::variant<Records...>> /*unused*/) {
    // The pack expansion gives one roles entry per variant alternative, so an array index equals
    // the variant index that FormElement::kind() casts to ElementKind.
    return {rolesOf<Records>()...};
}
constexpr auto kindRolesTable = rolesByKind(std::type_identity<KindProperties>{});

} // namespace

KindRoles kindRoles(ElementKind kind) {
    // at() throws std::out_of_range for a kind past the end of the table.
    return kindRolesTable.at(static_cast<std::size_t>(kind));
}

// Horizontal 0, and any value other than 1 or 2, falls to left. With word wrap the vertical
// alignment is ignored. Example: horizontal 1, no wrap, vertical 2 gives 0x800 | 0x1 | 0x20 | 0x8
// = 0x829.
unsigned labelTextFormat(int horizontalAlignment, bool wordWrap, int verticalAlignment) {
    unsigned format = textFormat::noPrefix;
    switch (horizontalAlignment) {
    case 1:
        format |= textFormat::centre;
        break;
    case 2:
        format |= textFormat::right;
        break;
    default:
        format |= textFormat::left;
        break;
    }
    if (wordWrap) {
        return format | textFormat::wordBreak | textFormat::verticalCentre;
    }
    format |= textFormat::singleLine;
    switch (verticalAlignment) {
    case 0:
        return format | textFormat::top;
    case 2:
        return format | textFormat::bottom;
    default:
        return format | textFormat::verticalCentre;
    }
}

// Each stored size is one byte, so 0 stands for 256. A non-zero colour byte is taken as it is.
// Otherwise the bit count at byte 6 gives 2 to that power when it is 1 to 8, so 4 bits gives 16
// colours.
IconImage iconDirectoryImage(std::span<const unsigned char> entry) {
    IconImage image;
    image.entry = entry.first(iconEntryFields);
    const unsigned width = entry[0];
    const unsigned height = entry[1];
    image.width = width == 0 ? 256 : static_cast<int>(width);
    image.height = height == 0 ? 256 : static_cast<int>(height);
    const unsigned colourCount = entry[2];
    const unsigned bitCount = readU16(entry, 6);
    if (colourCount != 0) {
        image.colours = static_cast<int>(colourCount);
    } else if (bitCount >= 1 && bitCount <= 8) {
        image.colours = 1 << bitCount;
    } else {
        image.colours = 1 << 24; // true colour, or not told: many
    }
    return image;
}

// Returns empty for a buffer shorter than the header, a first word other than 0, a type other than
// 1, a directory that overruns the buffer, or any entry whose image is empty or reaches past the
// end. One bad entry discards every image. Writing the bound as size > total - offset keeps the
// sum from overflowing.
std::vector<IconImage> iconImages(std::span<const unsigned char> iconFile) {
    if (iconFile.size() < iconHeaderSize || readU16(iconFile, 0) != 0 ||
        readU16(iconFile, 2) != 1) {
        return {};
    }
    const std::size_t count = readU16(iconFile, 4);
    if (iconFile.size() < iconHeaderSize + count * iconFileEntrySize) {
        return {};
    }
    std::vector<IconImage> images;
    images.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto entry =
            iconFile.subspan(iconHeaderSize + i * iconFileEntrySize, iconFileEntrySize);
        IconImage image = iconDirectoryImage(entry);
        const std::size_t size = readU32(entry, 8);
        const std::size_t offset = readU32(entry, 12);
        if (offset > iconFile.size() || size > iconFile.size() - offset || size == 0) {
            return {};
        }
        image.bytes = iconFile.subspan(offset, size);
        images.push_back(image);
    }
    return images;
}

// Offsets count from the start of the file, and the first image sits directly after the directory.
// Two images of 100 and 200 bytes give a 38-byte directory and offsets 38 and 138. Each offset
// goes out as two little-endian 16-bit halves, which iconImages reads back as a 32-bit value at
// entry byte 12.
Text iconFile(std::span<const IconImage> images) {
    const std::size_t directorySize = iconHeaderSize + images.size() * iconFileEntrySize;
    std::size_t total = directorySize;
    for (const IconImage& image : images) {
        total += image.bytes.size();
    }
    Text out;
    out.reserve(total);
    const auto append = [&out](std::span<const unsigned char> bytes) {
        out.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    };
    const auto append16 = [&out](std::size_t value) {
        out.push_back(static_cast<char>(value));
        out.push_back(static_cast<char>(value >> 8));
    };
    append16(0);
    append16(1);
    append16(images.size());
    std::size_t offset = directorySize;
    for (const IconImage& image : images) {
        append(image.entry);
        append16(offset);
        append16(offset >> 16);
        offset += image.bytes.size();
    }
    for (const IconImage& image : images) {
        append(image.bytes);
    }
    return out;
}

// The 16-colour floor skips low-colour images of the right width. With no match, the last image in
// directory order is used.
std::optional<std::size_t> pickIconImage(std::span<const IconImage> images, int width) {
    if (images.empty()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < images.size(); ++i) {
        if (images[i].width == width && images[i].colours >= 16) {
            return i;
        }
    }
    return images.size() - 1;
}

// The window, whose parent is 0, never enters the ring. Among equal tab orders the comparator puts
// the higher index first, so tab order 0 at indices 7 and 8 gives 8 and then 7.
std::vector<std::size_t> focusRing(std::span<const FormElement> form,
                                   const std::function<bool(std::size_t)>& takesFocus) {
    std::vector<std::size_t> ring;
    for (std::size_t i = 0; i < form.size(); ++i) {
        if (form[i].parent != 0 && form[i].tabStop && takesFocus(i)) {
            ring.push_back(i);
        }
    }
    std::stable_sort(ring.begin(), ring.end(), [&form](std::size_t a, std::size_t b) {
        if (form[a].tabOrder != form[b].tabOrder) {
            return form[a].tabOrder < form[b].tabOrder;
        }
        return a > b;
    });
    return ring;
}

// Wraps in both directions: with ring {3,5,7}, forward from 7 gives 3 and backward from 3 gives 7.
// Adding ring.size() before subtracting keeps the backward index from underflowing at position 0.
std::optional<std::size_t> nextInRing(std::span<const std::size_t> ring,
                                      std::optional<std::size_t> current, bool forward) {
    if (ring.empty()) {
        return std::nullopt;
    }
    const auto it = current ? std::find(ring.begin(), ring.end(), *current) : ring.end();
    if (it == ring.end()) {
        return forward ? ring.front() : ring.back();
    }
    const auto at = static_cast<std::size_t>(it - ring.begin());
    if (forward) {
        return ring[(at + 1) % ring.size()];
    }
    return ring[(at + ring.size() - 1) % ring.size()];
}

} // namespace wavoro::form
