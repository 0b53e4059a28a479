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


def gap_in_road(root):
    full = os.path.join(root, "maps/map04.txt")
    lines = open(full, encoding="utf-8").read().split("\n")
    at = lines.index("road") + 4
    row = lines[at]
    col = next(i for i, ch in enumerate(row) if ch != ".")
    lines[at] = row[:col] + "." + row[col + 1:]
    open(full, "w", encoding="utf-8").write("\n".join(lines))
    return at + 1


def boss_first(root):
    """Lists map 4's boss city first; the refusal names the city that is then the last."""
    full = os.path.join(root, "maps/map04.txt")
    lines = open(full, encoding="utf-8").read().split("\n")
    cities = [i for i, line in enumerate(lines) if line.startswith("city ")]
    lines.insert(cities[0], lines.pop(cities[-1]))
    open(full, "w", encoding="utf-8").write("\n".join(lines))
    return cities[-1] + 1


def whole_file(edit):
    """An edit whose refusal names the file alone: what is missing has no row to name."""
    def wrapped(root):
        edit(root)
        return 0
    return wrapped


# (what is wrong, the file it is in, the edit, words the refusal must hold)
CASES = [
    ("a skill id that names no skill", "tables/HeroInfo.csv",
     replace_line("tables/HeroInfo.csv", "7,", "7,1,Han Yue,hero_7,0,125,40,40,40,40,2.5,2.3,2.1,1.9,3,150,100,0,25,15,"
                  "Cavalry Charge,Rides through a rank.,2,1108,60,0,10,20,999,102,103,104,105,106"), "names no row of skillInfo"),
    ("a tavern hero that asks for no renown", "tables/HeroInfo.csv",
     replace_line("tables/HeroInfo.csv", "14,", "14,0,Pan Ke,hero_14,0,100,31,32,37,36,2.0,1.8,1.6,1.5,1,100,100,0,25,15,"
                  "Shield Bash,Strikes the front foe and stuns it.,1,1105,50,0,10,20,201,110,105,108,107,115"),
     "renown requirement above 0"),
    ("an interface text the game asks for", "tables/uiinfo.csv",
     whole_file(replace_line("tables/uiinfo.csv", "gold,", "golden, gold")), "no row for the key 'gold'"),
    ("a format without its number", "tables/uiinfo.csv",
     replace_line("tables/uiinfo.csv", "getgold,", "getgold,Found gold!"), "must hold %d"),
    ("ids equal modulo 65536", "tables/BattleInfo.csv",
     append_line("tables/BattleInfo.csv", "65538,Echo,1"), "collides modulo 65536"),
    ("a talk trigger that the game asks for", "tables/talk.csv",
     whole_file(replace_line("tables/talk.csv", "3026,", "3001,1,0,My head is clear again!")), "trigger 3026"),
    ("a box line that asks for a second name", "tables/talk.csv",
     replace_line("tables/talk.csv", "2009,", "2009,1,4,%s wins the duel against %s!"), "asks for two"),
    ("a name in a box also shown with none", "tables/talk.csv",
     replace_line("tables/talk.csv", "1028,", "1028,1,2,%s is held by a spell."), "no name or number"),
    ("a card row without its bubbles", "tables/cardInfo.csv",
     append_line("tables/cardInfo.csv", "27,card_01,Echo,An echo,0,1,0,401"), "trigger 1727"),
    ("an equipment set that no hero lists", "tables/skillInfo.csv",
     append_line("tables/skillInfo.csv", "203,Ox Set,All four Ox pieces.,2,1001,3001,2001,4001,,110,,,"),
     "no hero lists the set 203"),
    ("a mission goal kind that no mission has", "tables/Mission.csv",
     whole_file(replace_line("tables/Mission.csv", "15,", "15,Mentor,,3,,,,,,,,7,")),
     "no mission has the goal kind 6"),
    ("a row longer than the reader takes", "tables/talk.csv",
     append_line("tables/talk.csv", "3001,1,0," + "Onward! " * 140), "the game reads at most 1023"),
    ("a road with a gap", "maps/map04.txt", gap_in_road, "broken road"),
    ("a city of another map's battle", "maps/map04.txt",
     replace_line("maps/map04.txt", "city 121 ", "city 121 point=31 facing=1 building=103"), "is not of the map's battle 4"),
    ("a boss city that is not the last", "maps/map04.txt", boss_first, "must be the last city listed"),
    ("a city building beside another city", "maps/map02.txt",
     replace_line("maps/map02.txt", "city 63 ", "city 63 point=1004 facing=1 building=79"), "to the city on 78"),
    ("a typed object of no known type", "maps/map07.txt",
     replace_line("maps/map07.txt", "object 394", "object 394 type=9"), "object type 9 is none of"),
    ("an item icon that nothing draws", "tables/ItemInfo.csv",
     replace_line("tables/ItemInfo.csv", "1001,", "1001,Rusty Blade,A plain blade.,item_zz9,1,100,0.5,5,1.0"),
     "has no drawing"),
    ("an animation that nothing draws", "tables/EffectInfo.csv",
     replace_line("tables/EffectInfo.csv", "301,", "301,cast_glitter,5,0.08,0,effect_03_01"), "has no drawing"),
    ("a battle effect in the board's atlas", "tables/skillEffectConfig.csv",
     replace_line("tables/skillEffectConfig.csv", "1101,", "1101,slash,254,0,302,0.3,303,0,,"), "would unload"),
    ("an effect whose sound the pack lacks", "tables/EffectInfo.csv",
     replace_line("tables/EffectInfo.csv", "291,", "291,hit_plain,4,0.08,0,effect_09_91"),
     "sound 'effect_09_91' is not in the pack"),
    ("a map whose music has no tune", "tables/map.csv",
     replace_line("tables/map.csv", "5,", "5,Cloudgate Pass,A fortress above the clouds.,5,750,500,20,46,215,6,4,5,marsh"),
     "music 'marsh' is not in the pack"),
    ("a bar of a tune that does not add up", "sound/music/board.txt",
     replace_line("sound/music/board.txt", "lead  | G4:0.5 A4 B4:1 D5 B4 | A4",
                  "lead  | G4:0.5 A4 B4:1 D5 | A4:0.5 B4 A4 G4 E4:2 | D4:1 E4:0.5 G4 A4:1 B4 | A4:3~ r:1 |"),
     "bar 1 of 'lead' holds 3 beats, not 4"),
    ("a note outside the tune's scale", "sound/music/login.txt",
     replace_line("sound/music/login.txt", "bass  | D2+A2:4 | B1+F#2:4 | E2+B2:4 | A1",
                  "bass  | D2+A2:4 | B1+F2:4 | E2+B2:4 | A1+E2:4 |"), "'F2' is not in the tune's scale"),
    ("a sound effect that nothing plays", "sound/effects/ui.txt",
     append_line("sound/effects/ui.txt", "effect_09_09  a knock that no table names\n    knock freq=900"),
     "nothing plays 'effect_09_09'"),
]


def refusals_for(root):
    from . import maps, sound, tables
    from .errors import Problems
    problems = Problems()
    loaded = tables.load(root, problems)
    maps.load(root, loaded, problems)
    tables.check(loaded, problems)
    sound.read_and_check(root, loaded, problems)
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


INK_ALPHA = 96    # a pixel at least this opaque is ink
DIGIT_SPAN = 0.7  # of a glyph cell's width, the least that a digit's ink spans


def loop_keeps_its_length():
    """A loop must come back from mp3 with exactly its own samples, or it stutters where it wraps."""
    import subprocess
    import wave

    import numpy as np

    from .sound import MUSIC_KBPS, encode, music
    samples = 0.5 * np.sin(2 * np.pi * 220 * np.arange(music.RATE // 2) / music.RATE)
    with tempfile.TemporaryDirectory() as scratch:
        path = os.path.join(scratch, "loop.mp3")
        with open(path, "wb") as f:
            f.write(encode.mp3(samples, music.RATE, MUSIC_KBPS))
        subprocess.run([encode.LAME, "--decode", "--silent", path, path + ".wav"], check=True)
        with wave.open(path + ".wav") as w:
            back = np.frombuffer(w.readframes(w.getnframes()), "<i2") / encode.FULL_SCALE
    ok = len(back) == len(samples) and np.abs(back - samples).max() < 0.1
    print(f"{'ok  ' if ok else 'FAIL'} a loop keeps its length through mp3: {len(samples)} samples in, {len(back)} out")
    return 0 if ok else 1


def pictures_are_the_same_every_run():
    """The pack is the same from one build to the next: no picture may depend on the seed of
    Python's string hashes."""
    import subprocess
    here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    program = (
        "import hashlib\n"
        "from builder.art import frames\n"
        "digest = hashlib.sha256()\n"
        "for name in ('hit_fire', 'hit_plain', 'levelup', 'skill18'):\n"
        "    for frame in (1, 2, 3):\n"
        "        picture = frames.Frame(name, 96, 96, 'effects.effect', {'name': name, 'frame': frame, 'count': 4})\n"
        "        digest.update(bytes(frames.render(picture, 1).get_data()))\n"
        "print(digest.hexdigest())\n")
    runs = [subprocess.run([sys.executable, "-B", "-c", program], cwd=here, check=True, text=True,
                           stdout=subprocess.PIPE, env={**os.environ, "PYTHONHASHSEED": seed}).stdout
            for seed in ("1", "2")]
    ok = runs[0] == runs[1]
    print(f"{'ok  ' if ok else 'FAIL'} the battle effects are drawn alike whatever the hash seed")
    return 0 if ok else 1


def digits_fill_their_cells():
    """A glyph font's cells stand edge to edge, so a digit must span most of its cell, or a number
    falls apart into loose figures."""
    import numpy as np

    from .art import frames, glyphs
    thin = []
    for path, w, h, painter, kw in glyphs.files():
        for scale in frames.SCALES:
            picture = frames.render(frames.Frame(path, w, h, painter, kw), scale)
            alpha = np.frombuffer(bytes(picture.get_data()), np.uint8).reshape(
                picture.get_height(), picture.get_stride() // 4, 4)[:, :picture.get_width(), 3]
            cell = kw["cw"] * scale
            for i, c in enumerate(kw["chars"]):
                if not c.isdigit():
                    continue
                inked = np.flatnonzero((alpha[:, i * cell:(i + 1) * cell] > INK_ALPHA).any(axis=0))
                span = (inked[-1] - inked[0] + 1) / cell if len(inked) else 0
                if span < DIGIT_SPAN:
                    thin.append(f"{path} '{c}' at {scale}x spans {span:.0%}")
    ok = not thin
    print(f"{'ok  ' if ok else 'FAIL'} every digit spans {DIGIT_SPAN:.0%} of its cell: {thin[:4] or 'all do'}")
    return 0 if ok else 1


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
            row = edit(root)
            found = refusals_for(root)
            display = f"content/{path}"
            named = [r for r in found if words in r and r.startswith(display + ":")]
            where = f"{display}:{row}:" if row else f"{display}: "
            ok = any(r.startswith(where) for r in named)
            print(f"{'ok  ' if ok else 'FAIL'} {what}: {named[0] if named else found[:3]}")
            failures += not ok
    failures += loop_keeps_its_length()
    failures += pictures_are_the_same_every_run()
    failures += digits_fill_their_cells()
    print(f"{len(CASES) + 3 - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(run(sys.argv[1]))
