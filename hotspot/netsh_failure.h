// The report shown when one of the netsh commands of the hotspot logic (their table:
// hotspot/netsh_commands.h) ends with an exit code other than 0, and the command a tag stands
// for.
#pragma once

#include "hotspot/netsh_commands.h"
#include "hotspot/platform_services.h"
#include "hotspot/types.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace wavoro {

// The command a tag stands for, by the table; none for a tag no command is started with.
[[nodiscard]] std::optional<HotspotCommand> commandOfTag(CommandTag tag);

// What the command was to do, as the report names it ("创建无线热点" ...): its row's action.
[[nodiscard]] std::string_view commandAction(HotspotCommand command);

// "netsh 未能" ACTION "（错误代码 " CODE "）。" CR LF "请以管理员身份运行本程序，并确认无线网卡
// 支持承载网络。", CODE the exit code as an unsigned decimal number. A new text; throws
// MemoryExhausted when it cannot be had.
[[nodiscard]] Text netshFailureMessage(HotspotCommand command, std::uint32_t exitCode);

} // namespace wavoro
