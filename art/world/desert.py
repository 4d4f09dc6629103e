"""The land around the strip: sand, mesas, a stone arch, rocks and plants."""

import numpy as np

from mesh import Material, Mesh, turned
from paint import grain, mix, noise, ramp, rgb, smoothstep, unit
from road import BARRIER, BEGIN, END, PAINT

SAND_TILE = 24  # m
STRATA_HEIGHT = 130  # m of cliff in one repeat of the rock
ARCH_Z = 610
# The sand's vertices lie ever wider apart away from the road.
COLUMNS = np.array([BARRIER + 0.5, 14, 34, 50, 72, 105, 160, 260, 480, 1000, 2800])
ROWS = np.array([-2800, -1200, -600, -300, -160, BEGIN, *range(0, END + 1, 50), 1600, 1800, 2200, 2900, 4200])
# x, z, half-width, half-length, height
# fmt: off
MESAS = [
    (-265, 470, 62, 95, 112), (-190, 590, 15, 17, 84), (330, 640, 105, 130, 128), (205, 470, 17, 20, 78),
    (-420, 120, 95, 150, 105), (470, 170, 85, 120, 90), (-230, 1010, 48, 70, 135), (-160, 1130, 13, 15, 96),
    (215, 1180, 40, 55, 120), (520, 1150, 130, 160, 170), (-640, 880, 170, 190, 165), (-480, 1620, 170, 130, 205),
    (330, 1800, 120, 110, 190), (150, 1900, 24, 26, 160), (-120, 2250, 130, 100, 185), (950, 750, 200, 260, 150),
    (1000, 1900, 300, 220, 235), (-1250, 1550, 330, 260, 220), (520, 2560, 330, 130, 230), (-800, 2500, 330, 150, 260),
    (-1200, 200, 220, 380, 160), (1400, -100, 260, 420, 190), (-330, -520, 110, 90, 115), (260, -680, 70, 90, 140),
    (-40, -1400, 330, 170, 175), (900, -1050, 260, 190, 180), (-1050, -850, 250, 230, 200),
]
# share of the height, share of the radius, metres of scree per metre of height, depth of the flutes, brightness
MESA_RINGS = [
    (-0.08, 1, 1.05, 0.3, 1), (0.14, 1, 0.48, 0.5, 1), (0.38, 1.04, 0.1, 0.6, 0.95), (0.42, 1, 0, 1, 0.7),
    (0.72, 0.96, 0, 1, 1), (0.75, 0.89, 0, 1, 0.85), (0.96, 0.87, 0, 1, 1), (1, 0.76, 0, 0.7, 1), (1.02, 0, 0, 0, 1),
]
# fmt: on
LEAVES = Material("Leaves", double_sided=True)


def _sand():
    shape = (512, 512)
    _, x = np.indices(shape)
    ripples = np.sin(x * 2 * np.pi * 44 / 512 + 3.2 * grain(shape, 16, 16, 1)) * smoothstep(
        -1, 1, grain(shape, 30, 30, 2)
    )
    sand = mix("#dcae7a", "#c8935f", smoothstep(-1.4, 1.6, grain(shape, 22, 34, 3) + 0.4 * grain(shape, 4, 4, 6)))
    sand *= (1 + 0.06 * ripples + 0.04 * grain(shape, 0.6, 0.6, 4))[..., None]
    return Material("Sand", mix(sand, "#7d5c3c", 0.6 * smoothstep(2.2, 2.9, grain(shape, 1.4, 1.4, 5))))


def _strata():
    shape = (512, 512)
    layers = grain(shape, 150, 7, 1) + 0.55 * grain(shape, 70, 1.4, 2)
    rock = ramp(layers, {-2.4: "#7c3c2e", -0.7: "#9c4c34", 0.6: "#ac5c3c", 1.5: "#ba764e", 2.8: "#d0a078"})
    varnish = 0.2 * smoothstep(0.5, 2, grain(shape, 1.8, 36, 3))
    return Material("Strata", rock * (1 - varnish + 0.03 * grain(shape, 1, 1, 4))[..., None])


def _dunes(x, z):
    rise = smoothstep(34, 170, np.abs(x)) * smoothstep(2800, 1000, np.abs(x))
    return rise * (5 + 7 * noise(x / 90, z / 120, 7, 2))


def ground_height(x, z):
    """The height of the sand as it is drawn, between its vertices."""
    heights = _dunes(*np.meshgrid(np.sign(x) * COLUMNS, ROWS))
    return np.interp(z, ROWS, [np.interp(abs(x), COLUMNS, row) for row in heights])


def _place_sand(model):
    material = _sand()

    def sheet(xs, zs):
        x, z = np.meshgrid(xs, zs)
        tint = mix((1, 1, 1), (0.84, 0.7, 0.62), smoothstep(-0.4, 0.7, noise(x / 60, z / 110, 9)))
        mesh = Mesh("Sand", material)
        mesh.grid(np.stack([x, _dunes(x, z), z], -1), tint, np.stack([x, z], -1) / SAND_TILE, smooth=True)
        model.place(mesh)

    for first in range(0, len(ROWS) - 1, 4):
        sheet(COLUMNS, ROWS[first : first + 5])
        sheet(-COLUMNS[::-1], ROWS[first : first + 5])
    for rows in (ROWS[ROWS <= BEGIN], ROWS[ROWS >= END]):
        sheet([-COLUMNS[0], COLUMNS[0]], rows)


def _mesa(rng, material, half_width, half_length, height):
    sides = 12 if half_width < 30 else 30
    angles = (np.arange(sides) + rng.uniform(-0.35, 0.35, sides)) * 2 * np.pi / sides
    around = np.stack([np.cos(angles), np.zeros(sides), np.sin(angles)], -1)
    outline = 1 + 0.36 * noise(around[:, 0] * 1.5, around[:, 2] * 1.5, rng.integers(1000), 3)
    flutes = rng.uniform(0.02, 0.12, sides) * (-1) ** np.arange(sides)
    skyline = 1 - 0.16 * (noise(around[:, 0] * 1.2, around[:, 2] * 1.2, rng.integers(1000), 1) > 0.1)
    points, colours = [], []
    for level, share, scree, fluting, brightness in MESA_RINGS:
        radius = share * outline * (1 + fluting * flutes + rng.normal(0, 0.015, sides))
        ring = around * radius[:, None] * (half_width, 0, half_length)
        ring += around * (scree * height * (1 + 1.6 * flutes))[:, None]
        ring[:, 1] = height * (
            level * (skyline if level > 0.5 and share else 1) + rng.normal(0, 0.01, sides) * (share > 0)
        )
        points.append(ring)
        colours.append(brightness * (0.92 + 0.9 * fluting * np.minimum(flutes, 0.08) * (1.6 if level > 0.4 else 1)))
    closed = [*range(sides), 0]
    points, colours = np.array(points)[:, closed], np.array(colours)[:, closed, None] * np.ones(3)
    repeats = max(1, round((half_width + half_length) / 50))
    uv = np.stack(np.broadcast_arrays(np.linspace(0, repeats, sides + 1), -points[..., 1] / STRATA_HEIGHT), -1)
    mesh = Mesh("Mesa", material)
    mesh.grid(points, colours, uv)
    return mesh


def _arch(material):
    rng = np.random.default_rng(12)
    sweep, around = np.meshgrid(np.linspace(-0.12, np.pi + 0.12, 19), np.linspace(0, 2 * np.pi, 9), indexing="ij")
    girth = 4.2 + 10 * np.abs(np.cos(sweep)) ** 3 + 2.5 * np.cos(sweep) ** 2 * (sweep < 1.5)
    roughness = rng.normal(1, 0.11, sweep.shape)
    roughness[:, -1] = roughness[:, 0]
    outward, along = girth * roughness * np.cos(around), girth * roughness * np.sin(around) * 1.3
    x, y = (35 + outward) * np.cos(sweep), (29 + outward) * np.sin(sweep) + 4 * np.sin(2 * sweep) * (sweep < np.pi)
    mesh = Mesh("Arch", material)
    mesh.grid(np.stack([x, y, along], -1), uv=np.stack([(x + along) / 70, -y / 60], -1))
    return mesh


def _rock(rng):
    angles, profile = np.linspace(0, 2 * np.pi, 7), ((-0.4, 0.85), (0.45, 1), (1, 0.62), (1.12, 0))
    rings = np.array([[(r * np.cos(a + y), y, 0.8 * r * np.sin(a + y)) for a in angles] for y, r in profile])
    rings[:3] += rng.normal(0, 0.11, rings[:3].shape)
    rings[:, -1] = rings[:, 0]
    mesh = Mesh("Rock", PAINT)
    mesh.grid(rings, rng.choice(["#a86848", "#96583e", "#b47e5a"]))
    return mesh.shade_foot(0.7)


def _cactus(rng, arms):
    mesh, greens = Mesh("Cactus", PAINT), [rgb(c) for c in ("#3f5a2c", "#5c8040", "#6c9048", "#8aa858")]
    mesh.tube([(0, -0.6, 0), (0, 4.5, 0), (0, 4.85, 0), (0, 4.97, 0)], [0.33, 0.34, 0.2, 0], greens, 5, smooth=True)
    for arm in range(arms):
        root, top = rng.uniform(1.6, 2.5), rng.uniform(3.3, 4.2)
        path = turned([(0.1, root, 0), (0.85, root + 0.2, 0), (1, top, 0), (1, top + 0.22, 0)], arm * 360 / arms)
        mesh.tube(path, [0.2, 0.26, 0.23, 0], greens, 4, smooth=True)
    return mesh


def _tuft(rng, root, tip):
    mesh = Mesh("Tuft", LEAVES)
    for blade in range(11):
        lean = rng.uniform(0.15, 1.2)
        corners = turned([(-0.14, -0.1, 0.08), (0.14, -0.1, 0.08), (0, np.cos(lean), np.sin(lean))], blade * 137.5)
        mesh.face(corners, [rgb(root), rgb(root), rgb(tip)], normal=unit(corners[2] + (0, 0.6, 0)))
    return mesh


def _scatter(model, rng, meshes, count, reach, sizes, is_free):
    """Strews meshes over the band `reach` on both sides, most of them near the road and along the raced part of it."""
    while count:
        x = rng.choice([-1, 1]) * (reach[0] + (reach[1] - reach[0]) * rng.random() ** 2)
        z = rng.uniform(-90, 950) if rng.random() < 0.85 else rng.uniform(950, END)
        if is_free(x, z):
            mesh = meshes[rng.integers(len(meshes))]
            model.place(mesh, (x, ground_height(x, z), z), rng.uniform(0, 360), rng.uniform(*sizes))
            count -= 1


def place_desert(model, is_free):
    rng, strata = np.random.default_rng(5), _strata()
    _place_sand(model)
    for x, z, *size in MESAS:
        model.place(_mesa(rng, strata, *size), (x, 0, z))
    model.place(_arch(strata), (0, 0, ARCH_Z), 8)
    rocks = [_rock(rng) for _ in range(3)]
    _scatter(model, rng, rocks, 80, (12, 60), (0.7, 1.9), is_free)
    _scatter(model, rng, rocks, 36, (34, 150), (2.5, 6), is_free)
    _scatter(model, rng, [_cactus(rng, arms) for arms in (1, 2, 2)], 96, (12, 65), (0.8, 1.6), is_free)
    _scatter(
        model,
        rng,
        [_tuft(rng, "#4c5a30", "#a4b468"), _tuft(rng, "#7a5c30", "#e0c078")],
        240,
        (10, 50),
        (1, 1.9),
        is_free,
    )
