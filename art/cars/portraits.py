"""Takes each car's shop and card pictures. Names after -- choose some of the cars."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))

import bpy
import numpy
from mathutils import Vector

import studio
from catalogue import ASSETS, DESIGNS, chosen

SHOP_SIZE, CARD_SIZE = (640, 360), (384, 216)
FILL = 0.9  # of the picture's width


def light():
    studio.gradient_sky([(0, (0.55, 0.5, 0.46)), (0.1, (0.75, 0.72, 0.7)), (0.22, (0.2, 0.21, 0.24)),
                         (1, (0.42, 0.44, 0.5))])
    studio.softbox((0.6, -0.6, 4.5), (2.2, 6), 110)
    studio.softbox((6, -1, 2.6), (7, 1.1), 190, (1, 0.95, 0.88))
    studio.softbox((-1.5, -7, 2.2), (3, 1.6), 130)
    studio.softbox((-4, 5, 2.6), (5, 0.6), 45, (1, 0.72, 0.4))
    studio.softbox((-3.5, -2.5, 4), (6, 1.2), 70)
    studio.softbox((4, 6, 1.4), (4, 0.7), 90)
    studio.floor((0.16, 0.15, 0.14)).visible_camera = False


def contact_shadow(points):
    """A painted shadow: a traced one would be grainy at so few samples."""
    reach, size = 4, 256
    low, high = (numpy.array([pick(p[i] for p in points) for i in (0, 1)]) for pick in (min, max))
    ground = numpy.stack(numpy.meshgrid(*[numpy.linspace(-reach, reach, size)] * 2), axis=-1)
    distance = numpy.linalg.norm(numpy.maximum(abs(ground - (low + high) / 2) - ((high - low) / 2 - 0.42), 0), axis=-1)
    pixels = numpy.zeros((size, size, 4))
    pixels[..., 3] = 0.88 * numpy.exp(-(distance / 0.5) ** 3)
    image = bpy.data.images.new("Shadow", size, size, alpha=True)
    image.pixels = pixels.ravel()

    material = bpy.data.materials.new("Shadow")
    material.use_nodes = True
    tree = material.node_tree
    texture, shader = tree.nodes.new("ShaderNodeTexImage"), tree.nodes["Principled BSDF"]
    texture.image = image
    shader.inputs["Base Color"].default_value, shader.inputs["Specular"].default_value = (0, 0, 0, 1), 0
    tree.links.new(texture.outputs["Alpha"], shader.inputs["Alpha"])
    bpy.ops.mesh.primitive_plane_add(size=2 * reach, location=(0, 0, 0.002))
    bpy.context.object.data.materials.append(material)


def frame(points):
    """Zooms and shifts the camera until the car fills the picture."""
    camera = studio.camera(studio.orbit(43, 8.5, 1.65), (0, 0, 0.6), 50)
    bpy.context.view_layer.update()
    to_camera = camera.matrix_world.inverted()
    xs, ys = zip(*((p.x / -p.z, p.y / -p.z) for p in (to_camera @ point for point in points)))
    span = max((max(xs) - min(xs)) / FILL, (max(ys) - min(ys)) * SHOP_SIZE[0] / SHOP_SIZE[1] / 0.76)
    camera.data.lens = camera.data.sensor_width / span
    camera.data.shift_x = (max(xs) + min(xs)) / 2 / span
    camera.data.shift_y = (max(ys) + min(ys)) / 2 / span - 0.012


def fade_sides(picture):
    """Keeps the shadow from ending in a hard line at the picture's edge."""
    width, height = picture.size
    pixels = numpy.array(picture.pixels).reshape(height, width, 4)
    from_edge = 0.5 - abs(numpy.linspace(-0.5, 0.5, width))
    pixels[..., 3] *= numpy.minimum(1, from_edge / ((1 - FILL) / 2))
    picture.pixels = pixels.ravel()


def main():
    folder = ASSETS / "images/cars"
    for name in chosen(DESIGNS):
        studio.clear()
        car = studio.load_car(name)
        points = [node.matrix_world @ Vector(v.co) for node in car.children if node.data for v in node.data.vertices]
        light()
        contact_shadow(points)
        frame(points)
        bpy.context.scene.render.film_transparent = True
        studio.shoot(folder / f"{name}_shop.png", SHOP_SIZE, 96)
        picture = bpy.data.images.load(str(folder / f"{name}_shop.png"))
        fade_sides(picture)
        picture.save_render(str(folder / f"{name}_shop.png"))
        picture.scale(*CARD_SIZE)
        picture.save_render(str(folder / f"{name}_card.png"))


main()
