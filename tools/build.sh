#!/usr/bin/env bash
# Builds Wavoro in its four configurations (or the ones named): native, asan, win32, win64.
# Installs what is missing first and cross-builds the C libraries once (cached).
#   build/win32/wavoro.exe  the product (32-bit)    build/win64/wavoro.exe  the same, 64-bit
# With --target NAME, builds only that target (and what it needs) of each configuration named.
# Compilers run through ccache, its cache in ~/.cache/wavoro/ccache (or $WAVORO_CACHE/ccache);
# WAVORO_CCACHE=0 compiles every file afresh, as the reproducibility check's second build does.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
targets=()
if [ "${1:-}" = --target ]; then
    targets=(--target "$2")
    shift 2
fi
configs=("$@")
[ ${#configs[@]} -gt 0 ] || configs=(native asan win32 win64)

# The test command sets up once for all its builds.
[ "${WAVORO_SET_UP:-0}" = 1 ] || "$root/tools/setup.sh"

# The cache is shared by every clone and folder of the tree: paths below the tree are hashed
# relative to it, and the folder compiled in is left out of the hash (only the debug
# information of the native builds names it).
launcher=()
if [ "${WAVORO_CCACHE:-1}" = 1 ] && command -v ccache >/dev/null; then
    export CCACHE_DIR=${WAVORO_CACHE:-$HOME/.cache/wavoro}/ccache CCACHE_BASEDIR=$root
    export CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-2G}
    launcher=(ccache)
fi
configure() { # name extra-args...
    local name=$1
    shift
    cmake -S "$root" -B "$root/build/$name" -G Ninja -Wno-dev \
        -DCMAKE_C_COMPILER_LAUNCHER="${launcher[*]}" -DCMAKE_CXX_COMPILER_LAUNCHER="${launcher[*]}" \
        "$@" >/dev/null
}

for c in "${configs[@]}"; do
    echo "== building $c" >&2
    case $c in
    native)
        configure native -DCMAKE_BUILD_TYPE=RelWithDebInfo
        ;;
    asan)
        CC=clang CXX=clang++ configure asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWAVORO_SANITIZE=ON
        ;;
    win32 | win64)
        triple=i686-w64-mingw32
        [ "$c" = win64 ] && triple=x86_64-w64-mingw32
        # The payloads need the skin file that the native configuration's host tool makes.
        [ -f "$root/build/native/build.ninja" ] || "$0" --target win8_she native
        cmake --build "$root/build/native" -j 2 --target win8_she
        deps=$("$root/tools/deps.sh" "$triple")
        # The libraries are looked for again at every configure (-U): a new version or recipe
        # in deps.sh is a new prefix, which the found paths kept in the cache would hide.
        configure "$c" -DCMAKE_BUILD_TYPE=MinSizeRel \
            -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-$triple.cmake" \
            -U'WAVORO_JPEG_*' -U'WAVORO_LZMA_*' \
            -DCMAKE_PREFIX_PATH="$deps" -DWAVORO_HOST_DIR="$root/build/native"
        ;;
    *)
        echo "unknown configuration: $c" >&2
        exit 2
        ;;
    esac
    cmake --build "$root/build/$c" -j 2 "${targets[@]}"
done
