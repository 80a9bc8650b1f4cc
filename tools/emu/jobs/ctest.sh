#!/usr/bin/env bash
# Inside the emulated PC: runs the CTest tests of a build directory, as defined on the host,
# with wine's 32-bit half.   Usage: ctest.sh BUILD_DIR [ctest arguments...]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/guest-env.sh"
build=$1
shift
echo "emu: $(nproc) processors, $(($(sed -n 's/^MemTotal: *\([0-9]*\).*/\1/p' /proc/meminfo) / 1024)) MB, $(uname -r)"
exec ctest --test-dir "$build" --output-on-failure "$@"
