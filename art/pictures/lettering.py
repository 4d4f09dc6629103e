"""Condensed figures and capitals drawn as strokes, each in a cell 5 wide and 10 high."""

ROUND = "M2 0H3Q5 0 5 2V8Q5 10 3 10H2Q0 10 0 8V2Q0 0 2 0Z"
BOWL = "M0 10V0H3Q5 0 5 2V3.6Q5 5.6 3 5.6H0"
STROKES = {
    " ": "",
    "0": ROUND,
    "1": "M0.8 1.8L3.2 0V10",
    "2": "M0 2Q0 0 2 0H3Q5 0 5 2V2.8Q5 3.8 4.2 4.8L0 10H5",
    "3": "M0 1.8Q0 0 2 0H3Q5 0 5 2V2.8Q5 4.8 3 4.8H2H3Q5 4.8 5 6.8V8Q5 10 3 10H2Q0 10 0 8.2",
    "4": "M4 10V0L-0.3 7.2H5.4",
    "5": "M4.8 0H0.4L0.2 4.2H3Q5 4.2 5 6.2V8Q5 10 3 10H2Q0 10 0 8.2",
    "6": "M4.4 0H2.4Q0 0 0 2.6V8Q0 10 2 10H3Q5 10 5 8V6.2Q5 4.2 3 4.2H0",
    "7": "M0 0H5L1.6 10",
    "8": "M2 0H3Q4.8 0 4.8 2V2.8Q4.8 4.8 3 4.8H2Q0.2 4.8 0.2 2.8V2Q0.2 0 2 0Z"
         "M2 4.8H3Q5 4.8 5 6.8V8Q5 10 3 10H2Q0 10 0 8V6.8Q0 4.8 2 4.8Z",
    "A": "M-0.2 10L2.5 0L5.2 10M0.7 7.2H4.3",
    "B": "M0 4.8H3Q4.8 4.8 4.8 2.8V2Q4.8 0 3 0H0V10H3Q5 10 5 8V6.8Q5 4.8 3 4.8",
    "C": "M5 2.2Q5 0 3 0H2Q0 0 0 2V8Q0 10 2 10H3Q5 10 5 7.8",
    "D": "M0 0H2.6Q5 0 5 2.4V7.6Q5 10 2.6 10H0Z",
    "M": "M-0.3 10V0L2.5 6.5L5.3 0V10",
    "N": "M0 10V0L5 10V0",
    "O": ROUND,
    "P": BOWL,
    "R": BOWL + "M2.6 5.6L5 10",
    "S": "M5 2Q5 0 3 0H2Q0 0 0 2Q0 3.8 1.6 4.5L3.4 5.3Q5 6 5 8Q5 10 3 10H2Q0 10 0 8",
    "T": "M-0.2 0H5.2M2.5 0V10",
    "U": "M0 0V8Q0 10 2 10H3Q5 10 5 8V0",
    "X": "M0 0L5 10M5 0L0 10",
    "x": "M0.5 4L4.5 10M4.5 4L0.5 10",
}


def write(p, text, x, y, height, colour, weight=1.6, slant=0):
    """Writes text centred on (x, y). The weight is in cell units and the slant in degrees."""
    advance = 6.3 + weight
    left = -(advance * (len(text) - 1) + 5) / 2
    with p.transformed(f"translate({x:g} {y:g}) scale({height / 10:g}) skewX({-slant})"):
        for index, character in enumerate(text):
            if STROKES[character]:
                with p.transformed(f"translate({left + index * advance:g} -5)"):
                    p.stroke(STROKES[character], colour, weight)
