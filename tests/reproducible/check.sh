#!/usr/bin/env bash
# Reproducible builds: builds the product a second time, from a copy of the tree in another
# folder, and compares what it makes with the tree's own build, byte for byte: wavoro.exe and
# jedata.dll of win32, and win8.she. The 64-bit twin is made by the same sources and flags for
# another target; building it again would cost as much as the product's second build and show
# nothing the product's does not.
# Only those targets are built there, with the cached libraries and without the compiler cache.
# The copy and its build are kept outside the tree, in ~/.cache/wavoro/reproducible (or
# $WAVORO_CACHE/reproducible), one per version of the compiler: a later check, from this tree or
# another clone, rebuilds there only what its sources changed, so the two builds compared were
# made apart, in other folders and at other times. When bytes differ it says where
# (compare_builds.py).
#
# Usage: tests/reproducible/check.sh   (after tools/build.sh has built win32)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
compiler=$(i686-w64-mingw32-g++ --version | head -n 1 | md5sum | cut -c 1-12)
cache=${WAVORO_CACHE:-$HOME/.cache/wavoro}/reproducible
copy=$cache/tree-$compiler
files=(win32/wavoro.exe win32/jedata.dll skin/win8.she)

for f in "${files[@]}"; do
    [ -f "$root/build/$f" ] || {
        echo "reproducible: build/$f is missing; tools/build.sh win32 makes it" >&2
        exit 1
    }
done

# The tree as it is now, committed or not, in a folder of another name and depth. Only files
# whose bytes changed are copied (so the copy's build redoes only what they touch), files gone
# from the tree go from the copy, and the copy's build stays.
mkdir -p "$copy" "$root/build/reproducible"
# One check at a time uses the copy.
exec 9>"$cache/.lock"
flock 9
declare -A listed=()
while IFS= read -r -d '' f; do
    [ -f "$root/$f" ] || continue
    listed[$f]=1
    if ! cmp -s "$root/$f" "$copy/$f"; then
        mkdir -p "$(dirname "$copy/$f")"
        cp --preserve=mode "$root/$f" "$copy/$f"
    fi
done < <(cd "$root" && git ls-files -z --cached --others --exclude-standard)
while IFS= read -r -d '' f; do
    [ -n "${listed[${f#"$copy"/}]:-}" ] || rm -f "$f"
done < <(find "$copy" -path "$copy/build" -prune -o -type f -print0)

echo "reproducible: building win32 again in $copy" >&2
# Compiled afresh: a compiler cache would hand the second build the first one's objects.
WAVORO_CCACHE=0 "$copy/tools/build.sh" --target wavoro win32 >"$root/build/reproducible/build.log" 2>&1 || {
    tail -n 20 "$root/build/reproducible/build.log" >&2
    echo "reproducible: the second build failed (build/reproducible/build.log)" >&2
    exit 1
}
python3 "$root/tests/reproducible/compare_builds.py" "$root/build" "$copy/build" "${files[@]}"
