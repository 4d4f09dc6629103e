"""Signals are numpy arrays with time along the last axis.

Filters work on the spectrum, so they wrap around: a loop stays seamless, and a one-shot needs a silent tail.
"""

import numpy as np
from scipy import fft
from scipy.ndimage import minimum_filter1d, uniform_filter1d

RATE = 44100  # Hz
TAU = 2 * np.pi


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def unit(signal):
    """The signal scaled to an RMS of 1."""
    return signal / np.sqrt(np.mean(signal ** 2))


def lowpass(cutoff):
    return lambda f: 1 / (1 + 1.414j * f / cutoff - (f / cutoff) ** 2)


def highpass(cutoff):
    return lambda f: -(f / cutoff) ** 2 * lowpass(cutoff)(f)


def bandpass(centre, q=1):
    return lambda f: (1j * f / centre / q) / (1 + 1j * f / centre / q - (f / centre) ** 2)


def resonance(centre, q, decibels):
    return lambda f: 1 + (gain(decibels) - 1) * bandpass(centre, q)(f)


def pipe(length, reflection):
    """A pipe open at one end: the wave comes back inverted and duller. Sound travels about 480 m/s in hot gas."""
    return lambda f: 1 / (1 + reflection * np.exp(-1j * TAU * f * 2 * length / 480) / (1 + 1j * f / 2500))


def filtered(signal, *responses):
    count = signal.shape[-1]
    spectrum, frequencies = fft.rfft(signal), fft.rfftfreq(count, 1 / RATE)
    for response in responses:
        spectrum = spectrum * response(frequencies)
    return fft.irfft(spectrum, count)


def noise(random, seconds, *responses):
    return unit(filtered(random.normal(size=samples(seconds)), *responses))


def drift(random, seconds, speed):
    """A smooth, looping wander about zero that changes `speed` times a second."""
    return noise(random, seconds, lambda f: np.exp(-(f / speed) ** 2) * (f > 0))


def turns(frequency):
    """The phase, in whole turns, of a tone whose frequency changes from sample to sample."""
    return np.cumsum(frequency) / RATE


def looping_turns(frequency):
    phase = turns(frequency)
    return phase * round(phase[-1]) / phase[-1]


def sine(phase):
    return np.sin(TAU * phase)


def strike(t, decay, attack=0.001):
    """An envelope that is zero before t = 0."""
    t = np.maximum(t, 0)
    return (1 - np.exp(-t / attack)) * np.exp(-t / decay)


def faded(signal, rise=0.001, fall=0.02):
    t = np.arange(signal.shape[-1]) / RATE
    return signal * np.minimum(t / rise, 1) * np.minimum(t[::-1] / fall, 1)


def add(track, sound, seconds):
    start = max(samples(seconds), 0)
    room = track[..., start:start + sound.shape[-1]]
    room += sound[..., :room.shape[-1]]


def reverberation(signal, decay, seed=1):
    """What a room adds to the signal; it dies away by 60 dB in `decay` seconds."""
    random, t = np.random.default_rng(seed), clock(decay)
    tail = (noise(random, decay, lowpass(1800), highpass(220)) * strike(t - 0.015, decay / 6.9, 0.01)
            + 0.7 * noise(random, decay, bandpass(4500)) * strike(t - 0.015, decay / 14, 0.01))
    tail /= 2 * np.linalg.norm(tail)
    count = signal.shape[-1]
    padded = fft.next_fast_len(count + len(tail))
    return fft.irfft(fft.rfft(signal, padded) * fft.rfft(tail, padded), padded)[..., :count]


def loudness(signal, window=None):
    """Ear-weighted level in dB, close to LUFS: of the whole signal, or of its loudest `window` seconds."""
    weighted = filtered(signal, highpass(50), lambda f: (1 + 1.58j * f / 1900) / (1 + 1j * f / 1900))
    power = (np.atleast_2d(weighted) ** 2).sum(axis=0)
    level = uniform_filter1d(power, samples(window), mode="constant").max() if window else power.mean()
    return 10 * np.log10(level) - 0.7


def limited(signal, ceiling):
    """Turns the signal down smoothly around each peak above the ceiling."""
    room = ceiling / np.maximum(np.abs(np.atleast_2d(signal)).max(axis=0), ceiling)
    span = samples(0.006) | 1
    return signal * uniform_filter1d(minimum_filter1d(room, span, mode="wrap"), span, mode="wrap")
