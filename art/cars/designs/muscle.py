"""Muscle cars, new and old."""

import fittings as fit
import lamps
import surfaces as shape
import wheels
from car import Car
from carving import SIDE
from finishes import BLACK, CHROME, GUNMETAL, PLASTIC, gloss, matte, paint
from outlines import across, rectangle
from surfaces import Body, Cabin, End
from wheels import Wheels


def grullo():
    """A modern muscle car: high waist, low roof, twin stripes."""
    body = Body(2.75, End(2.24, shape.BLUNT_NOSE, 0.14, 0.1, 0.2), End(-2.3, shape.CUT_TAIL, 0.27, 0.06, 0.2),
                shape.SCULPTED_SIDE, widths=(0.89, 0.925, 0.895, 0.95, 0.88), bulge=0.035,
                shoulder=[(2.24, 0.78), (1.7, 0.855), (0.6, 0.89), (-0.5, 0.9), (-1.2, 0.96), (-2.3, 0.95)],
                spine=[(2.24, 0.8), (1.7, 0.88), (0.7, 0.92), (-1.6, 0.985), (-2.3, 0.975)])
    cabin = Cabin(0.68, (0.04, 1.265), (-0.42, 1.305), (-0.9, 1.275), -1.76, (0.74, 0.765, 0.66), quarter=(-1.1, -0.84),
                  screen=(0.08, 0.8), lean=0.46, sweeps=(0.2, 0.12), arch=0.08)
    car = Car("Grullo", paint("f05608", 0.35), body, cabin)
    car.arches(0.03)
    car.glaze()
    lamps.cluster(car, car.nose, [(0.46, 0.6), (0.8, 0.615), (0.82, 0.72), (0.44, 0.715)], lamps.TWIN_BEAM, 0.012)
    fit.grille(car, car.nose, across([(0.43, 0.56), (0.42, 0.72)]), rows=2, radius=0.015)
    fit.grille(car, car.nose, across([(0.5, 0.2), (0.4, 0.46)]), rows=3, radius=0.02)
    fit.grille(car, car.nose, [(0.58, 0.22), (0.78, 0.22), (0.78, 0.45), (0.52, 0.45)], radius=0.02)
    fit.badge(car, car.nose, 0.64)
    lamps.cluster(car, car.tail, [(0.32, 0.7), (0.74, 0.7), (0.75, 0.88), (0.32, 0.88)], lamps.TRIPLE, 0.015)
    car.repaint(car.tail, across([(0.76, 0.68), (0.78, 0.9)]), BLACK)
    fit.diffuser(car, 0.68, 0.45)
    car.stripe(0.04, 0.26, BLACK)
    fit.splitter(car, 0.055)
    fit.scoop(car, 1.6, 0.25, 0.6, 0.05, BLACK)
    fit.badge(car, car.tail, 0.79)
    fit.reflectors(car, 0.52, 0.52)
    fit.filler_cap(car, -1.76, 0.8)
    fit.plate(car, 0.56)
    fit.exhausts(car, 0.36, 0.56, radius=0.042, stretch=2)
    fit.lip_spoiler(car, -2.25, 0.74, 0.075, BLACK, sweep=0.06, reach=0.06)
    fit.doors(car, 0.62, -0.66)
    fit.mirrors(car, BLACK)
    fit.skirts(car)
    return car.complete(Wheels(wheels.FIVE_STAR, GUNMETAL, 0.245, (0.26, 0.3), 0.02, CHROME), "40424a")


def mesquite():
    """A muscle car of the late sixties with a supercharger through its bonnet."""
    body = Body(2.8, End(2.26, shape.SHARK_NOSE, 0.27, 0.03, 0.13), End(-2.46, shape.CUT_TAIL, 0.36, 0.02, 0.13),
                shape.SLAB_SIDE, widths=(0.87, 0.9, 0.87, 0.93, 0.85), sill=0.19, bulge=0.012,
                shoulder=[(2.26, 0.77), (1.5, 0.83), (0.3, 0.85), (-0.5, 0.855), (-1.25, 0.93), (-2.46, 0.88)],
                spine=[(2.26, 0.79), (1.5, 0.85), (0.6, 0.875), (-1.6, 0.94), (-2.46, 0.9)])
    cabin = Cabin(0.62, (0.1, 1.255), (-0.36, 1.29), (-0.86, 1.26), -1.86, (0.76, 0.775, 0.7), quarter=(-1.06, -0.76),
                  screen=(0.08, 0.62), lean=0.42, sweeps=(0.14, 0.06), arch=0.07)
    car = Car("Mesquite", paint("960e24", 0.55), body, cabin)
    cream = gloss("efe2c0")
    car.arches(0.016)
    car.glaze(CHROME)
    fit.grille(car, car.front, across([(0.78, 0.53), (0.79, 0.725)]), rows=4, frame=CHROME, depth=0.05)
    floor = fit.grille(car, car.front, across([(0.62, 0.32), (0.66, 0.41)]), radius=0.02, depth=0.02)
    lamps.lens(car, car.front, rectangle(0.46, 0.34, 0.6, 0.39), lamps.FRONT_TURN, on=floor)
    for x in (0.51, 0.68):
        lamps.round_lamp(car, car.front, x, 0.625, 0.066, lamps.MAIN, stand=-0.02)
    fit.chrome_bumper(car, car.nose, 0.47, to=0.86)
    floor = fit.grille(car, car.rear, across([(0.75, 0.645), (0.75, 0.815)]), frame=CHROME, depth=0.015)
    for x in (0.26, 0.42, 0.58):
        lamps.lens(car, car.rear, rectangle(x, 0.71, x + 0.135, 0.79), lamps.BRAKE, on=floor)
    lamps.lens(car, car.rear, rectangle(0.26, 0.668, 0.395, 0.695), lamps.REVERSE, on=floor)
    lamps.lens(car, car.rear, rectangle(0.42, 0.668, 0.715, 0.695), lamps.REAR_TURN, on=floor)
    fit.blower(car, 1.35)
    car.two_tone(cream, lambda p: -1.92 - p.y, lambda p: p.y + 2.12)
    car.inlay(SIDE, [(2.0, 0.7), (-0.7, 0.755), (-0.7, 0.77), (2.0, 0.735)], cream)
    car.paint_cabin(matte("18181a"))
    fit.badge(car, car.tail, 0.73)
    fit.chrome_bumper(car, car.tail, 0.58, to=0.88)
    fit.plate(car, 0.475, gloss("e8b418"))
    fit.exhausts(car, 0.37, 0.46, 0.56, radius=0.04)
    fit.lip_spoiler(car, -2.41, 0.74, 0.06, sweep=0.02, reach=0.05)
    fit.doors(car, 0.6, -0.62, handle=CHROME)
    fit.mirrors(car, CHROME)
    rims = Wheels(wheels.FIVE_STAR, CHROME, 0.205, (0.21, 0.33), 0.04, CHROME, PLASTIC, band=matte("e8e4d8"))
    return car.complete(rims, "c8b890")
