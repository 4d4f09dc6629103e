"""Writes placed meshes as binary glTF. Nodes that place the same mesh share its data."""

import io

import numpy as np

from gltf import Document
from mesh import COLOUR, NORMAL, POSITION, UV
from paint import to_image

MIRROR = np.array([-1, 1, 1])  # glTF is right-handed: its x is the game's -x
LINEAR, TRILINEAR, REPEAT, CLAMP = 9729, 9987, 10497, 33071


class Model(Document):
    def __init__(self):
        super().__init__(extensionsUsed=["KHR_materials_unlit"])

    def place(self, mesh, at=(0, 0, 0), yaw=0, scale=1):
        half_turn = -np.radians(yaw) / 2
        self._append(
            "nodes",
            {
                "name": mesh.name,
                "mesh": self._once(mesh, self._mesh),
                "translation": np.round(MIRROR * at, 3).astype(float).tolist(),
                "rotation": [0, round(np.sin(half_turn), 7), 0, round(np.cos(half_turn), 7)],
                "scale": [round(scale, 3)] * 3,
            },
        )

    def _mesh(self, mesh):
        primitives = [self._primitive(material, vertices) for material, vertices in mesh.parts().items()]
        return self._append("meshes", {"name": mesh.name, "primitives": primitives})

    def _primitive(self, material, loose):
        loose = np.round(loose, 4) + 0.0
        if material.unlit:
            loose[:, NORMAL] = (0, 1, 0)  # unused, and equal normals let more vertices merge
        vertices, indices = np.unique(loose, axis=0, return_inverse=True)
        positions = (vertices[:, POSITION] * MIRROR).astype(np.float32)
        colours = np.pad(np.clip(vertices[:, COLOUR], 0, 1), ((0, 0), (0, 1)), constant_values=1)
        attributes = {
            "POSITION": self._accessor(
                positions, "float32", min=positions.min(0).tolist(), max=positions.max(0).tolist()
            ),
            "NORMAL": self._accessor(vertices[:, NORMAL] * MIRROR, "float32"),
            "COLOR_0": self._accessor(np.round(colours * 65535), "uint16", normalized=True),
        }
        if material.picture is not None:
            attributes["TEXCOORD_0"] = self._accessor(vertices[:, UV], "float32")
        return {
            "attributes": attributes,
            "indices": self._accessor(indices.ravel(), "uint16" if len(vertices) < 65535 else "uint32"),
            "material": self._once(material, self._material),
        }

    def _material(self, material):
        surface = {"metallicFactor": 0, "roughnessFactor": material.roughness}
        if material.picture is not None:
            surface["baseColorTexture"] = {"index": self._texture(material)}
        entry = {"name": material.name, "pbrMetallicRoughness": surface, "doubleSided": material.double_sided}
        if material.unlit:
            entry["extensions"] = {"KHR_materials_unlit": {}}
        return self._append("materials", entry)

    def _texture(self, material):
        jpeg = io.BytesIO()
        to_image(material.picture).save(jpeg, "JPEG", quality=material.quality, subsampling=0, optimize=True)
        wrap = REPEAT if material.repeats else CLAMP
        return self._append(
            "textures",
            {
                "source": self._append("images", {"mimeType": "image/jpeg", "bufferView": self._view(jpeg.getvalue())}),
                "sampler": self._append(
                    "samplers", {"magFilter": LINEAR, "minFilter": TRILINEAR, "wrapS": wrap, "wrapT": wrap}
                ),
            },
        )
