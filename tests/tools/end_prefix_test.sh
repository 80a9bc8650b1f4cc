#!/usr/bin/env bash
# How a run's prefix is ended (end_prefix of tools/wine/common.sh): a process that carries the
# prefix in its environment and that the server does not know of, here one in a session of its
# own that holds the caller's output open as a wine process still starting does, is ended; a
# process of another prefix, or of a prefix whose path merely begins with this one's, is not.
# Usage: end_prefix_test.sh TOOLS_DIR
set -uo pipefail
tools=$1
work=$(mktemp -d)
pids=()
trap 'kill -9 "${pids[@]}" 2>/dev/null; rm -rf "$work"' EXIT

failures=0
check() { # description condition...
    local what=$1
    shift
    if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}
alive() { kill -0 "$1" 2>/dev/null; }

. "$tools/wine/common.sh"

# A process with PREFIX in its environment, in a session of its own; prints its id.
start_in() { # prefix
    WINEPREFIX=$1 setsid sleep 600 >"$work/held" 2>&1 &
    echo $!
}
ours=$(start_in "$work/prefix")
other=$(start_in "$work/other")
longer=$(start_in "$work/prefix2")
pids=("$ours" "$other" "$longer")
sleep 0.2
check "the processes started" alive "$ours"

end_prefix "$work/prefix"
for _ in $(seq 1 50); do alive "$ours" || break; sleep 0.05; done
check "a process of the prefix is ended" bash -c "! kill -0 $ours 2>/dev/null"
check "a process of another prefix is left" alive "$other"
check "a process of a prefix whose path begins with this one's is left" alive "$longer"
check "the caller is left" alive $$

[ "$failures" = 0 ]
