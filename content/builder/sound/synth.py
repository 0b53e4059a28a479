"""The voices the pack's sounds are made of: plucked strings, a breathy flute, drums, gongs and bells,
and filtered noise, each rendered whole with numpy so that no sample loop runs in Python."""
import numpy as np

QUIET_AFTER = 9.2  # time constants after which a partial is 80 dB down and left out
TAU_PER_T60 = 1 / 6.91  # exp(-t / tau) falls by 60 dB at t = 6.91 tau
FADE = 0.004  # seconds of fade that keep a cut end from clicking


def seconds(sr, length):
    return np.arange(max(1, int(round(length * sr)))) / sr


def semitones(n):
    return 2.0 ** (n / 12.0)


def mix(*parts):
    """Sums sounds of different lengths, each from its start."""
    out = np.zeros(max(len(p) for p in parts))
    for p in parts:
        out[:len(p)] += p
    return out


def fade_ends(y, sr, start=0.0015, end=FADE):
    a, b = min(len(y), int(start * sr)), min(len(y), int(end * sr))
    if a:
        y[:a] *= np.linspace(0, 1, a, endpoint=False)
    if b:
        y[-b:] *= np.linspace(1, 0, b)
    return y


def phase_of(freq, sr):
    """The running phase of a tone whose frequency (Hz, one value a sample) may move."""
    return 2 * np.pi * np.cumsum(freq) / sr


def glide(t, start, end, time):
    """A frequency that moves exponentially from start to end, mostly within `time` seconds."""
    if end == start or time <= 0:
        return np.full(len(t), float(start))
    return end * (start / end) ** np.exp(-t / time)


def vibrato(t, depth, rate, delay=0.0, grow=0.25):
    """A pitch ratio that wavers by `depth` semitones, fading in after `delay`."""
    if depth <= 0:
        return np.ones(len(t))
    fade_in = np.clip((t - delay) / grow, 0, 1) if grow > 0 else (t >= delay).astype(float)
    return semitones(depth * fade_in * np.sin(2 * np.pi * rate * t))


# ---- filters ----------------------------------------------------------------------------------------

def _band_mask(freqs, lo, hi, soft=0.2):
    """A pass band with raised-cosine shoulders `soft` of an octave wide."""
    mask = np.ones(len(freqs))
    if lo > 0:
        edge = lo * 2 ** -soft
        ramp = np.clip(np.log2(np.maximum(freqs, 1e-9) / edge) / soft, 0, 1)
        mask *= 0.5 - 0.5 * np.cos(np.pi * ramp)
    if hi > 0:
        edge = hi * 2 ** soft
        ramp = np.clip(np.log2(edge / np.maximum(freqs, 1e-9)) / soft, 0, 1)
        mask *= 0.5 - 0.5 * np.cos(np.pi * ramp)
    return mask


def band(x, sr, lo=0.0, hi=0.0, soft=0.2):
    """Keeps the frequencies between lo and hi (0 = open); the whole signal at once."""
    spectrum = np.fft.rfft(x)
    spectrum *= _band_mask(np.fft.rfftfreq(len(x), 1 / sr), lo, hi, soft)
    return np.fft.irfft(spectrum, len(x))


def sweep(x, sr, lo, hi, soft=0.3, frame=1024):
    """A band that moves over time: lo and hi are arrays of one value a sample. Short overlapping frames
    are filtered each with the band at its centre."""
    hop = frame // 4
    n = len(x)
    padded = np.concatenate([np.zeros(frame), x, np.zeros(frame)])
    out = np.zeros(len(padded))
    window = np.hanning(frame + 1)[:-1]
    freqs = np.fft.rfftfreq(frame, 1 / sr)
    for start in range(0, len(padded) - frame, hop):
        centre = min(n - 1, max(0, start + frame // 2 - frame))
        part = np.fft.rfft(padded[start:start + frame] * window)
        part *= _band_mask(freqs, lo[centre], hi[centre], soft)
        out[start:start + frame] += np.fft.irfft(part, frame)
    return out[frame:frame + n] / 2  # Hann windows a quarter apart add up to 2


def noise(rng, n):
    return rng.standard_normal(n)


# ---- envelopes --------------------------------------------------------------------------------------

def envelope(t, attack=0.002, decay=0.0, release=0.0, length=None):
    """Rises over `attack`, falls exponentially by 60 dB in `decay` (0 = holds), and fades out over
    `release` before `length`."""
    env = np.ones(len(t))
    if attack > 0:
        rise = np.clip(t / attack, 0, 1)
        env *= np.sin(0.5 * np.pi * rise) ** 2
    if decay > 0:
        env *= np.exp(-t / (decay * TAU_PER_T60))
    if release > 0 and length is not None:
        env *= np.clip((length - t) / release, 0, 1)
    return env


# ---- voices -----------------------------------------------------------------------------------------

def pluck(rng, sr, freq, decay=1.5, bright=0.5, position=0.18, length=None, damp=None, bend=0.0, bend_time=0.06,
          wobble=0.0, fall=None, pick=0.12, stretch=0.00008):
    """A plucked string as decaying harmonics: higher ones die sooner, the pluck position shapes the
    spectrum, `bend` starts the pitch that many semitones off and lets it settle, `wobble` is the
    pressed-string vibrato of a zither, `fall` = (time, semitones) lets the pitch sink from that time on,
    `damp` stops the string at that time, `pick` is how loud the pick itself clicks."""
    length = decay if length is None else length
    if damp is not None:
        length = min(length, damp + 0.08)
    t = seconds(sr, length)
    ratio = np.ones(len(t))
    if bend:
        ratio *= semitones(bend * np.exp(-t / bend_time))
    if wobble:
        ratio *= vibrato(t, wobble, 5.0, delay=0.12, grow=0.3)
    if fall:
        at, by = fall
        ratio *= semitones(by * np.clip((t - at) / 0.25, 0, 1) ** 2)
    phase = phase_of(freq * ratio, sr)
    top = max(1, min(40, int(0.45 * sr / freq)))
    tau1 = decay * TAU_PER_T60
    y = np.zeros(len(t))
    for k in range(1, top + 1):
        amp = abs(np.sin(np.pi * k * position)) / k ** (1.7 - bright)
        tau = tau1 / (1 + 0.12 * (k - 1) ** 1.4 * (1.6 - bright))
        m = min(len(t), int(tau * QUIET_AFTER * sr) + 1)
        partial = k * np.sqrt(1 + stretch * k * k)
        y[:m] += amp * np.exp(-t[:m] / tau) * np.sin(partial * phase[:m])
    click = min(len(t), int(0.008 * sr))
    if pick > 0 and click > 16:
        scratch = band(noise(rng, click), sr, 1500, min(7000, 0.45 * sr))
        y[:click] += pick * bright * 2 * scratch * np.exp(-t[:click] / 0.0015)
    if damp is not None:
        y *= np.clip((damp + 0.08 - t) / 0.08, 0, 1)
    return fade_ends(y, sr)


def flute(rng, sr, freq, length, attack=0.07, release=0.12, depth=0.22, rate=5.3, breath=0.06, bright=0.5):
    """A bamboo flute: a few harmonics over breath noise, a small scoop into the note, and vibrato that
    grows as the note is held."""
    t = seconds(sr, length + release)
    ratio = semitones(-0.35 * np.exp(-t / 0.04)) * vibrato(t, depth, rate, delay=0.25, grow=0.4)
    phase = phase_of(freq * ratio, sr)
    env = envelope(t, attack=attack, release=release, length=length + release)
    swell = 1 + 0.15 * np.clip(t / max(length, 0.1), 0, 1)
    y = np.zeros(len(t))
    for k, amp in enumerate((1.0, 0.30 + 0.3 * bright, 0.14 + 0.2 * bright, 0.06, 0.03), start=1):
        if k * freq < 0.45 * sr:
            y += amp * np.sin(k * phase + 0.3 * k)
    air = band(noise(rng, len(t)), sr, freq * 1.5, min(0.45 * sr, freq * 6))
    air /= max(1e-9, np.abs(air).max())
    chiff = np.exp(-t / 0.03)
    y = (y + air * (breath + 0.25 * chiff)) * env * swell
    return fade_ends(y, sr)


def tone(rng, sr, freq, length, to=None, glide_time=None, wave="sine", attack=0.005, decay=0.0, release=0.02,
         depth=0.0, rate=6.0):
    """A plain tone, sine or a band-limited triangle, saw or square, that may glide and waver."""
    t = seconds(sr, length)
    path = glide(t, freq, to if to else freq, glide_time if glide_time else length / 3)
    path = path * vibrato(t, depth, rate, grow=0)
    phase = phase_of(path, sr)
    top = max(1, int(0.45 * sr / max(path.max(), 1)))
    if wave == "sine":
        y = np.sin(phase)
    else:
        y = np.zeros(len(t))
        for k in range(1, min(top, 30) + 1):
            if wave in ("tri", "square") and k % 2 == 0:
                continue
            amp = {"tri": (-1) ** ((k - 1) // 2) / k ** 2, "square": 1 / k, "saw": 1 / k}[wave]
            y += amp * np.sin(k * phase)
    return fade_ends(y * envelope(t, attack, decay, release, length), sr)


def hiss(rng, sr, length, lo, hi, to_lo=None, to_hi=None, attack=0.005, decay=0.0, release=0.02, grain=0.0):
    """Noise in a band that may sweep from (lo, hi) to (to_lo, to_hi); `grain` breaks it into crackles."""
    t = seconds(sr, length)
    x = noise(rng, len(t))
    if grain > 0:
        # sparse bursts: noise gated by a random comb of short exponential blips
        gate = np.zeros(len(t))
        count = max(1, int(grain * length))
        for at in rng.uniform(0, length, count):
            i = int(at * sr)
            m = min(len(t) - i, int(0.012 * sr))
            gate[i:i + m] += rng.uniform(0.3, 1.0) * np.exp(-np.arange(m) / (0.002 * sr))
        x *= gate
    if to_lo is None and to_hi is None:
        y = band(x, sr, lo, hi)
    else:
        lo_path = glide(t, max(lo, 1), max(to_lo if to_lo is not None else lo, 1), length / 2.5)
        hi_path = glide(t, max(hi, 1), max(to_hi if to_hi is not None else hi, 1), length / 2.5)
        y = sweep(x, sr, lo_path, hi_path)
    y /= max(1e-9, np.sqrt(np.mean(y * y)) * 3)
    return fade_ends(y * envelope(t, attack, decay, release, length), sr)


def metal(rng, sr, freq, ratios, decay, length=None, amps=None, glide_by=0.0, glide_time=0.4, bloom=0.0,
          strike=0.3):
    """Struck metal: inharmonic partials, the higher ones shorter; a gong's pitch may glide by
    `glide_by` semitones and its upper partials may `bloom` after the strike."""
    length = decay if length is None else length
    t = seconds(sr, length)
    ratio = semitones(glide_by * (1 - np.exp(-t / glide_time))) if glide_by else 1.0
    phase = phase_of(freq * ratio * np.ones(len(t)), sr)
    y = np.zeros(len(t))
    amps = amps or [1 / (1 + 0.6 * i) for i in range(len(ratios))]
    for i, (r, a) in enumerate(zip(ratios, amps)):
        if r * freq >= 0.45 * sr:
            continue
        tau = decay * TAU_PER_T60 / (1 + 0.35 * i)
        m = min(len(t), int(tau * QUIET_AFTER * sr) + 1)
        shape = np.exp(-t[:m] / tau)
        if bloom and i > 0:
            shape = shape * (1 - (1 - 0.2) * np.exp(-t[:m] / (bloom * (1 + 0.3 * i))))
        y[:m] += a * shape * np.sin(r * phase[:m] + rng.uniform(0, 2 * np.pi))
    hit = min(len(t), int(0.02 * sr))
    y[:hit] += strike * band(noise(rng, hit), sr, freq * 2, 0) * np.exp(-t[:hit] / 0.004)
    return fade_ends(y, sr)


def drum(rng, sr, freq, to, decay, length=None, click=0.4, body=0.5, snap=0.0):
    """A skin drum: a pitch that drops from `freq` to `to` as the skin settles, an overtone, a thump of
    low noise and, with `snap`, the rattle of a hard stick."""
    length = decay if length is None else length
    t = seconds(sr, length)
    path = glide(t, freq, to, 0.025)
    phase = phase_of(path, sr)
    env = np.exp(-t / (decay * TAU_PER_T60))
    y = env * np.sin(phase) + 0.35 * np.exp(-t / (decay * TAU_PER_T60 * 0.4)) * np.sin(1.59 * phase + 1.0)
    thump = band(noise(rng, len(t)), sr, 30, freq * 3) * np.exp(-t / 0.02)
    y += body * thump / max(1e-9, np.abs(thump).max())
    n = min(len(t), int(0.01 * sr))
    y[:n] += click * band(noise(rng, n), sr, 1500, min(8000, 0.45 * sr)) * np.exp(-t[:n] / 0.0015) * 1.5
    if snap:
        rattle = band(noise(rng, len(t)), sr, 1200, 7000) * np.exp(-t / 0.05)
        y += snap * rattle / max(1e-9, np.abs(rattle).max())
    return fade_ends(y, sr, start=0.0005)


def knock(rng, sr, freq, decay=0.05, length=None):
    """Wood struck with wood: two damped modes over a short click."""
    length = decay * 1.2 if length is None else length
    t = seconds(sr, length)
    tau = decay * TAU_PER_T60
    y = np.sin(2 * np.pi * freq * t) * np.exp(-t / tau)
    y += 0.5 * np.sin(2 * np.pi * freq * 2.31 * t + 0.7) * np.exp(-t / (tau * 0.5))
    y += 0.25 * np.sin(2 * np.pi * freq * 3.87 * t + 1.9) * np.exp(-t / (tau * 0.3))
    n = min(len(t), int(0.004 * sr))
    y[:n] += 0.6 * band(noise(rng, n), sr, freq, 0) * np.exp(-t[:n] / 0.0008)
    return fade_ends(y, sr, start=0.0003)


# ---- dynamics --------------------------------------------------------------------------------------

def _moving(x, width, circular):
    """The mean of each `width` samples centred on every sample."""
    half = width // 2
    padded = np.concatenate([x[-half:], x, x[:half]]) if circular else np.pad(x, half, mode="edge")
    sums = np.concatenate([[0.0], np.cumsum(padded)])
    return (sums[width:] - sums[:-width])[: len(x)] / width


def limit(x, sr, ceiling, window=0.006, circular=False):
    """Turns down the moments that pass `ceiling`, smoothly and a little ahead of time, so that loud
    strokes no longer set the level of everything else."""
    block = max(1, int(window * sr / 4))
    n = len(x)
    padded = np.concatenate([np.abs(x), np.zeros((-n) % block)])
    peaks = np.repeat(padded.reshape(-1, block).max(axis=1), block)[:n]
    width = max(3, int(window * sr)) | 1
    # the widest peak near each sample, then smoothed twice so that the gain never jumps
    held = np.maximum.reduce([np.roll(peaks, k * block) for k in (-2, -1, 0, 1, 2)])
    envelope_ = _moving(_moving(held, width, circular), width, circular)
    gain = np.minimum(1.0, ceiling / np.maximum(envelope_, 1e-9))
    return x * gain


# ---- the room ---------------------------------------------------------------------------------------

def room_response(rng, sr, time, predelay=0.012, dark=0.5):
    """A hall's impulse response: noise that dies in `time` seconds, its highs sooner than its lows."""
    t = seconds(sr, time)
    full = noise(rng, len(t)) * np.exp(-t / (time * TAU_PER_T60 * (1 - 0.6 * dark)))
    low = band(noise(rng, len(t)), sr, 0, 2500) * np.exp(-t / (time * TAU_PER_T60))
    ir = np.concatenate([np.zeros(int(predelay * sr)), 0.5 * full + low])
    ir[: int(0.003 * sr)] *= np.linspace(0, 1, int(0.003 * sr))
    return ir / np.sqrt(np.sum(ir * ir))


def reverb(x, ir, mix, circular=False):
    """Adds the room to x. A circular room wraps its tail round to the start, as a loop needs."""
    if mix <= 0:
        return x
    n = len(x) if circular else len(x) + len(ir) - 1
    if circular and len(ir) > n:
        ir = ir[:n]
    wet = np.fft.irfft(np.fft.rfft(x, n) * np.fft.rfft(ir, n), n)
    dry = x if circular else np.concatenate([x, np.zeros(n - len(x))])
    return dry + mix * wet
