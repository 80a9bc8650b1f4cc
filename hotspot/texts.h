// The fixed texts of the program, as the code page 936 (GBK) bytes that go into a control or a
// box, grouped by where they show, and the fixed values of the hotspot logic. Chinese texts are
// spelled as byte escapes, the text beside them, so that every compiler produces the same bytes.
// Only the form's own captions and names are kept with the form (window/form_values.h and .cpp),
// and the netsh commands' texts, their command lines and action names, with the commands
// (hotspot/netsh_commands.h). Portable and on the floor just above common/, so that every
// folder of the program can include it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace wavoro {

// Status lines shown in the two labels after a hotspot has been created.
// 您已创建
inline constexpr std::string_view createdLineHead = "\xc4\xfa\xd2\xd1\xb4\xb4\xbd\xa8";
// 无线热点
inline constexpr std::string_view createdLineTail = "\xce\xde\xcf\xdf\xc8\xc8\xb5\xe3";
// 热点密码为： (ends in the full-width colon A3 BA)
inline constexpr std::string_view passwordLineHead =
    "\xc8\xc8\xb5\xe3\xc3\xdc\xc2\xeb\xce\xaa\xa3\xba";

// createButton captions; only closeHotspotCaption selects the close procedure. They also name
// the create and close commands in the failure report.
// 创建无线热点
inline constexpr std::string_view createHotspotCaption =
    "\xb4\xb4\xbd\xa8\xce\xde\xcf\xdf\xc8\xc8\xb5\xe3";
// 关闭无线热点
inline constexpr std::string_view closeHotspotCaption =
    "\xb9\xd8\xb1\xd5\xce\xde\xcf\xdf\xc8\xc8\xb5\xe3";

// wifiButton captions; only stopWifiCaption selects stopping.
// 启动WIFI
inline constexpr std::string_view wifiReadyCaption = "\xc6\xf4\xb6\xaf\x57\x49\x46\x49";
// 停止WIFI: the caption while a close keeps the button disabled, until the next create; it is not
// stopWifiCaption and would not select stopping.
inline constexpr std::string_view wifiDisabledCaption = "\xcd\xa3\xd6\xb9\x57\x49\x46\x49";
// 停止
inline constexpr std::string_view stopWifiCaption = "\xcd\xa3\xd6\xb9";
// 启动
inline constexpr std::string_view startWifiCaption = "\xc6\xf4\xb6\xaf";

// Label captions after a close.
// 无线热点已关闭！ (ends in a full-width exclamation mark)
inline constexpr std::string_view closedNameCaption =
    "\xce\xde\xcf\xdf\xc8\xc8\xb5\xe3\xd2\xd1\xb9\xd8\xb1\xd5\xa3\xa1";
inline constexpr std::string_view closedPasswordCaption = "  ";

// Caption of the program's message boxes, those below: 信息：
inline constexpr std::string_view messageCaption = "\xd0\xc5\xcf\xa2\xa3\xba";

// Box messages for a refused create.
// 名称不长度不能小于8位，请重新输入！
inline constexpr std::string_view shortNameMessage =
    "\xc3\xfb\xb3\xc6\xb2\xbb\xb3\xa4\xb6\xc8\xb2\xbb\xc4\xdc\xd0\xa1\xd3\xda\x38"
    "\xce\xbb\xa3\xac\xc7\xeb\xd6\xd8\xd0\xc2\xca\xe4\xc8\xeb\xa3\xa1";
// 密码长度不能小于8位，请重新输入！
inline constexpr std::string_view shortPasswordMessage =
    "\xc3\xdc\xc2\xeb\xb3\xa4\xb6\xc8\xb2\xbb\xc4\xdc\xd0\xa1\xd3\xda\x38"
    "\xce\xbb\xa3\xac\xc7\xeb\xd6\xd8\xd0\xc2\xca\xe4\xc8\xeb\xa3\xa1";

// Box message for a command line that could not be started; the click changes nothing.
// 无法运行 netsh 命令，请检查后重试！
inline constexpr std::string_view commandNotRunMessage =
    "\xce\xde\xb7\xa8\xd4\xcb\xd0\xd0 netsh \xc3\xfc\xc1\xee\xa3\xac"
    "\xc7\xeb\xbc\xec\xb2\xe9\xba\xf3\xd6\xd8\xca\xd4\xa3\xa1";

// The box reporting a netsh command that ended with an exit code other than 0:
//   netsh 未能 ACTION（错误代码 CODE）。 CR LF
//   请以管理员身份运行本程序，并确认无线网卡支持承载网络。
// netsh 未能
inline constexpr std::string_view netshFailedHead = "netsh \xce\xb4\xc4\xdc";
// （错误代码 (a full-width opening parenthesis, then a space)
inline constexpr std::string_view exitCodeHead = "\xa3\xa8\xb4\xed\xce\xf3\xb4\xfa\xc2\xeb ";
// ）。
inline constexpr std::string_view exitCodeTail = "\xa3\xa9\xa1\xa3";
// 请以管理员身份运行本程序，并确认无线网卡支持承载网络。
inline constexpr std::string_view netshFailedAdvice =
    "\xc7\xeb\xd2\xd4\xb9\xdc\xc0\xed\xd4\xb1\xc9\xed\xb7\xdd\xd4\xcb\xd0\xd0\xb1\xbe"
    "\xb3\xcc\xd0\xf2\xa3\xac\xb2\xa2\xc8\xb7\xc8\xcf\xce\xde\xcf\xdf\xcd\xf8\xbf\xa8"
    "\xd6\xa7\xb3\xd6\xb3\xd0\xd4\xd8\xcd\xf8\xc2\xe7\xa1\xa3";
// ACTION, what the command was to do, is its row's in the table of netsh commands
// (hotspot/netsh_commands.h).

// The runtime error's box, which ends the program. Its text is runtimeErrorHead and two line
// breaks; for a code other than 0 runtimeErrorCodeHead, the code in decimal and two line breaks;
// then runtimeErrorMessageHead, the message and one line break (lineBreak and doubleLineBreak,
// with the field-text transform's values below).
// 错误, the caption
inline constexpr std::string_view runtimeErrorCaption = "\xb4\xed\xce\xf3";
// 运行时出错!
inline constexpr std::string_view runtimeErrorHead = "\xd4\xcb\xd0\xd0\xca\xb1\xb3\xf6\xb4\xed!";
// 错误代码：
inline constexpr std::string_view runtimeErrorCodeHead = "\xb4\xed\xce\xf3\xb4\xfa\xc2\xeb\xa3\xba";
// 错误信息：
inline constexpr std::string_view runtimeErrorMessageHead =
    "\xb4\xed\xce\xf3\xd0\xc5\xcf\xa2\xa3\xba";

// The runtime error's messages. Exhausted memory: 分配 %d 字节内存失败! ; %d stands for the
// requested byte count.
inline constexpr std::string_view allocationFailedMessage =
    "\xb7\xd6\xc5\xe4 %d \xd7\xd6\xbd\xda\xc4\xda\xb4\xe6\xca\xa7\xb0\xdc!";
// The head of the message for any other exception that reaches the runtime, 未处理的异常： ;
// the exception's own description follows.
inline constexpr std::string_view unhandledExceptionMessage =
    "\xce\xb4\xb4\xa6\xc0\xed\xb5\xc4\xd2\xec\xb3\xa3\xa3\xba";
// The main window that could not be built: 载入启动窗口失败
inline constexpr std::string_view startWindowFailedMessage =
    "\xd4\xd8\xc8\xeb\xc6\xf4\xb6\xaf\xb4\xb0\xbf\xda\xca\xa7\xb0\xdc";

// The runtime error's messages for the library function that attaches the skin. A library or
// an export that cannot be found: 无法找到指定DLL库文件“%s”中的输出命令“%s” ; the library's
// name goes into the first %s, the export's into the second.
inline constexpr std::string_view missingFunctionMessage =
    "\xce\xde\xb7\xa8\xd5\xd2\xb5\xbd\xd6\xb8\xb6\xa8"
    "DLL"
    "\xbf\xe2\xce\xc4\xbc\xfe\xa1\xb0%s\xa1\xb1\xd6\xd0\xb5\xc4\xca\xe4\xb3\xf6\xc3\xfc\xc1\xee"
    "\xa1\xb0%s\xa1\xb1";
// The stack pointer not where it was after the call: 调用DLL命令后发现堆栈错误
inline constexpr std::string_view stackErrorMessage =
    "\xb5\xf7\xd3\xc3"
    "DLL"
    "\xc3\xfc\xc1\xee\xba\xf3\xb7\xa2\xcf\xd6\xb6\xd1\xd5\xbb\xb4\xed\xce\xf3";

// Measured, never shown: the character whose height in an edit box's font, with the box's
// edges, is the least height of the box. 吴
inline constexpr std::string_view textHeightSample = "\xce\xe2";

// Colour of both status labels after a create or a close: 0x00BBGGRR, a dark red.
inline constexpr std::uint32_t statusTextColour = 0x000080;

// Fewest bytes a network name or password may have, counted on the text as typed.
inline constexpr std::size_t minimumFieldLength = 8;

// Markers and replacements of the field-text transform.
inline constexpr char straightQuoteMarker = '`';
inline constexpr char straightQuote = '"';
inline constexpr char curlyQuoteMarker = '~';
inline constexpr std::string_view openingCurlyQuote = "\xa1\xb0"; // “
inline constexpr std::string_view closingCurlyQuote = "\xa1\xb1"; // ”
inline constexpr char escapePrefix = '%';
inline constexpr std::string_view lineBreak = "\r\n";
inline constexpr std::string_view doubleLineBreak = "\r\n\r\n";
inline constexpr std::string_view emptyValueMarker = "(\xbf\xd5)"; // (空)
// What the first value escape becomes: %s, %d and %f the bare marker, %t and %T quoted.
inline constexpr std::string_view emptyValueQuoted = "\"(\xbf\xd5)\"";                  // "(空)"
inline constexpr std::string_view emptyValueCurlyQuoted = "\xa1\xb0(\xbf\xd5)\xa1\xb1"; // “(空)”

} // namespace wavoro
