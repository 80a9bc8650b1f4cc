// The skin engine's one export, as jedata.dll defines it (skin/engine/jedata.cpp, which
// includes this header, so the compiler holds the definition to this declaration) and as the
// program binds and calls it (startup/, platform/library_function.h): by this plain name, with
// two ANSI texts (the skin file's path, and one that is not used), returning 0 or the reason the
// file was refused (skin/skin_file.h, SkinError). In the 32-bit build it is stdcall: the callee
// removes its 8 bytes of arguments, and the program checks that it did.
// Free of windows.h, like the stack-checked call that makes the program's side of it.
#pragma once

#if defined(__i386__)
#define WAVORO_SKIN_EXPORT_CALL __attribute__((stdcall))
#else
#define WAVORO_SKIN_EXPORT_CALL
#endif

extern "C" int WAVORO_SKIN_EXPORT_CALL SkinH_AttachEx(const char* skinFile, const char* unused);

namespace wavoro::skin_export {

// What the program asks the system for: the library's file name and the export's name.
inline constexpr char libraryName[] = "jedata.dll";
inline constexpr char functionName[] = "SkinH_AttachEx";

// The export's type, for a pointer bound at run time.
using Function = decltype(&SkinH_AttachEx);

} // namespace wavoro::skin_export
