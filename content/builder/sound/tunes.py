"""Tunes written as notes, one file a tune under content/sound/music/, read into timed events.

    tempo 112                 beats a minute
    beats 4                   beats a bar
    scale G A B D E           the pitch classes that notes may use
    room 1.6 0.2              the hall: seconds of reverberation, share of it in the mix
    form A A B                the order of the sections; the loop is the whole form
    voice lead pipa gain=0.6  a voice, its instrument and its settings
    [A]                       a section; then a line for each voice that plays in it:
    lead | G4:0.5 A4 B4:1 D5 B4 | E5:2 D5 B4 | ...

A note is a pitch (or pitches joined by '+') with its length in beats after ':'; a length carries on to
the next notes of the line. 'r' rests, '-' holds the note before, 'G4>D5' runs through the scale from
one note to the other, '%' repeats the bar before. Marks on a note, before or after its length: '!' accent, '?' soft, '~' tremolo,
'^' slides up into it from the scale step below, 'v' lets it fall away. Drum voices name strokes
instead of pitches: bd, tom, sd, wb, cym, gong, smallgong.
"""
import re
from dataclasses import dataclass, field

from . import pitch

DRUMS = ("bd", "tom", "sd", "wb", "cym", "gong", "smallgong")
MARKS = "!?~^v"
_MARKS = "([" + re.escape(MARKS) + "]*)"
TOKEN = re.compile(r"^([^:!?~^v]+)" + _MARKS + r"(?::(\d+(?:\.\d+)?|\.\d+))?" + _MARKS + "$")
COMMENT = re.compile(r"(^|\s)#.*$")
SECTION = re.compile(r"^\[(\w+)\]$")
INSTRUMENTS = ("zither", "pipa", "flute", "bell", "drums")
VOICE_SETTINGS = ("gain", "octave", "decay", "bright", "lo", "hi", "wobble", "depth", "breath")
HOLD_LIMIT = 1e-6  # beats a bar may be off by rounding


@dataclass
class Event:
    beat: float  # from the start of its section
    length: float
    keys: tuple  # key numbers, or drum names for a drum voice
    marks: str = ""


@dataclass
class Voice:
    name: str
    instrument: str
    settings: dict


@dataclass
class Tune:
    name: str
    tempo: float = 100.0
    beats: int = 4
    scale: tuple = ()
    room: tuple = (1.2, 0.15)
    form: list = field(default_factory=list)
    voices: dict = field(default_factory=dict)
    sections: dict = field(default_factory=dict)  # name -> {voice: [Event]}
    bars: dict = field(default_factory=dict)  # section name -> its number of bars

    def section_beats(self, name):
        return self.bars[name] * self.beats

    def total_beats(self):
        return sum(self.section_beats(s) for s in self.form)

    def seconds(self):
        return self.total_beats() * 60.0 / self.tempo


def _number(text):
    try:
        return float(text)
    except ValueError:
        return None


class _Reader:
    def __init__(self, name, display, problems):
        self.tune = Tune(name)
        self.display = display
        self.problems = problems
        self.section = None
        self.section_line = {}

    def refuse(self, line, message):
        self.problems.add(self.display, line, message)

    def directive(self, line, word, rest):
        tune = self.tune
        if word in ("tempo", "beats"):
            value = _number(rest[0]) if len(rest) == 1 else None
            if value is None or value <= 0 or (word == "beats" and value != int(value)):
                return self.refuse(line, f"'{word}' takes one positive number")
            setattr(tune, word, int(value) if word == "beats" else value)
        elif word == "scale":
            classes = [pitch.pitch_class(p) for p in rest]
            if not rest or None in classes:
                return self.refuse(line, "'scale' lists pitch names such as G A B D E")
            tune.scale = tuple(sorted(set(classes)))
        elif word == "room":
            values = [_number(v) for v in rest]
            if len(values) != 2 or None in values or values[0] <= 0 or not 0 <= values[1] <= 1:
                return self.refuse(line, "'room' takes the seconds of reverberation and a share from 0 to 1")
            tune.room = tuple(values)
        elif word == "form":
            tune.form = list(rest)
            self.form_line = line
        elif word == "voice":
            self.voice(line, rest)
        else:
            self.refuse(line, f"unknown word '{word}'")

    def voice(self, line, rest):
        if len(rest) < 2:
            return self.refuse(line, "'voice' names the voice and its instrument")
        name, instrument = rest[0], rest[1]
        if instrument not in INSTRUMENTS:
            return self.refuse(line, f"unknown instrument '{instrument}' (known: {', '.join(INSTRUMENTS)})")
        settings = {}
        for item in rest[2:]:
            key, _, value = item.partition("=")
            number = _number(value)
            if key not in VOICE_SETTINGS or number is None:
                return self.refuse(line, f"'{item}' is not a voice setting (known: {', '.join(VOICE_SETTINGS)})")
            settings[key] = number
        if name in self.tune.voices:
            return self.refuse(line, f"voice '{name}' is named twice")
        self.tune.voices[name] = Voice(name, instrument, settings)

    def bars_line(self, line, text):
        name, _, rest = text.partition("|")
        name = name.strip()
        voice = self.tune.voices.get(name)
        if voice is None:
            return self.refuse(line, f"'{name}' is no voice of this tune")
        if self.section is None:
            return self.refuse(line, "notes before the first [section]")
        events = self.tune.sections[self.section].setdefault(name, [])
        counts = self.counted.setdefault(name, 0)
        bars = [b for b in rest.split("|")]
        if bars and not bars[-1].strip():
            bars.pop()
        for bar in bars:
            start = counts * self.tune.beats
            tokens = bar.split()
            if tokens == ["%"]:
                previous = [e for e in events if start - self.tune.beats <= e.beat < start]
                if counts == 0:
                    return self.refuse(line, "'%' with no bar before it")
                events += [Event(e.beat + self.tune.beats, e.length, e.keys, e.marks) for e in previous]
            else:
                if not self.bar(line, tokens, start, voice, events, counts + 1):
                    return
            counts += 1
        self.counted[name] = counts

    def bar(self, line, tokens, start, voice, events, number):
        beat = start
        for token in tokens:
            m = TOKEN.match(token)
            if not m:
                self.refuse(line, f"'{token}' is not a note")
                return False
            body, length, marks = m.group(1), m.group(3), m.group(2) + m.group(4)
            if length is not None:
                self.length = float(length)
            if self.length <= 0:
                self.refuse(line, f"'{token}' has no length")
                return False
            if body == "r":
                pass
            elif body == "-":
                if not events:
                    self.refuse(line, "'-' holds no note")
                    return False
                events[-1].length += self.length
            elif ">" in body and voice.instrument != "drums":
                run = self.run(line, body)
                if run is None:
                    return False
                step = self.length / len(run)
                events += [Event(beat + i * step, step, (k,), marks) for i, k in enumerate(run)]
            else:
                keys = self.keys(line, body, voice)
                if keys is None:
                    return False
                events.append(Event(beat, self.length, keys, marks))
            beat += self.length
        held = beat - start
        if abs(held - self.tune.beats) > HOLD_LIMIT:
            self.refuse(line, f"bar {number} of '{voice.name}' holds {held:g} beats, not {self.tune.beats}")
            return False
        return True

    def keys(self, line, body, voice):
        parts = body.split("+")
        if voice.instrument == "drums":
            unknown = [p for p in parts if p not in DRUMS]
            if unknown:
                self.refuse(line, f"'{unknown[0]}' is no drum stroke (known: {', '.join(DRUMS)})")
                return None
            return tuple(parts)
        keys = []
        for part in parts:
            key = pitch.midi(part)
            if key is None:
                self.refuse(line, f"'{part}' is not a note")
                return None
            if self.tune.scale and key % 12 not in self.tune.scale:
                self.refuse(line, f"'{part}' is not in the tune's scale")
                return None
            keys.append(key)
        return tuple(keys)

    def run(self, line, body):
        low, _, high = body.partition(">")
        a, b = pitch.midi(low), pitch.midi(high)
        if a is None or b is None or not self.tune.scale:
            self.refuse(line, f"'{body}' is not a run between two notes of the scale")
            return None
        keys = [k for k in range(min(a, b), max(a, b) + 1) if k % 12 in self.tune.scale]
        return keys if a <= b else keys[::-1]

    def finish(self):
        tune = self.tune
        for name, line in self.section_line.items():
            counts = {v: n for (s, v), n in self.all_counts.items() if s == name}
            most = max(counts.values(), default=0)
            if most == 0:
                self.refuse(line, f"section [{name}] has no notes")
                continue
            for voice, n in counts.items():
                if n != most:
                    self.refuse(line, f"'{voice}' has {n} bars in [{name}], another voice {most}")
            tune.bars[name] = most
        if not tune.form:
            self.refuse(0, "the tune has no 'form'")
        for name in tune.form:
            if name not in tune.sections:
                self.refuse(self.form_line, f"the form names no section [{name}]")

    def read(self, text):
        self.all_counts = {}
        self.form_line = 0
        for line, raw in enumerate(text.split("\n"), start=1):
            stripped = COMMENT.sub("", raw).strip()
            if not stripped:
                continue
            section = SECTION.match(stripped)
            if section:
                self.section = section.group(1)
                if self.section in self.tune.sections:
                    self.refuse(line, f"section [{self.section}] is written twice")
                self.tune.sections.setdefault(self.section, {})
                self.section_line[self.section] = line
                self.counted = {}
                continue
            if "|" in stripped:
                self.length = 1.0
                self.bars_line(line, stripped)
                for voice, n in self.counted.items():
                    self.all_counts[(self.section, voice)] = n
                continue
            words = stripped.split()
            self.directive(line, words[0], words[1:])
        self.finish()
        return self.tune


def read(name, path, display, problems):
    """The tune in the file at `path`; every fault is refused with its line."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    return _Reader(name, display, problems).read(text)
