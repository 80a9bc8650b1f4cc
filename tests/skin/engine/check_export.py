#!/usr/bin/env python3
"""Checks the export of a built jedata.dll from its bytes: the PE header names the GUI
subsystem (the library of a window program, loaded into one), the PE export table names
SkinH_AttachEx (undecorated, the only export the program looks up), and in a 32-bit build the
exported code returns with `ret $0x8`, removing its two pointer arguments (stdcall).

usage: check_export.py JEDATA.DLL OBJDUMP
"""

import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))

from pe_file import MACHINES, PortableExecutable  # noqa: E402

NAME = b"SkinH_AttachEx"
SUBSYSTEMS = {2: "windows GUI", 3: "windows console"}


def fail(message):
    print(f"check_export: {message}")
    sys.exit(1)


def main():
    if len(sys.argv) != 3:
        fail("usage: check_export.py JEDATA.DLL OBJDUMP")
    path, objdump = sys.argv[1], sys.argv[2]
    with open(path, "rb") as f:
        data = f.read()
    try:
        exe = PortableExecutable(data)
        exports = exe.exports()
    except ValueError as e:
        fail(str(e))
    if not exports:
        fail("no export directory")
    machine, subsystem, image_base = exe.machine, exe.subsystem, exe.image_base
    names = sorted(n.decode("latin-1") for n in exports)
    kind = SUBSYSTEMS.get(subsystem, str(subsystem))
    print(f"{path}: machine {machine:#x}, subsystem {kind}, exports {names}")
    if subsystem != 2:
        fail(f"subsystem {kind}, not windows GUI")
    if NAME not in exports:
        fail(f"no export named {NAME.decode()} (decorated or missing?)")

    if machine != MACHINES["i386"]:  # only the 32-bit build has a calling convention to check
        print("check_export: ok")
        return
    start = image_base + exports[NAME]
    listing = subprocess.run(
        [objdump, "-d", "--no-show-raw-insn", f"--start-address={start:#x}",
         f"--stop-address={start + 512:#x}", path],
        check=True, capture_output=True, text=True).stdout
    returns = []
    for line in listing.splitlines():
        m = re.match(r"\s*[0-9a-f]+:\s+(ret[lw]?)\s*(\S*)", line)
        if m:
            returns.append((m.group(1), m.group(2)))
            break
    print(f"first return of {NAME.decode()}: {returns}")
    if not returns or returns[0][1] != "$0x8":
        fail("the 32-bit export does not return with ret $0x8")
    print("check_export: ok")


if __name__ == "__main__":
    main()
