// The life of the process: programMain (program_main.h) and the created handler of MainWindow
// (on_main_window_created.h). What runs between start and end, the window, the hotspot logic and
// the services they are given, is put together in Program (program.h).
#pragma once

#include "startup/on_main_window_created.h"
#include "startup/program_main.h"
