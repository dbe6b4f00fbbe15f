"""The per-area table of a run beside the balance simulator's, for the same daily
play time, and the verdict on each area: within a quarter of the simulator or not."""

import re
import subprocess

DAY = 24 * 60 * 60
_CLEARED = re.compile(r"(\d+)d (\d\d):(\d\d)")


def simulator_clears(balance_sim, minutes_per_day, seed=1):
    """{area: seconds from the first start} for the simulator's player who plays
    `minutes_per_day` (it plays 30 and 2)."""
    out = subprocess.run([str(balance_sim), "", str(seed), "1"], capture_output=True, text=True).stdout
    lines = out.splitlines()
    header = next(line for line in lines if line.startswith("area"))
    columns = [int(m) for m in re.findall(r"(\d+) min/day", header)]
    if minutes_per_day not in columns:
        return {}
    column = columns.index(minutes_per_day)
    clears = {}
    for line in lines:
        cells = line.split("|")
        if not cells[0].strip().isdigit() or len(cells) <= column + 1:
            continue
        match = _CLEARED.search(cells[column + 1])
        if match:
            days, hours, minutes = (int(g) for g in match.groups())
            clears[int(cells[0])] = days * DAY + hours * 3600 + minutes * 60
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
    """Within a quarter: the same number of days, or minutes within 25 %."""
    if real is None or simulated is None:
        return False
    if real[0] or simulated[0]:
        return abs(real[0] - simulated[0]) <= 0.25 * max(real[0], simulated[0])
    return abs(real[1] - simulated[1]) <= 0.25 * max(real[1], simulated[1])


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
        "area | visit  cleared at       took   taps            peace | simulator: cleared at       took | agree",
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
    return lines
