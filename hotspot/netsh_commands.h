// The program's netsh commands, each in one row of one table: the tag it is started with, its
// command text and what it was to do, as the box reporting its failure names it. The controller
// takes its command lines from here and the failure report its action names; a new command is a
// new HotspotCommand and its row.
#pragma once

#include "hotspot/platform_services.h"
#include "hotspot/texts.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace wavoro {

// What a netsh command is to do. Its value is the tag the command is started with, and the end
// of its process comes back with that tag: that is how an exit code finds its command.
enum class HotspotCommand : CommandTag { create = 1, close, start, stop };

[[nodiscard]] constexpr CommandTag tagOf(HotspotCommand command) {
    return static_cast<CommandTag>(command);
}

struct NetshCommand {
    HotspotCommand command;
    // A whole command line; for create and close, the head that the expanded name, keySeparator
    // and the expanded password follow.
    std::string_view text;
    // What the command was to do, as the failure report names it.
    std::string_view action;
};

// Between the name and the password of the create and close commands.
inline constexpr std::string_view keySeparator = "  key=";

// In tag order, from 1 on: the row of a command is at its tag minus 1.
inline constexpr std::array<NetshCommand, 4> netshCommands{{
    {HotspotCommand::create,
     "netsh wlan set hostednetwork mode=allow ssid=", createHotspotCaption}, // 创建无线热点
    {HotspotCommand::close,
     "netsh wlan set hostednetwork mode=disallow ssid=", closeHotspotCaption}, // 关闭无线热点
    {HotspotCommand::start, "netsh wlan start hostednetwork",
     // 启动无线热点
     "\xc6\xf4\xb6\xaf\xce\xde\xcf\xdf\xc8\xc8\xb5\xe3"},
    {HotspotCommand::stop, "netsh wlan stop hostednetwork",
     // 停止无线热点
     "\xcd\xa3\xd6\xb9\xce\xde\xcf\xdf\xc8\xc8\xb5\xe3"},
}};

[[nodiscard]] constexpr const NetshCommand& netshCommand(HotspotCommand command) {
    return netshCommands[static_cast<std::size_t>(tagOf(command) - 1)];
}

namespace detail {
constexpr bool inTagOrder() {
    for (std::size_t i = 0; i < netshCommands.size(); ++i) {
        if (tagOf(netshCommands[i].command) != i + 1) {
            return false;
        }
    }
    return true;
}
} // namespace detail
static_assert(detail::inTagOrder(), "netshCommands: the row of a command is at its tag minus 1");

} // namespace wavoro
