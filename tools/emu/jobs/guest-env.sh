# Sourced by the jobs that run Windows programs inside the emulated PC: the cached base wine
# prefix (on the read-only disk /dev/vdb) is copied into memory, where the per-run prefixes are
# hard-linked copies of it, and programs run with wine's 32-bit half.
mkdir -p /prefix
mountpoint -q /prefix || mount -o ro /dev/vdb /prefix || { echo "emu: no wine prefix disk" >&2; exit 1; }
export WAVORO_CACHE=/tmp/wavoro-cache
mkdir -p "$WAVORO_CACHE/wine"
for base in /prefix/wine/base-*; do
    [ -e "$WAVORO_CACHE/wine/$(basename "$base")" ] || cp -a "$base" "$WAVORO_CACHE/wine/"
done
export WAVORO_WINE_LOADER=/usr/lib/wine/wine
