"""compare_builds.py on a built program and engine with a few bytes changed: it fails and names
the places, as header fields, sections and places inside the engine the program carries.

Usage: compare_builds_test.py PROGRAM ENGINE
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "support"))

from pe_file import PortableExecutable  # noqa: E402

program_path, engine_path = sys.argv[1:3]
with open(program_path, "rb") as f:
    program = f.read()
with open(engine_path, "rb") as f:
    engine = f.read()
pe = PortableExecutable(engine)
text_raw = pe.sections[pe.section_names.index(".text")][2]
carried_at = program.find(engine)
assert carried_at > 0, "the program does not carry this engine"


def changed(data, *offsets):
    out = bytearray(data)
    for at in offsets:
        out[at] ^= 0xFF
    return bytes(out)


def compare(a_files, b_files):
    with tempfile.TemporaryDirectory() as work:
        for side, files in (("a", a_files), ("b", b_files)):
            os.makedirs(os.path.join(work, side))
            for name, data in files.items():
                with open(os.path.join(work, side, name), "wb") as f:
                    f.write(data)
        run = subprocess.run(
            [sys.executable, os.path.join(here, "compare_builds.py"), os.path.join(work, "a"),
             os.path.join(work, "b"), *a_files], capture_output=True, text=True)
        return run.returncode, run.stdout


CASES = [
    ("the same bytes pass", {}, {}, 0, ["wavoro.exe: the same", "jedata.dll: the same"]),
    (
        "the engine's stamps and code",
        {"jedata.dll": (pe.header + 8, pe.optional_header + 64, text_raw + 0x10)},
        {},
        1,
        ["at 0x%x (1 bytes): the file header's TimeDateStamp" % (pe.header + 8),
         "the optional header's CheckSum", "section .text at 0x10"],
    ),
    (
        "the engine carried inside the program",
        {},
        {"wavoro.exe": (carried_at + pe.header + 8,)},
        1,
        ["inside the carried jedata.dll at 0x%x: the file header's TimeDateStamp" % (pe.header + 8),
         "jedata.dll: the same"],
    ),
]

failures = 0
for name, engine_changes, program_changes, status, expected in CASES:
    b_files = {
        "wavoro.exe": changed(program, *program_changes.get("wavoro.exe", ())),
        "jedata.dll": changed(engine, *engine_changes.get("jedata.dll", ())),
    }
    got_status, out = compare({"wavoro.exe": program, "jedata.dll": engine}, b_files)
    missing = [e for e in expected if e not in out]
    if got_status != status or missing:
        failures += 1
        print(f"FAIL {name}: status {got_status}, missing {missing}\n{out}")
    else:
        print(f"ok   {name}")
sys.exit(1 if failures else 0)
