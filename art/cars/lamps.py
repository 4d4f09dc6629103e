"""Lamps. A cluster is a four-cornered housing (inner bottom, outer bottom, outer top, inner top) filled with lenses."""

from finishes import BLACK, BRAKE_LAMP, CHROME, MAIN_LAMP, REVERSE_LAMP, TURN_LAMP, VOID, matte
from mesh import lathe, placed
from outlines import ellipse, rectangle, rounded, within

MAIN = MAIN_LAMP, "Lamp_Main_{S}"
FRONT_TURN = TURN_LAMP, "Lamp_Turn_F{S}"
BRAKE = BRAKE_LAMP, "Lamp_Brake_{S}"
REVERSE = REVERSE_LAMP, "Lamp_Reverse_{S}"
REAR_TURN = TURN_LAMP, "Lamp_Turn_R{S}"

# The lenses of each style of cluster, in the unit square.
TWIN_BEAM = [(MAIN, ellipse(0.27, 0.58, 0.105, 0.27, 10)), (MAIN, ellipse(0.55, 0.58, 0.105, 0.27, 10)),
             (MAIN, rectangle(0.06, 0.08, 0.92, 0.2)), (FRONT_TURN, rectangle(0.76, 0.36, 0.92, 0.82))]
EYEBROW = [(MAIN, [(0.05, 0.68), (0.84, 0.68), (0.8, 0.14), (0.9, 0.14), (0.95, 0.88), (0.05, 0.88)]),
           (MAIN, rectangle(0.3, 0.22, 0.48, 0.52)), (MAIN, rectangle(0.54, 0.22, 0.72, 0.52)),
           (FRONT_TURN, rectangle(0.08, 0.22, 0.24, 0.52))]
BLADE = [(MAIN, [(0.05, 0.12), (0.95, 0.12), (0.95, 0.85), (0.87, 0.85), (0.84, 0.34), (0.05, 0.34)]),
         *((MAIN, rectangle(u, 0.5, u + 0.12, 0.82)) for u in (0.32, 0.49, 0.66)),
         (FRONT_TURN, rectangle(0.08, 0.5, 0.26, 0.8))]
PEARLS = [*((MAIN, ellipse(u, 0.55, 0.06, 0.16, 8)) for u in (0.32, 0.52, 0.72)),
          (MAIN, rectangle(0.12, 0.16, 0.88, 0.23)),
          (FRONT_TURN, rectangle(0.1, 0.38, 0.17, 0.74))]
HOOK = [(BRAKE,
         [(0.04, 0.62), (0.78, 0.62), (0.78, 0.34), (0.5, 0.34), (0.45, 0.1), (0.95, 0.1), (0.95, 0.9), (0.04, 0.9)]),
        (REVERSE, rectangle(0.08, 0.2, 0.38, 0.5)), (REAR_TURN, rectangle(0.45, 0.4, 0.74, 0.56))]
SPLIT = [(BRAKE, rectangle(0.03, 0.46, 0.97, 0.92)), (REVERSE, rectangle(0.05, 0.12, 0.42, 0.36)),
         (REAR_TURN, rectangle(0.47, 0.12, 0.95, 0.36))]
TRIPLE = [*((BRAKE, rectangle(u, 0.28, u + 0.25, 0.92)) for u in (0.05, 0.375, 0.7)),
          (REVERSE, rectangle(0.05, 0.07, 0.3, 0.2)), (REAR_TURN, rectangle(0.375, 0.07, 0.95, 0.2))]
LIGHT_BAR = [(BRAKE, [(0, 0.58), (0.86, 0.58), (0.84, 0.14), (0.97, 0.14), (0.97, 0.88), (0, 0.88)]),
             (REVERSE, rectangle(0.42, 0.18, 0.58, 0.42)), (REAR_TURN, rectangle(0.61, 0.18, 0.81, 0.42))]
ARROWS = [*((BRAKE, [(u, 0.5), (u + 0.14, 0.12), (u + 0.28, 0.12), (u + 0.14, 0.5), (u + 0.28, 0.88), (u + 0.14, 0.88)])
            for u in (0.2, 0.44, 0.68)),
          (REVERSE, rectangle(0.04, 0.14, 0.17, 0.44)), (REAR_TURN, rectangle(0.04, 0.56, 0.17, 0.86))]


def cluster(car, view, housing, lenses, radius=0.025):
    outline = rounded(housing, radius)
    if housing[0][0] == 0:  # a bar that runs on into the other half
        outline = rounded([(-0.1, housing[0][1]), *housing[1:3], (-0.1, housing[3][1])], radius)
    tail_lamp = any(kind is BRAKE for kind, _ in lenses)
    floor = car.recess(view, outline, 0.008, matte("1c0608" if tail_lamp else "14171c"), VOID)
    for (finish, node), shape in lenses:
        car.inlay(view, within(housing, shape), finish, on=floor, node=node)


def lens(car, view, outline, kind, on=None):
    finish, node = kind
    car.inlay(view, outline, finish, on=on, node=node, layer=2)


def round_lamp(car, view, u, v, radius, kind, bezel=CHROME, stand=0.012, core=None):
    """A lamp in a bezel that stands out of the body. A core is a second lamp in its middle."""
    point, normal = car.hit(view, u, v)
    outward = view.outward(point)
    axis = (outward + normal * 0.35).normalized()
    point += axis * (stand + 0.6 * radius * axis.cross(normal).length)
    sides = 14 if radius > 0.05 else 8
    car.add(placed(lathe([(radius * 1.05, -0.16), (radius * 1.17, 0), (radius, 0.004)], bezel, sides), point, axis))
    lenses = [(kind, [(radius, 0.002), (radius * 0.55, radius * 0.16), (0, radius * 0.2)])]
    if core:
        lenses = [(kind, [(radius, 0.002), (radius * 0.6, 0.01)]), (core, [(radius * 0.36, 0.008), (0, 0.012)])]
        car.add(placed(lathe([(radius * 0.6, 0.006), (0, 0.006)], BLACK, sides), point, axis))
    for (finish, node), profile in lenses:
        car.add(placed(lathe(profile, finish, sides), point, axis), node)
