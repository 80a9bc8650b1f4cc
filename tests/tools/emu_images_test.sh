#!/usr/bin/env bash
# The emulated PC's cache keeps only the image and prefix of the current keys once a new one is
# made, and removes nothing while an emulated PC runs. A private cache and lock in a temporary
# folder stand in for the machine's.
# Usage: emu_images_test.sh TOOLS_EMU_DIR
set -uo pipefail
emu_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export WAVORO_CACHE=$work/cache TMPDIR=$work
. "$emu_dir/common.sh"

failures=0
check() { # description condition...
    local what=$1
    shift
    if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}

fill() { # the current image with its prefix, an older prefix and two images of older keys
    rm -rf "$emu_cache"
    mkdir -p "$emu_image" "$emu_cache/image-0000older0000" "$emu_cache/image-1111older1111"
    touch "$emu_image/.done" "$emu_prefix" "$emu_image/prefix-0000older0000.img" \
        "$emu_cache/image-0000older0000/root.img"
}
current=("$emu_image/.done" "$emu_prefix")
older=("$emu_image/prefix-0000older0000.img" "$emu_cache/image-0000older0000" "$emu_cache/image-1111older1111")
all_there() { local f; for f in "$@"; do [ -e "$f" ] || return 1; done; }
none_there() { local f; for f in "$@"; do [ ! -e "$f" ] || return 1; done; }

fill
exec 8>"$emu_pc_lock"
flock 8
emu_remove_older_images 2>/dev/null
check "nothing removed while an emulated PC runs" all_there "${current[@]}" "${older[@]}"
exec 8>&-

emu_remove_older_images 2>/dev/null
check "the older images and prefix removed" none_there "${older[@]}"
check "the current image and prefix kept" all_there "${current[@]}"

[ $failures = 0 ]
