"""Sound effects written as recipes, in the files under content/sound/effects/. Each effect starts on an
unindented line with its name and what it is for; each indented line below it adds one layer:

    effect_02_01  the button: a dry wooden tick with a bright string over it
        knock freq=1900 decay=0.03
        pluck note=E6 decay=0.2 gain=0.3 at=0.005

A layer is a voice and its settings. Every layer takes `at` (seconds), `gain`, and for a run of strokes
`repeat`, `every` (seconds between them), `accel` (each gap times this), `fade` (each stroke's gain
times this), `jitter` (random share of a gap), `vary` (random share of the gain), `spread` (random share
of the pitch), `step` (semitones up each stroke) or `notes` (a pitch for each stroke, e.g. C5,E5,G5).
Three lines set the whole effect: `room time=0.6 mix=0.2`, `level 0.7` (its peak, of full scale) and
`like NAME` (the layers of another effect, played afresh).
"""
import re
import zlib
from dataclasses import dataclass, field

import numpy as np

from . import music, pitch, synth
from .tunes import DRUMS

RATE = 22050
PEAK = 0.85
# Effects are matched by their loudest tenth of a second, not by their peaks, so that a hiss and a
# knock of the same level sound alike; strokes far above that are turned down first.
LOUDEST_SPAN = 0.1
LOUDNESS = 0.2  # at level PEAK
CREST, HEADROOM = 3.5, 0.4
SILENCE = 10 ** (-55 / 20)  # of the peak: the tail below this is cut
ENTRY = re.compile(r"^(\w+)\s+(\S.*)$")

COMMON = {"at": 0.0, "gain": 1.0, "repeat": 1, "every": 0.1, "accel": 1.0, "fade": 1.0, "jitter": 0.0,
          "vary": 0.0, "spread": 0.0, "step": 0.0, "notes": None}
# voice -> its own settings and their defaults; 'note' and 'freq' both give the pitch
VOICES = {
    "pluck": {"freq": 440.0, "decay": 1.0, "bright": 0.6, "position": 0.15, "bend": 0.0, "length": 0.0},
    "flute": {"freq": 880.0, "length": 0.5, "depth": 0.2, "breath": 0.08, "attack": 0.05},
    "tone": {"freq": 440.0, "to": 0.0, "glide": 0.0, "wave": "sine", "length": 0.3, "attack": 0.005,
             "decay": 0.0, "release": 0.02, "depth": 0.0, "rate": 6.0},
    "hiss": {"lo": 200.0, "hi": 8000.0, "to_lo": 0.0, "to_hi": 0.0, "length": 0.3, "attack": 0.005,
             "decay": 0.0, "release": 0.02, "grain": 0.0},
    "metal": {"freq": 800.0, "ratios": "bell", "decay": 1.0, "length": 0.0, "glide": 0.0, "bloom": 0.0,
              "strike": 0.3},
    "drum": {"freq": 150.0, "to": 60.0, "decay": 0.5, "click": 0.4, "body": 0.5, "snap": 0.0},
    "knock": {"freq": 1200.0, "decay": 0.05},
    "stroke": {"name": "bd"},
}
WAVES = ("sine", "tri", "saw", "square")
RATIOS = {
    "bell": (1.0, 2.0, 2.4, 3.0, 4.2, 5.4),
    "chime": (1.0, 2.76, 5.4, 8.93),
    "coin": (1.0, 1.47, 2.09, 2.56, 3.12),
    "blade": (1.0, 1.72, 2.63, 3.91, 5.13, 6.71),
    "anvil": (1.0, 1.53, 2.48, 3.3, 4.45),
    "gong": music.GONG_RATIOS,
}
TEXT_SETTINGS = ("wave", "ratios", "name", "notes")


@dataclass
class Layer:
    voice: str
    settings: dict
    line: int


@dataclass
class Effect:
    name: str
    what: str
    where: str
    line: int
    layers: list = field(default_factory=list)
    room: tuple = (0.0, 0.0)
    level: float = PEAK
    like: str = ""
    source: str = ""  # the recipe's own lines, which decide whether it must be made again


def _value(text):
    try:
        return float(text)
    except ValueError:
        return None


class _Reader:
    def __init__(self, display, problems):
        self.display, self.problems = display, problems
        self.effects = []

    def refuse(self, line, message):
        self.problems.add(self.display, line, message)

    def layer(self, effect, line, words):
        voice, items = words[0], words[1:]
        if voice in ("room", "level", "like"):
            return self.whole(effect, line, voice, items)
        if voice not in VOICES:
            return self.refuse(line, f"unknown voice '{voice}' (known: {', '.join(VOICES)})")
        allowed = {**COMMON, **VOICES[voice]}
        settings = {}
        for item in items:
            key, _, text = item.partition("=")
            if key == "note" and voice in ("pluck", "flute", "tone", "metal"):
                key = "freq"
            if key not in allowed or not text:
                return self.refuse(line, f"'{item}' is no setting of {voice}")
            value = self.setting(line, voice, key, text)
            if value is None:
                return
            settings[key] = value
        effect.layers.append(Layer(voice, settings, line))

    def setting(self, line, voice, key, text):
        if key == "notes":
            freqs = [pitch.frequency(n) for n in text.split(",")]
            if None in freqs:
                return self.refuse(line, f"'{text}' is not a list of pitches")
            return tuple(freqs)
        if key == "wave" and text not in WAVES:
            return self.refuse(line, f"wave '{text}' is none of {', '.join(WAVES)}")
        if key == "name" and text not in DRUMS:
            return self.refuse(line, f"'{text}' is no drum stroke")
        if key == "ratios":
            if text in RATIOS:
                return RATIOS[text]
            ratios = [_value(r) for r in text.split(",")]
            if None in ratios:
                return self.refuse(line, f"ratios '{text}' are neither numbers nor one of {', '.join(RATIOS)}")
            return tuple(ratios)
        if key in TEXT_SETTINGS:
            return text
        value = pitch.frequency(text) if key in ("freq", "to") else _value(text)
        if value is None:
            return self.refuse(line, f"'{key}={text}' is not a number")
        return value

    def whole(self, effect, line, word, items):
        if word == "like":
            if len(items) != 1:
                return self.refuse(line, "'like' names one effect")
            effect.like = items[0]
            return None
        values = dict(i.partition("=")[::2] for i in items) if word == "room" else {"level": items[0] if items else ""}
        numbers = {k: _value(v) for k, v in values.items()}
        if word == "room":
            if set(numbers) != {"time", "mix"} or None in numbers.values() or numbers["time"] <= 0:
                return self.refuse(line, "'room' takes time= (seconds) and mix= (a share)")
            effect.room = (numbers["time"], numbers["mix"])
        else:
            level = numbers["level"]
            if level is None or not 0 < level <= 1:
                return self.refuse(line, "'level' takes a share of full scale, above 0 and at most 1")
            effect.level = level
        return None

    def read(self, text):
        effect = None
        for line, raw in enumerate(text.split("\n"), start=1):
            body = raw.rstrip()
            if not body.strip() or body.lstrip().startswith("#"):
                continue
            if not body[0].isspace():
                m = ENTRY.match(body)
                if not m:
                    self.refuse(line, "an effect starts with its name and what it is for")
                    effect = None
                    continue
                effect = Effect(m.group(1), m.group(2), self.display, line)
                self.effects.append(effect)
            elif effect is None:
                self.refuse(line, "a layer before the first effect")
            else:
                self.layer(effect, line, body.split())
            if effect is not None:
                effect.source += body.strip() + "\n"
        return self.effects


def read(path, display, problems):
    with open(path, encoding="utf-8") as f:
        return _Reader(display, problems).read(f.read())


def resolve(effects, problems):
    """Fills in the layers that `like` borrows; refuses an unknown or circular borrowing."""
    by_name = {e.name: e for e in effects}
    for effect in effects:
        seen, current, borrowed = {effect.name}, effect, []
        while current.like:
            base = by_name.get(current.like)
            if base is None or base.name in seen:
                problems.add(effect.where, effect.line, f"'like {current.like}' names no other effect")
                break
            seen.add(base.name)
            borrowed = base.layers + borrowed
            effect.source += base.source
            current = base
        effect.layers = borrowed + effect.layers
        if not effect.layers:
            problems.add(effect.where, effect.line, f"'{effect.name}' has no layers")


# ---- rendering --------------------------------------------------------------------------------------

def _sound(rng, voice, s):
    sr = RATE
    if voice == "pluck":
        return synth.pluck(rng, sr, s["freq"], decay=s["decay"], bright=s["bright"], position=s["position"],
                           bend=s["bend"], length=s["length"] or None)
    if voice == "flute":
        return synth.flute(rng, sr, s["freq"], s["length"], attack=s["attack"], depth=s["depth"], breath=s["breath"])
    if voice == "tone":
        return synth.tone(rng, sr, s["freq"], s["length"], to=s["to"] or None, glide_time=s["glide"] or None,
                          wave=s["wave"], attack=s["attack"], decay=s["decay"], release=s["release"],
                          depth=s["depth"], rate=s["rate"])
    if voice == "hiss":
        return synth.hiss(rng, sr, s["length"], s["lo"], s["hi"], to_lo=s["to_lo"] or None, to_hi=s["to_hi"] or None,
                          attack=s["attack"], decay=s["decay"], release=s["release"], grain=s["grain"])
    if voice == "metal":
        return synth.metal(rng, sr, s["freq"], s["ratios"], s["decay"], length=s["length"] or None,
                           glide_by=s["glide"], bloom=s["bloom"], strike=s["strike"])
    if voice == "drum":
        return synth.drum(rng, sr, s["freq"], s["to"], s["decay"], click=s["click"], body=s["body"], snap=s["snap"])
    if voice == "knock":
        return synth.knock(rng, sr, s["freq"], s["decay"])
    return music.stroke(rng, sr, s["name"])


def _strokes(rng, layer):
    """(start, sound) of each stroke of a layer."""
    s = {**COMMON, **VOICES[layer.voice], **layer.settings}
    count = int(s["repeat"]) if s["notes"] is None or "repeat" in layer.settings else len(s["notes"])
    at, gap = s["at"], s["every"]
    for i in range(max(1, count)):
        one = dict(s)
        if "freq" in one:
            base = s["notes"][i % len(s["notes"])] if s["notes"] else s["freq"]
            one["freq"] = base * synth.semitones(s["step"] * i) * (1 + s["spread"] * rng.uniform(-1, 1))
            if one.get("to"):
                one["to"] = s["to"] * one["freq"] / base
        loud = s["gain"] * s["fade"] ** i * (1 + s["vary"] * rng.uniform(-1, 1))
        start = max(0.0, at + s["jitter"] * gap * rng.uniform(-1, 1))
        yield start, loud * _sound(rng, layer.voice, one)
        at += gap
        gap *= s["accel"]


def render(effect):
    """The effect as floats at RATE: its layers mixed, its room added, its silent tail cut."""
    rng = np.random.default_rng(zlib.crc32(effect.name.encode("utf-8")))
    parts = []
    for layer in effect.layers:
        for start, sound in _strokes(rng, layer):
            parts.append(np.concatenate([np.zeros(int(round(start * RATE))), sound]))
    y = synth.mix(*parts)
    if effect.room[1] > 0:
        y = synth.reverb(y, synth.room_response(rng, RATE, effect.room[0]), effect.room[1])
    peak = np.abs(y).max()
    if peak <= 0:
        return y
    heard = np.nonzero(np.abs(y) > peak * SILENCE)[0]
    y = synth.fade_ends(np.array(y[: heard[-1] + 1]), RATE, start=0.0)
    y = synth.limit(y, RATE, max(HEADROOM * peak, CREST * loudness(y)))
    gain = min(effect.level / np.abs(y).max(), LOUDNESS * effect.level / PEAK / max(loudness(y), 1e-9))
    return y * gain


def loudness(y):
    """The mean level of the loudest LOUDEST_SPAN of a sound."""
    span = int(LOUDEST_SPAN * RATE)
    if len(y) <= span:
        return float(np.sqrt(np.mean(y * y)) * np.sqrt(len(y) / span))
    power = np.concatenate([[0.0], np.cumsum(y * y)])
    return float(np.sqrt((power[span:] - power[:-span]).max() / span))
