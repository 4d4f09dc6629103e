"""White symbols on a 24-unit grid, which the interface tints."""

from collections import namedtuple

from lettering import write
from svg import Picture, arc, box, circle, cog, ellipse, polygon, spokes, star
from theme import WHITE

Glyph = namedtuple("Glyph", "solid lines weight turn mirrored", defaults=("", "", 2, 0, False))

CHEVRON = Glyph(lines="M5 15.5L12 8.5L19 15.5", weight=2.8)
TURN = Glyph("M1.5 12L11.5 3.5V8.5H22V15.5H11.5V20.5Z")
SHIFT = Glyph(lines="M5 11.5L12 4.5L19 11.5M5 19.5L12 12.5L19 19.5", weight=3.2)
RESTART = Glyph("M21.5 2.5V10.5H13.5Z", arc(12, 12.3, 8, 105, 415), 2.5)
CAR = ("M6.6 4H17.4Q18.5 4 18.9 5.1L20.4 9.2H23V11L21.6 11.4Q22 12 22 13V20Q22 21 21 21H19Q18 21 18 20V18.6H6V20"
       "Q6 21 5 21H3Q2 21 2 20V13Q2 12 2.4 11.4L1 11V9.2H3.6L5.1 5.1Q5.5 4 6.6 4Z"
       "M7 6L5.6 10H18.4L17 6ZM4 12.6V15H8.6L7.8 13.2ZM20 12.6V15H15.4L16.2 13.2Z")
BRAKE_SHOES = arc(12, 12, 10.8, 52, 128) + arc(12, 12, 10.8, 232, 308)


def chequers():
    def corner(column, row):
        return 5 + column * 4, 3.6 + row * 3.7 + (0, -0.7, 0, 0.7, 0)[column]

    def cell(c, r):
        return polygon([corner(c, r), corner(c + 1, r), corner(c + 1, r + 1), corner(c, r + 1)])

    border = polygon([(3, 2.6), (9, 1.9), (17, 3.3), (22, 2.5), (22, 15.6), (17, 16.4), (9, 15), (5, 15.7), (5, 22.5),
                      (3, 22.5)])
    return border + "".join(cell(c, r) for c in range(4) for r in range(3) if (c + r) % 2)


ICONS = {
    "ads": Glyph("M9.8 7.2L16 11L9.8 14.8Z", box(2.5, 4, 19, 14, 2) + "M8 21.3H16"),
    "back": Glyph(lines="M20 12H4.5M11 5L4 12L11 19", weight=2.8),
    "brake": Glyph("M3.5 8H9.8V1.5H14.2V8H20.5Q22.5 8 22.4 10L21.6 19Q21.4 21 19.4 21H4.6Q2.6 21 2.4 19L1.6 10Q1.5 8 3.5 8Z"
                   + "".join(box(5 + 0.3 * i, 10.4 + 3.3 * i, 14 - 0.6 * i, 1.6, 0.7) for i in range(3))),
    "calendar": Glyph(box(3, 4.5, 18, 5) + "".join(box(6 + 4.6 * c, 11.6 + 4 * r, 2.8, 2.6, 0.5) for c, r in
                                                   ((0, 0), (1, 0), (2, 0), (0, 1), (1, 1))),
                      box(3, 4.5, 18, 16.5, 2) + "M8 2V4M16 2V4"),
    "camera": Glyph("M4 6.5H7L8.8 3.8H15.2L17 6.5H20Q22 6.5 22 8.5V18Q22 20 20 20H4Q2 20 2 18V8.5Q2 6.5 4 6.5Z"
                    + circle(12, 12.8, 4.9) + circle(12, 12.8, 3)),
    "car": Glyph(CAR),
    "channel": Glyph("M2.5 8.5H8L18 3V21L8 15.5H7.6L9 21H5.6L4.2 15.5H2.5Q1.5 15.5 1.5 14.5V9.5Q1.5 8.5 2.5 8.5Z",
                     arc(17, 12, 5, 52, 128)),
    "check": Glyph(lines="M4 12.8L9.5 18.2L20 6.5", weight=3),
    "chevron_down": CHEVRON._replace(turn=180),
    "chevron_left": CHEVRON._replace(turn=270),
    "chevron_right": CHEVRON._replace(turn=90),
    "chevron_up": CHEVRON,
    "clock": Glyph(lines=circle(12, 12, 9.3) + "M12 6.5V12.3L15.8 14.6", weight=2.2),
    "close": Glyph(lines="M5.5 5.5L18.5 18.5M18.5 5.5L5.5 18.5", weight=2.8),
    "controls": Glyph("M7 5.5H17Q21.2 5.5 22.2 10.5L23 16Q23.3 19.5 20.4 19.5Q19 19.5 18 18.2L16.3 16H7.7L6 18.2"
                      "Q5 19.5 3.6 19.5Q0.7 19.5 1 16L1.8 10.5Q2.8 5.5 7 5.5Z"
                      "M6.4 8H8.2V9.9H10.1V11.7H8.2V13.6H6.4V11.7H4.5V9.9H6.4Z"
                      + circle(15.2, 12.1, 1.3) + circle(18, 9.5, 1.3)),
    "edit": Glyph("M3 21L4 16L14.2 5.8L18.2 9.8L8 20ZM15.4 4.6L17 3Q18 2 19 3L21 5Q22 6 21 7L19.4 8.6Z"),
    "exit": Glyph(lines="M10 3.5H5.5Q3.5 3.5 3.5 5.5V18.5Q3.5 20.5 5.5 20.5H10M9.5 12H21M16.5 7.3L21.2 12L16.5 16.7",
                  weight=2.4),
    "gas": Glyph("M9.5 1.5H15Q17 1.5 17.1 3.5L18 20.5Q18 22.5 16 22.5H8Q6 22.5 6.1 20.5L7.4 3.5Q7.5 1.5 9.5 1.5Z"
                 + "".join(box(9.2 - 0.2 * i, 4.6 + 4.3 * i, 6 + 0.4 * i, 1.9, 0.9) for i in range(4))),
    "gear_down": SHIFT._replace(turn=180),
    "gear_up": SHIFT,
    "gift": Glyph(box(2.5, 7.5, 8.4, 4.5) + box(13.1, 7.5, 8.4, 4.5) + box(4, 13.3, 6.9, 8.5) + box(13.1, 13.3, 6.9, 8.5),
                  "M12 7C10.5 1 5.5 2 6.5 5Q7.2 7 12 7C13.5 1 18.5 2 17.5 5Q16.8 7 12 7", 1.7),
    "globe": Glyph(lines=circle(12, 12, 9.5) + ellipse(12, 12, 4.2, 9.5) + "M3.3 8.7H20.7M3.3 15.3H20.7", weight=1.7),
    "handbrake": Glyph(lines=circle(12, 12, 7.7) + BRAKE_SHOES + "M10 16V8.2H12.6C15.6 8.2 15.6 12.9 12.6 12.9H10",
                       weight=1.7),
    "hazard": Glyph(lines="M12 2.8L22.3 20.5H1.7ZM12 10L16 17H8Z", weight=1.8),
    "inventory": Glyph("M12 1.8L20.6 6.2L12 10.6L3.4 6.2ZM2.6 7.7L11.2 12.1V22.3L2.6 17.7ZM21.4 7.7L12.8 12.1V22.3L21.4 17.7Z"),
    "leaderboard": Glyph(box(2, 14, 5.8, 8, 0.6) + box(9.1, 11, 5.8, 11, 0.6) + box(16.2, 16.5, 5.8, 5.5, 0.6)
                         + star(12, 5.8, 4.6, 2.1)),
    "lights": Glyph("M13.5 5C25.5 5 25.5 19 13.5 19C11 17 11 7 13.5 5Z", "M8.5 6.5L2 8M8.2 11.5L2 13M8.5 16.5L2 18"),
    "lock": Glyph(box(4, 10, 16, 12, 2) + "M11 16.1A2 2 0 1 1 13 16.1V19H11Z", "M7.8 10V7A4.2 4.2 0 0 1 16.2 7V10", 2.3),
    "lottery": Glyph(circle(12, 13.3, 2.4) + "M8.6 0.6H15.4L12 7.4Z",
                     arc(12, 13.3, 9, 24, 336) + spokes(12, 13.3, 2, 9, range(30, 360, 60)), 1.8),
    "mail": Glyph(lines=box(2.5, 5, 19, 14, 2) + "M3.2 6.5L12 13.2L20.8 6.5"),
    "merge": Glyph("M12 1.5L18 8.8H6Z", "M12 8V11C12 16 5 15 5 21M12 11C12 16 19 15 19 21", 2.7),
    "music": Glyph(ellipse(6, 18.3, 3.5, 3) + ellipse(17, 16.3, 3.5, 3), "M8.5 18V5L19.5 3V16M8.5 6.6L19.5 4.6M8.5 8L19.5 6"),
    "next_car": Glyph("M1 14.5V11.6Q1 10.4 2.4 10.1L5 9.5L7.6 6H14.4L17.6 9.4L21.6 10.2Q23 10.6 23 12V14.5H21.3"
                      "A3.3 3.3 0 0 0 14.7 14.5H9.3A3.3 3.3 0 0 0 2.7 14.5ZM8.3 7.4L6.8 9.5H15.6L13.7 7.4Z"
                      + circle(6, 14.5, 2.3) + circle(18, 14.5, 2.3) + "M6 19.2H14V17.4L19 20.2L14 23V21.2H6Z"),
    "nitrous": Glyph("M8.5 1H15.5V3H13.3V4.6C16 5.2 17.5 7 17.5 10V21Q17.5 23 15.5 23H8.5Q6.5 23 6.5 21V10"
                     "C6.5 7 8 5.2 10.7 4.6V3H8.5ZM13.3 8.5L8.7 15.3H11.4L10.7 20.5L15.3 13.5H12.6Z", turn=30),
    "offer": Glyph(star(12, 12, 11.3, 9.3, 12) + circle(8.9, 9.2, 1.7) + circle(15.1, 14.8, 1.7)
                   + "M15 7L16.4 8.2L9 17L7.6 15.8Z"),
    "offline": Glyph(circle(12, 19.3, 1.8), arc(12, 20, 5.6, -45, 45) + arc(12, 20, 10, -45, -2) + arc(12, 20, 10, 34, 45)
                     + arc(12, 20, 14.5, -45, 14) + "M20.5 3.5L4.5 20.5", 2.1),
    "plus": Glyph(lines="M12 4.5V19.5M4.5 12H19.5", weight=3),
    "profile": Glyph(circle(12, 7.3, 4.7) + "M3 21.5C3 11.4 21 11.4 21 21.5Z"),
    "promo": Glyph("M3 5H21Q22.5 5 22.5 6.5V9.5A2.5 2.5 0 0 0 22.5 14.5V17.5Q22.5 19 21 19H3Q1.5 19 1.5 17.5V14.5"
                   "A2.5 2.5 0 0 0 1.5 9.5V6.5Q1.5 5 3 5Z" + star(12, 12.4, 5, 2.2)),
    "quit": Glyph(lines=arc(12, 13, 8.3, 40, 320) + "M12 2.8V12", weight=2.5),
    "race": Glyph(chequers()),
    "repair": Glyph("M9.7 0L9.7 4.6L12 6L14.3 4.6V0C19.4 2.4 19 9 14.2 10.9V22.2A2.2 2.2 0 0 1 9.8 22.2V10.9"
                    "C5 9 4.6 2.4 9.7 0Z" + circle(12, 21.8, 0.9), turn=45),
    "reset": Glyph("M2 8.5L8.5 2.8V14.2Z", "M8 8.5H14.8A5.8 5.8 0 0 1 14.8 20.1H7", 2.6),
    "restart": RESTART,
    "sell": Glyph("M2.5 4Q2.5 2.5 4 2.5H11Q11.8 2.5 12.4 3.1L21.4 12.1Q22.5 13.2 21.4 14.3L14.3 21.4Q13.2 22.5 12.1 21.4"
                  "L3.1 12.4Q2.5 11.8 2.5 11Z" + circle(7.3, 7.3, 1.9)),
    "settings": Glyph(cog(12, 12, 10.7, 7.9, 8) + circle(12, 12, 3.7)),
    "shop": Glyph("M6 6H22.5L20 14.3H7.8Z" + circle(9.5, 20.8, 1.8) + circle(18, 20.8, 1.8), "M2 3.3H5L8.3 17H19.5"),
    "spinner": Glyph(lines=arc(12, 12, 9, 0, 280), weight=2.6),
    "star": Glyph(star(12, 12.9, 11, 5)),
    "steering_wheel": Glyph(circle(12, 12, 11.3) + "M3.3 10.2A8.9 8.9 0 0 1 20.7 10.2Q12 7.4 3.3 10.2Z"
                            "M3.2 13.2Q10 13 10.5 20.8A8.9 8.9 0 0 1 3.2 13.2ZM20.8 13.2Q14 13 13.5 20.8A8.9 8.9 0 0 0 20.8 13.2Z"
                            + circle(12, 12.4, 1.5)),
    "trailer": Glyph("M1.5 6.5Q1.5 5.5 2.5 5.5H16.5Q17.5 5.5 17.5 6.5V14.5H21V12H23V16.5H13.3A3.8 3.8 0 0 0 5.7 16.5H1.5Z"
                     + circle(9.5, 16.8, 2.8) + circle(9.5, 16.8, 1)),
    "trophy": Glyph("M6.3 2.5H17.7V9Q17.7 13.8 13.3 14.9V18H15.5Q17 18 17 19.5V21.5H7V19.5Q7 18 8.5 18H10.7V14.9Q6.3 13.8 6.3 9Z",
                    "M6 5H2.8V7Q2.8 11 7.5 11.6M18 5H21.2V7Q21.2 11 16.5 11.6", 1.7),
    "turn_left": TURN,
    "turn_right": TURN._replace(mirrored=True),
    "upgrade": Glyph("M12 1.5L21.5 11.5H16V15H8V11.5H2.5Z" + box(8, 16.5, 8, 2.5) + box(8, 20.5, 8, 2)),
    "volume": Glyph("M2 9H6.5L12.3 3.8V20.2L6.5 15H2Z", arc(12, 12, 5, 48, 132) + arc(12, 12, 9.3, 45, 135)),
    "warning": Glyph("M10.7 3.2Q12 1.2 13.3 3.2L22.6 19.2Q23.6 21.3 21.3 21.3H2.7Q0.4 21.3 1.4 19.2Z"
                     "M10.7 8.3H13.3L12.9 14.8H11.1Z" + circle(12, 17.6, 1.4)),
}


def draw(glyph, text=""):
    p = Picture(24, 24, scale=4)
    with p.transformed(f"translate(12 12) rotate({glyph.turn}) scale({-1 if glyph.mirrored else 1} 1) translate(-12 -12)"):
        if glyph.solid:
            p.fill(glyph.solid, WHITE)
        if glyph.lines:
            p.stroke(glyph.lines, WHITE, glyph.weight)
    if text:
        write(p, text, 12, 12, 5.2, WHITE, 2.1)
    return p


def pictures():
    return {name: draw(glyph) for name, glyph in ICONS.items()}
