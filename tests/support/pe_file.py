"""Reading a built PE file (program or library) from its bytes: the machine type, the image
base, the sections, the imported libraries, the export table and the resources. Shared by the host scripts that check
what the build made."""

import struct

MACHINES = {"i386": 0x14C, "amd64": 0x8664}
PE32, PE32_PLUS = 0x10B, 0x20B
SECTION_WRITABLE = 0x80000000  # IMAGE_SCN_MEM_WRITE
EXPORT_DIRECTORY, IMPORT_DIRECTORY, RESOURCE_DIRECTORY, DELAY_IMPORT_DIRECTORY = 0, 1, 2, 13


class PortableExecutable:
    def __init__(self, data):
        self.data = data
        if data[:2] != b"MZ":
            raise ValueError("no MZ header")
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        if data[pe : pe + 4] != b"PE\0\0":
            raise ValueError("no PE header")
        self.machine, sections, _, _, _, optional_size, _ = struct.unpack_from("<HHIIIHH", data, pe + 4)
        optional = pe + 24
        magic = struct.unpack_from("<H", data, optional)[0]
        if magic == PE32:
            self.image_base = struct.unpack_from("<I", data, optional + 28)[0]
            self._directories = optional + 96
        elif magic == PE32_PLUS:
            self.image_base = struct.unpack_from("<Q", data, optional + 24)[0]
            self._directories = optional + 112
        else:
            raise ValueError(f"unknown optional header magic {magic:#x}")
        self.subsystem = struct.unpack_from("<H", data, optional + 68)[0]
        self.header = pe
        self.optional_header = optional
        self.sections = []
        self.section_names = []
        self.section_flags = []  # the characteristics of each section (IMAGE_SCN_...)
        table = optional + optional_size
        for i in range(sections):
            name, vsize, rva, raw_size, raw_ptr = struct.unpack_from("<8sIIII", data, table + 40 * i)
            self.sections.append((rva, max(vsize, raw_size), raw_ptr))
            self.section_names.append(name.rstrip(b"\0").decode("latin-1"))
            self.section_flags.append(struct.unpack_from("<I", data, table + 40 * i + 36)[0])

    def directory(self, index):
        """(rva, size) of a data directory; rva 0 when the file has none."""
        return struct.unpack_from("<II", self.data, self._directories + 8 * index)

    def offset(self, rva):
        for start, size, raw in self.sections:
            if start <= rva < start + size:
                return raw + rva - start
        raise ValueError(f"RVA {rva:#x} in no section")

    def imports(self):
        """The names (str) of the libraries the file imports from, as written in it, delay-loaded
        ones included."""
        out = []
        for index, size, name_at in ((IMPORT_DIRECTORY, 20, 12), (DELAY_IMPORT_DIRECTORY, 32, 4)):
            rva, _ = self.directory(index)
            while rva:
                at = self.offset(rva)
                entry = self.data[at : at + size]
                if entry == bytes(size):
                    break
                name = self.offset(struct.unpack_from("<I", entry, name_at)[0])
                out.append(self.data[name : self.data.index(b"\0", name)].decode("latin-1"))
                rva += size
        return out

    def exports(self):
        """{name (bytes): rva} of the export table; empty when there is none."""
        export_rva, _ = self.directory(EXPORT_DIRECTORY)
        if not export_rva:
            return {}
        data = self.data
        (_, _, _, _, _, _, functions, names, address_table, name_table,
         ordinal_table) = struct.unpack_from("<IIHHIIIIIII", data, self.offset(export_rva))
        out = {}
        for i in range(names):
            name_rva = struct.unpack_from("<I", data, self.offset(name_table) + 4 * i)[0]
            at = self.offset(name_rva)
            name = data[at : data.index(b"\0", at)]
            ordinal = struct.unpack_from("<H", data, self.offset(ordinal_table) + 2 * i)[0]
            if ordinal >= functions:
                raise ValueError(f"ordinal {ordinal} of {name!r} outside the address table")
            out[name] = struct.unpack_from("<I", data, self.offset(address_table) + 4 * ordinal)[0]
        return out

    def resources(self):
        """{(type, name, language): bytes}; names are numbers or texts."""
        resource_rva, _ = self.directory(RESOURCE_DIRECTORY)
        if not resource_rva:
            return {}
        base = self.offset(resource_rva)
        out = {}

        def name_of(field):
            if field & 0x80000000:
                at = base + (field & 0x7FFFFFFF)
                n = struct.unpack_from("<H", self.data, at)[0]
                return self.data[at + 2 : at + 2 + 2 * n].decode("utf-16-le")
            return field

        def walk(at, path):
            named, ids = struct.unpack_from("<HH", self.data, at + 12)
            for i in range(named + ids):
                field, target = struct.unpack_from("<II", self.data, at + 16 + 8 * i)
                key = path + (name_of(field),)
                if target & 0x80000000:
                    walk(base + (target & 0x7FFFFFFF), key)
                else:
                    rva, size = struct.unpack_from("<II", self.data, base + target)
                    start = self.offset(rva)
                    out[key] = self.data[start : start + size]

        walk(base, ())
        return out
