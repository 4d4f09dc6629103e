"""Triangles that carry their own normals, and the solids built from them.

Cars are modelled with x to the right, y forward and z up, in metres.
"""

from collections import defaultdict
from dataclasses import dataclass, replace
from math import cos, radians, sin, tau

from mathutils import Matrix, Vector
from mathutils.bvhtree import BVHTree

from finishes import Finish

X, Y, Z = Vector((1, 0, 0)), Vector((0, 1, 0)), Vector((0, 0, 1))


@dataclass(eq=False)
class Face:
    points: list
    normals: list
    finish: Finish
    node: str = "Body"

    @property
    def centre(self):
        return (self.points[0] + self.points[1] + self.points[2]) / 3

    @property
    def normal(self):
        a, b, c = self.points
        return (b - a).cross(c - a).normalized()


def key(point):
    """Equal for points that are the same vertex."""
    return round(point.x, 4), round(point.y, 4), round(point.z, 4)


def skin(polygons, finish, crease=40):
    """Triangulates convex polygons, smoothing their normals by area across edges flatter than crease degrees."""
    areas = [sum(((b - p[0]).cross(c - p[0]) for b, c in zip(p[1:], p[2:])), Vector()) for p in polygons]
    around = defaultdict(list)
    for polygon, area in zip(polygons, areas):
        for vertex in {key(p) for p in polygon}:
            around[vertex].append(area)
    faces = []
    for polygon, area in zip(polygons, areas):
        normals = [sum((a for a in around[key(p)] if a.angle(area, tau) < radians(crease)), Vector()).normalized()
                   for p in polygon]
        for i in range(1, len(polygon) - 1):
            corners = (0, i, i + 1)
            if len({key(polygon[c]) for c in corners}) == 3:
                faces.append(Face([polygon[c] for c in corners], [normals[c] for c in corners], finish))
    return faces


def quads(rows, closed=False):
    """The cells of a grid. They face the viewer who sees each row run to the right and the rows climb."""
    rows = [[Vector(p) for p in (row + row[:1] if closed else row)] for row in rows]
    return [[low[i], low[i + 1], high[i + 1], high[i]] for low, high in zip(rows, rows[1:])
            for i in range(len(low) - 1)]


def loft(rings, finish, crease=40):
    """A closed solid through convex rings, facing outward whichever way they wind."""
    rings = [[Vector(p) for p in ring] for ring in rings]
    polygons = [*quads(rings, closed=True), rings[0][::-1], rings[-1]]
    volume = sum(p[0].dot(b.cross(c)) for p in polygons for b, c in zip(p[1:], p[2:]))
    return skin(polygons if volume > 0 else [p[::-1] for p in polygons], finish, crease)


def box(centre, size, finish, taper=1.0):
    """A box whose top is taper times the size of its bottom."""
    corners = ((-1, -1), (1, -1), (1, 1), (-1, 1))
    rings = [[Vector(centre) + Vector((a * size[0] * scale, b * size[1] * scale, c * size[2])) / 2 for a, b in corners]
             for c, scale in ((-1, 1), (1, taper))]
    return loft(rings, finish)


def lathe(profile, finish, sides=12, crease=40):
    """Turns (radius, height) points about z. A profile that climbs faces outward; one that runs inward faces up."""
    rows = [[(r * cos(tau * i / sides), r * sin(tau * i / sides), h) for i in range(sides)] for r, h in profile]
    return skin(quads(rows, closed=True), finish, crease)


def transformed(faces, matrix):
    turn = matrix.to_3x3().inverted().transposed()
    order = -1 if matrix.is_negative else 1
    return [replace(f, points=[matrix @ p for p in f.points][::order],
                    normals=[(turn @ n).normalized() for n in f.normals][::order]) for f in faces]


def placed(faces, position, axis=Z):
    """Moves a part to a position, with its z along axis."""
    turn = Matrix.Identity(4) if axis == Z else Vector(axis).to_track_quat("Z", "Y").to_matrix().to_4x4()
    return transformed(faces, Matrix.Translation(position) @ turn)


def mirrored(faces):
    return transformed(faces, Matrix.Scale(-1, 4, X))


def flipped(faces):
    return [replace(f, points=f.points[::-1], normals=[-n for n in f.normals[::-1]]) for f in faces]


def lifted(faces, height):
    return [replace(f, points=[p + n * height for p, n in zip(f.points, f.normals)]) for f in faces]


def restyled(faces, finish=None, node=None):
    return [replace(f, finish=finish or f.finish, node=node or f.node) for f in faces]


def ray_tree(faces):
    return BVHTree.FromPolygons([p for f in faces for p in f.points],
                                [(i, i + 1, i + 2) for i in range(0, 3 * len(faces), 3)])
