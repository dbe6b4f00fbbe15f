#!/usr/bin/env python3
"""Fails when a file of one layer includes a header of a layer at or above its own.

The layers, lowest first: the engine (it knows nothing of the game); the state and
the services (the model, the data tables, sound, the host bridge, ads; they use each
other); the widgets (the game's shared parts and event names); the screens' parts
(field, battle, story, menus: none includes another); the main scene that composes
them; the application's scene flow and the desktop host. A folder may include its
own headers. Tests, tools and benchmarks may include anything.

An include is judged by the file it names, wherever it is spelt from: a quoted
include is looked up beside the including file first, then from the top of the tree
(as the compiler does), and `../` is followed; an include in angle brackets that
names a file of the tree counts as well. A layer that includes a folder the check
does not know, a top-level folder of sources the check does not know, and an
include it cannot read (a macro) are refused too, so a new folder is placed in the
order before it is used.

Inside the engine its folders keep an order of their own (ENGINE_LAYERS), judged the
same way: a folder includes its own headers and those of lower ranks only.
"""
import os
import pathlib
import re
import subprocess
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
# Top-level folders outside the order: they may include anything and nothing of the
# layers includes them.
OUTSIDE_LAYERS = {"tests", "tools", "bench", "fuzz", "resources", "scripts", "cmake"}
# The program's entry point composes the application and the desktop host.
ENTRY_POINT = "app/main.cpp"
# The engine's folders, lowest first. Folders of one rank do not use each other: the
# sound and the renderer stand side by side, and so do the actions and the widgets.
# The scene holds what its nodes run on (the director, the scheduler, the action
# manager); the dispatcher below it asks the scene for its drawing order.
ENGINE_LAYERS = {
    "base": 0,
    "io": 1,
    "audio": 2,
    "render": 2,
    "event": 3,
    "scene": 4,
    "action": 5,
    "ui": 5,
    "platform": 6,
}
SOURCE_SUFFIXES = {".h", ".hh", ".hpp", ".hxx", ".h++", ".inl", ".ipp", ".tpp", ".inc",
                   ".c", ".cc", ".cpp", ".cxx", ".c++", ".m", ".mm"}
INCLUDE = re.compile(r'^\s*#\s*(?:include|import|include_next)\b\s*(.*)$')
SPELLED = re.compile(r'^(?:"([^"]+)"|<([^>]+)>)')


def refused(folder, included):
    if included == folder:
        return False
    if included not in LAYERS:
        return True
    if LAYERS[included] < LAYERS[folder]:
        return False
    return not (folder in SHARED_RANK and included in SHARED_RANK)


def is_source(path):
    return path.is_file() and path.suffix.lower() in SOURCE_SUFFIXES


def logical_lines(text):
    """The lines of a file with backslash continuations joined, and their numbers."""
    number, pending, start = 0, "", 0
    for number, line in enumerate(text.splitlines(), 1):
        if not pending:
            start = number
        if line.endswith("\\"):
            pending += line[:-1]
            continue
        yield start, pending + line
        pending = ""
    if pending:
        yield start, pending


def include_directives(path):
    """(line number, directive text, spelled name or None, angled) of each include."""
    text = path.read_text(encoding="utf-8", errors="replace")
    for number, line in logical_lines(text):
        directive = INCLUDE.match(line)
        if not directive:
            continue
        spelled = SPELLED.match(directive.group(1).strip())
        if not spelled:
            yield number, line.strip(), None, False
        else:
            yield number, line.strip(), spelled.group(1) or spelled.group(2), spelled.group(2) is not None


def included_path(root, path, name, angled):
    """The file an include names; None for an include that names no file of the tree
    (a system one)."""
    candidates = [] if angled else [path.parent / name]
    candidates.append(root / name)
    for candidate in candidates:
        resolved = pathlib.Path(os.path.normpath(candidate))
        if resolved.is_file():
            return resolved
    if angled:
        return None
    # A quoted name of no file is judged by where it would be.
    spelled_from = path.parent if name.startswith(".") else root
    return pathlib.Path(os.path.normpath(spelled_from / name))


def included_folder(root, path, name, angled):
    """The top-level folder of the file an include names; "" for a file above or at the
    top of the tree; None for an include that names no file of the tree (a system one)."""
    resolved = included_path(root, path, name, angled)
    return None if resolved is None else folder_of(root, resolved)


def folder_of(root, resolved):
    try:
        parts = resolved.relative_to(root).parts
    except ValueError:
        return ""
    return parts[0] if len(parts) > 1 else ""


def ignored_by_git(root, name):
    """Whether the repository ignores the folder (outside a repository nothing is)."""
    try:
        return subprocess.run(["git", "-C", str(root), "check-ignore", "-q", name],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0
    except OSError:
        return False


def unknown_folders(root):
    """Top-level folders holding sources that are neither a layer nor known to be outside."""
    for folder in sorted(p for p in root.iterdir() if p.is_dir()):
        name = folder.name
        if name in LAYERS or name in OUTSIDE_LAYERS or name.startswith("."):
            continue
        if (folder / "CMakeCache.txt").exists() or ignored_by_git(root, name):
            continue  # a build folder (scripts/build-web's holds its builds one level down)
        if any(is_source(p) for p in folder.rglob("*")):
            yield f"{name}/: a folder of sources that the layers' order does not know"


def layer_violations(root):
    for folder in LAYERS:
        for path in sorted((root / folder).rglob("*")):
            if not is_source(path):
                continue
            name = path.relative_to(root).as_posix()
            if name == ENTRY_POINT:
                continue
            for number, line, spelled, angled in include_directives(path):
                where = f"{name}:{number}: {line}"
                if spelled is None:
                    yield f"{where} (an include the check cannot read)"
                    continue
                included = included_folder(root, path, spelled, angled)
                if included is not None and refused(folder, included):
                    yield f"{where} (reaches {included + '/' if included else 'outside the folders'})"


def engine_refused(folder, included):
    if included == folder:
        return False
    if included not in ENGINE_LAYERS:
        return True
    return ENGINE_LAYERS[included] >= ENGINE_LAYERS[folder]


def engine_violations(root):
    """Includes among the engine's folders against their order, and engine sources in
    a folder the order does not know."""
    engine = root / "engine"
    for path in sorted(engine.rglob("*")):
        if not is_source(path):
            continue
        name = path.relative_to(root).as_posix()
        folder = folder_of(engine, path)
        if folder not in ENGINE_LAYERS:
            yield f"{name}: an engine source outside the engine's known folders"
            continue
        for number, line, spelled, angled in include_directives(path):
            resolved = None if spelled is None else included_path(root, path, spelled, angled)
            if resolved is None or not resolved.is_relative_to(engine):
                continue  # unreadable and outside includes are the layers' check's
            included = folder_of(engine, resolved)
            if engine_refused(folder, included):
                yield f"{name}:{number}: {line} (reaches engine/{included + '/' if included else ''})"


def violations(root):
    yield from unknown_folders(root)
    yield from layer_violations(root)
    yield from engine_violations(root)


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    found = list(violations(root))
    for line in found:
        print(f"include against the layers' order: {line}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
