# Shared part of the two MinGW-w64 toolchain files; WAVORO_TRIPLE is set by the includer.
set(CMAKE_C_COMPILER ${WAVORO_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${WAVORO_TRIPLE}-g++)
set(CMAKE_RC_COMPILER ${WAVORO_TRIPLE}-windres)
set(CMAKE_AR ${WAVORO_TRIPLE}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${WAVORO_TRIPLE}-ranlib CACHE FILEPATH "")

set(CMAKE_FIND_ROOT_PATH /usr/${WAVORO_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# Every binary is self-contained: no libgcc/libstdc++/winpthread DLLs beside it. Modules too
# (the tests' stand-in libraries): a 32-bit one would otherwise need libgcc_s_dw2-1.dll, which
# no system has, and could never be loaded.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Windows-side tests run under wine: the 64-bit build under wine64, the 32-bit build under
# wine's 32-bit half, on this machine where it runs 32-bit programs (on its kernel or under
# QEMU's user-mode emulation) and otherwise inside the emulated PC (tools/win32-way.sh,
# tools/emu/test-win32).
if(WAVORO_TRIPLE STREQUAL "x86_64-w64-mingw32")
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/wine/run)
else()
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/wine/run32)
endif()

# Small binaries: unused functions and data are dropped, symbols stripped.
set(CMAKE_C_FLAGS_INIT "-ffunction-sections -fdata-sections")
set(CMAKE_CXX_FLAGS_INIT "-ffunction-sections -fdata-sections")
set(CMAKE_EXE_LINKER_FLAGS_MINSIZEREL_INIT "-Wl,--gc-sections -s")
set(CMAKE_SHARED_LINKER_FLAGS_MINSIZEREL_INIT "-Wl,--gc-sections -s")
set(CMAKE_MODULE_LINKER_FLAGS_MINSIZEREL_INIT "-Wl,--gc-sections -s")
