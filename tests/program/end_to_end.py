#!/usr/bin/env python3
"""The whole program under wine (wine64, or wine's 32-bit half for the product): what it writes
into the Windows directory at start, the skin call, the end by Esc, and the runtime errors of
start-up with their boxes and exit codes.

Run through end_to_end.sh, which sets up wine's environment:
    end_to_end.sh --program wavoro.exe --without-rights wavoro.exe --probe startup_probe.exe
                  --engine jedata.dll --skin-file win8.she --without-export jedata.dll
                  --noop-engine jedata.dll
                  [--probe64 probe64.exe --wrong-pop-engine jedata.dll
                   --other-bits-engine jedata.dll] [--case NAME]...
Wine runs every program with administrator rights, and with them the program loads its skin
engine only from the Windows directory; --without-rights is the same program built to run as
a user without them, for whom a jedata.dll in the program's directory is taken first: the
cases of such a library run it. The last three are for the 32-bit program: the probe built
for 64 bits, which a 64-bit system runs in place of the 32-bit one; a library whose export
removes twelve bytes, for only that program's stack is checked; and a 64-bit library, which
does not fit it. Each case gets a fresh wine prefix. Ends with "N passed, M
failed".
"""

import argparse
import os
import sys
import time
import traceback

from wine_session import WineSession

EXIT_RUNTIME_ERROR = 255  # -1, as wine hands it to Linux
TITLE_ROWS = 24  # the top rows of the window, its title bar
TOGETHER_ROUNDS = 20  # two copies started at the same moment, each round in a fresh prefix

CRLF = "\r\n"
STACK_ERROR_BOX = ("运行时出错!" + CRLF + CRLF + "错误代码：6" + CRLF + CRLF +
                   "错误信息：调用DLL命令后发现堆栈错误" + CRLF)
MISSING_EXPORT_BOX = ("运行时出错!" + CRLF + CRLF + "错误信息：无法找到指定DLL库文件“jedata.dll”"
                      "中的输出命令“SkinH_AttachEx”" + CRLF)


def gbk_hex(text):
    return text.encode("gbk").hex()


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def read(path):
    with open(path, "rb") as f:
        return f.read()


class Cases:
    def __init__(self, args):
        self.args = args
        self.engine = read(args.engine)
        self.skin_file = read(args.skin_file)

    def session(self):
        return WineSession(self.args.probe, say_steps=True, probe64=self.args.probe64)

    # ---- shared steps ----
    def wait_for_windows(self, wine, count=1, what="the main window"):
        values, code = wine.probe("windows", str(count), "30")
        check(code == 0, f"{what} did not become visible ({values.get('windows', '?')} visible)")
        return values

    def close_with_escape(self, wine, app):
        wine.press("Escape")
        code = wine.wait(app)
        check(code == 0, f"exit code {code} after Esc, not 0")

    def check_payloads_written(self, wine):
        engine, skin = wine.windows_dir("jedata.dll"), wine.windows_dir("win8.she")
        check(os.path.isfile(engine) and os.path.isfile(skin), "the two files are not there")
        written_engine, written_skin = read(engine), read(skin)
        check(written_engine[:2] == b"MZ", "jedata.dll does not begin with MZ")
        check(written_skin[:4] == b".SHE", "win8.she does not begin with .SHE")
        check(written_engine == self.engine,
              f"jedata.dll ({len(written_engine)} bytes) is not the carried library "
              f"({len(self.engine)} bytes)")
        check(written_skin == self.skin_file,
              f"win8.she ({len(written_skin)} bytes) is not the carried skin file "
              f"({len(self.skin_file)} bytes)")

    def expect_error_box(self, wine, app, text):
        values, code = wine.probe("box", "30")
        check(code == 0, "no error box appeared")
        check(values.get("caption") == gbk_hex("错误"),
              f"box caption {bytes.fromhex(values.get('caption', '')).decode('gbk', 'replace')!r}")
        shown = bytes.fromhex(values.get("text", "")).decode("gbk", "replace")
        check(values.get("text") == gbk_hex(text), f"box text {shown!r}, not {text!r}")
        check(values.get("main_window_visible") == "0", "the main window was visible behind the box")
        code = wine.wait(app)
        check(code == EXIT_RUNTIME_ERROR, f"exit code {code}, not -1")
        return values

    def engine_from_windows_directory(self, program, engine_beside_program):
        """The program starts with the library beside it passed over: its window shows with the
        engine that it wrote into the Windows directory, and Esc ends it with 0."""
        wine = self.session()
        try:
            program = wine.install_program(program)
            wine.install_program(engine_beside_program)
            app = wine.start(program)
            values = self.wait_for_windows(wine)
            path = values.get("library_path", "-")
            check(path.lower() == "c:\\windows\\jedata.dll",
                  f"jedata.dll was loaded from {path}, not from the Windows directory")
            self.check_payloads_written(wine)
            self.close_with_escape(wine, app)
        finally:
            wine.close()

    # ---- the cases ----
    def first_and_second_start(self):
        """Both files written exactly as carried, the skin attached before the window shows,
        Esc ends with 0; a second start truncates and rewrites both."""
        wine = self.session()
        try:
            program = wine.install_program(self.args.program)
            check(not os.path.exists(wine.windows_dir("jedata.dll")), "jedata.dll already there")
            app = wine.start(program)
            values = self.wait_for_windows(wine)
            check(values.get("library_loaded") == "1",
                  "jedata.dll is not loaded in the program when its window is visible")
            self.check_payloads_written(wine)
            self.close_with_escape(wine, app)

            # older, shorter contents: the second start must truncate and rewrite both
            wine.replace_file(wine.windows_dir("jedata.dll"), b"MZ old library")
            wine.replace_file(wine.windows_dir("win8.she"), b".SHE old")
            app = wine.start(program)
            self.wait_for_windows(wine, what="the main window of the second start")
            self.check_payloads_written(wine)
            self.close_with_escape(wine, app)
        finally:
            wine.close()

    def title_bar_when_shown(self, program, engine_beside_program=None):
        """The pixels of the main window's title bar strip as soon as it is visible."""
        wine = self.session()
        try:
            program = wine.install_program(program)
            if engine_beside_program:
                wine.install_program(engine_beside_program)
            app = wine.start(program)
            self.wait_for_windows(wine)
            strip = wine.screen_strip("^Wavoro", TITLE_ROWS)
            self.close_with_escape(wine, app)
            return strip
        finally:
            wine.close()

    def skinned_before_shown(self):
        """The window is restyled by the time it is first visible: its title bar differs from
        the one drawn when the engine's SkinH_AttachEx does nothing (such a jedata.dll beside
        the program without administrator rights is taken first)."""
        plain = self.title_bar_when_shown(self.args.without_rights, self.args.noop_engine)
        skinned = self.title_bar_when_shown(self.args.program)
        check(len(plain) == len(skinned), "the two windows differ in size")
        changed = sum(1 for a, b in zip(plain, skinned) if abs(a - b) > 24) / len(plain)
        check(changed > 0.25, f"only {changed:.0%} of the title bar differs from the unskinned one")

    def library_without_export_in_program_directory(self):
        """Without administrator rights, a jedata.dll beside the program is taken first;
        without the export it is released and the runtime error ends the program, though the
        Windows directory has a good copy."""
        wine = self.session()
        try:
            program = wine.install_program(self.args.without_rights)
            wine.install_program(self.args.without_export)
            app = wine.start(program)
            values = self.expect_error_box(wine, app, MISSING_EXPORT_BOX)
            check(values.get("library_loaded") == "0",
                  "the library without the export was still loaded when the error was shown")
            # the good copy was written, so only the program directory's library can explain
            # the error
            self.check_payloads_written(wine)
        finally:
            wine.close()

    def write_fails_and_no_library(self):
        """Directories stand where the files go: both writes fail silently, no library is found
        anywhere, and the runtime error ends the program before its window is shown."""
        wine = self.session()
        try:
            program = wine.install_program(self.args.program)
            os.mkdir(wine.windows_dir("jedata.dll"))
            os.mkdir(wine.windows_dir("win8.she"))
            app = wine.start(program)
            self.expect_error_box(wine, app, MISSING_EXPORT_BOX)
        finally:
            wine.close()

    def write_fails_with_library_from_earlier_run(self):
        """The files of an earlier run are held open by another program so that neither can be
        rewritten: the writes fail silently and the earlier library and skin file are used."""
        wine = self.session()
        try:
            program = wine.install_program(self.args.program)
            wine.replace_file(wine.windows_dir("jedata.dll"), self.engine)
            wine.replace_file(wine.windows_dir("win8.she"), self.skin_file)
            before = [os.stat(wine.windows_dir(n)).st_mtime_ns for n in ("jedata.dll", "win8.she")]
            time.sleep(0.05)
            holder = wine.start_probe("hold", "120", "C:\\windows\\jedata.dll",
                                      "C:\\windows\\win8.she")
            check(holder.stdout.readline().strip() == "held", "the files could not be held open")
            values, _ = wine.probe("writable", "C:\\windows\\jedata.dll")
            check("locked" in values, "the held library can still be written")
            app = wine.start(program)
            self.wait_for_windows(wine)
            after = [os.stat(wine.windows_dir(n)).st_mtime_ns for n in ("jedata.dll", "win8.she")]
            check(after == before, "a held file was written")
            self.close_with_escape(wine, app)
        finally:
            wine.close()

    def second_running_copy(self):
        """A second copy starts while the first has the library loaded: its write of the
        locked library fails silently and it still starts."""
        wine = self.session()
        try:
            program = wine.install_program(self.args.program)
            first = wine.start(program)
            self.wait_for_windows(wine, what="the first copy's window")
            values, _ = wine.probe("writable", "C:\\windows\\jedata.dll")
            check("locked" in values, "the library loaded by the first copy can be written")
            second = wine.start(program)
            self.wait_for_windows(wine, 2, what="the second copy's window")
            self.check_payloads_written(wine)
            # Both are closed as their close buttons would close them: with two windows and
            # no window manager, which one has the keyboard is up to wine.
            wine.probe("close")
            codes = [wine.wait(first), wine.wait(second)]
            check(codes == [0, 0], f"exit codes {codes} after closing, not 0 and 0")
        finally:
            wine.close()

    def planted_library_never_loaded_with_rights(self):
        """With administrator rights a jedata.dll beside the program is never loaded, not even
        one that has the export: the engine comes from the Windows directory."""
        self.engine_from_windows_directory(self.args.program, self.args.noop_engine)

    def copy_starting_while_another_writes_the_engine(self):
        """A copy starts while another is in the middle of writing the engine (a stand-in
        takes the copies' turn and keeps the file open for writing, half written, for three
        seconds): it waits for its turn, then writes and loads the engine itself, and comes up
        without a box."""
        wine = self.session()
        try:
            program = wine.install_program(self.args.program)
            carried = "Z:" + os.path.abspath(self.args.engine).replace("/", "\\")
            writer = wine.start_probe("midwrite", "3", carried, "C:\\windows\\jedata.dll")
            check(writer.stdout.readline().strip() == "writing", "the stand-in could not write")
            app = wine.start(program)
            self.wait_for_windows(wine, what="the window of the copy started meanwhile")
            check(writer.stdout.readline().strip() == "written", "the stand-in did not finish")
            self.check_payloads_written(wine)
            self.close_with_escape(wine, app)
        finally:
            wine.close()

    def two_copies_started_together(self):
        """Two copies started at the same moment, as two double clicks do: neither shows a box,
        both windows come up with the engine loaded, and the engine in the Windows directory is
        the carried one. Each round in a fresh prefix."""
        for round_number in range(1, TOGETHER_ROUNDS + 1):
            wine = self.session()
            try:
                program = wine.install_program(self.args.program)
                copies = [wine.start(program), wine.start(program)]
                values, code = wine.probe("windows", "2", "30")
                if code != 0:
                    # What became of the copy without a window: ended, or showing a box.
                    ends = [c.poll() for c in copies]
                    box, _ = wine.probe("box", "1")
                    text = box.get("text", "-")
                    shown = "none" if text == "-" else bytes.fromhex(text).decode("gbk", "replace")
                    raise Failure(f"round {round_number}: {values.get('windows', '?')} of the two "
                                  f"windows became visible; exit codes {ends} (None: running); "
                                  f"box {shown!r}")
                check(values.get("library_loaded") == "1",
                      f"round {round_number}: the engine is not loaded")
                self.check_payloads_written(wine)
                wine.probe("close")
                codes = [wine.wait(c) for c in copies]
                check(codes == [0, 0], f"round {round_number}: exit codes {codes}, not 0 and 0")
            finally:
                wine.close()

    # ---- the 32-bit program only ----
    def library_popping_wrong_bytes_in_program_directory(self):
        """The stack is checked after the stdcall call of SkinH_AttachEx: a library beside the
        program (without administrator rights) whose export takes twelve bytes off the stack
        where eight were pushed ends the program with runtime error 6 before its window is
        shown."""
        wine = self.session()
        try:
            program = wine.install_program(self.args.without_rights)
            wine.install_program(self.args.wrong_pop_engine)
            app = wine.start(program)
            self.expect_error_box(wine, app, STACK_ERROR_BOX)
        finally:
            wine.close()

    def library_of_other_bits_in_program_directory(self):
        """A 64-bit jedata.dll beside the 32-bit program (without administrator rights) cannot
        be loaded into it: the program passes over it and takes the engine it wrote into the
        Windows directory."""
        self.engine_from_windows_directory(self.args.without_rights, self.args.other_bits_engine)


CASES = [
    "first_and_second_start",
    "skinned_before_shown",
    "library_without_export_in_program_directory",
    "write_fails_and_no_library",
    "write_fails_with_library_from_earlier_run",
    "second_running_copy",
    "planted_library_never_loaded_with_rights",
    "copy_starting_while_another_writes_the_engine",
    "two_copies_started_together",
    "library_popping_wrong_bytes_in_program_directory",
    "library_of_other_bits_in_program_directory",
]


def main():
    parser = argparse.ArgumentParser()
    for option in ("--program", "--without-rights", "--probe", "--engine", "--skin-file",
                   "--without-export", "--noop-engine"):
        parser.add_argument(option, required=True)
    parser.add_argument("--probe64")  # 32-bit only
    parser.add_argument("--wrong-pop-engine")  # 32-bit only
    parser.add_argument("--other-bits-engine")  # 32-bit only
    parser.add_argument("--case", action="append", choices=CASES)
    args = parser.parse_args()
    cases = Cases(args)
    passed = failed = 0
    for name in args.case or CASES:
        try:
            getattr(cases, name)()
            passed += 1
            print(f"ok: {name}")
        except Failure as e:
            failed += 1
            print(f"FAILED: {name}: {e}")
        except Exception:  # noqa: BLE001 - a broken case must not hide the others
            failed += 1
            print(f"FAILED: {name}:\n{traceback.format_exc()}")
        sys.stdout.flush()
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
