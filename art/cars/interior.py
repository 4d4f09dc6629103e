"""The cockpit: enough to sit in, and to be seen through tinted glass."""

from math import cos, radians, sin, tau

from mathutils import Matrix, Vector

from carving import TOP, cut
from finishes import DIAL, LINING, VOID, matte
from mesh import Y, box, lathe, loft, placed, quads, skin, transformed
from outlines import rectangle, steps

DASHBOARD = matte("35373d")
SPOKE = matte("606268")
FLOOR_HEIGHT = 0.3


def furnish(car, upholstery):
    cabin = car.cabin
    half_width = cabin.widths[1] - 0.03
    y = min(cabin.brow[0] - 0.25, cabin.cowl - 0.84)
    under_brow = cabin.brow[1] - 0.03 - 0.42 * (cabin.brow[0] - y)  # low enough to see the start lights
    eye = Vector((-0.52 * cabin.roof_point(1, y).x, y, min(cabin.peak[1] - 0.195, under_brow)))
    dash = Vector((eye.x, eye.y + 0.6, cabin.deck_height(eye.x, eye.y + 0.7) + 0.012))
    car.markers["DriverSeat"] = eye
    _tub(car, half_width - 0.04, eye.y - 0.42, dash.y + 0.08)
    _dashboard(car, dash, half_width - 0.02, matte(upholstery))
    _instruments(car, dash)
    _steering_wheel(car, dash + Vector((0, -0.15, -0.085)))
    car.add(_seat(0.45 * half_width, eye, matte(upholstery)), "Interior")


def _tub(car, half_width, back, front):
    _, deck = cut(car.cockpit, TOP, rectangle(-1, back, half_width, front))
    corners = (0, back), (half_width, back), (half_width, front), (0, front)
    rim = sorted({(round(p.y, 3), round(p.z, 3)) for f in deck for p in f.points if abs(p.x - half_width) < 1e-3})
    top = [(0, back, rim[0][1] + 0.03), *((half_width, y, z) for y, z in rim[::3]),
           (half_width, front, rim[-1][1] - 0.04), (0, front, rim[-1][1] - 0.04)]
    walls = quads([top, [(x, y, FLOOR_HEIGHT) for x, y, _ in top]])
    floor = [Vector((x, y, FLOOR_HEIGHT)) for x, y in corners]
    car.add(deck + skin([*walls, floor], LINING), "Interior")


def _dashboard(car, dash, half_width, accent):
    section = (0.16, -0.03), (0.06, 0.008), (0, -0.006), (-0.015, -0.06), (0.0, -0.16), (0.16, -0.3)
    rings = []
    for share in (-1, -0.75, -0.4, 0, 0.4, 0.75, 1):
        x = share * half_width
        # The ends dip, to stay under the skin.
        top = car.cabin.deck_height(x, dash.y + 0.08) + (0.012 if abs(share) < 1 else -0.014)
        rings.append([(x, dash.y + y, top + z) for y, z in section])
    car.add_lone(loft(rings, DASHBOARD, 50), "Interior")
    car.add_lone(box((0, dash.y - 0.012, dash.z - 0.115), (2 * half_width, 0.02, 0.035), accent), "Interior")
    car.add_lone(box((0.05, dash.y - 0.02, dash.z - 0.045), (0.19, 0.02, 0.085), matte("0c1420")), "Interior")
    for bar, height in enumerate((0.014, 0.024, 0.036, 0.05)):
        car.add_lone(placed(_mark(0.016, height), (bar * 0.028 + 0.008, dash.y - 0.032, dash.z - 0.072), -Y),
                     "Interior")
    car.add_lone(box((0, dash.y - 0.35, 0.43), (0.2, 1.0, 0.28), DASHBOARD, taper=0.85), "Interior")
    car.add_lone(box((0.24, dash.y - 0.012, dash.z - 0.052), (0.11, 0.012, 0.032), VOID), "Interior")


def _mark(width, height):
    """A glowing bar that rises from the origin."""
    return skin([[Vector((x, y, 0)) for x, y in rectangle(-width / 2, 0, width / 2, height)]], DIAL)


def _instruments(car, dash):
    hood = [(-0.17, -0.08), (-0.16, 0.02), (-0.1, 0.055), (0.1, 0.055), (0.16, 0.02), (0.17, -0.08)]
    rings = [[dash + Vector((x, y, z + drop)) for x, z in hood] for y, drop in ((-0.03, 0), (0.12, -0.06))]
    faces = loft(rings, matte("1a1b1e"), 50)
    for x, sweep in ((-0.066, 50), (0.066, -20)):
        dial = lathe([(0.05, 0), (0.046, 0)], DIAL, 14)
        dial += transformed(_mark(0.004, 0.034), Matrix.Rotation(radians(sweep), 4, "Z"))
        for angle in steps(-120, 120, 6):
            dial += transformed(placed(_mark(0.003, 0.009), Y * 0.037), Matrix.Rotation(radians(angle), 4, "Z"))
        faces += placed(dial, dash + Vector((x, -0.033, -0.008)), -Y)
    car.add_lone(faces, "Interior")


def _steering_wheel(car, centre):
    grip = [(0.155 + 0.014 * cos(a), 0.014 * sin(a)) for a in steps(0, tau, 4)]
    faces = lathe(grip, matte("2a2a2e"), 20, crease=100)
    faces += box((0, -0.005, -0.01), (0.3, 0.03, 0.012), SPOKE) + box((0, -0.08, -0.01), (0.03, 0.15, 0.012), SPOKE)
    faces += lathe([(0.035, -0.16), (0.052, 0.004), (0, 0.016)], DASHBOARD, 8)
    pivot = Matrix.Translation(centre) @ Matrix.Rotation(radians(-18), 4, "X")
    car.add_lone(transformed(placed(faces, Vector(), -Y), pivot), "SteeringWheel")
    car.pivots["SteeringWheel"] = pivot


def _seat(x, eye, finish):
    levels = (FLOOR_HEIGHT, 0.02, 0.22), (eye.z - 0.27, -0.17, 0.22), (eye.z - 0.17, -0.2, 0.1), (eye.z + 0.03, -0.23,
                                                                                                  0.09)
    rings = [[(x + a * half, eye.y + y + b * 0.055, z) for a, b in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
             for z, y, half in levels]
    return loft(rings, finish, 60) + box((x, eye.y + 0.25, FLOOR_HEIGHT + 0.06), (0.44, 0.5, 0.12), finish, 0.9)
