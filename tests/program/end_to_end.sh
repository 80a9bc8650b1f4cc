#!/usr/bin/env bash
# Runs tests/program/end_to_end.py (or the start-up benchmark with --bench, or the start-up
# trace of the traced builds with --trace) with wine's environment: code page 936, the cached
# base prefix, and Xvfb when no DISPLAY is set.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
. "$root/tools/wine/common.sh"

base=$("$root/tools/wine/prefix") || exit 1
mkdir -p "$wine_runs"
export WAVORO_BASE_PREFIX=$base WAVORO_WINE_RUNS=$wine_runs WAVORO_WINE_LOADER=$wine_loader
export WAVORO_WINE64_LOADER=$wine64_loader

xvfb_pid=""
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null' EXIT
if [ -z "${DISPLAY:-}" ]; then start_xvfb || exit 1; fi

script=$here/end_to_end.py
if [ "${1:-}" = --bench ]; then
    shift
    script=$here/bench_startup.py
elif [ "${1:-}" = --trace ]; then
    shift
    script=$here/trace_startup.py
fi
python3 -u "$script" "$@"
