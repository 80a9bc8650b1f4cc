// The handler of MainWindow's created event.
#pragma once

namespace wavoro {

class SystemServices;

// The created event of MainWindow: writes the payloads, then attaches the skin.
void onMainWindowCreated(SystemServices& platform);

} // namespace wavoro
