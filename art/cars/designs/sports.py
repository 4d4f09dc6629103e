"""Front-engined sports cars."""

import fittings as fit
import lamps
import surfaces as shape
import wheels
from car import Car
from carving import SIDE, TOP
from finishes import BLACK, CARBON, CHROME, gloss, metal, paint
from outlines import across
from surfaces import Body, Cabin, End
from wheels import Wheels


def kessaro():
    """A compact red coupe."""
    body = Body(2.55, End(2.1, shape.SOFT_NOSE, 0.15, 0.16, 0.3), End(-2.08, shape.STEPPED_TAIL, 0.26, 0.1, 0.3),
                shape.SCULPTED_SIDE, widths=(0.83, 0.875, 0.85, 0.895, 0.81),
                shoulder=[(2.1, 0.66), (1.7, 0.765), (1.2, 0.815), (0.2, 0.84), (-1.25, 0.91), (-2.08, 0.9)],
                spine=[(2.1, 0.67), (1.65, 0.785), (0.8, 0.875), (-1.6, 0.945), (-2.08, 0.93)])
    cabin = Cabin(0.82, (0.06, 1.22), (-0.36, 1.265), (-0.8, 1.23), -1.72, (0.69, 0.72, 0.6), quarter=(-1.1, -0.86),
                  pillars=(-0.52,), screen=(0.08, 0.78))
    car = Car("Kessaro", paint("c8101e", 0.5), body, cabin)
    car.arches()
    car.glaze()
    lamps.cluster(car, car.nose, [(0.4, 0.525), (0.8, 0.565), (0.9, 0.675), (0.46, 0.625)], lamps.EYEBROW)
    fit.grille(car, car.nose, across([(0.3, 0.21), (0.42, 0.38), (0.33, 0.48)]), rows=4)
    fit.grille(car, car.nose, [(0.48, 0.21), (0.78, 0.22), (0.8, 0.45), (0.56, 0.38)], rows=1)
    fit.badge(car, car.nose, 0.56)
    fit.splitter(car, 0.03)
    lamps.cluster(car, car.tail, [(0.38, 0.745), (0.84, 0.72), (0.92, 0.85), (0.3, 0.845)], lamps.HOOK)
    car.repaint(car.tail, across([(0.85, 0.705), (0.95, 0.865)]), BLACK)
    fit.badge(car, car.tail, 0.79)
    fit.corner_vents(car, 0.42, 0.6)
    fit.plate_recess(car, 0.56)
    fit.plate(car, 0.56)
    fit.diffuser(car, 0.62, 0.44)
    fit.exhausts(car, 0.34, 0.5, radius=0.05)
    fit.lip_spoiler(car, -1.95, 0.6, 0.045)
    fit.doors(car, 0.66, -0.56)
    fit.bonnet_seam(car, 0.52, 1.83)
    fit.mirrors(car)
    fit.skirts(car)
    return car.complete(Wheels(wheels.TWIN_FIVE, metal("d8dade"), 0.24), "802020")


def sayuka():
    """A tuner's coupe: wide arches, carbon bonnet, tall wing."""
    body = Body(2.55, End(2.12, shape.BLUNT_NOSE, 0.12, 0.15, 0.28), End(-2.14, shape.STEPPED_TAIL, 0.24, 0.06, 0.22),
                shape.SCULPTED_SIDE, widths=(0.83, 0.875, 0.855, 0.885, 0.83), sill=0.13,
                shoulder=[(2.12, 0.66), (1.7, 0.77), (1.2, 0.82), (0.2, 0.84), (-1.3, 0.885), (-2.14, 0.89)],
                spine=[(2.12, 0.68), (1.7, 0.79), (0.8, 0.875), (-1.5, 0.92), (-2.14, 0.91)])
    cabin = Cabin(0.8, (0.14, 1.22), (-0.34, 1.265), (-0.82, 1.23), -1.52, (0.7, 0.725, 0.65), quarter=(-1.08, -0.8),
                  pillars=(-0.48,), sweeps=(0.2, 0.16))
    car = Car("Sayuka", paint("6e30dc", 0.55), body, cabin)
    lime = gloss("b4f018")
    car.arches(0.055, blend=0.1)
    car.glaze()
    lamps.cluster(car, car.nose, [(0.36, 0.53), (0.8, 0.55), (0.86, 0.655), (0.42, 0.615)], lamps.BLADE, 0.015)
    fit.grille(car, car.nose, across([(0.28, 0.535), (0.34, 0.61)]), radius=0.015)
    fit.grille(car, car.nose, across([(0.42, 0.17), (0.36, 0.44)]), rows=5, bars=metal("a0a4aa"))
    fit.grille(car, car.nose, [(0.52, 0.18), (0.78, 0.18), (0.78, 0.43), (0.5, 0.38)], rows=1)
    car.repaint(TOP, across([(0.6, 0.5), (0.52, 1.8), (0.3, 1.92), (0, 1.94)]), CARBON)
    fit.grille(car, TOP, [(0.08, 1.3), (0.28, 1.28), (0.25, 1.58), (0.08, 1.6)], rows=3, radius=0, depth=0.015)
    fit.splitter(car, 0.07, lime)
    car.inlay(SIDE, [(0.82, 0.27), (-0.8, 0.27), (-0.8, 0.52), (-0.45, 0.38), (-0.55, 0.5), (-0.1, 0.35),
                     (-0.16, 0.42)], lime)
    car.inlay(car.tail, across([(0.78, 0.67), (0.8, 0.85)]), BLACK)
    lamps.round_lamp(car, car.rear, 0.63, 0.76, 0.07, lamps.BRAKE, BLACK, 0.004, core=lamps.REAR_TURN)
    lamps.round_lamp(car, car.rear, 0.45, 0.76, 0.06, lamps.BRAKE, BLACK, 0.008, core=lamps.REVERSE)
    fit.badge(car, car.tail, 0.77)
    fit.corner_vents(car, 0.38, 0.58, 0.72)
    fit.reflectors(car, 0.42, 0.5)
    fit.plate_recess(car, 0.54)
    fit.plate(car, 0.54)
    fit.diffuser(car, 0.66, 0.42, fins=3)
    fit.exhausts(car, 0.32, 0.55, radius=0.06)
    fit.wing(car, -2.02, 1.19, 0.82, 0.29, plates=lime)
    fit.doors(car, 0.68, -0.52)
    fit.mirrors(car, CARBON)
    fit.skirts(car, reach=0.06)
    return car.complete(Wheels(wheels.SIX_SPOKE, metal("e0b058"), 0.25, (0.25, 0.28), 0.028, CHROME, lime), "5c8a14")


def aurelle():
    """A grand tourer: long bonnet, fast back, broad hips."""
    body = Body(2.75, End(2.24, shape.ROUND_NOSE, 0.15, 0.2, 0.32), End(-2.24, shape.CUT_TAIL, 0.26, 0.14, 0.32),
                shape.ROUND_SIDE, widths=(0.87, 0.92, 0.885, 0.955, 0.84), wings=True, sill=0.14,
                shoulder=[(2.24, 0.64), (1.85, 0.77), (1.35, 0.83), (0.1, 0.83), (-1.3, 0.91), (-2.24, 0.85)],
                spine=[(2.24, 0.63), (1.8, 0.755), (0.6, 0.865), (-1.6, 0.92), (-2.24, 0.88)])
    cabin = Cabin(0.56, (-0.2, 1.195), (-0.58, 1.235), (-0.98, 1.2), -2.0, (0.69, 0.725, 0.56), quarter=(-1.3, -1.1),
                  screen=(0.08, 0.7), lean=0.48, sweeps=(0.25, 0.16), arch=0.05)
    car = Car("Aurelle", paint("0a8054", 0.65), body, cabin)
    car.arches(0.014)
    car.glaze(CHROME)
    lamps.cluster(car, car.nose, [(0.5, 0.53), (0.8, 0.57), (0.92, 0.7), (0.54, 0.635)], lamps.TWIN_BEAM, 0.05)
    fit.grille(car, car.nose, across([(0.34, 0.24), (0.47, 0.38), (0.36, 0.53)]), columns=15, bars=CHROME, frame=CHROME,
               radius=0.07)
    fit.grille(car, car.nose, [(0.52, 0.23), (0.8, 0.24), (0.8, 0.38), (0.58, 0.34)])
    fit.grille(car, SIDE, [(0.58, 0.6), (0.88, 0.54), (0.92, 0.66), (0.56, 0.65)], rows=1, bars=CHROME, radius=0,
               depth=0.02)
    fit.grille(car, TOP, [(0.4, 1.1), (0.47, 1.1), (0.45, 1.55), (0.4, 1.6)], radius=0, depth=0.012)
    fit.badge(car, car.nose, 0.59)
    fit.splitter(car, 0.06)
    lamps.cluster(car, car.tail, [(0.34, 0.72), (0.84, 0.675), (0.9, 0.785), (0.3, 0.795)], lamps.SPLIT, 0.035)
    fit.badge(car, car.tail, 0.76)
    fit.reflectors(car, 0.52, 0.5)
    fit.plate_recess(car, 0.56)
    fit.plate(car, 0.56)
    fit.diffuser(car, 0.64, 0.44)
    fit.exhausts(car, 0.35, 0.5, radius=0.04, stretch=1.9)
    fit.lip_spoiler(car, -2.19, 0.6, 0.04, sweep=0.1, reach=0.04)
    fit.doors(car, 0.48, -0.76, handle=CHROME)
    fit.mirrors(car)
    fit.skirts(car)
    return car.complete(Wheels(wheels.CROSS_LACED, metal("e0d4b0"), 0.25, (0.25, 0.29), caliper=gloss("e8b418")),
                        "b0733c")


def vindra():
    """A long, low saloon in silver with black trim."""
    body = Body(2.8, End(2.24, shape.BLUNT_NOSE, 0.14, 0.15, 0.26), End(-2.36, shape.CUT_TAIL, 0.26, 0.1, 0.26),
                shape.WEDGE_SIDE, widths=(0.88, 0.925, 0.9, 0.94, 0.85), sill=0.14, bulge=0.026,
                shoulder=[(2.24, 0.69), (1.8, 0.785), (1.3, 0.835), (0.2, 0.86), (-1.4, 0.92), (-2.36, 0.9)],
                spine=[(2.24, 0.71), (1.75, 0.81), (0.9, 0.885), (-1.8, 0.96), (-2.36, 0.93)])
    cabin = Cabin(0.94, (0.14, 1.26), (-0.4, 1.315), (-1.08, 1.26), -2.02, (0.74, 0.77, 0.64), quarter=(-1.52, -1.28),
                  pillars=(-0.38,), screen=(0.08, 0.8), lean=0.46, arch=0.05)
    car = Car("Vindra", paint("b8c2ce", 0.7), body, cabin)
    car.arches(0.03)
    car.glaze()
    car.two_tone(BLACK, lambda p: p.z - 1.19, lambda p: 0.52 - p.x)
    lamps.cluster(car, car.nose, [(0.45, 0.56), (0.82, 0.585), (0.88, 0.68), (0.42, 0.65)], lamps.EYEBROW, 0.012)
    fit.grille(car, car.nose, across([(0.3, 0.22), (0.43, 0.48), (0.34, 0.645)]), rows=5, frame=BLACK, radius=0.02)
    fit.grille(car, car.nose, [(0.44, 0.2), (0.8, 0.2), (0.8, 0.48), (0.55, 0.43)], rows=2, radius=0.02)
    fit.badge(car, car.nose, 0.53)
    fit.splitter(car, 0.045)
    lamps.cluster(car, car.tail, [(0, 0.745), (0.86, 0.715), (0.9, 0.835), (0, 0.845)], lamps.LIGHT_BAR, 0.015)
    fit.corner_vents(car, 0.44, 0.64, 0.72)
    fit.reflectors(car, 0.46, 0.52)
    fit.plate_recess(car, 0.6)
    fit.plate(car, 0.6)
    fit.diffuser(car, 0.68, 0.47)
    fit.exhausts(car, 0.36, 0.47, 0.58, radius=0.045)
    fit.lip_spoiler(car, -2.31, 0.66, 0.045, CARBON, reach=0.04)
    fit.doors(car, 0.8, -0.34, -1.18)
    fit.bonnet_seam(car, 0.58, 2.06)
    fit.mirrors(car, BLACK)
    fit.skirts(car)
    return car.complete(Wheels(wheels.FORKED, metal("8c919a"), 0.255, (0.26, 0.28), lip=CHROME), "901c1c")
