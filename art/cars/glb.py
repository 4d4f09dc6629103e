"""Writes binary glTF. Blender 3.4's own exporter scrambles the vertex colours of a mesh with several materials."""

import json
import struct

from mathutils import Matrix

from finishes import linear

TO_GLTF = Matrix(((-1, 0, 0, 0), (0, 0, 1, 0), (0, 1, 0, 0), (0, 0, 0, 1)))  # left, up, forward
FLOAT, UNSIGNED_SHORT = 5126, 5123
VERTEX_BUFFER, INDEX_BUFFER = 34962, 34963


class Document:
    def __init__(self):
        self._nodes, self._meshes, self._materials, self._accessors, self._views = [], [], [], [], []
        self._data = bytearray()

    def add_node(self, name, pivot, primitives=None):
        """Primitives map a material to the (point, normal, colour) corners of its triangles, in the car's space."""
        position, rotation, _ = (TO_GLTF @ pivot @ TO_GLTF.inverted()).decompose()
        node = {"name": name, "translation": [round(c, 4) for c in position]}
        if rotation.angle > 1e-3:
            node["rotation"] = [*rotation[1:], rotation.w]
        if primitives:
            to_local = TO_GLTF @ pivot.inverted()
            node["mesh"] = len(self._meshes)
            self._meshes.append({"name": name, "primitives": [self._primitive(*p, to_local) for p in primitives.items()]})
        self._nodes.append(node)

    def save(self, path):
        header = json.dumps({
            "asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": list(range(len(self._nodes)))}],
            "nodes": self._nodes, "meshes": self._meshes, "materials": [_describe(m) for m in self._materials],
            "accessors": self._accessors, "bufferViews": self._views, "buffers": [{"byteLength": len(self._data)}],
        }, separators=(",", ":")).encode()
        header += b" " * (-len(header) % 4)
        chunks = struct.pack("<I4s", len(header), b"JSON") + header + struct.pack("<I4s", len(self._data), b"BIN") + self._data
        path.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)

    def _primitive(self, material, corners, to_local):
        if material not in self._materials:
            self._materials.append(material)
        turn, vertices, indices = to_local.to_3x3(), {}, []
        for point, normal, colour in corners:
            vertex = (tuple(round(c, 4) for c in to_local @ point), tuple(round(c, 4) for c in (turn @ normal).normalized()),
                      tuple(round(c * 0xffff) for c in (*colour, 1)))
            indices.append((vertices.setdefault(vertex, len(vertices)),))
        points, normals, colours = zip(*vertices)
        extent = {"min": [min(axis) for axis in zip(*points)], "max": [max(axis) for axis in zip(*points)]}
        return {
            "attributes": {"POSITION": self._accessor(points, FLOAT, **extent), "NORMAL": self._accessor(normals, FLOAT),
                           "COLOR_0": self._accessor(colours, UNSIGNED_SHORT, normalized=True)},
            "indices": self._accessor(indices, UNSIGNED_SHORT, INDEX_BUFFER),
            "material": self._materials.index(material),
        }

    def _accessor(self, items, component, target=VERTEX_BUFFER, **extras):
        width = len(items[0])
        packed = b"".join(struct.pack(f"<{width}{'f' if component == FLOAT else 'H'}", *item) for item in items)
        self._views.append({"buffer": 0, "byteOffset": len(self._data), "byteLength": len(packed), "target": target})
        self._data += packed + bytes(-len(packed) % 4)
        self._accessors.append({"bufferView": len(self._views) - 1, "componentType": component, "count": len(items),
                                "type": "SCALAR" if width == 1 else f"VEC{width}", **extras})
        return len(self._accessors) - 1


def _describe(material):
    return {
        "name": material.name,
        "pbrMetallicRoughness": {"baseColorFactor": [*linear(material.colour), material.alpha],
                                 "metallicFactor": material.metallic, "roughnessFactor": material.roughness},
        "emissiveFactor": linear(material.glow),
        "alphaMode": "BLEND" if material.alpha < 1 else "OPAQUE",
    }
