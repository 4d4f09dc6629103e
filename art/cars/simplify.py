"""Takes out the vertices that carving leaves behind and that shape neither the surface nor its shading."""

from collections import defaultdict
from dataclasses import replace
from math import radians

from mathutils.geometry import barycentric_transform, closest_point_on_tri, intersect_point_line

from mesh import key

MAX_DRIFT = 0.0007  # m, well under the height of an inlay
MAX_TURN = radians(1.5)


def simplified(faces):
    around = defaultdict(list)
    for face in faces:
        if len(set(_keys(face))) == 3:
            for vertex in _keys(face):
                around[face.node, vertex].append(face)
    for node, vertex in list(around):
        collapse = _find_collapse(vertex, around[node, vertex])
        if collapse is None:
            continue
        for face in list(around[node, vertex]):
            for corner in _keys(face):
                around[node, corner].remove(face)
        for face in collapse:
            for corner in _keys(face):
                around[node, corner].append(face)
    return list(dict.fromkeys(face for fan in around.values() for face in fan))


def _keys(face):
    return [key(p) for p in face.points]


def _corner(face, vertex):
    index = _keys(face).index(vertex)
    return face.points[index], face.normals[index]


def _alike(a, b, vertex):
    return a.finish == b.finish and _corner(a, vertex)[1].dot(_corner(b, vertex)[1]) > 0.9999


def _find_collapse(vertex, fan):
    """The faces that can stand in for the fan round a vertex, or None."""
    spokes = defaultdict(list)
    for face in fan:
        for other in _keys(face):
            if other != vertex:
                spokes[other].append(face)
    borders = [other for other, pair in spokes.items() if len(pair) != 2 or not _alike(*pair, vertex)]
    if len(borders) not in (0, 2) or not fan:
        return None
    point = _corner(fan[0], vertex)[0]
    position = {other: _corner(pair[0], other)[0] for other, pair in spokes.items()}
    if borders:
        nearest, share = intersect_point_line(point, *(position[other] for other in borders))
        if not 0 < share < 1 or (nearest - point).length > MAX_DRIFT:
            return None
    for target in sorted(borders or spokes, key=lambda other: (position[other] - point).length):
        faces = _collapse(vertex, target, fan, spokes[target])
        if faces and _keeps_the_look(faces, fan, vertex):
            return faces
    return None


def _collapse(vertex, target, fan, vanishing):
    faces = []
    for face in fan:
        if face in vanishing:
            continue
        donor = next((f for f in vanishing if _alike(f, face, vertex)), None)
        if donor is None:
            return None
        moved = replace(face, points=list(face.points), normals=list(face.normals))
        index = _keys(face).index(vertex)
        moved.points[index], moved.normals[index] = _corner(donor, target)
        if moved.normal.dot(face.normal) < 0.95:
            return None
        faces.append(moved)
    return faces


def _keeps_the_look(faces, fan, vertex):
    point = _corner(fan[0], vertex)[0]
    nearest, face = min(((closest_point_on_tri(point, *f.points), f) for f in faces),
                        key=lambda pair: (pair[0] - point).length)
    blended = barycentric_transform(nearest, *face.points, *face.normals)
    turn = min(blended.angle(_corner(f, vertex)[1], MAX_TURN) for f in fan)
    is_shiny = face.finish.material.roughness < 0.5
    return (nearest - point).length < MAX_DRIFT and turn < MAX_TURN * (1 if is_shiny else 6)
