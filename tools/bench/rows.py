#!/usr/bin/env python3
"""Runs the rows of the benchmark and prints them as one table.

Called by tools/bench/run.sh, which builds the programs, lays out the Wine
prefix, the sample disc and the display, and cleans up. Each figure is the
median of RUNS runs, with the smallest and the largest; a ratio is taken run
by run against the floor run next to it (the two take turns), so that a
slower stretch of the machine hits both sides of a pair alike.
"""
import argparse
import os
import random
import shutil
import statistics
import subprocess
import sys
import time


def winpath(path):
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def spread(values, unit, scale=1.0, digits=3):
    values = [v * scale for v in values]
    fmt = "%." + str(digits) + "f"
    return (fmt + " %s (" + fmt + "–" + fmt + ")") % (
        statistics.median(values), unit, min(values), max(values))


def ratios(pairs):
    r = [a / b for a, b in pairs]
    return "%.2f (%.2f–%.2f)" % (statistics.median(r), min(r), max(r))


def quiet_run(args, cwd=None):
    subprocess.run(args, cwd=cwd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


# ---------------------------------------------------------------- start-up

def time_to_window(mapwait, program, cwd):
    out = subprocess.run([mapwait, "60", "wine", program], cwd=cwd, check=True,
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout
    return float(out.strip())


def startup_row(args):
    bare_dir = os.path.dirname(args.bare)
    runs = []
    # The first runs start Wine's own helpers (explorer, services) and fill
    # the page cache; they are not counted, so that both programs meet the
    # same warm Wine.
    warmup = max(args.warmup, 2)
    for round_ in range(warmup + args.startup_runs):
        bare = time_to_window(args.mapwait, os.path.basename(args.bare), bare_dir)
        mirel = time_to_window(args.mapwait, "mrlaunch.exe", args.disc)
        if round_ >= warmup:
            runs.append((mirel, bare))
    return runs


# ----------------------------------------------------------------- library

def library_row(args):
    runs = []
    for round_ in range(args.warmup + args.runs):
        out = subprocess.run(["wine", args.library, args.library_folder, str(args.library_rounds)],
                             check=True, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                             text=True).stdout
        values = dict(line.split()[:2] for line in out.splitlines()[1:])
        if round_ >= args.warmup:
            runs.append(tuple(float(values[k]) for k in ("register", "floor", "memory")))
    return runs


# -------------------------------------------------------------------- copy

def make_copy_tree(root):
    """Ten folders of 200 files each, 10 to 290 KiB: about 300 MB, the
    disc's layout of files one level down. Made once and kept."""
    done = root + ".complete"
    if os.path.exists(done):
        return
    shutil.rmtree(root, ignore_errors=True)
    rng = random.Random(6)
    blob = os.urandom(1 << 20)
    for f in range(10):
        folder = os.path.join(root, "FOLDER%02d" % f)
        os.makedirs(folder)
        for i in range(200):
            size = rng.randint(10, 290) * 1024
            start = rng.randint(0, len(blob) - size)
            with open(os.path.join(folder, "F%04d.DAT" % i), "wb") as out:
                out.write(blob[start:start + size])
    open(done, "w").close()


def count_files(root):
    return sum(len(files) for _, _, files in os.walk(root))


def timed_copy(command, target):
    shutil.rmtree(target, ignore_errors=True)
    # What earlier runs left for the disk to write is written first, so that
    # no run pays for the one before it.
    os.sync()
    start = time.perf_counter()
    quiet_run(command)
    seconds = time.perf_counter() - start
    if count_files(target) != 2000:
        sys.exit("the copy by %s left %d files" % (command[1], count_files(target)))
    return seconds


def copy_row(args):
    source = os.path.join(args.work, "copy-src")
    target = os.path.join(args.work, "copy-dst")
    make_copy_tree(source)
    subprocess.run(["cat"] + [os.path.join(d, f) for d, _, fs in os.walk(source) for f in fs],
                   check=True, stdout=subprocess.DEVNULL)
    mirel = ["wine", args.copy, winpath(source), winpath(target)]
    xcopy = ["wine", "xcopy", winpath(source), winpath(target), "/E", "/I", "/Q", "/Y"]
    runs = []
    for round_ in range(args.warmup + args.runs):
        a = timed_copy(mirel, target)
        b = timed_copy(xcopy, target)
        if round_ >= args.warmup:
            runs.append((a, b))
    shutil.rmtree(target, ignore_errors=True)
    return runs


# ----------------------------------------------------------------- install

# The disc's lists as the install copies them: (disc folder, names, count,
# where the floor's tree puts them). Today's season (any of the four: they
# hold the same names and sizes) goes into the add-on's TEXTURE folder.
INSTALL_LISTS = [
    ("SCENERY", "A%04d.BGL", 700, "Mirel/SCENERY"),
    ("TEXTURE", "T%04d.R8", 500, "Mirel/TEXTURE"),
    ("MOD", "P%04d.MDL", 20, "PILOTS"),
    ("VID", "V%04d.VID", 10, "VIDEOS"),
    ("ADV", "D%04d.ADV", 60, "ADV"),
    ("WAV_WPP", "W%04d.WAV", 110, "ADV/WAV"),
    ("SC_BGL", "B%04d.BGL", 200, "Mirel"),
]
SEASONS = ["WINTER", "SPRING", "SUMMER", "FALL"]
SEASON_FILES = ("S%04d.R8", 400)
INSTALL_FILES = sum(n for _, _, n, _ in INSTALL_LISTS) + SEASON_FILES[1]
SIM_FOLDERS = ["PILOTS", "VIDEOS", "ADV", "ADV/WAV"]


def make_install_disc(work, library_bench):
    """A disc of the add-on's size: 2,000 files to copy, 1 to 64 KiB, some
    65 MB, and the patch file; the floor's tree holds the same files (hard
    links) laid out as the install puts them, for one xcopy. Made once and
    kept. Returns the disc, the floor's tree and the bytes copied."""
    disc = os.path.join(work, "install-disc")
    floor = os.path.join(work, "install-floor-src")
    done = disc + ".complete"
    rng = random.Random(65)
    sizes = {}
    for folder, pattern, count, _ in INSTALL_LISTS:
        sizes[folder] = [rng.randint(1, 64) * 1024 - rng.randint(0, 1023) for _ in range(count)]
    season_sizes = [rng.randint(1, 64) * 1024 - rng.randint(0, 1023) for _ in range(SEASON_FILES[1])]
    total = sum(sum(v) for v in sizes.values()) + sum(season_sizes)
    if not os.path.exists(done):
        shutil.rmtree(disc, ignore_errors=True)
        shutil.rmtree(floor, ignore_errors=True)
        blob = os.urandom(1 << 20)

        def write(path, size):
            os.makedirs(os.path.dirname(path), exist_ok=True)
            start = rng.randint(0, len(blob) - size)
            with open(path, "wb") as out:
                out.write(blob[start:start + size])

        for folder, pattern, count, into in INSTALL_LISTS:
            for i in range(count):
                write(os.path.join(disc, folder, pattern % i), sizes[folder][i])
                os.makedirs(os.path.join(floor, into), exist_ok=True)
                os.link(os.path.join(disc, folder, pattern % i), os.path.join(floor, into, pattern % i))
        for season in SEASONS:
            for i in range(SEASON_FILES[1]):
                write(os.path.join(disc, season, SEASON_FILES[0] % i), season_sizes[i])
        for i in range(SEASON_FILES[1]):
            os.link(os.path.join(disc, "WINTER", SEASON_FILES[0] % i),
                    os.path.join(floor, "Mirel/TEXTURE", SEASON_FILES[0] % i))
        write(os.path.join(disc, "mun_ptc.bin"), 2500)
        library = os.path.join(work, "install-world.vis")
        quiet_run(["wine", library_bench, "--write", winpath(library)])
        open(done, "w").close()
    return disc, floor, total


def reset_simulator(sim, work):
    """The simulator as before an install: its library, the file the patch
    goes over, and the four folders the install copies into, empty."""
    shutil.rmtree(os.path.join(sim, "Mirel"), ignore_errors=True)
    for folder in SIM_FOLDERS:
        shutil.rmtree(os.path.join(sim, folder), ignore_errors=True)
        os.makedirs(os.path.join(sim, folder), exist_ok=True)
    os.makedirs(os.path.join(sim, "scenery"), exist_ok=True)
    shutil.copyfile(os.path.join(work, "install-world.vis"), os.path.join(sim, "scenery", "world.vis"))
    with open(os.path.join(sim, "scenery", "munich.bgl"), "wb") as out:
        out.write(b"M" * 6000)
    os.sync()


def count_installed(sim):
    # ADV holds ADV\WAV.
    return sum(count_files(os.path.join(sim, f)) for f in ["Mirel", "PILOTS", "VIDEOS", "ADV"])


def install_row(args):
    disc, floor, total = make_install_disc(args.work, args.library)
    sim = os.path.join(args.work, "install-sim")
    floor_sim = os.path.join(args.work, "install-floor-sim")
    subprocess.run(["cat"] + [os.path.join(d, f) for d, _, fs in os.walk(disc) for f in fs],
                   check=True, stdout=subprocess.DEVNULL)
    mirel = ["wine", args.install, winpath(disc), winpath(sim)]
    xcopy = ["wine", "xcopy", winpath(floor), winpath(floor_sim), "/E", "/I", "/Q", "/Y"]
    library = ["wine", args.library, "--floor", winpath(os.path.join(floor_sim, "scenery", "world.vis"))]
    runs = []
    for round_ in range(args.warmup + args.runs):
        reset_simulator(sim, args.work)
        start = time.perf_counter()
        quiet_run(mirel)
        a = time.perf_counter() - start
        if count_installed(sim) != INSTALL_FILES:
            sys.exit("the install left %d files" % count_installed(sim))
        reset_simulator(floor_sim, args.work)
        start = time.perf_counter()
        quiet_run(xcopy)
        b = time.perf_counter() - start
        if count_installed(floor_sim) != INSTALL_FILES:
            sys.exit("xcopy left %d files" % count_installed(floor_sim))
        out = subprocess.run(library, check=True, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                             text=True).stdout
        b += float(out.split()[1]) * 1e-6
        if round_ >= args.warmup:
            runs.append((a, b))
    return runs, total


# ------------------------------------------------------------------- table

def main():
    p = argparse.ArgumentParser()
    p.add_argument("--work", required=True)
    p.add_argument("--disc", required=True)
    p.add_argument("--mapwait", required=True)
    p.add_argument("--bare", required=True)
    p.add_argument("--library", required=True)
    p.add_argument("--library-folder", required=True)
    p.add_argument("--copy", required=True)
    p.add_argument("--install", required=True)
    p.add_argument("--runs", type=int, default=5)
    p.add_argument("--startup-runs", type=int, default=11)
    p.add_argument("--library-rounds", type=int, default=200)
    p.add_argument("--warmup", type=int, default=1)
    p.add_argument("--rows", default="startup,library,copy,install")
    args = p.parse_args()
    rows = args.rows.split(",")

    table = []
    if "startup" in rows:
        print("start-up ...", file=sys.stderr, flush=True)
        s = startup_row(args)
        table.append(("Start-up to the first shown window (season screen)",
                      spread([a for a, _ in s], "s"), "a bare one-window program",
                      spread([b for _, b in s], "s"), ratios(s)))
    if "library" in rows:
        print("library ...", file=sys.stderr, flush=True)
        lib = library_row(args)
        table.append(("Register the add-on in a full-size library: read, add, safe write",
                      spread([r for r, _, _ in lib], "ms", 1e-3, 2),
                      "a plain read and the same safe write",
                      spread([f for _, f, _ in lib], "ms", 1e-3, 2),
                      ratios([(r, f) for r, f, _ in lib])))
        table.append(("… of which in memory (parse, add entry, lay out)",
                      spread([m for _, _, m in lib], "ms", 1e-3, 3), "—", "—", "—"))
    if "copy" in rows:
        print("copy ...", file=sys.stderr, flush=True)
        c = copy_row(args)
        table.append(("Copy 2,000 files / 300 MB (CopyFileList)",
                      spread([a for a, _ in c], "s", 1, 2), "Wine's xcopy",
                      spread([b for _, b in c], "s", 1, 2),
                      ratios(c)))
    if "install" in rows:
        print("install ...", file=sys.stderr, flush=True)
        i, total = install_row(args)
        table.append(("The whole install of %s files / %.0f MB, click to report (RunInstallCommand)"
                      % (format(INSTALL_FILES, ","), total / 1e6),
                      spread([a for a, _ in i], "s", 1, 2),
                      "Wine's xcopy of the same files, then the library's plain read and safe write",
                      spread([b for _, b in i], "s", 1, 2),
                      ratios(i)))

    print()
    print("Medians of %d runs (start-up: %d), smallest–largest in brackets; ratio run by run."
          % (args.runs, args.startup_runs))
    print()
    print("| Work | mrlaunch | Floor | Floor's time | Ratio |")
    print("|---|---|---|---|---|")
    for row in table:
        print("| %s | %s | %s | %s | %s |" % row)


if __name__ == "__main__":
    main()
