"""Mid-engined cars."""

import fittings as fit
import lamps
import surfaces as shape
import wheels
from car import Car
from carving import SIDE, TOP
from finishes import BLACK, CARBON, GUNMETAL, gloss, metal, paint
from outlines import across
from surfaces import Body, Cabin, End
from wheels import Wheels


def talvera():
    """A curvaceous supercar under a black canopy."""
    body = Body(2.65, End(2.26, shape.LOW_NOSE, 0.12, 0.26, 0.3), End(-2.14, shape.CUT_TAIL, 0.25, 0.12, 0.28),
                shape.SCULPTED_SIDE, widths=(0.9, 0.945, 0.895, 0.98, 0.9), sill=0.12, wings=True, bulge=0,
                shoulder=[(2.26, 0.52), (1.85, 0.7), (1.33, 0.8), (0.4, 0.77), (-1.25, 0.9), (-2.14, 0.86)],
                spine=[(2.26, 0.47), (1.75, 0.63), (1.1, 0.75), (-1.4, 0.88), (-2.14, 0.87)])
    cabin = Cabin(1.16, (0.24, 1.1), (-0.16, 1.145), (-0.6, 1.11), -1.86, (0.68, 0.73, 0.48), quarter=(-0.82, -0.58),
                  screen=(0.08, 0.6), lean=0.56, sweeps=(0.34, 0.14), arch=0.06)
    car = Car("Talvera", paint("0894e0", 0.5), body, cabin)
    car.arches(0.012, blend=0.07)
    car.glaze()
    car.paint_cabin(BLACK)
    lamps.cluster(car, TOP, [(0.48, 2.0), (0.66, 1.64), (0.78, 1.62), (0.68, 1.9)], lamps.BLADE, 0.03)
    fit.grille(car, car.nose, across([(0.3, 0.16), (0.24, 0.33)]), rows=1, radius=0.02)
    fit.grille(car, car.nose, [(0.37, 0.16), (0.8, 0.16), (0.82, 0.42), (0.31, 0.35)], rows=2)
    fit.grille(car, TOP, [(0.06, 1.56), (0.32, 1.48), (0.27, 1.68), (0.06, 1.74)], radius=0.02, depth=0.02)
    fit.grille(car, SIDE, [(-0.8, 0.36), (-0.52, 0.4), (-0.2, 0.66), (-0.9, 0.72)], radius=0.05, depth=0.07)
    fit.badge(car, car.nose, 0.42)
    fit.splitter(car, 0.05)
    fit.grille(car, car.tail, across([(0.74, 0.6), (0.82, 0.8)]), rows=3, depth=0.02)
    lamps.round_lamp(car, car.rear, 0.68, 0.71, 0.064, lamps.BRAKE, BLACK, -0.004, core=lamps.REAR_TURN)
    lamps.round_lamp(car, car.rear, 0.51, 0.71, 0.064, lamps.BRAKE, BLACK, -0.002, core=lamps.REVERSE)
    fit.plate(car, 0.43)
    fit.diffuser(car, 0.72, 0.5, fins=4)
    fit.exhausts(car, 0.68, 0.085, radius=0.055)
    fit.lip_spoiler(car, -2.09, 0.74, 0.06, sweep=0.1, reach=0.06)
    fit.doors(car, 0.84, -0.2)
    fit.mirrors(car, BLACK)
    fit.skirts(car, reach=0.045)
    return car.complete(Wheels(wheels.FORKED, metal("e0e2e6"), 0.255, (0.26, 0.31), caliper=gloss("f0c010")), "c06818",
                        mid_engined=True)


def obsidra():
    """A black wedge, all straight lines, picked out in gold."""
    body = Body(2.65, End(2.3, shape.LOW_NOSE, 0.12, 0.22, 0.14), End(-2.12, shape.CUT_TAIL, 0.26, 0.08, 0.12),
                shape.WEDGE_SIDE, widths=(0.86, 0.95, 0.93, 1.0, 0.94), sill=0.12, wings=True, bulge=-0.016,
                shoulder=[(2.3, 0.46), (1.8, 0.665), (1.33, 0.78), (0.4, 0.8), (-1.3, 0.91), (-2.12, 0.9)],
                spine=[(2.3, 0.44), (1.75, 0.635), (1.25, 0.76), (-1.4, 0.91), (-2.12, 0.9)])
    cabin = Cabin(1.3, (0.26, 1.085), (-0.12, 1.115), (-0.62, 1.095), -1.9, (0.72, 0.78, 0.62), quarter=(-0.74, -0.5),
                  screen=(0.06, 0.24), lean=0.75, sweeps=(0.26, 0.05), arch=0.06)
    car = Car("Obsidra", paint("2b2e3c", 0.5), body, cabin)
    gold = gloss("d8941c")
    car.arches(0.018, blend=0.065)
    car.glaze(gold)
    lamps.cluster(car, TOP, [(0.36, 2.07), (0.72, 1.92), (0.79, 1.68), (0.44, 1.9)], lamps.BLADE, 0.008)
    fit.grille(car, car.nose, across([(0.24, 0.16), (0.16, 0.3)]), radius=0)
    fit.grille(car, car.nose, [(0.32, 0.16), (0.74, 0.16), (0.76, 0.36), (0.24, 0.32)], columns=2, frame=gold, radius=0)
    fit.grille(car, SIDE, [(-0.84, 0.28), (-0.45, 0.3), (0.0, 0.62), (-0.88, 0.68)], rows=3, bars=gold, radius=0,
               depth=0.06)
    lamps.cluster(car, car.tail, [(0.3, 0.71), (0.76, 0.7), (0.78, 0.84), (0.27, 0.84)], lamps.ARROWS, 0.008)
    fit.grille(car, car.tail, [(0.34, 0.52), (0.7, 0.5), (0.76, 0.66), (0.3, 0.67)], rows=2, radius=0)
    fit.diffuser(car, 0.76, 0.47, fins=4)
    car.stripe(-0.1, 0.045, gold)
    fit.louvres(car, 0.4, -1.08, -1.72, 6)
    fit.splitter(car, 0.06, gold, to=0.85)
    fit.plate(car, 0.63, BLACK, gold)
    fit.exhausts(car, 0.45, 0, 0.125, radius=0.05)
    fit.wing(car, -2.0, 1.1, 0.86, 0.3, 0.6, plates=gold)
    fit.doors(car, 0.84, -0.08)
    fit.mirrors(car, gold)
    fit.skirts(car, gold, 0.04)
    return car.complete(Wheels(wheels.TRIDENT, metal("e0a838"), 0.255, (0.27, 0.34), caliper=BLACK), "b08020",
                        mid_engined=True)


def solarch():
    """A long-tailed hypercar with a bubble canopy and a dorsal fin."""
    body = Body(2.8, End(2.36, shape.LOW_NOSE, 0.11, 0.24, 0.36), End(-2.78, shape.CUT_TAIL, 0.3, 0.08, 0.24),
                shape.ROUND_SIDE, widths=(0.93, 0.97, 0.9, 1.0, 0.9), sill=0.11, wings=True, bulge=0,
                shoulder=[(2.36, 0.48), (1.95, 0.71), (1.4, 0.82), (0.35, 0.72), (-1.35, 0.87), (-2.1, 0.81),
                          (-2.78, 0.75)],
                spine=[(2.36, 0.4), (1.8, 0.56), (1.15, 0.69), (-1.4, 0.8), (-2.78, 0.74)])
    cabin = Cabin(1.24, (0.36, 1.06), (-0.05, 1.115), (-0.55, 1.08), -2.3, (0.6, 0.69, 0.3), quarter=(-0.72, -0.46),
                  screen=(0.06, 0.3), lean=0.52, sweeps=(0.36, 0.1), arch=0.07)
    car = Car("Solarch", paint("f4f0e6", 0.2), body, cabin)
    amber = gloss("e86c00")
    car.arches(0.012, blend=0.07)
    car.glaze()
    car.paint_cabin(BLACK)
    lamps.cluster(car, TOP, [(0.5, 2.12), (0.6, 1.7), (0.82, 1.66), (0.76, 2.0)], lamps.PEARLS, 0.05)
    fit.grille(car, car.nose, across([(0.4, 0.145), (0.34, 0.29)]), rows=1)
    fit.grille(car, car.nose, [(0.48, 0.15), (0.8, 0.15), (0.8, 0.36), (0.44, 0.3)], rows=1)
    fit.grille(car, SIDE, [(0.5, 0.24), (0.92, 0.22), (0.92, 0.6), (0.78, 0.58)], depth=0.06)
    fit.grille(car, SIDE, [(-0.9, 0.34), (-0.66, 0.36), (-0.36, 0.62), (-0.94, 0.68)], radius=0.05, depth=0.07)
    fit.grille(car, TOP, [(0.6, -1.75), (0.78, -1.75), (0.8, -1.3), (0.62, -1.35)], rows=4, radius=0, depth=0.015)
    lamps.cluster(car, car.tail, [(0, 0.625), (0.82, 0.615), (0.84, 0.71), (0, 0.705)], lamps.LIGHT_BAR, 0.015)
    fit.diffuser(car, 0.76, 0.59, fins=4)
    car.stripe(-0.1, 0.2, amber)
    car.two_tone(CARBON, lambda p: 0.25 - p.z, lambda p: 1.2 - abs(p.y))
    car.two_tone(CARBON, lambda p: 0.28 - 0.33 * (p.y + 1.8) - p.z, lambda p: -1.5 - p.y, lambda p: 0.59 - p.z)
    fit.splitter(car, 0.07)
    fit.plate(car, 0.49)
    fit.exhausts(car, 0.49, 0.34, 0.46, radius=0.048)
    fit.fin(car, -1.12, -2.6, 1.02, amber)
    fit.wing(car, -2.66, 0.98, 0.88, 0.3, 0.66, plates=amber)
    fit.scoop(car, -0.12, 0.11, 0.5, 0.06, CARBON)
    fit.mirrors(car, CARBON)
    fit.skirts(car, amber, 0.06)
    return car.complete(Wheels(wheels.TURBINE, GUNMETAL, 0.258, (0.27, 0.33), lip=amber, caliper=amber), "c86a08",
                        mid_engined=True)
