"""Takes the offer and loading pictures, on the strip and in the workshop. Names after -- choose some of them."""

import json
import sys
from math import radians
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))

import bpy
from mathutils import Vector

import studio
from catalogue import ASSETS, chosen

OFFER_SIZE, LOADING_SIZE = (512, 320), (1280, 720)
LANE = 2.6  # m from the centre line
TYRE_RADIUS = 0.32


def set_scene(model, sky_name):
    studio.clear()
    studio.load(model)
    sky = json.loads((ASSETS / f"data/skies/{sky_name}.json").read_text())
    tree = bpy.context.scene.world.node_tree
    panorama = tree.nodes.new("ShaderNodeTexEnvironment")
    panorama.image = bpy.data.images.load(str(ASSETS / sky["panorama"]))
    panorama.texture_mapping.rotation.z = radians(90)
    tree.links.new(panorama.outputs["Color"], tree.nodes["Background"].inputs["Color"])

    sun = bpy.data.lights.new("Sun", "SUN")
    brightest = max(sky["sunColor"])
    sun.color, sun.energy, sun.angle = [c / brightest for c in sky["sunColor"]], brightest * 2, radians(3)
    x, y, z = sky["sunDirection"]
    studio.aim(studio.add_object("Sun", sun), (-x, -z, y), (0, 0, 0))


def drive(cars, camera, travel):
    """Moves the cars and the camera down the strip while the shutter is open, so that only the world blurs."""
    scene = bpy.context.scene
    scene.render.use_motion_blur, scene.render.motion_blur_shutter = True, 1
    bpy.context.preferences.edit.keyframe_new_interpolation_type = "LINEAR"
    wheels = [node for car in cars for node in car.children if node.name.startswith("Wheel")]
    for frame, shift in ((0, travel), (2, -2 * travel)):
        for node in (*cars, camera):
            node.location.y += shift
            node.keyframe_insert("location", frame=frame)
        for wheel in wheels:
            wheel.rotation_mode = "XYZ"
            wheel.rotation_euler.x -= shift / TYRE_RADIUS * 0.3
            wheel.keyframe_insert("rotation_euler", frame=frame)
    scene.frame_set(1)


def on_the_strip(sky, distance, entries, eye, target, lens, roll):
    """Entries are (car, x, metres behind); the eye and the target are measured from the leader."""
    set_scene("models/desert/strip.glb", sky)
    cars = [studio.load_car(name, (x, behind - distance, 0)) for name, x, behind in entries]
    leader = cars[0].location.copy()
    camera = studio.camera(leader + Vector(eye), leader + Vector(target), lens)
    camera.rotation_euler.rotate_axis("Z", radians(roll))
    studio.softbox(leader + Vector((eye[0] * 1.6, -6, 5)), (7, 3), 650, (1, 0.9, 0.8), leader)
    drive(cars, camera, 0.45)


def race():
    on_the_strip("sunset", 316, [("talvera", 1.7, 0), ("grullo", -1.8, 0.5)], (3.0, -7.0, 0.8), (-1.75, 0, 1.25), 36,
                 -3)
    return "loading/race.jpg", LOADING_SIZE


def garage():
    set_scene("models/workshop.glb", "workshop")
    studio.load_car("mesquite", heading=-36)
    studio.softbox((0, 0, 4.2), (4, 3), 70)
    studio.softbox((3.5, -5, 2.6), (6, 1), 110, (1, 0.9, 0.78))
    studio.softbox((-5, -3.5, 2), (3, 1.5), 80, (0.8, 0.88, 1))
    studio.camera(studio.orbit(3, 7, 1.1), (-0.15, 0, 1.0), 37)
    return "loading/garage.jpg", LOADING_SIZE


def starter():
    on_the_strip("afternoon", 190, [("brisko", -LANE, 0)], (3.7, -4.9, 0.95), (0, -0.25, 0.72), 44, 3)
    return "offers/starter.jpg", OFFER_SIZE


def racer():
    on_the_strip("dawn", 290, [("sayuka", LANE, 0)], (-3.9, -4.9, 0.85), (0, -0.3, 0.66), 43, -4)
    return "offers/racer.jpg", OFFER_SIZE


def champion():
    on_the_strip("sunset", 590, [("obsidra", -LANE, 0)], (3.9, -5.1, 1.15), (0, -0.4, 0.6), 43, 4)
    return "offers/champion.jpg", OFFER_SIZE


def main():
    posters = {poster.__name__: poster for poster in (race, garage, starter, racer, champion)}
    for name in chosen(posters):
        path, size = posters[name]()
        studio.shoot(ASSETS / "images" / path, size, 96)


main()
