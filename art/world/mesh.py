"""Meshes in the game's axes (x right, y up, z forward; metres). Corners run anticlockwise, seen from the front."""

from dataclasses import dataclass

import numpy as np

from paint import rgb, unit

WHITE = (1, 1, 1)
POSITION, NORMAL, UV, COLOUR = slice(0, 3), slice(3, 6), slice(6, 8), slice(8, 11)  # the columns of a vertex


@dataclass(eq=False)
class Material:
    name: str
    picture: np.ndarray = None
    roughness: float = 1.0
    unlit: bool = False
    double_sided: bool = False
    repeats: bool = True
    quality: int = 86  # of the JPEG


def turned(points, yaw):
    """Turns points about the vertical; 90 degrees takes +z to +x."""
    c, s = np.cos(np.radians(yaw)), np.sin(np.radians(yaw))
    return np.asarray(points, float) @ np.array([[c, 0, -s], [0, 1, 0], [s, 0, c]])


class Mesh:
    """Loose triangles, sorted by material. Shapes take the mesh's own material unless they name another."""

    def __init__(self, name, material):
        self.name, self.material, self._batches = name, material, {}

    def parts(self):
        """{material: vertices}, three vertices to a triangle. Changes to the arrays change the mesh."""
        self._batches = {material: [np.concatenate(batches)] for material, batches in self._batches.items()}
        return {material: batches[0] for material, batches in self._batches.items()}

    def _add(self, points, triangles, colour, uv, normals, material):
        vertices = np.zeros(points.shape[:-1] + (11,))
        vertices[..., POSITION], vertices[..., COLOUR] = points, rgb(colour)
        vertices[..., UV] = 0 if uv is None else uv
        vertices[..., NORMAL] = 0 if normals is None else normals
        vertices = vertices.reshape(-1, 11)[np.array(triangles)]
        a, b, c = (vertices[:, corner, POSITION] for corner in range(3))
        facing = np.cross(c - a, b - a)
        if normals is None:
            vertices[..., NORMAL] = unit(facing)[:, None]
        has_area = np.linalg.norm(facing, axis=1) > 1e-9
        self._batches.setdefault(material or self.material, []).append(vertices[has_area].reshape(-1, 11))

    def face(self, corners, colour=WHITE, uv=None, normal=None, material=None):
        fan = [(0, i, i + 1) for i in range(1, len(corners) - 1)]
        self._add(np.array(corners, float), fan, colour, uv, normal, material)

    def grid(self, points, colour=WHITE, uv=None, smooth=False, material=None):
        """A sheet through points[row][column]; from its front, columns run to the right and rows run up."""
        points = np.array(points, float)
        rows, columns = points.shape[:2]
        cells = [row * columns + column for row, column in np.ndindex(rows - 1, columns - 1)]
        triangles = [t for i in cells for t in ((i, i + 1, i + columns + 1), (i, i + columns + 1, i + columns))]
        normals = None
        if smooth:
            up, right = np.gradient(points, axis=(0, 1))
            if np.allclose(points[:, 0], points[:, -1]):
                right[:, 0] = right[:, -1] = points[:, 1] - points[:, -2]
            normals = unit(np.cross(up, right))
            normals[np.linalg.norm(normals, axis=-1) < 0.5] = (0, 1, 0)
        self._add(points, triangles, colour, uv, normals, material)

    def box(self, low, high, colour, cell=np.inf, material=None):
        """A box whose sides are cut into squares no larger than `cell`, to carry baked light."""
        low, high = np.array(low, float), np.array(high, float)
        steps = [np.linspace(a, b, max(1, int(np.ceil((b - a) / cell))) + 1) for a, b in zip(low, high)]
        for axis in range(3):
            first, second = (axis + 1) % 3, (axis + 2) % 3
            points = np.zeros((len(steps[second]), len(steps[first]), 3))
            points[..., first], points[..., second] = np.meshgrid(steps[first], steps[second])
            for level, order in ((low[axis], 1), (high[axis], -1)):
                points[..., axis] = level
                if not (axis == 1 and order == 1 and level == 0):  # an underside on the ground is never seen
                    self.grid(points[:, ::order], colour, material=material)

    def tube(self, path, radii, colour, sides=4, smooth=False, material=None):
        """A pipe along a path that lies in one plane. `colour` may hold one colour for each point of the path."""
        path = np.array(path, float)
        along = unit(np.gradient(path, axis=0))
        side = np.linalg.svd(np.vstack([along, [1e-3, 0, 1e-4]]))[2][-1]  # the normal of the path's plane
        self._rings(path, along, side, radii, colour, sides, smooth, material)

    def lathe(self, base, axis, profile, colour, sides=12, smooth=True, material=None):
        """Spins a profile of (distance along the axis, radius) about the axis."""
        distances, radii = np.array(profile, float).T
        along = np.tile(unit(axis), (len(radii), 1))
        side = unit(np.cross(axis, (0, 0, 1) if abs(along[0, 2]) < 0.9 else (1, 0, 0)))
        self._rings(base + along * distances[:, None], along, side, radii, colour, sides, smooth, material)

    def _rings(self, centres, along, side, radii, colour, sides, smooth, material):
        angles = (np.arange(sides + 1)[:, None] + 0.5) * 2 * np.pi / sides
        spokes = np.cos(angles) * side + np.sin(angles) * np.cross(side, along)[:, None]
        colour = rgb(colour)
        points = centres[:, None] + spokes * np.reshape(radii, (-1, 1, 1))
        self.grid(points, colour[:, None] if colour.ndim == 2 else colour, smooth=smooth, material=material)

    def include(self, other, at=(0, 0, 0), yaw=0, scale=1):
        for material, vertices in other.parts().items():
            vertices = vertices.copy()
            vertices[:, POSITION] = turned(vertices[:, POSITION] * scale, yaw) + at
            vertices[:, NORMAL] = turned(vertices[:, NORMAL], yaw)
            self._batches.setdefault(material, []).append(vertices)

    def shade_foot(self, height, darkest=0.55):
        """Darkens the mesh toward the ground, as the ground hides half of the sky there."""
        for vertices in self.parts().values():
            vertices[:, COLOUR] *= np.interp(vertices[:, 1], (0, height), (darkest, 1))[:, None]
        return self
