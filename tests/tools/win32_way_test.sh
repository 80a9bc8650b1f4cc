#!/usr/bin/env bash
# How the test command decides where the 32-bit build runs: the program that asks the kernel is
# an i386 program that ends with 42 (run here under qemu-i386-static, whatever this kernel
# runs), a binfmt_misc entry that hands i386 programs to an emulator is found and others are
# not, and WAVORO_EMULATED=1 takes the emulated PC.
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

. "$tools/win32-way.sh"

write_i386_program "$work/exit42"
if command -v qemu-i386-static >/dev/null; then
    qemu-i386-static "$work/exit42"
    check "the 32-bit test program is an i386 program ending with 42" [ $? = 42 ]
else
    check "qemu-i386-static is installed (tools/setup.sh) to run the 32-bit test program" false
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

way=$(WAVORO_EMULATED=1 bash -c '. "$1/win32-way.sh"; echo "$win32_way|$win32_why"' _ "$tools")
check "WAVORO_EMULATED=1 takes the emulated PC, and says so" \
    [ "$way" = "emulated|WAVORO_EMULATED=1 asks for the emulated PC" ]

[ $failures = 0 ]
