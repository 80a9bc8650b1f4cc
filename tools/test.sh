#!/usr/bin/env bash
# The one test command: installs what is missing, builds every configuration, checks the
# formatting and that a second build in another folder gives the same bytes, and runs every
# test: native, under ASan/UBSan with the fuzzers, the Windows tests of the 64-bit build under
# wine64 in Xvfb, and those of the 32-bit build, the product, under wine's 32-bit half: on this
# machine where its kernel runs 32-bit programs, or where QEMU's user-mode emulation runs them
# for it, and otherwise in the emulated PC (tools/win32-way.sh says which, and why, once
# tools/setup.sh has set up what it can; WAVORO_EMULATED=1 takes the PC). Ends with the seconds
# of each phase and a line "tests: N passed, M failed".
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root" || exit 1

passed=0
failed=0
phases=()
# phase NAME COMMAND...: runs the command and notes its seconds under NAME; returns its status.
phase() {
    local name=$1 started=$SECONDS status
    shift
    "$@"
    status=$?
    phases+=("$(printf '%5d s  %s' $((SECONDS - started)) "$name")")
    return $status
}
report() {
    echo "== where the time went" >&2
    printf '%s\n' "${phases[@]}" >&2
    printf '%5d s  in all\n' "$SECONDS" >&2
    echo "tests: $passed passed, $failed failed"
    [ "$failed" = 0 ]
    exit
}
# count LABEL COMMAND...: runs a CTest-like command and adds its summary line to the counts.
count() {
    local label=$1 log summary total bad
    shift
    log=$(mktemp)
    "$@" 2>&1 | tee "$log"
    summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)
    if [ -n "$summary" ]; then
        total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary")
        bad=$(sed -E 's/.*passed, ([0-9]+) tests? failed.*/\1/' <<<"$summary")
        passed=$((passed + total - bad))
        failed=$((failed + bad))
    elif ! grep -q 'No tests were found' "$log"; then
        echo "$label: no test summary" >&2
        failed=$((failed + 1))
    fi
    rm -f "$log"
}
# check LABEL COMMAND...: one test that passes when the command does.
check() {
    local label=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
    else
        echo "$label: failed (above)" >&2
        failed=$((failed + 1))
    fi
}

phase setup "$root/tools/setup.sh" || { failed=1; report; }
export WAVORO_SET_UP=1
. "$root/tools/win32-way.sh"
case $win32_way in
native) where="on this machine, natively" ;;
user-mode) where="on this machine, under QEMU's user-mode emulation" ;;
*) where="in the emulated PC" ;;
esac
echo "== the 32-bit build runs $where: $win32_why" >&2
# The suites other than the native one spend most of their time waiting: the fuzzers under the
# sanitizers run for a fixed time, and each Windows test waits on the program it drives, in a
# prefix and an X server of its own. So they run side by side, each two tests at a time, and each
# suite's output is shown whole once it has ended. The product's, the longest, starts as soon as
# the product is built, beside the other builds and checks; the product's tests in the emulated PC
# run one at a time, after everything else, for the PC takes both cores (tools/emu/test-win32).
logs=$(mktemp -d "${TMPDIR:-/tmp}/wavoro-suites.XXXXXX")
suites=()
suite_pids=()
# run_suite NAME: the suite's tests, its output in $logs/NAME.log and its seconds in NAME.time.
run_suite() {
    local started=$SECONDS
    ctest --test-dir "build/$1" --output-on-failure -j 2 --timeout 600 >"$logs/$1.log" 2>&1
    echo $((SECONDS - started)) >"$logs/$1.time"
}
start_suite() {
    run_suite "$1" &
    suite_pids+=($!)
    suites+=("$1")
}
# A build that fails ends the command; a suite already started goes with it.
build() {
    phase "build $1" "$root/tools/build.sh" "$1" && return
    failed=$((failed + 1))
    [ ${#suite_pids[@]} = 0 ] || kill "${suite_pids[@]}" 2>/dev/null
    wait
    rm -rf "$logs"
    report
}

build native
build win32
if [ $win32_way != emulated ]; then
    echo "== tests: win32 $where, started beside the rest" >&2
    start_suite win32
fi
build asan
build win64

check_formatting() {
    local sources
    mapfile -t sources < <(git ls-files '*.cpp' '*.h' '*.c')
    clang-format --dry-run --Werror "${sources[@]}" ||
        { echo "formatting: run clang-format -i on the files above" >&2; return 1; }
}
echo "== formatting" >&2
phase formatting check formatting check_formatting

# The same tree built again in another folder gives the same bytes (one test).
echo "== reproducible build" >&2
phase "reproducible build" check reproducible "$root/tests/reproducible/check.sh"

echo "== tests: native" >&2
phase "tests native" count native ctest --test-dir build/native --output-on-failure -j 2 --timeout 600

start_suite asan
start_suite win64
echo "== tests: ${suites[*]}, side by side" >&2
phase "tests ${suites[*]}, side by side (until the last ends)" wait
for c in "${suites[@]}"; do
    echo "== tests: $c ($(cat "$logs/$c.time") s)" >&2
    count "$c" cat "$logs/$c.log"
    phases+=("$(printf '%5d s    %s' "$(cat "$logs/$c.time")" "of which tests $c")")
done
rm -rf "$logs"
if [ $win32_way = emulated ]; then
    echo "== tests: win32, in the emulated PC" >&2
    phase "tests win32 (in the emulated PC)" count win32 "$root/tools/emu/test-win32"
fi
report
