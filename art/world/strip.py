"""Lays out the drag strip. The game adds a finish gantry at each of FINISHES."""

import venue
from desert import ARCH_Z, place_desert
from glb import Model
from road import BEGIN, END, place_road
from signs import DISTANCES, SPONSORS, sponsor

FINISHES = (402, 805)  # m
SIDES = (-1, 1)
STAND_X = 14.5  # far enough out that a low sun leaves the lanes clear of the stands' shadows
STANDS = [(side, z) for side in SIDES for z in (4, 28, 52)] + [(-1, 384), (1, 384), (-1, 787), (1, 787)]
BILLBOARDS = [(-1, 125), (1, 175), (-1, 265), (1, 325), (1, 470), (-1, 535), (-1, 680), (1, 730), (1, 900), (-1, 1010)]


def _is_clear_of_gantries(z):
    return all(abs(z - gantry) > 9 for gantry in (*FINISHES, ARCH_Z, 13, 240))


def _is_wild(x, z):
    """Whether rocks and plants may stand here."""
    in_paddock = abs(x) < 44 and -70 < z < 105
    in_stand = any(abs(x - side * 17) < 12 and abs(z - centre) < 20 for side, centre in STANDS)
    hides_billboard = any(abs(x - side * 18) < 9 and -45 < z - board < 4 for side, board in BILLBOARDS)
    return not (in_paddock or in_stand or hides_billboard)


def _place_trackside(model):
    post, flags = venue.lamp_post(), [venue.feather_flag(index) for index in range(len(SPONSORS))]
    for side in SIDES:
        for z in filter(_is_clear_of_gantries, [*range(-25, 900, 50), *range(925, END, 100)]):
            model.place(post, (side * 8.3, 0, z), side * 90)
        for group, first in enumerate(range(32, 860, 100)):
            for z in filter(_is_clear_of_gantries, range(first, first + 37, 12)):
                model.place(flags[(group * 3 + side) % len(flags)], (side * 9.4 - 0.5, 0, z), side * 15)
    for metres in DISTANCES:
        board = venue.board(("distance", metres), 2.8, 2.1, 1.5)
        for side in SIDES:
            model.place(board, (side * 9.4, 0, metres), side * 10)
    for index, (side, z) in enumerate(BILLBOARDS):
        model.place(venue.board(sponsor(index + 3), 13, 3.25, 3.4), (side * 19, 0, z), side * 22)
    bunting = venue.bunting()
    for z in (66, 150, 340, 365, 500, 745, 768):
        model.place(bunting, (0, 0, z))
    for first, z in ((3, 240), (5, 960)):
        model.place(venue.sponsor_bridge(first), (0, 0, z))


def _place_paddock(model):
    model.place(venue.start_gantry(), (0, 0, 13))
    stands = {side: [venue.stand(seed + side, side) for seed in (2, 5)] for side in SIDES}
    for index, (side, z) in enumerate(STANDS):
        model.place(stands[side][index % 2], (side * STAND_X, 0, z), side * 90)
    model.place(venue.timing_tower(), (18, 0, 84), 20)
    model.place(venue.water_tower(), (-33, 0, 205))
    for index, (x, z, yaw) in enumerate(
        [(-20, -24, -65), (-22, -42, -65), (21, -26, 65), (23, -45, 65), (-22, 88, -25)]
    ):
        model.place(venue.transporter(index + 1), (x, 0, z), yaw)
    wall = venue.end_wall()
    model.place(wall, (0, 0, END))
    model.place(wall, (0, 0, BEGIN), 180)


def build(assets):
    strip = Model()
    place_road(strip)
    _place_paddock(strip)
    _place_trackside(strip)
    place_desert(strip, _is_wild)
    strip.save(assets / "models/desert/strip.glb")

    finish = Model()
    finish.place(venue.finish_gantry())
    finish.save(assets / "models/desert/finish.glb")
