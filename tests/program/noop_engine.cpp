// A jedata.dll whose SkinH_AttachEx does nothing: the window as it looks without the skin,
// for comparison with the skinned one.
#include "common/skin_export.h"

extern "C" __declspec(dllexport) int WAVORO_SKIN_EXPORT_CALL
    SkinH_AttachEx(const char* /*skinFile*/, const char* /*second*/) {
    return 0;
}
