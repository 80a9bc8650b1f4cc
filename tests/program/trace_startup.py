#!/usr/bin/env python3
"""Benchmark aid (not a test): the start-up trace of the traced builds (targets wavoro_traced,
jedata_traced and the yardsticks minimal_window_traced and same_steps_window_traced, made into
traced/ of a Windows build directory),
each started alternately several times under the same wine session; prints, per program, the
median time of each step from the creation of the process, and the time since the step before.

Run through end_to_end.sh, which sets up wine's environment:
    end_to_end.sh --trace --traced build/win64/traced --probe build/win64/startup_probe.exe
                  [--runs 5]
"""

import argparse
import os
import statistics

from wine_session import WineSession

# Long enough for the first paint after the window shows, also in the emulated PC.
LINGER_MS = 1500


def read_trace(path):
    steps = {}
    with open(path, encoding="gbk", errors="replace") as f:
        for line in f:
            time, _, step = line.rstrip("\n").partition("\t")
            steps.setdefault(step, float(time))
    return steps


def table(name, runs, visible):
    steps = {}
    for run in runs:
        for step, time in run.items():
            steps.setdefault(step, []).append(time)
    # Each step's time since the step before it in the same run, then the median and the least
    # of those over the runs: on a busy machine the least is the step's own cost.
    order = sorted(steps, key=lambda step: statistics.median(steps[step]))
    # What happens once the shown window is painted (closing the window) is not start-up.
    painted = [
        i for i, step in enumerate(order) if step.startswith(("first paint", "nothing waiting"))
    ]
    if painted:
        order = order[: painted[-1] + 1]
    gaps = {step: [] for step in order}
    for run in runs:
        before = 0.0
        for step in order:
            if step in run:
                gaps[step].append(run[step] - before)
                before = run[step]
    print(f"\n{name}: {len(runs)} runs, ms from process creation (the probe saw the window "
          f"visible after {statistics.median(visible):.1f} ms, median; {min(visible):.1f}, least)")
    print(f"| {'median':>8} | {'+median':>8} | {'+least':>8} | step")
    print(f"|{'-' * 10}|{'-' * 10}|{'-' * 10}|------")
    for step in order:
        count = len(steps[step])
        seen = "" if count == len(runs) else f"  ({count} of {len(runs)} runs)"
        print(f"| {statistics.median(steps[step]):8.1f} | {statistics.median(gaps[step]):8.1f} | "
              f"{min(gaps[step]):8.1f} | {step}{seen}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--traced", required=True, help="directory of the traced builds")
    parser.add_argument("--probe", required=True)
    parser.add_argument("--probe64")
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()

    wine = WineSession(args.probe, probe64=args.probe64)
    programs = {
        "wavoro (traced)": ("app", ["wavoro.exe", "jedata.dll"]),
        "least one-window program (traced)": ("yard", ["minimal_window.exe"]),
        "least program taking the same system steps (traced)": ("yard",
                                                                ["same_steps_window.exe"]),
    }
    traces = {name: [] for name in programs}
    visible = {name: [] for name in programs}
    try:
        paths = {}
        for name, (folder, files) in programs.items():
            for f in files:
                installed = wine.install_program(os.path.join(args.traced, f), folder)
            paths[name] = (f"C:\\{folder}\\{files[0]}",
                           os.path.join(os.path.dirname(installed), "startup_trace.txt"))
        wine.keep_desktop()
        for run in range(args.runs + 1):
            for name, (program, trace) in paths.items():
                if os.path.exists(trace):
                    os.remove(trace)
                values, code = wine.probe("launch", program, str(LINGER_MS), timeout=120)
                if code != 0 or not os.path.exists(trace):
                    raise RuntimeError(f"{program} left no trace: {values}")
                if run > 0:  # the first start loads wine's own libraries: not counted
                    traces[name].append(read_trace(trace))
                    visible[name].append(float(values["visible_ms"]))
    finally:
        wine.close()

    print(f"start-up trace under {wine.wine_half()}")
    for name in programs:
        table(name, traces[name], visible[name])
    return 0


if __name__ == "__main__":
    raise SystemExit(main())
