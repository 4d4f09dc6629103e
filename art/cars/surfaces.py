"""The two lofted surfaces of a car, the body and the cabin on top of it. Both build their right half."""

from dataclasses import dataclass
from math import sqrt

from mathutils import Vector

from mesh import Z, quads, ray_tree, skin
from outlines import Curve, lerp, ramp, steps

# The rows of the body's wall, from the sill (0) to the edge of the bonnet and deck (1).
ROWS = (0, 0.12, 0.30, 0.52, 0.73, 0.78, 0.90, 0.97, 1)
# The columns of the top, from the centre line (0) to the edge (1). The close pair carries the bonnet's bulge.
COLUMNS = (0, 0.2, 0.39, 0.46, 0.62, 0.76, 0.89, 1)

# How far each row is drawn in from the widest point, in metres.
SCULPTED_SIDE = (0.035, 0.018, 0.048, 0.028, 0.000, 0.012, 0.040, 0.075, 0.125)
ROUND_SIDE = (0.085, 0.048, 0.018, 0.000, 0.010, 0.017, 0.050, 0.095, 0.150)
SLAB_SIDE = (0.080, 0.048, 0.022, 0.000, 0.014, 0.026, 0.038, 0.054, 0.085)
WEDGE_SIDE = (0.020, 0.030, 0.075, 0.040, 0.000, 0.006, 0.050, 0.085, 0.120)

SOFT_NOSE = (0.040, 0.015, 0.005, 0.000, 0.035, 0.050, 0.105, 0.170, 0.240)
BLUNT_NOSE = (0.035, 0.015, 0.010, 0.000, 0.012, 0.017, 0.035, 0.070, 0.130)
SHARK_NOSE = (0.170, 0.125, 0.075, 0.050, 0.022, 0.015, 0.000, 0.008, 0.050)
ROUND_NOSE = (0.150, 0.080, 0.025, 0.000, 0.015, 0.025, 0.065, 0.120, 0.190)
LOW_NOSE = (0.020, 0.030, 0.035, 0.020, 0.000, 0.008, 0.055, 0.110, 0.170)

STEPPED_TAIL = (0.070, 0.025, 0.000, 0.005, 0.060, 0.062, 0.065, 0.070, 0.105)
ROUND_TAIL = (0.160, 0.085, 0.025, 0.000, 0.020, 0.030, 0.070, 0.120, 0.190)
CUT_TAIL = (0.130, 0.070, 0.025, 0.030, 0.045, 0.042, 0.015, 0.000, 0.025)
HATCH_TAIL = (0.050, 0.015, 0.000, 0.010, 0.045, 0.048, 0.065, 0.085, 0.110)


@dataclass
class End:
    """The nose or the tail."""

    y: float
    profile: tuple
    bottom: float  # height of the lower edge
    sweep: float  # how far the corners fall back from the centre
    corner: float  # radius in plan


@dataclass
class Body:
    wheelbase: float
    nose: End
    tail: End
    side: tuple
    widths: tuple  # half widths at the nose, the front axle, the waist, the rear axle and the tail
    shoulder: list  # (y, z) along the edge of the top
    spine: list  # (y, z) along the centre line
    sill: float = 0.15
    bulge: float = 0.018  # of the middle of the bonnet
    wings: bool = False  # the wings stand above the bonnet, where otherwise it is crowned

    def __post_init__(self):
        self.axle = self.wheelbase / 2
        self.width = Curve(zip((self.nose.y, self.axle, 0, -self.axle, self.tail.y), self.widths))
        self.edge, self._spine = Curve(self.shoulder), Curve(self.spine)
        self.bottom = Curve([(self.nose.y, self.nose.bottom), (self.axle, self.sill), (-self.axle + 0.2, self.sill),
                              (self.tail.y, self.tail.bottom)])

    def faces(self, finish):
        stations = [*self._overhang(self.tail), *steps(-self.axle, self.axle, 12)[1:-1],
                    *self._overhang(self.nose)[::-1]]
        ring = [*((t, self.tail.y) for t in COLUMNS[:-1]), *((1, y) for y in stations),
                *((t, self.nose.y) for t in COLUMNS[-2::-1])]
        wall = [[self._point(t, y, row) for t, y in ring] for row in range(len(ROWS))]
        top = [[self._point(t, y, len(ROWS) - 1) for t in COLUMNS] for y in stations]
        return _square_to_centre_line(skin(quads(wall) + quads(top), finish, crease=70))

    def _overhang(self, end):
        sign = 1 if end.y > 0 else -1
        corner = end.y - sign * end.corner
        return [end.y, *(lerp(end.y, corner, share) for share in (0.2, 0.42, 0.68)),
                *steps(corner, sign * self.axle, 4)]

    def _point(self, t, station, row):
        end, sign = (self.nose, 1) if station > 0 else (self.tail, -1)
        width, length = self.width(station), abs(end.y)
        x, y = t * width, abs(station)

        # The square corner of the grid maps onto a quarter disc.
        p, q = max(0, 1 - (width - x) / end.corner), max(0, 1 - (length - y) / end.corner)
        x -= end.corner * p * (1 - sqrt(1 - q * q / 2))
        y -= end.corner * q * (1 - sqrt(1 - p * p / 2))

        overhang = max(0, (y - self.axle) / (length - self.axle))
        y -= overhang * (end.profile[row] + end.sweep * (x / width) ** 2)
        x *= 1 - self.side[row] / width
        return Vector((x, y * sign, lerp(self.bottom(station), self._top(t, station), ROWS[row])))

    def _top(self, t, station):
        height = lerp(self._spine(station), self.edge(station), ramp(0.25, 0.9, t) if self.wings else t ** 2.2)
        bonnet = ramp(self.nose.y, self.nose.y - 0.55, station) * ramp(0, 0.5, station)
        return height + (self.bulge * bonnet if t < 0.42 else 0)


@dataclass
class Cabin:
    cowl: float  # y where the windscreen meets the bonnet
    brow: tuple  # (y, z) where it meets the roof
    peak: tuple
    crest: tuple  # (y, z) where the roof falls away
    foot: float  # y where the cabin meets the deck
    widths: tuple  # half widths of its base: front, middle, rear
    quarter: tuple  # y of the side glass's rear edge: bottom, top
    pillars: tuple = ()  # y of each pillar that divides the side glass
    screen: tuple = (0.10, 0.84)  # the rear screen's share of the way from crest to foot
    lean: float = 0.42  # inward, per metre of height
    sweeps: tuple = (0.24, 0.14)  # how far the corners of the windscreen and the rear screen fall back
    arch: float = 0.07  # how much the screens bow between their ends

    def stand_on(self, body_faces):
        self._deck = ray_tree(body_faces)
        self._width = Curve(zip((self.cowl, self.peak[0], self.foot), self.widths))
        self.front_z, self.rear_z = self.deck_height(0, self.cowl), self.deck_height(0, self.foot)
        self._roof = Curve([
            (self.cowl, self.front_z),
            (lerp(self.cowl, self.brow[0], 0.78), lerp(self.front_z, self.brow[1], 0.78 + self.arch)),
            self.brow, self.peak, self.crest,
            (lerp(self.foot, self.crest[0], 0.72), lerp(self.rear_z, self.crest[1], 0.72 + self.arch)),
            (self.foot, self.rear_z)])
        front = [lerp(self.cowl, self.brow[0], share) for share in (0, 0.22, 0.44, 0.66, 0.84)]
        rear = [lerp(self.crest[0], self.foot, share) for share in (0.14, 0.32, 0.52, 0.76, 1)]
        self.stations = [*front, *steps(self.brow[0], self.peak[0], 2), *steps(self.peak[0], self.crest[0], 3)[1:],
                         *rear]

    def faces(self, finish):
        rows = [[*(self.roof_point(t, y) for t in (0, 0.35, 0.66, 0.9, 0.97)), *self.side_points(y)]
                for y in self.stations[::-1]]
        return _square_to_centre_line(skin(quads(rows), finish, crease=80))

    def roof_point(self, t, station):
        """t runs from the centre line (0) to the roof's edge (1)."""
        end_z = self.front_z if station > self.peak[0] else self.rear_z
        rise = (self._roof(station) - end_z) / (self.peak[1] - end_z)
        sweep = lerp(-self.sweeps[1], self.sweeps[0], (station - self.foot) / (self.cowl - self.foot))
        x = t * (self._width(station) - self.lean * rise * (self.peak[1] - end_z - 0.06))
        y = station - sweep * t * t
        crown = 0.042 * t * t + 0.03 * t ** 14
        # At its ends the cabin follows the deck; the higher it rises, the more it takes the roof's own crown.
        sag = lerp(self.deck_height(x, y) - self.deck_height(0, station) - 0.006, -crown, min(1, rise * 1.2))
        return Vector((x, y, self._roof(station) + sag))

    def side_points(self, station):
        """The roof's edge, the middle of the side and its base."""
        edge = self.roof_point(1, station)
        width = self._width(station)
        base = Vector((width + 0.004, edge.y, min(edge.z, self.deck_height(width, edge.y)) - 0.006))
        middle = edge.lerp(base, 0.5)
        middle.x += 0.04 * (edge.z - base.z)
        return [edge, middle, base]

    def deck_height(self, x, y):
        x = max(abs(x), 1e-3)
        hit = self._deck.ray_cast(Vector((x, y, 3)), -Z)[0]
        return (hit or self._deck.find_nearest(Vector((x, y, 1)))[0]).z


def _square_to_centre_line(faces):
    """Levels the normals on the centre line, so that the two halves meet without a seam."""
    for face in faces:
        face.normals = [Vector((0, n.y, n.z)).normalized() if p.x < 1e-4 else n
                        for p, n in zip(face.points, face.normals)]
    return faces
