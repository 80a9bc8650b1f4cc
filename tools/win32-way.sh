# Sourced: decides where the 32-bit build, the product itself, runs under wine's 32-bit half.
#   win32_way   native: on this machine, whose kernel runs 32-bit programs;
#               user-mode: on this machine, whose kernel runs none, every i386 program under
#               QEMU's user-mode emulation (qemu-i386, 10 or later, registered with binfmt_misc:
#               tools/setup.sh does it);
#               emulated: inside the emulated PC (tools/emu/), where neither works
#   win32_why   one line that says why
#   kernel_runs_32bit   status 0 when this machine's kernel runs 32-bit programs; its reason
#                       is left in kernel_32bit_why
#   usable_i386_emulator INTERPRETER   status 0 when a binfmt_misc interpreter is QEMU 10 or
#                       later; its reason is left in emulator_why
# WAVORO_EMULATED=1 takes the emulated PC whatever this machine runs.
#
# The kernel is asked by running a 32-bit program, not judged by its version or name: a kernel
# built with IA-32 emulation may still have it switched off at boot. The program is the least
# i386 Linux executable, 96 bytes written here (no 32-bit compiler or library needed): an ELF
# header, one loadable segment, and the code "mov ebx, 42; mov eax, 1 (exit); int 0x80". Only an
# exit code of 42 counts. A handler of binfmt_misc that hands i386 programs to an emulator
# (qemu-i386) answers too, so where one is registered the kernel is not trusted: the emulator
# is what runs them, and only a QEMU of version 10 or later is taken (7.2, bookworm's own, hangs
# in wine's start and crashes).

# The least QEMU whose user-mode emulation runs wine's 32-bit half.
qemu_least_major=10
# Where the kernel lists the handlers of binfmt_misc (a test gives a folder of its own).
binfmt_dir=${binfmt_dir:-/proc/sys/fs/binfmt_misc}

# write_i386_program FILE: the 96-byte program, executable.
write_i386_program() {
    printf '\177ELF\1\1\1\0\0\0\0\0\0\0\0\0' >"$1"                      # e_ident
    printf '\2\0\3\0\1\0\0\0\124\200\4\10\64\0\0\0\0\0\0\0\0\0\0\0' >>"$1" # exec, i386, entry, phoff
    printf '\64\0\40\0\1\0\0\0\0\0\0\0' >>"$1"                          # sizes, one program header
    printf '\1\0\0\0\0\0\0\0\0\200\4\10\0\200\4\10' >>"$1"              # PT_LOAD from offset 0
    printf '\140\0\0\0\140\0\0\0\5\0\0\0\0\20\0\0' >>"$1"               # 96 bytes, r-x
    printf '\273\52\0\0\0\270\1\0\0\0\315\200' >>"$1"                   # exit(42)
    chmod +x "$1"
}

# i386_program_status: runs the 96-byte program and prints its exit status.
i386_program_status() {
    local program status
    program=$(mktemp "${TMPDIR:-/tmp}/wavoro-i386.XXXXXX") || return 1
    write_i386_program "$program"
    "$program" 2>/dev/null
    status=$?
    rm -f "$program"
    echo $status
}

# binfmt_emulator [DIR]: prints the interpreter of an enabled binfmt_misc entry that takes i386
# programs (e_ident of a 32-bit little-endian ELF file, e_machine 3 at bytes 18 and 19).
binfmt_emulator() {
    local entry
    for entry in "${1:-$binfmt_dir}"/*; do
        [ -f "$entry" ] && grep -qsx 'enabled' "$entry" || continue
        if grep -qsE '^magic 7f454c460101.{24}0300' "$entry"; then
            sed -n 's/^interpreter //p' "$entry"
            return 0
        fi
    done
    return 1
}

# qemu_version INTERPRETER: prints the version of the QEMU that a binfmt_misc interpreter is
# (Debian's is a link, i386-binfmt-P, to qemu-i386; the link's name tells QEMU how it was
# started, so the program it names is asked). Fails for anything that is not QEMU.
qemu_version() {
    local program
    program=$(readlink -f "$1") && [ -x "$program" ] || return 1
    timeout 10 "$program" --version 2>/dev/null |
        sed -nE '1s/^qemu-[a-z0-9_]+ version ([0-9]+\.[0-9]+[^ ]*).*/\1/p' | grep .
}

usable_i386_emulator() {
    local version
    if ! version=$(qemu_version "$1"); then
        emulator_why="binfmt_misc hands i386 programs to $1, which is not QEMU; wine's 32-bit half needs QEMU $qemu_least_major or later there (another program registered it; with that entry of /proc/sys/fs/binfmt_misc removed, tools/setup.sh registers QEMU's)"
        return 1
    fi
    if [ "${version%%.*}" -lt $qemu_least_major ]; then
        emulator_why="binfmt_misc hands i386 programs to QEMU $version ($1), older than $qemu_least_major: wine's 32-bit half hangs under it (with that entry of /proc/sys/fs/binfmt_misc removed, tools/setup.sh registers the QEMU it installs from the release's backports)"
        return 1
    fi
    emulator_why="binfmt_misc hands i386 programs to QEMU $version's user-mode emulation ($1)"
}

kernel_runs_32bit() {
    local emulator status
    if emulator=$(binfmt_emulator); then
        kernel_32bit_why="binfmt_misc hands i386 programs to $emulator, not to the kernel"
        return 1
    fi
    status=$(i386_program_status) || return 1
    if [ "$status" = 42 ]; then
        kernel_32bit_why="a 32-bit test program ran on this kernel"
        return 0
    fi
    kernel_32bit_why="a 32-bit test program could not run on this kernel (status $status: no IA-32 emulation)"
    return 1
}

# decide_win32_way: sets win32_way and win32_why.
decide_win32_way() {
    local emulator status
    if [ "${WAVORO_EMULATED:-0}" = 1 ]; then
        win32_way=emulated
        win32_why="WAVORO_EMULATED=1 asks for the emulated PC"
    elif emulator=$(binfmt_emulator); then
        win32_way=emulated
        if ! usable_i386_emulator "$emulator"; then
            win32_why="the kernel runs no 32-bit code itself, and $emulator_why"
        elif status=$(i386_program_status) && [ "$status" != 42 ]; then
            win32_why="$emulator_why, but a 32-bit test program ended with status $status under it"
        else
            win32_way=user-mode
            win32_why="$emulator_why: a 32-bit test program ran under it"
        fi
    elif kernel_runs_32bit; then
        win32_way=native
        win32_why="$kernel_32bit_why"
    else
        win32_way=emulated
        win32_why="$kernel_32bit_why, and no user-mode emulation of i386 is registered (tools/setup.sh registers QEMU's where it can)"
    fi
}
decide_win32_way
