#!/usr/bin/env bash
# How the test command decides where the 32-bit build runs: the program that asks the kernel is
# an i386 program that ends with 42 (run here under qemu-i386, whatever this kernel runs), a
# binfmt_misc entry that hands i386 programs to an emulator is found and others are not, only
# a QEMU of version 10 or later is taken as that emulator, and WAVORO_EMULATED=1 takes the
# emulated PC.
# Usage: win32_way_test.sh TOOLS_DIR
set -uo pipefail
tools=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TMPDIR=$work

failures=0
check() { # description condition...
    local what=$1
    shift
    if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}
matches() { [[ $1 == $2 ]]; } # text pattern

. "$tools/win32-way.sh"

write_i386_program "$work/exit42"
if command -v qemu-i386 >/dev/null; then
    qemu-i386 "$work/exit42"
    check "the 32-bit test program is an i386 program ending with 42" [ $? = 42 ]
else
    check "qemu-i386 is installed (tools/setup.sh) to run the 32-bit test program" false
fi
check "the 32-bit test program is 96 bytes" [ "$(stat -c %s "$work/exit42")" = 96 ]

# binfmt_misc entries: name, enabled or disabled, magic; whether it takes i386 programs.
entry() { # name state magic
    mkdir -p "$work/binfmt"
    printf '%s\ninterpreter /usr/libexec/qemu-binfmt/%s\nflags: F\noffset 0\nmagic %s\nmask fffffffffffefe00fffffffffffffffffeffffff\n' \
        "$2" "$1" "$3" >"$work/binfmt/$1"
}
cases=(
    "qemu-i386 enabled 7f454c4601010100000000000000000002000300 yes"
    "qemu-i386 disabled 7f454c4601010100000000000000000002000300 no"
    "qemu-x86_64 enabled 7f454c4602010100000000000000000002003e00 no"
    "qemu-arm enabled 7f454c4601010100000000000000000002002800 no"
    "qemu-i386 enabled 7f454c4601010100000000000000000003000300 yes"
)
for c in "${cases[@]}"; do
    read -r name state magic takes <<<"$c"
    rm -rf "$work/binfmt"
    entry "$name" "$state" "$magic"
    found=$(binfmt_emulator "$work/binfmt")
    expected=""
    [ "$takes" = yes ] && expected=/usr/libexec/qemu-binfmt/$name
    check "binfmt_misc: $name $state, magic $magic: takes i386 programs: $takes" [ "$found" = "$expected" ]
done
rm -rf "$work/binfmt"
mkdir -p "$work/binfmt"
check "binfmt_misc: no entries" [ -z "$(binfmt_emulator "$work/binfmt")" ]

# Interpreters as binfmt_misc names them: what each says of its version, and whether it is taken.
# Debian's is a link whose name (i386-binfmt-P) tells QEMU how it was started: the program the
# link names is asked.
mkdir -p "$work/bin"
interpreter() { # name first line of --version
    printf '#!/bin/sh\n[ "$1" = --version ] && echo "%s"\n' "$2" >"$work/bin/$1"
    chmod +x "$work/bin/$1"
}
interpreter qemu-10 "qemu-i386 version 10.0.2 (Debian 1:10.0.2+ds-2+deb13u1~bpo12+1)"
ln -s qemu-10 "$work/bin/i386-binfmt-P"
interpreter qemu-11 "qemu-i386 version 11.1.0"
interpreter qemu-7 "qemu-i386 version 7.2.19 (Debian 1:7.2+dfsg-7+deb12u18+b3)"
interpreter qemu-9 "qemu-i386 version 9.2.4"
interpreter box86 "Box86 arm v0.3.4"
emulators=(
    "i386-binfmt-P yes 10.0.2's user-mode emulation"
    "qemu-11 yes 11.1.0's user-mode emulation"
    "qemu-7 no 7.2.19 ($work/bin/qemu-7), older than 10"
    "qemu-9 no 9.2.4 ($work/bin/qemu-9), older than 10"
    "box86 no $work/bin/box86, which is not QEMU"
    "missing no $work/bin/missing, which is not QEMU"
)
for c in "${emulators[@]}"; do
    read -r name takes said <<<"$c"
    taken=no
    usable_i386_emulator "$work/bin/$name" && taken=yes
    check "interpreter $name: taken $takes, and the reason says \"$said\"" \
        matches "$taken|$emulator_why" "$takes|*$said*"
done

# A registration that is refused sends the tests to the emulated PC, and the reason says why.
rm -rf "$work/binfmt"
entry qemu-i386 enabled 7f454c4601010100000000000000000002000300
sed -i "s|^interpreter .*|interpreter $work/bin/qemu-7|" "$work/binfmt/qemu-i386"
way=$(WAVORO_EMULATED=0 binfmt_dir=$work/binfmt bash -c '. "$1/win32-way.sh"; echo "$win32_way|$win32_why"' _ "$tools")
check "QEMU 7.2 registered: the emulated PC, because it is older than 10 ($way)" \
    matches "$way" "emulated|the kernel runs no 32-bit code itself, and binfmt_misc hands i386 programs to QEMU 7.2.19*older than 10*"

way=$(WAVORO_EMULATED=1 bash -c '. "$1/win32-way.sh"; echo "$win32_way|$win32_why"' _ "$tools")
check "WAVORO_EMULATED=1 takes the emulated PC, and says so" \
    [ "$way" = "emulated|WAVORO_EMULATED=1 asks for the emulated PC" ]

[ $failures = 0 ]
