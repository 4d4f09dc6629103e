"""Plays a written song and mixes it to stereo. Every bar has sixteen steps."""

import re
from collections import namedtuple

import numpy as np

from dsp import add, clock, faded, filtered, gain, highpass, loudness, reverberation, samples, strike
from instruments import drum_kit

# level: dB against the drums while playing. room, echo: how much is sent to each. width: s by which the right side lags.
# ducking: how far it dips under each kick.
Channel = namedtuple("Channel", "instrument level room echo width ducking", defaults=(0, 0, 0, 0))
# chords: one a bar. drums: a pattern for each drum. parts: for each channel, what it plays.
Section = namedtuple("Section", "chords drums parts")
Song = namedtuple("Song", "tempo swing channels sections")

STEPS = 16
TAIL = 3.5  # s after the last bar
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11)}
FILL = {"kick": "x.......x.......", "snare": "....x...xoxx....", "high_tom": "............xx..",
        "low_tom": "..............xx", "hat": "x.x.x.x........."}
DRUM_PANS = {"hat": 0.3, "open_hat": 0.3, "high_tom": -0.4, "low_tom": 0.4, "crash": -0.3}


def split_name(name):
    """The semitone above C and what follows it: F#m7 gives (6, "m7")."""
    letter, accidental, rest = re.fullmatch(r"([A-G])([#b]?)(.*)", name).groups()
    return SEMITONES[letter] + ACCIDENTALS[accidental], rest


def voicing(chord, lowest):
    """The chord's notes within the octave above `lowest`, so that each voice moves little between chords."""
    root, quality = split_name(chord)
    return sorted(lowest + (root + interval - lowest) % 12 for interval in QUALITIES[quality])


def events(pattern):
    """(step, symbol, steps held) for a bar such as "x--.x..."; a dash holds and a dot rests."""
    assert len(pattern) == STEPS, pattern
    return [(match.start(), match[0][0], len(match[0])) for match in re.finditer(r"[^.-]-*", pattern)]


# A part is a function from a section's chords to its notes: (step, MIDI note, steps held).
def tune(text, transpose=0):
    """Bars such as "A4:6 C5:2 -:8 |", with lengths in steps and a dash for a rest."""
    notes, step = [], 0
    for bar in text.split("|"):
        for name, length in (word.split(":") for word in bar.split()):
            if name != "-":
                semitone, octave = split_name(name)
                notes.append((step, 12 * (int(octave) + 1) + semitone + transpose, int(length)))
            step += int(length)
        assert step % STEPS == 0, bar
    return lambda chords: notes


def each_bar(pattern, pitches):
    return lambda chords: [(bar * STEPS + step, note, length) for bar, chord in enumerate(chords)
                           for step, symbol, length in events(pattern) for note in pitches(chord, symbol)]


def riff(pattern, lowest):
    """Degrees above each chord's root: 1, 5 and the octave, 8."""
    intervals = {"1": 0, "5": 7, "8": 12}
    return each_bar(pattern, lambda chord, symbol: [lowest + (split_name(chord)[0] - lowest) % 12 + intervals[symbol]])


def comping(pattern, lowest):
    return each_bar(pattern, lambda chord, _: voicing(chord, lowest))


def arpeggio(pattern, lowest):
    """Digits count up the chord's notes from 0."""
    return each_bar(pattern, lambda chord, digit: [(voicing(chord, lowest) + voicing(chord, lowest + 12))[int(digit)]])


class Performance:
    def __init__(self, song):
        self.song = song
        self.step_seconds = 15 / song.tempo
        self.random = np.random.default_rng(song.tempo)
        self.kit = drum_kit()
        bars = sum(len(section.chords.split()) for section in song.sections)
        count = samples(np.ceil(bars * STEPS * self.step_seconds + TAIL))
        self.drums, self.kicks = np.zeros((2, count)), np.zeros(count)
        self.tracks = {name: np.zeros(count) for name in song.channels}

        start = 0
        for section in song.sections:
            self.play_drums(section, start)
            self.play_parts(section, start)
            start += STEPS * len(section.chords.split())

    def moment(self, step):
        return (step + self.song.swing * (step % 2)) * self.step_seconds

    def play_drums(self, section, start):
        bars, dip = len(section.chords.split()), strike(clock(0.6), 0.11, 0.004)
        for bar in range(bars):
            patterns = FILL if bar == bars - 1 > 0 else section.drums
            if bar == 0 and start > 0:
                patterns = {**patterns, "crash": "x..............."}
            for drum, pattern in patterns.items():
                pan = DRUM_PANS.get(drum, 0)
                sound = np.outer((1 - pan, 1 + pan), self.kit[drum])
                for step, symbol, _ in events(pattern):
                    moment = self.moment(start + bar * STEPS + step)
                    add(self.drums, sound * (1 if symbol == "x" else 0.45) * self.random.uniform(0.88, 1), moment)
                    if drum == "kick":
                        add(self.kicks, dip, moment)

    def play_parts(self, section, start):
        for name, part in section.parts.items():
            for step, note, length in part(section.chords.split()):
                sound = self.song.channels[name].instrument(440 * 2 ** ((note - 69) / 12), (length - 0.15) * self.step_seconds)
                add(self.tracks[name], sound * self.random.uniform(0.85, 1), self.moment(start + step))

    def mix(self):
        dry = levelled(self.drums, 0)
        room = 0.16 * dry.mean(axis=0)
        for name, channel in self.song.channels.items():
            track = self.tracks[name] * (1 - channel.ducking * np.minimum(self.kicks, 1))
            stereo = levelled(np.array([track, track]), channel.level)
            mono = stereo[0].copy()
            stereo[1] = np.roll(mono, samples(channel.width))
            for repeat in range(1, 5):
                add(stereo[repeat % 2], mono * channel.echo * 0.55 ** (repeat - 1), 3 * repeat * self.step_seconds)
            dry += stereo
            room += channel.room * mono
        wet = np.array([reverberation(room, 2.2, seed) for seed in (1, 2)])
        return faded(filtered(dry + wet, highpass(30)), 0.003, 1.5)


def levelled(track, decibels):
    """Sets the level that a track has while it plays; its rests do not count."""
    playing = np.abs(track).max(axis=0) > 1e-4
    return track * gain(decibels - loudness(track) + 10 * np.log10(playing.mean()))
