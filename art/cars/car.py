"""A car being built: its surfaces, and the operations that work details into them."""

from dataclasses import replace
from math import asin, cos, pi, sin

from dataclasses import replace
from mathutils import Vector

from carving import SIDE, TOP, FlatView, WrapView, cut, rim, sink, slice_by
from finishes import BLACK, GLASS, LINING, PLASTIC, VOID
from interior import furnish
from mesh import X, Y, Z, Face, flipped, key, lifted, loft, mirrored, quads, ray_tree, restyled, skin
from outlines import Curve, across, lerp, rounded, steps, stroke
from simplify import simplified

TYRE_RADIUS = 0.32
ARCH_RADIUS = 0.362
WELL_DEPTH = 0.36
INLAY_HEIGHT = 0.003


class Car:
    """Only the right half is modelled. In a node's name, {S} stands for L or R and {Side} for Left or Right."""

    def __init__(self, name, paint, body, cabin):
        self.name, self.paint, self.body, self.cabin = name, paint, body, cabin
        self.shell = body.faces(paint)
        cabin.stand_on(self.shell)
        self.roof = cabin.faces(paint)
        self.bare = self.shell + self.roof  # before any cut: what parts are fitted to
        self._tree = ray_tree(self.bare)
        self.parts, self.lone_parts = [], []
        self.pivots, self.markers, self.exhausts = {}, {}, []
        self.nose, self.tail = WrapView(body.nose.y), WrapView(body.tail.y)
        self.front, self.rear = FlatView(X, Z, Y, body.axle), FlatView(X, Z, -Y, body.axle)

    def faces(self):
        right = simplified(self.shell + self.roof + self.parts)

        def named(faces, side):
            return [restyled([f], node=f.node.format(S=side[0], Side=side))[0] for f in faces]

        return named(right, "Right") + named(mirrored(right), "Left") + self.lone_parts

    def complete(self, wheels, upholstery, mid_engined=False):
        wheels.fit(self)
        furnish(self, upholstery)
        self.markers["Engine"] = Vector((0, 0.4 - self.body.axle if mid_engined else self.body.axle, 0.55))
        return self

    def add(self, faces, node=None):
        """Adds a part to both sides."""
        self.parts += restyled(faces, node=node)

    def add_lone(self, faces, node=None):
        self.lone_parts += restyled(faces, node=node)

    def hit(self, view, u, v):
        """The point of the bare surface seen at (u, v), and its normal."""
        point, normal, *_ = self._tree.ray_cast(*view.ray(u or 1e-4, v))
        if point is None:
            raise ValueError(f"{self.name}: nothing at ({u:.2f}, {v:.2f})")
        return point, normal

    def recess(self, view, outline, depth, finish=VOID, walls=PLASTIC):
        """Sinks an outline into the body and returns its floor."""
        inside, self.shell = cut(self.shell, view, outline)
        floor, sides = sink(restyled(inside, finish), view, depth, walls)
        self.add(floor + sides)
        return floor

    def inlay(self, view, outline, finish, on=None, node=None, layer=1):
        """Lays an outline on the body, or on the given faces."""
        inside, _ = cut(self.shell if on is None else on, view, outline)
        self.add(lifted(restyled(inside, finish), INLAY_HEIGHT * layer), node)

    def seam(self, view, path, closed=False):
        """A shut line, in a shade of the paint: a black one breaks into dashes once it is thinner than a pixel."""
        self.inlay(view, stroke(path, 0.011, closed), replace(self.paint, tint="808080"))

    def repaint(self, view, outline, finish):
        inside, outside = cut(self.shell, view, outline)
        self.shell = restyled(inside, finish) + outside

    def two_tone(self, finish, *fields):
        """Repaints the body and the cabin wherever all the fields are positive."""

        def apply(faces):
            chosen, rest = [], []
            for face in faces:
                touched = face.finish == self.paint and all(max(map(field, face.points)) > 0 for field in fields)
                (chosen if touched else rest).append(face)
            for field in fields:
                chosen, others = slice_by(chosen, field)
                rest += others
            return rest + restyled(chosen, finish)

        self.shell, self.roof = apply(self.shell), apply(self.roof)

    def stripe(self, inner, outer, finish):
        """A stripe over the whole length, between two distances from the centre line."""
        self.two_tone(finish, lambda p: p.x - inner, lambda p: outer - p.x)

    def paint_cabin(self, finish):
        self.roof = [restyled([f], finish)[0] if f.finish == self.paint else f for f in self.roof]

    def moulding(self, view, path, section, finish, node=None, tuck=0):
        """Sweeps a section of (outward, upward) points along a path on the body, tucking its last end in."""
        rings = []
        for u, v in path:
            point, normal = self.hit(view, u, v)
            outward = Vector((normal.x if u else 0, normal.y, 0)).normalized()
            point -= outward * (tuck if (u, v) == path[-1] else 0)
            rings.append([point + outward * out + Z * up for out, up in section])
        self.add(loft(rings, finish, crease=50), node)

    def arches(self, flare=0.025, blend=0.085):
        """Cuts both wheel arches, flares their lips and closes the car from below."""
        self.flare = flare
        for axle in (self.body.axle, -self.body.axle):
            self._arch(axle, flare, blend)
        self._floor()

    def _arch(self, axle, flare, blend):
        hub = Vector((0, axle, TYRE_RADIUS))

        def on_circle(angle, radius, x):
            return hub + Vector((x, radius * cos(angle), radius * sin(angle)))

        def lowest(y):
            return asin((self.body.bottom(y) - TYRE_RADIUS) / (ARCH_RADIUS + 0.02))

        angles = steps(lowest(axle + ARCH_RADIUS), pi - lowest(axle - ARCH_RADIUS), 16)
        width = self.body.width(axle)
        crest, lip, inner, well = [], [], [], []
        for angle in angles:
            flank = self._tree.find_nearest(on_circle(angle, ARCH_RADIUS + 0.02, width))[0].x
            x = lerp(flank, width, 0.3 + 0.7 * max(0, sin(angle))) + flare
            crest.append(on_circle(angle, ARCH_RADIUS + 0.022, x - 0.004))
            lip.append(on_circle(angle, ARCH_RADIUS, x))
            inner.append(on_circle(angle, ARCH_RADIUS, x - 0.02))
            well.append(on_circle(angle, ARCH_RADIUS - 0.03, width - WELL_DEPTH))

        opening = [SIDE.project(on_circle(a, ARCH_RADIUS + blend, 0)) for a in steps(0, pi, 14)]
        opening += [(opening[-1][0] + 0.02, 0), (opening[0][0] - 0.02, 0)]
        hole, self.shell = cut(self.shell, SIDE, opening)
        self.shell += self._flare(hole, crest, hub) + skin(quads([crest, lip]), self.paint, crease=60)
        self.add(skin(quads([lip, inner]), self.paint) + skin([*quads([inner, well]), well], VOID))

    def _flare(self, hole, crest, hub):
        """Joins the edge of a hole in the flank to the crest of its arch, easing out of the flank's own normals."""
        kept = {key(p): n for f in self.shell for p, n in zip(f.points, f.normals)}

        def nearest(point):
            return min(range(len(crest)), key=lambda i: (crest[i] - point).yz.length)

        triangles = []
        for a, b in rim(hole):
            if key(a) in kept and key(b) in kept and (a - b).yz.length < 0.3:
                first, last = nearest(a), nearest(b)
                step = 1 if last > first else -1
                triangles.append([a, b, crest[last]])
                triangles += [[a, crest[i + step], crest[i]] for i in range(first, last, step)]

        def normal(point):
            radial = Vector((0, *(point - hub).yz)).normalized()
            if key(point) in kept:
                return kept[key(point)]
            rise = point.x - self._tree.find_nearest(point + radial * 0.03)[0].x
            return (X + radial * min(1.2, 0.25 + rise * 14)).normalized()

        return [Face(points, [normal(p) for p in points], self.paint) for points in triangles]

    def _floor(self):
        body = self.body
        ends = [(body.tail.y + 0.22, 0.6), (-body.axle - 0.38, 1)], [(body.axle + 0.38, 1), (body.nose.y - 0.2, 0.55)]
        middle = [(-body.axle + 0.34, 1), (body.axle - 0.34, 1)]
        for span in (*ends, middle):
            self._pan([(y, (body.width(y) - 0.09) * share) for y, share in span])
        self._pan([(y, body.width(y) - WELL_DEPTH + 0.05) for y in (-body.axle - 0.4, body.axle + 0.4)])

    def _pan(self, span):
        rows = [[(x, y, self.body.bottom(y) + 0.01) for x in (width, 0)] for y, width in span]
        self.add(skin(quads(rows), VOID))

    def glaze(self, trim=BLACK):
        """Cuts the windows, lines the cabin and opens the body under it."""
        cabin = self.cabin
        windscreen = self._screen(lerp(cabin.cowl, cabin.brow[0], 0.05), lerp(cabin.cowl, cabin.brow[0], 0.93), 0.91)
        rear_screen = self._screen(*(lerp(cabin.crest[0], cabin.foot, share) for share in cabin.screen), 0.83)
        for view, outline, node, frame in ((TOP, windscreen, "Glass_Front", BLACK),
                                           (TOP, rear_screen, "Glass_Rear", BLACK),
                                           (SIDE, self._side_window(), "Glass_{Side}", trim)):
            self.inlay(view, stroke(outline, 0.02, closed=True), frame, on=self.roof)
            glass, self.roof = cut(self.roof, view, outline)
            for y in cabin.pillars if view is SIDE else ():
                pillar, glass = cut(glass, SIDE, stroke([(y + 0.05, 0.7), (y - 0.07, 1.6)], 0.075))
                self.roof += restyled(pillar, BLACK)
            self.add(restyled(glass, GLASS), node)
        self.add(restyled(flipped(lifted(self.roof, -0.004)), LINING), "Interior")
        self._open_cockpit()

    def _screen(self, first, last, width):
        half = [*((t, first) for t in steps(0, width, 4)), *((width, y) for y in steps(first, last, 3)[1:-1]),
                *((t, last) for t in steps(width, 0, 4))]
        return rounded(across([(abs(p.x) if t else 0, p.y) for t, y in half for p in [self.cabin.roof_point(t, y)]]),
                       0.06)

    def _side_window(self):
        cabin = self.cabin
        sides = [cabin.side_points(y) for y in cabin.stations]
        top = Curve([(edge.y, edge.z - 0.014) for edge, _, _ in sides])
        belt = Curve([(base.y, base.z + 0.028) for _, _, base in sides])
        tip = next(y for y in steps(cabin.cowl, cabin.peak[0], 200) if top(y) > belt(y) + 0.025)
        upper = [(y, top(y)) for y in steps(tip, cabin.quarter[1], 9)]
        lower = [(y, belt(y)) for y in steps(cabin.quarter[0], tip, 3)]
        return rounded(upper + lower, 0.05)

    def _open_cockpit(self):
        cabin = self.cabin
        front = [cabin.roof_point(t, cabin.cowl) for t in steps(0, 0.9, 3)]
        rear = [cabin.roof_point(t, cabin.foot) for t in steps(0.9, 0, 3)]
        side = [cabin.side_points(y)[2] for y in cabin.stations[1:-1:2]]
        footprint = [*((p.x, p.y - 0.015) for p in front), *((p.x - 0.015, p.y) for p in side),
                     *((p.x, p.y + 0.015) for p in rear)]
        inside, self.shell = cut(self.shell, TOP, across(footprint))
        self.cockpit = restyled(inside, LINING)
