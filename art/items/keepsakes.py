"""The Warden's prizes: keys, toys, papers and the wooden star."""
import math

from clues import bedroom, both, main_room, motifs
from clues.pen import RUST
from kit.model import *

STAR_RADIUS = 0.075
_STAR_WAIST = 0.44
_WOODS = ("#d9b077", "#a8552c", "#c58d48", "#8a5a36", "#c9713a")


def star_outline(radius=STAR_RADIUS):
    """For extrude(), with a point straight up. At its default size the five wooden pieces fill it."""
    reaches = [radius * (_STAR_WAIST if corner % 2 else 1) for corner in range(10)]
    return [(reach * math.sin(corner * math.pi / 5), reach * math.cos(corner * math.pi / 5))
            for corner, reach in enumerate(reaches)]


def wooden_piece(number, at=ORIGIN, turn=0):
    """Point 1 to 5 of the star, clockwise from the far one, 7.5 long and 1.2 thick. `at` is the middle of the star."""
    corners = star_outline()
    with group(at, turn) as whole, group(turn=-72 * (number - 1)):
        extrude(ORIGIN, [(0, 0), corners[-1], corners[0], corners[1]], 0.012, m.wood(_WOODS[number - 1], grain=0.25),
                FLAT, bevel=0.0012)
        for pip in range(number):
            ball((0, 0.032 + (pip - (number - 1) / 2) * 0.0088, 0.012), 0.003, m.plastic("#2a170c"), (1, 1.2, 0.4))
    return whole


def wooden_pieces(at=ORIGIN, turn=0):
    with group(at, turn) as whole:
        for number in range(1, 6):
            wooden_piece(number)
    return whole


def key(at=ORIGIN, turn=0):
    """The pantry's, with its tag: 13 by 8."""
    iron = m.metal("#b4b8b4", 0.4, 0.5)
    bit = [(0, 0), (0, -0.022), (0.007, -0.022), (0.007, -0.014), (0.013, -0.014), (0.013, -0.022), (0.021, -0.022),
           (0.021, 0)]
    with group(at, turn) as whole:
        ring((-0.045, 0, 0.005), 0.016, 0.0042, iron, scale=(0.9, 1.15, 1))
        rod((-0.031, 0, 0.005), (0.064, 0, 0.005), 0.0042, iron)
        ball((-0.022, 0, 0.005), 0.0062, iron)
        extrude((0.037, 0, 0.003), bit, 0.004, iron, FLAT, bevel=0.0008)
        tube([(-0.046, -0.012, 0.009), (-0.047, -0.034, 0.003), (-0.022, -0.038, 0.003)], 0.0013, m.matt("red"), 0.01)
        sheet((-0.003, -0.039, 0.001), 0.046, motifs.motif("carrot", RUST, "#efe3c4", worn=False), FLAT)
    return whole


def star_key(at=ORIGIN, turn=0):
    """13 by 6; both its bow and its shank are stars."""
    with group(at, turn) as whole:
        with group((-0.036, 0, 0.003), 90):
            extrude(ORIGIN, star_outline(0.034), 0.008, m.brass(), FLAT, [circle(0.007)])
        rod((-0.024, 0, 0.007), (0.04, 0, 0.007), 0.0045, m.brass())
        ball((-0.008, 0, 0.007), 0.007, m.brass())
        extrude((0.036, 0, 0.007), star_outline(0.012), 0.026, m.brass(), 90, bevel=0.001)
    return whole


def alien(at=ORIGIN, turn=0):
    """A toy pilot, standing and facing the viewer, 7 wide and 12 high."""
    skin, suit = m.plastic("#7dbb48"), m.plastic("orange")
    with group(at, turn) as whole:
        lathe((0, 0, 0.01), [(0, 0), (0.02, 0), (0.017, 0.034), (0.008, 0.046), (0, 0.046)], suit, bevel=0.008)
        ring((0, 0, 0.052), 0.012, 0.0035, m.chrome())
        sheet((0, -0.0195, 0.03), 0.018, motifs.motif("saucer", "#f8f4e8", worn=False))
        ball((0, 0, 0.074), 0.023, skin, (1.2, 1, 0.92))
        tube([(-0.008, -0.0195, 0.066), (0, -0.0215, 0.061), (0.008, -0.0195, 0.066)], 0.0011, m.matt("ink"), 0.01)
        for x, z in ((-0.013, 0.077), (0, 0.083), (0.013, 0.077)):
            ball((x, -0.018, z), 0.0068, m.plastic("white"))
            ball((x, -0.0232, z), 0.003, m.plastic("black"))
        for side, hand in ((-1, 0.026), (1, 0.058)):
            ball((side * 0.011, -0.005, 0.006), 0.01, skin, (1, 1.4, 0.6))
            rod((side * 0.012, 0, 0.043), (side * 0.031, -0.006, hand), 0.005, suit)
            ball((side * 0.032, -0.006, hand), 0.0065, skin)
            rod((side * 0.01, 0, 0.09), (side * 0.02, 0, 0.113), 0.0016, skin)
            ball((side * 0.02, 0, 0.114), 0.005, m.plastic("mustard"))
    return whole


def phone_box(at=ORIGIN, turn=0, lit=False):
    """A tin telephone kiosk, standing and facing the viewer, 8 square and 18 high, with eight panes a side."""
    red, panes = m.enamel("#c4301f", 0.35), m.glow("#8fc4ff", 3) if lit else m.plastic("#3a5668", 0.15)
    openings = [rectangle(0.021, 0.0215, (column * 0.0255, 0.076 + row * 0.0265))
                for row in (-1.5, -0.5, 0.5, 1.5) for column in (-0.5, 0.5)]
    with group(at, turn) as whole:
        block(ORIGIN, (0.082, 0.082, 0.009), m.enamel("black"), 0.002)
        block((0, 0, 0.009), (0.067, 0.067, 0.125), panes, 0.001)
        block((0, 0, 0.132), (0.078, 0.078, 0.022), red, 0.003)
        ball((0, 0, 0.153), 0.039, red, (1, 1, 0.6))
        for side in range(4):
            with group(turn=side * 90):
                extrude((0, -0.0338, 0), rectangle(0.071, 0.125, (0, 0.0705)), 0.0026, red, holes=openings,
                        bevel=0.0005)
                box((0, -0.039, 0.143), (0.058, 0.001, 0.012), m.plastic("cream"))
                text((0, -0.0395, 0.143), "TELEPHONE", 0.0088, "ink", wear=0)
    return whole


def _paper(at, turn, width, picture):
    with group(at, turn) as whole:
        sheet(ORIGIN, width, picture, FLAT, curl=0.004)
    return whole


def advert(at=ORIGIN, turn=0):
    """18 by 12."""
    return _paper(at, turn, 0.18, both(main_room.advert))


def advert_left(at=ORIGIN, turn=0):
    """9 by 12. turn=FACING stands a paper up."""
    return _paper(at, turn, 0.092, both(main_room.advert, "left"))


def advert_right(at=ORIGIN, turn=0):
    return _paper(at, turn, 0.096, both(main_room.advert, "right"))


def poem(at=ORIGIN, turn=0):
    """14 by 18."""
    return _paper(at, turn, 0.14, both(bedroom.poem_page))
