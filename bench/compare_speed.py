#!/usr/bin/env python3
"""Times a reference build of tovl against this tree's build on the same command, in one run:
the two programs alternate, each timed itself (no shell around it), and the medians of wall and
processor time are printed with their ratios, changed / reference.

    bench/compare_speed.py REFERENCE_TOVL RUNS ARG...

An ARG that is OUT names a folder of each build's own, so that index runs do not share their
files. For example, an index run of the pydoc corpus:

    bench/compare_speed.py /tmp/base/build/tovl 9 index --project ab --title ab \\
        --top /tmp/corpus/pydoc --out OUT --include-subfolders --include library --yes
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def timed(program, args):
    """Wall and processor seconds of one run of the program."""
    start = time.perf_counter()
    child = subprocess.Popen([program] + args, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.perf_counter() - start
    if status != 0:
        sys.exit(f"compare_speed.py: {program} {' '.join(args)} failed ({status})")
    return wall, usage.ru_utime + usage.ru_stime


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    reference, runs, args = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    builds = {"reference": reference, "changed": os.path.join(ROOT, "build", "tovl")}
    times = {name: [] for name in builds}
    with tempfile.TemporaryDirectory() as scratch:
        own_args = {}
        for name in builds:
            folder = os.path.join(scratch, name)
            os.makedirs(folder)
            own_args[name] = [folder if arg == "OUT" else arg for arg in args]
        for run in range(runs):
            order = list(builds) if run % 2 == 0 else list(reversed(builds))
            for name in order:
                times[name].append(timed(builds[name], own_args[name]))
    medians = {name: [statistics.median(t[k] for t in times[name]) for k in (0, 1)]
               for name in builds}
    for name in builds:
        print(f"{name:9}  wall {medians[name][0]:.4f} s  processor {medians[name][1]:.4f} s")
    print(f"changed/reference  wall {medians['changed'][0] / medians['reference'][0]:.3f}"
          f"  processor {medians['changed'][1] / medians['reference'][1]:.3f}")


if __name__ == "__main__":
    main()
