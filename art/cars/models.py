"""Builds the cars' models. Names after -- choose some of them."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))

import export
from catalogue import ASSETS, DESIGNS, arguments


def main():
    folder = ASSETS / "models/cars"
    folder.mkdir(parents=True, exist_ok=True)
    for name in arguments() or DESIGNS:
        triangles = export.write(DESIGNS[name](), folder / f"{name}.glb")
        print(f"{name}: {triangles} triangles")


main()
