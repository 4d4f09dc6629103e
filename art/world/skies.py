"""The desert's skies: a panorama each, and the light that goes with it."""

import json
from dataclasses import dataclass

import numpy as np

from paint import mix, noise, ramp, rgb, smoothstep, to_image


@dataclass
class Sky:
    name: str
    seed: int
    sun: tuple  # degrees: to the right of +z, above the horizon. Behind the chase camera, so it lights the cars' tails.
    gradient: dict  # {degrees above the horizon: colour}; the first is also the fog
    glow: str  # around the sun
    clouds: tuple  # lit edge, body, shade
    cover: float  # -1 clear .. 1 overcast
    ranges: str  # the mountains beyond the far plane
    ground: str
    sun_colour: tuple
    sky_ambient: tuple
    ground_ambient: tuple
    fog_density: float  # per metre


SKIES = [
    Sky("sunset", 11, (-150, 21), {0: "#f6b682", 3: "#ffbe72", 8: "#f8986c", 15: "#c47c8c", 25: "#6c64a0", 42: "#38488a", 90: "#202e66"},
        "#ffb050", ("#ffd896", "#f4906e", "#7c5888"), -0.06, "#c4808a", "#6e4630",
        (2.3, 1.55, 0.9), (0.34, 0.33, 0.5), (0.32, 0.19, 0.12), 0.00036),
    Sky("dawn", 23, (148, 20), {0: "#ecc4bc", 3: "#ffd6b4", 8: "#f0bcbc", 15: "#aca8d0", 26: "#6c90c4", 45: "#4270ac", 90: "#28488a"},
        "#ffd8a0", ("#fff0dc", "#f8bcb4", "#8c88b8"), -0.16, "#a898c0", "#66503f",
        (2.0, 1.55, 1.25), (0.34, 0.4, 0.58), (0.27, 0.2, 0.17), 0.00048),
    Sky("afternoon", 37, (-148, 33), {0: "#e0dcd0", 3: "#d4e2e0", 9: "#a0cce4", 18: "#62a6dc", 32: "#3880cc", 90: "#1c50a4"},
        "#fff4d8", ("#fffcf2", "#f2ece6", "#9cb0d0"), -0.14, "#a0accc", "#86623f",
        (2.2, 1.92, 1.5), (0.32, 0.41, 0.58), (0.34, 0.24, 0.15), 0.00028),
]


def direction(azimuth, elevation):
    a, e = np.radians(azimuth), np.radians(elevation)
    return np.stack([np.sin(a) * np.cos(e), np.sin(e), np.cos(a) * np.cos(e)], -1)


def panorama_angles(width):
    """The azimuth and the elevation of every pixel, in degrees."""
    centres = (np.arange(width) + 0.5) * 360 / width
    return np.meshgrid(centres - 180, 90 - centres[:width // 2])


def save_sky(assets, name, picture, sun, **light):
    panorama = f"images/skies/{name}.jpg"
    settings = {"panorama": panorama, "sunDirection": direction(*sun), **light}
    lines = [f'    "{key}": {json.dumps(value if key == "panorama" else np.round(value, 5).tolist())}' for key, value in settings.items()]
    for folder in ("images/skies", "data/skies"):
        (assets / folder).mkdir(parents=True, exist_ok=True)
    to_image(picture).save(assets / panorama, quality=94, subsampling=0, optimize=True)
    (assets / f"data/skies/{name}.json").write_text("{\n" + ",\n".join(lines) + "\n}\n")


def _add_clouds(picture, sky, rays, elevation):
    def deck(tilt):
        """A layer of cloud that curves down to the horizon, as seen `tilt` higher up."""
        reach = 1 / (np.maximum(rays[..., 1] + tilt, 0) + 0.13)
        return rays[..., 0] * reach, rays[..., 2] * reach

    def density(tilt):
        x, z = deck(tilt)
        return 0.75 * noise(x * 0.8, z * 0.95, sky.seed, 2) + 0.3 * noise(x * 3.2, z * 3, sky.seed + 1, 4) + sky.cover

    edge, body, shade = sky.clouds
    x, z = deck(0)
    wisps = smoothstep(0, 0.9, noise(x * 0.5 + z * 0.3, z * 2.6, sky.seed + 2, 5))
    picture = mix(picture, body, 0.25 * wisps * smoothstep(2, 10, elevation))
    here = density(0)
    # A low sun lights clouds from below, a high one from above.
    toward_light = 0.012 if sky.sun[1] > 25 else -0.012
    light = 0.55 + 2.2 * (here - density(toward_light)) - 0.9 * (here - 0.2)
    colour = ramp(light, {0: shade, 0.6: body, 1.05: edge})
    return mix(picture, colour, smoothstep(0.1, 0.2, here) * smoothstep(1.5, 10, elevation) * 0.92)


def _add_ranges(picture, sky, rays, elevation):
    haze = sky.gradient[0]
    for layer, (height, strength) in enumerate(((3.2, 0.4), (1.9, 0.7))):
        ridge = height * (0.62 + 0.6 * noise(rays[512, :, 0] * 6, rays[512, :, 2] * 6, sky.seed + 5 + layer, 5))
        colour = mix(haze, sky.ranges, strength * smoothstep(-0.6, 1.8, elevation))
        picture = mix(picture, colour, smoothstep(0.12, -0.12, elevation - ridge))
    return picture


def _panorama(sky):
    azimuth, elevation = panorama_angles(2048)
    rays = direction(azimuth, elevation)
    from_sun = np.degrees(np.arccos(np.clip(rays @ direction(*sky.sun), -1, 1)))
    picture = mix(ramp(elevation, sky.gradient), sky.glow, 0.85 * np.exp(-from_sun / 20))
    picture = _add_clouds(picture, sky, rays, elevation)
    picture = mix(picture, "#fffbea", np.maximum(smoothstep(2.4, 1.8, from_sun), 0.8 * np.exp(-from_sun / 4.5)))
    picture = _add_ranges(picture, sky, rays, elevation)
    return mix(picture, ramp(-elevation, {0: sky.gradient[0], 3: sky.ground, 16: sky.ground, 35: "#302c2c"}), elevation < 0)


def build(assets):
    for sky in SKIES:
        save_sky(assets, sky.name, _panorama(sky), sky.sun, sunColor=sky.sun_colour, skyAmbient=sky.sky_ambient,
                 groundAmbient=sky.ground_ambient, fogColor=rgb(sky.gradient[0]), fogDensity=sky.fog_density, exposure=1)
