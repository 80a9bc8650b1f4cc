// The library the same-steps program carries, writes into the Windows directory and binds as
// Wavoro binds its skin engine: built as the engine is, with the engine's one export, which asks
// the system for what the engine must ask before its own work (the system library it loads,
// dwmapi.dll, by its full path in the system directory) and for nothing else.
#include "common/skin_export.h"
#include "common/system_library.h"

extern "C" __declspec(dllexport) int WAVORO_SKIN_EXPORT_CALL
    SkinH_AttachEx(const char* /*skinFile*/, const char* /*second*/) {
    return wavoro::loadSystemLibrary("dwmapi.dll") != nullptr ? 0 : 1;
}
