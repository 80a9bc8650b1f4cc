"""tools/source-packages.sh on sample apt configurations: the source-package entry it writes
(and with --backports, the backports entry) takes the mirror and options of the machine's own
entry, in either format.

Usage: source_packages_test.py SCRIPT
"""

import os
import subprocess
import sys
import tempfile

SCRIPT = sys.argv[1]
OWN = "etc/apt/sources.list.d/wavoro-src"
BACKPORTS = "etc/apt/sources.list.d/wavoro-backports"

KEY = """Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 mQINBGPL0BUBEADmW5NdOOHwPIJlgPu6JDcKw/NZJPR8lsD9K7UNM+MeT1M1yV7q
 -----END PGP PUBLIC KEY BLOCK-----
"""

# name, files under the root, expected files (OWN.list / OWN.sources; None: absent) and what
# --mirror prints, outcome
CASES = [
    (
        "deb822 with a keyring file: one-line entry, security and updates suites passed over",
        {
            "etc/os-release": 'NAME="Debian"\nVERSION_CODENAME=bookworm\n',
            "etc/apt/sources.list.d/debian.sources": (
                "Types: deb\n"
                "# a snapshot of the archive\n"
                "URIs: http://192.0.2.7/debian\n"
                "Suites: bookworm bookworm-updates\n"
                "Components: main contrib\n"
                "Architectures: amd64\n"
                "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg\n"
                "\n"
                "Types: deb\n"
                "URIs: http://192.0.2.7/debian-security\n"
                "Suites: bookworm-security\n"
                "Components: main\n"
            ),
        },
        {
            ".list": "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] "
            "http://192.0.2.7/debian bookworm main\n",
            "mirror": "http://192.0.2.7/debian\n",
        },
        "written",
    ),
    (
        "one-line sources.list behind a cache: options kept but the architecture, comments skipped",
        {
            "etc/apt/sources.list": (
                "# deb http://198.51.100.1/debian bookworm main\n"
                "deb cdrom:[Debian 12]/ bookworm main\n"
                "deb [ arch=amd64,i386 signed-by=/k.gpg trusted=no ] http://198.51.100.2:3142/debian bookworm-updates main\n"
                "deb [ arch=amd64,i386 signed-by=/k.gpg trusted=no ] http://198.51.100.2:3142/debian bookworm main non-free  # local cache\n"
                "deb file:/srv/other bookworm main\n"
            ),
            # Not read by apt, so not by the script.
            "etc/apt/sources.list.d/old.list.disabled": "deb http://203.0.113.9/x bookworm main\n",
        },
        {
            ".list": "deb-src [signed-by=/k.gpg trusted=no] http://198.51.100.2:3142/debian bookworm main\n",
            "mirror": "http://198.51.100.2:3142/debian\n",
        },
        "written",
    ),
    (
        "sources.list.d read after sources.list, in name order; several URIs give several lines",
        {
            "etc/apt/sources.list": "deb http://203.0.113.1/ubuntu jammy main\n",
            "etc/apt/sources.list.d/b.sources": "Types: deb\nURIs: file:/b\nSuites: bookworm\nComponents: main\n",
            "etc/apt/sources.list.d/a.sources": (
                "types: deb\nuris: file:/a1 file:/a2\nsuites: bookworm\ncomponents: main\ntrusted: yes\n"
            ),
        },
        {".list": "deb-src [trusted=yes] file:/a1 bookworm main\ndeb-src [trusted=yes] file:/a2 bookworm main\n"},
        "written",
    ),
    (
        "a keyring written inline stays a deb822 entry; a disabled stanza is passed over",
        {
            "etc/apt/sources.list.d/debian.sources": (
                "Types: deb\nURIs: file:/off\nSuites: bookworm\nComponents: main\nEnabled: no\n\n"
                "Types: deb\nURIs: file:/mirror\nSuites: bookworm\nComponents: main\n" + KEY
            ),
            OWN + ".list": "deb-src file:/stale bookworm main\n",
        },
        {
            ".list": None,
            ".sources": "Types: deb-src\nURIs: file:/mirror\n" + KEY + "Suites: bookworm\nComponents: main\n",
        },
        "written",
    ),
    (
        "the machine's own source entry is enough: a stale entry of ours is removed",
        {
            "etc/apt/sources.list.d/debian.sources": (
                "Types: deb deb-src\nURIs: file:/mirror\nSuites: bookworm\nComponents: main\n"
            ),
            OWN + ".list": "deb-src file:/stale bookworm main\n",
        },
        {".list": None, ".sources": None},
        "removed",
    ),
    (
        "the suite given on the command line",
        {"etc/apt/sources.list": "deb file:/m trixie main\ndeb file:/m bookworm main\n", "args": "trixie"},
        {".list": "deb-src file:/m trixie main\n"},
        "written",
    ),
    (
        "--backports: the release's mirror and options, for its backports suite of binary packages",
        {
            "etc/apt/sources.list.d/debian.sources": (
                "Types: deb\nURIs: http://192.0.2.7/debian\nSuites: bookworm bookworm-updates\n"
                "Components: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n"
            ),
            "etc/apt/sources.list": "deb-src http://192.0.2.7/debian bookworm main\n",
            "options": "--backports",
        },
        {
            ".list": "deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] "
            "http://192.0.2.7/debian bookworm-backports main\n",
        },
        "written",
    ),
    (
        "--backports: the machine's own backports entry is enough, and a stale one of ours goes",
        {
            "etc/apt/sources.list": (
                "deb file:/m bookworm main\ndeb [trusted=yes] file:/m bookworm-backports main contrib\n"
            ),
            BACKPORTS + ".list": "deb file:/stale bookworm-backports main\n",
            "options": "--backports",
        },
        {".list": None, ".sources": None},
        "removed",
    ),
    (
        "no entry for the release: an error that says so",
        {"etc/apt/sources.list": "deb file:/m bookworm contrib\n"},
        {".list": None},
        "error",
    ),
]


def run(root, args, options=()):
    return subprocess.run(["bash", SCRIPT, "--root", root, *options, *args], capture_output=True, text=True)


# Files under the root that are the script's options, not files.
NOT_FILES = ("args", "options")


def read(path):
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        return f.read()


failures = 0
for name, files, expected, outcome in CASES:
    with tempfile.TemporaryDirectory() as root:
        args = files.get("options", "").split() + files.get("args", "").split()
        own = BACKPORTS if "--backports" in args else OWN
        for rel, text in files.items():
            if rel in NOT_FILES:
                continue
            os.makedirs(os.path.dirname(os.path.join(root, rel)), exist_ok=True)
            with open(os.path.join(root, rel), "w", encoding="utf-8") as f:
                f.write(text)
        problems = []
        if "mirror" in expected:
            got = run(root, args, ["--mirror"]).stdout
            if got != expected["mirror"]:
                problems.append(f"--mirror: expected {expected['mirror']!r}, got {got!r}")
        first = run(root, args)
        if outcome == "error":
            if first.returncode == 0 or "no apt source names" not in first.stderr:
                problems.append(f"expected an error, got {first.returncode}: {first.stderr!r}")
        else:
            if first.returncode != 0:
                problems.append(f"failed: {first.stderr!r}")
            if not first.stdout.strip():
                problems.append("reported no change")
            for ext, text in expected.items():
                if ext == "mirror":
                    continue
                got = read(os.path.join(root, own + ext))
                if got != text:
                    problems.append(f"{ext}: expected {text!r}, got {got!r}")
            # A second run finds everything in place: apt needs no update.
            second = run(root, args)
            if second.returncode != 0 or second.stdout:
                problems.append(f"second run not quiet: {second.returncode} {second.stdout!r}")
        if problems:
            failures += 1
            print(f"FAIL {name}")
            for p in problems:
                print(f"    {p}")
        else:
            print(f"ok   {name}")

sys.exit(1 if failures else 0)
