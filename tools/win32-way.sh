# Sourced: decides where the 32-bit build, the product itself, runs under wine's 32-bit half.
#   win32_way   native: on this machine, whose kernel runs 32-bit programs;
#               emulated: inside the emulated PC (tools/emu/), where it does not
#   win32_why   one line that says why
#   kernel_runs_32bit   status 0 when this machine's kernel runs 32-bit programs; its reason
#                       is left in kernel_32bit_why
# WAVORO_EMULATED=1 takes the emulated PC even where the kernel runs 32-bit programs.
#
# The kernel is asked by running a 32-bit program, not judged by its version or name: a kernel
# built with IA-32 emulation may still have it switched off at boot. The program is the least
# i386 Linux executable, 96 bytes written here (no 32-bit compiler or library needed): an ELF
# header, one loadable segment, and the code "mov ebx, 42; mov eax, 1 (exit); int 0x80". Only an
# exit code of 42 counts. A handler of binfmt_misc that would hand i386 programs to an emulator
# (qemu-i386) would answer too, so where one is registered the kernel is not trusted.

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

# binfmt_emulator [DIR]: prints the interpreter of an enabled binfmt_misc entry that takes i386
# programs (e_ident of a 32-bit little-endian ELF file, e_machine 3 at bytes 18 and 19).
binfmt_emulator() {
    local entry
    for entry in "${1:-/proc/sys/fs/binfmt_misc}"/*; do
        [ -f "$entry" ] && grep -qsx 'enabled' "$entry" || continue
        if grep -qsE '^magic 7f454c460101.{24}0300' "$entry"; then
            sed -n 's/^interpreter //p' "$entry"
            return 0
        fi
    done
    return 1
}

kernel_runs_32bit() {
    local emulator program status
    if emulator=$(binfmt_emulator); then
        kernel_32bit_why="binfmt_misc hands i386 programs to $emulator, not to the kernel"
        return 1
    fi
    program=$(mktemp "${TMPDIR:-/tmp}/wavoro-i386.XXXXXX") || return 1
    write_i386_program "$program"
    "$program" 2>/dev/null
    status=$?
    rm -f "$program"
    if [ $status = 42 ]; then
        kernel_32bit_why="a 32-bit test program ran on this kernel"
        return 0
    fi
    kernel_32bit_why="a 32-bit test program could not run on this kernel (status $status: no IA-32 emulation)"
    return 1
}

if [ "${WAVORO_EMULATED:-0}" = 1 ]; then
    win32_way=emulated
    win32_why="WAVORO_EMULATED=1 asks for the emulated PC"
elif kernel_runs_32bit; then
    win32_way=native
    win32_why="$kernel_32bit_why"
else
    win32_way=emulated
    win32_why="$kernel_32bit_why"
fi
