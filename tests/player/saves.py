"""The save folder read back by an independent reader (Python's plistlib): what the
game wrote, never what it showed."""

import plistlib
from pathlib import Path

# Values that only ever grow, as keys of the int and bool save maps.
GROWING_INTS = ["OQIK48S6"] + [f"FAS4665P_{n}" for n in range(6)] + [f"S6ASER6S_{a}" for a in range(1, 13)]
GROWING_BOOLS = [f"PAI48R6S_{a}" for a in range(14)] + [f"FAS4665Q_{a}" for a in range(14)]

FILES = {"int": "dataint.db", "double": "dataDouble.db", "bool": "dataBool.db", "string": "dataString.db"}


class Saves:
    def __init__(self, folder):
        self.maps = {}
        for kind, name in FILES.items():
            path = Path(folder) / name
            self.maps[kind] = plistlib.loads(path.read_bytes()) if path.exists() else {}

    def int(self, key):
        return int(self.maps["int"].get(key, 0))

    def double(self, key):
        return float(self.maps["double"].get(key, 0.0))

    def bool(self, key):
        return bool(self.maps["bool"].get(key, False))

    def flag(self, n):
        return self.int(f"FAS4665P_{n}")

    @property
    def mode(self):
        return self.int("FSFSSFQP")

    @property
    def area(self):
        return self.int("OQIK48S6")

    def level(self, area):
        return self.int(f"S6ASER6S_{area}")

    def items(self, n):
        return self.int(f"SEIWP5QP_{n}")

    def story_seen(self, area):
        return self.bool(f"FAS4665Q_{area}")

    def cleared(self, area):
        return self.bool(f"PAI48R6S_{area}")

    def gift_taken(self, kind, script):
        """A script's one-time peace ("peace") or item ("item") gift has been given."""
        prefix = {"peace": "S669q96P", "item": "S6Q896QP"}[kind]
        return self.bool(f"{prefix}_{script}")

    @property
    def peace(self):
        return self.double("SSDFA566")

    def lost_since(self, screen):
        """What a restarted game (its first screen) holds less of than this save:
        a list of keys, empty when nothing saved was lost."""
        ints, bools = screen.ints(), screen.store.get("bool", {})
        lost = [key for key in GROWING_INTS if ints.get(key, 0) < self.int(key)]
        return lost + [key for key in GROWING_BOOLS if self.bool(key) and not bools.get(key)]
