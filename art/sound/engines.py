"""Engines: each cylinder fires a pressure pulse into its bank's exhaust pipe, whose resonances give the voice."""

from collections import namedtuple

import numpy as np

from dsp import (RATE, bandpass, clock, drift, filtered, highpass, looping_turns, lowpass, noise, pipe, resonance, sine,
                 strike, turns, unit)

# rpm: at pitch 1. banks: the pipe that each cylinder of the firing order feeds. pipes: (metres, gain) of each.
# unevenness: how much the cylinders differ, which is what growls. formants: Hz, of the silencer and the body.
Engine = namedtuple("Engine", "rpm banks pipes unevenness formants")
ENGINES = {
    "four": Engine(4320, (0, 0, 0, 0), ((1.15, 1),), 0.24, (190, 560, 1500)),
    "eight": Engine(3600, (0, 1, 0, 0, 1, 0, 1, 1), ((1.9, 1), (1.45, 0.5)), 0.2, (115, 370, 1050)),
    "twelve": Engine(4560, (0, 1) * 6, ((0.8, 1), (0.67, 0.6)), 0.15, (260, 820, 2100)),
}

# pulse: s for a pulse to die away. lumpiness: change from one firing to the next. rasp: turbulence riding on the pulses.
# boosts: dB at each formant. drive: into saturation. cutoff: Hz.
Load = namedtuple("Load", "pulse lumpiness rasp boosts drive cutoff")
LOADS = {
    "low": Load(0.0016, 0.16, 0.10, (9, 6, 2), 0.6, 2600),
    "medium": Load(0.0009, 0.11, 0.15, (4, 11, 6), 0.85, 4000),
    "high": Load(0.0005, 0.08, 0.20, (1, 8, 12), 1.1, 5600),
}
LOOP_SECONDS = 3


def exhaust(engine, load, cycles, rpm, random):
    """The sound of an engine that has turned `cycles` four-stroke cycles at each sample."""
    cylinders, seconds = len(engine.banks), len(cycles) / RATE
    cycle_count = max(round(cycles[-1]), 1)
    spread = np.random.default_rng(cylinders).permutation(np.linspace(-1.5, 1.5, cylinders))
    banks = np.zeros((len(engine.pipes), len(cycles)))
    for cylinder, bank in enumerate(engine.banks):
        own = cycles - (cylinder + 0.25 * engine.unevenness * spread[cylinder - 1]) / cylinders
        since_firing = own % 1 * 120 / rpm
        strengths = 1 + engine.unevenness * spread[cylinder] + load.lumpiness * random.normal(size=cycle_count)
        banks[bank] += strengths[np.floor(own).astype(int) % cycle_count] * strike(since_firing, load.pulse, load.pulse / 4)

    sound = 0
    for pulses, (length, level) in zip(banks, engine.pipes):
        turbulent = pulses * (1 + 2 * load.rasp * noise(random, seconds, bandpass(1800, 0.5)))
        sound = sound + level * filtered(turbulent, pipe(length, 0.6))
    formants = (resonance(centre, 2, boost) for centre, boost in zip(engine.formants, load.boosts))
    sound = unit(filtered(sound, highpass(45), *formants))
    return filtered(np.tanh(load.drive * sound + 0.2), highpass(35), lowpass(load.cutoff))


def loop(engine, load, random):
    """Every load of an engine turns a whole number of cycles at the same speed, so they cross-fade in tune."""
    rpm = engine.rpm * (1 + 0.002 * drift(random, LOOP_SECONDS, 9))
    return exhaust(engine, load, looping_turns(rpm / 120), rpm, random)


def run(random, seconds, moments, speeds, levels):
    t = clock(seconds)
    rpm = np.interp(t, moments, speeds)
    return unit(exhaust(ENGINES["eight"], LOADS["low"], turns(rpm / 120), rpm, random)) * np.interp(t, moments, levels)


def engine_start(random):
    t = clock(2)
    compression = sine(9 * t + 2 * t * t)
    motor = turns((300 + 90 * np.minimum(t, 0.6)) * (1 + 0.14 * compression))
    whine = sum(sine(motor * k) / k for k in (1, 2, 3, 5, 7)) + 0.5 * noise(random, 2, bandpass(2200))
    starter = whine * (0.7 - 0.3 * compression) * np.interp(t, (0, 0.04, 0.6, 0.72), (0, 1, 1, 0))
    solenoid = noise(random, 2, bandpass(1400, 3)) * strike(t, 0.012)
    firing = run(random, 2, (0, 0.55, 0.65, 0.92, 1.45, 2), (180, 240, 1200, 3500, 2000, 1800), (0.3, 0.4, 1, 1, 0.55, 0))
    return 0.36 * starter + solenoid + firing


def engine_stop(random):
    t = clock(1.4)
    shudder = sine(52 * t) * strike(t - 0.95, 0.08, 0.01)
    return run(random, 1.4, (0, 0.08, 0.45, 1, 1.2), (1800, 1700, 700, 120, 40), (0.6, 1, 0.8, 0.45, 0)) + 0.5 * shudder
