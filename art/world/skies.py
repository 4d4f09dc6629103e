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
    Sky(
        name="sunset",
        seed=11,
        sun=(-150, 21),
        gradient={
            0: "#e8a898",
            2.5: "#ffd490",
            7: "#ffb676",
            13: "#dc8c88",
            21: "#7c70a8",
            34: "#3c5498",
            90: "#202e66",
        },
        glow="#ffb050",
        clouds=("#ffd896", "#f4906e", "#7c5888"),
        cover=0.04,
        ranges="#a8789c",
        ground="#6e4630",
        sun_colour=(1.95, 1.3, 0.76),
        sky_ambient=(0.27, 0.3, 0.52),
        ground_ambient=(0.2, 0.13, 0.13),
        fog_density=0.00036,
    ),
    Sky(
        name="dawn",
        seed=23,
        sun=(148, 20),
        gradient={0: "#d8bcc8", 3: "#ffd6b4", 8: "#f0bcbc", 15: "#aca8d0", 26: "#6c90c4", 45: "#4270ac", 90: "#28488a"},
        glow="#ffd8a0",
        clouds=("#fff0dc", "#f8bcb4", "#8c88b8"),
        cover=0.05,
        ranges="#a898c0",
        ground="#66503f",
        sun_colour=(1.95, 1.45, 1.05),
        sky_ambient=(0.3, 0.38, 0.58),
        ground_ambient=(0.18, 0.15, 0.17),
        fog_density=0.00046,
    ),
    Sky(
        name="afternoon",
        seed=37,
        sun=(-148, 33),
        gradient={0: "#ccd6e0", 3: "#dce6e4", 9: "#a0cce4", 18: "#62a6dc", 32: "#3880cc", 90: "#1c50a4"},
        glow="#fff4d8",
        clouds=("#fffcf2", "#f2ece6", "#9cb0d0"),
        cover=-0.02,
        ranges="#a0accc",
        ground="#86623f",
        sun_colour=(1.72, 1.48, 1.1),
        sky_ambient=(0.26, 0.35, 0.52),
        ground_ambient=(0.25, 0.18, 0.13),
        fog_density=0.0003,
    ),
]


def direction(azimuth, elevation):
    a, e = np.radians(azimuth), np.radians(elevation)
    return np.stack([np.sin(a) * np.cos(e), np.sin(e), np.cos(a) * np.cos(e)], -1)


def panorama_angles(width):
    """The azimuth and the elevation of every pixel, in degrees."""
    centres = (np.arange(width) + 0.5) * 360 / width
    return np.meshgrid(centres - 180, 90 - centres[: width // 2])


def save_sky(assets, name, picture, sun, **light):
    panorama = f"images/skies/{name}.jpg"
    settings = {"panorama": panorama, "sunDirection": direction(*sun), **light}
    lines = [
        f'    "{key}": {json.dumps(value if key == "panorama" else np.round(value, 5).tolist())}'
        for key, value in settings.items()
    ]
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
        return 0.75 * noise(x * 1.1, z * 1.4, sky.seed, 2) + 0.3 * noise(x * 4.4, z * 4, sky.seed + 1, 4) + sky.cover

    edge, body, shade = sky.clouds
    x, z = deck(0)
    wisps = smoothstep(0, 0.9, noise(x * 0.5 + z * 0.3, z * 2.6, sky.seed + 2, 5))
    picture = mix(picture, body, 0.25 * wisps * smoothstep(2, 10, elevation))
    here = density(0)
    # A low sun lights clouds from below, a high one from above.
    toward_light = 0.012 if sky.sun[1] > 25 else -0.012
    light = 0.55 + 2.2 * (here - density(toward_light)) - 0.9 * (here - 0.2)
    colour = ramp(light, {0: shade, 0.6: body, 1.05: edge})
    return mix(
        picture,
        colour,
        smoothstep(0.1, 0.2, here - 0.4 * smoothstep(25, 55, elevation)) * smoothstep(1.5, 10, elevation) * 0.92,
    )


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
    return mix(
        picture, ramp(-elevation, {0: sky.gradient[0], 3: sky.ground, 16: sky.ground, 35: "#302c2c"}), elevation < 0
    )


def build(assets):
    for sky in SKIES:
        save_sky(
            assets,
            sky.name,
            _panorama(sky),
            sky.sun,
            sunColor=sky.sun_colour,
            skyAmbient=sky.sky_ambient,
            groundAmbient=sky.ground_ambient,
            fogColor=rgb(sky.gradient[0]),
            fogDensity=sky.fog_density,
            exposure=1,
        )
