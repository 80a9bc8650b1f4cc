// The address a subclass chain puts in a window's procedure slot: a few bytes of code of its
// own, outside the module's image, that jump to the chain's relay. Whatever is put in front of
// the chain later keeps this address as the procedure it hands on to. When the chain has to go
// while something covers it (its last procedure detached, or its module released), the entry is
// rewritten to hand every message straight on to the procedure that came before the chain, and
// stays so for the rest of the process: nothing that covers it ever calls into a module that
// may be gone. The code lives in an executable heap of the module's that is never destroyed.
#pragma once

#include <windows.h>

namespace wavoro::subclass {

// A new entry that jumps to `relay`; null when no memory could be had.
WNDPROC newEntry(WNDPROC relay);

// Frees an entry that no window's slot and no procedure holds any more.
void freeEntry(WNDPROC entry);

// Turns the entry, for good, into a hand-on to `previous` through user32's CallWindowProcW (or
// CallWindowProcA when not `unicode`), as a chain without procedures would do; it is never
// freed.
void handOnForGood(WNDPROC entry, WNDPROC previous, bool unicode);

} // namespace wavoro::subclass
