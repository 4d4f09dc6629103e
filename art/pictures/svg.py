"""A small SVG writer that keeps to what SDL2_image draws: shapes, transforms and gradients in user space."""

import math
from contextlib import contextmanager


def number(value):
    return f"{value:.3f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def polar(cx, cy, radius, degrees):
    """The point at an angle measured clockwise from straight up."""
    angle = math.radians(degrees)
    return cx + radius * math.sin(angle), cy - radius * math.cos(angle)


def polyline(points):
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points)


def polygon(points):
    return polyline(points) + "Z"


def arc(cx, cy, radius, start, end):
    """An open arc, clockwise from start to end."""
    (x0, y0), (x1, y1) = polar(cx, cy, radius, start), polar(cx, cy, radius, end)
    return f"M{x0:.2f} {y0:.2f}A{radius:g} {radius:g} 0 {int(end - start > 180)} 1 {x1:.2f} {y1:.2f}"


def ellipse(cx, cy, rx, ry):
    half = f"a{rx:g} {ry:g} 0 0 1"
    return f"M{cx - rx:.2f} {cy:.2f}{half} {2 * rx:g} 0{half} {-2 * rx:g} 0Z"


def circle(cx, cy, radius):
    return ellipse(cx, cy, radius, radius)


def box(x, y, width, height, radius=0):
    if not radius:
        return f"M{x:g} {y:g}h{width:g}v{height:g}h{-width:g}Z"
    r, across, down = radius, width - 2 * radius, height - 2 * radius
    turn = f"a{r:g} {r:g} 0 0 1"
    return (f"M{x + r:g} {y:g}h{across:g}{turn} {r:g} {r:g}v{down:g}{turn} {-r:g} {r:g}"
            f"h{-across:g}{turn} {-r:g} {-r:g}v{-down:g}{turn} {r:g} {-r:g}Z")


def star_points(cx, cy, outer, inner, tips=5):
    return [polar(cx, cy, inner if i % 2 else outer, 180 * i / tips) for i in range(2 * tips)]


def star(cx, cy, outer, inner, tips=5):
    return polygon(star_points(cx, cy, outer, inner, tips))


def cog(cx, cy, outer, inner, teeth):
    tooth = ((inner, -0.32), (outer, -0.17), (outer, 0.17), (inner, 0.32))
    return polygon(polar(cx, cy, r, (i + at) * 360 / teeth) for i in range(teeth) for r, at in tooth)


def spokes(cx, cy, inner, outer, angles):
    return "".join(polyline([polar(cx, cy, inner, a), polar(cx, cy, outer, a)]) for a in angles)


def bezier(start, *segments):
    """Points along a chain of cubic curves, each given as (x1, y1, x2, y2, x, y)."""
    points = [start]
    for x1, y1, x2, y2, x3, y3 in segments:
        x0, y0 = points[-1]
        for t in (step / 12 for step in range(1, 13)):
            a, b, c, d = (1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3
            points.append((a * x0 + b * x1 + c * x2 + d * x3, a * y0 + b * y1 + c * y2 + d * y3))
    return points


def clip(points, window):
    """The part of a polygon inside a convex, clockwise window; SDL2_image has no clip paths."""
    for (ax, ay), (bx, by) in zip(window, window[1:] + window[:1]):
        sided = [(x, y, (bx - ax) * (y - ay) - (by - ay) * (x - ax)) for x, y in points]
        points = []
        for (px, py, p), (qx, qy, q) in zip(sided, sided[1:] + sided[:1]):
            if p >= 0:
                points.append((px, py))
            if (p >= 0) != (q >= 0):
                points.append((px + (qx - px) * p / (p - q), py + (qy - py) * p / (p - q)))
    return points


class Picture:
    """Shapes painted in order on a canvas of width x height units, each `scale` pixels large."""

    def __init__(self, width=256, height=256, scale=1):
        self.width, self.height, self.scale = width, height, scale
        self.gradients = []
        self.elements = []

    def linear(self, x1, y1, x2, y2, *stops):
        """A gradient through evenly spaced stops, each a colour or a (colour, opacity) pair."""
        return self._gradient("linearGradient", stops, x1=x1, y1=y1, x2=x2, y2=y2)

    def vertical(self, top, bottom, *stops):
        return self.linear(0, top, 0, bottom, *stops)

    def radial(self, cx, cy, radius, *stops):
        return self._gradient("radialGradient", stops, cx=cx, cy=cy, r=radius)

    def fill(self, outline, paint, opacity=None, edge=None, width=None):
        """Fills an outline, in which inner contours are holes, and optionally strokes its edge."""
        self._path(d=outline, fill=paint, opacity=opacity, stroke=edge, stroke_width=width)

    def stroke(self, outline, paint, width, opacity=None, cap=None):
        self._path(d=outline, fill="none", stroke=paint, stroke_width=width, opacity=opacity, stroke_linecap=cap)

    @contextmanager
    def transformed(self, transform):
        self.elements.append(f'<g transform="{transform}">')
        yield
        self.elements.append("</g>")

    def placed(self, x, y, scale=1, turn=0):
        return self.transformed(f"translate({x:g} {y:g}) rotate({turn:g}) scale({scale:g})")

    def document(self):
        return "\n".join([
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width * self.scale}" '
            f'height="{self.height * self.scale}" viewBox="0 0 {self.width} {self.height}">',
            *(["<defs>", *self.gradients, "</defs>"] if self.gradients else []),
            '<g fill-rule="evenodd" stroke-linecap="round" stroke-linejoin="round">',
            *self.elements,
            "</g>\n</svg>\n",
        ])

    def _path(self, **attributes):
        self.elements.append(f"<path {_attributes(attributes)}/>")

    def _gradient(self, tag, stops, **geometry):
        name = f"g{len(self.gradients)}"
        body = ""
        for index, stop in enumerate(stops):
            colour, opacity = stop if isinstance(stop, tuple) else (stop, None)
            body += f"<stop {_attributes(dict(offset=index / (len(stops) - 1), stop_color=colour, stop_opacity=opacity))}/>"
        self.gradients.append(f'<{tag} id="{name}" gradientUnits="userSpaceOnUse" {_attributes(geometry)}>{body}</{tag}>')
        return f"url(#{name})"


def _attributes(values):
    return " ".join(f'{key.replace("_", "-")}="{number(value)}"' for key, value in values.items() if value is not None)
