#include "startup/on_main_window_created.h"

#include "common/startup_trace.h"
#include "hotspot/platform_services.h"
#include "payloads/payloads.h"

namespace wavoro {

// Runs while the window is still hidden: the skin engine is written first, then the skin
// file it is about to read, then the engine restyles the program's windows. Every result is
// ignored: a file that cannot be written leaves whatever is already there. All of it in this
// copy's turn: another copy started at the same moment writes or loads the engine before or
// after, never while this one writes it.
void onMainWindowCreated(SystemServices& platform) {
    platform.beginStartTurn();
    const struct TurnEnd {
        SystemServices& platform;
        ~TurnEnd() { platform.endStartTurn(); }
    } turnEnd{platform};
    platform.writeBytesToFile(payloads::skinEnginePath, {&payloads::skinEngineBlob, 1});
    trace::mark("file written: C:\\Windows\\jedata.dll");
    platform.writeBytesToFile(payloads::skinFilePath, {&payloads::skinFileBlob, 1});
    trace::mark("file written: C:\\Windows\\win8.she");
    platform.attachSkin(payloads::skinFilePath, payloads::emptyText);
    trace::mark("skin attached (SkinH_AttachEx returned)");
}

} // namespace wavoro
