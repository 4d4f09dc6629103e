"""The invented sponsors, and the one picture that holds every sign of the strip."""

import numpy as np

from mesh import Material, turned
from paint import AMBER, CHALK, INK, Canvas

# name, ground, lettering, accent, emblem
SPONSORS = [
    ("VOLTRAK", "#f4c01e", INK, INK, "bolt"),
    ("KESTRO OIL", "#c8281e", CHALK, "#ffc840", "drop"),
    ("GRIPWELL", INK, CHALK, AMBER, "tyre"),
    ("NITRAVA", "#1660b8", CHALK, "#7fe0ff", "chevrons"),
    ("MESA FIZZ", CHALK, "#c8281e", "#f08018", "sun"),
    ("TORQUEL", "#0e8c86", CHALK, "#ffe08a", "nut"),
    ("DUSTLINE", "#e8641a", CHALK, INK, "chevrons"),
    ("RADIO 402", "#472a78", CHALK, "#ff7ab0", "tyre"),
]
DISTANCES = [100, 200, 300, 500, 600, 700]  # m
EMBLEM_SHAPES = {
    "bolt": [[(0.35, 1), (-0.65, -0.15), (-0.08, -0.15), (-0.35, -1), (0.65, 0.2), (0.08, 0.2)]],
    "drop": [[(0, 1)] + [(0.65 * np.cos(a), 0.65 * np.sin(a) - 0.3) for a in np.linspace(0.5, -np.pi - 0.5, 16)]],
    "chevrons": [
        [(x, 0.8), (x + 0.5, 0.8), (x + 1.1, 0), (x + 0.5, -0.8), (x, -0.8), (x + 0.6, 0)] for x in (-1, -0.2)
    ],
    "nut": [[(np.cos(a), np.sin(a)) for a in np.arange(6) * np.pi / 3]],
    "sun": [
        [
            ((1 - 0.35 * (i % 2)) * np.cos(i * np.pi / 12), (1 - 0.35 * (i % 2)) * np.sin(i * np.pi / 12))
            for i in range(24)
        ]
    ],
    "tyre": [[(np.cos(a), np.sin(a)) for a in np.arange(32) * np.pi / 16]],
}


def draw_sponsor(canvas, index, left, bottom, height):
    """A banner four times as wide as it is high."""
    name, ground, lettering, accent, emblem = SPONSORS[index]
    canvas.rect(left, bottom, left + 4 * height, bottom + height, ground)
    centre = np.array([left + 0.55 * height, bottom + 0.5 * height])
    for shape in EMBLEM_SHAPES[emblem]:
        canvas.polygon(centre + np.array(shape) * 0.34 * height, accent)
    if emblem in ("nut", "tyre"):
        canvas.disc(*centre, 0.17 * height, ground)
    canvas.text(
        name, left + 1.05 * height, bottom + 0.3 * height, left + 3.8 * height, bottom + 0.78 * height, lettering
    )
    canvas.rect(left + 1.05 * height, bottom + 0.17 * height, left + 3.72 * height, bottom + 0.22 * height, accent)


def _atlas():
    canvas, areas = Canvas((1024, 1024), (0, 0, 8, 8), INK), {}
    for index in range(len(SPONSORS)):
        left, bottom = index % 2 * 4, index // 2
        draw_sponsor(canvas, index, left, bottom, 1)
        areas["sponsor", index] = (left, bottom, left + 4, bottom + 1)
    for index, metres in enumerate(DISTANCES):
        left = index * 4 / 3
        canvas.rect(left, 4, left + 4 / 3, 5, CHALK)
        canvas.rect(left, 4, left + 4 / 3, 4.2, AMBER)
        canvas.text(str(metres), left + 0.12, 4.32, left + 1.21, 4.88, INK, "Bold")
        areas["distance", metres] = (left, 4, left + 4 / 3, 5)
    for bottom, words, colour in ((5, "FINISH", CHALK), (6, "HOLESHOT", AMBER), (7, "RED MESA DRAGWAY", CHALK)):
        margin = 2.25 if words == "FINISH" else 1.5
        canvas.text(words, margin, bottom + 0.17, 8 - margin, bottom + 0.83, colour)
        for left in (0, 8.25 - margin):
            canvas.chequers(left, bottom, int(margin * 4) - 1, 4, 0.25)
        areas[words] = (0, bottom, 8, bottom + 1)
    return Material("Signs", canvas.picture(), repeats=False, quality=90), areas


SIGNS, _AREAS = _atlas()


def sponsor(index):
    return "sponsor", index % len(SPONSORS)


def sign_uv(key):
    """The texture coordinates of a sign's corners, from its bottom left."""
    left, bottom, right, top = (np.array(_AREAS[key]) + (0.02, 0.02, -0.02, -0.02)) / 8
    return np.array([(left, 1 - bottom), (right, 1 - bottom), (right, 1 - top), (left, 1 - top)])


def add_sign(mesh, key, foot, width, height, yaw=0, depth=0.15, back=None):
    """A slab that stands on `foot` and shows the sign toward -z, and the sign `back` (if any) the other way."""
    outline = np.array([(-0.5, 0, 0), (0.5, 0, 0), (0.5, 1, 0), (-0.5, 1, 0)]) * (width, height, 0)
    front, rear = (turned(outline + (0, 0, z), yaw) + foot for z in (-depth / 2, depth / 2))
    mesh.face(front, uv=sign_uv(key), material=SIGNS)
    if back:
        mesh.face(rear[[1, 0, 3, 2]], uv=sign_uv(back), material=SIGNS)
    else:
        mesh.face(rear[::-1], "#6c6660")
    if depth > 0.1:
        mesh.grid([ring[[0, 3, 2, 1, 0]] for ring in (front, rear)], INK)
