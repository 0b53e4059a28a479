"""The per-level tables, drawn from a few growth rules instead of written out row by row."""
from .csvfiles import Row

MAX_LEVEL = 100
MAX_STRENGTHEN = 30
WHERE = "content/builder/curves.py"


def _row(values, level):
    return Row(values, WHERE, level)


def level_experience():
    """Experience to the next level grows a little faster than the square; souls follow it."""
    return [_row({"level": lv, "playerExp": 60 * lv + 12 * lv * lv, "heroSoul": 20 + 8 * lv + lv * lv // 2}, lv)
            for lv in range(1, MAX_LEVEL + 1)]


def hall_costs():
    """Gold for raising an art-of-war entry to each level, by entry index 1 to 4."""
    rows = []
    for lv in range(1, MAX_LEVEL + 1):
        base = 80 + 30 * lv + 2 * lv * lv
        rows.append(_row({"level": lv, "value1": base, "value2": base * 5 // 4,
                          "value3": base * 3 // 2, "value4": base * 2}, lv))
    return rows


def gold_exchange():
    """Money for the day's first five exchanges of gold, dearer each time; gold grows with the level."""
    return [_row({"level": lv, "cost1": 0, "cost2": 2, "cost3": 4, "cost4": 8, "cost5": 10,
                  "gold": 500 + 150 * lv}, lv) for lv in range(1, MAX_LEVEL + 1)]


def strengthening():
    """Each strengthen level costs more gold and succeeds less often, never below one chance in ten."""
    return [_row({"level": lv, "cost": 200 * lv + 30 * lv * lv, "chance": max(10, 100 - 3 * (lv - 1))}, lv)
            for lv in range(1, MAX_STRENGTHEN + 1)]
