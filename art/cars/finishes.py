"""Materials, and the finishes made from them.

A finish is a material and a tint. The tint goes into the vertex colours, so one material serves many colours and a car
stays a handful of draw calls.
"""

from dataclasses import dataclass


def linear(code):
    """The linear colour of an sRGB code such as "ca8400"."""
    channels = (int(code[i:i + 2], 16) / 255 for i in (0, 2, 4))
    return tuple(c / 12.92 if c < 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels)


@dataclass(frozen=True)
class Material:
    name: str
    colour: str = "ffffff"
    metallic: float = 0
    roughness: float = 0.5
    glow: str = "000000"
    alpha: float = 1


@dataclass(frozen=True)
class Finish:
    material: Material
    tint: str = "ffffff"


def paint(colour, metallic):
    return Finish(Material("Paint", colour, metallic, roughness=0.24))


def gloss(tint):
    return Finish(Material("Gloss", roughness=0.24), tint)


def matte(tint):
    return Finish(Material("Matte", roughness=0.8), tint)


def metal(tint):
    return Finish(Material("Metal", metallic=0.5, roughness=0.28), tint)


BLACK = gloss("0c0d10")
WHITE = gloss("f1efe8")
CARBON = gloss("1b1c20")
PLASTIC = matte("242529")
VOID = matte("070708")
RUBBER = matte("2b2b2e")
LINING = matte("44464c")
CHROME = metal("eef0f3")
STEEL = metal("8a8d93")
GUNMETAL = metal("70747d")

GLASS = Finish(Material("Glass", "0a1118", roughness=0.06, alpha=0.8))
DIAL = Finish(Material("Dial", "ffb030", glow="e89a18"))
MAIN_LAMP = Finish(Material("MainLamp", "e8f0ff", roughness=0.15, glow="a8b0bc"))
BRAKE_LAMP = Finish(Material("BrakeLamp", "c00810", roughness=0.2, glow="680204"))
REVERSE_LAMP = Finish(Material("ReverseLamp", "d8dade", roughness=0.2, glow="303030"))
TURN_LAMP = Finish(Material("TurnLamp", "f08a10", roughness=0.2, glow="582800"))
