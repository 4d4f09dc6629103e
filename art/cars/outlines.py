"""Profile curves and the flat outlines that are projected onto a body. An outline is a list of (u, v)."""

from bisect import bisect_right
from math import cos, sin, tau

from mathutils import Vector


def lerp(a, b, share):
    return a + (b - a) * share


def ramp(low, high, value):
    """0 at low, 1 at high, eased in between."""
    share = min(1, max(0, (value - low) / (high - low)))
    return share * share * (3 - 2 * share)


def steps(first, last, count):
    """The count + 1 ends of count equal steps."""
    return [lerp(first, last, i / count) for i in range(count + 1)]


class Curve:
    """A smooth function through points that never overshoots them (a monotone cubic)."""

    def __init__(self, points):
        self.xs, self.ys = zip(*sorted(points))
        chords = [(self.ys[i + 1] - self.ys[i]) / (self.xs[i + 1] - self.xs[i]) for i in range(len(self.xs) - 1)]
        inner = [2 * a * b / (a + b) if a * b > 0 else 0 for a, b in zip(chords, chords[1:])]
        self.slopes = [chords[0], *inner, chords[-1]]

    def __call__(self, x):
        x = min(self.xs[-1], max(self.xs[0], x))
        i = min(bisect_right(self.xs, x), len(self.xs) - 1) - 1
        span = self.xs[i + 1] - self.xs[i]
        t = (x - self.xs[i]) / span
        bend = t * (1 - t) * span * ((1 - t) * self.slopes[i] - t * self.slopes[i + 1])
        return lerp(self.ys[i], self.ys[i + 1], t * t * (3 - 2 * t)) + bend


def ellipse(u, v, radius, height=None, sides=12):
    return [(u + radius * cos(tau * i / sides), v + (height or radius) * sin(tau * i / sides)) for i in range(sides)]


def rectangle(u0, v0, u1, v1):
    return [(u0, v0), (u1, v0), (u1, v1), (u0, v1)]


def across(half):
    """The symmetric outline whose right half is given."""
    return [*half, *((-u, v) for u, v in reversed(half) if u > 0)]


def rounded(outline, radius, segments=2):
    """The outline with its marked corners rounded off."""
    points = [Vector(p) for p in outline]
    result = []
    for before, corner, after in zip(points[-1:] + points, points, points[1:] + points[:1]):
        if (corner - before).angle(after - corner, 0) < 0.4:
            result.append(corner)
            continue
        start, end = (corner.lerp(p, min(0.45, radius / (p - corner).length)) for p in (before, after))
        result += [start.lerp(corner, t).lerp(corner.lerp(end, t), t) for t in steps(0, 1, segments)]
    return [tuple(p) for p in result]


def stroke(path, width, closed=False):
    """The outline of a line drawn along a path."""
    points = [Vector(p) for p in path]
    padded = [points[-1], *points, *points[:2]] if closed else [points[0], *points, points[-1]]
    left, right = [], []
    for before, point, after in zip(padded, padded[1:], padded[2:]):
        legs = [leg.normalized() for leg in (point - before, after - point) if leg.length > 0]
        along = (legs[0] + legs[-1]).normalized()
        side = Vector((-along.y, along.x)) * (width / 2 / max(0.5, along.dot(legs[0])))
        left.append(tuple(point + side))
        right.append(tuple(point - side))
    return left + right[::-1]


def contains(outline, u, v):
    inside = False
    for (u0, v0), (u1, v1) in zip(outline, outline[1:] + outline[:1]):
        if (v0 > v) != (v1 > v) and u < lerp(u0, u1, (v - v0) / (v1 - v0)):
            inside = not inside
    return inside


def bounds(outline):
    us, vs = zip(*outline)
    return min(us), min(vs), max(us), max(vs)


def within(quad, points):
    """Maps points of the unit square into a four-cornered outline."""
    a, b, c, d = (Vector(p) for p in quad)
    return [tuple(a.lerp(b, s).lerp(d.lerp(c, s), t)) for s, t in points]


# Each glyph is pen strokes between the keys of a number pad.
GLYPHS = {
    "A": "1793 46", "B": "178541 4631", "C": "9713", "D": "178621 ", "E": "9713 45", "F": "971 45", "G": "971365",
    "H": "17 39 46", "I": "28", "K": "17 943", "L": "713", "M": "17593", "N": "1739", "O": "17931", "Q": "17931 53",
    "R": "17964 53", "S": "974631", "T": "79 28", "U": "7139", "V": "729", "W": "71539", "Y": "759 52", "Z": "7913",
    "2": "796413", "3": "7931 46", "7": "792",
}


def lettering(text, height):
    """The pen strokes of a text centred on the origin."""
    pitch, width = height * 0.82, height * 0.52
    for place, glyph in enumerate(text):
        centre = (place - (len(text) - 1) / 2) * pitch
        for keys in GLYPHS[glyph].split():
            yield [(centre + ((int(k) - 1) % 3 - 1) * width / 2, ((int(k) - 1) // 3 - 1) * height / 2) for k in keys]
