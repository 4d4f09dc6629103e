"""Bakes occlusion into a finished car and writes it as a .glb."""

from collections import defaultdict
from math import cos, pi, sin, sqrt

from mathutils import Matrix, Vector

import glb
from finishes import GLASS, linear
from mesh import key, mirrored, ray_tree
from outlines import lerp

OCCLUSION_REACH = 0.45  # m
RAY_COUNT = 40
GOLDEN_ANGLE = pi * (3 - sqrt(5))
RAYS = [Vector((sqrt(share) * cos(i * GOLDEN_ANGLE), sqrt(share) * sin(i * GOLDEN_ANGLE), sqrt(1 - share)))
        for i in range(RAY_COUNT) for share in [(i + 0.5) / RAY_COUNT]]


def write(car, path):
    """Returns the number of triangles written."""
    model = glb.Model()
    faces = [f for f in car.faces() if len({key(p) for p in f.points}) == 3]
    nodes = defaultdict(list)
    for face in faces:
        nodes[face.node].append(face)

    # Paint is shaded by the bare body alone: small parts would blotch its long triangles.
    bare = ray_tree(car.bare + mirrored(car.bare))
    whole = ray_tree([f for f in faces if f.finish != GLASS])
    for name, group in sorted(nodes.items()):
        if name.startswith(("Glass", "Lamp")):
            light = _unshaded
        elif name.startswith("Wheel"):
            light = _occlusion(ray_tree(group), ray_tree(group), ground=False)  # it turns
        else:
            light = _occlusion(bare, whole, ground=True)
        model.add_node(name, car.pivots.get(name) or _pivot(name, group), _primitives(group, light))

    markers = {**car.markers, **{f"Exhaust_{i}": p for i, p in enumerate(car.exhausts)}}
    for name, position in markers.items():
        model.add_node(name, Matrix.Translation(position))
    model.save(path)
    return len(faces)


def _unshaded(_face, _point, _normal):
    return 1


def _occlusion(for_paint, for_rest, ground):
    known = {}

    def light(face, point, normal):
        glossy = face.finish.material.name in ("Paint", "Gloss")
        vertex = glossy, key(point), key(normal)
        if vertex not in known:
            tree, turn = for_paint if glossy else for_rest, normal.to_track_quat("Z", "Y")
            origin, blocked = point + normal * 0.012, 0
            for ray in RAYS:
                direction = turn @ ray
                distance = tree.ray_cast(origin, direction, OCCLUSION_REACH)[3] or OCCLUSION_REACH
                if ground and direction.z < 0:
                    distance = min(distance, origin.z / -direction.z)
                blocked += 1 - (distance / OCCLUSION_REACH) ** 2
            known[vertex] = lerp(1, 0.25, blocked / RAY_COUNT)
        return known[vertex]

    return light


def _pivot(name, faces):
    if name in ("Body", "Interior"):
        return Matrix.Identity(4)
    axes = zip(*(p for f in faces for p in f.points))
    return Matrix.Translation([(min(axis) + max(axis)) / 2 for axis in axes])


def _primitives(faces, light):
    primitives = defaultdict(list)
    for face in faces:
        tint = Vector(linear(face.finish.tint))
        primitives[face.finish.material] += [(p, n, tint * light(face, p, n))
                                             for p, n in zip(face.points, face.normals)]
    return primitives
