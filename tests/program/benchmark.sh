#!/usr/bin/env bash
# The start-up benchmark in one command (a benchmark, not a test): builds what it measures, then
# times the start until the window is visible against the least one-window program and the
# least program taking the same system steps, started alternately, for the 32-bit product where
# its tests run (with wine's 32-bit half on this machine where its kernel runs 32-bit programs or
# QEMU's user-mode emulation runs them for it, otherwise inside the emulated PC:
# tools/win32-way.sh, WAVORO_EMULATED=1 takes the PC) and for the 64-bit twin under wine64
# here; prints both ratios, the memory of the programs once their windows show, and the sizes
# of the product, its skin engine and its skin file.
#   tests/program/benchmark.sh [RUNS]     RUNS per program and place, at least 10 (default 20:
#                                         medians of ten move by several per cent between runs)
# With --trace, also prints in both places the start-up trace of the traced builds (5 runs):
#   tests/program/benchmark.sh --trace [RUNS]
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root" || exit 1
if [ "${1:-}" = --in ]; then
    # One place, here or inside the emulated PC: --in CONFIG RUNS TRACE
    # The 32-bit build has the probe built for 64 bits too: on a 64-bit system the programs are
    # started by it, as the system's own 64-bit shell starts them there. A launcher of 32 bits
    # would add its own emulation to the times, where this machine emulates 32-bit programs.
    b=build/$2
    probes=(--probe "$b/startup_probe.exe")
    [ -f "$b/tests/program/probe64.exe" ] && probes+=(--probe64 "$b/tests/program/probe64.exe")
    tests/program/end_to_end.sh --bench --program "$b/wavoro.exe" \
        --minimal "$b/minimal_window.exe" --steps "$b/same_steps_window.exe" "${probes[@]}" --runs "$3" || exit 1
    if [ "$4" = 1 ]; then
        echo
        tests/program/end_to_end.sh --trace --traced "$b/traced" "${probes[@]}" --runs 5 || exit 1
    fi
    exit 0
fi

trace=0
if [ "${1:-}" = --trace ]; then
    trace=1
    shift
fi
runs=${1:-20}
if [ "$runs" -lt 10 ]; then
    echo "benchmark: at least 10 runs each" >&2
    exit 2
fi

targets=(wavoro jedata startup_probe minimal_window same_steps_window)
[ $trace = 1 ] && targets+=(wavoro_traced jedata_traced minimal_window_traced same_steps_window_traced)
for config in win32 win64; do
    tools/build.sh --target wavoro "$config" >/dev/null || exit 1
    cmake --build "build/$config" -j 2 --target "${targets[@]}" >/dev/null || exit 1
done

out=$(mktemp -d "${TMPDIR:-/tmp}/wavoro-bench.XXXXXX")
trap 'rm -rf "$out"' EXIT
. tools/win32-way.sh
. tools/wine/common.sh
if [ "$win32_way" != emulated ]; then
    product_place="wine's 32-bit half here ($win32_way), 32-bit product"
    echo "== the 32-bit product under wine's 32-bit half here ($win32_why)"
    WAVORO_WINE_LOADER=$wine32_loader tests/program/benchmark.sh --in win32 "$runs" $trace | tee "$out/win32"
    [ "${PIPESTATUS[0]}" = 0 ] || exit 1
else
    product_place="emulated PC, 32-bit product"
    echo "== the 32-bit product in the emulated PC ($win32_why)"
    tools/emu/run tests/program/benchmark.sh --in win32 "$runs" $trace | tee "$out/win32"
    [ "${PIPESTATUS[0]}" = 0 ] || exit 1
fi
echo
echo "== the 64-bit twin under wine64"
tests/program/benchmark.sh --in win64 "$runs" $trace | tee "$out/win64"
[ "${PIPESTATUS[0]}" = 0 ] || exit 1

echo
echo "== summary"
for config in win32 win64; do
    place=$([ $config = win32 ] && echo "$product_place" || echo "wine64, 64-bit twin")
    echo "ratio ($place): $(grep -o 'ratio of medians [0-9.]*' "$out/$config" | cut -d' ' -f4)"
    echo "  $(grep -o 'same steps / minimal window.*' "$out/$config")"
    echo "  $(grep -o 'wavoro / same steps, 95 %.*' "$out/$config")"
    echo "  $(grep -o "wavoro / same steps, median of the rounds' ratios.*" "$out/$config")"
    echo "  $(grep -o 'private bytes, wavoro over same steps.*' "$out/$config")"
done
for file in build/win32/wavoro.exe build/win32/jedata.dll build/skin/win8.she; do
    printf '%-24s %7d bytes\n' "$file" "$(stat -c %s "$file")"
done
