// The turn that copies of the program started together take, from the first write of the files
// they carry to the skin engine's load (SystemServices::beginStartTurn): a named mutex, one for
// every session, as the Windows directory is one for the whole machine. A copy waits for it at
// most startTurnWait; then, or when the mutex cannot be made or opened, it starts without its
// turn, as it would without other copies.
#pragma once

#include <windows.h>

namespace wavoro {

inline constexpr char startTurnName[] = "Global\\Wavoro.StartTurn";
// The longest a copy's write and load can take on a loaded machine, with room to spare: only a
// copy that hangs, or another program holding the name, keeps the next one waiting that long.
inline constexpr DWORD startTurnWait = 10000;

} // namespace wavoro
