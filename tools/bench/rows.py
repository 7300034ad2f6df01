#!/usr/bin/env python3
"""Runs the rows of the benchmark and prints them as one table.

Called by tools/bench/run.sh, which builds the programs, lays out the Wine
prefix, the sample disc and the display, and cleans up. Each figure is the
median of RUNS runs, with the smallest and the largest; a ratio is taken run
by run against the floor run next to it (the two take turns), so that a
slower stretch of the machine hits both sides of a pair alike.

The rows through the real window drive mrlaunch.exe as a user does, with
xdotool: the language window, the install image, Yes. What is timed there is
what the user waits for, from the press of Yes to the report box; the floors
beside them are whole processes, started by their paths as mrlaunch.exe is.
"""
import argparse
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

DEVNULL = subprocess.DEVNULL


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
    subprocess.run(args, cwd=cwd, check=True, stdout=DEVNULL, stderr=DEVNULL)


def timed(args, cwd=None):
    start = time.perf_counter()
    quiet_run(args, cwd)
    return time.perf_counter() - start


def warm(root):
    """Every file read once, so that no run pays for the first reading."""
    subprocess.run(["find", root, "-type", "f", "-exec", "cat", "{}", "+"], check=True, stdout=DEVNULL)


def count_files(root):
    return sum(len(files) for _, _, files in os.walk(root))


def messages(disc):
    """The English texts the real window shows, as the disc gives them."""
    texts = {}
    with open(os.path.join(disc, "mrlaunch.eng"), encoding="cp1252") as f:
        for line in f:
            number, _, text = line.strip().partition(" ")
            if number.isdigit():
                texts[int(number)] = text.strip()
    return texts


def import_registry(lines):
    """Writes and deletes keys in one go, through the prefix's regedit."""
    with tempfile.NamedTemporaryFile("w", suffix=".reg", delete=False, encoding="cp1252") as f:
        f.write("REGEDIT4\r\n\r\n" + "\r\n".join(lines) + "\r\n")
        name = f.name
    try:
        quiet_run(["wine", "regedit", "/S", winpath(name)])
    finally:
        os.unlink(name)


def reg_text(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


PRODUCT = r"HKEY_LOCAL_MACHINE\SOFTWARE\Brem\Scenery Mirel"
UNINSTALL = r"HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Uninstall\Scenery Mirel"
SIMULATOR = r"HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Games\Flight Simulator\6.0"
PLACE = r"C:\Program Files\Scenery Mirel"


def record_not_installed(sim):
    """The install screen: no installation recorded, the simulator at sim."""
    import_registry(["[-%s]" % PRODUCT, "[-%s]" % UNINSTALL, "[%s]" % SIMULATOR,
                     '"InstalledTo"=%s' % reg_text(winpath(sim))])


def record_sample_installed(disc):
    """The season screen of the sample simulator C:\\FS6."""
    values = {"InstalledTo": "C:\\FS6\\Mirel", "Fs6InstalledTo": "C:\\FS6", "Season": "1",
              "Language": "0", "InstalledFrom": winpath(disc) + "\\", "Version": "V1.00",
              "Date": "01/01/2000"}
    import_registry(["[%s]" % SIMULATOR, '"InstalledTo"="C:\\\\FS6"', "[%s]" % PRODUCT] +
                    ['"%s"=%s' % (k, reg_text(v)) for k, v in values.items()])


# ------------------------------------------------- the window, as a user drives it

def xdo(*args):
    return subprocess.run(["xdotool", *map(str, args)], stdout=subprocess.PIPE, stderr=DEVNULL,
                          text=True).stdout.strip()


def ere_escape(text):
    return "".join("\\" + c if c in "[]\\.*^$()+?{}|" else c for c in text)


def windows_named(name):
    ids = xdo("search", "--onlyvisible", "--name", "^" + ere_escape(name) + "$").split()
    # xdotool matches names without regard to case.
    return [i for i in ids if xdo("getwindowname", i) == name]


def wait_until(what, check, timeout=300):
    deadline = time.monotonic() + timeout
    while True:
        value = check()
        if value:
            return value
        if time.monotonic() > deadline:
            sys.exit("timed out waiting for " + what)
        time.sleep(0.05)


def wait_window(name, other_than=None):
    def found():
        ids = [i for i in windows_named(name) if i != other_than]
        return ids[0] if ids else None
    return wait_until('a window "%s"' % name, found)


def activate(window):
    xdo("windowactivate", "--sync", window)


# The main window's places at 96 DPI, in its client area: the picture's
# inner area starts at 4, 3; the install image lies at 52, 160 in it, 256
# by 76. The language window's first button: 720, 360 twips, 1695 by 375.
INSTALL_IMAGE = (4 + 52 + 128, 3 + 160 + 38)
OPEN_PICTURE = (4 + 20, 3 + 400)
FIRST_LANGUAGE = (48 + 56, 24 + 12)


def answer_and_time(box, name, boxwait, key="Return"):
    """Presses Yes in the question box (Return, where Yes is the default;
    "y", its access key, where No is) and gives the seconds until the next
    box of that name shows."""
    activate(box)
    out = subprocess.run([boxwait, "300", name, "--", "xdotool", "key", key], check=True,
                         stdout=subprocess.PIPE, stderr=DEVNULL, text=True).stdout
    return float(out.strip())


def close_box(name, other_than):
    box = wait_window(name, other_than)
    while box in windows_named(name):
        activate(box)
        xdo("key", "Return")
        time.sleep(0.1)


def end_program(program, main):
    activate(main)
    xdo("key", "alt+F4")
    try:
        program.wait(timeout=60)
    except subprocess.TimeoutExpired:
        program.kill()
        program.wait()


def window_install(args, disc, sim):
    """One install through the real window: the seconds from Yes to the
    report box."""
    texts = messages(disc)
    record_not_installed(sim)
    reset_simulator(sim, args.work)
    program = subprocess.Popen(["wine", "mrlaunch.exe"], cwd=disc, stdout=DEVNULL, stderr=DEVNULL)
    try:
        langua = wait_window("LANGUAGE SELECTION")
        xdo("mousemove", "--window", langua, *FIRST_LANGUAGE, "click", "1")
        main = wait_window(texts[6])
        xdo("mousemove", "--window", main, *OPEN_PICTURE)
        xdo("mousemove", "--window", main, *INSTALL_IMAGE)
        wait_until("the install image lit", lambda: xdo("getwindowname", main) == texts[30])
        xdo("click", "1")
        question = wait_window(texts[14], main)
        seconds = answer_and_time(question, texts[14], args.boxwait)
        close_box(texts[14], main)
        end_program(program, main)
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
    return seconds


def window_uninstall(args, disc, sim):
    """One uninstall through the real window, started as the uninstall entry
    starts it, after an install through the real window: the seconds from
    Yes to the report box."""
    texts = messages(disc)
    # Installed through the real window, which keeps its record and its
    # copy in the program's place, as a user's install does.
    window_install(args, disc, sim)
    os.sync()
    # The uninstall entry's command: the copy the install kept in the
    # program's place, which hands the work to a copy of itself.
    place = PLACE
    program = subprocess.Popen(["wine", place + "\\mrlaunch.exe", "/UNINSTALL", "/INSTALLDIR" + place + "\\"],
                               cwd=args.work, stdout=DEVNULL, stderr=DEVNULL)
    try:
        question = wait_window(texts[27])
        # No is the uninstall question's default.
        seconds = answer_and_time(question, texts[27], args.boxwait, "y")
        close_box(texts[27], None)
        program.wait(timeout=60)
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()
    return seconds


# ---------------------------------------------------------------- start-up

def time_to_paint(paintwait, points, program, cwd, args=()):
    out = subprocess.run([paintwait, "60", *points, "--", "wine", program, *args], cwd=cwd, check=True,
                         stdout=subprocess.PIPE, stderr=DEVNULL, text=True).stdout
    return float(out.strip())


def bitmap_colour(bitmap, x, y):
    out = subprocess.run(["convert", bitmap, "-format", "%%[hex:p{%d,%d}]" % (x, y), "info:"], check=True,
                         stdout=subprocess.PIPE, text=True).stdout
    return out.strip()[:6].lower()


def startup_row(args):
    record_sample_installed(args.disc)
    bare_dir = os.path.dirname(args.bare)
    bare = os.path.basename(args.bare)
    colour = subprocess.run(["wine", bare, "--colour"], cwd=bare_dir, check=True, stdout=subprocess.PIPE,
                            stderr=DEVNULL, text=True).stdout.strip()
    bare_points = ["%d,%d,%s" % (x, y, colour) for x, y in [(10, 10), (180, 220), (340, 420)]]
    # Points of the season screen's picture that no lit image covers, in
    # the picture's own pixels and then in the client area's.
    background = os.path.join(args.disc, "seas_off.bmp")
    mirel_points = ["%d,%d,%s" % (x + 4, y + 3, bitmap_colour(background, x, y))
                    for x, y in [(30, 30), (180, 250), (100, 400), (340, 300)]]
    runs = []
    # The first runs start Wine's own helpers (explorer, services) and fill
    # the page cache; they are not counted, so that both programs meet the
    # same warm Wine.
    warmup = max(args.warmup, 2)
    for round_ in range(warmup + args.startup_runs):
        b = time_to_paint(args.paintwait, bare_points, bare, bare_dir)
        m = time_to_paint(args.paintwait, mirel_points, "mrlaunch.exe", args.disc)
        if round_ >= warmup:
            runs.append((m, b))
    return runs


# ----------------------------------------------------------------- library

def library_row(args):
    runs = []
    for round_ in range(args.warmup + args.runs):
        out = subprocess.run(["wine", args.library, args.library_folder, str(args.library_rounds)],
                             check=True, stdout=subprocess.PIPE, stderr=DEVNULL, text=True).stdout
        values = dict(line.split()[:2] for line in out.splitlines()[1:])
        if round_ >= args.warmup:
            runs.append(tuple(float(values[k]) for k in ("register", "floor", "memory")))
    return runs


# -------------------------------------------------------------------- copy

def make_copy_tree(root, folders, files, largest_kib):
    """FOLDERS folders of FILES files each, 1 to LARGEST_KIB KiB apiece
    (rounded to whole KiB), the disc's layout of files one level down. Made
    once and kept."""
    done = root + ".complete"
    if os.path.exists(done):
        return
    shutil.rmtree(root, ignore_errors=True)
    rng = random.Random(6)
    blob = os.urandom(1 << 20)
    for f in range(folders):
        folder = os.path.join(root, "FOLDER%02d" % f)
        os.makedirs(folder)
        for i in range(files):
            size = rng.randint(10 if largest_kib > 100 else 1, largest_kib) * 1024
            start = rng.randint(0, len(blob) - size)
            with open(os.path.join(folder, "F%04d.DAT" % i), "wb") as out:
                out.write(blob[start:start + size])
    open(done, "w").close()


def timed_copy(command, target, expected):
    shutil.rmtree(target, ignore_errors=True)
    # What earlier runs left for the disk to write is written first, so that
    # no run pays for the one before it.
    os.sync()
    seconds = timed(command)
    if count_files(target) != expected:
        sys.exit("the copy by %s left %d files" % (command[1], count_files(target)))
    return seconds


def copy_row(args, name, folders, files, largest_kib):
    source = os.path.join(args.work, name + "-src")
    target = os.path.join(args.work, name + "-dst")
    make_copy_tree(source, folders, files, largest_kib)
    warm(source)
    mirel = ["wine", args.copy, winpath(source), winpath(target)]
    xcopy = ["wine", args.xcopy, winpath(source), winpath(target), "/E", "/I", "/Q", "/Y"]
    runs = []
    for round_ in range(args.warmup + args.runs):
        a = timed_copy(mirel, target, folders * files)
        b = timed_copy(xcopy, target, folders * files)
        if round_ >= args.warmup:
            runs.append((a, b))
    shutil.rmtree(target, ignore_errors=True)
    return runs, sum(os.path.getsize(os.path.join(d, f)) for d, _, fs in os.walk(source) for f in fs)


# ----------------------------------------------------------------- install

# The disc's lists as the install copies them: (disc folder, names, count,
# where the floor's tree puts them). Today's season (any of the four: they
# hold the same names and sizes) goes into the add-on's TEXTURE folder.
INSTALL_LISTS = [
    ("SCENERY", "A%05d.BGL", 700, "Mirel/SCENERY"),
    ("TEXTURE", "T%05d.R8", 500, "Mirel/TEXTURE"),
    ("MOD", "P%05d.MDL", 20, "PILOTS"),
    ("VID", "V%05d.VID", 10, "VIDEOS"),
    ("ADV", "D%05d.ADV", 60, "ADV"),
    ("WAV_WPP", "W%05d.WAV", 110, "ADV/WAV"),
    ("SC_BGL", "B%05d.BGL", 200, "Mirel"),
]
SEASONS = ["WINTER", "SPRING", "SUMMER", "FALL"]
SEASON_FILES = ("S%05d.R8", 400)
SIM_FOLDERS = ["PILOTS", "VIDEOS", "ADV", "ADV/WAV"]


def install_files(scale):
    return scale * (sum(n for _, _, n, _ in INSTALL_LISTS) + SEASON_FILES[1])


def make_install_disc(work, library_bench, scale, program_disc):
    """A disc of the add-on's size times SCALE: 2,000 files to copy, 1 to
    64 KiB, some 65 MB, at scale 1; the patch file and the program's own
    files from the sample disc, so that mrlaunch.exe starts from it. The
    floor's tree holds the same files (hard links) laid out as the install
    puts them, for one xcopy. Made once and kept. Returns the disc, the
    floor's tree and the bytes copied."""
    suffix = "" if scale == 1 else "-%dk" % (2 * scale)
    disc = os.path.join(work, "install-disc" + suffix)
    floor = os.path.join(work, "install-floor-src" + suffix)
    done = disc + ".complete"
    rng = random.Random(65)
    sizes = {}
    for folder, pattern, count, _ in INSTALL_LISTS:
        sizes[folder] = [rng.randint(1, 64) * 1024 - rng.randint(0, 1023) for _ in range(count * scale)]
    season_sizes = [rng.randint(1, 64) * 1024 - rng.randint(0, 1023) for _ in range(SEASON_FILES[1] * scale)]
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
            for i in range(count * scale):
                write(os.path.join(disc, folder, pattern % i), sizes[folder][i])
                os.makedirs(os.path.join(floor, into), exist_ok=True)
                os.link(os.path.join(disc, folder, pattern % i), os.path.join(floor, into, pattern % i))
        for season in SEASONS:
            for i in range(SEASON_FILES[1] * scale):
                write(os.path.join(disc, season, SEASON_FILES[0] % i), season_sizes[i])
        for i in range(SEASON_FILES[1] * scale):
            os.link(os.path.join(disc, "WINTER", SEASON_FILES[0] % i),
                    os.path.join(floor, "Mirel/TEXTURE", SEASON_FILES[0] % i))
        write(os.path.join(disc, "mun_ptc.bin"), 2500)
        library = os.path.join(work, "install-world.vis")
        if not os.path.exists(library):
            quiet_run(["wine", library_bench, "--write", winpath(library)])
        open(done, "w").close()
    # The program and its own files, as they are built now.
    for name in os.listdir(program_disc):
        path = os.path.join(program_disc, name)
        if os.path.isfile(path) and name != "mun_ptc.bin":
            shutil.copyfile(path, os.path.join(disc, name))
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
    # The program's own place, with the record of the last install and its
    # kept copy: an install into this simulator is then the first.
    shutil.rmtree(os.path.join(work, "prefix", "drive_c", "Program Files", "Scenery Mirel"), ignore_errors=True)
    os.sync()


def count_installed(sim):
    # ADV holds ADV\WAV.
    return sum(count_files(os.path.join(sim, f)) for f in ["Mirel", "PILOTS", "VIDEOS", "ADV"])


def floor_install(args, floor, floor_sim, expected):
    """xcopy.exe of the laid-out files, then the library's plain update."""
    reset_simulator(floor_sim, args.work)
    seconds = timed(["wine", args.xcopy, winpath(floor), winpath(floor_sim), "/E", "/I", "/Q", "/Y"])
    if count_installed(floor_sim) != expected:
        sys.exit("xcopy left %d files" % count_installed(floor_sim))
    out = subprocess.run(["wine", args.library, "--floor", winpath(os.path.join(floor_sim, "scenery", "world.vis"))],
                         check=True, stdout=subprocess.PIPE, stderr=DEVNULL, text=True).stdout
    return seconds + float(out.split()[1]) * 1e-6


def install_row(args, scale, window):
    """The install of 2,000 files times SCALE against xcopy.exe of the same
    files and the library's plain update: through the real window (Yes to
    the report box), or through the scripted one (the whole of
    install_bench, a process timed from outside)."""
    disc, floor, total = make_install_disc(args.work, args.library, scale, args.disc)
    sim = os.path.join(args.work, "install-sim")
    floor_sim = os.path.join(args.work, "install-floor-sim")
    expected = install_files(scale)
    warm(disc)
    runs = []
    for round_ in range(args.warmup + args.runs):
        if window:
            a = window_install(args, disc, sim)
        else:
            record_not_installed(sim)
            reset_simulator(sim, args.work)
            a = timed(["wine", args.install, winpath(disc), winpath(sim)])
        if count_installed(sim) != expected:
            sys.exit("the install left %d files" % count_installed(sim))
        b = floor_install(args, floor, floor_sim, expected)
        if round_ >= args.warmup:
            runs.append((a, b))
    return runs, total


def link_tree(source, target):
    for d, _, fs in os.walk(source):
        into = os.path.join(target, os.path.relpath(d, source))
        os.makedirs(into, exist_ok=True)
        for f in fs:
            os.link(os.path.join(d, f), os.path.join(into, f))


def cd_install_row(args):
    """The install of 2,000 files from a disc at CD-ROM speed, through the
    real window, against xcopy.exe of the same files from the same disc and
    the library's plain update."""
    disc, floor, total = make_install_disc(args.work, args.library, 1, args.disc)
    served = os.path.join(args.work, "cd-served")
    mount = os.path.join(args.work, "cd-mount")
    shutil.rmtree(served, ignore_errors=True)
    link_tree(disc, os.path.join(served, "disc"))
    link_tree(floor, os.path.join(served, "floor"))
    os.makedirs(mount, exist_ok=True)
    drive = subprocess.Popen([args.cd_disc, served, mount, "-f", "-o", "ro"], stdout=DEVNULL, stderr=DEVNULL)
    try:
        wait_until("the CD-speed disc", lambda: os.path.ismount(mount), 60)
        sim = os.path.join(args.work, "install-sim")
        floor_sim = os.path.join(args.work, "install-floor-sim")
        expected = install_files(1)
        runs = []
        for round_ in range(args.warmup + args.runs):
            a = window_install(args, os.path.join(mount, "disc"), sim)
            if count_installed(sim) != expected:
                sys.exit("the install left %d files" % count_installed(sim))
            b = floor_install(args, os.path.join(mount, "floor"), floor_sim, expected)
            if round_ >= args.warmup:
                runs.append((a, b))
    finally:
        drive.terminate()
        drive.wait()
        subprocess.run(["fusermount3", "-u", mount], stdout=DEVNULL, stderr=DEVNULL)
        shutil.rmtree(served, ignore_errors=True)
    return runs, total


# --------------------------------------------------------------- uninstall

def uninstall_row(args, scale):
    """The uninstall of 2,000 files times SCALE through the real window, as
    the uninstall entry starts it (Yes to the report box), against a plain
    delete of the same files, each after a scripted install."""
    disc, _, _ = make_install_disc(args.work, args.library, scale, args.disc)
    sim = os.path.join(args.work, "install-sim")
    runs = []
    for round_ in range(args.warmup + args.runs):
        a = window_uninstall(args, disc, sim)
        if count_installed(sim) != 0:
            sys.exit("the uninstall left %d files" % count_installed(sim))
        record_not_installed(sim)
        reset_simulator(sim, args.work)
        quiet_run(["wine", args.install, winpath(disc), winpath(sim)])
        os.sync()
        w = lambda *parts: winpath(os.path.join(sim, *parts))
        b = timed(["wine", args.plain_delete, "tree:" + w("Mirel"), "files:" + w("PILOTS"),
                   "files:" + w("VIDEOS"), "files:" + w("ADV", "WAV"), "files:" + w("ADV")])
        if count_installed(sim) != 0:
            sys.exit("the plain delete left %d files" % count_installed(sim))
        if round_ >= args.warmup:
            runs.append((a, b))
    record_not_installed(sim)
    return runs


# ------------------------------------------------------------------- table

ROWS = "startup,library,copy,copy20k,install,window,window20k,cd,uninstall,uninstall20k"


def main():
    p = argparse.ArgumentParser()
    for name in ["work", "disc", "paintwait", "boxwait", "cd-disc", "bare", "library", "library-folder", "copy",
                 "install", "plain-delete", "xcopy"]:
        p.add_argument("--" + name, required=True)
    p.add_argument("--runs", type=int, default=7)
    p.add_argument("--startup-runs", type=int, default=11)
    p.add_argument("--library-rounds", type=int, default=200)
    p.add_argument("--warmup", type=int, default=1)
    p.add_argument("--rows", default=ROWS)
    args = p.parse_args()
    rows = args.rows.split(",")
    unknown = set(rows) - set(ROWS.split(","))
    if unknown:
        sys.exit("no such rows: " + ", ".join(sorted(unknown)))

    def say(what):
        print(what + " ...", file=sys.stderr, flush=True)

    floor_name = "xcopy.exe of the same files, then the library's plain read and safe write"
    table = []
    if "startup" in rows:
        say("start-up")
        s = startup_row(args)
        table.append(("Start-up to the first painted frame (season screen)",
                      spread([a for a, _ in s], "s"), "a bare one-window program's first painted frame",
                      spread([b for _, b in s], "s"), ratios(s), len(s)))
    if "library" in rows:
        say("library")
        lib = library_row(args)
        table.append(("Register the add-on in a full-size library: read, add, safe write",
                      spread([r for r, _, _ in lib], "ms", 1e-3, 2),
                      "a plain read and the same safe write",
                      spread([f for _, f, _ in lib], "ms", 1e-3, 2),
                      ratios([(r, f) for r, f, _ in lib]), len(lib)))
        table.append(("… of which in memory (parse, add entry, lay out)",
                      spread([m for _, _, m in lib], "ms", 1e-3, 3), "—", "—", "—", len(lib)))
    for row, folders, files, largest in [("copy", 10, 200, 290), ("copy20k", 10, 2000, 30)]:
        if row in rows:
            say(row)
            c, size = copy_row(args, row, folders, files, largest)
            table.append(("Copy %s files / %.0f MB (CopyFileList)" % (format(folders * files, ","), size / 1e6),
                          spread([a for a, _ in c], "s", 1, 2), "xcopy.exe", spread([b for _, b in c], "s", 1, 2),
                          ratios(c), len(c)))
    for row, scale, window in [("install", 1, False), ("window", 1, True), ("window20k", 10, True)]:
        if row in rows:
            say(row)
            i, total = install_row(args, scale, window)
            how = ("through the real window, Yes to the report box" if window
                   else "through a scripted window, the whole process (install_bench)")
            table.append(("Install %s files / %.0f MB %s" % (format(install_files(scale), ","), total / 1e6, how),
                          spread([a for a, _ in i], "s", 1, 2), floor_name, spread([b for _, b in i], "s", 1, 2),
                          ratios(i), len(i)))
    if "cd" in rows:
        say("cd")
        i, total = cd_install_row(args)
        table.append(("Install %s files / %.0f MB from a disc at CD-ROM speed, through the real window"
                      % (format(install_files(1), ","), total / 1e6),
                      spread([a for a, _ in i], "s", 1, 2), floor_name + ", from the same disc",
                      spread([b for _, b in i], "s", 1, 2), ratios(i), len(i)))
    for row, scale in [("uninstall", 1), ("uninstall20k", 10)]:
        if row in rows:
            say(row)
            u = uninstall_row(args, scale)
            table.append(("Uninstall %s files through the real window, Yes to the report box"
                          % format(install_files(scale), ","),
                          spread([a for a, _ in u], "s", 1, 2),
                          "a plain delete of the same files (FindFirstFile, DeleteFile, RemoveDirectory)",
                          spread([b for _, b in u], "s", 1, 2), ratios(u), len(u)))

    print()
    print("Medians, smallest–largest in brackets; ratio run by run.")
    print()
    print("| Work | mrlaunch | Floor | Floor's time | Ratio | Runs |")
    print("|---|---|---|---|---|---|")
    for row in table:
        print("| %s | %s | %s | %s | %s | %d |" % row)


if __name__ == "__main__":
    main()
