"""The per-area table of a run beside the balance simulator's, for the same daily
play time, and the verdict on each area: within a quarter of the simulator or not."""

import math
import re
import subprocess

DAY = 24 * 60 * 60
_CLEARED = re.compile(r"(\d+)d (\d\d):(\d\d)")
_MINUTES = re.compile(r"(\d+\.\d) min")


# The simulator draws its raids and rare characters at random, as the game does: the
# run is held against the middle of this many of its games.
SIMULATED_SEEDS = 21


def simulator_clears(balance_sim, minutes_per_day, seed=1, seeds=SIMULATED_SEEDS):
    """{area: seconds from the first start}, the median over `seeds` games of the
    simulator's player who plays `minutes_per_day` (it plays 30 and 2)."""
    runs = [_simulated_clears(balance_sim, minutes_per_day, s) for s in range(seed, seed + seeds)]
    clears = {}
    for area in range(1, 13):
        # A game that never cleared the area counts as the slowest.
        middle = sorted(run.get(area, math.inf) for run in runs)[len(runs) // 2]
        if middle != math.inf:
            clears[area] = middle
    return clears


def _simulated_clears(balance_sim, minutes_per_day, seed):
    out = subprocess.run([str(balance_sim), "", str(seed), "1"], capture_output=True, text=True).stdout
    lines = out.splitlines()
    header = next(line for line in lines if line.startswith("area"))
    columns = [int(m) for m in re.findall(r"(\d+) min/day", header)]
    if minutes_per_day not in columns:
        return {}
    column = columns.index(minutes_per_day)
    # The table gives the clock to the minute; an area that fell on the visit of the
    # one before also gives the minutes it took, to the tenth, counted from there
    # (area 1 from the tutorial battle).
    battle = next((_MINUTES.search(line) for line in lines if "tutorial battle" in line), None)
    before = float(battle.group(1)) * 60 if battle else 0.0
    clears = {}
    for line in lines:
        cells = line.split("|")
        if not cells[0].strip().isdigit() or len(cells) <= column + 1:
            continue
        match = _CLEARED.search(cells[column + 1])
        if not match:
            continue
        days, hours, minutes = (int(g) for g in match.groups())
        at = days * DAY + hours * 3600 + minutes * 60
        took_minutes = _MINUTES.search(cells[column + 1])
        if took_minutes and int(at // DAY) == int(before // DAY):
            at = before + float(took_minutes.group(1)) * 60
        clears[int(cells[0])] = before = at
    return clears


def took(clears, area):
    """How long an area took, as the simulator counts it: whole days when it fell on
    a later visit than the area before it (at least one), else seconds within the
    visit (at least a minute). Returns (days, seconds)."""
    if area not in clears:
        return None
    before = clears.get(area - 1, 0)
    days_apart = int(clears[area] // DAY) - int(before // DAY)
    if days_apart > 0:
        return (days_apart, None)
    return (0, max(60.0, clears[area] - before))


def agrees(real, simulated):
    """Within a quarter of the simulator's figure: days, or minutes within 25 %."""
    if real is None or simulated is None:
        return False
    if real[0] or simulated[0]:
        return abs(real[0] - simulated[0]) <= 0.25 * max(1, simulated[0])
    return abs(real[1] - simulated[1]) <= 0.25 * simulated[1]


def _took_text(value):
    if value is None:
        return "-"
    if value[0]:
        return f"{value[0]} day" + ("s" if value[0] > 1 else "")
    return f"{value[1] / 60:.1f} min"


def _at(seconds):
    minutes = int(seconds // 60)
    return f"{minutes // 1440}d {minutes // 60 % 24:02d}:{minutes % 60:02d}"


def table(records, simulated):
    """Lines of the table; `records` maps area -> dict(visit, seconds, taps, peace)."""
    real_clears = {area: r["seconds"] for area, r in records.items()}
    lines = [
        "area | visit  cleared at       took   taps            peace | simulator*: cleared at      took | agree",
    ]
    for area in range(1, 13):
        record = records.get(area)
        real = took(real_clears, area)
        sim = took(simulated, area)
        if record:
            left = (
                f"{record['visit']:5d}  {_at(record['seconds']):>10} {_took_text(real):>10} "
                f"{record['taps']:6d} {record['peace']:16,.0f}"
            )
        else:
            left = f"{'not cleared':>56}"
        right = f"{_at(simulated[area]):>10} {_took_text(sim):>10}" if area in simulated else f"{'-':>21}"
        verdict = "yes" if agrees(real, sim) else "NO"
        lines.append(f"{area:4d} | {left} | {right:>32} | {verdict}")
    lines.append(f"* the median of the simulator's {SIMULATED_SEEDS} games (seeds drawn at random, as the game's are)")
    return lines
