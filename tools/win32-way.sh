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

kernel_runs_32bit() {
    local entry program status
    for entry in /proc/sys/fs/binfmt_misc/*; do
        [ -f "$entry" ] && grep -qs '^enabled' "$entry" || continue
        # e_ident of a 32-bit little-endian ELF file, e_machine 3 (i386) at bytes 18 and 19.
        if grep -qsE '^magic 7f454c460101.{24}0300' "$entry"; then
            kernel_32bit_why="binfmt_misc hands i386 programs to $(sed -n 's/^interpreter //p' "$entry"), not the kernel"
            return 1
        fi
    done
    program=$(mktemp "${TMPDIR:-/tmp}/wavoro-i386.XXXXXX") || return 1
    printf '\177ELF\1\1\1\0\0\0\0\0\0\0\0\0' >"$program"                      # e_ident
    printf '\2\0\3\0\1\0\0\0\124\200\4\10\64\0\0\0\0\0\0\0\0\0\0\0' >>"$program" # exec, i386, entry, phoff
    printf '\64\0\40\0\1\0\0\0\0\0\0\0' >>"$program"                          # sizes, one program header
    printf '\1\0\0\0\0\0\0\0\0\200\4\10\0\200\4\10' >>"$program"              # PT_LOAD from offset 0
    printf '\140\0\0\0\140\0\0\0\5\0\0\0\0\20\0\0' >>"$program"               # 96 bytes, r-x
    printf '\273\52\0\0\0\270\1\0\0\0\315\200' >>"$program"                   # exit(42)
    chmod +x "$program"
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
