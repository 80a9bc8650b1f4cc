#!/usr/bin/env bash
# Installs what building and testing Wavoro needs on a Debian 12 machine: compilers for the
# host and both Windows targets, a compiler cache, wine with a Chinese locale and fonts, Xvfb,
# QEMU for the 32-bit stack check and for the emulated PC that runs the 32-bit build where this
# machine cannot (tools/emu/), and the source-package access used by tools/deps.sh
# (tools/source-packages.sh). The user-mode QEMU (qemu-user) comes from the release's backports
# (tools/source-packages.sh --backports), as version 10: bookworm's 7.2 cannot run wine.
# Where the kernel runs no 32-bit programs, it registers that QEMU with binfmt_misc for i386
# programs, for the whole machine (once; a registration already there is left as it is), so
# that they run on this machine all the same (tools/win32-way.sh). Where either way runs them,
# it also installs wine's 32-bit half and the i386 X libraries it draws with, the same ones the
# emulated PC carries (the ":i386" lines of tools/emu/packages). Quiet when all is there.
# WAVORO_EMULATED=1 registers nothing and installs no 32-bit half: the emulated PC runs them.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

packages=(
    cmake ninja-build g++ clang libclang-rt-14-dev clang-format
    g++-mingw-w64-i686 g++-mingw-w64-x86-64 binutils-mingw-w64-i686 binutils-mingw-w64-x86-64
    googletest libgtest-dev libbenchmark-dev liblzma-dev
    g++-multilib qemu-system-x86 debootstrap e2fsprogs wget
    wine wine64 xvfb xdotool x11-utils fonts-wqy-microhei locales imagemagick
    dpkg-dev hyperfine python3 ccache
)
. "$here/win32-way.sh"

# apt_install PACKAGE...: installs them quietly, after the update of this run (one at most, but
# another after a new architecture).
apt_updated=0
apt_update() {
    [ $apt_updated = 1 ] || apt-get update -qq
    apt_updated=1
}
apt_install() {
    apt_update
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$@" >/dev/null
}
not_installed() { # package...: prints those that are not installed
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
    done
}

mapfile -t missing < <(not_installed "${packages[@]}")

# Source packages and backports from the mirror the machine's own apt sources already name.
src_changed=$("$here/source-packages.sh")
backports_changed=$("$here/source-packages.sh" --backports)
[ -z "$src_changed" ] || echo "setup: Debian's source packages through ${src_changed//$'\n'/ }"
[ -z "$backports_changed" ] || echo "setup: Debian's backports through ${backports_changed//$'\n'/ }"
[ -z "$src_changed$backports_changed" ] || apt_update
if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    apt_install "${missing[@]}"
fi
# The user-mode QEMU, and nothing else, from backports; it only recommends the package that
# would register every architecture it emulates.
qemu_user=$(dpkg-query -W -f='${Version}' qemu-user 2>/dev/null || true)
if [ -z "$qemu_user" ] || dpkg --compare-versions "$qemu_user" lt "1:$qemu_least_major"; then
    echo "setup: installing qemu-user $qemu_least_major from the backports${qemu_user:+ (in place of $qemu_user)}"
    apt_install --no-install-recommends "qemu-user/$(. /etc/os-release && echo "$VERSION_CODENAME")-backports"
fi

# Where the kernel runs no 32-bit programs: QEMU's user-mode emulation, registered for i386
# programs with the flags of Debian's own registration (/usr/share/qemu/binfmt.d/qemu-i386.conf,
# as systemd-binfmt would write it): F opens the interpreter now, so that it serves every later
# process whatever its root or mount namespace; P keeps each program's own argv[0], which the
# interpreter's name (i386-binfmt-P) tells QEMU; O hands it the program already open.
register_user_mode() {
    local rule=/usr/share/qemu/binfmt.d/qemu-i386.conf
    if ! mountpoint -q $binfmt_dir && ! mount -t binfmt_misc binfmt_misc $binfmt_dir 2>/dev/null; then
        echo "setup: binfmt_misc cannot be mounted here, so i386 programs cannot be handed to QEMU"
        return 0
    fi
    binfmt_emulator >/dev/null && return 0
    kernel_runs_32bit && return 0
    if ! [ -f "$rule" ] || ! cat "$rule" >$binfmt_dir/register 2>/dev/null; then
        echo "setup: QEMU's user-mode emulation could not be registered with binfmt_misc ($rule)"
        return 0
    fi
    echo "setup: the kernel runs no 32-bit programs, so i386 programs now go to QEMU $(qemu_version "$(binfmt_emulator)")'s user-mode emulation, for the whole machine (binfmt_misc: $(sed -n 's/^interpreter //p; s/^flags: //p' $binfmt_dir/qemu-i386 | paste -sd' '))"
}
[ "${WAVORO_EMULATED:-0}" = 1 ] || register_user_mode
decide_win32_way

# Wine's 32-bit half, where this machine runs it (dpkg's i386 maintainer scripts run i386 code,
# so it comes after the registration).
if [ $win32_way != emulated ]; then
    mapfile -t i386 < <(sed -e 's/#.*//' "$here/emu/packages" | tr ' ' '\n' | grep ':i386$')
    if ! dpkg --print-foreign-architectures | grep -qx i386; then
        echo "setup: adding the i386 architecture for wine's 32-bit half ($win32_why)"
        dpkg --add-architecture i386
        apt_updated=0
    fi
    mapfile -t missing < <(not_installed "${i386[@]}")
    if [ ${#missing[@]} -gt 0 ]; then
        echo "setup: installing ${missing[*]}"
        apt_install "${missing[@]}"
    fi
fi

# The ANSI code page under wine follows LANG: zh_CN.UTF-8 gives code page 936.
if ! locale -a 2>/dev/null | grep -qi '^zh_CN\.utf8$'; then
    echo "setup: generating the zh_CN.UTF-8 locale"
    sed -i 's/^# *\(zh_CN.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^zh_CN.UTF-8 UTF-8' /etc/locale.gen || echo 'zh_CN.UTF-8 UTF-8' >> /etc/locale.gen
    locale-gen >/dev/null
fi
