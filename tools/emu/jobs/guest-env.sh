# Sourced by the jobs that run Windows programs inside the emulated PC. The cached base wine
# prefix is on the read-only disk /dev/vdb; an overlay with its changes in memory puts it where
# tools/wine/* look for it (WAVORO_CACHE). With metacopy, the hard-linked copy each run makes of
# it takes no memory for the files' contents (the prefix is over a gigabyte). Programs run with
# wine's 32-bit half.
export WAVORO_CACHE=/tmp/wavoro-cache
if ! mountpoint -q "$WAVORO_CACHE"; then
    mkdir -p /prefix /tmp/wavoro-layer/upper /tmp/wavoro-layer/work "$WAVORO_CACHE"
    mountpoint -q /prefix || mount -o ro /dev/vdb /prefix || { echo "emu: no wine prefix disk" >&2; exit 1; }
    mount -t overlay overlay -o "lowerdir=/prefix,upperdir=/tmp/wavoro-layer/upper,workdir=/tmp/wavoro-layer/work,metacopy=on" "$WAVORO_CACHE" ||
        { echo "emu: the wine prefix could not be laid out" >&2; exit 1; }
fi
export WAVORO_WINE_LOADER=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../wine" && pwd)/wine32
