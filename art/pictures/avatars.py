"""Drivers in helmets, each with a livery of their own."""

from svg import Picture, bezier, box, circle, clip, polar, polygon, star_points
from theme import (AMBER, BLACK, BLUE, BRONZE, CARBON, GOLD, GREEN, INK, RED, SAND, SILVER, STEEL, TEAL, VIOLET, WHITE, glow)

# The helmet faces right. Its outline is convex, so liveries can be clipped to it.
SHELL = bezier((42, 118), (42, 62, 78, 28, 128, 28), (172, 28, 202, 54, 211, 96), (217, 122, 222, 150, 222, 170),
               (222, 192, 206, 204, 184, 202), (140, 198, 96, 186, 66, 174), (50, 164, 42, 142, 42, 118))[:-1]
VISOR = bezier((110, 102), (112, 86, 170, 82, 210, 84), (217, 102, 221, 124, 223, 144), (196, 154, 160, 148, 134, 134),
               (118, 126, 108, 116, 110, 102))[:-1]


def stripes():
    def band(top, width):
        upper = bezier((30, top + 62), (70, top - 6, 150, top - 8, 230, top + 18))
        return upper + [(x, y + width) for x, y in reversed(upper)]

    return [band(38, 16), band(61, 7), [(30, 146), (230, 176), (230, 186), (30, 156)]]


def chequers():
    def corner(column, row):
        return 30 + column * 19 + row * 3, 26 + row * 19 - column * 2.5 + (column - 4) ** 2 * 0.7

    return [[corner(c, r), corner(c + 1, r), corner(c + 1, r + 1), corner(c, r + 1)]
            for c in range(10) for r in range(-1, 7) if (c + r) % 2 and (r < 3 or c < 3)]


def flames():
    return [bezier((230, 40), (180, 50, 150, 30, 104, 42), (124, 44, 134, 50, 140, 58), (110, 52, 90, 54, 62, 78),
                   (82, 70, 96, 72, 106, 80), (84, 86, 76, 106, 50, 112), (70, 120, 84, 110, 96, 114),
                   (92, 132, 78, 140, 60, 142), (84, 156, 104, 142, 120, 154), (116, 164, 108, 168, 98, 170),
                   (140, 182, 190, 160, 230, 176))]


def stars():
    return [star_points(x, y, size, size * 0.42) for x, y, size in
            ((78, 112, 29), (112, 60, 18), (154, 54, 14), (186, 66, 9), (112, 160, 14), (146, 172, 10))]


def bolt():
    return [[(200, 40), (104, 48), (114, 66), (62, 92), (78, 104), (44, 164), (108, 102), (92, 92), (148, 70), (140, 62),
             (210, 68)], [(100, 156), (230, 168), (230, 184)]]


def rays():
    return [[(116, 108), polar(116, 108, 150, angle), polar(116, 108, 150, angle + 15)] for angle in range(0, 360, 30)]


def claws():
    return [bezier((x - 44, y - 26), (x - 10, y - 24, x + 14, y, x + 26, y + 30), (x, y + 6, x - 20, y - 2, x - 54, y - 4))
            for x, y in ((76, 140), (78, 104), (98, 70), (134, 48), (176, 46))]


def chevrons():
    return [[(x, 20), (x + 20, 20), (x - 46, 108), (x + 20, 200), (x, 200), (x - 66, 108)] for x in (122, 158, 194)]


# shell, livery, livery's paint, visor, backdrop, suit
DRIVERS = (
    (AMBER, stripes, CARBON, STEEL, STEEL, CARBON),
    (RED, stars, SILVER, BLUE, BLUE, SILVER),
    (CARBON, flames, AMBER, RED, RED, CARBON),
    (SILVER, chequers, CARBON, GOLD, TEAL, RED),
    (BLUE, bolt, GOLD, STEEL, AMBER, BLUE),
    (CARBON, rays, TEAL, BLUE, SAND, CARBON),
    (GREEN, claws, CARBON, GOLD, STEEL, GREEN),
    (VIOLET, chevrons, TEAL, TEAL, VIOLET, CARBON),
    (TEAL, stripes, SILVER, BRONZE, BRONZE, SILVER),
    (AMBER, claws, CARBON, GREEN, GREEN, AMBER),
    (SILVER, flames, BLUE, VIOLET, BLUE, CARBON),
    (GOLD, chevrons, CARBON, STEEL, CARBON, GOLD),
)


def driver(shell, livery, paint, visor, backdrop, suit):
    p = Picture()
    p.fill(box(0, 0, 256, 256), p.radial(170, 90, 230, backdrop.base, backdrop.dark, backdrop.deep))
    p.fill("M0 150L256 30V70L0 190ZM0 204L256 84V96L0 216Z", WHITE, 0.09)
    p.fill("M14 256Q20 212 78 198H160Q214 214 226 256Z", suit.lit(p, 180, 262), edge=INK, width=4)
    p.fill("M62 256L76 202L98 206L88 256ZM166 256L152 210L172 206L192 256Z", shell.base, edge=INK, width=3)
    p.fill("M80 170H166L164 214Q122 228 76 204Z", CARBON.lit(p, 150, 220), edge=INK, width=4)

    p.fill(polygon(SHELL), p.radial(112, 62, 170, shell.light, shell.base, shell.dark))
    livery_paint = p.radial(112, 62, 190, paint.light, paint.base, paint.dark)
    for shape in filter(None, (clip(shape, SHELL) for shape in livery())):
        p.fill(polygon(shape), livery_paint)
    p.fill(polygon(SHELL), p.radial(140, 84, 130, (BLACK, 0), (BLACK, 0), (BLACK, 0.04), (BLACK, 0.42)), edge=INK, width=5)
    p.stroke("M64 173Q120 195 186 202", INK, 9)
    p.stroke("M62 84Q80 46 122 40", WHITE, 6, 0.55)
    p.stroke("M188 168l22 -3M188 178l21 -3M190 188l15 -2", INK, 4.5)

    p.fill(polygon(VISOR), p.vertical(82, 152, INK, visor.dark, visor.base, visor.light))
    for streak in ([(176, 70), (196, 70), (172, 160), (152, 160)], [(202, 70), (208, 70), (184, 160), (178, 160)]):
        p.fill(polygon(clip(streak, VISOR)), WHITE, 0.28)
    p.stroke(polygon(VISOR), INK, 6)
    p.fill(circle(117, 107, 12), STEEL.lit(p, 95, 119), edge=INK, width=3)
    p.fill(circle(117, 107, 4), SILVER.light)
    glow(p, 204, 92, 14, WHITE, 0.7)
    return p


def pictures():
    return {f"avatar_{index}": driver(*look) for index, look in enumerate(DRIVERS, 1)}
