#!/usr/bin/env bash
# Inside the emulated PC: makes the base wine prefix (both halves) on the empty disk /dev/vdb,
# with the same script that makes the host's, and unmounts the disk cleanly.
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)

# Whether a process still holds something on the file system at $1: its working directory, its
# root, its program, an open file or a mapped one.
held() {
    local p link
    for p in /proc/[0-9]*; do
        for link in "$p"/cwd "$p"/root "$p"/exe "$p"/fd/*; do
            case $(readlink "$link" 2>/dev/null) in "$1" | "$1"/*) return 0 ;; esac
        done
        grep -qs " $1/" "$p/maps" && return 0
    done
    return 1
}

# wineserver -w returns once the server has gone, while wine's own processes (services, the
# desktop, the device host) may still be ending, each with files of the prefix open: the disk is
# unmounted once nothing holds it any more.
release_prefix() {
    local waited=0
    while held /prefix && [ $waited -lt 600 ]; do
        sleep 0.1
        waited=$((waited + 1))
    done
    umount /prefix
}

mkdir -p /prefix
mount /dev/vdb /prefix
trap release_prefix EXIT
export WAVORO_CACHE=/prefix
base=$("$root/tools/wine/prefix")
[ -d "$base/drive_c/windows/syswow64" ] || { echo "the prefix has no 32-bit half" >&2; exit 1; }
du -sh "$base"
