"""The seven parts of a car that can be upgraded, in steel and amber."""

from lettering import write
from svg import Picture, arc, box, circle, cog, polar, polygon, spokes
from theme import AMBER, BLUE, CARBON, INK, RED, SILVER, STEEL, WHITE, ground_shadow


def part(p, outline, paint):
    p.fill(outline, paint, edge=INK, width=4)


def bolts(p, points, radius=4):
    for x, y in points:
        p.fill(circle(x, y, radius), SILVER.light, edge=STEEL.deep, width=2)


def body():
    p = Picture()
    ground_shadow(p, 128, 206, 126)
    for x in (20, 196):
        part(p, box(x, 150, 40, 58, 9), CARBON.lit(p, 150, 208))
        part(p, box(x - 6 if x < 128 else x + 18, 92, 28, 16, 7), AMBER.lit(p, 92, 108))
    part(p, "M46 112L70 62Q74 52 88 51Q128 47 168 51Q182 52 186 62L210 112Z", AMBER.lit(p, 48, 150))
    p.fill("M60 106L79 66Q128 59 177 66L196 106Z", p.vertical(60, 106, "#47607c", "#111823"), edge=INK, width=3)
    p.fill("M104 64H128L100 105H76ZM136 64H144L116 105H108Z", WHITE, 0.2)
    part(p, "M16 146Q16 118 46 108Q128 100 210 108Q240 118 240 146L237 190H19Z",
         p.vertical(102, 192, AMBER.shine, AMBER.light, AMBER.base, AMBER.dark))
    p.fill("M112 106H124L123 144H105ZM144 106H132L133 144H151Z", CARBON.dark)
    p.stroke("M66 111L84 140M190 111L172 140", AMBER.dark, 2.5)
    for mirror in ("translate(0 0)", "matrix(-1 0 0 1 256 0)"):
        with p.transformed(mirror):
            part(p, "M27 131L72 140L80 153L30 148Z", p.vertical(130, 154, WHITE, BLUE.shine))
            p.fill("M28 162L60 166L66 183H30Z", INK)
    p.fill("M90 152H166L180 184H76Z", INK)
    p.stroke("M91 161H165M87 169H169M84 177H172", STEEL.base, 2)
    part(p, box(12, 188, 232, 9, 4), STEEL.base)
    return p


def tires():
    p = Picture()
    ground_shadow(p, 128, 232, 116)
    with p.transformed("translate(148 126) scale(0.84 1)"):
        part(p, "M0 -108H-50A108 108 0 0 0 -50 108H0Z", p.vertical(-108, 108, CARBON.shine, CARBON.base, CARBON.deep))
        for x in (-17, -34):
            p.stroke(arc(x, 0, 107, 180, 360), INK, 4)
        for x, y in (polar(0, 0, 107, angle) for angle in range(195, 350, 10)):
            p.stroke(f"M{x - 49:.1f} {y:.1f}l14 4M{x - 16:.1f} {y + 4:.1f}l14 -4", INK, 3)
        part(p, circle(0, 0, 108), p.linear(-70, -90, 70, 90, CARBON.shine, CARBON.base, CARBON.dark))
        p.stroke(arc(0, 0, 92, -50, 50) + arc(0, 0, 92, 130, 230), AMBER.light, 7)
        part(p, circle(0, 0, 77), SILVER.lit(p, -77, 77))
        p.fill(circle(0, 0, 68), INK)
        p.fill(circle(-4, 0, 52), STEEL.dark)
        p.stroke(arc(0, 0, 48, 50, 125), RED.base, 20)
        for angle in range(0, 360, 72):
            for lean in (-12, 12):
                spoke = [polar(0, 0, 12, angle - 35 + lean), polar(0, 0, 71, angle + lean - 4),
                         polar(0, 0, 71, angle + lean + 4), polar(0, 0, 12, angle + 35 + lean)]
                p.fill(polygon(spoke), p.linear(-50, -60, 50, 60, WHITE, SILVER.light, SILVER.dark))
        p.fill(circle(0, 0, 22), SILVER.light)
        part(p, circle(0, 0, 12), AMBER.lit(p, -12, 12))
    return p


def transmission():
    p = Picture()
    for x, y, radius, teeth, turn, metal in ((186, 72, 58, 9, 5, AMBER), (96, 152, 88, 14, 0, SILVER)):
        with p.placed(x + 6, y + 7, turn=turn):
            part(p, cog(0, 0, radius, radius - 17, teeth), metal.deep)
        with p.placed(x, y, turn=turn):
            part(p, cog(0, 0, radius, radius - 17, teeth), p.linear(-radius, -radius, radius, radius, metal.shine, metal.light, metal.dark))
            p.fill(circle(0, 0, radius - 28), p.vertical(-radius, radius, metal.deep, metal.dark, metal.base), edge=metal.shine, width=2)
    part(p, circle(186, 72, 13), SILVER.lit(p, 59, 85))
    p.fill(circle(96, 152, 52), CARBON.lit(p, 90, 204))
    p.stroke("M68 128V176M96 128V176M124 128V176M68 152H124", WHITE, 7)
    p.fill(circle(68, 127, 11), AMBER.light, edge=INK, width=2)
    return p


def engine():
    p = Picture()
    ground_shadow(p, 128, 232, 104)
    part(p, "M88 200H168L160 232H96Z", STEEL.lit(p, 200, 232))
    part(p, "M98 84H158L200 140L174 206H82L56 140Z", SILVER.lit(p, 40, 190))
    for mirror in ("translate(0 0)", "matrix(-1 0 0 1 256 0)"):
        with p.transformed(mirror):
            for paint, width in ((INK, 21), (SILVER.dark, 14), (SILVER.light, 5)):
                p.stroke("M52 138Q20 150 24 178V204", paint, width)
            with p.placed(72, 112, turn=-42):
                part(p, box(-38, -8, 76, 40, 3), STEEL.lit(p, -30, 44))
                p.stroke("M-32 9H32M-32 20H32", STEEL.deep, 3)
                part(p, box(-42, -36, 84, 32, 10), AMBER.lit(p, -36, 0))
                p.stroke("M-28 -26H28M-28 -16H28", AMBER.shine, 3, 0.8)
    part(p, box(98, 58, 60, 54, 8), SILVER.polished(p, 94, 0, 170, 0))
    part(p, box(78, 20, 100, 42, 20), SILVER.lit(p, 20, 66))
    for x in (101, 128, 155):
        p.fill(circle(x, 41, 11), RED.lit(p, 28, 54), edge=INK, width=3)
    p.stroke("M112 102L104 178M144 102L176 146L146 196", INK, 8)
    for x, y, radius in ((128, 104, 17), (128, 180, 25), (164, 148, 12)):
        part(p, circle(x, y, radius), SILVER.lit(p, y - radius, y + radius))
        p.fill(circle(x, y, radius * 0.5), AMBER.base, edge=STEEL.deep, width=3)
    return p


def turbo():
    p = Picture()
    ground_shadow(p, 120, 232, 100)
    part(p, box(116, 32, 106, 56), SILVER.polished(p, 0, 28, 0, 96))
    part(p, box(208, 24, 32, 72, 6), AMBER.polished(p, 0, 20, 0, 108))
    volute = [polar(116, 138, 72 + 34 * angle / 360, angle) for angle in range(40, 361, 5)]
    p.fill(polygon(volute + [(150, 32), (164, 86)]), p.linear(40, 40, 180, 230, WHITE, SILVER.light, SILVER.base, SILVER.dark))
    p.stroke("M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in [(204, 88), (166, 88)] + volute + [(204, 32)]), INK, 4)
    p.stroke(arc(112, 134, 80, 265, 360) + "H196", WHITE, 7, 0.85)
    part(p, circle(116, 138, 62), AMBER.lit(p, 76, 200))
    part(p, circle(116, 138, 49), p.radial(116, 138, 49, STEEL.dark, INK))
    for angle in range(0, 360, 40):
        with p.placed(116, 138, turn=angle):
            p.fill("M-4 -8Q-12 -32 6 -45L20 -41Q2 -30 5 -8Z", p.vertical(-45, -8, SILVER.light, SILVER.dark))
    part(p, circle(116, 138, 11), SILVER.light)
    bolts(p, (polar(116, 138, 73, angle) for angle in (150, 200, 250)))
    return p


def intake():
    p = Picture()
    ground_shadow(p, 128, 230, 112)
    pipe = "M138 116L158 96Q178 78 198 98Q210 110 210 134V206"
    for paint, width in ((INK, 56), (SILVER.dark, 48), (SILVER.base, 34), (SILVER.light, 18), (WHITE, 6)):
        p.stroke(pipe, paint, width, cap="butt")
    part(p, box(178, 190, 64, 34, 5), CARBON.polished(p, 178, 0, 250, 0))
    p.stroke("M180 207H240", SILVER.light, 6, cap="butt")
    with p.placed(98, 150, turn=48):
        part(p, box(-32, -72, 64, 26, 4), CARBON.polished(p, -32, 0, 40, 0))
        p.stroke("M-31 -63H31", SILVER.light, 6, cap="butt")
        part(p, "M-58 -42H58L40 66H-40Z", AMBER.polished(p, -62, 0, 70, 0))
        p.stroke("".join(f"M{i * 11} -40L{i * 7.6:.1f} 64" for i in range(-4, 5)), AMBER.deep, 3, 0.75)
        part(p, box(-63, -52, 126, 16, 6), STEEL.polished(p, -63, 0, 76, 0))
        part(p, box(-45, 60, 90, 16, 6), SILVER.polished(p, -45, 0, 56, 0))
    p.stroke("M14 96Q26 96 36 108M26 62Q48 64 60 84M62 38Q82 44 90 66", BLUE.light, 6)
    return p


def nitrous():
    p = Picture()
    ground_shadow(p, 116, 236, 92)
    with p.placed(126, 132, turn=28):
        part(p, box(8, -98, 32, 12, 2), AMBER.lit(p, -98, -86))
        part(p, box(-11, -112, 22, 42), AMBER.polished(p, -11, 0, 14, 0))
        part(p, box(-25, -124, 50, 15, 6), CARBON.polished(p, -25, 0, 34, 0))
        part(p, "M-16 -76H16Q48 -66 48 -28V86Q48 102 32 102H-32Q-48 102 -48 86V-28Q-48 -66 -16 -76Z", BLUE.polished(p, -52, 0, 56, 0))
        p.fill(box(-46, -14, 92, 76), SILVER.polished(p, -52, 0, 84, 0))
        p.fill(box(-46, -14, 92, 9) + box(-46, 53, 92, 9), AMBER.base)
        write(p, "N", -23, 22, 34, INK, 2.2)
        write(p, "2", 0, 37, 16, INK, 2.4)
        write(p, "O", 23, 22, 34, INK, 2.2)
        part(p, circle(-34, -90, 19), SILVER.light)
        p.stroke(spokes(-34, -90, 10, 14, range(-120, 121, 40)), STEEL.dark, 2)
        p.stroke("M-34 -90l8 -9", RED.base, 3.5)
    return p


def pictures():
    return {draw.__name__: draw() for draw in (body, tires, transmission, engine, turbo, intake, nitrous)}
