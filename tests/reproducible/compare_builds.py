"""Compares the files of two builds byte for byte and, where they differ, says where: the
first differing offsets and, in a PE file, the header field or section each falls in, also
inside another of the compared files that the file carries (the program carries the skin
engine and the skin file).

Usage: compare_builds.py DIR_A DIR_B FILE...   (each FILE relative to both directories)
Exits 1 when any file differs or is missing.
"""

import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))

from pe_file import EXPORT_DIRECTORY, RESOURCE_DIRECTORY, PortableExecutable  # noqa: E402

DEBUG_DIRECTORY = 6
DEBUG_ENTRY_SIZE = 28
SHOWN_RUNS = 6


def pe_fields(pe):
    """(name, file offset, size) of the fields that tell when or where a file was built."""
    fields = [
        ("the file header's TimeDateStamp", pe.header + 8, 4),
        ("the optional header's CheckSum", pe.optional_header + 64, 4),
    ]
    for index, name in ((EXPORT_DIRECTORY, "export"), (RESOURCE_DIRECTORY, "resource")):
        rva, _ = pe.directory(index)
        if rva:
            fields.append((f"the {name} directory's TimeDateStamp", pe.offset(rva) + 4, 4))
    rva, size = pe.directory(DEBUG_DIRECTORY)
    if rva:
        start = pe.offset(rva)
        for i in range(size // DEBUG_ENTRY_SIZE):
            fields.append((f"debug entry {i}'s TimeDateStamp", start + DEBUG_ENTRY_SIZE * i + 4, 4))
    return fields


def place(data, offset, carried):
    """Where offset falls in data: a PE field, a carried file, a section."""
    for name, inner in carried:
        at = data.find(inner)
        if at >= 0 and at <= offset < at + len(inner):
            return f"inside the carried {name} at {offset - at:#x}: {place(inner, offset - at, ())}"
    try:
        pe = PortableExecutable(data)
        fields = pe_fields(pe)
    except (ValueError, struct.error):
        return "not a PE file"
    for name, at, size in fields:
        if at <= offset < at + size:
            return name
    owners = [(raw, name) for (_, _, raw), name in zip(pe.sections, pe.section_names) if 0 < raw <= offset]
    if not owners:
        return "the headers"
    raw, name = max(owners)
    return f"section {name} at {offset - raw:#x}"


def differing_runs(a, b):
    """[(start, end)] of the differing byte runs over the common length."""
    runs = []
    start = None
    for i in range(min(len(a), len(b))):
        if a[i] != b[i]:
            if start is None:
                start = i
        elif start is not None:
            runs.append((start, i))
            start = None
    if start is not None:
        runs.append((start, min(len(a), len(b))))
    return runs


def compare(dir_a, dir_b, names):
    contents = {}
    failed = False
    for name in names:
        try:
            with open(os.path.join(dir_a, name), "rb") as fa, open(os.path.join(dir_b, name), "rb") as fb:
                contents[name] = (fa.read(), fb.read())
        except OSError as e:
            print(f"{name}: cannot be read: {e}")
            failed = True
    for name, (a, b) in contents.items():
        if a == b:
            print(f"{name}: the same ({len(a)} bytes)")
            continue
        failed = True
        carried = [(other, data[0]) for other, data in contents.items() if other != name and data[0] in a]
        runs = differing_runs(a, b)
        total = sum(end - start for start, end in runs)
        print(f"{name}: differs: {total} bytes in {len(runs)} places, sizes {len(a)} and {len(b)}")
        for start, end in runs[:SHOWN_RUNS]:
            print(f"    at {start:#x} ({end - start} bytes): {place(a, start, carried)}")
        if len(runs) > SHOWN_RUNS:
            print(f"    and {len(runs) - SHOWN_RUNS} more places")
        if len(a) != len(b):
            print(f"    and the sizes differ from offset {min(len(a), len(b)):#x} on")
    return not failed


if __name__ == "__main__":
    sys.exit(0 if compare(sys.argv[1], sys.argv[2], sys.argv[3:]) else 1)
