"""The workshop. The car stands at the origin, and everything stays out of the camera's way: 8 m around it, 5 m up."""

import numpy as np

import furniture as f
import murals
from bake import Baker, Light
from glb import Model
from mesh import COLOUR, NORMAL, POSITION, Material, Mesh, turned
from murals import DOOR_GAP, DOOR_HALF, DOOR_TOP, HALF, HEIGHT, TURNTABLE, WALL_PIXELS
from paint import AMBER, blur, mix, ramp, resize, rgb, smoothstep, unit
from skies import direction, panorama_angles, save_sky

WARM, COOL, NEON = rgb("#ffdcb0"), rgb("#c4dcff"), rgb("#ff9a28")
FLOOR_PIXELS = 1536
FLOOR_GAIN = 0.56  # the floor is lit again by the game, so its baked light is turned down
CORNER_UV = [(0, 1), (1, 1), (1, 0), (0, 0)]


class Side:
    """One side of the room as seen from the middle: x runs to the right along the wall, and z = 0 is the wall."""

    def __init__(self, baker, yaw, mural):
        self.baker, self.yaw, self.mesh = baker, yaw, Mesh("Furniture", f.BAKED)
        self.paint, self.emission = mural()
        self._frame()

    def to_room(self, points):
        return turned(np.asarray(points, float) + (0, 0, HALF), self.yaw)

    def put(self, piece, x=0, y=0, z=0):
        self.mesh.include(piece, self.to_room((x, y, z)), self.yaw)
        for corners in piece.blockers:
            self.baker.boxes.append(np.sort(self.to_room(np.add(corners, (x, y, z))), axis=0))

    def light(self, at, colour, axis=(0, -1, 0), cone=360):
        self.baker.lights.append(Light(self.to_room(at), colour, turned(unit(axis), self.yaw), cone))

    def pendant(self, x, power=20, colour=WARM):
        lamp, y, z = f.Piece(), 4.6, -1.15
        lamp.tube([(0, y, z), (0, HEIGHT, z)], 0.015, f.BLACK, 3)
        lamp.lathe((0, y, z), (0, 1, 0), [(0, 0.34), (0.2, 0.2), (0.32, 0.05)], f.GRAPHITE, 10)
        lamp.lathe((0, y, z), (0, -1, 0), [(0, 0.31), (0.08, 0.18), (0.1, 0)], colour, 10, material=f.GLOW)
        self.put(lamp, x)
        self.light((x, y, z), colour * power * 0.85, cone=52)
        self.light((x, 3.2, -3.2), colour * power * 0.17, (0, -0.75, 1), 48)  # thrown back by the floor

    def strip(self, start, end, colour, power):
        """A tube of light."""
        tube = f.Piece()
        tube.tube([start, end], 0.035, colour * 0.6 + 0.4, material=f.GLOW)
        self.put(tube)
        for at in np.linspace(start, end, 8):
            self.light(at + (0, 0, -0.12), colour * power / 8)

    def _frame(self):
        steel = f.Piece()
        for x in (-4.95, 4.95):
            steel.solid((x - 0.2, 0, -0.3), (x + 0.2, HEIGHT, 0), "#3c3e46", 0.4)
            self.strip((x, 0.5, -0.36), (x, 4, -0.36), COOL, 2.2)
        steel.solid((-HALF, 5.1, -0.34), (HALF, 5.45, 0), "#3c3e46", 1)
        self.put(steel)
        self.baker.boxes.append(np.sort(self.to_room([(-HALF, 0, 0), (HALF, HEIGHT, 1)]), axis=0))

    def wall_points(self, width, height):
        x, y = np.meshgrid((np.arange(width) + 0.5) / width * 2 - 1, 1 - (np.arange(height) + 0.5) / height)
        return self.to_room(np.stack([x * HALF, y * HEIGHT, 0 * x], -1))

    def bake_wall(self):
        light = self.baker.light_at(self.wall_points(250, 80), turned((0, 0, -1), self.yaw))
        self.picture = _roll_off(self.paint * _soften(light, *WALL_PIXELS) + self.emission)
        mesh = Mesh("Wall", Material("Wall", self.picture, unlit=True, repeats=False, quality=92))
        mesh.face(self.to_room([(-HALF, 0, 0), (HALF, 0, 0), (HALF, HEIGHT, 0), (-HALF, HEIGHT, 0)]), uv=CORNER_UV)
        return mesh

    def bake_furniture(self):
        vertices = self.mesh.parts()[f.BAKED]
        probes, probe_of = np.unique(
            np.round(np.hstack([vertices[:, POSITION], vertices[:, NORMAL]]), 3), axis=0, return_inverse=True
        )
        vertices[:, COLOUR] = _roll_off(
            vertices[:, COLOUR] * self.baker.light_at(probes[:, :3], probes[:, 3:])[probe_of.ravel()]
        )
        return self.mesh


def _roll_off(colour):
    """Bends bright colours toward white instead of clipping them."""
    return np.where(colour < 0.6, colour, 0.6 + 0.4 * np.tanh((colour - 0.6) / 0.4))


def _soften(light, width, height):
    padded = np.pad(light, ((4, 4), (4, 4), (0, 0)), "edge")
    return np.maximum(resize(blur(padded, 1, 1)[4:-4, 4:-4], width, height), 0)


def _neon_side(baker, yaw):
    side = Side(baker, yaw, murals.neon_wall)
    side.put(f.cabinets(10, 0.95, f.GRAPHITE, top=f.STEEL))
    side.put(f.cans(1, 4), -3.6, 1.01)
    side.put(f.cans(2, 3), 3.1, 1.01)
    for x in np.linspace(-2.6, 2.6, 5):
        side.light((x, 2.6, -0.8), NEON * 1.1)
    for x in np.linspace(-3.7, 3.7, 12):
        side.light((x, 0.1, -0.8), NEON * 0.16)
    side.put(f.tool_chest(1.6, f.RED, with_top=True), -6.4)
    side.put(f.cabinets(2, 2.2, f.GRAPHITE), -8.3)
    side.put(f.engine_on_stand(), 6.1)
    side.put(f.nitrous_bottles(), 7.4)
    side.put(f.tool_chest(1.3, AMBER), 8.7)
    for x in (-7.2, 7.2):
        side.pendant(x)
    side.light((0, 3.5, -4), WARM * 7, (0, -0.8, 1), 60)
    return side


def _tyre_side(baker, yaw):
    side = Side(baker, yaw, murals.tyre_wall)
    for seed, x in enumerate((-3.3, 3.3)):
        side.put(f.tyre_rack(seed), x)
    for index, rim in enumerate((f.STEEL, AMBER, f.CHALK, f.RED, f.STEEL, "#c89c50")):
        side.put(f.show_wheel(rim), index % 3 * 1.05 - 1.05, 2 + index // 3 * 0.95)
    side.put(f.tool_chest(2.2, AMBER))
    for x, z, count in ((-5.8, 0, 5), (-6.55, -0.1, 3), (-6.1, -0.75, 2)):
        side.put(f.tyre_stack(count), x, z=z)
    side.put(f.drum(f.BLUE), -7.6)
    side.put(f.shelves(3), 6.7)
    for x in (-7.2, -3.2, 0, 3.2, 7.2):
        side.pendant(x, 17, COOL if abs(x) < 4 else WARM)
    return side


def _door_side(baker, yaw):
    side, frame = Side(baker, yaw, murals.door_wall), f.Piece()
    for x in (-DOOR_HALF - 0.1, DOOR_HALF + 0.1):
        frame.solid((x - 0.12, 0, -0.2), (x + 0.12, DOOR_TOP, 0), f.BLACK)
        frame.lathe((x * 1.12, 0, -0.6), (0, 1, 0), [(0, 0.1), (0.5, 0.1), (1.05, 0.1), (1.12, 0)], AMBER, 8)
    frame.solid((-DOOR_HALF - 0.3, DOOR_TOP, -0.55), (DOOR_HALF + 0.3, DOOR_TOP + 0.55, 0), f.GRAPHITE)
    side.put(frame)
    for x in np.linspace(-DOOR_HALF + 0.3, DOOR_HALF - 0.3, 12):
        side.light((x, DOOR_GAP, -0.05), rgb("#ffa858") * 3, (0, -0.3, -1), 75)
    for x, z, colour in ((-6, 0, f.RED), (-6.7, -0.1, AMBER), (-7.4, 0, f.RED), (-6.4, -0.75, f.BLACK)):
        side.put(f.drum(colour), x, z=z)
    for x, z in ((4.3, -0.6), (5.5, -0.2), (-4.4, -0.5)):
        side.put(f.cone(), x, z=z)
    side.put(f.tyre_stack(4), 8.3)
    for x in (-7.2, 7.2):
        side.pendant(x)
    for x in (-1.7, 1.7):
        side.pendant(x, 8, COOL)
    return side


def _tool_side(baker, yaw):
    side = Side(baker, yaw, murals.tool_wall)
    side.put(f.cabinets(6, 0.92, f.GRAPHITE, top=f.WOOD), -1.5)
    side.put(f.cans(5, 5), -0.4, 0.98)
    side.strip((-3.8, 2.6, -0.3), (0.8, 2.6, -0.3), WARM, 3.5)
    side.put(f.tool_chest(1.7, f.RED, with_top=True), 2.05)
    side.put(f.tool_chest(1.2, f.RED), 3.7)
    side.put(f.lift_with_covered_car(), 7.2, z=-0.05)
    side.put(f.tool_chest(1.3, f.BLUE), 7.6)
    side.put(f.shelves(1), -6.6)
    for x in (-6.8, -1.5, 2.8, 7.2):
        side.pendant(x, 12 if x > 7 else 18)
    return side


def _reflections(sides, points):
    """The walls as the floor mirrors them. The camera always looks across the middle, so they can be painted on."""
    eyes = -6 * unit(points) + (0, 2, 0)
    rays = (points - eyes) * (1, -1, 1)
    total = np.zeros(points.shape)
    for side in sides:
        start, ray = turned(points, -side.yaw), turned(rays, -side.yaw)
        travel = (HALF - start[..., 2]) / np.maximum(ray[..., 2], 1e-6)
        x, y, _ = np.moveaxis(start + ray * travel[..., None], -1, 0)
        wall = blur(side.picture, 5, 14)
        rows = np.clip((1 - y / HEIGHT) * wall.shape[0], 0, wall.shape[0] - 1).astype(int)
        columns = np.clip((0.5 + x / HALF / 2) * wall.shape[1], 0, wall.shape[1] - 1).astype(int)
        clear = (
            side.baker.trace(points.reshape(-1, 3) + (0, 0.01, 0), rays.reshape(-1, 3), travel.ravel())
            > travel.ravel() * 0.97
        )
        total += wall[rows, columns] * ((np.abs(x) < HALF) * np.where(clear.reshape(x.shape), 1, 0.3))[..., None]
    return total * smoothstep(TURNTABLE + 0.3, 5, np.linalg.norm(points, axis=-1))[..., None]


def _floor(baker, sides):
    steps = ((np.arange(256) + 0.5) / 128 - 1) * HALF
    x, z = np.meshgrid(steps, -steps)
    points, radius = np.stack([x, 0 * x, z], -1), np.hypot(x, z)
    pool = (0.9 * smoothstep(4.2, 1, radius) + 0.25 * smoothstep(8, 3, radius))[..., None]
    pool = pool + NEON * 1.5 * np.exp(-np.abs(radius - TURNTABLE) / 0.13)[..., None]
    light = _soften(baker.light_at(points, (0, 1, 0)) * 0.5 + pool, FLOOR_PIXELS, FLOOR_PIXELS)
    picture = murals.floor(FLOOR_PIXELS) * light + 0.3 * _soften(
        _reflections(sides, points), FLOOR_PIXELS, FLOOR_PIXELS
    )
    mesh = Mesh("Floor", Material("Floor", picture * FLOOR_GAIN, roughness=0.9, repeats=False, quality=92))
    mesh.face([(-HALF, 0, -HALF), (HALF, 0, -HALF), (HALF, 0, HALF), (-HALF, 0, HALF)], uv=CORNER_UV)
    ring = [(0, TURNTABLE + 0.022), (0.012, TURNTABLE + 0.012), (0.012, TURNTABLE - 0.012), (0, TURNTABLE - 0.022)]
    mesh.lathe((0, 0, 0), (0, 1, 0), ring, "#ffc460", 96, material=f.GLOW)
    return mesh


def _ceiling():
    mesh = Mesh("Ceiling", f.GLOW)
    mesh.face([(-HALF, HEIGHT, HALF), (HALF, HEIGHT, HALF), (HALF, HEIGHT, -HALF), (-HALF, HEIGHT, -HALF)], "#0e0f12")
    for offset in (-4.95, 0, 4.95):
        mesh.box((offset - 0.15, HEIGHT - 0.45, -HALF), (offset + 0.15, HEIGHT - 0.02, HALF), "#17181d")
    for x in (-2.2, 0, 2.2):
        mesh.box((x - 0.35, 5.7, -3.2), (x + 0.35, 5.76, 3.2), "#f4f6ff")
    return mesh


def _panorama(sides):
    """The room from the car, with soft boxes that draw long highlights along its roof and flanks."""
    azimuth, elevation = panorama_angles(1024)
    rays = direction(azimuth, elevation)
    picture = ramp(
        elevation, {-90: "#303136", -26: "#8c8c94", -15: "#303034", -5: "#18181c", 30: "#24262c", 90: "#383a42"}
    )
    picture = mix(picture, "#ffd490", smoothstep(1.2, 0.4, np.abs(elevation + 13)))  # the turntable's ring
    for side in sides:
        x, y, z = np.moveaxis(turned(rays, -side.yaw), -1, 0)
        x, y = x / np.maximum(z, 1e-6) * HALF, 1 + y / np.maximum(z, 1e-6) * HALF
        on_wall = (np.abs(x) < HALF) & (y > 0) & (y < HEIGHT)
        wall = blur(side.picture, 3, 3)
        rows, columns = (1 - y[on_wall] / HEIGHT) * wall.shape[0], (0.5 + x[on_wall] / HALF / 2) * wall.shape[1]
        picture[on_wall] = wall[rows.astype(int), columns.astype(int)]
    x, z = (rays[..., axis] / np.maximum(rays[..., 1], 1e-6) * 4.7 for axis in (0, 2))
    for centre in (-2.4, 0, 2.4):
        picture = mix(picture, "#ffffff", smoothstep(0.7, 0.5, np.abs(x - centre)) * smoothstep(5.5, 4.5, np.abs(z)))
    for centre, reach, colour in ((-90, 52, "#fff0dc"), (90, 52, "#e0ecff"), (0, 20, "#ffffff"), (180, 20, "#ffffff")):
        across = np.abs((azimuth - centre + 180) % 360 - 180)
        box = smoothstep(reach, reach - 6, across) * smoothstep(8, 9.5, elevation) * smoothstep(32, 17, elevation)
        picture = mix(picture, colour, box)
    return picture


def build(assets):
    baker = Baker(ambient=(0.06, 0.07, 0.1))
    baker.boxes.append(np.array([(-HALF, -1, -HALF), (HALF, 0, HALF)]))
    sides = [
        furnish(baker, yaw)
        for furnish, yaw in ((_tool_side, 90), (_neon_side, 180), (_tyre_side, 270), (_door_side, 0))
    ]
    model = Model()
    for side in sides:
        model.place(side.bake_furniture())
        model.place(side.bake_wall())
    model.place(_floor(baker, sides))
    model.place(_ceiling())
    model.save(assets / "models/workshop.glb")
    save_sky(
        assets,
        "workshop",
        _panorama(sides),
        (25, 84),
        sunColor=(0.85, 0.82, 0.76),
        skyAmbient=(1.05, 1.06, 1.14),
        groundAmbient=(0.34, 0.3, 0.27),
        fogColor=(0.01, 0.01, 0.014),
        fogDensity=0,
        exposure=1,
    )
