"""The race dashboard. The tachometer's face, arcs, needle and ring share one square and one centre; so do the turbo's."""

from glyphs import BRAKE_SHOES, ICONS, Glyph, draw
from lettering import write
from svg import Picture, arc, box, circle, polar, spokes
from theme import AMBER, BLACK, BLUE, RED, STEEL, WHITE

SWEEP_START, SWEEP_END = -135, 135  # degrees clockwise from up
MAX_RPM, AMBER_RPM, RED_RPM = 8000, 5300, 6500
NITROUS_START, NITROUS_END = 143, 217
ARC_RADIUS = 117


def rpm_angle(rpm):
    return SWEEP_START + (SWEEP_END - SWEEP_START) * rpm / MAX_RPM


def dial():
    p = Picture(scale=2)
    p.fill(circle(128, 128, 126), p.radial(128, 128, 126, ("#23262e", 0.88), ("#15171c", 0.88), ("#07080a", 0.92)))
    p.stroke(circle(128, 128, 125.5), p.vertical(0, 256, STEEL.light, STEEL.dark, STEEL.deep), 3)
    return p


def tachometer_face():
    p = dial()
    p.stroke(arc(128, 128, ARC_RADIUS, SWEEP_START, SWEEP_END), WHITE, 8, 0.12, cap="butt")
    p.stroke(arc(128, 128, 103, rpm_angle(AMBER_RPM), rpm_angle(RED_RPM)), AMBER.base, 14, 0.6, cap="butt")
    p.stroke(arc(128, 128, 103, rpm_angle(RED_RPM), SWEEP_END), RED.base, 14, 0.85, cap="butt")
    for rpm in range(0, MAX_RPM + 1, 250):
        colour = RED.shine if rpm >= RED_RPM else WHITE
        length, width = (15, 3.4) if rpm % 1000 == 0 else (10, 2) if rpm % 500 == 0 else (6, 1.2)
        p.stroke(spokes(128, 128, 110 - length, 110, [rpm_angle(rpm)]), colour, width, cap="butt")
        if rpm % 1000 == 0:
            write(p, str(rpm // 1000), *polar(128, 128, 79, rpm_angle(rpm)), 17, colour, 1.8, slant=8)
    return p


def tachometer_arc():
    p = Picture(scale=2)
    for low, high, colour in ((0, AMBER_RPM, WHITE), (AMBER_RPM, RED_RPM, AMBER.light), (RED_RPM, MAX_RPM, RED.light)):
        p.stroke(arc(128, 128, ARC_RADIUS, rpm_angle(low), rpm_angle(high)), colour, 8, cap="butt")
    return p


def nitrous_arc():
    """It lies in the gap at the bottom of the tachometer's scale."""
    p = Picture(scale=2)
    p.stroke(arc(128, 128, ARC_RADIUS - 2, NITROUS_START, NITROUS_END), BLUE.light, 12, cap="butt")
    return p


def needle():
    """It begins at the gear's ring, which leaves the figure clear."""
    p = Picture(scale=2)
    p.fill("M122 90L126.3 16H129.7L134 90Z", WHITE)
    return p


def gear_ring():
    """With its glow and the dial's rim, so that the whole instrument takes the colour of the moment to shift."""
    p = Picture(scale=2)
    p.fill(circle(128, 128, 100), p.radial(128, 128, 100, (WHITE, 0.5), (WHITE, 0.16), (WHITE, 0)))
    p.fill(circle(128, 128, 39), BLACK, 0.88)
    p.stroke(circle(128, 128, 39), WHITE, 6)
    p.stroke(circle(128, 128, 125.5), WHITE, 4, 0.85)
    return p


def turbo_needle():
    p = Picture()
    p.fill("M117 128L124 24H132L139 128Z", AMBER.light)
    p.fill(circle(128, 128, 20), AMBER.light)
    return p


def health_face():
    p = dial()
    p.stroke(box(92, 30, 72, 196, 26), STEEL.dark, 6)
    return p


def turbo_face():
    """The scale runs from straight up to three o'clock."""
    p = dial()
    p.stroke(arc(128, 128, 114, 0, 90), p.linear(128, 14, 242, 128, WHITE, AMBER.light, RED.base), 11, cap="butt")
    p.stroke(spokes(128, 128, 80, 104, (0, 45, 90)), WHITE, 7, cap="butt")
    p.stroke(spokes(128, 128, 92, 104, (15, 30, 60, 75)), WHITE, 4, cap="butt")
    write(p, "TURBO", 128, 188, 30, STEEL.shine, 1.8, slant=8)
    return p


def pictures():
    tread = "".join(f"M7.6 {y}L12 {y - 2}L16.4 {y}v1.3L12 {y - 0.7}L7.6 {y + 1.3}Z" for y in (6, 10.4, 14.8, 19.2))
    skidding_car = Glyph("M7.8 2H16.2L18 6.2Q19.5 6.6 19.5 8V13.5H16.5V12H7.5V13.5H4.5V8Q4.5 6.6 6 6.2Z"
                         "M8.8 3.5L7.7 6.2H16.3L15.2 3.5Z" + circle(7.3, 9, 1.1) + circle(16.7, 9, 1.1),
                         "M7.5 15.6C1.5 18 11 19.5 5 22.2M18.5 15.6C12.5 18 22 19.5 16 22.2", 1.8)
    block = Glyph("M7 4H16V6H12.5V7.5H16.5L18 10H19.5V8.5H22Q24 13.5 22 18.5H19.5V17H18V20H9.5L7 17H4.5V14H3V17H1V9H3V12"
                  "H4.5V9H6.5L8 7.5H10.5V6H7Z")
    return {
        "tachometer_face": tachometer_face(),
        "tachometer_arc": tachometer_arc(),
        "nitrous_arc": nitrous_arc(),
        "needle": needle(),
        "gear_ring": gear_ring(),
        "turbo_face": turbo_face(),
        "turbo_needle": turbo_needle(),
        "health_face": health_face(),
        "abs": draw(Glyph(lines=circle(12, 12, 8.5) + BRAKE_SHOES, weight=1.3), "ABS"),
        "tcs": draw(skidding_car),
        "handbrake": draw(ICONS["handbrake"]),
        "wheel": draw(Glyph(box(5.8, 1, 12.4, 22, 3.4) + tread)),
        "engine": draw(block),
    }
