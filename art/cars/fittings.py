"""The parts that are bolted to a body or let into it."""

from mathutils import Matrix, Vector

from carving import SIDE, TOP
from finishes import BLACK, CARBON, CHROME, GUNMETAL, PLASTIC, STEEL, VOID, WHITE, gloss, matte, metal
from mesh import X, Y, Z, box, lathe, loft, placed, skin, transformed
from outlines import across, bounds, ellipse, lerp, lettering, rectangle, rounded, steps, stroke

SLAT = matte("3c3e44")


def grille(car, view, outline, rows=0, columns=0, bars=SLAT, frame=None, radius=0.03, depth=0.035):
    """An opening with bars across it. Returns its floor."""
    outline = rounded(outline, radius) if radius else outline
    if frame:
        car.inlay(view, stroke(outline, 0.024, closed=True), frame)
    floor = car.recess(view, outline, depth)
    u0, v0, u1, v1 = bounds(outline)
    for v in steps(v0, v1, rows + 1)[1:-1]:
        car.inlay(view, rectangle(u0, v - 0.006, u1, v + 0.006), bars, on=floor, layer=3)
    for u in steps(u0, u1, columns + 1)[1:-1]:
        car.inlay(view, rectangle(u - 0.005, v0, u + 0.005, v1), bars, on=floor, layer=4)
    return floor


def badge(car, view, height):
    point, normal = car.hit(view, 0, height)
    diamond = lathe([(0.036, -0.03), (0.036, 0.004), (0, 0.014)], CHROME, 4)
    car.add_lone(placed(diamond, point, Vector((0, normal.y, normal.z))))


def doors(car, *edges, handle=None):
    """The shut lines of the doors between successive values of y, and their handles."""
    low = car.body.sill + 0.085
    for index, (front, rear) in enumerate(zip(edges, edges[1:])):
        arch = max(rear + 0.1, -car.body.axle + 0.5)
        start = [(front - 0.04, 1.1), (front, 0.62), (front - 0.02, low)] if index == 0 else [(front + 0.1, low)]
        car.seam(SIDE, [*start, (arch, low), (lerp(arch, rear, 0.4), 0.52), (rear, 0.74), (rear - 0.02, 1.1)])
        point, _ = car.hit(SIDE, rear + 0.16, car.body.edge(rear) - 0.125)
        car.add(box(point, (0.036, 0.14, 0.022), handle or car.paint, taper=0.85))


def bonnet_seam(car, half_width, front):
    car.seam(TOP,
             [(half_width + 0.08, car.cabin.cowl - 0.2), (half_width, front - 0.14), (half_width * 0.6, front - 0.035),
                   (-0.01, front)])


def boot_seam(car, low, high, half_width):
    car.seam(car.tail, [(-0.01, low), (half_width - 0.07, low), (half_width, high)])


def reflectors(car, u, height):
    car.inlay(car.tail, [(u, height), (u + 0.2, height), (u + 0.21, height + 0.024), (u - 0.02, height + 0.024)],
              gloss("8c0a10"))


def corner_vents(car, low, high, u=0.7):
    grille(car, car.tail, [(u + 0.04, low), (u + 0.1, low), (u + 0.11, high), (u, high - 0.02)], radius=0.015,
           depth=0.02)


def plate_recess(car, height):
    outline = across([(0.25, height - 0.075), (0.32, height + 0.075)])
    car.recess(car.rear, rounded(outline, 0.025), 0.018, car.paint, car.paint)


def filler_cap(car, y, z):
    car.seam(SIDE, ellipse(y, z, 0.05, sides=10), closed=True)


def mirrors(car, finish=None):
    cabin = car.cabin
    base = cabin.side_points(cabin.cowl - 0.3)[2]
    centre = base + Vector((0.15, -0.02, 0.075))
    face = [(-0.075, -0.03), (0.05, -0.034), (0.082, -0.012), (0.078, 0.03), (0.03, 0.042), (-0.07, 0.032)]

    def ring(y, scale):
        return [centre + Vector((x * scale, y - x * 0.25, z * scale)) for x, z in face]

    car.add(loft([ring(-0.03, 1), ring(0.015, 0.98), ring(0.055, 0.55)], finish or car.paint, 65))
    car.add(skin([ring(-0.032, 0.85)], metal("70808c")))
    stalk = [[p + Vector((0, y, z)) for y, z in ((-0.025, 0), (0.03, 0), (0, 0.022))]
             for p in (base - X * 0.02, centre - Z * 0.035)]
    car.add(loft(stalk, PLASTIC))


def splitter(car, reach=0.04, finish=PLASTIC, to=0.92):
    path = [(u, car.body.nose.bottom + 0.02) for u in steps(0, to, 8)]
    car.moulding(car.nose, path, [(-0.08, -0.04), (reach, -0.04), (reach, -0.022), (-0.02, 0.005)], finish,
                 "Bumper_Front",
                 tuck=reach * 0.7)


def chrome_bumper(car, view, height, to=0.92):
    section = [(-0.03, -0.035), (0.035, -0.028), (0.052, 0), (0.04, 0.026), (-0.03, 0.032)]
    node = "Bumper_Front" if view is car.nose else "Bumper_Rear"
    car.moulding(view, [(u, height) for u in steps(0, to, 9)], section, CHROME, node, tuck=0.03)


def skirts(car, finish=CARBON, reach=0.03):
    end = car.body.axle - 0.37
    path = [(y, car.body.sill + 0.03) for y in steps(-end, end, 3)]
    car.moulding(SIDE, path, [(-0.05, -0.045), (reach, -0.045), (reach, -0.025), (-0.01, 0.025)], finish)


def diffuser(car, half_width, top, fins=2, finish=PLASTIC):
    """A dark valance up to a height, with fins on each side of the centre."""
    bottom = car.body.tail.bottom
    car.repaint(car.rear,
                across([(half_width + 0.08, 0), (half_width + 0.06, bottom + 0.04), (half_width - 0.05, top)]), finish)
    path = [(u, bottom + 0.015) for u in steps(0, half_width * 0.95, 4)]
    car.moulding(car.tail, path, [(-0.2, -0.06), (0.025, -0.02), (0.025, 0), (-0.05, 0.01)], finish, "Bumper_Rear")
    for i in range(fins):
        point, _ = car.hit(car.rear, 0.075 + 0.15 * i, bottom + 0.07)
        blade = (-0.02, 0.02), (-0.04, -0.09), (0.3, -0.12), (0.05, 0.02)
        car.add(loft([[point + Vector((x, y, z)) for y, z in blade] for x in (-0.007, 0.007)], CARBON), "Bumper_Rear")


def exhausts(car, height, *offsets, radius=0.04, stretch=1.0, both_sides=True):
    pipe = lathe([(radius, -0.2), (radius, 0), (radius * 0.8, 0)], CHROME, 10) + lathe([(radius * 0.8, 0), (0, -0.02)],
                                                                                       VOID, 10)
    pipe = transformed(pipe, Matrix.Scale(stretch, 4, X))
    y = min(car.hit(car.rear, x, height + radius * 0.5)[0].y for x in offsets) - 0.04
    for x in offsets:
        for side in (1, -1) if both_sides and x else (1,):
            car.add_lone(placed(pipe, (x * side, y, height), -Y))
            car.exhausts.append(Vector((x * side, y, height)))


def _writing(text, height, pen, finish):
    """Lettering in the xy plane, facing up."""
    polygons = []
    for path in lettering(text, height):
        for a, b in zip(map(Vector, path), map(Vector, path[1:])):
            along = (b - a).normalized() * pen / 2
            side = Vector((-along.y, along.x))
            polygons.append([p.to_3d()
                             for p in (a - along - side, b + along - side, b + along + side, a - along + side)])
    return skin(polygons, finish)


def plate(car, height, finish=WHITE, ink=matte("15171f")):
    y = min(car.hit(car.rear, 0, height + dz)[0].y for dz in (-0.05, 0, 0.05))
    faces = box((0, 0, -0.02), (0.42, 0.125, 0.05), PLASTIC) + box((0, 0, 0.004), (0.39, 0.1, 0.008), finish)
    faces += placed(_writing(car.name.upper(), 0.052, 0.009, ink), Z * 0.011)
    car.add_lone(placed(faces, (0, y, height), -Y))


def roundel(car, y, z, number, finish):
    car.inlay(SIDE, ellipse(y, z, 0.17, sides=18), finish, layer=2)
    x = max(car.hit(SIDE, y, z + dz)[0].x for dz in (-0.08, 0, 0.08)) + 0.01
    for side in (1, -1):
        car.add_lone(placed(_writing(number, 0.15, 0.028, BLACK), (x * side, y, z), X * side))


def _aerofoil(x, y, z, chord):
    section = (0.5, 0), (0.3, 0.016), (-0.1, 0.022), (-0.5, 0.05), (-0.5, 0.04), (-0.1, -0.008), (0.3, -0.016)
    return [(x, y + share * chord, z + rise) for share, rise in section]


def wing(car, y, z, half_span, chord=0.26, posts=0.42, finish=CARBON, plates=None):
    rings = [_aerofoil(x, y + 0.06 * (x / half_span) ** 2, z, chord) for x in steps(-half_span, half_span, 4)]
    car.add_lone(loft(rings, finish, 50), "Spoiler")
    end = (0.5, -0.03), (0.4, 0.035), (-0.6, 0.085), (-0.55, -0.03), (-0.1, -0.06)
    car.add(loft([[(x, y + 0.06 + share * chord, z + rise) for share, rise in end]
                  for x in (half_span, half_span + 0.012)],
                 plates or finish), "Spoiler")
    foot, _ = car.hit(TOP, posts, y + 0.16)
    post = (y + 0.25, foot.z - 0.03), (y + 0.1, foot.z - 0.03), (y - 0.04, z + 0.005), (y + 0.07, z)
    car.add(loft([[(x, *p) for p in post] for x in (posts - 0.01, posts + 0.01)], BLACK), "Spoiler")


def lip_spoiler(car, y, half_span, height, finish=None, sweep=0.08, reach=0.07):
    """A lip that grows out of the deck or the roof at y."""
    rings = []
    for share in (0, 0.35, 0.65, 0.88, 1):
        x, at = share * half_span, y + sweep * share * share
        back, front = car.hit(TOP, x, at)[0], car.hit(TOP, x, at + 0.17)[0]
        tip = back + Vector((0, -reach, height)) * (1 - 0.55 * share ** 8)
        rings.append([front - Z * 0.002, tip, tip - Z * 0.014, back - Z * 0.03])
    car.add(loft(rings, finish or car.paint), "Spoiler")


def scoop(car, y, half_width, length, height, finish=None):
    """An air scoop on the centre line with its mouth at y."""

    def ring(at, scale, rise):
        z = car.hit(TOP, 0, at)[0].z
        return [(x * half_width * scale, at, z + up)
                for x, up in ((-1.1, -0.025), (-0.85, rise * 0.9), (0, rise), (0.85, rise * 0.9), (1.1, -0.025))]

    car.add_lone(loft([ring(y, 1, height), ring(y - length * 0.4, 1, height * 0.8), ring(y - length, 0.8, 0)],
                      finish or car.paint))
    car.add_lone(loft([ring(y + 0.003, 0.88, height - 0.012), ring(y - 0.01, 0.88, height - 0.012)], VOID))


def blower(car, y):
    """A supercharger standing through the bonnet, under a three-throated air scoop."""
    car.recess(TOP, rounded(rectangle(-0.2, y - 0.3, 0.2, y + 0.3), 0.04), 0.04)
    base = car.hit(TOP, 0, y)[0] * Vector((0, 1, 1))
    faces = box(base + Z * 0.01, (0.27, 0.42, 0.12), STEEL, taper=0.88)
    for along in steps(-0.15, 0.15, 3):
        faces += box(base + Vector((0, along, 0.012)), (0.295, 0.018, 0.115), CHROME, taper=0.88)
    mouth = rounded(rectangle(-0.15, -0.047, 0.15, 0.047), 0.04)
    faces += loft([[base + Vector((x * scale, along, 0.115 + z * scale - drop)) for x, z in mouth]
                   for along, scale, drop in ((0.2, 1, 0), (0, 0.95, 0), (-0.2, 0.55, 0.025))], CHROME, 50)
    for x in (-0.09, 0, 0.09):
        faces += placed(lathe([(0.037, 0), (0, 0.002)], gloss("d01c14"), 10), base + Vector((x, 0.203, 0.115)), Y)
    faces += placed(lathe([(0.055, 0), (0.055, 0.05), (0, 0.05)], GUNMETAL, 10), base + Vector((0, 0.21, 0.005)), Y)
    car.add_lone(faces)


def mud_flaps(car, finish):
    for axle in (car.body.axle, -car.body.axle):
        car.add(box((car.body.width(axle) - 0.07, axle - 0.365, 0.18), (0.22, 0.012, 0.17), finish))


def fin(car, front, back, height, finish):
    """An upright blade along the centre of the deck."""
    start, end = car.hit(TOP, 0, front)[0], car.hit(TOP, 0, back)[0]
    blade = (front, start.z - 0.01), (back + 0.08, height), (back, end.z - 0.02), (lerp(front, back, 0.5), end.z - 0.05)
    car.add_lone(loft([[(x, *p) for p in blade] for x in (-0.01, 0.01)], finish))


def louvres(car, half_width, front, back, count):
    """Slats across the engine cover."""
    for y in steps(front, back, count - 1):
        car.inlay(TOP, across([(0, y - 0.05), (half_width, y - 0.02), (half_width, y + 0.025), (0, y)]), VOID,
                  on=car.roof + car.shell)
