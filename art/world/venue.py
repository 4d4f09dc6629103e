"""What people built beside the road. Each piece stands on its origin and faces -z."""

import numpy as np

from desert import LEAVES
from mesh import Material, Mesh, turned
from paint import AMBER, CHALK, INK, rgb, unit
from road import BARRIER, PAINT
from signs import SIGNS, add_sign, sign_uv, sponsor

GLOW = Material("Glow", unlit=True)
STEEL, DARK_STEEL, CONCRETE, RED, GLASS = "#b4b2b0", "#34363c", "#c4b8a8", "#c23a24", "#27455c"
SHIRTS = ["#e23b2a", "#f4b41e", CHALK, "#2a78d0", "#19a08c", "#f07820", "#2a2c34", "#e86a9a", CHALK, "#7cc4e8"]
SKINS = ["#f0c09a", "#d9a070", "#b0764c", "#7a4c30"]
HAIR = ["#2a1c14", "#2a1c14", "#5a3818", "#c89c50", RED, CHALK]
STAND_LENGTH = 22  # m


def _truss(mesh, start, end, width, bays, colour):
    """Four chords, braced on the two sides that face along the road."""
    start, end = np.array(start, float), np.array(end, float)
    across = np.cross(unit(end - start), (0, 0, 1)) * width / 2
    for depth in ((0, 0, -width / 2), (0, 0, width / 2)):
        for side in (across, -across):
            mesh.tube([start + side + depth, end + side + depth], 0.09, colour)
        knots = [start + (end - start) * bay / bays + across * (-1) ** bay + depth for bay in range(bays + 1)]
        for pair in zip(knots, knots[1:]):
            mesh.tube(pair, 0.055, colour, 3)


def _gantry(name, words, colour):
    mesh = Mesh(name, PAINT)
    for x in (-8.6, 8.6):
        mesh.box((x - 0.85, 0, -0.85), (x + 0.85, 1.2, 0.85), CONCRETE)
        _truss(mesh, (x, 1.2, 0), (x, 7.7, 0), 1.1, 6, colour)
    _truss(mesh, (-9.2, 7.1, 0), (9.2, 7.1, 0), 1.1, 16, colour)
    add_sign(mesh, words, (0, 6.25, 0), 13.6, 1.7, depth=1.5, back="RED MESA DRAGWAY")
    mesh.box((-6.9, 6.13, -0.8), (6.9, 6.25, 0.8), AMBER)
    for x in (-5, -1.7, 1.7, 5):
        mesh.box((x - 0.4, 7.95, -0.9), (x + 0.4, 8.35, -0.5), DARK_STEEL)
        _lit_panel(mesh, x - 0.33, 8.01, x + 0.33, 8.29, -0.96, "#fff0cc")
    return mesh


def _lit_panel(mesh, left, bottom, right, top, z, colour):
    mesh.face([(left, bottom, z), (right, bottom, z), (right, top, z), (left, top, z)], colour, material=GLOW)


def start_gantry():
    mesh = _gantry("StartGantry", "HOLESHOT", DARK_STEEL)
    # The light tree hangs above the cars, so that one that leaves its lane cannot drive through it.
    mesh.box((-0.08, 5.7, -0.08), (0.08, 6.15, 0.08), DARK_STEEL)
    mesh.box((-0.62, 3.05, -0.15), (0.62, 5.75, 0.15), INK)
    for row, colour in enumerate(["#fff4d8", "#ffae1a", "#ffae1a", "#ffae1a", "#1c6c34", "#7c1812"]):
        for x in (-0.3, 0.3):
            lamp, radius = (x, 5.5 - row * 0.44, -0.15), 0.17 if row else 0.1
            mesh.lathe(lamp, (0, 0, -1), [(0, radius + 0.04), (0.1, radius + 0.04), (0.06, radius)], DARK_STEEL, 10)
            lens = [rgb(colour) * 0.55, rgb(colour)]
            mesh.lathe(lamp, (0, 0, -1), [(0.06, radius), (0.12, 0)], lens, 10, material=GLOW)
    for index, x in ((2, -4), (0, 4)):
        add_sign(mesh, sponsor(index), (x, 5.2, 0), 3.6, 0.9, back=sponsor(index))
    return mesh


def finish_gantry():
    mesh = _gantry("Finish", "FINISH", RED)
    side, lift = BARRIER / 8, 0.02  # the line lies a little above whatever road the game puts it on
    for column, row in np.ndindex(16, 4):
        x, z = column * side - BARRIER, (row - 2) * side
        corners = [(x, lift, z), (x + side, lift, z), (x + side, lift, z + side), (x, lift, z + side)]
        mesh.face(corners, (CHALK, INK)[(column + row) % 2])
    for x in (-8.6, 8.6):
        mesh.tube([(x, 7.7, 0), (x, 11, 0)], 0.05, STEEL)
        for column, row in np.ndindex(6, 4):
            cell = [(column + i, row + j) for i, j in ((0, 0), (1, 0), (1, 1), (0, 1))]
            corners = [(x + 0.45 * i, 9.15 + 0.45 * j - 0.06 * i, 0.2 * np.sin(i * 1.3)) for i, j in cell]
            mesh.face(corners, (CHALK, INK)[(column + row) % 2], material=LEAVES)
    return mesh


def _add_fan(mesh, rng, at, yaw):
    """A cut-out spectator: at the distance of the stands, outline and colour are all that shows."""
    shirt, skin, hair = (rgb(rng.choice(colours)) for colours in (SHIRTS, SKINS, HAIR))
    size = rng.uniform(0.9, 1.15)

    def piece(outline, colours):
        corners = turned([(x * size, y * size, 0) for x, y in outline], yaw) + at
        mesh.face(corners, colours, normal=turned(unit((0, 0.5, -1)), yaw), material=LEAVES)

    piece([(-0.21, 0), (0.21, 0), (0.27, 0.7), (0, 0.82), (-0.27, 0.7)], [shirt * 0.35] * 2 + [shirt] * 3)
    piece([(0, 0.78), (0.13, 0.88), (0.1, 1.07), (-0.1, 1.07), (-0.13, 0.88)], [skin, skin, hair, hair, skin])
    for side in (-1, 1):
        if rng.random() < 0.22:
            piece([(side * 0.14, 0.72), (side * 0.29, 0.62), (side * 0.42, 1.3)], [shirt, shirt, skin])


def stand(seed, side):
    """Terraces under a striped awning. The crowd looks toward the start from the given side (-1 left, 1 right)."""
    rng, mesh, half = np.random.default_rng(seed), Mesh("Stand", PAINT), STAND_LENGTH / 2
    rows, rise, tread, wall = 6, 0.62, 1.0, 1.6
    steps = [(0, 0)] + [(wall + row * rise, (row + edge) * tread) for row in range(rows) for edge in (0, 1)]
    top, back = steps[-1][0] + 1.1, rows * tread
    steps += [(top, back), (top, back + 0.2), (0, back + 0.2)]
    mesh.grid([[(-half, y, z), (half, y, z)] for y, z in steps], "#5e5a5c")
    for x, order in ((-half, -1), (half, 1)):
        mesh.face(
            [(x, 0, 0), (x, 0, back), (x, top - 1.1, back), (x, top - 1.1, back - tread), (x, wall, 0)][::order],
            CONCRETE,
        )
        mesh.tube([(x, wall + 1, 0), (x, top, back - tread)], 0.06, AMBER, 3)
    for index in range(4):
        add_sign(
            mesh, sponsor(seed * 3 + index), ((index - 1.5) * half / 2, 0.75, -0.2), half / 2, half / 8, depth=0.05
        )
    for row in range(rows):
        for x in np.arange(0.6 - half, half, 0.85):
            if abs(x) > 0.7 and rng.random() < 0.86:
                at = (x + rng.normal(0, 0.12), wall + row * rise + 0.1, (row + 0.35) * tread)
                _add_fan(mesh, rng, at, -side * rng.uniform(22, 55))
    eaves = [(top + 1.5, 1.4), (top + 1.95, 1.5), (top + 2.3, 4), (top + 1.7, back + 0.4)]
    edges = np.linspace(-half, half, 12)
    for stripe, (left, right) in enumerate(zip(edges, edges[1:])):
        mesh.grid([[(left, y, z), (right, y, z)] for y, z in eaves], (RED, CHALK)[stripe % 2], material=LEAVES)
    for x in (-half, 0, half):
        mesh.tube([(x, top - 1, back), (x, top + 1.7, back)], 0.11, DARK_STEEL)
        mesh.tube([(x, top, back), (x, top + 1.85, 1.6)], 0.08, DARK_STEEL, 3)
    return mesh


def lamp_post():
    """Its arm reaches toward -z."""
    mesh = Mesh("LampPost", PAINT)
    mesh.tube([(0, 0, 0), (0, 8.6, 0), (0, 9.4, -0.6), (0, 9.6, -2.2)], [0.17, 0.11, 0.09, 0.07], DARK_STEEL)
    mesh.box((-0.24, 9.52, -3.2), (0.24, 9.7, -2.1), DARK_STEEL)
    mesh.lathe((0, 9.52, -2.7), (0, -1, 0), [(0, 0.36), (0.2, 0)], "#ffe6b0", 4, material=GLOW)
    return mesh


def feather_flag(index):
    mesh = Mesh("Flag", PAINT)
    mesh.tube([(0, 0, 0), (0, 5.6, 0)], 0.045, STEEL, 3)
    bottom_left, bottom_right, _, top_left = sign_uv(sponsor(index))
    shares = np.linspace(0, 1, 4)
    points = np.array(
        [[(0.04, 1.5 + 4 * t, 0), (1.0 - 0.15 * t * t, 1.5 + 3.8 * t, 0.2 * np.sin(6 * t))] for t in shares]
    )
    uv = np.array([[edge + (bottom_right - bottom_left) * t for edge in (top_left, bottom_left)] for t in shares])
    mesh.grid(points, uv=uv, smooth=True, material=SIGNS)
    mesh.grid(points[:, ::-1], uv=uv, smooth=True, material=SIGNS)
    return mesh


def board(key, width, height, clearance):
    mesh = Mesh("Board", PAINT)
    add_sign(mesh, key, (0, clearance, 0), width, height, depth=0.3, back=key)
    for x in (-0.36 * width, 0.36 * width):
        mesh.tube([(x, -0.5, 0), (x, clearance, 0)], 0.05 + 0.012 * width, DARK_STEEL)
    return mesh


def sponsor_bridge(first):
    mesh = Mesh("Bridge", PAINT)
    for x in (-8.4, 8.4):
        mesh.box((x - 0.35, 0, -0.5), (x + 0.35, 8.3, 0.5), CHALK)
    for index, x in enumerate((-4.025, 4.025)):
        add_sign(mesh, sponsor(first + index), (x, 6.2, 0), 8.05, 2, depth=0.7, back=sponsor(first + index))
    return mesh


def bunting():
    mesh = Mesh("Bunting", PAINT)
    for x in (-8, 8):
        mesh.tube([(x, 0, 0), (x, 7.4, 0)], 0.08, CHALK)
    line = [np.array((x, 6.2 + 1.1 * (x / 8) ** 2, 0)) for x in np.linspace(-8, 8, 25)]
    for index, (a, b) in enumerate(zip(line, line[1:])):
        mesh.face([a, (a + b) / 2 + (0, -0.7, 0.2), b], SHIRTS[index % 4], material=LEAVES)
    return mesh


def timing_tower():
    mesh = Mesh("TimingTower", PAINT)
    mesh.box((-2.6, 0, -2.2), (2.6, 7, 2.2), CHALK)
    mesh.box((-3.7, 7, -3.2), (3.7, 8.2, 3.2), RED)
    mesh.lathe((0, 8.2, 0), (0, 1, 0), [(0, 4.2), (2, 4.8)], [rgb(GLASS), rgb("#6f9ab4")], 4, smooth=False)
    mesh.box((-4, 10.2, -3.9), (4, 10.6, 3.9), CHALK)
    for yaw in (0, 90, 180, 270):
        for x in (-1, -0.33, 0.33):
            mesh.tube(turned([(3 * x, 8.2, -3), (3.42 * x, 10.2, -3.42)], yaw), 0.08, CHALK, 3)
        add_sign(mesh, sponsor(1 + yaw // 45), turned((0, 5.2, -2.75), yaw), 4.4, 1.1, yaw)
    add_sign(mesh, "RED MESA DRAGWAY", (0, 10.6, -3.5), 8, 1)
    mesh.tube([(2, 10.6, 1), (2, 15, 1)], [0.08, 0.03], STEEL, 3)
    return mesh.shade_foot(7, 0.7)


def water_tower():
    mesh = Mesh("WaterTower", PAINT)
    tank = [(0, 0), (0.6, 3.4), (2.2, 3.4), (2.21, 3.4), (3.8, 3.4), (3.81, 3.4), (5.4, 3.4), (5.41, 3.7), (7, 0)]
    mesh.lathe(
        (0, 12, 0),
        (0, 1, 0),
        tank,
        [rgb(c) for c in (STEEL, CHALK, CHALK, RED, RED, CHALK, CHALK, RED, RED)],
        10,
        False,
    )
    for yaw in (45, 135, 225, 315):
        mesh.tube(turned([(4.4, -2, 0), (2.8, 12.6, 0)], yaw), 0.2, DARK_STEEL, 3)
        mesh.tube(turned([(4.2, 0, 0), (0, 6, 3.5)], yaw), 0.1, DARK_STEEL, 3)
        mesh.tube(turned([(0, 6, 3.5), (2.85, 12, 0)], yaw), 0.1, DARK_STEEL, 3)
    return mesh


def transporter(index):
    """A team's lorry, side on."""
    mesh = Mesh("Transporter", PAINT)
    add_sign(mesh, sponsor(index), (0, 1.1, 0), 11.2, 2.8, depth=2.5, back=sponsor(index))
    mesh.box((5.9, 0.6, -1.2), (8.3, 2.2, 1.2), CHALK)
    mesh.box((6.6, 2.2, -1.15), (8.1, 3, 1.15), GLASS)
    mesh.box((5.9, 2.2, -1.2), (6.6, 3, 1.2), CHALK)
    mesh.box((5.9, 3, -1.2), (8.15, 3.4, 1.2), CHALK)
    for x in (-4.2, -3, 4.4, 7.3):
        mesh.lathe((x, 0.52, -1.26), (0, 0, 1), [(0, 0), (0, 0.52), (2.52, 0.52), (2.52, 0)], INK, 8, smooth=False)
    return mesh


def end_wall():
    mesh = Mesh("EndWall", PAINT)
    for index, x in enumerate(np.linspace(-7.6, 7.6, 9)[:-1]):
        mesh.box((x, 0, 0), (x + 1.9, 1.3, 1), (RED, CHALK)[index % 2])
    mesh.include(board("RED MESA DRAGWAY", 15, 1.9, 3), (0, 0, 2))
    return mesh
