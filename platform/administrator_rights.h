// Whether the process runs with administrator rights: its token has the Administrators group
// enabled, or the token is elevated. With them, the skin engine is loaded only from the file the
// program wrote into the Windows directory (windows_platform.cpp): a library of that name lying
// in the program's directory, a download folder perhaps, would otherwise run as administrator.
//
// A program of the tests links a definition of its own in place of this one
// (tests/program/without_rights.cpp), to run as a user without those rights.
#pragma once

namespace wavoro {

[[nodiscard]] bool hasAdministratorRights() noexcept;

} // namespace wavoro
