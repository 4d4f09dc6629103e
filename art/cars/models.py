"""Builds the cars' models. Names after -- choose some of them."""

import sys
from pathlib import Path

sys.path[:0] = [str(folder) for folder in Path(__file__).resolve().parents[:2]]

import export
from catalogue import ASSETS, DESIGNS, chosen


def main():
    folder = ASSETS / "models/cars"
    for name in chosen(DESIGNS):
        triangles = export.write(DESIGNS[name](), folder / f"{name}.glb")
        print(f"{name}: {triangles} triangles")


main()
