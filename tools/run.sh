#!/usr/bin/env bash
# Builds Wavoro and runs it under wine: the product itself (build/win32/wavoro.exe) with wine's
# 32-bit half where this machine runs 32-bit programs, on its kernel or under QEMU's user-mode
# emulation (tools/win32-way.sh), otherwise its 64-bit twin (build/win64/wavoro.exe) under
# wine64. In $DISPLAY when there is one, else in Xvfb, where a picture of the window is saved
# to build/wavoro.png and the window closed again.
#   tools/run.sh --emulated   the product under wine's 32-bit half in the emulated PC
#                             (tools/emu/); its picture is saved to build/wavoro-win32.png.
#                             Slower: the PC is emulated (and the first time its image is made,
#                             which takes ten minutes or more).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [ "${1:-}" = --emulated ]; then
    "$root/tools/build.sh" --target wavoro win32
    "$root/tools/emu/run" "$root/tools/wine/screenshot" "$root/build/win32/wavoro.exe" \
        "$root/build/wavoro-win32.png"
    echo "run: Wavoro (32-bit) ran in the emulated PC; picture saved to build/wavoro-win32.png" >&2
    exit 0
fi

"$root/tools/setup.sh"
export WAVORO_SET_UP=1
. "$root/tools/win32-way.sh"
config=win64
if [ $win32_way != emulated ]; then
    config=win32
    echo "run: the product runs under wine's 32-bit half ($win32_why)" >&2
else
    echo "run: $win32_why, so the 64-bit twin runs (tools/run.sh --emulated runs the product)" >&2
fi
"$root/tools/build.sh" --target wavoro $config

. "$root/tools/wine/common.sh"
[ $config = win32 ] && export WAVORO_WINE_LOADER=$wine32_loader
if [ -n "${DISPLAY:-}" ]; then
    base=$("$root/tools/wine/prefix")
    prefix=$wine_cache/run-prefix-$(basename "$base")
    [ -d "$prefix" ] || copy_prefix "$base" "$prefix"
    export WINEPREFIX=$prefix
    exec "${WAVORO_WINE_LOADER:-$wine64_loader}" "$root/build/$config/wavoro.exe"
fi

"$root/tools/wine/screenshot" "$root/build/$config/wavoro.exe" "$root/build/wavoro.png"
echo "run: Wavoro ($config) ran in Xvfb; picture saved to build/wavoro.png" >&2
