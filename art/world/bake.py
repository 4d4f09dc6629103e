"""A small light baker: spot lights, shadows from boxes, and an ambient light that nearby boxes hide."""

from dataclasses import dataclass

import numpy as np

from paint import rgb, smoothstep, unit

OCCLUSION_REACH = 1.3  # m
OCCLUSION_RAYS = 40


@dataclass
class Light:
    position: np.ndarray
    colour: np.ndarray  # what it gives a surface that faces it from 1 m
    axis: np.ndarray
    cone: float  # degrees from the axis to where the light ends


class Baker:
    def __init__(self, ambient):
        self.ambient, self.lights, self.boxes = rgb(ambient), [], []

    def trace(self, origins, directions, reach):
        """The distance to the first box along each ray, at most `reach`. A box that a ray starts in does not count."""
        origins = origins.T.astype(np.float32)
        inverse = 1 / (np.broadcast_to(directions, origins.T.shape).T.astype(np.float32) + 1e-9)
        nearest = np.full(origins.shape[1], reach, np.float32)
        ends = origins + nearest / inverse
        swept_low, swept_high = np.minimum(origins, ends).min(1), np.maximum(origins, ends).max(1)
        for low, high in np.array(self.boxes, np.float32):
            if (low > swept_high).any() or (high < swept_low).any():
                continue
            a, b = (low[:, None] - origins) * inverse, (high[:, None] - origins) * inverse
            enter, leave = np.minimum(a, b).max(0), np.maximum(a, b).min(0)
            np.minimum(nearest, enter, out=nearest, where=(enter > 0) & (enter < leave))
        return nearest

    def light_at(self, points, normals):
        shape = points.shape
        normals = np.broadcast_to(normals, shape).reshape(-1, 3)
        points = points.reshape(-1, 3) + normals * 0.015
        total = self.ambient * (self._openness(points, normals) ** 2 * (1 + 0.35 * normals[:, 1]))[:, None]
        for light in self.lights:
            distance = np.linalg.norm(light.position - points, axis=1)
            toward = unit(light.position - points)
            off_axis = np.degrees(np.arccos(np.clip(-toward @ light.axis, -1, 1)))
            strength = np.maximum((toward * normals).sum(1), 0) / (distance**2 + 0.15)
            strength *= smoothstep(light.cone, light.cone * 0.55, off_axis)
            lit = np.flatnonzero(strength * light.colour.max() > 0.002)
            if len(lit):
                clear = self.trace(points[lit], toward[lit], distance[lit]) > distance[lit] - 0.01
                total[lit] += (strength[lit] * clear)[:, None] * light.colour
        return total.reshape(shape)

    def _openness(self, points, normals):
        turn = np.arange(OCCLUSION_RAYS) * np.pi * (3 - 5**0.5)
        height = np.linspace(-0.98, 0.98, OCCLUSION_RAYS)
        seen, weights = np.zeros((2, len(points)))
        for ray in np.stack(
            [np.cos(turn) * np.sqrt(1 - height**2), height, np.sin(turn) * np.sqrt(1 - height**2)], -1
        ):
            weight = np.maximum(normals @ ray, 0)
            facing = np.flatnonzero(weight)
            if len(facing):
                seen[facing] += weight[facing] * self.trace(points[facing], ray, OCCLUSION_REACH) / OCCLUSION_REACH
            weights += weight
        return seen / weights
