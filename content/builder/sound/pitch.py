"""Note names: a letter, an optional '#' or 'b', an octave; A4 is 440 Hz."""
import re

NOTE = re.compile(r"^([A-G])([#b]?)(-?\d)$")
STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi(name):
    """The key number of a note name, or None when it is not one."""
    m = NOTE.match(name)
    if not m:
        return None
    letter, accidental, octave = m.groups()
    return 12 * (int(octave) + 1) + STEPS[letter] + {"#": 1, "b": -1, "": 0}[accidental]


def pitch_class(name):
    """The pitch class (0-11) of a note name without octave, e.g. 'F#', or None."""
    m = re.match(r"^([A-G])([#b]?)$", name)
    if not m:
        return None
    return (STEPS[m.group(1)] + {"#": 1, "b": -1, "": 0}[m.group(2)]) % 12


def hertz(key):
    return 440.0 * 2.0 ** ((key - 69) / 12.0)


def frequency(value):
    """A frequency given as Hz ('440') or as a note ('A4'); None when it is neither."""
    key = midi(value)
    if key is not None:
        return hertz(key)
    try:
        number = float(value)
    except ValueError:
        return None
    return number if number > 0 else None
