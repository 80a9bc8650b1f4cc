// The handler of MainWindow's created event.
#pragma once

namespace wavoro {

class PlatformServices;

// The created event of MainWindow: writes the payloads, then attaches the skin.
void onMainWindowCreated(PlatformServices& platform);

} // namespace wavoro
