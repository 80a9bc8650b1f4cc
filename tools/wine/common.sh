# Shared by the wine helpers: environment for a 64-bit wine with the Chinese ANSI code page.
# WAVORO_WINE_LOADER=$wine32_loader runs programs with wine's 32-bit half instead (see
# tools/wine/run32); prefixes are always made by the 64-bit half.
wine_helpers=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# wine64 itself, always through tools/wine/wine64: see there.
wine64_loader=$wine_helpers/wine64
# Wine's 32-bit half (package wine32:i386), where this machine has it, always through
# tools/wine/wine32.
wine32_half=/usr/lib/wine/wine
wine32_loader=$wine_helpers/wine32
wine_loader=${WAVORO_WINE_LOADER:-$wine64_loader}
wine_server=/usr/lib/wine/wineserver64
[ -x "$wine_server" ] || wine_server=/usr/lib/wine/wineserver
wine_cache=${WAVORO_CACHE:-$HOME/.cache/wavoro}/wine
# Per-run prefixes live beside the base one, on the same file system, so that hard links work.
wine_runs=$wine_cache/runs
export WINEDEBUG=${WINEDEBUG:--all}
export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
# No Mono or Gecko: nothing of ours needs them, and their installers would ask. No
# winemenubuilder: it would make the host's menu entries and file associations for each fresh
# prefix, at the start of every session, for nobody. And netsh.exe is
# the file in the prefix's system directory, never wine's builtin: the program runs netsh from
# there only, and the tests put a netsh of their own there (tests/program/program_run.h). Where
# no real program is in its place (wine's own file there is a placeholder), netsh cannot start,
# as on a Windows without it. WAVORO_WINEDLLOVERRIDES adds a test's own, e.g. comctl32=n,b:
# a comctl32.dll that the search finds (beside the program) preferred to wine's, as Windows
# prefers any library that is not one of its known ones.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d;netsh.exe=n${WAVORO_WINEDLLOVERRIDES:+;$WAVORO_WINEDLLOVERRIDES}"

# start_xvfb: starts Xvfb on a free display (1024x768x24) and exports DISPLAY; sets xvfb_pid.
# Xvfb picks the display itself (-displayfd) and reports it once it accepts connections, so
# runs started at the same moment never share a display.
start_xvfb() {
    local report n=""
    report=$(mktemp "${TMPDIR:-/tmp}/wavoro-xvfb.XXXXXX")
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -ac 3>"$report" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 1 200); do
        n=$(head -n 1 "$report" 2>/dev/null)
        [ -n "$n" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.05
    done
    rm -f "$report"
    if [ -n "$n" ] && kill -0 "$xvfb_pid" 2>/dev/null; then
        export DISPLAY=":$n"
        return 0
    fi
    echo "wine: Xvfb did not start" >&2
    return 1
}

# end_prefix PREFIX: ends wine's server for PREFIX and with it every process of the prefix.
# wineserver -k ends the processes it knows; one that a wine service was starting at that moment
# (rpcss.exe, seen here) may be waiting for the server's first answer on a pipe whose other end
# it holds itself, so it never learns that the server has gone. It would wait forever, holding
# whatever output it inherited open (the test's, for CTest, which then waits for the pipe to
# close until the test times out). Whatever still carries PREFIX in its environment goes too.
# Only for a prefix that no caller shares: the script's own environment must not name it.
end_prefix() {
    local prefix=$1 entry pid
    WINEPREFIX=$prefix "$wine_server" -k >/dev/null 2>&1 || true
    for entry in $(grep -slxzF "WINEPREFIX=$prefix" /proc/[0-9]*/environ); do
        pid=${entry#/proc/}
        pid=${pid%/environ}
        [ "$pid" = $$ ] || kill -9 "$pid" 2>/dev/null
    done
}

# copy_prefix BASE DEST: a fresh prefix made from the base one. Hard links make it instant; the
# registry files, which wine rewrites, are real copies, and nothing may change an existing file
# of the prefix in place. Across file systems the files are copied.
copy_prefix() {
    local base=$1 dest=$2 f
    if ! cp -al "$base" "$dest" 2>/dev/null; then
        rm -rf "$dest"
        cp -a "$base" "$dest"
    fi
    for f in "$base"/*.reg; do
        cp --remove-destination "$f" "$dest/$(basename "$f")"
    done
    rm -f "$dest/.done"
}
