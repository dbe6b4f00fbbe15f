#!/usr/bin/env python3
"""Fails when a file of one layer includes a header of a layer at or above its own.

The layers, lowest first: the engine (it knows nothing of the game); the state and
the services (the model, the data tables, sound, the host bridge, ads; they use each
other); the widgets (the game's shared parts and event names); the screens' parts
(field, battle, story, menus: none includes another); the main scene that composes
them; the application's scene flow and the desktop host. A folder may include its
own headers. Tests, tools and benchmarks may include anything.
"""
import pathlib
import re
import sys

LAYERS = {
    "engine": 0,
    "state": 1,
    "services": 1,
    "widgets": 2,
    "field": 3,
    "battle": 3,
    "story": 3,
    "menus": 3,
    "main": 4,
    "app": 5,
    "host": 5,
}
# Folders of one rank that may use each other.
SHARED_RANK = {"state", "services"}
# The program's entry point composes the application and the desktop host.
ENTRY_POINT = "app/main.cpp"
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z]+)/')


def refused(folder, included):
    if included == folder or included not in LAYERS:
        return False
    if LAYERS[included] < LAYERS[folder]:
        return False
    return not (folder in SHARED_RANK and included in SHARED_RANK)


def violations(root):
    for folder, rank in LAYERS.items():
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            name = path.relative_to(root).as_posix()
            if name == ENTRY_POINT:
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if match and refused(folder, match.group(1)):
                    yield f"{path.relative_to(root)}:{number}: {line.strip()}"


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    found = list(violations(root))
    for line in found:
        print(f"include against the layers' order: {line}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
