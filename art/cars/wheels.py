"""Tyres and rims. A wheel is built with its outer face at z = 0, looking up, and then stood on its side."""

from dataclasses import dataclass
from math import cos, pi, sin, tau

from mathutils import Matrix, Vector

from car import TYRE_RADIUS
from finishes import CHROME, RUBBER, VOID, Finish, gloss, metal
from mesh import X, lathe, loft, mirrored, placed, quads, skin, transformed
from outlines import lerp, steps

SIDES = 32

# A design is a count and the spokes repeated that often. A spoke is (share of the radius, angle, width) points.
FIVE_STAR = 5, [[(0.14, 0, 0.066), (0.55, 0, 0.052), (1, 0, 0.042)]]
SIX_SPOKE = 6, [[(0.14, 0, 0.044), (0.55, 0, 0.036), (1, 0, 0.040)]]
EIGHT_PETAL = 8, [[(0.16, 0, 0.030), (0.6, 0, 0.030), (1, 0, 0.052)]]
TWIN_FIVE = 5, [[(0.16, s * 0.34, 0.024), (0.55, s * 0.17, 0.019), (1, s * 0.15, 0.017)] for s in (-1, 1)]
FORKED = 5, [[(0.14, 0, 0.046), (0.52, 0, 0.032)], *([(0.46, s * 0.05, 0.021), (1, s * 0.27, 0.017)] for s in (-1, 1))]
MULTI_SPOKE = 14, [[(0.18, 0, 0.018), (1, 0, 0.016)]]
CROSS_LACED = 9, [[(0.2, -s * 0.3, 0.014), (1, s * 0.27, 0.013)] for s in (-1, 1)]
TURBINE = 10, [[(0.16, 0, 0.022), (0.6, 0.26, 0.028), (1, 0.36, 0.036)]]
RALLY_DISC = 10, [[(0.16, 0, 0.032), (0.62, 0, 0.088), (1, 0, 0.05)]]
TRIDENT = 3, [[(0.15, s * 0.6, 0.03), (1, s * 0.46, 0.026)] for s in (-1, 0, 1)]


@dataclass
class Wheels:
    design: tuple
    finish: Finish
    rim: float = 0.235  # radius
    widths: tuple = (0.23, 0.25)  # front, rear
    dish: float = 0.012  # how deep the spokes meet the rim
    lip: Finish = None
    caliper: Finish = gloss("c81818")
    band: Finish = None  # a ring on the sidewall

    def fit(self, car):
        for name, axle, width in (("F", car.body.axle, self.widths[0]), ("R", -car.body.axle, self.widths[1])):
            face = Vector((car.body.width(axle) + car.flare - 0.008, axle, TYRE_RADIUS))
            wheel = placed(self._tyre(width) + self._rim() + self._spokes(), face, X)
            hub = face - X * width / 2
            car.add_lone(wheel, f"Wheel_{name}R")
            car.add_lone(mirrored(wheel), f"Wheel_{name}L")
            car.pivots[f"Wheel_{name}R"] = Matrix.Translation(hub)
            car.pivots[f"Wheel_{name}L"] = Matrix.Translation((-hub.x, hub.y, hub.z))
            car.add(placed(self._caliper(pi if axle > 0 else 0), face, X))

    def _tyre(self, width):
        wall = lerp(self.rim, TYRE_RADIUS, 0.6)
        profile = [(0, -width), (TYRE_RADIUS, -width + 0.02), (TYRE_RADIUS, -0.032), (TYRE_RADIUS - 0.011, -0.011),
                   (wall, 0), (self.rim, -0.008)]
        faces = lathe(profile, RUBBER, SIDES, crease=55)
        if self.band:
            faces += lathe([(wall - 0.006, 0.002), (wall - 0.024, -0.001)], self.band, SIDES)
        return faces

    def _rim(self):
        brake = -self.dish - 0.062
        lip = lathe([(self.rim + 0.003, -0.006), (self.rim - 0.011, 0), (self.rim - 0.022, -self.dish - 0.03)],
                    self.lip or self.finish, SIDES)
        barrel = lathe([(self.rim - 0.012, -self.dish - 0.028), (self.rim - 0.058, brake)], VOID, SIDES // 2)
        disc = lathe([(self.rim - 0.058, brake), (0, brake)], metal("4c4e52"), SIDES // 2)
        hub = lathe([(0.062, brake), (0.052, -0.02), (0.028, -0.018)], self.finish, 10)
        cap = lathe([(0.028, -0.018), (0, -0.006)], CHROME, 10)
        return lip + barrel + disc + hub + cap

    def _spokes(self):
        count, spokes = self.design
        group = [face for spoke in spokes for face in self._spoke(spoke)]
        return [face for i in range(count) for face in transformed(group, Matrix.Rotation(tau * i / count, 4, "Z"))]

    def _spoke(self, points):
        rows = []
        for share, angle, width in points:
            radial, side = Vector((cos(angle), sin(angle), 0)), Vector((-sin(angle), cos(angle), 0)) * width / 2
            centre = radial * share * (self.rim - 0.014)
            centre.z = lerp(-0.024, -self.dish, share) + 0.01 * sin(share * pi)
            depth = Vector((0, 0, -0.028))
            rows.append([centre + side * 1.2 + depth, centre + side * 0.85, centre - side * 0.85,
                         centre - side * 1.2 + depth])
        return skin(quads(rows), self.finish)

    def _caliper(self, angle):
        top, outer = -self.dish - 0.042, self.rim - 0.04
        section = (outer, top - 0.02), (outer, top), (outer - 0.055, top), (outer - 0.055, top - 0.02)
        return loft([[(r * cos(a), r * sin(a), z) for r, z in section] for a in steps(angle - 0.45, angle + 0.45, 2)],
                    self.caliper)
