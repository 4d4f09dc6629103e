"""Currencies, containers, certificates, boosters and the tank."""

from lettering import write
from svg import Picture, arc, box, circle, ellipse, polar, polygon, spokes, star
from theme import (AMBER, BLACK, BLUE, BRONZE, CARBON, GOLD, GREEN, INK, RED, SAND, SILVER, STEEL, VIOLET, WHITE,
                   WOOD, faceted_star, glow, ground_shadow, sparkle)

RANK_METALS = (BRONZE, SILVER, GOLD)


def ingot(p, x, y):
    """A bar seen end on, with the middle of its front foot at (x, y)."""
    with p.placed(x, y):
        p.fill("M-46 0L-34 -50L20 -88H76L88 -44L46 0Z", GOLD.deep, edge=GOLD.deep, width=7)
        p.fill("M46 0L34 -50L76 -88L88 -44Z", p.linear(40, -40, 80, -20, GOLD.dark, "#a56206"))
        p.fill("M-34 -50L20 -88H76L34 -50Z", p.linear(-10, -50, 50, -90, GOLD.light, GOLD.shine, GOLD.light))
        p.fill("M-46 0L-34 -50H34L46 0Z", p.linear(-20, -55, 10, 8, GOLD.light, GOLD.base, "#e09812"))
        p.fill("M-10 -50H6L-18 0H-34ZM12 -50H17L-7 0H-12Z", WHITE, 0.22)
        p.stroke("M-43 -4L-33 -49H34L74 -86M34 -49L44 -4", GOLD.shine, 2.5)
        p.stroke("M-8 -58L24 -81H56L30 -58Z", GOLD.base, 2.5)


def ingots(p):
    for x, y in ((60, 212), (158, 212), (109, 158)):
        ingot(p, x, y)


def coin(p, x, y, radius):
    with p.placed(x, y, radius / 100):
        p.fill(circle(8, 5, 100), SILVER.dark, edge=SILVER.deep, width=7)
        p.fill(circle(0, 0, 100), p.linear(-70, -70, 70, 70, SILVER.shine, SILVER.light, SILVER.base), edge=SILVER.deep, width=3)
        p.stroke(spokes(0, 0, 86, 94, range(0, 360, 10)), SILVER.dark, 2.5, 0.55)
        p.fill(circle(0, 0, 78), p.linear(-55, -55, 55, 55, SILVER.dark, SILVER.base, SILVER.light))
        p.stroke(arc(0, 0, 78, 50, 220), WHITE, 4)
        p.stroke(arc(0, 0, 78, 230, 400), SILVER.deep, 4, 0.7)
        mark = arc(0, 0, 40, 128, 412) + "M0 -57V-42M0 42V57"
        for offset, colour in ((4, SILVER.deep), (0, WHITE)):
            with p.placed(offset + 2, offset):
                p.stroke(mark, colour, 19)


def gold():
    p = Picture()
    ground_shadow(p, 128, 208, 126)
    with p.placed(0, -8):
        ingots(p)
    sparkle(p, 78, 98, 26)
    sparkle(p, 222, 70, 15)
    return p


def credits():
    p = Picture()
    ground_shadow(p, 134, 226, 120)
    for level in range(7):
        x, y = 184 + (0, 3, -2, 2, -3, 1, -2)[level], 190 - level * 21
        p.fill(f"M{x - 60} {y}v17a60 22 0 0 0 120 0v-17Z", SILVER.polished(p, x - 60, 0, x + 66, 0), edge=SILVER.deep, width=3)
        p.fill(ellipse(x, y, 60, 22), SILVER.light, edge=SILVER.deep, width=3)
    p.fill(ellipse(x, y, 46, 15), p.vertical(y - 15, y + 15, SILVER.dark, SILVER.light))
    coin(p, 98, 140, 88)
    sparkle(p, 42, 72, 22)
    return p


def free_exp():
    def hexagon(radius):
        return polygon(polar(128, 128, radius, angle) for angle in range(0, 360, 60))

    p = Picture()
    p.fill(hexagon(116), p.linear(60, 20, 190, 236, BLUE.shine, BLUE.light, BLUE.dark), edge=BLUE.deep, width=7)
    p.fill(hexagon(98), p.radial(128, 120, 100, BLUE.light, BLUE.base, BLUE.deep), edge=BLUE.deep, width=3)
    p.fill(star(128, 128, 84, 30, 12), WHITE, 0.14)
    faceted_star(p, 128, 132, 78, SILVER._replace(base=BLUE.shine, dark=BLUE.light, deep=BLUE.deep))
    sparkle(p, 54, 60, 22)
    return p


def container(shell, trim, decorate, aura=None):
    """A case in three-quarter view; each face is drawn flat, the front 150 x 110, and sheared into place."""
    p = Picture()
    if aura:
        glow(p, 128, 126, 128, aura, 0.85)
    ground_shadow(p, 128, 218, 128)
    p.fill("M18 84L86 38L238 58V172L168 226L18 202Z", INK, edge=INK, width=7)
    faces = (("top", "1 0.145 -0.62 0.436 86 38", shell.shine, shell.light),
             ("side", "0.467 -0.32 0 1.06 168 106", shell.dark, shell.deep),
             ("front", "1 0.15 0 1.075 18 84", shell.base, shell.dark))
    for face, matrix, upper, lower in faces:
        with p.transformed(f"matrix({matrix})"):
            p.fill(box(0, 0, 150, 110), p.vertical(-30, 110, upper, lower))
            decorate(p, face)
            metal = {"top": trim.light, "side": trim.dark, "front": trim.base}[face]
            p.fill(box(0, 0, 150, 110) + box(6, 6, 138, 98), metal)
            for x, y, across, down in ((0, 0, 1, 1), (150, 0, -1, 1), (0, 110, 1, -1), (150, 110, -1, -1)):
                p.fill(f"M{x} {y}h{26 * across}v{11 * down}l{-15 * across} {15 * down}h{-11 * across}Z", metal,
                       edge=trim.deep, width=1.2)
                p.fill(circle(x + 9 * across, y + 9 * down, 2.8), trim.deep)
            if face == "side":
                p.stroke("M46 52V70H104V52", trim.base, 7)
    p.stroke("M19 85L168 106L237 59M168 106V224", trim.shine, 2, 0.9)
    if aura:
        sparkle(p, 168, 106, 20)
        sparkle(p, 36, 48, 14)
    return p


def planks(p, face):
    for y in (22, 44, 66, 88):
        p.stroke(f"M2 {y}H148", WOOD.deep, 2.2, 0.75)
        p.stroke(f"M{y % 50 + 8} {y - 12}q20 -4 44 0t46 -1", WOOD.deep, 1, 0.3)
    if face == "front":
        p.fill(box(41, 26, 68, 58, 5), CARBON.lit(p, 0, 90), edge=AMBER.light, width=3)
        for column, row in ((c, r) for c in range(4) for r in range(3) if (c + r) % 2 == 0):
            p.fill(box(49 + 13 * column, 35.5 + 13 * row, 13, 13), WHITE)


def racing_stripes(p, face):
    if face != "top":
        p.stroke("M2 31H148", BLUE.deep, 4)
    if face != "side":
        p.fill(box(54, 0, 17, 110) + box(79, 0, 17, 110), WHITE, 0.92)
    if face == "front":
        p.fill(circle(75, 64, 30), SILVER.lit(p, 50, 130), edge=BLUE.deep, width=4)
        write(p, "7", 75, 65, 30, INK, 3, slant=10)
        for x in (28, 110):
            p.fill(box(x, 22, 12, 22, 2), SILVER.lit(p, 22, 44), edge=SILVER.deep, width=1.5)


def regalia(p, face):
    if face == "top":
        p.fill("M75 20L125 55L75 90L25 55Z", VIOLET.lit(p, 20, 90), edge=GOLD.light, width=4)
        return
    for width, colour, opacity in ((16, VIOLET.base, 0.35), (8, VIOLET.light, 0.6), (3, WHITE, 1)):
        p.stroke("M4 33H146", colour, width, opacity, cap="butt")
    if face == "front":
        glow(p, 75, 60, 50, VIOLET.light, 0.8)
        p.fill("M45 84L38 42L59 58L75 28L91 58L112 42L105 84Z", GOLD.lit(p, 28, 96), edge=GOLD.deep, width=2.5)
        p.fill(box(45, 84, 60, 9), GOLD.base, edge=GOLD.deep, width=2.5)
        p.fill("M75 56L83 68L75 80L67 68Z", VIOLET.base, edge=GOLD.deep, width=1.5)


def certificate(rank, ribbon):
    metal = RANK_METALS[rank - 1]
    p = Picture()
    with p.placed(126, 112, turn=-7):
        p.fill(box(-104, -72, 216, 156, 8), BLACK, 0.35)
        p.fill(box(-108, -78, 216, 156, 8), p.linear(-90, -90, 90, 90, metal.shine, metal.base, metal.light, metal.dark),
               edge=metal.deep, width=4)
        p.fill(box(-92, -62, 184, 124, 2), p.vertical(-62, 62, "#fffaf0", metal.shine), edge=metal.dark, width=3)
        p.stroke(box(-85, -55, 170, 110), metal.base, 1.5)
        for index in range(rank):
            faceted_star(p, (index - (rank - 1) / 2) * 44, -27, 19, metal)
        p.stroke("M-66 4H66M-66 18H14", metal.dark, 5, 0.6)
        p.stroke("M-66 44c12 -24 14 -10 8 0c10 -14 12 4 20 -6c4 8 14 0 30 0", INK, 2.5, 0.8)
    for side in (-1, 1):
        with p.placed(184, 168, turn=side * 20):
            p.fill("M-16 0H16V80L0 67L-16 80Z", ribbon.lit(p, 10, 80), edge=ribbon.deep, width=3)
    p.fill(star(184, 168, 48, 41, 16), metal.lit(p, 120, 216), edge=metal.deep, width=3)
    p.fill(circle(184, 168, 32), p.vertical(136, 200, metal.dark, metal.base), edge=metal.shine, width=3)
    faceted_star(p, 184, 170, 24, metal)
    sparkle(p, 26, 52, 10 + 4 * rank)
    return p


def coin_emblem(p):
    coin(p, -2, -1, 40)


def star_emblem(p):
    faceted_star(p, 0, 2, 42, SILVER._replace(base=BLUE.shine, dark=BLUE.light))


def gold_emblem(p):
    with p.placed(-44, -48, 0.34):
        ingots(p)


def booster(paint, emblem, rank):
    """A fuel can with what it boosts on its side and one chevron for each rank."""
    metal = RANK_METALS[rank - 1]
    p = Picture()
    glow(p, 124, 130, 124, paint.light, 0.3 * (rank - 1))
    ground_shadow(p, 124, 236, 108)
    with p.placed(54, 56, turn=-40):
        p.fill(box(-14, -18, 28, 30), STEEL.polished(p, -14, 0, 16, 0), edge=INK, width=3)
        p.fill(box(-20, -32, 40, 18, 4), metal.polished(p, -20, 0, 24, 0), edge=metal.deep, width=3)
    can = "M30 86L90 26Q96 20 106 20H172Q192 20 192 40V218Q192 234 176 234H46Q30 234 30 218Z"
    with p.placed(12, 0):
        p.fill(can + box(96, 36, 70, 20, 9), paint.deep, edge=paint.deep, width=5)
    p.fill(can + box(106, 36, 70, 20, 9), p.linear(30, 30, 170, 250, paint.light, paint.base, paint.dark), edge=paint.deep, width=5)
    p.stroke("M37 212V89L94 32Q99 27 107 27H168", paint.shine, 3.5, 0.8)
    p.fill(box(48, 84, 126, 134, 14), paint.deep, 0.3)
    p.stroke("M62 98L160 204M160 98L62 204", paint.light, 10, 0.55)
    p.fill(circle(108, 148, 54), p.radial(108, 148, 54, paint.dark, paint.deep), edge=metal.light, width=6)
    with p.placed(108, 148):
        emblem(p)
    for index in range(rank):
        y = 236 - index * 35
        p.fill(f"M164 {y}v-25l41 -26l41 26v25l-41 -25Z", metal.lit(p, y - 51, y + 8), edge=INK, width=5)
    return p


def sponsor_voucher():
    p = Picture()
    ticket = ("M-102 -58H102Q112 -58 112 -48V-15A15 15 0 0 0 112 15V48Q112 58 102 58H-102Q-112 58 -112 48V15"
              "A15 15 0 0 0 -112 -15V-48Q-112 -58 -102 -58Z")
    with p.placed(128, 136, 0.96, turn=8):
        p.fill(ticket, RED.lit(p, -58, 58), edge=RED.deep, width=4)
    with p.placed(128, 124, turn=-16):
        p.fill(ticket, p.linear(-60, -70, 40, 80, AMBER.shine, AMBER.light, AMBER.base), edge=AMBER.deep, width=4)
        p.fill(box(-88, -45, 134, 90, 6), CARBON.lit(p, -70, 45), edge=AMBER.deep, width=2)
        faceted_star(p, -21, -11, 28, GOLD)
        p.stroke("M-76 -20H-56M-70 -8H-52M34 -20H14M28 -8H10", AMBER.light, 4)
        write(p, "SPONSOR", -21, 28, 17, WHITE, 2, slant=10)
        p.stroke("".join(f"M57 {y}v6" for y in range(-51, 50, 14)), AMBER.deep, 3)
        for y, height in ((-42, 6), (-32, 3), (-25, 9), (-12, 3), (-5, 5), (4, 3), (11, 9), (24, 3), (31, 3), (38, 5)):
            p.fill(box(67, y, 23, height), AMBER.deep)
    sparkle(p, 208, 44, 18)
    return p


def dustcrawler():
    p = Picture()
    ground_shadow(p, 124, 208, 126)

    def armour(outline, paint):
        p.fill(outline, paint, edge=SAND.deep, width=3.5)

    p.stroke("M62 92L50 30", STEEL.light, 2.5)
    p.fill("M50 30L20 42L54 51Z", RED.light)
    p.fill(box(84, 150, 156, 50, 25), CARBON.deep, edge=CARBON.base, width=4)
    armour("M16 148L30 120H190L238 146L226 172H16Z", SAND.lit(p, 116, 190))
    armour("M160 120H190L238 146L226 172H196L204 148Z", p.linear(170, 120, 230, 175, SAND.shine, SAND.base))
    armour(box(82, 64, 40, 16, 5), SAND.lit(p, 64, 84))
    armour("M50 120L46 98L66 76H140L170 98L164 120Z", SAND.lit(p, 70, 134))
    p.fill("M68 78H92L80 96L88 118H58L66 100ZM124 78H139L152 88L138 104Z", SAND.dark, 0.55)
    p.stroke("M68 80H138", SAND.shine, 3)
    with p.placed(154, 98, turn=-13):
        armour(box(8, -7, 76, 14), SAND.lit(p, -7, 7))
        armour(box(-6, -14, 28, 28, 6), SAND.lit(p, -14, 14))
        p.fill(box(74, -10, 22, 20, 3), STEEL.lit(p, -10, 10), edge=INK, width=3)
        p.stroke("M82 -5V5M89 -5V5", INK, 2.5)
    p.fill(star(108, 100, 14, 6), WHITE)
    track = "M34 152H182C210 152 210 178 194 192Q178 210 160 210H56Q38 210 22 192C6 178 6 152 34 152Z"
    p.fill(track, CARBON.deep, edge=CARBON.light, width=8)
    p.stroke("".join(f"M{x} 207v7" for x in range(52, 170, 11)), CARBON.deep, 3, cap="butt")
    for x, y, radius in ((29, 172, 11), (187, 172, 11), *((58 + 33.5 * i, 188, 15) for i in range(4))):
        p.fill(circle(x, y, radius), SAND.lit(p, y - radius, y + radius), edge=INK, width=2.5)
        p.fill(circle(x, y, radius * 0.42), SAND.deep, edge=SAND.light, width=1.5)
    armour("M8 162L18 140H190L208 162L180 170H36Z", SAND.lit(p, 134, 184))
    p.fill("M96 142H128L112 168H70ZM30 142H52L40 166L22 162Z", SAND.dark, 0.55)
    p.fill("M150 142h10l-12 26h-10ZM167 142h10l-12 26h-10Z", RED.base)
    glow(p, 218, 150, 18, GOLD.light, 0.9)
    p.fill(circle(218, 150, 6), GOLD.shine, edge=SAND.deep, width=2)
    return p


def pictures():
    result = {
        "gold": gold(),
        "credits": credits(),
        "free_exp": free_exp(),
        "dustcrawler": dustcrawler(),
        "start_box_container": container(WOOD, STEEL, planks),
        "racer_container": container(BLUE._replace(shine=BLUE.light), SILVER, racing_stripes),
        "elite_container": container(CARBON, GOLD, regalia, aura=VIOLET.base),
        "bronze_certificate": certificate(1, GREEN),
        "silver_certificate": certificate(2, BLUE),
        "gold_certificate": certificate(3, RED),
        "sponsor_voucher": sponsor_voucher(),
    }
    for name, paint, emblem in (("credits", GREEN, coin_emblem), ("exp", BLUE, star_emblem), ("gold", RED, gold_emblem)):
        for rank in (1, 2, 3):
            result[f"{name}_booster_{rank}"] = booster(paint, emblem, rank)
    return result
