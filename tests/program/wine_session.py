"""Running Windows programs under wine64 for the end-to-end tests: a fresh prefix per test
(copied from the cached base prefix by copy_prefix of tools/wine/common.sh, as tools/wine/run
does), programs started in the background, the probe beside them, and the keyboard through
xdotool."""

import os
import shutil
import subprocess
import tempfile
import time


# How long an X tool (xdotool, ImageMagick's import) may take: a hang then fails the case at the
# step that hung instead of running out the case's whole time.
TOOL_TIMEOUT = 60
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
COMMON = os.path.join(ROOT, "tools", "wine", "common.sh")


def copy_prefix(base, dest):
    """A fresh prefix made from the base one, by the wine helpers' own copy_prefix."""
    subprocess.run(["bash", "-c", '. "$0" && copy_prefix "$1" "$2"', COMMON, base, dest],
                   check=True)


def end_prefix(prefix):
    """Wine's server for prefix ended, and every process of the prefix with it, by the wine
    helpers' own end_prefix."""
    subprocess.run(["bash", "-c", '. "$0" && end_prefix "$1"', COMMON, prefix], check=False)


class WineSession:
    """probe64, where given, is the probe built for 64 bits: on a 64-bit system (a prefix with
    syswow64) it is the one run, by wine64 itself, for it looks at a 32-bit program as well as
    the 32-bit probe does, and where this machine emulates 32-bit programs it starts in a small
    part of the time."""

    def __init__(self, probe, say_steps=False, probe64=None):
        self.say_steps = say_steps
        self.began = time.monotonic()
        self.base = os.environ["WAVORO_BASE_PREFIX"]
        self.loader = os.environ["WAVORO_WINE_LOADER"]
        self.probe_command = [self.loader, probe]
        if probe64 and os.path.isdir(os.path.join(self.base, "drive_c", "windows", "syswow64")):
            self.probe_command = [os.environ["WAVORO_WINE64_LOADER"], probe64]
        self.probe_errors = ""  # what wine said during the last probe
        # beside the base prefix, on the same file system, so that hard links work
        self.tmp = tempfile.mkdtemp(prefix="e2e.", dir=os.environ.get("WAVORO_WINE_RUNS"))
        self.prefix = os.path.join(self.tmp, "prefix")
        copy_prefix(self.base, self.prefix)
        self.say("prefix copied")
        self.env = dict(os.environ, WINEPREFIX=self.prefix)
        self.processes = []
        # Bring the session up (wine server, services) with one program run to its end and
        # its output going nowhere: the server and the services inherit the output of the
        # program that starts them and keep it open until the session ends.
        subprocess.run([*self.probe_command, "writable", "C:\\nothing"], env=self.env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
        self.say("session up")

    def wine_half(self):
        """Which half of wine runs the programs: its 32-bit one (tools/wine/wine32) or wine64."""
        return "wine's 32-bit half" if os.path.basename(self.loader) == "wine32" else "wine64"

    def say(self, step):
        """With say_steps, one line per step with the seconds since the session began: a case
        that runs out of time shows the step it was in."""
        if self.say_steps:
            print(f"  {time.monotonic() - self.began:7.1f} s  {step}", flush=True)

    # ---- files of the prefix ----
    def windows_dir(self, *names):
        return os.path.join(self.prefix, "drive_c", "windows", *names)

    def install_program(self, program, folder="app"):
        """Copies the program alone into C:\\<folder> (so that no jedata.dll lies beside it
        unless a test puts one there); returns its path."""
        target = os.path.join(self.prefix, "drive_c", folder)
        os.makedirs(target, exist_ok=True)
        path = os.path.join(target, os.path.basename(program))
        shutil.copy(program, path)
        return path

    def replace_file(self, path, data):
        """Writes a new file; a hard link into the base prefix is never changed in place."""
        if os.path.lexists(path):
            if os.path.isdir(path):
                shutil.rmtree(path)
            else:
                os.remove(path)
        with open(path, "wb") as f:
            f.write(data)

    # ---- programs ----
    def start(self, program, *args):
        return self.start_command([self.loader, program], *args)

    def start_command(self, command, *args, stdin=None):
        self.say(f"start {os.path.basename(command[-1])} {' '.join(args)}")
        p = subprocess.Popen([*command, *args], env=self.env, stdin=stdin,
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.processes.append(p)
        return p

    def probe(self, *args, timeout=90):
        """The probe's output as a dict of first word -> rest of the line, and its exit code.

        The output goes to a file that is read once the probe has ended. A program the probe
        starts inherits it: the desktop's explorer.exe, started by the first program to look at
        the windows after the desktop had none left, keeps it open until the session ends, so
        the end of a pipe would come only then."""
        self.say(f"probe {' '.join(args)}")
        with tempfile.TemporaryFile(mode="w+") as out, \
                tempfile.TemporaryFile(mode="w+", errors="replace") as err:
            p = subprocess.Popen([*self.probe_command, *args], env=self.env, stdout=out,
                                 stderr=err, text=True)
            try:
                code = p.wait(timeout=timeout)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()
                raise RuntimeError(f"probe {' '.join(args)}: did not end within {timeout} s")
            out.seek(0)
            text = out.read()
            # What wine said meanwhile (the probe's and its programs'): kept for a failure's
            # report, e.g. of a program that could not be started.
            err.seek(0)
            self.probe_errors = err.read()[-2000:]
        self.say(f"probe ended with {code}")
        values = {}
        for line in text.splitlines():
            key, _, value = line.partition(" ")
            values[key] = value
        return values, code

    def start_probe(self, *args, stdin=None):
        return self.start_command(self.probe_command, *args, stdin=stdin)

    def unix_processes(self, windows_path):
        """The Linux process ids of this session's processes that run the program at
        windows_path: their command lines name it, and they are not the probe that started it."""
        found = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open(f"/proc/{entry}/cmdline", "rb") as f:
                    words = f.read().split(b"\0")
                with open(f"/proc/{entry}/environ", "rb") as f:
                    environment = f.read().split(b"\0")
            except OSError:
                continue  # ended meanwhile, or not ours to read
            if f"WINEPREFIX={self.prefix}".encode() not in environment:
                continue
            path = windows_path.encode()
            if path in words and words.index(path) > 0 and b"launch" not in words:
                found.append(int(entry))
        return found

    def keep_desktop(self, seconds=3600):
        """Keeps wine's desktop up until the session ends, as Windows keeps its own: without a
        program on it, wine ends the desktop after a second and starts it again, explorer.exe
        and all, for the next program, so programs started one after another would sometimes
        find it up and sometimes pay for starting it."""
        keeper = self.start_probe("desktop", str(seconds))
        said = keeper.stdout.readline().strip()  # the line ends; the pipe may stay open
        if said != "desktop":
            raise RuntimeError(f"the desktop could not be kept: {said or 'nothing said'}")

    def geometry(self, title_pattern):
        """X, Y, WIDTH and HEIGHT of the first visible window whose title matches."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title_pattern],
                               env=self.env, capture_output=True, text=True,
                               timeout=TOOL_TIMEOUT).stdout.split()
        if not found:
            raise RuntimeError("no visible window to look at")
        geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", found[0]],
                                  env=self.env, capture_output=True, text=True,
                                  timeout=TOOL_TIMEOUT).stdout
        return {k: int(v) for k, v in (line.split("=", 1) for line in geometry.split())}

    def click_title_bar(self, title_pattern):
        """Clicks the middle of the window's title bar, which makes it the active window."""
        g = self.geometry(title_pattern)
        subprocess.run(["xdotool", "mousemove", str(g["X"] + g["WIDTH"] // 2), str(g["Y"] + 8),
                        "click", "1"], env=self.env, check=False)
        time.sleep(0.3)

    def screen_strip(self, title_pattern, rows):
        """The RGB bytes of the top `rows` rows of the visible window whose title matches."""
        self.say("screen strip")
        g = self.geometry(title_pattern)
        crop = f"{g['WIDTH']}x{rows}+{g['X']}+{g['Y']}"
        return subprocess.run(["import", "-window", "root", "-crop", crop, "-depth", "8", "rgb:-"],
                              env=self.env, capture_output=True, check=True,
                              timeout=TOOL_TIMEOUT).stdout

    def press(self, key):
        """Types key into the window that has the focus."""
        self.say(f"key {key}")
        subprocess.run(["xdotool", "key", key], env=self.env, check=False, timeout=TOOL_TIMEOUT)

    def wait(self, process, timeout=30):
        self.say("wait for the program's end")
        try:
            return process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
            return None

    def close(self):
        for p in self.processes:
            if p.poll() is None:
                p.kill()
                p.wait()
        self.say("session closing")
        end_prefix(self.prefix)
        time.sleep(0.2)
        self.say("session closed")
        shutil.rmtree(self.tmp, ignore_errors=True)
