#include "hotspot/field_text.h"

#include "hotspot/texts.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

namespace wavoro {

namespace {

std::string_view bytesOf(std::string_view text) {
    return text.substr(0, textByteLength(text));
}

Text joinPieces(std::span<const std::string_view> pieces) {
    std::size_t length = 0;
    for (const std::string_view piece : pieces) {
        length = addTextLengths(length, piece.size());
    }
    Text joined = allocateText(length);
    char* out = joined.data();
    for (const std::string_view piece : pieces) {
        if (!piece.empty()) {
            std::memcpy(out, piece.data(), piece.size());
            out += piece.size();
        }
    }
    return joined;
}

// In code page 936 a byte from 81 to FE starts a double-byte character, whatever follows it.
bool isLeadByte(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return value >= 0x81 && value <= 0xFE;
}

// What the escape %<letter> becomes; empty when it stays as it is. Only the first value escape
// (%s %d %f %t %T) of a text is replaced.
std::string_view escapeReplacement(char letter, bool& valueSlotFree) {
    std::string_view value;
    switch (letter) {
    case 'n':
        return lineBreak;
    case 'N':
        return doubleLineBreak;
    case 's':
    case 'd':
    case 'f':
        value = emptyValueMarker;
        break;
    case 't':
        value = emptyValueQuoted;
        break;
    case 'T':
        value = emptyValueCurlyQuoted;
        break;
    default:
        return {};
    }
    if (!valueSlotFree) {
        return {};
    }
    valueSlotFree = false;
    return value;
}

// Walks the text once, character by character, and hands each piece of the expanded text to
// `emit` in order: a character as it is, or what its marker or escape becomes. A lead byte
// takes the byte after it along; a lead byte that is the last byte stands alone.
template <class Emit>
void expandPieces(std::string_view text, Emit emit) {
    bool valueSlotFree = true;
    bool nextCurlyOpens = true;
    std::size_t at = 0;
    while (at < text.size()) {
        if (isLeadByte(text[at]) && at + 1 < text.size()) {
            emit(text.substr(at, 2));
            at += 2;
            continue;
        }
        switch (text[at]) {
        case straightQuoteMarker:
            emit(std::string_view(&straightQuote, 1));
            break;
        case curlyQuoteMarker:
            emit(nextCurlyOpens ? openingCurlyQuote : closingCurlyQuote);
            nextCurlyOpens = !nextCurlyOpens;
            break;
        case escapePrefix:
            if (at + 1 < text.size()) {
                const std::string_view replacement = escapeReplacement(text[at + 1], valueSlotFree);
                if (!replacement.empty()) {
                    emit(replacement);
                    at += 2;
                    continue;
                }
            }
            // The % stays; the byte after it starts the next character.
            emit(text.substr(at, 1));
            break;
        default:
            emit(text.substr(at, 1));
            break;
        }
        ++at;
    }
}

} // namespace

Text joinTexts(std::string_view piece1, std::string_view piece2) {
    const std::array pieces{bytesOf(piece1), bytesOf(piece2)};
    return joinPieces(pieces);
}

Text joinTexts(std::string_view piece1, std::string_view piece2, std::string_view piece3) {
    const std::array pieces{bytesOf(piece1), bytesOf(piece2), bytesOf(piece3)};
    return joinPieces(pieces);
}

Text joinTexts(std::string_view piece1, std::string_view piece2, std::string_view piece3,
               std::string_view piece4) {
    const std::array pieces{bytesOf(piece1), bytesOf(piece2), bytesOf(piece3), bytesOf(piece4)};
    return joinPieces(pieces);
}

bool sameText(std::string_view a, std::string_view b) {
    return bytesOf(a) == bytesOf(b);
}

Text expandFieldText(std::string_view fieldText) {
    const std::string_view text = bytesOf(fieldText);
    if (text.empty()) {
        return {}; // no memory asked for
    }
    // Measure, then write into the one block.
    std::size_t length = 0;
    expandPieces(text,
                 [&](std::string_view piece) { length = addTextLengths(length, piece.size()); });
    Text expanded = allocateText(length);
    char* out = expanded.data();
    expandPieces(text,
                 [&](std::string_view piece) { out = std::copy(piece.begin(), piece.end(), out); });
    return expanded;
}

} // namespace wavoro
