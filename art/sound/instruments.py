"""The band. A pitched instrument turns (frequency, seconds held) into a mono signal that includes its release."""

from functools import cache

import numpy as np

from dsp import (RATE, bandpass, clock, faded, filtered, highpass, lowpass, noise, resonance, sine, strike, turns)


def saw(frequency, start=0):
    """A sawtooth whose step is rounded over two samples, which keeps aliases down."""
    phase, step = (turns(frequency) + start) % 1, frequency / RATE
    return 2 * phase - 1 + np.maximum(1 - phase / step, 0) ** 2 - np.maximum(1 - (1 - phase) / step, 0) ** 2


def held(t, seconds, attack, release):
    return np.minimum(t / attack, 1) * np.clip(1 - (t - seconds) / release, 0, 1) ** 2


def vibrato(t, depth):
    return 1 + depth * np.clip((t - 0.18) / 0.3, 0, 1) * sine(5.4 * t)


def closing(tone, t, bright, dark, decay):
    """A filter that closes from one cutoff to another."""
    openness = np.exp(-t / decay)
    return filtered(tone, lowpass(bright)) * openness + filtered(tone, lowpass(dark)) * (1 - openness)


def string(frequency, t, sustain, wobble=0):
    """A string plucked near its bridge."""
    phase = turns(frequency * vibrato(t, wobble))
    return sum(np.sin(np.pi * k * 0.13) / k * sine(phase * k * (1 + 2e-5 * k * k)) * np.exp(-t * (1 + 0.25 * k) / sustain)
               for k in range(1, min(26, int(7000 / frequency)) + 1))


@cache
def synth_bass(frequency, seconds):
    t = clock(seconds + 0.02)
    tone = closing(saw(np.full_like(t, frequency), 0.5), t, 1900, 380, 0.07) + 0.6 * sine(frequency * t)
    return np.tanh(1.3 * tone) * held(t, seconds, 0.003, 0.02)


@cache
def picked_bass(frequency, seconds):
    t = clock(seconds + 0.03)
    tone = np.tanh(1.8 * string(frequency, t, 0.7)) + 0.7 * sine(frequency * t) * np.exp(-t)
    return filtered(tone * held(t, seconds, 0.003, 0.03), lowpass(1600))


@cache
def pad(frequency, seconds):
    t = clock(seconds + 0.4)
    starts = np.random.default_rng(round(frequency)).random(5)
    tone = sum(saw(np.full_like(t, frequency * (1 + 0.0035 * (voice - 2))), start) for voice, start in enumerate(starts))
    return filtered(tone * held(t, seconds, 0.12, 0.4), lowpass(2100), highpass(160))


@cache
def pluck(frequency, seconds):
    t = clock(seconds + 0.15)
    pitch = np.full_like(t, frequency)
    return closing(saw(pitch) - saw(pitch, 0.3), t, 5500, 900, 0.05) * strike(t, 0.13) * held(t, seconds, 0.002, 0.15)


@cache
def lead(frequency, seconds):
    t = clock(seconds + 0.09)
    pitch = frequency * vibrato(t, 0.007) * (1 - 0.02 * np.exp(-t / 0.02))
    tone = saw(pitch) - 0.6 * saw(pitch, 0.5) + 0.3 * (saw(pitch * 1.004, 0.2) + saw(pitch * 0.996, 0.7))
    return closing(tone, t, 5200, 2800, 0.2) * held(t, seconds, 0.008, 0.09)


@cache
def electric_piano(frequency, seconds):
    t = clock(seconds + 0.12)
    tine = 0.26 * np.exp(-t / 0.35) * sine(frequency * t) + 0.03 * np.exp(-t / 0.03) * sine(7 * frequency * t)
    return sine(frequency * t + tine) * strike(t, 1.1) * held(t, seconds, 0.002, 0.12)


@cache
def mallet(frequency, seconds):
    t = clock(seconds + 0.3)
    tone = sum(level * sine(frequency * ratio * t) * strike(t, decay)
               for ratio, level, decay in ((1, 1, 0.7), (2, 0.3, 0.3), (4, 0.3, 0.12), (10, 0.05, 0.03)))
    return tone * (1 + 0.15 * sine(5 * t)) * held(t, seconds, 0.001, 0.3)


@cache
def twang_guitar(frequency, seconds):
    t = clock(seconds + 0.15)
    tone = np.tanh(2.2 * string(frequency, t, 1.4, 0.006)) * held(t, seconds, 0.002, 0.15)
    return filtered(tone, resonance(2300, 1.5, 6), lowpass(4800))


@cache
def lead_guitar(frequency, seconds):
    t = clock(seconds + 0.08)
    tone = np.tanh(6 * string(frequency, t, 1.8, 0.01) + 0.3) - np.tanh(0.3)
    return filtered(tone * held(t, seconds, 0.004, 0.08), highpass(200), resonance(1500, 1, 4), lowpass(3800))


@cache
def power_chord(frequency, seconds):
    """Root, fifth and octave through an overdriven amplifier; short ones are damped with the palm."""
    t = clock(seconds + 0.04)
    strings = sum(string(frequency * ratio, t, 0.14 if seconds < 0.25 else 1.6) for ratio in (1, 1.498, 2.003))
    return filtered(np.tanh(7 * strings) * held(t, seconds, 0.003, 0.04), highpass(110), resonance(600, 1, -4),
                    resonance(2200, 1, 4), lowpass(3800), lowpass(6000))


def drum_kit():
    random, t, long = np.random.default_rng(4), clock(0.5), clock(2.5)

    def skin(frequency, bend, decay):
        return sine(turns(frequency * (1 + bend * np.exp(-t / 0.025)))) * strike(t, decay, 0.0005)

    def burst(decay, *responses):
        return noise(random, 0.5, *responses) * strike(t, decay, 0.0005)

    cymbal = (highpass(6500), resonance(8200, 4, 5), lowpass(12000))
    hands = sum(strike(t - delay, decay) for delay, decay in ((0, 0.005), (0.011, 0.005), (0.022, 0.055)))
    kit = {
        "kick": np.tanh(1.7 * skin(52, 2.4, 0.1)) + 0.12 * burst(0.005, bandpass(3000)),
        "snare": 0.55 * skin(185, 0.4, 0.055) + 0.33 * burst(0.075, bandpass(2800, 0.4), lowpass(9000)),
        "clap": 0.36 * noise(random, 0.5, bandpass(1400, 1.2)) * hands,
        "hat": 0.12 * burst(0.02, *cymbal),
        "open_hat": 0.09 * burst(0.1, *cymbal),
        "high_tom": 0.55 * skin(150, 0.5, 0.11) + 0.08 * burst(0.02, bandpass(1500)),
        "low_tom": 0.6 * skin(98, 0.5, 0.14) + 0.08 * burst(0.02, bandpass(1200)),
        "crash": 0.12 * noise(random, 2.5, highpass(3200), resonance(5200, 3, 5), lowpass(11000)) * strike(long, 0.55),
    }
    return {name: faded(sound, 0.0002, 0.05) for name, sound in kit.items()}
