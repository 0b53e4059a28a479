"""Each bad source below must be refused, and the refusal must name the file and the row."""
import os
import shutil
import sys
import tempfile

from .errors import BuildRefused


def replace_line(path, start, new):
    def edit(root):
        full = os.path.join(root, path)
        lines = open(full, encoding="utf-8").read().split("\n")
        at = next(i for i, line in enumerate(lines) if line.startswith(start))
        lines[at] = new
        open(full, "w", encoding="utf-8").write("\n".join(lines))
        return at + 1
    return edit


def append_line(path, new):
    def edit(root):
        full = os.path.join(root, path)
        text = open(full, encoding="utf-8").read().rstrip("\n")
        open(full, "w", encoding="utf-8").write(text + "\n" + new + "\n")
        return text.count("\n") + 2
    return edit


# (what is wrong, the file it is in, the edit, words the refusal must hold)
CASES = [
    ("a skill id that names no skill", "tables/HeroInfo.csv",
     replace_line("tables/HeroInfo.csv", "7,", "7,1,Han Yue,hero_7,0,125,40,40,40,40,2.5,2.3,2.1,1.9,3,150,100,0,25,15,"
                  "Cavalry Charge,Rides through a rank.,2,1108,60,0,10,20,999,102,103,104,105,106"), "names no row of skillInfo"),
    ("an interface text the game asks for", "tables/uiinfo.csv",
     replace_line("tables/uiinfo.csv", "gold,", "golden, gold"), "no row for the key 'gold'"),
    ("a format without its number", "tables/uiinfo.csv",
     replace_line("tables/uiinfo.csv", "getgold,", "getgold,Found gold!"), "must hold %d"),
    ("ids equal modulo 65536", "tables/BattleInfo.csv",
     append_line("tables/BattleInfo.csv", "65538,Echo,1"), "collides modulo 65536"),
    ("a row longer than the reader takes", "tables/talk.csv",
     append_line("tables/talk.csv", "3001,1,0," + "Onward! " * 140), "the game reads at most 1023"),
    ("a road with a gap", "maps/map04.txt", None, "broken road"),
    ("an item icon that nothing draws", "tables/ItemInfo.csv",
     replace_line("tables/ItemInfo.csv", "1001,", "1001,Rusty Blade,A plain blade.,item_zz9,1,100,0.5,5,1.0"),
     "has no drawing"),
    ("an animation that nothing draws", "tables/EffectInfo.csv",
     replace_line("tables/EffectInfo.csv", "301,", "301,cast_glitter,5,0.08,0,effect_03_01"), "has no drawing"),
    ("a battle effect in the board's atlas", "tables/skillEffectConfig.csv",
     replace_line("tables/skillEffectConfig.csv", "1101,", "1101,slash,254,0,302,0.3,303,0,,"), "would unload"),
]


def gap_in_road(root):
    full = os.path.join(root, "maps/map04.txt")
    lines = open(full, encoding="utf-8").read().split("\n")
    at = lines.index("road") + 4
    row = lines[at]
    col = next(i for i, ch in enumerate(row) if ch != ".")
    lines[at] = row[:col] + "." + row[col + 1:]
    open(full, "w", encoding="utf-8").write("\n".join(lines))
    return at + 1


def refusals_for(root):
    from . import maps, tables
    from .errors import Problems
    problems = Problems()
    loaded = tables.load(root, problems)
    maps.load(root, loaded, problems)
    tables.check(loaded, problems)
    from .csvfiles import packaged
    from .schema import FIGHT_REPORTS, TABLES
    for table in TABLES + FIGHT_REPORTS:
        packaged(table, loaded[table.name], problems)
    from .art import make, tables_art
    jobs = make.all_jobs(loaded)
    make.check_painters(jobs, problems)
    tables_art.check(loaded, jobs, problems)
    try:
        problems.raise_any()
    except BuildRefused as refused:
        return [str(r) for r in refused.refusals]
    return []


def run(source_root):
    failures = 0
    clean = refusals_for(source_root)
    if clean:
        print("the sources themselves are refused:\n" + "\n".join(clean))
        return 1
    for what, path, edit, words in CASES:
        with tempfile.TemporaryDirectory() as scratch:
            root = os.path.join(scratch, "content")
            shutil.copytree(source_root, root, ignore=shutil.ignore_patterns("__pycache__"))
            row = (edit or gap_in_road)(root)
            found = refusals_for(root)
            display = f"content/{path}"
            named = [r for r in found if words in r and r.startswith(display + ":")]
            with_row = [r for r in named if r.startswith(f"{display}:{row}:") or r.startswith(f"{display}:0:")]
            ok = bool(named) and (bool(with_row) or "uiinfo" in path and "no row" in words)
            print(f"{'ok  ' if ok else 'FAIL'} {what}: {named[0] if named else found[:3]}")
            failures += not ok
    print(f"{len(CASES) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(run(sys.argv[1]))
