#!/usr/bin/env python3
"""Checks that includes between the folders of src/ run one way only.

Folders stand in layers, from the ground up; a file may include headers of
its own folder and of folders in lower layers. Folders of one layer (the
features) may include each other only where that makes no loop. Only the
layers that call the system may include its headers.

Usage: check-includes.py SRC_DIR      exit 0 when the layout holds, 1 otherwise
"""
import os
import re
import sys

LAYERS = [
    ["common"],                                           # the ground: standard library only
    ["platform"],                                         # every call into the system
    ["ui"],                                               # the form layer
    ["i18n", "library", "settings", "install", "seasons"],  # features: know nothing of a run
    ["commands"],                                         # shared state, window interface, commands
    ["app"],                                              # entry point, main form, start-up, refresh
]
RANK = {folder: rank for rank, layer in enumerate(LAYERS) for folder in layer}
SYSTEM_HEADERS = re.compile(r'#\s*include\s*<(windows|windowsx|commctrl|shellapi|shlobj|winreg|winbase)\.h>', re.I)
# The system's headers are included where the system is called: platform/
# and the form layer, and the entry point and resource script, which the
# system reads.
MAY_INCLUDE_SYSTEM = {"platform", "ui"}
SYSTEM_ENTRY_POINTS = {os.path.join("app", "main.cpp"), os.path.join("app", "mrlaunch.rc.in")}
QUOTED = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def folder_of(relative):
    return relative.split("/", 1)[0] if "/" in relative else None


def main(src):
    problems = []
    edges = {}  # folder -> {folder it includes: first place seen}
    for dirpath, _, names in os.walk(src):
        for name in sorted(names):
            if not name.endswith((".h", ".cpp", ".rc.in")):
                continue
            path = os.path.join(dirpath, name)
            relative = os.path.relpath(path, src)
            own = folder_of(relative.replace(os.sep, "/"))
            if own is None:
                continue
            if own not in RANK:
                problems.append(f"{relative}: folder {own}/ stands in no layer")
                continue
            with open(path, encoding="latin-1") as source:
                for number, line in enumerate(source, 1):
                    where = f"{relative}:{number}"
                    if SYSTEM_HEADERS.search(line) and own not in MAY_INCLUDE_SYSTEM and \
                            relative not in SYSTEM_ENTRY_POINTS:
                        problems.append(f"{where}: {line.strip()} outside platform/ and ui/")
                    match = QUOTED.match(line)
                    if not match or match.group(1).startswith("@"):
                        continue
                    target = folder_of(match.group(1))
                    if target is None:
                        problems.append(f"{where}: \"{match.group(1)}\" names no folder")
                        continue
                    if target not in RANK:
                        problems.append(f"{where}: \"{match.group(1)}\" is in no layer")
                        continue
                    if RANK[target] > RANK[own]:
                        problems.append(f"{where}: {own}/ includes {match.group(1)} from a higher layer")
                    if target != own:
                        edges.setdefault(own, {}).setdefault(target, where)

    # A loop between folders, peers of one layer included.
    state = {}

    def visit(folder, trail):
        state[folder] = "open"
        for target, where in sorted(edges.get(folder, {}).items()):
            if state.get(target) == "open":
                loop = trail[trail.index(target):] + [target] if target in trail else [folder, target]
                problems.append(f"loop between folders: {' -> '.join(loop)} (at {where})")
            elif target not in state:
                visit(target, trail + [target])
        state[folder] = "done"

    for folder in sorted(edges):
        if folder not in state:
            visit(folder, [folder])

    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) against the layout of {src}")
        return 1
    print(f"includes of {src} follow the layout")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
