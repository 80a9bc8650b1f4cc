#!/usr/bin/env bash
# Builds the 64-bit program and runs it: under wine64 (the 64-bit build) on Linux, in $DISPLAY
# when there is one, else in Xvfb, where a screenshot is saved to build/wavoro.png and the
# window is closed again.
#   tools/run.sh --emulated   the product itself (build/win32/wavoro.exe) under wine's 32-bit
#                             half in the emulated PC (tools/emu/); its screenshot is saved to
#                             build/wavoro-win32.png. Slower: the PC is emulated (and the first
#                             time its image is made, which takes ten minutes or more).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [ "${1:-}" = --emulated ]; then
    "$root/tools/build.sh" --target wavoro win32
    "$root/tools/emu/run" "$root/tools/wine/screenshot" "$root/build/win32/wavoro.exe" \
        "$root/build/wavoro-win32.png"
    echo "run: Wavoro (32-bit) ran in the emulated PC; screenshot saved to build/wavoro-win32.png" >&2
    exit 0
fi

"$root/tools/build.sh" --target wavoro win64

. "$root/tools/wine/common.sh"
if [ -n "${DISPLAY:-}" ]; then
    base=$("$root/tools/wine/prefix")
    prefix=$wine_cache/run-prefix
    [ -d "$prefix" ] || copy_prefix "$base" "$prefix"
    export WINEPREFIX=$prefix
    exec "$wine_loader" "$root/build/win64/wavoro.exe"
fi

"$root/tools/wine/screenshot" "$root/build/win64/wavoro.exe" "$root/build/wavoro.png"
echo "run: Wavoro ran in Xvfb; screenshot saved to build/wavoro.png" >&2
