"""The title and the window icon."""

from svg import Picture, box, circle
from theme import AMBER, CARBON, GREEN, INK, SILVER, WHITE, glow

# Width and outline of each letter, 100 high.
LETTERS = {
    "H": (76, "M0 0H26V38H50V0H76V100H50V61H26V100H0Z"),
    "O": (76, "M17 0H59L76 17V83L59 100H17L0 83V17ZM31 22L26 27V73L31 78H45L50 73V27L45 22Z"),
    "L": (62, "M0 0H26V77H62V100H0Z"),
    "E": (66, "M0 0H66V22H26V39H59V60H26V78H66V100H0Z"),
    "S": (72, "M16 0H70V22H30L26 26V35L30 39H56L72 55V84L56 100H1V78H42L46 74V65L42 61H16L0 45V16Z"),
    "T": (74, "M0 0H74V23H50V100H24V23H0Z"),
}
SLANT = 16  # degrees
SPACING = 9


def letter(p, character, x, face):
    outline = LETTERS[character][1]
    with p.placed(x + 3, 5):
        p.fill(outline, INK, edge=INK, width=7)
    with p.placed(x, 0):
        p.fill(outline, face, edge=INK, width=1)


def title():
    p = Picture(840, 200)
    with p.transformed(f"translate(140 24) skewX({-SLANT})"):
        for y, length in ((4, 120), (30, 84), (56, 108), (82, 66)):
            p.fill(box(-12 - length, y, length, 14), p.linear(-12 - length, 0, -12, 0, (AMBER.base, 0), AMBER.light))
        x = 0
        for index, character in enumerate("HOLESHOT"):
            metal = SILVER if index < 4 else AMBER
            letter(p, character, x, p.vertical(0, 100, metal.shine, metal.light, metal.light, metal.base))
            x += LETTERS[character][0] + SPACING
        p.fill(box(-60, 121, 400, 10), p.linear(-60, 0, 340, 0, (AMBER.base, 0), AMBER.base, AMBER.light))
        p.fill(box(40, 139, 300, 4), p.linear(40, 0, 340, 0, (WHITE, 0), WHITE))
        for column, row in ((c, r) for c in range(13) for r in range(2) if (c + r) % 2 == 0):
            p.fill(box(348 + column * 12, 120 + row * 12, 12, 12), WHITE)
    for index, lamp in enumerate((AMBER, AMBER, AMBER, GREEN)):
        x = 628 + index * 35
        glow(p, x, 157, 26, lamp.light, 0.6)
        p.fill(circle(x, 157, 12), p.radial(x - 2, 154, 15, lamp.shine, lamp.light, lamp.base), edge=INK, width=2.5)
    return p


def window_icon():
    p = Picture()
    p.fill(box(8, 8, 240, 240, 48), p.vertical(8, 248, CARBON.base, CARBON.deep), edge=AMBER.base, width=8)
    with p.transformed(f"translate(106 54) scale(1.45) skewX({-SLANT})"):
        for y, length in ((10, 46), (42, 36), (74, 30)):
            p.fill(box(-7 - length, y, length, 15), p.linear(-7 - length, 0, -7, 0, (WHITE, 0), WHITE))
        letter(p, "H", 0, p.vertical(0, 100, AMBER.shine, AMBER.light, AMBER.base))
    return p
