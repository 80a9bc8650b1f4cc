// Paths of programs: the program directory, the directory part of the program's own path, and
// the program file that runs a command line, always taken from the system directory.
#pragma once

#include <string>
#include <string_view>

namespace wavoro {

// The directory part of a file path, without a trailing separator except for a drive's root
// ("C:\"), which keeps it so that it still names the root; "" for a bare file name.
[[nodiscard]] std::string directoryOf(std::string_view filePath);

// The program file that runs `commandLine`: the command's first word (up to the first blank)
// in `systemDirectory`, with ".exe" added unless the word ends with it ("netsh wlan ..." in
// "C:\Windows\system32" gives "C:\Windows\system32\netsh.exe"). Commands are started with this
// path as the program, so the system never looks for the program in the program's own
// directory or the current one, where anybody may have put a file of the same name. "" when
// there is no system directory or no first word, or when that word is quoted or is a path of its
// own: no such command is to be run from anywhere.
[[nodiscard]] std::string systemProgramPath(std::string_view systemDirectory,
                                            std::string_view commandLine);

} // namespace wavoro
