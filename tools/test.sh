#!/usr/bin/env bash
# The one test command: installs what is missing, builds every configuration, checks the
# formatting and that a second build in another folder gives the same bytes, and runs every
# test (native, under ASan/UBSan with the fuzzers, the Windows tests of the 64-bit build under
# wine64 in Xvfb, and those of the 32-bit build, the product, under wine's 32-bit half in an
# emulated PC). Ends with a line "N passed, M failed".
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

"$root/tools/build.sh" || { echo "0 passed, 1 failed"; exit 1; }

passed=0
failed=0
count() { # label command...
    local label=$1 log
    shift
    log=$(mktemp)
    "$@" 2>&1 | tee "$log"
    local summary
    summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)
    if [ -n "$summary" ]; then
        local total bad
        total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary")
        bad=$(sed -E 's/.*passed, ([0-9]+) tests? failed.*/\1/' <<<"$summary")
        passed=$((passed + total - bad))
        failed=$((failed + bad))
    elif grep -q 'No tests were found' "$log"; then
        :
    else
        echo "$label: no test summary" >&2
        failed=$((failed + 1))
    fi
    rm -f "$log"
}

echo "== formatting" >&2
mapfile -t sources < <(git ls-files '*.cpp' '*.h' '*.c')
if [ ${#sources[@]} -gt 0 ] && clang-format --dry-run --Werror "${sources[@]}"; then
    passed=$((passed + 1))
else
    [ ${#sources[@]} -gt 0 ] && { echo "formatting: run clang-format -i on the files above" >&2; failed=$((failed + 1)); }
fi

# The same tree built again in another folder gives the same bytes (one test).
echo "== reproducible build" >&2
if "$root/tests/reproducible/check.sh"; then
    passed=$((passed + 1))
else
    echo "reproducible: the two builds differ or the second could not be made (above)" >&2
    failed=$((failed + 1))
fi

for c in native asan win64; do
    echo "== tests: $c" >&2
    count "$c" ctest --test-dir "build/$c" --output-on-failure -j 2 --timeout 600
done
# The product itself: its tests run inside the emulated PC (made once and cached), as this
# machine's kernel runs no 32-bit code.
echo "== tests: win32, in the emulated PC" >&2
count win32 "$root/tools/emu/test-win32"

echo "tests: $passed passed, $failed failed"
[ "$failed" = 0 ]
