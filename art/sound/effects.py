"""Air, tyres, impacts and the interface. Each function takes a random generator and returns a mono signal."""

import numpy as np

from dsp import (add, bandpass, clock, drift, faded, filtered, highpass, looping_turns, lowpass, noise, pipe, resonance,
                 reverberation, samples, sine, strike, turns, unit)


def ringing(random, seconds, low, high, count, decay):
    """A struck object: `count` unrelated partials between two frequencies, the higher ones dying sooner."""
    t = clock(seconds)
    partials = np.exp(random.uniform(np.log(low), np.log(high), count))
    return faded(sum(sine(f * t + random.random()) * strike(t, decay * (low / f) ** 0.5, 0.0003) for f in partials)
                 / np.sqrt(count))


def thump(t, frequency, decay):
    return sine(turns(frequency * (1 + 1.2 * np.exp(-t / 0.015)))) * strike(t, decay)


def grit(random, seconds, per_second, *responses):
    """Many tiny impacts."""
    count = samples(seconds)
    impacts = (random.random(count) < per_second * seconds / count) * random.uniform(-1, 1, count)
    return unit(filtered(impacts, *responses))


def debris(random, seconds, pieces, low, high, decay):
    """Pieces that land ever more rarely and softly."""
    sound = np.zeros(samples(seconds))
    for share in random.random(pieces) ** 2:
        add(sound, ringing(random, 6 * decay, low, high, 4, decay) * random.uniform(0.3, 1) * (1 - 0.85 * share),
            0.01 + share * seconds * 0.7)
    return sound


def turbo(random):
    shaft = looping_turns(2700 * (1 + 0.002 * drift(random, 2, 14)))
    return sine(shaft) + 0.22 * sine(2 * shaft) + 0.4 * noise(random, 2, bandpass(2700, 14)) + 0.4 * noise(
        random, 2, bandpass(3600), lowpass(7000))


def blow_off(random):
    t = clock(0.8)
    flutter = (0.5 + 0.5 * sine(24 * t - 7 * t * t)) ** 2
    hiss = noise(random, 0.8, bandpass(4200, 1.2), lowpass(9000)) * strike(t, 0.13, 0.006)
    chirp = sine(turns(1300 + 1300 * np.exp(-t / 0.2))) + noise(random, 0.8, bandpass(1700, 3))
    return hiss + 0.55 * chirp * flutter * strike(t, 0.2, 0.03)


def nitrous(random):
    roar = noise(random, 3, lowpass(420), highpass(60)) * (1 + 0.3 * drift(random, 3, 35))
    return roar + 0.6 * noise(random, 3, bandpass(4500, 0.9), lowpass(9000)) + 0.3 * noise(random, 3, bandpass(1300, 4))


def backfire(random, pops):
    t = clock(0.7)
    sound = np.zeros_like(t)
    for moment, strength in pops:
        bang = noise(random, 0.7, lowpass(3200)) * strike(t, 0.014, 0.0002) + 1.3 * thump(t, random.uniform(75, 110), 0.04)
        add(sound, strength * bang, moment)
    sound = np.tanh(1.6 * filtered(sound, pipe(1.4, 0.55), resonance(480, 2, 6)))
    return sound + 0.35 * reverberation(sound, 0.6)


def wind(random):
    bands = ((160, 0.7, 1), (480, 1.5, 0.8), (950, 4, 0.35), (2200, 0.8, 0.25))
    return sum(level * noise(random, 5, bandpass(centre, q), lowpass(5000)) * (1 + 0.22 * drift(random, 5, 1.6))
               for centre, q, level in bands)


def roll_asphalt(random):
    rumble = noise(random, 3, lowpass(220), highpass(45)) * (1 + 0.15 * sine(12 * clock(3)))
    return rumble + 0.5 * noise(random, 3, bandpass(850, 1.4), lowpass(3000))


def skid_asphalt(random):
    """Tread blocks stick and slip at a few unsteady pitches."""
    sound = 0.45 * noise(random, 3, bandpass(1500, 0.8), lowpass(6000)) + 0.3 * noise(random, 3, bandpass(200))
    for pitch, level in ((860, 1), (1010, 0.7), (1290, 0.35)):
        phase = looping_turns(pitch * (1 + 0.02 * drift(random, 3, 6) + 0.02 * drift(random, 3, 130)))
        sound += level * (1 + 0.3 * drift(random, 3, 16)) * (sine(phase) + 0.4 * sine(2 * phase) + 0.15 * sine(3 * phase))
    return sound


def roll_sand(random):
    crunch = grit(random, 3, 1100, bandpass(1700, 0.8), lowpass(6000)) * (1 + 0.3 * drift(random, 3, 18))
    return noise(random, 3, lowpass(260), highpass(45)) + 0.55 * crunch


def skid_sand(random):
    spray = grit(random, 3, 5000, bandpass(2300, 0.6), lowpass(8000)) * (1 + 0.3 * drift(random, 3, 25))
    return spray + 0.35 * grit(random, 3, 120, bandpass(1100, 6)) + 0.9 * noise(random, 3, bandpass(300, 0.7))


def scrape(random):
    metal = sum(noise(random, 3, bandpass(centre, 45)) * (1 + 0.5 * drift(random, 3, 12))
                for centre in (610, 1130, 1720, 2590, 3470))
    return 0.45 * metal + grit(random, 3, 700, bandpass(2400, 0.7)) * 0.7 + 0.6 * noise(random, 3, bandpass(170))


def knock(random, force):
    t = clock(0.45)
    clunk = noise(random, 0.45, bandpass(380, 2)) * strike(t, 0.015 + 0.015 * force)
    return thump(t, 105 - 35 * force, 0.035 + 0.03 * force) + 0.4 * clunk + 0.5 * force * ringing(random, 0.45, 350, 2200, 9, 0.05)


def hit(random, force):
    seconds = 0.6 + force
    t = clock(seconds)
    crumple = grit(random, seconds, 900, bandpass(1300, 0.6)) * strike(t, 0.03 + 0.11 * force)
    panel = ringing(random, seconds, 170, 3200, 40, 0.07 + 0.14 * force)
    sound = np.tanh(1.3 * thump(t, 95 - 40 * force, 0.05 + 0.09 * force) + 0.7 * crumple + 1.3 * panel)
    sound += 0.22 * force * debris(random, seconds, 18, 700, 5000, 0.03)
    return sound + 0.25 * reverberation(sound, 0.6)


def glass(random, force):
    seconds = 0.55 + force
    t = clock(seconds)
    crack = noise(random, seconds, highpass(1800), lowpass(10000)) * strike(t, 0.012 + 0.06 * force, 0.0003)
    shards = debris(random, seconds, round(10 + 70 * force), 2300, 9500, 0.045)
    return 0.6 * crack + 0.6 * shards + 0.6 * force * thump(t, 160, 0.03)


def bell(frequency, seconds, decay):
    t = clock(seconds)
    return faded(sum(level * sine(frequency * ratio * t) * strike(t, decay / ratio)
                     for ratio, level in ((1, 1), (2, 0.35), (3.01, 0.15), (4.2, 0.08))))


def click(random):
    t = clock(0.09)
    return thump(t, 620, 0.011) + 0.3 * noise(random, 0.09, bandpass(3200, 2)) * strike(t, 0.003, 0.0002)


def lottery_tick(random):
    t = clock(0.07)
    return sine(1480 * t) * strike(t, 0.008, 0.0003) + 0.4 * noise(random, 0.07, bandpass(2600, 3)) * strike(t, 0.003, 0.0002)


def purchase(random):
    sound = 0.25 * debris(random, 1, 12, 3200, 8000, 0.035)
    for moment, frequency in ((0, 880), (0.07, 1318.5), (0.14, 1760)):
        add(sound, bell(frequency, 0.85, 0.17), moment)
    return sound + 0.3 * reverberation(sound, 0.7)


def reveal(random):
    t = clock(2.2)
    sound = 0.25 * noise(random, 2.2, bandpass(3500)) * np.interp(t, (0, 0.28, 0.5), (0, 1, 0)) ** 2
    for index, frequency in enumerate((440, 554.4, 659.3, 880)):
        add(sound, 0.5 * bell(frequency, 1, 0.2), 0.07 * index)
    for frequency in (440, 1108.7, 1318.5, 1760):
        add(sound, 0.55 * bell(frequency, 1.9, 0.45), 0.28)
    add(sound, thump(t, 110, 0.16) + 0.1 * debris(random, 2.2, 24, 4000, 9000, 0.06), 0.28)
    return sound + 0.5 * reverberation(sound, 1.5)
