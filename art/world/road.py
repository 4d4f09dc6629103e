"""The road, its paint and its barriers. Paint is cut into the surface, so nothing lies on anything else."""

import numpy as np

from mesh import Material, Mesh
from paint import AMBER, CHALK, INK, Canvas, grain, mix, rgb, smoothstep

BEGIN, END = -60, 1500  # m along z
LANE, BARRIER = 2.6, 7.0  # m from the centre line
START_LINE = 2.6
PAD_BEGIN, PAD_END = -20, 40  # the concrete launch pad
TILE = 40  # m of road in one repeat of the asphalt
LINES = [(-6.5, -6.3, CHALK), (-0.22, -0.08, AMBER), (0.08, 0.22, AMBER), (6.3, 6.5, CHALK)]
BARRIER_PROFILE = [(7.0, 0), (7.02, 0.14), (7.13, 0.3), (7.18, 0.95), (7.42, 0.95), (7.6, 0)]
BARRIER_TILE = 20  # m

PAINT = Material("Paint")


def _wheel_tracks(x, width):
    return np.exp(-(((np.abs(np.abs(x) - LANE) - 0.78) / width) ** 2))


def _weather(surface, x, seed):
    """Adds stones, stains and the sand that drifts against the barriers."""
    shape = x.shape
    wear = (
        0.085 * grain(shape, 0.6, 0.4, seed)
        + 0.04 * grain(shape, 40, 22, seed + 1)
        + 0.04 * grain(shape, 3, 90, seed + 2)
    )
    drift = smoothstep(6.1, 7.3, np.abs(x) + 0.2 * grain(shape, 14, 12, seed + 3) + 0.08 * grain(shape, 1, 1, seed + 4))
    return mix(surface * (1 + wear[..., None]), "#c99a68", drift * 0.85)


def _asphalt():
    rng = np.random.default_rng(3)
    tar = Canvas((1024, 1024), (-BARRIER, 0, BARRIER, TILE))
    for z in np.arange(3, TILE, 8):
        xs = np.linspace(-7, 7, 40)[rng.integers(0, 14) : rng.integers(24, 41)]
        tar.line(zip(xs, z + np.cumsum(rng.normal(0, 0.14, len(xs)))), 0.035, "#808080")
    for x0, z0, x1, z1 in ((-5.9, 6, -4.3, 13), (0.5, 20, 1.5, 25), (4.2, 29, 6, 37)):
        tar.rect(x0, z0, x1, z1, "#383838")
    x, _ = tar.coordinates()
    rubber = _wheel_tracks(x, 0.36) * (0.62 + 0.14 * grain(x.shape, 1.6, 160, 5))
    surface = mix("#626064", "#1c1b1f", np.clip(rubber + tar.mask(), 0, 1))
    return Material("Asphalt", _weather(surface, x, 10), roughness=0.85, quality=80)


def _launch_pad():
    rng = np.random.default_rng(4)
    size, area = (1024, 2048), (-BARRIER, PAD_BEGIN, BARRIER, PAD_END)
    slabs = Canvas(size, area, "#858180")
    for z in range(PAD_BEGIN, PAD_END, 5):
        for left in np.arange(-7, 7, 3.5):
            tone = int(rng.integers(108, 120))
            slabs.rect(left, z, left + 3.5, z + 5, (tone + 4, tone, tone - 2))
        slabs.rect(-7, z, 7, z + 0.06, "#504c4c")
    for centre in (-LANE, LANE):
        slabs.text("HOLESHOT", centre - 1.9, 5, centre + 1.9, 8.2, "#ddd6c8")
        for side in (-1, 1):
            slabs.line([(centre + side * 1.5, -3.2), (centre + side * 1.5, START_LINE)], 0.07, "#bdb6aa")
    for z in np.arange(PAD_BEGIN, PAD_END, 1.6):
        for side in (-1, 1):
            slabs.polygon(
                [(side * 5.6, z), (side * 6.2, z + 0.7), (side * 6.2, z + 1.4), (side * 5.6, z + 0.7)], "#c8922c"
            )
    x, z = slabs.coordinates()
    clean = 1 - 0.55 * _wheel_tracks(x, 0.42) * smoothstep(-20, -6, z)
    for _ in range(44):  # one burnout or launch each
        begin, length = rng.choice([-14, -1.5, -1.5]) + rng.normal(0, 1.2), rng.uniform(9, 42)
        run = np.clip((z[:, :1] - begin) / length, 0, 1)
        centre = (
            rng.choice([-LANE, LANE])
            + rng.normal(0, 0.17)
            + run * rng.normal(0, 0.45) * np.sin(run * rng.uniform(2, 6))
        )
        tyres = smoothstep(0.14, 0.11, np.abs(np.abs(x - centre) - 0.78))
        clean *= 1 - tyres * smoothstep(0, 0.02, run) * (1 - run) * rng.uniform(0.15, 0.4)
    surface = mix(
        "#1e1d20", slabs.picture(), np.clip(clean * (1 + 0.12 * grain(x.shape, 1, 120, 6) * (1 - clean)), 0, 1)
    )
    return Material("LaunchPad", _weather(surface, x, 20), roughness=0.8, repeats=False, quality=78)


def _barrier():
    canvas = Canvas((1024, 128), (0, 0, BARRIER_TILE, 1.6), "#e4ddd0")
    canvas.rect(10, 0.3, 20, 1.6, "#c23a24")
    canvas.text("HOLESHOT", 2, 0.43, 8, 0.85, INK)
    for left in np.arange(11.5, 18, 1.8):
        canvas.polygon([(left, 0.4), (left + 0.8, 0.4), (left + 1.5, 0.88), (left + 0.7, 0.88)], CHALK)
    for left in range(0, BARRIER_TILE, 10):
        canvas.rect(left, 0, left + 0.06, 1.6, "#403830")
    x, y = canvas.coordinates()
    dust = smoothstep(0.42, -0.1, y + 0.05 * grain(x.shape, 9, 9, 1))
    return Material(
        "Barrier", mix(canvas.picture() * (1 + 0.03 * grain(x.shape, 6, 1.5, 2))[..., None], "#94734f", dust * 0.8)
    )


def _patch(mesh, left, right, near, far, uv_of=None, colour=(1, 1, 1), material=None):
    corners = np.array([(left, 0, near), (right, 0, near), (right, 0, far), (left, 0, far)])
    mesh.face(corners, colour, uv_of and [uv_of(x, z) for x, _, z in corners], material=material)


def _surface(mesh, near, far, material, uv_of):
    edge = -BARRIER
    for left, right, colour in LINES:
        _patch(mesh, edge, left, near, far, uv_of, material=material)
        _patch(mesh, left, right, near, far, colour=rgb(colour) * 0.75)
        edge = right
    _patch(mesh, edge, BARRIER, near, far, uv_of, material=material)


def _barriers(mesh, near, far, material):
    heights = np.cumsum([0] + [np.hypot(*step) for step in np.diff(BARRIER_PROFILE, axis=0)])
    for side, ends in ((-1, (near, far)), (1, (far, near))):
        points = [[(side * x, y, z) for z in ends] for x, y in BARRIER_PROFILE]
        uv = [[(-side * z / BARRIER_TILE, 1 - np.clip(height / 1.6, 0.04, 0.9)) for z in ends] for height in heights]
        mesh.grid(points, uv=uv, material=material)


def place_road(model):
    asphalt, pad, barrier = _asphalt(), _launch_pad(), _barrier()
    line = START_LINE - 0.15, START_LINE + 0.15
    cuts = [BEGIN, PAD_BEGIN, *line, PAD_END, *range(100, END + 1, 100)]
    for near, far in zip(cuts, cuts[1:]):
        mesh = Mesh("Road", PAINT)
        if (near, far) == line:
            _patch(mesh, -BARRIER, BARRIER, near, far, colour=CHALK)
        elif PAD_BEGIN <= near < PAD_END:
            _surface(mesh, near, far, pad, lambda x, z: (0.5 + x / BARRIER / 2, (PAD_END - z) / (PAD_END - PAD_BEGIN)))
        else:
            _surface(mesh, near, far, asphalt, lambda x, z: (0.5 + x / BARRIER / 2, -z / TILE))
        _barriers(mesh, near, far, barrier)
        model.place(mesh)
