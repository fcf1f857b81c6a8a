#!/usr/bin/python3
"""Checks the stored daily proof (tools/daily_proof.txt, written by brickfall_level_tool --daily):

  - it was played on the daily levels as they are now (the "# levels" hash is the 64-bit FNV-1a of
    the daily type and value text, as the level tool computes it);
  - it holds every one of the 360 levels, each won by the bot with at least MIN_MARGIN floors to
    spare (a day the strongest bot only just wins is one a player loses);
  - the year starts with a little tension: the first month's mean margin is at most
    MAX_FIRST_MONTH_MARGIN floors;
  - the difficulty rises over the year in a gentle curve: the bot's mean margin to the dead line,
    month by month, falls by at least MIN_FALL floors over the year along the straight line fitted
    through the twelve months, no month lies further than MAX_OFF_LINE from that line, none is more
    than MAX_RISE easier than the month before and none more than MAX_STEP harder (no wall). A
    month's mean carries about half a floor of day-to-day scatter (one day's margin is anything
    from 1 to 10), which the bounds leave room for.

    /usr/bin/python3 tools/check_daily_proof.py [level_folder] [proof_file]

Standard library only. Exits with 1 and says why when a check fails.
"""
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DAILY_LEVELS = 360
DAYS_PER_MONTH = 30
MIN_MARGIN = 2
MAX_FIRST_MONTH_MARGIN = 8.0
MIN_FALL = 3.0
MAX_OFF_LINE = 1.0
MAX_RISE = 0.75
MAX_STEP = 2.0
TEXTS = ("ReplaceReverseFuckYouLevelType.txt", "ReplaceReverseFuckYouLevelValue.txt")


def text_hash(data):
    h = 14695981039346656037
    for byte in data:
        h = ((h ^ byte) * 1099511628211) & 0xFFFFFFFFFFFFFFFF
    return "%016x" % h


def month_margins(rows):
    months = {}
    for level_id, (_, _, margin) in rows.items():
        months.setdefault((level_id - 1) // DAYS_PER_MONTH + 1, []).append(margin)
    return [sum(months[m]) / len(months[m]) for m in sorted(months)]


def check(folder, proof):
    """The problems found (none when the proof holds) and the mean margin of each month."""
    data = b"".join(open(os.path.join(folder, name), "rb").read() for name in TEXTS)
    found = []
    stamped = None
    rows = {}
    for line in open(proof):
        line = line.strip()
        if line.startswith("# levels "):
            stamped = line.split()[2]
        elif line and not line.startswith("#"):
            level_id, won, volleys, margin = (int(x) for x in line.split(","))
            rows[level_id] = (won, volleys, margin)
    if stamped != text_hash(data):
        found.append("the proof was played on other daily levels (hash %s, the levels now %s): run "
                     "scripts/prove_daily_levels.sh" % (stamped, text_hash(data)))
    missing = [i for i in range(1, DAILY_LEVELS + 1) if i not in rows]
    if missing:
        found.append("levels not played: %s" % missing[:10])
    lost = sorted(i for i, (won, _, _) in rows.items() if not won)
    if lost:
        found.append("levels the bot lost: %s" % lost)
    tight = sorted(i for i, (won, _, margin) in rows.items() if won and margin < MIN_MARGIN)
    if tight:
        found.append("levels won with less than %d floors to spare: %s" % (MIN_MARGIN, tight))
    if missing:
        return found, []
    curve = month_margins(rows)
    if curve[0] > MAX_FIRST_MONTH_MARGIN:
        found.append("the first month is won with %.2f floors to spare on average: no tension (at most %.1f)"
                     % (curve[0], MAX_FIRST_MONTH_MARGIN))
    n = len(curve)
    mean_x, mean_y = (n - 1) / 2, sum(curve) / n
    slope = sum((x - mean_x) * (y - mean_y) for x, y in enumerate(curve)) / sum((x - mean_x) ** 2 for x in range(n))
    if -slope * (n - 1) < MIN_FALL:
        found.append("the margin falls by only %.2f floors over the year" % (-slope * (n - 1)))
    for x, y in enumerate(curve):
        off = y - (mean_y + slope * (x - mean_x))
        if abs(off) > MAX_OFF_LINE:
            found.append("month %d lies %.2f floors off the year's line" % (x + 1, off))
    for month in range(1, len(curve)):
        step = curve[month] - curve[month - 1]
        if step > MAX_RISE:
            found.append("month %d is easier than month %d by %.2f floors" % (month + 1, month, step))
        if -step > MAX_STEP:
            found.append("month %d is harder than month %d by %.2f floors: a wall" % (month + 1, month, -step))
    return found, curve


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "assets", "Level")
    proof = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "tools", "daily_proof.txt")
    found, curve = check(folder, proof)
    for problem in found:
        print("daily proof: " + problem, file=sys.stderr)
    if found:
        sys.exit(1)
    print("daily proof: all %d levels won; mean margin by month %s" % (DAILY_LEVELS, " ".join("%.1f" % m for m in curve)))


if __name__ == "__main__":
    main()
