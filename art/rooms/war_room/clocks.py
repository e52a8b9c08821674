"""The four clocks, their hands and the hatch below them."""
import math

import items
from clues import motifs
from kit.model import *

RADIUS, FACE = 0.215, 0.19
LIGHTS = ("#ff8f6b", "#ffd257", "#96e07f", "#7cc4ff")
HATCH_WIDTH, HATCH_HEIGHT, HATCH_DEPTH = 0.7, 0.42, 0.3
# Half of each hand's outline from tail to tip, in hundredths of the face's radius, and its colour.
HANDS = {
    "small": ([(3.5, -13), (3.5, 24), (10, 33), (8.5, 41), (0, 55)], "#a82c1a"),
    "big": ([(4.5, -18), (3.2, 0), (2.4, 76), (0, 84)], "#1b1a1c"),
}


def hand(kind, hour=0, pixels=256):
    """A square picture as wide as the face, with the pivot in its middle."""
    half, colour = HANDS[kind]
    canvas = Canvas(200, 200, scale=pixels / 200)
    canvas.pen.translate(100, 100)
    canvas.pen.rotate(hour * math.pi / 6)
    outline = [(x, -y) for x, y in half] + [(-x, -y) for x, y in reversed(half)]
    for spread in (5, 3.5, 2):
        canvas.path([*outline, outline[0]], "black", spread, 0.07)
    canvas.path(outline, colour).path([(0, -half[0][1]), *outline[:len(half)]], "white", alpha=0.13)
    canvas.circle(0, 0, 7, colour).circle(0, 0, 3.6, "#d6ad5a").circle(0, 0, 1.2, "#4a3a18")
    return drawing.as_image(canvas)


def _face(colour):
    face = Canvas(200, 200, scale=3).circle(100, 100, 100, colour)
    face.circle(100, 100, 96, "ink", 0.8).circle(100, 100, 89, "ink", 0.8)
    for minute in range(60):
        x, y = math.sin(minute * math.pi / 30), -math.cos(minute * math.pi / 30)
        face.path([(100 + x * reach, 100 + y * reach) for reach in (89.5, 95.5)], "ink", 0.8 if minute % 5 else 3)
        if minute % 5 == 0:
            face.text(100 + x * 73, 100 + y * 73, str(minute // 5 or 12), 22)
    return drawing.aged(face, 0.6)


def clock(at, number):
    """Without hands. `.lit` is its face in colour, hidden; `.centre` is the pivot."""
    with group(at) as whole:
        with group() as whole.case:
            profile = [(RADIUS, 0), (RADIUS, 0.05), (FACE + 0.008, 0.062), (FACE, 0.04), (0, 0.03)]
            lathe(ORIGIN, profile, m.plastic("#2b1a12"), FACING, bevel=0.008, sides=64)
            ring((0, -0.052, 0), FACE + 0.002, 0.006, m.brass(), FACING)
        with group((0, -0.042, 0)) as whole.centre:
            sheet(ORIGIN, FACE * 2, _face("#ece2c6"))
            whole.lit = sheet((0, -0.001, 0), FACE * 2, _face(LIGHTS[number - 1]), glow=0.35).hide()
        with props.plate((0, 0, -0.295), (0.24, 0.115), m.enamel("cream"), screws=0.005) as whole.plate:
            sheet((-0.045, -0.004, 0), 0.095, clue(motifs.motif, "apple", "#b5371f"))
            whole.number = text((0.05, -0.004, 0), str(number), 0.1, "ink", wear=0)
    return whole


def _shutter():
    with group() as whole:
        for slat in range(7):
            box((0, 0.012, (slat - 3) * HATCH_HEIGHT / 7), (HATCH_WIDTH, 0.02, HATCH_HEIGHT / 7 + 0.002),
                m.paint("#7c8a86", 0.6), 0.008, wear=0.008)
        props.hazard_stripes((0, 0.001, -0.164), HATCH_WIDTH - 0.02, 0.04)
        sheet((0, 0.001, 0.03), 0.2, clue(motifs.motif, "apple", "#b5371f", "#efe3c4"))
        # It rolls up: a bottom rail and a handle to lift it by.
        box((0, -0.004, -HATCH_HEIGHT / 2 + 0.018), (HATCH_WIDTH - 0.03, 0.03, 0.016), m.steel(), 0.004)
        tube([(-0.07, -0.018, -0.123), (-0.07, -0.045, -0.123), (0.07, -0.045, -0.123), (0.07, -0.018, -0.123)], 0.007,
             m.steel(), 0.014)
    return whole


def hatch(at):
    """A lined recess for an opening in the wall; `at` is the middle of its mouth."""
    floor = 0.012 - HATCH_HEIGHT / 2
    with group(at) as whole:
        whole.frame = extrude(ORIGIN, rectangle(HATCH_WIDTH + 0.1, HATCH_HEIGHT + 0.1), 0.02, m.paint("slate", 0.7),
                              holes=[rectangle(HATCH_WIDTH - 0.02, HATCH_HEIGHT - 0.02)], bevel=0.005)
        for x, z in rectangle(HATCH_WIDTH + 0.045, HATCH_HEIGHT + 0.045):
            props.rivet((x, -0.02, z), 0.011, m.brass())
        extrude((0, HATCH_DEPTH, 0), rectangle(HATCH_WIDTH + 0.04, HATCH_HEIGHT + 0.04), HATCH_DEPTH - 0.03,
                m.paint("mint", 0.4), holes=[rectangle(HATCH_WIDTH - 0.024, HATCH_HEIGHT - 0.024)])
        box((0, HATCH_DEPTH - 0.06, 0), (HATCH_WIDTH, 0.01, HATCH_HEIGHT), m.paint("mint", 0.4))
        whole.label = props.sign((0, HATCH_DEPTH - 0.066, 0.08), ("CONFISCATED", "BESCHLAGNAHMT"), (0.34, 0.075))
        block((-0.14, 0.17, floor), (0.2, 0.09, 0.09), m.wood())
        whole.floppy = items.floppy_disk((-0.14, 0.095, floor + 0.063), (66, 0, 0))
        cushion((0.07, 0.11, floor + 0.015), (0.13, 0.12, 0.03), m.fabric("red"))
        with group((0.07, 0.11, floor + 0.052), scale=1.4):
            whole.dial = items.dial(turn=(-35, 0, 0))
        with group((0.24, 0.14, floor), (8, 0, 0)) as whole.recorder:
            lathe(ORIGIN, [(0, 0), (0.018, 0), (0.011, 0.04), (0.012, 0.2), (0.016, 0.21), (0.015, 0.27), (0, 0.285)],
                  m.plastic("cream"), bevel=0.006)
            for hole in range(6):
                props.rivet((0, -0.0105, 0.06 + hole * 0.023), 0.0035, m.matt("black"))
        whole.shutter = _shutter()
    return whole
