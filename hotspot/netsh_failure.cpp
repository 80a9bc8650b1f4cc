/*
 * Turns a command tag back into its netsh command by the table, and builds a failure report by
 * measuring its seven pieces, allocating once and copying the pieces in order.
 */
#include "hotspot/netsh_failure.h"

#include "hotspot/text_allocation.h"
#include "hotspot/texts.h"

#include <array>
#include <charconv>
#include <initializer_list>

namespace wavoro {

std::optional<HotspotCommand> commandOfTag(CommandTag tag) {
    // Tags start at 1, so 0 and any tag past the table's four rows name no command; tag 5 gives
    // none.
    if (tag == 0 || tag > netshCommands.size()) {
        return std::nullopt;
    }
    return netshCommands[tag - 1].command;
}

std::string_view commandAction(HotspotCommand command) {
    return netshCommand(command).action;
}

Text netshFailureMessage(HotspotCommand command, std::uint32_t exitCode) {
    std::array<char, 10> digits{}; // 4294967295 at most
    // The buffer holds every 32-bit value, so to_chars always succeeds and ptr marks the digits'
    // end; exit code 0 gives "0".
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), exitCode).ptr;
    const std::string_view code(digits.data(), static_cast<std::size_t>(end - digits.data()));

    const std::initializer_list<std::string_view> pieces = {
        netshFailedHead, commandAction(command), exitCodeHead, code, exitCodeTail,
        lineBreak,       netshFailedAdvice};
    // The total is summed with addTextLengths, so an overflowing length throws before any
    // allocation.
    std::size_t length = 0;
    for (const std::string_view piece : pieces) {
        length = addTextLengths(length, piece.size());
    }
    Text message = allocateText(length);
    std::size_t at = 0;
    // Each piece overwrites its own bytes of the zero-filled text, and at ends exactly at length.
    for (const std::string_view piece : pieces) {
        message.replace(at, piece.size(), piece);
        at += piece.size();
    }
    return message;
}

} // namespace wavoro
