"""Draws SVG with SDL2_image, as the game does."""

import ctypes
from ctypes import POINTER, c_char_p, c_int, c_uint32, c_void_p

from PIL import Image


class Surface(ctypes.Structure):
    _fields_ = [("flags", c_uint32), ("format", c_void_p), ("w", c_int), ("h", c_int), ("pitch", c_int), ("pixels", c_void_p)]


sdl = ctypes.CDLL("libSDL2-2.0.so.0")
sdl.SDL_RWFromConstMem.restype = c_void_p
sdl.SDL_RWFromConstMem.argtypes = [c_char_p, c_int]
sdl.SDL_FreeRW.argtypes = [c_void_p]
sdl_image = ctypes.CDLL("libSDL2_image-2.0.so.0")
sdl_image.IMG_LoadSizedSVG_RW.restype = POINTER(Surface)
sdl_image.IMG_LoadSizedSVG_RW.argtypes = [c_void_p, c_int, c_int]


def rasterise(picture, height):
    document = picture.document().encode()
    stream = sdl.SDL_RWFromConstMem(document, len(document))
    loaded = sdl_image.IMG_LoadSizedSVG_RW(stream, 0, height)
    sdl.SDL_FreeRW(stream)
    if not loaded:
        raise ValueError("SDL2_image cannot draw the picture")
    surface = loaded.contents
    image = Image.frombytes("RGBA", (surface.w, surface.h), ctypes.string_at(surface.pixels, surface.pitch * surface.h),
                            "raw", "RGBA", surface.pitch)
    sdl.SDL_FreeSurface(loaded)
    return image


def contact_sheet(images, width=1800, gap=10):
    """The images in rows, on the interface's dark ground."""
    places, x, y, bottom = [], gap, gap, 0
    for image in images:
        if x + image.width > width:
            x, y = gap, bottom + gap
        places.append((x, y))
        x, bottom = x + image.width + gap, max(bottom, y + image.height)
    sheet = Image.new("RGBA", (width, bottom + gap), "#24262c")
    for image, place in zip(images, places):
        sheet.alpha_composite(image, place)
    return sheet
