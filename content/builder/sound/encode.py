"""mp3 through lame, always with the same settings so that the same samples give the same bytes.

lame writes to a file, not a pipe: only then does it go back and fill in the header that tells a
decoder how many samples of padding to drop, which a seamless loop needs."""
import os
import subprocess
import tempfile
import wave

import numpy as np

LAME = "lame"
FULL_SCALE = 32767


SETTINGS = ["-m", "m", "--cbr", "-q", "2", "--noreplaygain", "--silent"]


def pcm(samples):
    """16-bit little-endian samples, clipped to full scale."""
    return np.clip(np.round(samples * FULL_SCALE), -FULL_SCALE, FULL_SCALE).astype("<i2").tobytes()


def mp3(samples, rate, kbps):
    with tempfile.TemporaryDirectory(prefix="banners-sound-") as scratch:
        source, out = os.path.join(scratch, "in.wav"), os.path.join(scratch, "out.mp3")
        with wave.open(source, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(rate)
            w.writeframes(pcm(samples))
        subprocess.run([LAME, *SETTINGS, "-b", str(kbps), source, out], check=True, stdout=subprocess.DEVNULL)
        with open(out, "rb") as f:
            return f.read()
