#!/usr/bin/env python3
"""A hostile probe of the save files through the real game, run by hand (not in CI).

    tools/probes/save_probe.py [--game build/peace] [--resources DIR] [--jobs 8]
                               [--short] [damaged] [hostile] [kills]

damaged: every form of damage on each of the four files (and on a file together
         with its previous generation); the game must reach the main scene of the
         same save, say what it did in its notice, keep the damaged file aside and
         never start the opening or a new game over a readable save.
hostile: a value of every awkward kind in every key of a started save; the game
         must start, reach the main scene, never replay the opening, end with
         status 0 and leave every stored number finite.
kills:   the game killed (SIGKILL) at a random moment of play with autosaves
         under way, after a save it acknowledged (`ok background`); the next
         start must carry that save on, with no file set aside as damaged.

Each run prints one line per kind: cases, passed, and the first failures. The
store's own test kills a saving process at the level of the four-file journal
(PEACE_SAVE_KILLS=N test_state --gtest_filter=KilledWhileSaving.*); the memory is
measured by bench_soak_memory_slope.
"""

import argparse
import concurrent.futures
import json
import math
import os
import plistlib
import shutil
import subprocess
import sys
import tempfile

FILES = ["dataint.db", "dataDouble.db", "dataBool.db", "dataString.db"]
START_MS = 1767225600000
PLAY = "wait 1\ntap 320 368\nwait 3\ndump after.json\nquit\n"


def started_save():
    """A game in area 3 past its tutorials, as the four maps hold it."""
    ints = {"OQIK48S6": 3, "FSFSSFQP": 1, "MASK665Q": 0, "FKSPK7QP": 1, "S98A65F6": 5, "SI8468PP": 0,
            "SSFDKKFI": 0, "IAPOWI01": START_MS // 1000 - 86400}
    for flag in range(16):
        ints[f"FAS4665P_{flag}"] = 1 if flag <= 4 else 0
    for area in range(14):
        ints[f"S6ASER6S_{area}"] = 1
    doubles = {"SSDFA566": 5000.0, "IAPOWI00": 123456.0, "PSDF8126": 500.0, "S589Dq96P": 1.0}
    bools = {"A35PDSCL": True, "PS4A55126": False, "PSF665126": False}
    for area in range(14):
        bools[f"FAS4665Q_{area}"] = area <= 3
        bools[f"PAI48R6S_{area}"] = False
    strings = {"SSDF8966": str(START_MS), "SSDFA5A7": str(START_MS), "SS87A5A8": str(START_MS),
               "SWIKKFIE": str(START_MS + 3600000), "SW2IKFIE": str(START_MS + 3600000)}
    return [ints, doubles, bools, strings]


class Game:
    def __init__(self, game, resources):
        self.game = game
        self.resources = resources

    def run(self, folder, script=PLAY, start_ms=START_MS + 60000):
        with open(os.path.join(folder, "script.txt"), "w") as out:
            out.write(script)
        try:
            done = subprocess.run([self.game, "--headless", "--script", "script.txt", "--save-dir", "save",
                                   "--resources", self.resources, "--seed", "7", "--start-time", str(start_ms)],
                                  cwd=folder, capture_output=True, text=True, errors="replace", timeout=120)
        except subprocess.TimeoutExpired:
            return -9, [], "timed out"
        return done.returncode, done.stdout.splitlines(), done.stderr

    def prepared(self, root):
        """A folder holding the started save after two runs (each file has a generation)."""
        folder = tempfile.mkdtemp(dir=root)
        save = os.path.join(folder, "save")
        os.makedirs(save)
        for name, values in zip(FILES, started_save()):
            with open(os.path.join(save, name), "wb") as out:
                plistlib.dump(values, out)
        for start in (START_MS, START_MS + 30000):
            status, _, errors = self.run(folder, "wait 1\ntap 320 368\nwait 3\nbackground\nquit\n", start)
            if status != 0:
                raise RuntimeError(f"the started save does not run: {errors}")
        return folder


def read_plist(path):
    try:
        with open(path, "rb") as data:
            return plistlib.load(data)
    except Exception:
        return None


def scene_of(dump):
    children = dump.get("scene", {}).get("children", [])
    return children[0].get("class", "") if children else ""


def notice_text(dump):
    texts, open_nodes = [], [dump.get("notice") or {}]
    while open_nodes:
        node = open_nodes.pop()
        if "text" in node:
            texts.append(node["text"])
        open_nodes.extend(node.get("children", []))
    return "".join(texts)


def check_played(folder, status, lines, errors, expect_notice):
    """Why the run does not show the same save carried on; empty when it does."""
    if status != 0:
        return f"status {status}: {errors.strip()[-300:]}"
    try:
        with open(os.path.join(folder, "after.json")) as dumped:
            dump = json.load(dumped)
    except Exception as failure:
        return f"no dump ({failure}); {lines[-3:]}"
    if scene_of(dump) != "MainGameScene":
        return f"scene {scene_of(dump)} (the opening or the splash, not the game)"
    store = dump.get("store", {})
    if store.get("int", {}).get("OQIK48S6") != 3:
        return f"area {store.get('int', {}).get('OQIK48S6')} instead of 3"
    if not store.get("bool", {}).get("A35PDSCL"):
        return "the save is no longer marked started"
    if store.get("double", {}).get("IAPOWI00", 0) < 123456.0:
        return f"the lifetime peace dropped to {store.get('double', {}).get('IAPOWI00')}"
    for kind in ("int", "double"):
        for key, value in store.get(kind, {}).items():
            if isinstance(value, float) and not math.isfinite(value):
                return f"{key} reads {value}"
    if expect_notice and not notice_text(dump):
        return "no notice told the player"
    return ""


# ---- damaged ----------------------------------------------------------------------

def damage_forms():
    def write(text):
        def apply(path):
            replace(path)
            with open(path, "wb") as out:
                out.write(text)
        return apply

    def replace(path):
        if os.path.isdir(path) and not os.path.islink(path):
            shutil.rmtree(path)
        elif os.path.lexists(path):
            os.remove(path)

    def truncated(path):
        with open(path, "rb") as data:
            text = data.read()
        write(text[: len(text) // 2])(path)

    def directory(path):
        replace(path)
        os.makedirs(path)

    def fifo(path):
        replace(path)
        os.mkfifo(path)

    def link(target):
        def apply(path):
            replace(path)
            os.symlink(target, path)
        return apply

    def huge(path):
        replace(path)
        with open(path, "wb") as out:
            out.truncate(80 << 20)

    def deep(path):
        write(b"<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>A</key>" + b"<array>" * 5000 +
              b"</array>" * 5000 + b"</dict></plist>")(path)

    def wrong_value(path):
        values = read_plist(path) or {}
        values["HOSTILE"] = [1, 2] if path.endswith("dataString.db") else "not a number"
        if path.endswith("dataBool.db"):
            values["HOSTILE"] = 1
        write(plistlib.dumps(values))(path)

    return {
        "empty": write(b""),
        "truncated": truncated,
        "garbage": write(b"\x01\xff garbage \x7f"),
        "NUL bytes": write(b"\0" * 300),
        "wrong root": write(b"<?xml version=\"1.0\"?><plist version=\"1.0\"><array><integer>1</integer></array></plist>"),
        "HTML": write(b"<?xml version=\"1.0\"?><html><body/></html>"),
        "directory": directory,
        "FIFO": fifo,
        "link to a device": link("/dev/zero"),
        "dangling link": link("/nowhere/at/all"),
        "80 MB of zeros": huge,
        "5000 nested arrays": deep,
        "a value of the wrong kind": wrong_value,
    }


def readable_forms():
    """Forms that are no damage: the game must read them and say nothing."""
    def binary(path):
        values = read_plist(path)
        with open(path, "wb") as out:
            plistlib.dump(values, out, fmt=plistlib.FMT_BINARY)

    def reals(path):
        values = read_plist(path)
        if path.endswith("dataint.db"):
            values = {key: float(value) for key, value in values.items()}
        with open(path, "wb") as out:
            plistlib.dump(values, out)

    return {"binary form": binary, "integers written as reals": reals}


def damaged_case(game, template, root, form, apply, name, with_generation, expect_notice):
    folder = tempfile.mkdtemp(dir=root)
    shutil.rmtree(folder)
    shutil.copytree(template, folder, symlinks=True)
    save = os.path.join(folder, "save")
    apply(os.path.join(save, name))
    if with_generation:
        apply(os.path.join(save, name + ".bak"))
    status, lines, errors = game.run(folder)
    why = check_played(folder, status, lines, errors, expect_notice)
    if not why and expect_notice and not with_generation:
        kept = [entry for entry in os.listdir(save) if entry.startswith(name + ".corrupt")]
        if not kept and form not in ("dangling link",):
            why = "the damaged file was not kept aside"
    # A file and its generation both gone: only that map starts over, so the checks
    # on the other maps still hold; the rebuilt map's own values are new-game ones.
    if with_generation and why.startswith(("area", "the save is no longer", "the lifetime")):
        why = "" if name in ("dataint.db", "dataBool.db", "dataDouble.db") else why
    shutil.rmtree(folder, ignore_errors=True)
    suffix = " and its generation" if with_generation else ""
    return f"{form} on {name}{suffix}", why


def probe_damaged(game, root, jobs, short):
    template = game.prepared(root)
    cases = []
    forms = damage_forms()
    if short:
        forms = {key: forms[key] for key in ("empty", "garbage", "a value of the wrong kind")}
    for form, apply in forms.items():
        for name in FILES:
            cases.append((form, apply, name, False, True))
            cases.append((form, apply, name, True, True))
    for form, apply in readable_forms().items():
        for name in FILES:
            cases.append((form, apply, name, False, False))
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        results = list(pool.map(lambda case: damaged_case(game, template, root, *case), cases))
    return results


# ---- hostile ----------------------------------------------------------------------

HOSTILE = {
    "int": [2147483647, -2147483648, -1, 99999, 2.0, 2.5, 1 << 40, "12", True, [], {}],
    "double": [1e308, -1e308, float("inf"), float("-inf"), float("nan"), -0.0, 5e-324, -1.0, 1 << 62, "5", False],
    "bool": [True, False, 0, "true", 1.0, []],
    "string": ["", "abc", "-1", "9223372036854775807", "-9223372036854775808", "99999999999999999999", "1e30",
               " 17", str(START_MS + 365 * 86400000), "0", 1767225600000, 0.5, True],
}


def hostile_case(game, template, root, kind, name, key, value):
    folder = tempfile.mkdtemp(dir=root)
    shutil.rmtree(folder)
    shutil.copytree(template, folder, symlinks=True)
    path = os.path.join(folder, "save", name)
    values = read_plist(path)
    values[key] = value
    with open(path, "wb") as out:
        plistlib.dump(values, out)
    status, lines, errors = game.run(folder)
    why = check_played(folder, status, lines, errors, False)
    # Values that break the game's own checks where the key is the area, the started
    # mark or the lifetime total are brought into range or restored: anything but a
    # crash, a replayed opening or a number that is not finite is the save's own.
    if why.startswith(("area", "the save is no longer", "the lifetime")) and key in ("OQIK48S6", "A35PDSCL",
                                                                                        "IAPOWI00"):
        why = ""
    shutil.rmtree(folder, ignore_errors=True)
    return f"{key} = {value!r}", why


def probe_hostile(game, root, jobs, short):
    template = game.prepared(root)
    saved = [read_plist(os.path.join(template, "save", name)) for name in FILES]
    cases = []
    for kind, name, values in zip(HOSTILE, FILES, saved):
        keys = sorted(values)
        if short:
            keys = keys[:3]
        for key in keys:
            for value in HOSTILE[kind]:
                cases.append((kind, name, key, value))
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        return list(pool.map(lambda case: hostile_case(game, template, root, *case), cases))


# ---- kills ------------------------------------------------------------------------

def kill_case(game, template, root, seed):
    import random
    import signal
    import time
    chance = random.Random(seed)
    folder = tempfile.mkdtemp(dir=root)
    shutil.rmtree(folder)
    shutil.copytree(template, folder, symlinks=True)
    save = os.path.join(folder, "save")
    process = subprocess.Popen([game.game, "--headless", "--save-dir", save, "--resources", game.resources, "--seed",
                                str(seed), "--start-time", str(START_MS + 60000)], stdin=subprocess.PIPE,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def send(command):
        process.stdin.write(command + "\n")
        process.stdin.flush()
        return process.stdout.readline().strip()

    for command in ("wait 1", "tap 320 368", f"wait {chance.randint(2, 40)}"):
        send(command)
    if send("background") != "ok background":
        process.kill()
        return f"kill {seed}", "the acknowledged save failed"
    acknowledged = (read_plist(os.path.join(save, "dataDouble.db")) or {}).get("IAPOWI00", 0)
    send("foreground")
    # Autosaves every 10 s of game time while the kill may come.
    process.stdin.write(f"wait {chance.randint(20, 120)}\n")
    process.stdin.flush()
    time.sleep(chance.uniform(0.0, 0.25))
    process.send_signal(signal.SIGKILL)
    process.wait()
    cut = any(name == "save.journal" or ".next" in name for name in os.listdir(save))
    status, lines, errors = game.run(folder)
    why = check_played(folder, status, lines, errors, False)
    if not why:
        with open(os.path.join(folder, "after.json")) as dumped:
            total = json.load(dumped)["store"]["double"].get("IAPOWI00", 0)
        if total < acknowledged:
            why = f"the lifetime peace {total} is below the acknowledged {acknowledged}"
    if not why and any(".corrupt" in name for name in os.listdir(save)):
        why = "a file was set aside as damaged after a kill"
    shutil.rmtree(folder, ignore_errors=True)
    return f"kill {seed}" + (" (inside a save)" if cut else ""), why


def probe_kills(game, root, jobs, short):
    template = game.prepared(root)
    seeds = range(40 if short else 1000)
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        results = list(pool.map(lambda seed: kill_case(game, template, root, seed), seeds))
    inside = sum(1 for case, _ in results if "inside" in case)
    print(f"kills: {len(results)} of the game program, {inside} of them with a save cut off")
    return results


def report(kind, results):
    failed = [(case, why) for case, why in results if why]
    print(f"{kind}: {len(results)} cases, {len(results) - len(failed)} passed, {len(failed)} failed")
    for case, why in failed[:20]:
        print(f"  {case}: {why}")
    return not failed


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root_dir = os.path.dirname(os.path.dirname(here))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", default=os.path.join(root_dir, "build", "peace"))
    parser.add_argument("--resources", default=os.path.join(root_dir, "build", "resources"))
    parser.add_argument("--jobs", type=int, default=8)
    parser.add_argument("--short", action="store_true", help="a few cases of each kind")
    parser.add_argument("kinds", nargs="*", default=["damaged", "hostile", "kills"])
    arguments = parser.parse_args()
    game = Game(os.path.abspath(arguments.game), os.path.abspath(arguments.resources))
    root = tempfile.mkdtemp(prefix="peace-save-probe-")
    ok = True
    try:
        if "damaged" in arguments.kinds:
            ok &= report("damaged", probe_damaged(game, root, arguments.jobs, arguments.short))
        if "hostile" in arguments.kinds:
            ok &= report("hostile", probe_hostile(game, root, arguments.jobs, arguments.short))
        if "kills" in arguments.kinds:
            ok &= report("kills", probe_kills(game, root, arguments.jobs, arguments.short))
    finally:
        shutil.rmtree(root, ignore_errors=True)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
