#!/usr/bin/env bash
# Installs what building and testing Wavoro needs on a Debian 12 machine: compilers for the
# host and both Windows targets, a compiler cache, wine with a Chinese locale and fonts, Xvfb,
# qemu for the 32-bit stack check and for the emulated PC that runs the 32-bit build where this
# machine cannot (tools/emu/), and the source-package access used by tools/deps.sh
# (tools/source-packages.sh). Where the kernel runs 32-bit programs (tools/win32-way.sh), also
# wine's 32-bit half and the i386 X libraries it draws with, the same ones the emulated PC
# carries (the ":i386" lines of tools/emu/packages). Quiet when all is there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

packages=(
    cmake ninja-build g++ clang libclang-rt-14-dev clang-format
    g++-mingw-w64-i686 g++-mingw-w64-x86-64 binutils-mingw-w64-i686 binutils-mingw-w64-x86-64
    googletest libgtest-dev libbenchmark-dev liblzma-dev
    g++-multilib qemu-user-static qemu-system-x86 debootstrap e2fsprogs wget
    wine wine64 xvfb xdotool x11-utils fonts-wqy-microhei locales imagemagick
    dpkg-dev hyperfine python3 ccache
)
# Wine's 32-bit half, only where this kernel runs it (it is asked, not forced: WAVORO_EMULATED
# leaves what is installed as it is).
i386=()
. "$here/win32-way.sh"
if kernel_runs_32bit; then
    mapfile -t i386 < <(sed -e 's/#.*//' "$here/emu/packages" | tr ' ' '\n' | grep ':i386$')
    packages+=("${i386[@]}")
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

# Source packages from the mirror the machine's apt sources already name.
src_changed=$("$here/source-packages.sh")
if [ ${#i386[@]} -gt 0 ] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    echo "setup: adding the i386 architecture for wine's 32-bit half ($kernel_32bit_why)"
    dpkg --add-architecture i386
    new_architecture=1
fi

if [ ${#missing[@]} -gt 0 ] || [ -n "$src_changed" ] || [ -n "${new_architecture:-}" ]; then
    [ -z "$src_changed" ] || echo "setup: Debian's source packages through ${src_changed//$'\n'/ }"
    [ ${#missing[@]} = 0 ] || echo "setup: installing ${missing[*]}"
    apt-get update -qq
    if [ ${#missing[@]} -gt 0 ]; then
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
    fi
fi

# The ANSI code page under wine follows LANG: zh_CN.UTF-8 gives code page 936.
if ! locale -a 2>/dev/null | grep -qi '^zh_CN\.utf8$'; then
    echo "setup: generating the zh_CN.UTF-8 locale"
    sed -i 's/^# *\(zh_CN.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^zh_CN.UTF-8 UTF-8' /etc/locale.gen || echo 'zh_CN.UTF-8 UTF-8' >> /etc/locale.gen
    locale-gen >/dev/null
fi
