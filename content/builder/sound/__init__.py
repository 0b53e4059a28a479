"""The pack's music and sound effects: tunes (content/sound/music/NAME.txt) and effect recipes
(content/sound/effects/*.txt) made into res/music/NAME.mp3.

Every sound that the game or its tables play must have a source, and every source must be played.
Sounds are made in parallel, and only when their source or this code has changed since the last build;
the rest are taken from the pack as they are."""
import concurrent.futures
import hashlib
import json
import os

from ..references import sounds as table_sounds
from . import effects, encode, music, tunes

MUSIC_DIR, EFFECTS_DIR = ("sound", "music"), ("sound", "effects")
# Music the game starts by name, and numbered effects it plays by itself: the button, the refusal,
# the dice and the battle's set-up.
GAME_MUSIC = ("login", "fight", "bossfight")
GAME_EFFECTS = (201, 202, 205, 402)
MUSIC_KBPS, EFFECT_KBPS = 64, 64
RECORD = ".sound-made"  # beside res/: what each sound was last made from


def numbered(n):
    """The file name of numbered effect n: '0' and n / 100, then n mod 100 in two digits."""
    return f"effect_0{n // 100}_{n % 100:02d}"


def pack_name(name):
    return f"music/{name}.mp3"


class Sources:
    def __init__(self):
        self.tunes = {}  # name -> Tune
        self.effects = {}  # name -> Effect
        self.text = {}  # name -> the source text that decides its bytes

    def names(self):
        return set(self.tunes) | set(self.effects)


def load(source_root, problems):
    sources = Sources()
    folder = os.path.join(source_root, *MUSIC_DIR)
    for file in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
        if file.endswith(".txt"):
            name = file[:-4]
            display = "content/" + "/".join(MUSIC_DIR) + "/" + file
            sources.tunes[name] = tunes.read(name, os.path.join(folder, file), display, problems)
            with open(os.path.join(folder, file), encoding="utf-8") as f:
                sources.text[name] = f.read()
    folder = os.path.join(source_root, *EFFECTS_DIR)
    found = []
    for file in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
        if file.endswith(".txt"):
            display = "content/" + "/".join(EFFECTS_DIR) + "/" + file
            found += effects.read(os.path.join(folder, file), display, problems)
    effects.resolve(found, problems)
    for effect in found:
        if effect.name in sources.effects or effect.name in sources.tunes:
            problems.add(effect.where, effect.line, f"'{effect.name}' is made twice")
        sources.effects[effect.name] = effect
        sources.text[effect.name] = effect.source
    return sources


def check(tables, sources, problems):
    """Refuses a sound that is played but has no source, and a source that nothing plays."""
    known = {pack_name(n) for n in sources.names()}
    played = table_sounds(tables, problems, known)
    for name in GAME_MUSIC:
        if name not in sources.tunes:
            problems.add("content/sound/music", 0, f"no tune '{name}.txt', which the game plays")
    for n in GAME_EFFECTS:
        if numbered(n) not in sources.effects:
            problems.add("content/sound/effects", 0, f"no recipe for '{numbered(n)}', which the game plays")
    played |= set(GAME_MUSIC) | {numbered(n) for n in GAME_EFFECTS}
    for name, tune in sources.tunes.items():
        if name not in played:
            problems.add("content/" + "/".join(MUSIC_DIR) + f"/{name}.txt", 0, f"nothing plays the tune '{name}'")
    for name, effect in sources.effects.items():
        if name not in played:
            problems.add(effect.where, effect.line, f"nothing plays '{name}'")


def _code_print():
    here = os.path.dirname(os.path.abspath(__file__))
    digest = hashlib.sha256()
    for file in sorted(os.listdir(here)):
        if file.endswith(".py"):
            with open(os.path.join(here, file), "rb") as f:
                digest.update(file.encode() + f.read())
    digest.update(" ".join(encode.SETTINGS).encode())
    return digest.hexdigest()


def _make(job):
    kind, item = job
    if kind == "tune":
        return encode.mp3(music.render(item), music.RATE, MUSIC_KBPS)
    return encode.mp3(effects.render(item), effects.RATE, EFFECT_KBPS)


def _workers():
    jobs = os.environ.get("BANNERS_JOBS", "")
    return max(1, int(jobs) if jobs.isdigit() else os.cpu_count() or 1)


def read_and_check(source_root, tables, problems):
    """The sound sources, once every refusal about them has been added to `problems`."""
    sources = load(source_root, problems)
    check(tables, sources, problems)
    return sources


def build(pack, source_root, tables, problems):
    before = len(problems.items)
    sources = read_and_check(source_root, tables, problems)
    if len(problems.items) > before:
        return
    record_path = os.path.join(os.path.dirname(pack.root), RECORD)
    try:
        with open(record_path, encoding="utf-8") as f:
            record = json.load(f)
    except (OSError, ValueError):
        record = {}
    code = _code_print()
    wanted, jobs, fresh = {}, [], {}
    for name in sorted(sources.names()):
        wanted[name] = hashlib.sha256((code + name + sources.text[name]).encode("utf-8")).hexdigest()
        old = _unchanged(pack, name, record.get(name), wanted[name])
        if old is not None:
            pack.write(pack_name(name), old)
        elif name in sources.tunes:
            jobs.insert(0, (name, ("tune", sources.tunes[name])))  # the long ones first
        else:
            jobs.append((name, ("effect", sources.effects[name])))
    if jobs:
        with concurrent.futures.ProcessPoolExecutor(min(_workers(), len(jobs))) as pool:
            for (name, _), data in zip(jobs, pool.map(_make, [job for _, job in jobs])):
                pack.write(pack_name(name), data)
                fresh[name] = [wanted[name], hashlib.sha256(data).hexdigest()]
    new_record = {name: fresh.get(name, record.get(name)) for name in wanted}
    if new_record != record:
        with open(record_path, "w", encoding="utf-8") as f:
            json.dump(new_record, f, indent=0, sort_keys=True)


def _unchanged(pack, name, recorded, wanted):
    """The bytes already in the pack when they were made from the same source; else None."""
    if not recorded or recorded[0] != wanted:
        return None
    try:
        with open(pack.path(pack_name(name)), "rb") as f:
            data = f.read()
    except OSError:
        return None
    return data if hashlib.sha256(data).hexdigest() == recorded[1] else None
