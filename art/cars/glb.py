"""Writes a car as binary glTF. Blender 3.4's exporter scrambles the vertex colours of a mesh of several materials."""

import numpy
from mathutils import Matrix

from finishes import linear
from gltf import Document

TO_GLTF = Matrix(((-1, 0, 0, 0), (0, 0, 1, 0), (0, 1, 0, 0), (0, 0, 0, 1)))  # left, up, forward


class Model(Document):
    def add_node(self, name, pivot, primitives=None):
        """Primitives map a material to the (point, normal, colour) corners of its triangles, in the car's space."""
        position, rotation, _ = (TO_GLTF @ pivot @ TO_GLTF.inverted()).decompose()
        node = {"name": name, "translation": [round(c, 4) for c in position]}
        if rotation.angle > 1e-3:
            node["rotation"] = [*rotation[1:], rotation.w]
        if primitives:
            to_local = TO_GLTF @ pivot.inverted()
            mesh = {"name": name, "primitives": [self._primitive(*item, to_local) for item in primitives.items()]}
            node["mesh"] = self._append("meshes", mesh)
        self._append("nodes", node)

    def _primitive(self, material, corners, to_local):
        turn = to_local.to_3x3()
        loose = [(*(to_local @ point), *(turn @ normal).normalized(), *colour, 1) for point, normal, colour in corners]
        vertices, indices = numpy.unique(numpy.round(loose, 4) + 0.0, axis=0, return_inverse=True)
        positions = vertices[:, :3].astype(numpy.float32)
        return {
            "attributes": {
                "POSITION": self._accessor(positions, "float32", min=positions.min(0).tolist(),
                                           max=positions.max(0).tolist()),
                "NORMAL": self._accessor(vertices[:, 3:6], "float32"),
                "COLOR_0": self._accessor(numpy.round(vertices[:, 6:] * 0xffff), "uint16", normalized=True),
            },
            "indices": self._accessor(indices.ravel(), "uint16"),
            "material": self._once(material, self._material),
        }

    def _material(self, material):
        return self._append("materials", {
            "name": material.name,
            "pbrMetallicRoughness": {"baseColorFactor": [*linear(material.colour), material.alpha],
                                     "metallicFactor": material.metallic, "roughnessFactor": material.roughness},
            "emissiveFactor": linear(material.glow),
            "alphaMode": "BLEND" if material.alpha < 1 else "OPAQUE",
        })
