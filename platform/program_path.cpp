/*
 * Builds paths from plain strings without touching the file system: the directory part of a file
 * path, and the system-directory path of the program that runs a command.
 */
#include "platform/program_path.h"

#include <algorithm>
#include <cctype>

namespace wavoro {

std::string directoryOf(std::string_view filePath) {
    const std::size_t slash = filePath.find_last_of("\\/");
    if (slash == std::string_view::npos) {
        return {};
    }
    std::string_view directory = filePath.substr(0, slash);
    // For "C:\x" the slash is at index 2, so "C:\" is returned with its separator; for "\x" the
    // result is "".
    if (directory.size() == 2 && directory[1] == ':') {
        return std::string(filePath.substr(0, slash + 1));
    }
    return std::string(directory);
}

namespace {

bool endsWithExe(std::string_view word) {
    constexpr std::string_view exe = ".exe";
    // Only the word's letters are lowered: "NETSH.EXE" matches. A bare ".exe" does not count,
    // since the word must be longer than the suffix.
    return word.size() > exe.size() &&
           std::equal(exe.begin(), exe.end(), word.end() - exe.size(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

std::string systemProgramPath(std::string_view systemDirectory, std::string_view commandLine) {
    const std::string_view word = commandLine.substr(0, commandLine.find_first_of(" \t"));
    if (systemDirectory.empty() || word.empty() ||
        word.find_first_of("\"\\/:") != std::string_view::npos) {
        return {};
    }
    std::string path(systemDirectory);
    if (path.back() != '\\' && path.back() != '/') {
        path += '\\';
    }
    path += word;
    if (!endsWithExe(word)) {
        path += ".exe";
    }
    return path;
}

} // namespace wavoro
