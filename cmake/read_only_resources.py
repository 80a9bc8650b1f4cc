#!/usr/bin/env python3
"""Post-link step of the Windows binaries: marks the resource section (.rsrc) read-only and
writes the header's checksum again.

GNU ld always marks a section named .rsrc writable, whatever its input sections say; the
resources are never written, and a writable section is copied for every process that maps it
(and charged to it as private memory), so the flag is cleared here. The same input gives the
same bytes. A binary without resources, or whose .rsrc is read-only already, is left as it is.

Usage: read_only_resources.py BINARY
"""

import struct
import sys

SECTION_WRITABLE = 0x80000000  # IMAGE_SCN_MEM_WRITE


def checksum(data, field):
    """The PE header's checksum of data, the 4 bytes at field counted as zero: the 16-bit
    one's-complement sum of the file's little-endian words, plus the file's length."""
    image = bytearray(data)
    image[field : field + 4] = bytes(4)
    if len(image) % 2:
        image.append(0)
    total = 0
    for (word,) in struct.iter_unpack("<H", image):
        total += word
        total = (total & 0xFFFF) + (total >> 16)
    return (total + len(data)) & 0xFFFFFFFF


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    path = sys.argv[1]
    data = bytearray(open(path, "rb").read())
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[:2] != b"MZ" or data[pe : pe + 4] != b"PE\0\0":
        print(f"{path}: not a PE file", file=sys.stderr)
        return 1
    sections = struct.unpack_from("<H", data, pe + 6)[0]
    optional_size = struct.unpack_from("<H", data, pe + 20)[0]
    checksum_field = pe + 24 + 64
    table = pe + 24 + optional_size
    changed = False
    for i in range(sections):
        header = table + 40 * i
        if data[header : header + 8].rstrip(b"\0") != b".rsrc":
            continue
        flags = struct.unpack_from("<I", data, header + 36)[0]
        if flags & SECTION_WRITABLE:
            struct.pack_into("<I", data, header + 36, flags & ~SECTION_WRITABLE)
            changed = True
    if not changed:
        return 0
    # A header without a checksum (0) keeps none.
    if struct.unpack_from("<I", data, checksum_field)[0] != 0:
        struct.pack_into("<I", data, checksum_field, checksum(data, checksum_field))
    with open(path, "wb") as f:
        f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
