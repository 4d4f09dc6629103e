"""Cuts outlines into a surface. The pieces keep the surface's normals, so a cut never shows in the reflections."""

from dataclasses import replace
from math import atan2, cos, sin

from mathutils import Vector
from mathutils.geometry import delaunay_2d_cdt

from mesh import X, Y, Z, key, skin
from outlines import bounds, contains

FAR = 6  # m, outside any car


class FlatView:
    """Looks at the car from one direction; outlines are in metres along two axes."""

    def __init__(self, right, up, outward, beyond=-FAR):
        self.right, self.up, self.direction, self.beyond = right, up, outward, beyond

    def project(self, point):
        return point.dot(self.right), point.dot(self.up)

    def outward(self, _point):
        return self.direction

    def reaches(self, point):
        return point.dot(self.direction) > self.beyond

    def ray(self, u, v):
        return self.right * u + self.up * v + self.direction * FAR, -self.direction


class WrapView:
    """Wraps round one end of the car from an upright axis a metre inside it.

    u is the angle from the centre line, about metres along the bumper (the corner is near 0.75); v is height.
    """

    def __init__(self, end):
        self.sign = 1 if end > 0 else -1
        self.axis = end - self.sign

    def project(self, point):
        return atan2(point.x, (point.y - self.axis) * self.sign), point.z

    def outward(self, point):
        return Vector((point.x, point.y - self.axis, 0)).normalized()

    def reaches(self, point):
        return (point.y - self.axis) * self.sign > 0.1

    def ray(self, u, v):
        outward = Vector((sin(u), cos(u) * self.sign, 0))
        return Y * self.axis + Z * v + outward * FAR, -outward


SIDE = FlatView(Y, Z, X, beyond=0.3)
TOP = FlatView(X, Y, Z)


def cut(faces, view, outline):
    """Splits faces along an outline. Returns those inside it and those outside."""
    u0, v0, u1, v1 = bounds(outline)
    inside, outside = [], []
    for face in faces:
        flat = [view.project(p) for p in face.points]
        a0, b0, a1, b1 = bounds(flat)
        apart = a1 < u0 or a0 > u1 or b1 < v0 or b0 > v1
        if apart or not view.reaches(face.centre) or face.normal.dot(view.outward(face.centre)) < 0.01:
            outside.append(face)
            continue
        pieces = list(_pieces(face, flat, outline))
        if len({is_inside for _, is_inside in pieces}) < 2:
            (inside if pieces and pieces[0][1] else outside).append(face)
            continue
        for piece, is_inside in pieces:
            (inside if is_inside else outside).append(piece)
    return inside, outside


def _pieces(face, flat, outline):
    """Yields the triangles into which an outline divides a face, each with whether it is inside."""
    a, b, c = (Vector(p) for p in flat)
    area = (b - a).cross(c - a)
    if abs(area) < 1e-9:
        yield face, contains(outline, *a)
        return
    count = len(outline)
    edges = [(0, 1), (1, 2), (2, 0), *((3 + i, 3 + (i + 1) % count) for i in range(count))]
    points, _, triangles, *_ = delaunay_2d_cdt([a, b, c, *map(Vector, outline)], edges, [], 0, 1e-6, False)

    def weights(p):
        return (b - p).cross(c - p) / area, (c - p).cross(a - p) / area, (a - p).cross(b - p) / area

    def blend(values, p):
        return sum((value * weight for value, weight in zip(values, weights(p))), Vector())

    for triangle in triangles:
        corners = [points[i] for i in (triangle if area > 0 else triangle[::-1])]
        centre = (corners[0] + corners[1] + corners[2]) / 3
        if min(weights(centre)) > 1e-4:
            piece = replace(face, points=[blend(face.points, p) for p in corners],
                            normals=[blend(face.normals, p).normalized() for p in corners])
            yield piece, contains(outline, *centre)


def slice_by(faces, field):
    """Splits faces where a function of position changes sign. Returns the positive side and the negative."""
    sides = [], []
    for face in faces:
        values = [field(p) for p in face.points]
        if min(values) >= 0 or max(values) <= 0:
            sides[min(values) < 0].append(face)
            continue
        for side, sign in zip(sides, (1, -1)):
            corners = []
            for i, j in ((0, 1), (1, 2), (2, 0)):
                if values[i] * sign >= 0:
                    corners.append((face.points[i], face.normals[i]))
                if values[i] * values[j] < 0:
                    t = values[i] / (values[i] - values[j])
                    corners.append((face.points[i].lerp(face.points[j], t), face.normals[i].lerp(face.normals[j], t)))
            for fan in zip(corners[1:], corners[2:]):
                points, normals = zip(corners[0], *fan)
                side.append(replace(face, points=list(points), normals=list(normals)))
    return sides


def rim(faces):
    """The edges round a patch of faces."""
    edges = {(key(a), key(b)): (a, b) for f in faces for a, b in zip(f.points, f.points[1:] + f.points[:1])}
    return [edge for (start, end), edge in edges.items() if (end, start) not in edges]


def sink(faces, view, depth, wall_finish):
    """Pushes faces away from the viewer. Returns them and the walls that join them to where they were."""

    def sunk(point):
        return point - view.outward(point) * depth

    walls = skin([[a, b, sunk(b), sunk(a)] for a, b in rim(faces) if max(a.x, b.x) > 1e-3], wall_finish)
    return [replace(f, points=[sunk(p) for p in f.points]) for f in faces], walls
