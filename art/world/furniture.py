"""The workshop's furniture. Each piece stands on its origin with its back to a wall at z = 0, and faces -z."""

import numpy as np

from mesh import Material, Mesh
from paint import AMBER, CHALK, rgb

BAKED = Material("Baked", unlit=True)  # takes the room's light into its vertex colours
GLOW = Material("Glow", unlit=True)
GRAPHITE, BLACK, STEEL, RUBBER = "#565a64", "#26272c", "#c4c8d0", "#38383c"
RED, BLUE, WOOD, CARD = "#c42c20", "#2064c0", "#b98650", "#a8804e"


class Piece(Mesh):
    """A mesh that also lists the boxes that cast its shadows."""

    def __init__(self):
        super().__init__("Furniture", BAKED)
        self.blockers = []

    def solid(self, low, high, colour, cell=0.5):
        self.box(low, high, colour, cell)
        self.blockers.append((low, high))

    def panel(self, left, bottom, right, top, z, colour, material=None):
        self.face([(left, bottom, z), (right, bottom, z), (right, top, z), (left, top, z)], colour, material=material)

    def tyre(self, centre, axis, rim=None):
        profile = [(-0.08, 0.2), (-0.125, 0.27), (-0.095, 0.335), (0.095, 0.335), (0.125, 0.27), (0.08, 0.2)]
        self.lathe(centre, axis, profile, rgb(RUBBER) * np.array([0.4, 1.3, 1, 1, 1.3, 0.4])[:, None], 12)
        self.lathe(centre, axis, [(0.08, 0.2), (0.03, 0)], "#101012", 12)
        if rim:
            self.lathe(centre, axis, [(0.1, 0.235), (0.125, 0.2)], rim, 12)
            hub = np.array(centre) + np.array(axis) * 0.12
            for angle in np.arange(7) * 2 * np.pi / 7:
                self.tube([hub, hub + (0.21 * np.cos(angle), 0.21 * np.sin(angle), 0)], 0.024, rim, 3)


def tool_chest(width, colour, with_top=False):
    piece, half = Piece(), width / 2

    def drawers(bottom, top, depth, count):
        piece.solid((-half, bottom, -depth), (half, top, -0.08), rgb(colour) * 0.3)
        edges = np.interp(np.linspace(0, 1, count + 1) ** 0.8, (0, 1), (bottom + 0.03, top - 0.03))
        for low, high in zip(edges, edges[1:]):
            for left, right in ((-half + 0.03, half * 0.3 - 0.015), (half * 0.3 + 0.015, half - 0.03)):
                piece.panel(left, low + 0.012, right, high - 0.012, -depth - 0.015, colour)
                piece.panel(left + 0.05, high - 0.06, right - 0.05, high - 0.03, -depth - 0.035, STEEL)
        piece.box((-half - 0.02, top, -depth - 0.03), (half + 0.02, top + 0.04, -0.06), BLACK)

    drawers(0.16, 1.1, 0.75, 5)
    if with_top:
        drawers(1.14, 1.68, 0.55, 3)
    for x in (0.15 - half, half - 0.15):
        piece.lathe((x - 0.03, 0.08, -0.65), (1, 0, 0), [(0, 0), (0, 0.08), (0.06, 0.08), (0.06, 0)], BLACK, 6)
    return piece


def cabinets(count, height, colour, top=None):
    piece, half = Piece(), count * 0.4
    piece.solid((-half, 0, -0.65), (half, height, 0), BLACK)
    for index, left in enumerate(np.arange(count) * 0.8 - half):
        piece.box((left + 0.02, 0.12, -0.68), (left + 0.78, height - 0.03, -0.65), colour, 0.8)
        grip = left + (0.1 if index % 2 else 0.67)
        piece.panel(grip, height * 0.5, grip + 0.03, height * 0.5 + 0.3, -0.7, AMBER)
    if top:
        piece.solid((-half - 0.04, height, -0.75), (half + 0.04, height + 0.06, 0), top, 0.4)
    return piece


def _rack(width, levels, colour):
    piece, half = Piece(), width / 2
    for x in (-half, half):
        for z in (-0.75, -0.1):
            piece.box((x - 0.04, 0, z - 0.04), (x + 0.04, levels[-1] + 0.8, z + 0.04), BLACK, 0.9)
    for y in levels:
        piece.solid((-half, y - 0.09, -0.76), (half, y, -0.08), colour, 0.8)
    return piece


def tyre_rack(seed):
    rng, levels = np.random.default_rng(seed), (0.25, 1.2, 2.15)
    piece = _rack(2.6, levels, AMBER)
    for y in levels:
        for x in np.arange(-1.05, 1.1, 0.3)[: rng.integers(6, 9)]:
            piece.tyre((x, y + 0.33, -0.5), (1, 0, 0))
        piece.blockers.append(((-1.15, y, -0.7), (0.6, y + 0.6, -0.25)))
    return piece


def shelves(seed):
    rng, levels = np.random.default_rng(seed), (0.2, 0.95, 1.7, 2.45)
    piece = _rack(2.4, levels, GRAPHITE)
    for y in levels:
        x = -1.1
        while x < 0.65:
            width = rng.uniform(0.3, 0.55)
            if rng.random() < 0.65:
                height = rng.uniform(0.25, 0.5)
                piece.box((x, y, -0.72), (x + width, y + height, -0.2), rng.choice([CARD, CARD, RED, BLUE, BLACK]))
                piece.panel(x + 0.06, y + height * 0.5, x + 0.2, y + height * 0.8, -0.735, CHALK)
            else:
                piece.include(cans(rng.integers(100), 2), (x + 0.08, y, -0.2))
            x += width + 0.07
    return piece


def cans(seed, count):
    rng, piece = np.random.default_rng(seed), Piece()
    for index in range(count):
        height, radius = rng.uniform(0.18, 0.34), rng.uniform(0.05, 0.08)
        profile = [(0, radius), (height * 0.75, radius), (height * 0.85, 0.025), (height, 0.025)]
        piece.lathe(
            (index * 0.19, 0, -rng.uniform(0.3, 0.5)), (0, 1, 0), profile, rng.choice([RED, AMBER, CHALK, BLUE]), 6
        )
    return piece


def tyre_stack(count):
    piece = Piece()
    for index in range(count):
        piece.tyre((0.03 * np.sin(index * 2.4), 0.125 + index * 0.25, -0.5), (0, 1, 0))
    piece.blockers.append(((-0.26, 0, -0.76), (0.26, count * 0.25, -0.24)))
    return piece


def show_wheel(rim):
    piece = Piece()
    piece.tyre((0, 0, -0.14), (0, 0, -1), rim)
    piece.blockers.append(((-0.26, -0.28, -0.22), (0.26, 0.26, -0.02)))
    return piece


def drum(colour):
    piece = Piece()
    profile = [
        (0, 0.3),
        (0.3, 0.3),
        (0.32, 0.32),
        (0.34, 0.3),
        (0.58, 0.3),
        (0.6, 0.32),
        (0.62, 0.3),
        (0.92, 0.3),
        (0.9, 0.27),
        (0.9, 0),
    ]
    piece.lathe((0, 0, -0.45), (0, 1, 0), profile, [rgb(CHALK if ring in (3, 4) else colour) for ring in range(10)])
    piece.blockers.append(((-0.24, 0, -0.69), (0.24, 0.88, -0.21)))
    return piece


def nitrous_bottles():
    piece = Piece()
    for x in (-0.3, 0, 0.3):
        profile = [
            (0, 0.13),
            (0.7, 0.13),
            (0.71, 0.13),
            (0.95, 0.13),
            (0.96, 0.13),
            (1.2, 0.13),
            (1.33, 0.04),
            (1.46, 0.04),
        ]
        piece.lathe(
            (x, 0, -0.25), (0, 1, 0), profile, [rgb(c) for c in (BLUE, BLUE, CHALK, CHALK, BLUE, BLUE, BLUE, STEEL)], 8
        )
    piece.blockers.append(((-0.4, 0, -0.34), (0.4, 1.2, -0.16)))
    return piece


def cone():
    piece, orange = Piece(), rgb("#f06014")
    piece.box((-0.19, 0, -0.69), (0.19, 0.04, -0.31), orange)
    profile = [(y, 0.14 - 0.18 * y) for y in (0.04, 0.3, 0.31, 0.44, 0.45, 0.65)]
    piece.lathe((0, 0, -0.5), (0, 1, 0), profile, [orange, orange, rgb(CHALK), rgb(CHALK), orange, orange], 8)
    return piece


def engine_on_stand():
    piece = Piece()
    for x in (-0.35, 0.35):
        piece.box((x - 0.04, 0, -1.2), (x + 0.04, 0.1, -0.3), RED)
    piece.box((-0.35, 0.02, -0.42), (0.35, 0.09, -0.32), RED)
    piece.box((-0.05, 0.09, -0.42), (0.05, 1, -0.32), RED)
    piece.solid((-0.22, 0.65, -1.15), (0.22, 1.1, -0.42), "#8c9098")
    for side in (-1, 1):
        piece.tube([(side * 0.25, 1.12, z) for z in (-1.14, -1.13, -0.46, -0.45)], [0, 0.17, 0.17, 0], AMBER, 6)
        for z in np.arange(-1.05, -0.5, 0.16):
            piece.tube([(side * 0.3, 1, z), (side * 0.5, 0.92, z), (side * 0.55, 0.65, z)], 0.035, STEEL)
    piece.box((-0.13, 1.1, -1.05), (0.13, 1.42, -0.55), STEEL)
    for y, radius in ((0.78, 0.13), (1.28, 0.09)):
        piece.lathe((0, y, -1.05), (0, 0, -1), [(0, radius), (0.16, radius), (0.16, 0)], BLACK, 8, smooth=False)
    return piece


def lift_with_covered_car():
    piece, deck, middle = Piece(), 1.7, -1.4
    for x in (-2.3, 2.3):
        for z in (middle - 1.15, middle + 1.15):
            piece.solid((x - 0.1, 0, z - 0.1), (x + 0.1, 2.7, z + 0.1), AMBER)
            piece.box((x - 0.22, 0, z - 0.22), (x + 0.22, 0.05, z + 0.22), BLACK)
        piece.box((x - 0.08, deck - 0.2, middle - 1.05), (x + 0.08, deck - 0.04, middle + 1.05), BLACK)
    for side in (-1, 1):
        piece.solid(
            (-2.45, deck - 0.13, middle + side * 0.75 - 0.25), (2.45, deck, middle + side * 0.75 + 0.25), GRAPHITE, 0.7
        )
        for x in (-1.3, 1.3):
            piece.tyre((x, deck + 0.33, middle + side * 0.72), (0, 0, side), STEEL if side < 0 else None)
    xs = np.linspace(-2.15, 2.15, 29)
    roof = np.interp(
        xs, [-2.15, -2, -1.4, -0.75, -0.1, 0.65, 1.5, 2, 2.15], [0.45, 0.68, 0.84, 0.9, 1.27, 1.3, 0.98, 0.94, 0.5]
    )
    sections = []
    for x, top in zip(xs, roof):
        width, belt = 0.92 * (1 - (abs(x) / 2.15) ** 10), min(top - 0.06, 0.84)
        hem = 0.27 + 0.2 * np.exp(-(((abs(x) - 1.3) / 0.35) ** 2))
        half = [
            (hem, width * (1 + 0.035 * np.sin(x * 14))),
            (belt - 0.1, width),
            (belt, width * 0.88),
            (top - 0.04, width * 0.6),
            (top, 0.15 * width),
        ]
        sections.append([(x, deck + y, middle + z) for y, z in [(y, -z) for y, z in half] + half[::-1]])
    piece.grid(np.swapaxes(sections, 0, 1), "#a02820", smooth=True)
    piece.blockers.append(((-1.9, deck + 0.3, middle - 0.7), (1.9, deck + 0.6, middle + 0.7)))
    return piece
