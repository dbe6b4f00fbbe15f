#!/usr/bin/env python3
"""Fails when a file of a lower layer includes a header of a higher one.

The layers, lowest first: the engine (it knows nothing of the game); the state and
the services (the save model, the data tables, the shared helpers, sound, the host
bridge, ads; they use each other); then every screen of the game and the desktop
host. Tests, tools and benchmarks may include anything.
"""
import pathlib
import re
import sys

LAYERS = {
    "engine": 0,
    "state": 1,
    "services": 1,
    "app": 2,
    "main": 2,
    "field": 2,
    "battle": 2,
    "story": 2,
    "menus": 2,
    "host": 2,
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z]+)/')


def violations(root):
    for folder, rank in LAYERS.items():
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if match and LAYERS.get(match.group(1), -1) > rank:
                    yield f"{path.relative_to(root)}:{number}: {line.strip()}"


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    found = list(violations(root))
    for line in found:
        print(f"lower layer includes a higher one: {line}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
