// Chained subclassing: procedures put in front of a window's own procedure, each with an id and
// a value of its own, called newest first, each handing on with passOn. The program watches its
// system controls this way and the skin engine dresses windows this way.
//
// Each module that compiles this file keeps its own chain per window: a list under a window
// property named after the module, and one relay procedure of the module's, entered through a
// few bytes of code of the chain's own in the window's procedure slot (its entry,
// window_subclass_entry.h). The relay keeps the window's character set (the slot is set, and
// the relay hands on, with the A or W calls as the window was) and counts the calls under way,
// so that:
//   - a procedure may detach itself, or another, while messages are on their way through it
//     (a detached procedure is skipped at once and freed when the last call has returned);
//   - a window destroyed inside one of its own messages gives its chain up when that message
//     has returned;
//   - when the last procedure goes, the chain goes: the slot gets back what it held before,
//     or, when something was put in front of the chain after it (another module's chain, or a
//     plain SetWindowLongPtr) and so cannot be taken out from under it, the entry hands every
//     message straight on to what came before the chain, for the rest of the process. So
//     procedures may be detached in any order, and a library released while its procedures
//     are covered leaves nothing behind that calls into it.
// Chains are for windows of the calling thread, and nothing here may be reached by an exception
// (procedures catch their own).
#pragma once

#include <windows.h>

namespace wavoro::subclass {

// A procedure in the chain: the message, then its id and value from attach.
using Procedure = LRESULT(CALLBACK*)(HWND, UINT, WPARAM, LPARAM, UINT_PTR id, DWORD_PTR value);

// Puts `procedure` with `id` in front of the window's procedures; when that pair is there
// already, only its value changes. False when the window is not one of this thread's, or when
// memory, the property or the procedure slot could not be had (nothing then changes).
bool attach(HWND hwnd, Procedure procedure, UINT_PTR id, DWORD_PTR value);

// Takes the pair out of the chain; false when it is not there.
bool detach(HWND hwnd, Procedure procedure, UINT_PTR id);

// From inside a procedure of the chain: the message handed to the next one, and at the end to
// the window's own procedure.
LRESULT passOn(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace wavoro::subclass
