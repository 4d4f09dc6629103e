"""The cars that a career starts in."""

import fittings as fit
import lamps
import surfaces as shape
import wheels
from car import Car
from carving import SIDE, TOP
from finishes import BLACK, CHROME, PLASTIC, WHITE, gloss, matte, metal, paint
from outlines import across, rectangle
from surfaces import Body, Cabin, End
from wheels import Wheels


def fiastro():
    """A cheerful city hatchback with a black roof."""
    body = Body(2.4, End(1.92, shape.SOFT_NOSE, 0.18, 0.14, 0.32), End(-1.76, shape.HATCH_TAIL, 0.25, 0.06, 0.24),
                shape.SCULPTED_SIDE, widths=(0.79, 0.83, 0.815, 0.835, 0.79), sill=0.17,
                shoulder=[(1.92, 0.73), (1.5, 0.815), (0.9, 0.88), (-0.4, 0.92), (-1.76, 0.97)],
                spine=[(1.92, 0.75), (1.55, 0.85), (1.0, 0.93), (-1.76, 0.99)])
    cabin = Cabin(1.04, (0.28, 1.35), (-0.3, 1.405), (-1.25, 1.34), -1.63, (0.67, 0.70, 0.62), quarter=(-1.16, -0.92),
                  pillars=(-0.36,), screen=(0.2, 0.88), lean=0.34, sweeps=(0.22, 0.1))
    car = Car("Fiastro", paint("f0ac08", 0.2), body, cabin)
    car.arches(0.018)
    car.glaze()
    car.paint_cabin(BLACK)
    lamps.cluster(car, car.nose, [(0.38, 0.585), (0.8, 0.63), (0.9, 0.745), (0.44, 0.7)], lamps.TWIN_BEAM, 0.04)
    fit.grille(car, car.nose, across([(0.3, 0.595), (0.36, 0.665)]), rows=1, radius=0.02)
    fit.grille(car, car.nose, across([(0.34, 0.25), (0.45, 0.44), (0.38, 0.49)]), rows=3)
    fit.grille(car, car.nose, [(0.54, 0.27), (0.76, 0.28), (0.77, 0.43), (0.6, 0.39)], depth=0.02)
    lamps.round_lamp(car, car.nose, 0.68, 0.34, 0.032, lamps.MAIN, stand=-0.005)
    fit.badge(car, car.nose, 0.63)
    fit.splitter(car, 0.015, PLASTIC)
    lamps.cluster(car, car.tail, [(0.42, 0.78), (0.88, 0.745), (0.9, 0.915), (0.38, 0.9)], lamps.HOOK, 0.035)
    fit.boot_seam(car, 0.645, 0.77, 0.5)
    fit.reflectors(car, 0.56, 0.47)
    fit.plate_recess(car, 0.53)
    fit.filler_cap(car, -0.86, 0.76)
    fit.badge(car, car.tail, 0.84)
    fit.plate(car, 0.53)
    fit.diffuser(car, 0.6, 0.41, fins=0)
    fit.exhausts(car, 0.31, 0.44, both_sides=False)
    fit.lip_spoiler(car, -1.3, 0.5, 0.035, BLACK, reach=0.14)
    fit.doors(car, 0.72, -0.42)
    fit.bonnet_seam(car, 0.52, 1.66)
    fit.mirrors(car, BLACK)
    fit.skirts(car, PLASTIC, 0.012)
    return car.complete(Wheels(wheels.FIVE_STAR, metal("d8dade"), 0.22, (0.2, 0.2), caliper=matte("55575c")), "9a7a20")


def brisko():
    """A rally hatchback: wide arches, spot lamps, mud flaps and a wing on the roof."""
    body = Body(2.5, End(2.04, shape.BLUNT_NOSE, 0.17, 0.1, 0.24), End(-1.88, shape.HATCH_TAIL, 0.27, 0.04, 0.18),
                shape.SLAB_SIDE, widths=(0.81, 0.85, 0.83, 0.855, 0.81), sill=0.18,
                shoulder=[(2.04, 0.75), (1.5, 0.83), (0.8, 0.88), (-1.88, 0.93)],
                spine=[(2.04, 0.77), (1.5, 0.865), (0.9, 0.92), (-1.88, 0.95)])
    cabin = Cabin(0.92, (0.32, 1.34), (-0.3, 1.38), (-1.25, 1.335), -1.74, (0.72, 0.745, 0.69), quarter=(-1.28, -1.04),
                  pillars=(-0.36,), screen=(0.18, 0.86), lean=0.36, sweeps=(0.16, 0.07), arch=0.1)
    car = Car("Brisko", paint("f0efea", 0.05), body, cabin)
    red, blue = gloss("d81e1e"), gloss("1450b8")
    car.arches(0.055, blend=0.11)
    car.glaze()
    lamps.cluster(car, car.nose, [(0.42, 0.58), (0.8, 0.585), (0.82, 0.7), (0.42, 0.695)], lamps.TWIN_BEAM, 0.015)
    fit.grille(car, car.nose, across([(0.39, 0.58), (0.39, 0.695)]), rows=2, radius=0)
    fit.grille(car, car.nose, across([(0.44, 0.23), (0.4, 0.42)]), rows=2)
    fit.grille(car, car.nose, [(0.53, 0.24), (0.76, 0.24), (0.76, 0.42), (0.5, 0.42)], rows=1)
    fit.grille(car, TOP, [(0.36, 1.3), (0.54, 1.28), (0.52, 1.58), (0.36, 1.62)], rows=3, radius=0, depth=0.015)
    lamps.cluster(car, car.tail, [(0.34, 0.72), (0.84, 0.72), (0.84, 0.87), (0.34, 0.87)], lamps.SPLIT, 0.015)
    fit.diffuser(car, 0.62, 0.46, fins=1)
    car.two_tone(blue, lambda p: 0.2 - p.y * 0.42 - (p.z - 0.18), lambda p: 1.0 - p.z, lambda p: p.x - 0.66,
                 lambda p: p.y + 1.62)
    car.stripe(-0.1, 0.15, blue)
    car.stripe(0.19, 0.25, red)
    for x in (0.12, 0.33):
        lamps.round_lamp(car, car.front, x, 0.52, 0.078, lamps.MAIN, BLACK, stand=0.06)
    fit.splitter(car, 0.05)
    fit.plate(car, 0.58, gloss("f0c818"))
    fit.exhausts(car, 0.35, 0.46, radius=0.055, both_sides=False)
    fit.wing(car, -1.56, 1.37, 0.62, 0.3, finish=blue, plates=red)
    fit.scoop(car, 0.14, 0.15, 0.42, 0.055)
    fit.doors(car, 0.7, -0.42, handle=BLACK)
    fit.roundel(car, 0.2, 0.53, "27", gloss("f0c818"))
    fit.mirrors(car, red)
    fit.skirts(car)
    fit.mud_flaps(car, matte("c01818"))
    return car.complete(Wheels(wheels.RALLY_DISC, WHITE, 0.22, (0.23, 0.23)), "1c3c88")


def dunelle():
    """A small round coupe of the sixties, in mint and cream."""
    body = Body(2.4, End(1.9, shape.ROUND_NOSE, 0.24, 0.05, 0.26), End(-1.98, shape.ROUND_TAIL, 0.27, 0.05, 0.28),
                shape.ROUND_SIDE, widths=(0.75, 0.79, 0.77, 0.8, 0.72), sill=0.19, wings=True, bulge=0.01,
                shoulder=[(1.9, 0.77), (1.3, 0.84), (0.2, 0.83), (-1.1, 0.87), (-1.6, 0.83), (-1.98, 0.76)],
                spine=[(1.9, 0.66), (1.5, 0.79), (0.7, 0.87), (-1.2, 0.89), (-1.65, 0.83), (-1.98, 0.74)])
    cabin = Cabin(0.7, (0.26, 1.25), (-0.22, 1.31), (-0.72, 1.25), -1.42, (0.6, 0.635, 0.54), quarter=(-0.92, -0.66),
                  pillars=(-0.36,), screen=(0.14, 0.74), lean=0.3, sweeps=(0.18, 0.2), arch=0.1)
    car = Car("Dunelle", paint("3cb8a6", 0.15), body, cabin)
    cream = gloss("f4ead0")
    car.arches(0.02)
    car.glaze(CHROME)
    car.paint_cabin(cream)
    fit.grille(car, car.front, across([(0.3, 0.42), (0.38, 0.5), (0.27, 0.59)]), rows=3, bars=CHROME, frame=CHROME,
               radius=0.06)
    lamps.round_lamp(car, car.front, 0.54, 0.64, 0.088, lamps.MAIN)
    lamps.round_lamp(car, car.front, 0.55, 0.47, 0.032, lamps.FRONT_TURN, stand=0.004)
    fit.chrome_bumper(car, car.nose, 0.36)
    lamps.round_lamp(car, car.rear, 0.53, 0.62, 0.062, lamps.BRAKE)
    lamps.round_lamp(car, car.rear, 0.39, 0.61, 0.04, lamps.REAR_TURN)
    lamps.round_lamp(car, car.rear, 0.29, 0.61, 0.028, lamps.REVERSE)
    fit.chrome_bumper(car, car.tail, 0.42)
    fit.plate(car, 0.56, BLACK, matte("e8e8e0"))
    fit.exhausts(car, 0.31, 0.33, 0.41, radius=0.028, both_sides=False)
    car.seam(TOP, [(-0.01, -1.48), (0.4, -1.45), (0.38, -1.74), (-0.01, -1.77)])
    car.inlay(SIDE, [(0.8, 0.62), (-0.8, 0.645), (-0.8, 0.66), (0.8, 0.645)], CHROME, layer=2)
    fit.doors(car, 0.52, -0.42, handle=CHROME)
    fit.bonnet_seam(car, 0.38, 1.68)
    fit.mirrors(car, CHROME)
    rims = Wheels(wheels.EIGHT_PETAL, cream, 0.195, (0.18, 0.18), 0.025, CHROME, matte("55575c"), band=matte("f0ece0"))
    return car.complete(rims, "a85a30")


def marlow():
    """An upright three-box saloon."""
    body = Body(2.7, End(2.14, shape.BLUNT_NOSE, 0.19, 0.1, 0.26), End(-2.3, shape.STEPPED_TAIL, 0.28, 0.07, 0.24),
                shape.SCULPTED_SIDE, widths=(0.82, 0.87, 0.86, 0.87, 0.8), sill=0.17,
                shoulder=[(2.14, 0.74), (1.6, 0.825), (0.8, 0.88), (-1.3, 0.93), (-2.3, 0.93)],
                spine=[(2.14, 0.77), (1.65, 0.86), (0.9, 0.925), (-1.6, 0.98), (-2.3, 0.96)])
    cabin = Cabin(0.92, (0.24, 1.33), (-0.35, 1.385), (-1.02, 1.335), -1.68, (0.71, 0.74, 0.67), quarter=(-1.28, -0.98),
                  pillars=(-0.33,), lean=0.38, sweeps=(0.2, 0.15))
    car = Car("Marlow", paint("1d58c0", 0.55), body, cabin)
    car.arches(0.018)
    car.glaze(CHROME)
    lamps.cluster(car, car.nose, [(0.4, 0.58), (0.82, 0.595), (0.87, 0.705), (0.42, 0.695)], lamps.TWIN_BEAM)
    fit.grille(car, car.nose, across([(0.28, 0.5), (0.35, 0.7)]), rows=4, bars=CHROME, frame=CHROME)
    fit.grille(car, car.nose, across([(0.44, 0.25), (0.38, 0.39)]), rows=1)
    floor = fit.grille(car, car.nose, [(0.52, 0.26), (0.8, 0.27), (0.8, 0.4), (0.47, 0.39)], depth=0.02)
    lamps.lens(car, car.nose, rectangle(0.58, 0.32, 0.76, 0.345), lamps.MAIN, on=floor)
    fit.badge(car, car.nose, 0.61)
    fit.splitter(car, 0.012, PLASTIC)
    lamps.cluster(car, car.tail, [(0.34, 0.745), (0.86, 0.73), (0.9, 0.87), (0.3, 0.87)], lamps.SPLIT)
    car.inlay(car.tail, rectangle(-0.1, 0.825, 0.29, 0.845), CHROME)
    fit.boot_seam(car, 0.6, 0.74, 0.5)
    fit.reflectors(car, 0.54, 0.47)
    fit.filler_cap(car, -1.66, 0.78)
    fit.plate(car, 0.72)
    fit.diffuser(car, 0.62, 0.41, fins=0)
    fit.exhausts(car, 0.335, 0.5, radius=0.034, stretch=1.7)
    fit.doors(car, 0.76, -0.3, -1.14, handle=CHROME)
    fit.bonnet_seam(car, 0.55, 1.97)
    fit.mirrors(car)
    return car.complete(Wheels(wheels.MULTI_SPOKE, metal("d8dade"), 0.228, (0.22, 0.22), caliper=matte("55575c")),
                        "b09870")
