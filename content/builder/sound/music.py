"""Plays a tune's events on its instruments into one seamless loop: whatever rings past the end of the
form, and the hall's echo, is laid over its start, so that the last sample leads into the first."""
import zlib

import numpy as np

from . import pitch, synth

RATE = 32000
VELOCITY = 0.8
ACCENT, SOFT = 1.35, 0.5
TREMOLO_RATE = 13.0  # plucks a second of a pipa tremolo
TIMING_SPREAD = 0.004  # seconds a hand is early or late
LOUDNESS_SPREAD = 0.06
SLIDE_TIME = 0.07
FALL_DEPTH = -1.5  # semitones a falling note sinks
TAIL = 6.0  # seconds rendered past the loop before it is folded back
BELL_RATIOS = (1.0, 2.0, 2.4, 3.0, 4.2, 5.4)
BELL_AMPS = (1.0, 0.5, 0.35, 0.25, 0.15, 0.1)
GONG_RATIOS = (1.0, 1.48, 2.1, 2.75, 3.36, 4.15, 5.0, 5.9)
CYMBAL_RATIOS = (1.0, 1.37, 1.93, 2.41, 2.97, 3.52)
PEAK = 0.75
LEVEL = 0.13  # the mean level of every loop, a little under the effects that play over it
# Strokes far louder than the music round them are turned down before the level is set: down to this
# many times the loop's mean level, but never below this share of its peak.
CREST, HEADROOM = 3.2, 0.45


def seed_of(*names):
    return zlib.crc32("/".join(names).encode("utf-8"))


def stroke(rng, sr, name):
    """One stroke of the drum kit, by its name in a tune."""
    if name == "bd":
        return synth.drum(rng, sr, 150, 62, 0.8, click=0.25, body=0.6)
    if name == "tom":
        return 0.8 * synth.drum(rng, sr, 240, 150, 0.4, click=0.3, body=0.4)
    if name == "sd":
        return 0.6 * synth.drum(rng, sr, 430, 340, 0.14, click=0.7, body=0.2, snap=0.9)
    if name == "wb":
        return 0.55 * synth.knock(rng, sr, 880, 0.07)
    if name == "cym":
        wash = synth.hiss(rng, sr, 1.4, 2600, 11000, decay=1.2, attack=0.001)
        ring = synth.metal(rng, sr, 410, CYMBAL_RATIOS, 1.3, strike=0.0)
        return synth.mix(0.35 * wash, 0.12 * ring)
    if name == "gong":
        return 0.9 * synth.metal(rng, sr, 92, GONG_RATIOS, 4.5, glide_by=-0.7, glide_time=0.8, bloom=0.25, strike=0.2)
    if name == "smallgong":
        return 0.45 * synth.metal(rng, sr, 540, GONG_RATIOS[:5], 1.2, glide_by=1.6, glide_time=0.12, strike=0.3)
    raise ValueError(name)


def _step_below(tune, key):
    for below in range(key - 1, key - 5, -1):
        if below % 12 in tune.scale:
            return key - below
    return 2


class _Player:
    """Renders the notes of one voice, each sound made once and reused."""

    def __init__(self, tune, voice, spb):
        self.tune, self.voice, self.spb = tune, voice, spb
        self.s = voice.settings
        self.rng = np.random.default_rng(seed_of(tune.name, voice.name))
        self.made = {}

    def note(self, key, seconds, marks):
        id_ = (key, round(seconds, 3), marks.replace("!", "").replace("?", ""))
        if id_ not in self.made:
            self.made[id_] = self._make(key, seconds, marks)
        return self.made[id_]

    def _make(self, key, seconds, marks):
        inst, s, sr = self.voice.instrument, self.s, RATE
        if inst == "drums":
            return stroke(self.rng, sr, key)
        key += int(12 * s.get("octave", 0))
        f = pitch.hertz(key)
        bend = -_step_below(self.tune, key) if "^" in marks else 0.0
        fall = (seconds * 0.55, FALL_DEPTH) if "v" in marks else None
        if inst == "flute":
            return synth.flute(self.rng, sr, f, seconds * 0.97, depth=s.get("depth", 0.22),
                               breath=s.get("breath", 0.06), bright=s.get("bright", 0.5))
        if inst == "bell":
            return synth.metal(self.rng, sr, f, BELL_RATIOS, s.get("decay", 3.5), amps=list(BELL_AMPS), strike=0.1)
        if inst == "zither":
            return synth.pluck(self.rng, sr, f, decay=s.get("decay", 3.0), bright=s.get("bright", 0.45),
                               position=0.2, bend=bend, bend_time=SLIDE_TIME, fall=fall,
                               wobble=s.get("wobble", 0.0) if seconds > 0.6 else 0.0,
                               pick=0.04 if "~" in marks else 0.12)
        # pipa: brighter, plucked near the bridge, stopped when the next note comes
        return synth.pluck(self.rng, sr, f, decay=s.get("decay", 1.4), bright=s.get("bright", 0.75),
                           position=0.11, bend=bend, bend_time=SLIDE_TIME, fall=fall, damp=seconds + 0.04,
                           pick=0.04 if "~" in marks else 0.12)

    def strokes(self, event, at):
        """(start second, sound, loudness) of every sound an event makes."""
        seconds = event.length * self.spb
        loud = VELOCITY * (ACCENT if "!" in event.marks else SOFT if "?" in event.marks else 1.0)
        if "~" in event.marks and self.voice.instrument in ("pipa", "zither"):
            count = max(1, int(seconds * TREMOLO_RATE))
            gap = seconds / count
            for key in event.keys:
                for i in range(count):
                    sound = self.note(key, gap, "~")
                    yield at + i * gap, sound, loud * (0.85 if i % 2 else 1.0) * (1.1 if i == 0 else 1.0)
            return
        for i, key in enumerate(event.keys):
            # a chord on a string instrument is strummed from the lowest string
            spread = 0.018 * i if self.voice.instrument in ("zither", "pipa") else 0.0
            yield at + spread, self.note(key, seconds - spread, event.marks), loud


def render(tune):
    """The loop as floats at RATE, at LEVEL and peaking at most at PEAK."""
    spb = 60.0 / tune.tempo
    loop = int(round(tune.seconds() * RATE))
    mix = np.zeros(loop + int(TAIL * RATE))
    for voice in tune.voices.values():
        player = _Player(tune, voice, spb)
        track = np.zeros(len(mix))
        offset = 0.0
        for section in tune.form:
            for event in tune.sections[section].get(voice.name, []):
                for at, sound, loud in player.strokes(event, (offset + event.beat) * spb):
                    if at > 0:
                        at += player.rng.uniform(-TIMING_SPREAD, TIMING_SPREAD)
                    loud *= 1 + player.rng.uniform(-LOUDNESS_SPREAD, LOUDNESS_SPREAD)
                    i = max(0, int(round(at * RATE)))
                    m = min(len(sound), len(track) - i)
                    track[i:i + m] += loud * sound[:m]
            offset += tune.section_beats(section)
        s = voice.settings
        if s.get("lo") or s.get("hi"):
            track = synth.band(track, RATE, s.get("lo", 0), s.get("hi", 0))
        mix += s.get("gain", 1.0) * track
    looped = fold(mix, loop)
    rng = np.random.default_rng(seed_of(tune.name, "room"))
    looped = synth.reverb(looped, synth.room_response(rng, RATE, tune.room[0]), tune.room[1], circular=True)
    peak, mean = np.abs(looped).max(), np.sqrt(np.mean(looped * looped))
    looped = synth.limit(looped, RATE, min(peak, max(HEADROOM * peak, CREST * mean)), circular=True)
    mean = np.sqrt(np.mean(looped * looped))
    return looped * min(PEAK / max(1e-9, np.abs(looped).max()), LEVEL / max(1e-9, mean))


def fold(x, loop):
    """Lays everything past `loop` samples back over the start, as often as it wraps."""
    out = np.array(x[:loop])
    for start in range(loop, len(x), loop):
        part = x[start:start + loop]
        out[:len(part)] += part
    return out
