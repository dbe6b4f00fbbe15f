#!/usr/bin/env python3
"""Writes the game's balance numbers into the data tables.

The curve is documented in README.md beside this file. Run with --write to update
resources/lists/, or with --check to fail (exit 1) when the committed tables differ
from what the curve gives.
"""

import argparse
import math
import plistlib
import sys
from pathlib import Path

LISTS = Path(__file__).resolve().parents[2] / "resources" / "lists"
STAGE_DATA = LISTS / "db_stage_data.plist"
STAGE_PARAMETER = LISTS / "db_stage_parameter.plist"
GAME_PARAMETER = LISTS / "db_game_parameter.plist"

AREAS = range(0, 14)
PLAYABLE = range(1, 13)
LEVELS = range(1, 101)

# Production: area a yields BASE_RATE * RATE_GROWTH^(a-1) peace per second at level 1.
BASE_RATE = 1.0
RATE_GROWTH = 2.0
LEVEL_BONUS_SPAN = 25.0  # the rate per level grows by 1/25 of itself per level
# Level prices: the first level-up of area a costs BASE_PRICE * PRICE_GROWTH^(a-1),
# each further level PRICE_STEP times the one before.
BASE_PRICE = 10.0
PRICE_GROWTH = 3.5
PRICE_STEP = 1.18
# Forts: area 1 holds FIRST_FORT; each next fort is stronger by a factor that starts at
# FORT_GROWTH and shrinks by FORT_GROWTH_DECAY per area (never below FORT_GROWTH_MIN).
FIRST_FORT = 1800.0
FORT_GROWTH = 4.4
FORT_GROWTH_DECAY = 0.3
FORT_GROWTH_MIN = 2.2
# The tutorial fort falls to three taps of the starting population (a tap strikes for
# a tenth of the peace in battle); the last fort only shows in the scripted final battle.
TUTORIAL_FORT_SHARE = 0.3
LAST_FORT_FACTOR = 2.0
# A rare catch pays CATCH_SECONDS of its area's production at the level it appears
# from, times its stars.
CATCH_SECONDS = 60.0
# Guard charges: the first costs GUARD_PRICE, each further one GUARD_STEP times more.
GUARD_PRICE = 500.0
GUARD_STEP = 1.8
GUARD_SLOTS = 11  # prices for 0 ... 10 charges held


def area_rate(area: int, level: int) -> float:
    if area == 0:
        return BASE_RATE * level
    playable = min(area, 12)  # the last area mirrors area 12; it never produces
    base = BASE_RATE * RATE_GROWTH ** (playable - 1)
    return base * level * (1.0 + (level - 1) / LEVEL_BONUS_SPAN)


def level_price(area: int, level: int) -> float:
    if level <= 1:
        return 0.0
    playable = min(max(area, 1), 12)
    return BASE_PRICE * PRICE_GROWTH ** (playable - 1) * PRICE_STEP ** (level - 2)


def fort_hp(area: int, init_peace: float) -> float:
    if area == 0:
        return TUTORIAL_FORT_SHARE * init_peace
    if area == 13:
        return LAST_FORT_FACTOR * fort_hp(12, init_peace)
    hp = FIRST_FORT
    for step in range(1, area):
        hp *= max(FORT_GROWTH_MIN, FORT_GROWTH - FORT_GROWTH_DECAY * (step - 1))
    return hp


def catch_reward(stage: int, level: int, stars: int) -> int:
    return int(round(area_rate(stage, level) * CATCH_SECONDS * max(stars, 1)))


def rounded(value: float) -> float:
    """Whole peace below a million, four significant figures above: tidy in the menus."""
    if value < 1.0e6:
        return float(round(value, 1 if value < 10 else 0))
    digits = int(math.floor(math.log10(value))) - 3
    return float(round(value / 10**digits) * 10**digits)


def stage_data() -> dict:
    return {
        f"area_{a}": {
            "sec": [rounded(area_rate(a, level)) for level in LEVELS],
            "lvup": [rounded(level_price(a, level)) for level in LEVELS],
        }
        for a in AREAS
    }


def patched_parameters(stage_parameter: dict, game_parameter: dict) -> tuple[dict, dict]:
    init_peace = float(game_parameter["game"]["init_peace"])
    for a in AREAS:
        stage_parameter["scene"][f"area_{a}"]["hp"] = rounded(fort_hp(a, init_peace))
    for record in stage_parameter["rare_chara"].values():
        record["get"] = catch_reward(int(record["stage"]), int(record["lv"]), int(record["rare"]))
    game_parameter["nomal_item_price"] = [
        rounded(GUARD_PRICE * GUARD_STEP**held) for held in range(GUARD_SLOTS)
    ]
    return stage_parameter, game_parameter


def dump(data: dict) -> bytes:
    return plistlib.dumps(data, fmt=plistlib.FMT_XML, sort_keys=True)


def load(path: Path) -> dict:
    with path.open("rb") as f:
        return plistlib.load(f)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    mode = parser.add_mutually_exclusive_group(required=True)
    mode.add_argument("--write", action="store_true", help="update the data tables")
    mode.add_argument("--check", action="store_true", help="fail when they are stale")
    args = parser.parse_args()

    wanted = {STAGE_DATA: dump(stage_data())}
    stage_parameter, game_parameter = patched_parameters(load(STAGE_PARAMETER), load(GAME_PARAMETER))
    wanted[STAGE_PARAMETER] = dump(stage_parameter)
    wanted[GAME_PARAMETER] = dump(game_parameter)

    stale = [path for path, text in wanted.items() if not path.exists() or path.read_bytes() != text]
    if args.check:
        for path in stale:
            print(f"{path.name} differs from the balance curve; run tools/balance/balance.py --write")
        return 1 if stale else 0
    for path in stale:
        path.write_bytes(wanted[path])
        print(f"wrote {path.name}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
