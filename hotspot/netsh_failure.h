// The four netsh commands of the hotspot logic, the number each is started with, and the report
// shown when one of them ends with an exit code other than 0.
#pragma once

#include "hotspot/platform_services.h"
#include "hotspot/types.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace wavoro {

// What a netsh command is to do. Its value is the tag the command is started with, and the end
// of its process comes back with that tag: that is how an exit code finds its command.
enum class HotspotCommand : CommandTag { create = 1, close, start, stop };

[[nodiscard]] constexpr CommandTag tagOf(HotspotCommand command) {
    return static_cast<CommandTag>(command);
}

// The command a tag stands for; none for a tag no command is started with.
[[nodiscard]] std::optional<HotspotCommand> commandOfTag(CommandTag tag);

// What the command was to do, as the report names it ("创建无线热点" ...).
[[nodiscard]] std::string_view commandAction(HotspotCommand command);

// "netsh 未能" ACTION "（错误代码 " CODE "）。" CR LF "请以管理员身份运行本程序，并确认无线网卡
// 支持承载网络。", CODE the exit code as an unsigned decimal number. A new text; throws
// MemoryExhausted when it cannot be had.
[[nodiscard]] Text netshFailureMessage(HotspotCommand command, std::uint32_t exitCode);

} // namespace wavoro
