#!/usr/bin/python3
"""Brickfall sound generator: synthesises the play-field effects, the button click and the music loop.

Everything is built from oscillators, envelopes and filtered noise with fixed seeds, so a run writes the
same samples every time. Effects are 16-bit 44.1 kHz mono WAV peaking at -3 dBFS; the click is encoded
to MP3 with lame and the music loop to Ogg Vorbis with oggenc (Vorbis loops sample-exactly, MP3 pads
its ends with encoder delay and would click at the loop point).

    /usr/bin/python3 tools/gen_sound.py          # writes assets/Sound/*
    /usr/bin/python3 tools/gen_sound.py DIR      # writes the same files under DIR instead
"""
import math
import os
import shutil
import subprocess
import sys
import tempfile
import wave

import same_floats  # noqa: F401  (before numpy: the same floats on every CPU)
import numpy as np

SR = 44100
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "Sound")
PEAK_FX = 10 ** (-3.0 / 20)     # effects peak at -3 dBFS
PEAK_MUSIC = 10 ** (-9.0 / 20)  # the music sits well under the effects


# ---------------------------------------------------------------------------------------------------
# Building blocks
# ---------------------------------------------------------------------------------------------------
def t_axis(dur):
    return np.arange(int(dur * SR)) / SR


def note_hz(name):
    """'A4' style note names (sharps only) to frequency."""
    names = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"]
    pitch, octave = name[:-1], int(name[-1])
    n = names.index(pitch) + 12 * (octave + 1)
    return 440.0 * 2 ** ((n - 69) / 12)


def phase_of(freq, n):
    """Phase (radians) of an oscillator whose frequency may vary per sample."""
    f = np.broadcast_to(np.asarray(freq, np.float64), (n,))
    return 2 * np.pi * np.cumsum(f) / SR


def sine(freq, n):
    return np.sin(phase_of(freq, n))


def additive(freq, n, amps):
    """Band-limited tone from its harmonic amplitudes (harmonics above 18 kHz are dropped)."""
    ph = phase_of(freq, n)
    fmax = float(np.max(np.asarray(freq)))
    out = np.zeros(n)
    for k, a in enumerate(amps, start=1):
        if a and k * fmax < 18000:
            out += a * np.sin(k * ph)
    return out


def soft_square(freq, n, harmonics=7):
    return additive(freq, n, [1.0 / k if k % 2 else 0.0 for k in range(1, 2 * harmonics)])


def triangle(freq, n, harmonics=6):
    return additive(freq, n, [(1.0 / k ** 2) * (-1) ** ((k - 1) // 2) if k % 2 else 0.0
                              for k in range(1, 2 * harmonics)])


def saw(freq, n, harmonics=14):
    return additive(freq, n, [1.0 / k for k in range(1, harmonics + 1)])


def exp_decay(n, tau, attack=0.002):
    t = np.arange(n) / SR
    env = np.exp(-t / tau)
    a = max(int(attack * SR), 1)
    env[:a] *= np.linspace(0, 1, a, endpoint=False)
    return env


def adsr(n, a, d, s, r):
    t = np.arange(n) / SR
    dur = n / SR
    env = np.where(t < a, t / max(a, 1e-6), np.where(t < a + d, 1 - (1 - s) * (t - a) / max(d, 1e-6), s))
    rel = np.clip((dur - t) / max(r, 1e-6), 0, 1)
    return env * rel


def glide(f0, f1, n, curve="exp"):
    x = np.linspace(0, 1, n)
    if curve == "exp":
        return f0 * (f1 / f0) ** x
    return f0 + (f1 - f0) * x


def noise(n, seed):
    return np.random.RandomState(seed).uniform(-1, 1, n)


def fft_band(x, lo, hi, order=2):
    """Band-pass by a Butterworth-shaped spectrum mask (lo=0 for a low-pass, hi=None for a high-pass)."""
    n = len(x)
    spectrum = np.fft.rfft(x)
    f = np.fft.rfftfreq(n, 1 / SR)
    m = np.ones_like(f)
    if lo:
        m *= 1 / (1 + (lo / np.maximum(f, 1e-3)) ** (2 * order))
    if hi:
        m *= 1 / (1 + (f / hi) ** (2 * order))
    return np.fft.irfft(spectrum * m, n)


def svf(x, cutoff, q=0.7, mode="bp"):
    """State-variable filter with a per-sample cutoff (short clips only: it runs in Python)."""
    fc = np.broadcast_to(np.asarray(cutoff, np.float64), x.shape)
    low = band = 0.0
    out = np.empty_like(x)
    damp = 1.0 / q
    for i in range(len(x)):
        f = 2 * math.sin(math.pi * min(fc[i], SR / 6) / SR)
        high = x[i] - low - damp * band
        band += f * high
        low += f * band
        out[i] = band if mode == "bp" else (low if mode == "lp" else high)
    return out


def place(buf, sig, at, wrap=False, fade=0.006):
    """Adds a note to the buffer at time `at`; its last milliseconds are faded so a cut tail never clicks."""
    sig = np.array(sig, np.float64)
    k = min(len(sig), int(fade * SR))
    if k:
        sig[-k:] *= np.linspace(1, 0, k)
    i = int(round(at * SR))
    if wrap:
        idx = (np.arange(len(sig)) + i) % len(buf)
        np.add.at(buf, idx, sig)
    else:
        end = min(len(buf), i + len(sig))
        buf[i:end] += sig[:end - i]
    return buf


def finish(x, peak=PEAK_FX, fade_in=0.001, fade_out=0.01):
    x = x - np.mean(x)
    a, b = int(fade_in * SR), int(fade_out * SR)
    if a:
        x[:a] *= np.linspace(0, 1, a)
    if b:
        x[-b:] *= np.linspace(1, 0, b)
    m = np.max(np.abs(x))
    return x * (peak / m) if m > 0 else x


def write_wav(path, x):
    pcm = np.clip(np.round(x * 32767), -32768, 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(pcm.tobytes())


# ---------------------------------------------------------------------------------------------------
# Effects
# ---------------------------------------------------------------------------------------------------
def fx_shoot():
    n = int(0.16 * SR)
    f = glide(1150, 380, n)
    body = (sine(f, n) + 0.25 * sine(2 * f, n)) * exp_decay(n, 0.045, 0.001)
    click = fft_band(noise(n, 1), 2500, 9000) * exp_decay(n, 0.004, 0.0005)
    return finish(body + 0.5 * click)


def fx_next_floor():
    n = int(0.36 * SR)
    f = glide(260, 120, n)
    body = (sine(f, n) + 0.35 * triangle(f * 2, n)) * exp_decay(n, 0.09, 0.004)
    thud = fft_band(noise(n, 2), 0, 500) * exp_decay(n, 0.05, 0.002)
    tick = sine(np.full(n, 1560.0), n) * exp_decay(n, 0.012, 0.001) * 0.25
    return finish(body + 0.8 * thud + tick)


# The hit rises along a chain of quick hits, one step of a major scale per hit, up to an octave: step 0
# is hit_brick.wav, the others hit_brick_1.wav ... hit_brick_7.wav. The tap of noise stays the same.
HIT_STEPS_SEMITONES = (0, 2, 4, 5, 7, 9, 11, 12)


def fx_hit_brick(step=0):
    n = int(0.07 * SR)
    ratio = 2 ** (HIT_STEPS_SEMITONES[step] / 12)
    tone = (sine(np.full(n, 1320.0 * ratio), n) + 0.5 * sine(np.full(n, 2140.0 * ratio), n)) \
        * exp_decay(n, 0.014, 0.0005)
    tap = fft_band(noise(n, 3), 3000, 8000) * exp_decay(n, 0.003, 0.0003)
    return finish(tone + 0.6 * tap, fade_out=0.005)


def fx_hit_ball():
    out = np.zeros(int(0.26 * SR))
    for at, nm in ((0.0, "E6"), (0.07, "B6")):
        n = int(0.18 * SR)
        f = note_hz(nm) * (1 + 0.004 * np.sin(2 * np.pi * 30 * t_axis(0.18)))
        place(out, additive(f, n, [1, 0.3, 0.12]) * exp_decay(n, 0.06, 0.002), at)
    return finish(out)


def fx_hit_coin():
    out = np.zeros(int(0.42 * SR))
    n1 = int(0.07 * SR)
    place(out, soft_square(note_hz("B5"), n1, 4) * adsr(n1, 0.002, 0.02, 0.8, 0.01), 0.0)
    n2 = int(0.34 * SR)
    place(out, soft_square(note_hz("E6"), n2, 4) * exp_decay(n2, 0.11, 0.002), 0.065)
    return finish(out)


def fx_hit_double_life():
    out = np.zeros(int(0.5 * SR))
    for k, nm in enumerate(("C5", "E5", "G5", "C6")):
        n = int(0.26 * SR)
        vib = 1 + 0.006 * np.sin(2 * np.pi * 7 * t_axis(0.26))
        place(out, (triangle(note_hz(nm) * vib, n) + 0.3 * sine(note_hz(nm) * 2 * vib, n))
              * exp_decay(n, 0.09, 0.003), k * 0.055)
    return finish(out)


def fx_hit_faker():
    n = int(0.32 * SR)
    t = t_axis(0.32)
    trem = 0.75 + 0.25 * np.sin(2 * np.pi * 28 * t)
    up = glide(620, 980, n)
    down = glide(620, 400, n)
    sig = (triangle(up, n) + triangle(down, n)) * trem * exp_decay(n, 0.11, 0.003)
    return finish(sig)


def fx_hit_laser():
    n = int(0.3 * SR)
    t = t_axis(0.3)
    f = glide(1900, 260, n) * (1 + 0.06 * np.sin(2 * np.pi * 55 * t))
    sig = saw(f, n, 10) * exp_decay(n, 0.08, 0.001)
    sig += 0.4 * sine(f * 0.5, n) * exp_decay(n, 0.05, 0.001)
    return finish(sig)


def fx_break_brick():
    n = int(0.24 * SR)
    crunch = fft_band(noise(n, 4), 900, 5000) * exp_decay(n, 0.035, 0.0005)
    drop = sine(glide(680, 150, n), n) * exp_decay(n, 0.05, 0.001)
    sparkle = sine(np.full(n, 2650.0), n) * exp_decay(n, 0.06, 0.002) * 0.25
    return finish(crunch + 0.9 * drop + sparkle)


def fx_clean_brick():
    n = int(0.75 * SR)
    t = t_axis(0.75)
    env = np.sin(np.pi * np.clip(t / 0.75, 0, 1)) ** 1.5
    whoosh = svf(noise(n, 5), glide(350, 4200, n), q=1.6) * env
    shimmer = np.zeros(n)
    for k, nm in enumerate(("G5", "C6", "E6", "G6")):
        m = int(0.4 * SR)
        place(shimmer, sine(note_hz(nm), m) * exp_decay(m, 0.12, 0.004), 0.2 + k * 0.07)
    return finish(whoosh + 0.35 * shimmer, fade_out=0.03)


def fx_game_lose():
    out = np.zeros(int(1.6 * SR))
    notes = (("G4", 0.0, 0.3), ("F#4", 0.3, 0.3), ("F4", 0.6, 0.3), ("E4", 0.9, 0.7))
    for k, (nm, at, dur) in enumerate(notes):
        n = int(dur * SR)
        t = t_axis(dur)
        vib = 1 + (0.012 * np.sin(2 * np.pi * 5.5 * t) * np.clip(t / 0.2, 0, 1) if k == 3 else 0)
        bend = glide(1.0, 0.97, n, "lin") if k == 3 else 1.0
        f = note_hz(nm) * vib * bend
        tone = additive(f, n, [1, 0.5, 0.3, 0.15, 0.08])
        # a "wah": the upper harmonics open and close over each note
        wah = additive(f, n, [0, 0, 0.25, 0.2, 0.15, 0.1]) * np.sin(np.pi * t / dur)
        place(out, (tone + wah) * adsr(n, 0.01, 0.08, 0.75, 0.08 if k < 3 else 0.35), at)
    return finish(out, fade_out=0.05)


def fx_new_checkpoint():
    out = np.zeros(int(1.2 * SR))
    for k, nm in enumerate(("C5", "E5", "G5")):
        n = int(0.16 * SR)
        place(out, (soft_square(note_hz(nm), n, 4) * 0.6 + sine(note_hz(nm), n)) * adsr(n, 0.003, 0.04, 0.7, 0.03),
              k * 0.09)
    n = int(0.95 * SR)
    chord = np.zeros(n)
    for nm in ("C6", "E6", "G6", "C5"):
        f = note_hz(nm)
        chord += (sine(np.full(n, f), n) + 0.3 * sine(np.full(n, f * 2.0), n)
                  + 0.12 * sine(np.full(n, f * 3.01), n)) * exp_decay(n, 0.32, 0.004)
    place(out, chord * 0.8, 0.27)
    return finish(out, fade_out=0.04)


def fx_bomb():
    n = int(0.85 * SR)
    boom = svf(noise(n, 6), glide(3200, 160, n), q=0.8, mode="lp") * exp_decay(n, 0.2, 0.001)
    thump = sine(glide(95, 38, n), n) * exp_decay(n, 0.22, 0.002)
    crack = fft_band(noise(n, 7), 1500, 7000) * exp_decay(n, 0.02, 0.0005)
    sig = np.tanh(1.8 * (1.3 * boom / np.max(np.abs(boom)) + 1.1 * thump + 0.5 * crack))
    return finish(sig, fade_out=0.05)


def fx_btn_click():
    n = int(0.045 * SR)
    tone = sine(glide(2100, 1500, n), n) * exp_decay(n, 0.008, 0.0005)
    tap = fft_band(noise(n, 8), 2000, 9000) * exp_decay(n, 0.002, 0.0002)
    return finish(tone + 0.4 * tap, fade_out=0.005)


EFFECTS = [
    ("shoot", fx_shoot, "a launcher fires its volley"),
    ("next_floor", fx_next_floor, "the board moves down one floor"),
    ("hit_brick", fx_hit_brick, "a ball hits a brick that survives"),
] + [
    ("hit_brick_%d" % step, lambda step=step: fx_hit_brick(step),
     "the same hit %d steps higher, in a chain of quick hits" % step)
    for step in range(1, len(HIT_STEPS_SEMITONES))
] + [
    ("hit_ball", fx_hit_ball, "an extra-ball pickup is collected"),
    ("hit_coin", fx_hit_coin, "a coin pickup is collected"),
    ("hit_double_life", fx_hit_double_life, "a ball takes a double life"),
    ("hit_faker", fx_hit_faker, "a ball is split by a faker item"),
    ("hit_laser", fx_hit_laser, "a ball fires a row, column or cross laser"),
    ("break_brick", fx_break_brick, "a brick breaks, a row is removed, bricks are halved"),
    ("clean_brick", fx_clean_brick, "a game is given up or continued (the board is swept)"),
    ("game_lose", fx_game_lose, "an endless or daily game is lost"),
    ("new_checkpoint", fx_new_checkpoint, "a checkpoint is reached, a gift tip opens"),
    ("bomb", fx_bomb, "a bomb or laser brick sets off its effect"),
]


# ---------------------------------------------------------------------------------------------------
# Music: 16 bars at 120 bpm (32 s), chords with a plucked arpeggio, bass and light percussion.
# Every note is added with wrap-around, so tails that run past the end sound at the start and the loop
# has no seam.
# ---------------------------------------------------------------------------------------------------
BPM = 120
BEAT = 60.0 / BPM
BAR = 4 * BEAT
CHORDS = {
    "C": ("C", "E", "G"), "G": ("G", "B", "D"), "Am": ("A", "C", "E"), "F": ("F", "A", "C"),
    "Em": ("E", "G", "B"), "Dm": ("D", "F", "A"),
}
PROGRESSION = ["C", "G", "Am", "F", "C", "G", "F", "G",
               "Am", "F", "C", "G", "F", "Dm", "G", "G"]


def chord_notes(name, octave):
    out = []
    prev = -1
    for pc in CHORDS[name]:
        hz = note_hz(pc + str(octave))
        while hz <= prev:
            hz *= 2
        out.append(hz)
        prev = hz
    return out


def music():
    total = len(PROGRESSION) * BAR
    buf = np.zeros(int(round(total * SR)))
    pad_l = np.zeros_like(buf)
    arp_pattern = [0, 1, 2, 3, 2, 1, 2, 3]  # indices into root, third, fifth, octave
    for b, ch in enumerate(PROGRESSION):
        t0 = b * BAR
        # pad: the triad held over the bar, slow attack, a gentle beating from two detuned voices
        n = int((BAR + 0.3) * SR)
        for hz in chord_notes(ch, 4):
            env = adsr(n, 0.25, 0.4, 0.7, 0.45)
            place(pad_l, (sine(np.full(n, hz * 1.002), n) + sine(np.full(n, hz * 0.998), n)
                          + 0.15 * sine(np.full(n, hz * 2), n)) * env * 0.5, t0, wrap=True)
        # arpeggio: eighth notes over the chord an octave up; the second half moves higher
        tones = chord_notes(ch, 5)
        tones = tones + [tones[0] * 2]
        for k in range(8):
            idx = arp_pattern[k] if b < 8 else arp_pattern[(k + 2) % 8]
            hz = tones[idx]
            n = int(0.42 * SR)
            vel = 1.0 if k % 2 == 0 else 0.75
            tone = triangle(np.full(n, hz), n, 5) + 0.25 * sine(np.full(n, hz * 2), n)
            place(buf, tone * exp_decay(n, 0.14, 0.003) * 0.55 * vel, t0 + k * BEAT / 2, wrap=True)
        # bass: root on beats 1 and 3, a fifth as a pickup on beat 4 and a half
        root = note_hz(CHORDS[ch][0] + "2")
        if root < 60:
            root *= 2
        for at, hz, ln in ((0, root, 1.6), (2 * BEAT, root, 0.9), (3.5 * BEAT, root * 1.5, 0.45)):
            n = int(ln * SR)
            place(buf, additive(np.full(n, hz), n, [1, 0.35, 0.1]) * adsr(n, 0.01, 0.2, 0.6, 0.15) * 0.55,
                  t0 + at, wrap=True)
        # percussion: soft kick on 1 and 3, shaker on the off-beats
        for beat in range(4):
            if beat % 2 == 0:
                n = int(0.18 * SR)
                kick = sine(glide(130, 45, n), n) * exp_decay(n, 0.06, 0.001)
                place(buf, kick * 0.6, t0 + beat * BEAT, wrap=True)
            n = int(0.06 * SR)
            hat = fft_band(noise(n, 100 + b * 4 + beat), 6000, 14000) * exp_decay(n, 0.012, 0.001)
            place(buf, hat * 0.22, t0 + beat * BEAT + BEAT / 2, wrap=True)
    mix_ = buf + 0.35 * pad_l
    mix_ -= np.mean(mix_)
    return mix_ * (PEAK_MUSIC / np.max(np.abs(mix_)))


def run(cmd):
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def main():
    global OUT
    if len(sys.argv) > 2:
        sys.exit("usage: gen_sound.py [output folder]")
    if len(sys.argv) == 2:
        OUT = os.path.abspath(sys.argv[1])
    for tool in ("lame", "oggenc"):
        if not shutil.which(tool):
            sys.exit("gen_sound: '%s' is missing (apt-get install -y lame vorbis-tools)" % tool)
    os.makedirs(OUT, exist_ok=True)
    for name, fn, _ in EFFECTS:
        write_wav(os.path.join(OUT, name + ".wav"), fn())
    with tempfile.TemporaryDirectory() as tmp:
        click = os.path.join(tmp, "btn_click.wav")
        write_wav(click, fx_btn_click())
        run(["lame", "--quiet", "-m", "m", "-b", "96", "--noreplaygain", click, os.path.join(OUT, "btn_click.mp3")])
        loop = os.path.join(tmp, "music.wav")
        write_wav(loop, music())
        run(["oggenc", "--quiet", "-q", "3", "--serial", "1", "-o", os.path.join(OUT, "music.ogg"), loop])
    print("wrote %d effects, btn_click.mp3 and music.ogg under %s" % (len(EFFECTS), OUT))


if __name__ == "__main__":
    main()
