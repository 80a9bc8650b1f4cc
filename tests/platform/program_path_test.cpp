// The paths of the Windows platform, checked without Windows.
#include "platform/program_path.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

namespace wavoro {
namespace {

TEST(ProgramPath, DirectoryPartWithoutTrailingSeparator) {
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\Program Files\\Wavoro\\wavoro.exe", "C:\\Program Files\\Wavoro"},
        {"C:\\wavoro.exe", "C:\\"}, // the root keeps its separator to stay the root
        {"\\\\server\\share\\wavoro.exe", "\\\\server\\share"},
        {"Z:/build/win64/wavoro.exe", "Z:/build/win64"},
        {"wavoro.exe", ""},
    };
    for (const auto& [path, directory] : cases) {
        EXPECT_EQ(directoryOf(path), directory) << path;
    }
}

// A command's program comes from the system directory, whatever the command line says of where
// it is; a command that would have the system search for it elsewhere gets no program at all.
TEST(ProgramPath, CommandProgramFromTheSystemDirectory) {
    const char* const system = "C:\\Windows\\system32";
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {system, "netsh wlan start hostednetwork", "C:\\Windows\\system32\\netsh.exe"},
        {system, "netsh", "C:\\Windows\\system32\\netsh.exe"},
        {system, "netsh\twlan", "C:\\Windows\\system32\\netsh.exe"},
        {system, "NETSH.EXE wlan", "C:\\Windows\\system32\\NETSH.EXE"},
        {"C:\\", "netsh wlan", "C:\\netsh.exe"}, // a root keeps its one separator
        {system, "\"netsh\" wlan", ""},
        {system, ".\\netsh wlan", ""},
        {system, "C:\\Downloads\\netsh.exe wlan", ""},
        {system, "sub/netsh wlan", ""},
        {system, " netsh wlan", ""},
        {system, "", ""},
        {"", "netsh wlan", ""},
    };
    for (const auto& [directory, command, program] : cases) {
        EXPECT_EQ(systemProgramPath(directory, command), program) << directory << " | " << command;
    }
}

} // namespace
} // namespace wavoro
