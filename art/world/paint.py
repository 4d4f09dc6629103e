"""Colour, noise and drawing. Colours are linear RGB; pictures are arrays of rows, the top row first."""

import numpy as np
from PIL import Image, ImageDraw, ImageFont

FONT = "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-{}.ttf"
AMBER, INK, CHALK = "#f0a010", "#17181c", "#f1ece0"


def to_linear(srgb):
    return np.where(srgb < 0.04045, srgb / 12.92, ((srgb + 0.055) / 1.055) ** 2.4)


def rgb(colour):
    """The linear colour of "#rrggbb"; a colour that is already linear passes through."""
    if isinstance(colour, str):
        return to_linear(np.array(list(bytes.fromhex(colour[1:]))) / 255)
    return np.asarray(colour, float)


def to_image(picture):
    c = np.clip(picture, 0, 1)
    srgb = np.where(c < 0.0031308, c * 12.92, 1.055 * c ** (1 / 2.4) - 0.055)
    return Image.fromarray((srgb * 255 + 0.5).astype(np.uint8))


def smoothstep(low, high, x):
    t = np.clip((x - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def mix(a, b, share):
    share = np.asarray(share)[..., None]
    return rgb(a) * (1 - share) + rgb(b) * share


def ramp(x, stops):
    """Interpolates between the colours of {position: colour}."""
    colours = np.array([rgb(colour) for colour in stops.values()]) ** 0.5
    return np.stack([np.interp(x, list(stops), channel) for channel in colours.T], -1) ** 2


def unit(vectors):
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def noise(x, y, seed, octaves=4):
    """Fractal value noise, roughly in -1..1, with features about one unit across."""
    lattice = np.random.default_rng(seed).uniform(-1, 1, (256, 256))
    total = 0
    for octave in range(octaves):
        i, j = np.floor(x).astype(int), np.floor(y).astype(int)
        s, t = smoothstep(0, 1, x - i), smoothstep(0, 1, y - j)
        near, far = (
            lattice[i & 255, row & 255] * (1 - s) + lattice[(i + 1) & 255, row & 255] * s for row in (j, j + 1)
        )
        total = total + (near * (1 - t) + far * t) * 0.5**octave
        x, y = 1.6 * x + 1.2 * y + 17, 1.6 * y - 1.2 * x + 5
    return total * 0.75


def blur(picture, across, down):
    """A Gaussian blur that wraps around the edges; the radii are in pixels."""
    if picture.ndim == 3:
        return np.stack([blur(picture[..., c], across, down) for c in range(picture.shape[2])], -1)
    rows, columns = picture.shape
    frequency = (np.fft.fftfreq(rows)[:, None] * down) ** 2 + (np.fft.rfftfreq(columns) * across) ** 2
    return np.fft.irfft2(np.fft.rfft2(picture) * np.exp(-2 * np.pi**2 * frequency), picture.shape)


def grain(shape, across, down, seed):
    """Noise that tiles, with a standard deviation of 1 and features of the given size in pixels."""
    field = blur(np.random.default_rng(seed).normal(size=shape), across, down)
    return (field - field.mean()) / field.std()


def resize(picture, width, height):
    channels = [Image.fromarray(picture[..., c].astype(np.float32)) for c in range(picture.shape[2])]
    return np.stack([np.asarray(channel.resize((width, height), Image.BICUBIC)) for channel in channels], -1)


class Canvas:
    """An antialiased drawing of the area (left, bottom, right, top), in any unit, with y up."""

    OVERSAMPLE = 2

    def __init__(self, size, area, background="#000000"):
        self.size, self.area = size, area
        self.image = Image.new("RGB", tuple(side * self.OVERSAMPLE for side in size), background)
        self.draw = ImageDraw.Draw(self.image)
        self.scale = self.image.width / (area[2] - area[0]), self.image.height / (area[3] - area[1])

    def _at(self, x, y):
        return (x - self.area[0]) * self.scale[0], (self.area[3] - y) * self.scale[1]

    def rect(self, left, bottom, right, top, colour):
        self.draw.rectangle([self._at(left, top), self._at(right, bottom)], colour)

    def disc(self, x, y, radius, colour):
        self.draw.ellipse([self._at(x - radius, y + radius), self._at(x + radius, y - radius)], colour)

    def polygon(self, points, colour):
        self.draw.polygon([self._at(*point) for point in points], colour)

    def line(self, points, width, colour):
        self.draw.line([self._at(*point) for point in points], colour, max(1, round(width * self.scale[0])), "curve")

    def chequers(self, left, bottom, columns, rows, side, colours=(CHALK, INK)):
        for column, row in np.ndindex(columns, rows):
            x, y = left + column * side, bottom + row * side
            self.rect(x, y, x + side, y + side, colours[(column + row) % 2])

    def text(self, words, left, bottom, right, top, colour, style="BoldItalic", outline=0):
        """Stretches the words to fill the rectangle. `outline` (in 200ths of an em) draws only their edges."""
        font = ImageFont.truetype(FONT.format(style), 200)
        mask = Image.new("L", (200 * len(words) + 100, 320))
        ImageDraw.Draw(mask).text((40, 30), words, 0 if outline else 255, font, stroke_width=outline, stroke_fill=255)
        (x0, y0), (x1, y1) = np.round([self._at(left, top), self._at(right, bottom)]).astype(int).tolist()
        self.image.paste(colour, (x0, y0, x1, y1), mask.crop(mask.getbbox()).resize((x1 - x0, y1 - y0), Image.LANCZOS))

    def picture(self):
        return to_linear(np.asarray(self.image.reduce(self.OVERSAMPLE)) / 255)

    def mask(self):
        return np.asarray(self.image.reduce(self.OVERSAMPLE))[..., 0] / 255

    def coordinates(self):
        """The x and the y of every pixel's centre."""
        left, bottom, right, top = self.area
        across, down = ((np.arange(side) + 0.5) / side for side in self.size)
        return np.meshgrid(left + across * (right - left), top - down * (top - bottom))
