"""What is painted on the workshop's walls and floor, before the light is baked in."""

import numpy as np

from paint import AMBER, CHALK, INK, Canvas, blur, grain, rgb
from signs import draw_sponsor

HALF, HEIGHT = 10, 6.4  # m: from the middle of the room to a wall, and to the ceiling
WALL_PIXELS = (1600, 512)
TURNTABLE = 3.3  # m, radius
DOOR_HALF, DOOR_GAP, DOOR_TOP = 3.3, 0.75, 4.2


def _blank():
    return Canvas(WALL_PIXELS, (-HALF, 0, HALF, HEIGHT))


def _wall():
    canvas = _blank()
    rng = np.random.default_rng(2)
    canvas.rect(-HALF, 0, HALF, HEIGHT, "#50525a")
    for row, y in enumerate(np.arange(0, HEIGHT, 0.3)):
        for x in np.arange(-HALF - 0.35 * (row % 2), HALF, 0.7):
            tone = int(rng.integers(108, 122))
            canvas.rect(x + 0.012, y + 0.012, x + 0.688, y + 0.288, (tone, tone + 1, tone + 7))
    canvas.rect(-HALF, 0, HALF, 1.25, "#41434a")
    canvas.rect(-HALF, 1.25, HALF, 1.4, AMBER)
    canvas.rect(-HALF, 0, HALF, 0.12, INK)
    return canvas


def _banner(canvas, index, centre, bottom, height):
    canvas.rect(centre - 2 * height - 0.04, bottom - 0.06, centre + 2 * height + 0.04, bottom + height + 0.03, INK)
    draw_sponsor(canvas, index, centre - 2 * height, bottom, height)


def _neon(tubes, colour):
    mask = tubes.mask()
    halo = 0.9 * blur(mask, 4, 4) + 0.55 * blur(mask, 16, 16) + 0.35 * blur(mask, 55, 55)
    return mask[..., None] * (rgb(colour) * 0.5 + 0.5) + halo[..., None] * rgb(colour)


def neon_wall():
    """Like the other walls, gives the paint and the light that the wall gives off itself."""
    canvas, name, motto = _wall(), _blank(), _blank()
    canvas.rect(-4.8, 0, 4.8, HEIGHT, "#16130f")
    for index, x in enumerate(np.arange(-4.8, 4.8, 0.2)):
        canvas.rect(x + 0.025, 0, x + 0.175, HEIGHT, ("#57402c", "#4c3826", "#604630")[index * index % 7 % 3])
    name.text("HOLESHOT", -3.1, 2.1, 3.1, 3.2, "#ffffff", outline=4)
    motto.text("S P E E D   S H O P", -1.3, 1.6, 1.3, 1.84, "#ffffff", "Italic")
    for side in (-1, 1):
        motto.line([(side * 1.6, 1.72), (side * 3.1, 1.72)], 0.03, "#ffffff")
    _banner(canvas, 1, -7.4, 2.8, 0.7)
    _banner(canvas, 3, 7.4, 2.8, 0.7)
    return canvas.picture(), _neon(name, "#ff8a10") + 0.8 * _neon(motto, "#a8d8ff")


def tyre_wall():
    canvas = _wall()
    canvas.rect(-1.75, 1.5, 1.75, 3.5, "#2c2d33")
    _banner(canvas, 2, 0, 3.7, 0.8)
    canvas.chequers(5.2, 3.4, 12, 3, 0.35, ("#b8b4ac", "#303238"))
    canvas.chequers(-9.4, 3.4, 12, 3, 0.35, ("#b8b4ac", "#303238"))
    return canvas.picture(), 0


def door_wall():
    canvas, outside, sign = _wall(), _blank(), _blank()
    canvas.rect(-DOOR_HALF, 0, DOOR_HALF, DOOR_TOP, "#000000")
    for y in np.arange(DOOR_GAP, DOOR_TOP, 0.2):
        canvas.rect(-DOOR_HALF, y, DOOR_HALF, y + 0.2, "#30333a")
        canvas.rect(-DOOR_HALF, y + 0.03, DOOR_HALF, y + 0.2, "#7b808a")
        canvas.rect(-DOOR_HALF, y + 0.15, DOOR_HALF, y + 0.2, "#9da2ac")
    canvas.text("402", -1.7, 1.65, 1.7, 3.25, AMBER)
    canvas.rect(-DOOR_HALF, DOOR_GAP, DOOR_HALF, DOOR_GAP + 0.25, INK)
    for x in np.arange(-DOOR_HALF, DOOR_HALF - 0.4, 0.5):
        canvas.polygon(
            [(x, DOOR_GAP), (x + 0.25, DOOR_GAP), (x + 0.5, DOOR_GAP + 0.25), (x + 0.25, DOOR_GAP + 0.25)], AMBER
        )
    for y in np.arange(0, DOOR_GAP, 0.01):
        outside.rect(-DOOR_HALF, y, DOOR_HALF, y + 0.01, (240, int(140 + 70 * y), int(60 + 90 * y)))
    canvas.rect(6.3, 0, 7.6, 2.3, INK)
    canvas.rect(6.38, 0, 7.52, 2.22, "#8c2c22")
    canvas.rect(6.7, 1.4, 7.2, 1.95, "#1c2430")
    canvas.rect(6.5, 1, 7.4, 1.06, CHALK)
    sign.text("TO THE STRIP", 6.1, 2.55, 7.8, 2.8, "#ffffff", "Italic")
    _banner(canvas, 6, -7.2, 2.3, 0.8)
    evening = outside.picture()
    return canvas.picture(), evening + 0.15 * blur(evening, 10, 10) * (canvas.coordinates()[1] < 3)[..., None] + _neon(
        sign, "#40e0a0"
    )


def tool_wall():
    canvas = _wall()
    canvas.rect(-3.9, 1.05, 0.9, 2.5, "#34363c")
    for index in range(12):  # spanners
        x, length = -3.65 + index * 0.15, 0.3 + index * 0.03
        canvas.line([(x, 2.25), (x, 2.25 - length)], 0.035, "#d4d8e0")
        for y in (2.25, 2.25 - length):
            canvas.disc(x, y, 0.048, "#d4d8e0")
            canvas.disc(x, y, 0.022, "#34363c")
    for index in range(8):  # screwdrivers
        x = -1.6 + index * 0.14
        canvas.line([(x, 2.1), (x, 1.9 - 0.025 * index)], 0.018, "#d4d8e0")
        canvas.line([(x, 2.28), (x, 2.1)], 0.06, (AMBER, "#d03020")[index // 4])
    for x in (-0.2, 0.15, 0.5):  # hammers
        canvas.line([(x, 2.2), (x, 1.7 + x * 0.2)], 0.045, "#c08c50")
        canvas.rect(x - 0.11, 2.18, x + 0.11, 2.28, "#b0b4bc")
    for index in range(14):  # bins
        canvas.rect(-3.7 + index * 0.32, 1.2, -3.44 + index * 0.32, 1.38, ("#2064c0", "#d03020", AMBER)[index // 5])
    _banner(canvas, 0, -1.5, 3, 0.75)
    _banner(canvas, 5, 2.9, 2.4, 0.55)
    return canvas.picture(), 0


def floor(pixels):
    canvas = Canvas((pixels, pixels), (-HALF, -HALF, HALF, HALF), "#3c3d42")
    rng = np.random.default_rng(8)
    for x, z in np.ndindex(10, 10):
        tone = int(rng.integers(100, 108))
        left, near = x * 2 - HALF, z * 2 - HALF
        canvas.rect(left + 0.012, near + 0.012, left + 1.988, near + 1.988, (tone, tone + 1, tone + 6))
    canvas.line(
        [(-DOOR_HALF, HALF), (-DOOR_HALF, 7), (-7, 7), (-7, -7), (7, -7), (7, 7), (DOOR_HALF, 7), (DOOR_HALF, HALF)],
        0.1,
        "#c8901c",
    )
    for z in (5, 6, 7):
        canvas.polygon([(-0.9, z), (0, z + 0.5), (0.9, z), (0.9, z + 0.3), (0, z + 0.8), (-0.9, z + 0.3)], "#a8a6a4")
    canvas.disc(0, 0, TURNTABLE + 0.3, "#2c2d32")
    canvas.disc(0, 0, TURNTABLE - 0.06, "#74767e")
    for step in range(72):
        spoke = np.array([np.cos(step * np.pi / 36), np.sin(step * np.pi / 36)])
        canvas.line([spoke * (TURNTABLE - (0.2 if step % 6 else 0.36)), spoke * (TURNTABLE - 0.1)], 0.022, "#44464c")
    x, z = canvas.coordinates()
    scuffs = np.exp(-(((np.abs(x - 0.012 * z * z) - 0.8) / 0.13) ** 4)) * (z > TURNTABLE + 0.3)
    wear = (
        0.03 * grain(x.shape, 30, 30, 1)
        + 0.015 * grain(x.shape, 5, 5, 2)
        + 0.025 * grain(x.shape, 0.7, 0.7, 3)
        - 0.25 * scuffs
    )
    return canvas.picture() * (1 + wear)[..., None]
