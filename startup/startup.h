// The life of the process: programMain and the created handler of MainWindow. What runs between
// start and end, the window, the hotspot logic and the services they are given, is put together
// in Program (program.h).
#pragma once

namespace wavoro {

class PlatformServices;

// Runs start-up, the message loop and the clean-up; returns 0 when the loop has ended.
int programMain();

// The created event of MainWindow: writes the payloads, then attaches the skin.
void onMainWindowCreated(PlatformServices& platform);

} // namespace wavoro
