#!/usr/bin/env bash
# Inside the emulated PC: runs one command of the tree with wine's 32-bit half set up.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/guest-env.sh"
exec "$@"
