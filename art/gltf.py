"""The binary glTF container, which the cars and the world both fill."""

import json
import struct
from collections import defaultdict

COMPONENT_TYPES = {"uint16": 5123, "uint32": 5125, "float32": 5126}


class Document:
    """Every node is a root of the one scene."""

    def __init__(self, **header):
        self._header, self._tables, self._data, self._indices = header, defaultdict(list), bytearray(), {}

    def save(self, path):
        document = {
            "asset": {"version": "2.0"},
            **self._header,
            "scene": 0,
            "scenes": [{"nodes": list(range(len(self._tables["nodes"])))}],
            "buffers": [{"byteLength": len(self._data)}],
            **self._tables,
        }
        text = json.dumps(document, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self._data), b"BIN") + self._data
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)

    def _append(self, table, entry):
        self._tables[table].append(entry)
        return len(self._tables[table]) - 1

    def _once(self, thing, write):
        if thing not in self._indices:
            self._indices[thing] = write(thing)
        return self._indices[thing]

    def _view(self, data):
        view = self._append("bufferViews", {"buffer": 0, "byteOffset": len(self._data), "byteLength": len(data)})
        self._data += data + bytes(-len(data) % 4)
        return view

    def _accessor(self, values, dtype, **extra):
        return self._append("accessors", {
            "bufferView": self._view(values.astype(dtype).tobytes()),
            "componentType": COMPONENT_TYPES[dtype],
            "count": len(values),
            "type": "SCALAR" if values.ndim == 1 else f"VEC{values.shape[1]}",
            **extra,
        })
