"""The three tracks."""

import instruments as band
from sequencer import Channel, Section, Song, arpeggio, comping, riff, tune

WHOLE_BAR = "x---------------"
LAST_HIT = {"kick": "x..............."}


def night_shift():
    """Synthesisers in A minor."""
    verse_chords, chorus_chords = "Am Am F F C C G G", "F G Am Am F G C E"
    verse = ("E5:6 D5:2 C5:4 A4:4 | C5:3 D5:3 E5:6 -:4 | F5:6 E5:2 C5:4 A4:4 | C5:3 D5:3 A4:6 -:4 |"
             "G5:6 E5:2 C5:4 G4:4 | C5:3 D5:3 E5:6 G5:4 | D5:10 C5:2 B4:2 C5:2 | B4:6 G4:6 -:4")
    chorus = ("A5:3 G5:3 A5:4 C6:2 A5:4 | G5:3 D5:3 G5:4 B5:2 G5:4 | E5:3 A5:3 B5:2 C6:4 B5:2 A5:2 | E5:10 -:2 E5:2 G5:2 |"
              "A5:3 G5:3 A5:4 C6:2 A5:4 | B5:3 A5:3 B5:4 D6:2 B5:4 | C6:6 G5:2 E5:4 G5:4 | G#5:6 B5:6 -:4")
    bridge = "D5:4 F5:4 A5:8 | G5:4 F5:4 D5:8 | C5:4 E5:4 A5:8 | G5:4 E5:4 C5:8 | A4:4 C5:4 F5:8 | E5:4 F5:4 A5:8 | B5:16 | G#5:12 -:4"
    beat = {"kick": "x.......x.x.....", "snare": "....x.......x...", "hat": "x.o.x.o.x.o.x.oo"}
    drive = {"kick": "x...x...x...x...", "snare": "....x.......x...", "clap": "....o.......o...",
             "hat": "xo.oxo.oxo.oxo.o", "open_hat": "..x...x...x...x."}
    bed = {"pad": comping(WHOLE_BAR, 55), "arp": arpeggio("0123212301232432", 57)}
    groove = {**bed, "bass": riff("1-1-1-1-1-1-1-8-", 29)}
    full = {**bed, "bass": riff("1-811-811-811-81", 29), "lead": tune(chorus, -12), "bells": tune(chorus)}
    return Song(108, 0, {
        "bass": Channel(band.synth_bass, -1, ducking=0.5),
        "pad": Channel(band.pad, -5, room=0.5, width=0.017, ducking=0.55),
        "arp": Channel(band.pluck, -8, room=0.3, echo=0.5, ducking=0.3),
        "lead": Channel(band.lead, 0, room=0.4, echo=0.35),
        "bells": Channel(band.mallet, -4, room=0.6, echo=0.4),
    }, [
        Section("Am Am F G", {"hat": beat["hat"]}, bed),
        Section(verse_chords, beat, {**groove, "lead": tune(verse)}),
        Section(chorus_chords, drive, full),
        Section("Dm Dm Am Am F F E E", {"kick": "x.........o.....", "hat": "..o...o...o...o."},
                {**bed, "bass": riff("1---------1-----", 29), "bells": tune(bridge)}),
        Section(verse_chords, beat, {**groove, "lead": tune(verse), "bells": tune(verse, 12)}),
        Section(chorus_chords, drive, full),
        Section("Am", LAST_HIT, {"pad": bed["pad"], "bass": riff("1-----------....", 29), "bells": tune("A5:16")}),
    ])


def dust_devil():
    """Desert rock in E minor."""
    verse_chords, chorus_chords = "Em Em G A Em Em C B", "C G D Em C G B B"
    verse = ("E4:6 G4:2 B4:6 A4:2 | G4:2 A4:2 G4:2 E4:6 -:4 | D4:2 G4:4 A4:2 B4:4 D5:4 | C#5:4 B4:2 A4:6 -:4 |"
             "E5:6 D5:2 B4:6 A4:2 | G4:2 A4:2 B4:2 E4:6 -:4 | E4:2 G4:4 A4:2 G4:4 E4:4 | F#4:6 D#4:2 B3:6 -:2")
    chorus = ("E5:6 G5:6 E5:4 | D5:6 B4:6 D5:4 | F#5:6 A5:4 G5:2 F#5:4 | E5:10 -:2 B4:2 D5:2 |"
              "E5:6 G5:6 A5:4 | B5:6 G5:6 D5:4 | F#5:6 G5:2 F#5:4 E5:4 | D#5:12 -:4")
    bridge = "A3:4 C4:4 E4:8 | A4:4 G4:4 E4:8 | G3:4 B3:4 E4:8 | G4:4 F#4:4 E4:8 | C4:4 E4:4 G4:8 | A4:4 G4:4 E4:8 | F#4:8 A4:8 | B4:12 -:4"
    beat = {"kick": "x.....x.x.......", "snare": "....x.......x...", "hat": "x.x.x.x.x.x.x.x."}
    drive = {"kick": "x.....x.x.x.....", "snare": "....x.......x..o", "open_hat": "x.o.x.o.x.o.x.o."}
    toms = {"kick": "x.......x.......", "low_tom": "x..o..x...o.x...", "high_tom": "....o.........o."}
    groove = {"bass": riff("1-1-1-1-1-1-5-8-", 28), "rhythm": riff("1---1-1---1-1-1-", 40)}
    full = {"bass": riff("1-1-1-1-1-1-1-1-", 28), "rhythm": riff("1-----1-----1---", 40), "lead": tune(chorus),
            "organ": comping(WHOLE_BAR, 59)}
    return Song(132, 0, {
        "bass": Channel(band.picked_bass, -1.5, ducking=0.2),
        "rhythm": Channel(band.power_chord, -2.5, room=0.12, width=0.019),
        "twang": Channel(band.twang_guitar, 0, room=0.55, echo=0.25),
        "lead": Channel(band.lead_guitar, 0, room=0.4, echo=0.3),
        "organ": Channel(band.pad, -9, room=0.5, width=0.013),
    }, [
        Section("Em Em G A", toms, groove),
        Section(verse_chords, beat, {**groove, "twang": tune(verse)}),
        Section(chorus_chords, drive, full),
        Section("Am Am Em Em C C B B", toms, {"bass": riff("1-----1-----5---", 28), "organ": full["organ"], "twang": tune(bridge)}),
        Section(verse_chords, beat, {**groove, "twang": tune(verse), "organ": full["organ"]}),
        Section(chorus_chords, drive, full),
        Section(chorus_chords, drive, {**full, "twang": tune(chorus, -12)}),
        Section("Em", LAST_HIT, {"bass": riff("1---------------", 28), "rhythm": riff("1---------------", 40), "lead": tune("E5:16")}),
    ])


def pit_lane():
    """A swung workshop groove in D minor."""
    verse_chords, chorus_chords = "Dm7 G7 Dm7 G7 Dm7 G7 Bbmaj7 A7", "Bbmaj7 C Am7 Dm7 Gm7 C Fmaj7 A7"
    verse = ("-:2 A4:2 C5:2 D5:1 F5:3 D5:2 C5:2 D5:2 | B4:3 G4:5 -:8 | -:2 A4:2 C5:2 D5:1 F5:3 G5:2 A5:4 | G5:3 F5:3 D5:6 -:4 |"
             "-:2 A5:2 C6:2 A5:1 G5:3 F5:2 D5:2 F5:2 | G5:3 D5:5 -:4 C5:2 D5:2 | F5:3 A5:3 F5:4 D5:2 F5:4 | E5:3 C#5:3 A4:6 -:4")
    chorus = ("F5:3 F5:3 A5:4 F5:2 D5:4 | E5:3 E5:3 G5:4 E5:2 C5:4 | E5:3 G5:3 A5:4 C6:2 G5:4 | A5:6 F5:6 D5:2 F5:2 |"
              "G5:3 G5:3 Bb5:4 A5:2 G5:4 | E5:3 G5:3 C6:4 Bb5:2 G5:4 | A5:6 F5:2 E5:4 C5:4 | C#5:3 E5:3 A5:6 -:4")
    beat = {"kick": "x.....x...x..o..", "snare": "....x..o.o..x...", "hat": "x.xox.xox.xox...", "open_hat": "..............x."}
    drive = {"kick": "x...x...x...x...", "clap": "....x.......x...", "hat": "xo.oxo.oxo.oxo.o", "open_hat": "..x...x...x...x."}
    keys = {"keys": comping("x--...x-..x---..", 53)}
    groove = {**keys, "bass": riff("1--1..8.1-.5.58.", 31)}
    full = {**keys, "bass": riff("1-8.1-8.1-8.1-85", 31), "pad": comping(WHOLE_BAR, 60), "vibes": tune(chorus),
            "lead": tune(chorus, -12)}
    picking = {"arp": arpeggio("..3.23..4.3..23.", 60)}
    return Song(100, 0.2, {
        "bass": Channel(band.synth_bass, -1, ducking=0.25),
        "keys": Channel(band.electric_piano, -3, room=0.3, width=0.011),
        "pad": Channel(band.pad, -9, room=0.5, width=0.017, ducking=0.6),
        "arp": Channel(band.pluck, -8, room=0.3, echo=0.45),
        "vibes": Channel(band.mallet, -0.5, room=0.4, echo=0.22),
        "lead": Channel(band.lead, -4, room=0.35, echo=0.2),
    }, [
        Section("Dm7 G7 Dm7 G7", {"hat": beat["hat"], "clap": "....o.......o..."}, groove),
        Section(verse_chords, beat, {**groove, "vibes": tune(verse)}),
        Section(chorus_chords, drive, full),
        Section("Gm7 Am7 Bbmaj7 A7", {"hat": drive["hat"]}, {"keys": comping(WHOLE_BAR, 53), **picking}),
        Section(verse_chords, beat, {**groove, **picking, "vibes": tune(verse), "lead": tune(verse, -12)}),
        Section(chorus_chords, drive, {**full, **picking}),
        Section("Dm7", LAST_HIT, {"keys": comping(WHOLE_BAR, 53), "bass": riff("1-------........", 31), "vibes": tune("D5:16")}),
    ])


SONGS = (night_shift, dust_devil, pit_lane)
