"""White particle sprites whose shape is all in their alpha, as arrays of 0..1."""

import numpy as np
from scipy.ndimage import gaussian_filter


def grid(size):
    """x to the right and y down, both -1..1."""
    steps = (np.arange(size) + 0.5) / size * 2 - 1
    return np.meshgrid(steps, steps)


def ramp(value, low, high):
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def clouds(size, seed, stretch=1):
    """Tiling noise with a deviation of about 1, drawn out along y by `stretch`."""
    random = np.random.default_rng(seed)
    total = 0
    for feature, weight in ((14, 0.8), (30, 0.5), (64, 0.25)):
        layer = gaussian_filter(random.normal(size=(size, size)), (stretch * size / feature, size / feature), mode="wrap")
        total = total + weight * (layer - layer.mean()) / layer.std()
    return total


def smoke():
    x, y = grid(128)
    radius, noise = np.hypot(x, y), clouds(128, 3)
    return ramp(radius - 0.09 * noise, 0.92, 0.15) * ramp(radius, 1, 0.8) * (0.8 + 0.1 * noise)


def flame():
    """A tongue with its tip up."""
    x, y = grid(64)
    width = 0.05 + 0.6 * ramp(y, -1.1, 0.5)
    body = np.hypot((x + 0.05 * clouds(64, 5, 2)) / width, np.maximum(y - 0.35, 0) / 0.6)
    return ramp(body, 1, 0.25) * ramp(y, -0.97, -0.2)


def spark():
    x, y = grid(32)
    core = np.exp(-(np.hypot(x, y) / 0.3) ** 2)
    return (core + 0.8 * np.exp(-np.abs(x * y) * 45)) * ramp(np.hypot(x, y), 1, 0.2)


def shard():
    x, y = grid(32)
    inside = np.minimum.reduce([0.9 * x + 0.35 * y + 0.2, 0.42 - 0.95 * x + 0.25 * y, 0.62 - 0.45 * x - 0.9 * y])
    return ramp(inside, 0, 0.07) * (0.65 + 0.35 * ramp(inside, 0.22, 0.1))


def confetti():
    x, y = grid(32)
    return ramp(np.abs(x + 0.12 * np.sin(3 * y)), 0.48, 0.4) * ramp(np.abs(y), 0.9, 0.82)


def glow():
    radius = np.hypot(*grid(128))
    return np.exp(-3 * radius ** 2) * ramp(radius, 1, 0.5)


def rays():
    x, y = grid(256)
    radius, angle = np.hypot(x, y), np.arctan2(y, x)
    beams = ramp(np.cos(14 * angle), -0.25, 0.55) * ramp(radius, 0.88 + 0.11 * np.cos(7 * angle), 0.1)
    return 0.85 * beams + np.exp(-(radius / 0.22) ** 2)


def tyre_mark():
    """The tyre rolls along y, in which the picture tiles."""
    x, _ = grid(64)
    grooves = sum(np.exp(-((x - at) / 0.055) ** 2) for at in (-0.42, 0, 0.42))
    return ramp(np.abs(x), 0.98, 0.74) * (1 - 0.6 * grooves) * (0.84 + 0.08 * clouds(64, 8, 5))


def contact_shadow():
    """A rounded rectangle whose wide blur is half gone at 0.75 of the way out."""
    x, y = grid(64)
    return ramp((np.abs(x) ** 5 + np.abs(y * 0.98) ** 8) ** (1 / 6), 0.98, 0.56)


def sprites():
    drawers = smoke, flame, spark, shard, confetti, glow, rays, tyre_mark, contact_shadow
    return {draw.__name__: np.clip(draw(), 0, 1) for draw in drawers}
