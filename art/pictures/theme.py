"""The colours and the few touches of light that make the pictures one family. Light falls from the upper left."""

from collections import namedtuple

from svg import circle, polygon, star, star_points

WHITE = "#ffffff"
BLACK = "#000000"
INK = "#14151a"


class Material(namedtuple("Material", "shine light base dark deep")):
    def lit(self, p, top, bottom):
        return p.vertical(top, bottom, self.light, self.base, self.dark)

    def polished(self, p, x1, y1, x2, y2):
        """The bands of a cylinder whose axis is square to the given line."""
        return p.linear(x1, y1, x2, y2, self.base, self.shine, self.light, self.base, self.dark, self.deep)


AMBER = Material("#ffe2a0", "#ffb62e", "#e39400", "#a86400", "#5e3500")
GOLD = Material("#fff8d0", "#ffe066", "#f7b71d", "#c47d08", "#784304")
SILVER = Material("#ffffff", "#e6ecf3", "#b4c0ce", "#77869a", "#3f4a5a")
BRONZE = Material("#ffdcbc", "#eea56c", "#c8743a", "#8f4a20", "#542810")
STEEL = Material("#c3cbd6", "#8b95a3", "#626b79", "#3f4652", "#22262e")
CARBON = Material("#767d8c", "#4a505c", "#333842", "#22252d", "#101216")
BLUE = Material("#d3f0ff", "#5dbdff", "#2585e6", "#1653a8", "#0c2b5e")
RED = Material("#ffc9b8", "#ff6a50", "#dd3429", "#9c1c1c", "#560e12")
GREEN = Material("#d8ffe2", "#62e08f", "#22ad62", "#13733f", "#0a3f26")
VIOLET = Material("#efdcff", "#b985ff", "#8748e0", "#57289f", "#2d1359")
TEAL = Material("#d2fffa", "#55e3d6", "#17aaa8", "#0d6e75", "#083b44")
SAND = Material("#fbe9c0", "#e2c389", "#c19a5b", "#8c6a38", "#4d381c")
WOOD = Material("#f6d9a4", "#dcab68", "#b9803f", "#865426", "#4a2b12")


def glow(p, x, y, radius, colour, strength=0.5):
    p.fill(circle(x, y, radius), p.radial(x, y, radius, (colour, strength), (colour, strength * 0.45), (colour, 0)))


def ground_shadow(p, x, y, radius):
    with p.transformed(f"translate({x} {y}) scale(1 0.18)"):
        glow(p, 0, 0, radius, BLACK, 0.7)


def sparkle(p, x, y, size):
    glow(p, x, y, size * 0.8, WHITE)
    p.fill(star(x, y, size, size * 0.2, 4), WHITE)


def faceted_star(p, x, y, size, material):
    points = star_points(x, y, size, size * 0.47)
    p.fill(polygon(points), material.light, edge=material.deep, width=size * 0.14)
    shades = (material.light, material.shine, material.base, material.light, material.dark,
              material.base, material.light, material.base, material.shine, material.shine)
    for index, shade in enumerate(shades):
        p.fill(polygon([(x, y), points[index], points[(index + 1) % 10]]), shade)
