# Shared by the scripts of the emulated PC: where its image is cached and how it is started.
# The image is keyed by what goes into it: the package list, the Debian release and the
# process 1 it boots into.
emu_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
emu_cache=${WAVORO_CACHE:-$HOME/.cache/wavoro}/emu
emu_suite=bookworm
emu_key=$(cat "$emu_here/packages" "$emu_here/guest-init" <(echo "$emu_suite") | sha256sum | cut -c1-16)
emu_image=$emu_cache/image-$emu_key
# The wine prefix disk, made inside the emulated PC by tools/wine/prefix, is keyed by the
# image and that script.
emu_prefix_key=$(cat <(echo "$emu_key") "$emu_here/../wine/prefix" | sha256sum | cut -c1-16)
emu_prefix=$emu_image/prefix-$emu_prefix_key.img

# Held by each running emulated PC: one at a time on this machine.
emu_pc_lock=${TMPDIR:-/tmp}/wavoro-emu.lock

emu_log() { echo "emu: $*" >&2; }

# emu_qemu OUT TIMEOUT JOB [ARGS...]: boots the image with the project tree shared at its own
# path and OUT shared as /out, runs JOB (a path in the tree) inside and powers off. Returns
# qemu's status (124 when TIMEOUT seconds passed first); the job's own exit code is in OUT/rc.
# The prefix disk is attached as /dev/vdb when it exists (EMU_PREFIX_FILE names another one);
# EMU_PREFIX_RW=1 attaches it writable (only while it is being made).
emu_qemu() {
    local out=$1 limit=$2 job=$3
    shift 3
    local tree args="" prefix_drive=()
    tree=$(cd "$emu_here/../.." && pwd)
    if [ -n "$*" ]; then
        args=$(IFS=,; echo "$*")
    fi
    case "$tree$job$args" in
    *[[:space:]]*)
        emu_log "paths with blanks cannot be passed to the emulated PC: $tree"
        return 2
        ;;
    esac
    local disk=${EMU_PREFIX_FILE:-$emu_prefix}
    if [ -f "$disk" ]; then
        local ro=on
        [ "${EMU_PREFIX_RW:-0}" = 1 ] && ro=off
        prefix_drive=(-drive "file=$disk,if=virtio,format=raw,readonly=$ro")
    fi
    # One emulated PC at a time on this machine: each keeps both processors busy.
    local lock
    exec {lock}>"$emu_pc_lock"
    if ! flock -n $lock; then
        emu_log "waiting for the other emulated PC on this machine to end"
        flock $lock
    fi
    # The kernel hangs under KVM and 32-bit wine dies on other CPU models: TCG with qemu64.
    # A program's memory in pages of 4 KiB, as on Windows and on this machine: with Debian's
    # default (transparent huge pages always), a touched stretch of 2 MiB of a program's memory
    # may come as one page, so what the program holds would jump by 2 MiB in some runs.
    timeout --kill-after=10 "$limit" qemu-system-x86_64 \
        -accel tcg,thread=multi -cpu qemu64 -smp 2 -m 3072 \
        -nodefaults -no-user-config -display none -no-reboot -nic none \
        -serial "file:$out/console.log" \
        -kernel "$emu_image/vmlinuz" -initrd "$emu_image/initrd.img" \
        -append "root=/dev/vda ro console=ttyS0 panic=-1 quiet transparent_hugepage=madvise init=/sbin/wavoro-init wavoro.tree=$tree wavoro.job=$job wavoro.args=$args" \
        -drive "file=$emu_image/root.img,if=virtio,format=raw,readonly=on" \
        "${prefix_drive[@]}" \
        -virtfs "local,path=$tree,mount_tag=tree,security_model=none" \
        -virtfs "local,path=$out,mount_tag=out,security_model=none"
    local status=$?
    exec {lock}>&-
    return $status
}

# Once a new image or prefix is made, those of older keys go: not while an emulated PC runs on
# this machine, which may be booting one of them, and never the ones just made.
emu_remove_older_images() {
    local lock old
    exec {lock}>"$emu_pc_lock"
    if ! flock -n $lock; then
        emu_log "an emulated PC is running: older images stay until the next one is made"
        exec {lock}>&-
        return 0
    fi
    for old in "$emu_cache"/image-* "$emu_image"/prefix-*.img; do
        [ -e "$old" ] && [ "$old" != "$emu_image" ] && [ "$old" != "$emu_prefix" ] || continue
        emu_log "removing the image of an older key: $old"
        rm -rf --one-file-system "$old"
    done
    exec {lock}>&-
}
