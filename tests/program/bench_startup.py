#!/usr/bin/env python3
"""Benchmark (not a test): the time from process start until the window is visible, for Wavoro,
for a minimal Win32 program that opens one window, and for the least program that takes the
system steps Wavoro must take (same_steps_window.cpp), all under the same wine session, started
alternately by the probe; the memory of each once its window has shown; and the sizes of the
32-bit program and skin engine. The ratio to the first yardstick is the goal's; the ratio to the
second is the part of Wavoro's time that its own code adds to the steps it must take. tests/program/benchmark.sh runs it in both places
in one go.

Run through end_to_end.sh, which sets up wine's environment:
    end_to_end.sh --bench --program build/win64/wavoro.exe --minimal build/win64/minimal_window.exe
                  --steps build/win64/same_steps_window.exe --probe build/win64/startup_probe.exe
                  [--probe64 probe64.exe] [--runs 20]
                  [--product build/win32/wavoro.exe --engine build/win32/jedata.dll]
With --probe64 (the 32-bit build's probe built for 64 bits), a 64-bit system's programs are
started by it, as wine_session.py says.
The 32-bit build, the product itself, is measured the same way inside the emulated PC:
    tools/emu/run tests/program/end_to_end.sh --bench --program build/win32/wavoro.exe
                  --minimal build/win32/minimal_window.exe --steps build/win32/same_steps_window.exe
                  --probe build/win32/startup_probe.exe
"""

import argparse
import os
import random
import statistics
import subprocess

from wine_session import WineSession

GOAL_RATIO = 1.15
GOAL_PROGRAM_BYTES = 1 << 20
MEMORY_AFTER_MS = 1000
RESAMPLES = 2000  # bootstrap resamples of the rounds for the ratio's interval


def round_order(run, wavoro, minimal, steps):
    """The order of the three starts of a round. A start right after another program's is slower
    than one after a pause, and by how much may depend on what ended before it; so the two
    yardsticks change places every other round, and over two rounds each program follows each
    of the other two once (Wavoro, first in every round, follows the last of the round before)."""
    return (wavoro, minimal, steps) if run % 2 == 0 else (wavoro, steps, minimal)


def ratio_of_medians(numerators, denominators):
    return statistics.median(numerators) / statistics.median(denominators)


def median_of_round_ratios(numerators, denominators):
    """The ratio within each round, then their median. The two starts of a round share the
    machine's state of the moment (under wine their times go together, a correlation of about
    0.5), which the ratio of medians leaves in and this ratio takes out."""
    return statistics.median(a / b for a, b in zip(numerators, denominators))


def ratio_interval(estimate, numerators, denominators):
    """The middle 95 % of `estimate` over the rounds resampled with replacement: how far the
    ratio of one run may be from that of the next, from the spread of its own starts. A round's
    starts stay together. The same seed every time, so a run's line repeats."""
    pick = random.Random(1)
    count = len(numerators)
    ratios = []
    for _ in range(RESAMPLES):
        rounds = [pick.randrange(count) for _ in range(count)]
        ratios.append(estimate([numerators[i] for i in rounds],
                               [denominators[i] for i in rounds]))
    ratios.sort()
    return ratios[int(0.025 * RESAMPLES)], ratios[int(0.975 * RESAMPLES) - 1]


def launch(wine, windows_path):
    values, code = wine.probe("launch", windows_path, timeout=120)
    if code != 0 or "visible_ms" not in values:
        said = wine.probe_errors.strip()
        raise RuntimeError(f"{windows_path} did not show a window: {values}"
                           + (f"; wine said:\n{said}" if said else ""))
    return values


def emulated_own_bytes(pid):
    """Under QEMU's user-mode emulation one Linux process holds both the 32-bit program and QEMU
    itself (its buffer of translated code, its heap), and wine's private bytes count them all.
    The program's own are the anonymous pages of the guest's address space, which QEMU lays at
    the bottom 4 GiB of its process: what Windows would count. None when the process is no
    QEMU's."""
    try:
        if "qemu" not in os.path.basename(os.readlink(f"/proc/{pid}/exe")):
            return None
        total_kib = 0
        below = False
        with open(f"/proc/{pid}/smaps") as f:
            for line in f:
                first = line.split(" ", 1)[0]
                if "-" in first and not first.endswith(":"):
                    below = int(first.split("-")[1], 16) <= 1 << 32
                elif first == "Anonymous:" and below:
                    total_kib += int(line.split()[1])
        return total_kib * 1024
    except OSError:
        return None


def measure_memory(wine, windows_path, linger_ms):
    """The program's memory linger_ms after its window shows, as wine gives it and, under
    QEMU's user-mode emulation, the program's own part of it, taken while the probe holds the
    program there."""
    probe = wine.start_probe("launch", windows_path, str(linger_ms), "held",
                             stdin=subprocess.PIPE)
    values = {}
    for line in probe.stdout:
        key, _, value = line.strip().partition(" ")
        if key == "held":
            own = [emulated_own_bytes(pid) for pid in wine.unix_processes(windows_path)]
            own = [b for b in own if b is not None]
            if len(own) == 1:
                values["own_private_bytes"] = str(own[0])
            probe.stdin.write("\n")
            probe.stdin.flush()
            break
        values[key] = value
    code = probe.wait(timeout=120)
    if code != 0 or "visible_ms" not in values:
        raise RuntimeError(f"{windows_path} did not show a window: {values}")
    return values


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--minimal", required=True)
    parser.add_argument("--steps", required=True)
    parser.add_argument("--probe", required=True)
    parser.add_argument("--probe64")
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--product")
    parser.add_argument("--engine")
    args = parser.parse_args()

    wine = WineSession(args.probe, probe64=args.probe64)
    try:
        wine.install_program(args.program)
        wine.install_program(args.minimal)
        wine.install_program(args.steps)
        wine.keep_desktop()
        wavoro, minimal, steps = ("C:\\app\\" + os.path.basename(p)
                                  for p in (args.program, args.minimal, args.steps))
        for program in (wavoro, minimal, steps):
            launch(wine, program)  # first starts load wine's own libraries: not counted
        times = {wavoro: [], minimal: [], steps: []}
        after = {}  # (program, the program started before it) -> its times
        before = steps
        for run in range(args.runs):
            for program in round_order(run, wavoro, minimal, steps):
                times[program].append(float(launch(wine, program)["visible_ms"]))
                after.setdefault((program, before), []).append(times[program][-1])
                before = program
        # Memory once the window has shown and painted.
        memory = {program: measure_memory(wine, program, MEMORY_AFTER_MS) for program in times}
    finally:
        wine.close()

    def line(name, values):
        return (f"{name:16} median {statistics.median(values):7.1f} ms   mean "
                f"{statistics.mean(values):7.1f} ms   min {min(values):7.1f} ms")

    def kib(values, key):
        return f"{int(values.get(key, 0)) / 1024:8.0f} KiB"

    names = {wavoro: "wavoro", minimal: "minimal window", steps: "same steps"}
    print(f"start until visible, {args.runs} runs each, alternating, under {wine.wine_half()}:")
    for program, name in names.items():
        print(line(name, times[program]))
    for program, name in names.items():
        print(f"  {name:14} each run (ms): " + " ".join(f"{t:.0f}" for t in times[program]))
    for program in times:
        medians = [f"after {names[b]} {statistics.median(t):.1f} ms ({len(t)})"
                   for (p, b), t in after.items() if p == program]
        print(f"  {names[program]:14} median by the program before: " + ", ".join(medians))
    ratio = ratio_of_medians(times[wavoro], times[minimal])
    print(f"ratio of medians {ratio:.3f} (goal at most {GOAL_RATIO})")
    steps_ratio = ratio_of_medians(times[steps], times[minimal])
    own_ratio = ratio_of_medians(times[wavoro], times[steps])
    print(f"same steps / minimal window {steps_ratio:.3f} (the system's price of the steps); "
          f"wavoro / same steps {own_ratio:.3f} (what Wavoro's own code adds)")
    low, high = ratio_interval(ratio_of_medians, times[wavoro], times[steps])
    print(f"wavoro / same steps, 95 % of the rounds resampled: {low:.3f} to {high:.3f}")
    paired = median_of_round_ratios(times[wavoro], times[steps])
    low, high = ratio_interval(median_of_round_ratios, times[wavoro], times[steps])
    print(f"wavoro / same steps, median of the rounds' ratios {paired:.3f}; 95 % of the rounds "
          f"resampled: {low:.3f} to {high:.3f}")
    print(f"memory {MEMORY_AFTER_MS} ms after the window shows:")
    for program, name in names.items():
        own = memory[program].get("own_private_bytes")
        print(f"{name:16} working set {kib(memory[program], 'working_set')}   "
              f"private bytes {kib(memory[program], 'private_bytes')}"
              + (f"   of which the program's own {kib(memory[program], 'own_private_bytes')}"
                 " (the rest is QEMU's)" if own else ""))
    key = "own_private_bytes" if all("own_private_bytes" in memory[p] for p in times) \
        else "private_bytes"
    gap = (int(memory[wavoro].get(key, 0)) - int(memory[steps].get(key, 0))) / 1024
    print(f"private bytes, wavoro over same steps: {gap:.0f} KiB"
          + (" (the programs' own)" if key == "own_private_bytes" else ""))
    for label, path in (("program (32-bit)", args.product), ("skin engine (32-bit)", args.engine)):
        if path and os.path.exists(path):
            size = os.path.getsize(path)
            note = f" (goal under {GOAL_PROGRAM_BYTES} bytes)" if label.startswith("program") else ""
            print(f"{label}: {size} bytes{note}")
    return 0


if __name__ == "__main__":
    raise SystemExit(main())
