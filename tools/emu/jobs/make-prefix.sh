#!/usr/bin/env bash
# Inside the emulated PC: makes the base wine prefix (both halves) on the empty disk /dev/vdb,
# with the same script that makes the host's, and unmounts the disk cleanly.
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
mkdir -p /prefix
mount /dev/vdb /prefix
trap 'umount /prefix' EXIT
export WAVORO_CACHE=/prefix
base=$("$root/tools/wine/prefix")
[ -d "$base/drive_c/windows/syswow64" ] || { echo "the prefix has no 32-bit half" >&2; exit 1; }
du -sh "$base"
