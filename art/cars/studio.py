"""A photographic studio in Cycles: loads the exported models, lights them and takes pictures."""

from math import cos, radians, sin

import bpy
import numpy
from mathutils import Vector

from catalogue import ASSETS

numpy.bool = bool  # Blender 3.4's glTF add-on still uses this alias


def clear():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.cycles.use_denoising = False
    scene.cycles.max_bounces = 4
    scene.cycles.diffuse_bounces = 1
    scene.cycles.caustics_reflective = scene.cycles.caustics_refractive = False
    scene.cycles.sample_clamp_indirect = 2
    scene.cycles.filter_width = 1.2
    scene.view_settings.view_transform = "Standard"
    scene.world = bpy.data.worlds.new("World")
    scene.world.use_nodes = True


def load(path, position=(0, 0, 0), heading=0):
    """Imports a model under one parent, which it returns."""
    bpy.ops.import_scene.gltf(filepath=str(ASSETS / path))
    nodes = list(bpy.context.selected_objects)
    root = add_object("Root", None)
    for node in nodes:
        node.parent = node.parent or root
    root.location, root.rotation_euler.z = position, radians(heading)
    return root


def load_car(name, position=(0, 0, 0), heading=0):
    root = load(f"models/cars/{name}.glb", position, heading)
    for material in bpy.data.materials:
        if material.name.startswith(("Paint", "Gloss")):
            inputs = material.node_tree.nodes["Principled BSDF"].inputs
            inputs["Clearcoat"].default_value, inputs["Specular"].default_value = 1, 0.15
    return root


def add_object(name, data):
    node = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(node)
    return node


def aim(node, position, target):
    node.location = position
    node.rotation_euler = (Vector(target) - Vector(position)).to_track_quat("-Z", "Y").to_euler()


def gradient_sky(stops):
    """Stops are (sine of the elevation, colour)."""
    tree = bpy.context.scene.world.node_tree
    direction, split = tree.nodes.new("ShaderNodeTexCoord"), tree.nodes.new("ShaderNodeSeparateXYZ")
    ramp = tree.nodes.new("ShaderNodeValToRGB")
    elements = ramp.color_ramp.elements
    elements.remove(elements[1])
    elements[0].color = (*stops[0][1], 1)
    for height, colour in stops[1:]:
        elements.new(height).color = (*colour, 1)
    tree.links.new(direction.outputs["Generated"], split.inputs[0])
    tree.links.new(split.outputs["Z"], ramp.inputs[0])
    tree.links.new(ramp.outputs[0], tree.nodes["Background"].inputs["Color"])


def softbox(position, size, power, colour=(1, 1, 1), target=(0, 0, 0.5), shadow=True):
    light = bpy.data.lights.new("Softbox", "AREA")
    light.shape, light.size, light.size_y = "RECTANGLE", *size
    light.energy, light.color, light.cycles.cast_shadow = power, colour, shadow
    aim(add_object("Softbox", light), position, target)


def floor(colour=(0.1, 0.1, 0.1), roughness=0.6):
    bpy.ops.mesh.primitive_plane_add(size=200)
    material = bpy.data.materials.new("Floor")
    material.use_nodes = True
    inputs = material.node_tree.nodes["Principled BSDF"].inputs
    inputs["Base Color"].default_value, inputs["Roughness"].default_value = (*colour, 1), roughness
    bpy.context.object.data.materials.append(material)
    return bpy.context.object


def orbit(bearing, distance, height):
    """A position round the origin. Bearing 0 faces a car's nose and 90 its left side."""
    return distance * sin(radians(bearing)), -distance * cos(radians(bearing)), height


def camera(position, target, lens):
    data = bpy.data.cameras.new("Camera")
    data.lens, data.clip_start, data.clip_end = lens, 0.05, 10000
    bpy.context.scene.camera = add_object("Camera", data)
    aim(bpy.context.scene.camera, position, target)
    return bpy.context.scene.camera


def shoot(path, size, samples):
    scene = bpy.context.scene
    scene.render.resolution_x, scene.render.resolution_y = size
    scene.cycles.samples, scene.cycles.adaptive_threshold = samples, 0.015
    settings = scene.render.image_settings
    settings.file_format = "JPEG" if str(path).endswith(".jpg") else "PNG"
    settings.quality, settings.compression = 88, 100
    scene.render.filepath = str(path)
    bpy.ops.render.render(write_still=True)
