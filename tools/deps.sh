#!/usr/bin/env bash
# Cross-builds the C libraries the Windows builds link, from Debian's source packages:
# libjpeg-turbo (the banner picture) and liblzma from xz-utils (the skin file), for
# i686-w64-mingw32 and x86_64-w64-mingw32. Results are cached outside the repository,
# keyed by target and source version, so later runs only print the prefixes.
#
# Usage: tools/deps.sh TRIPLE   -> prints a ;-separated CMAKE_PREFIX_PATH on stdout
set -euo pipefail
shopt -s inherit_errexit

triple=$1
here=$(cd "$(dirname "$0")" && pwd)
cache=${WAVORO_CACHE:-$HOME/.cache/wavoro}
log() { echo "deps: $*" >&2; }

srcver() { apt-cache showsrc "$1" | awk '/^Version:/ {print $2}' | sort -V | tail -n 1; }

fetch_source() { # package version -> unpacked source directory (Debian patches applied)
    local pkg=$1 ver=$2
    local dir=$cache/src/$pkg-${ver//:/_}
    if [ ! -f "$dir/.done" ]; then
        log "fetching source package $pkg $ver"
        rm -rf "$dir" && mkdir -p "$dir"
        (cd "$dir" && apt-get source -qq "$pkg=$ver" >/dev/null 2>&1)
        mv "$dir"/"$pkg"-*/ "$dir/src"
        touch "$dir/.done"
    fi
    echo "$dir/src"
}

# Builds a library from a source package once per target, source version and step: the
# package's step (below) gets the source, the install prefix and an empty build directory, and
# must leave the library and its headers in the prefix. The step's commands (as bash prints the
# function, without its comments) are part of the key, so that a change of how a library is
# built builds it again. Prints the prefix.
build_cached() { # package library step
    local pkg=$1 lib=$2 step=$3 ver prefix src recipe
    ver=$(srcver "$pkg")
    recipe=$(declare -f "$step" | sha1sum | cut -c1-8)
    prefix=$cache/deps/$triple/$pkg-${ver//:/_}-$recipe
    if [ ! -f "$prefix/.done" ]; then
        src=$(fetch_source "$pkg" "$ver")
        log "building $lib $ver for $triple"
        rm -rf "$prefix" "$prefix.build" && mkdir -p "$prefix.build"
        "$step" "$src" "$prefix" "$prefix.build"
        rm -rf "$prefix.build"
        touch "$prefix/.done"
    fi
    echo "$prefix"
}

# Both libraries are built for size, as the program is: what a start runs of them is little and
# runs once (the banner's decoding, the skin's unpacking), so less code is less to load and,
# where 32-bit programs are emulated, less to translate.
jpeg_step() { # source prefix build
    local src=$1 prefix=$2 build=$3
    cmake -Wno-dev -S "$src" -B "$build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$here/../cmake/toolchain-$triple.cmake" \
        -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF \
        -DWITH_JPEG8=OFF -DWITH_ARITH_ENC=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF >/dev/null
    cmake --build "$build" --target jpeg-static >/dev/null
    cmake --install "$build" >/dev/null 2>&1 || true
    # Only the static library and headers are needed.
    mkdir -p "$prefix/lib" "$prefix/include"
    cp "$build/libjpeg.a" "$prefix/lib/"
    cp "$src/jpeglib.h" "$src/jmorecfg.h" "$src/jerror.h" "$build/jconfig.h" "$prefix/include/"
}

lzma_step() { # source prefix build
    local src=$1 prefix=$2 build=$3
    # --enable-small: the decoder's loops are not unrolled and its tables are computed, not
    # stored; the skin file unpacks to about 30 KB. The engine only unpacks it, and its stream
    # is LZMA1: no encoders, and of the decoders that one.
    (cd "$build" && CFLAGS=-Os "$src/configure" --host="$triple" --prefix="$prefix" \
        --disable-shared --enable-static --disable-threads --disable-nls --enable-small \
        --disable-encoders --enable-decoders=lzma1 --disable-lzip-decoder --disable-microlzma \
        --disable-xz --disable-xzdec --disable-lzmadec --disable-lzmainfo \
        --disable-lzma-links --disable-scripts --disable-doc >/dev/null &&
        make -j"$(nproc)" -C src/liblzma >/dev/null && make -C src/liblzma install >/dev/null)
}

jpeg=$(build_cached libjpeg-turbo libjpeg-turbo jpeg_step)
lzma=$(build_cached xz-utils liblzma lzma_step)
echo "$jpeg;$lzma"
