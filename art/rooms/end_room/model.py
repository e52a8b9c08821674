"""The end room: a chamber in the rock, with the Penhales' corner below and a timber gallery above."""
import math
import random

import items
from clues import end_room
from clues.pen import PENHALE
from kit.model import *
from rooms.main_room.coffee_table import patience
from .rock import ROCK, rock_face
from .stones import lower_wall, upper_wall

GALLERY, EDGE, LADDER = 2.25, -1.25, 1.85
TIMBER = m.wood("#7a5a38", 0.7, grain=1.2)
GLOW = (0.72, 1.0, 0.6)


def _dartboard(at):
    face = Canvas(400, 400).circle(200, 200, 200, "black")
    for sector, score in enumerate((20, 1, 18, 4, 13, 6, 10, 15, 2, 17, 3, 19, 7, 16, 8, 11, 14, 9, 12, 5)):
        def on_board(radius, degrees):
            angle = math.radians(sector * 18 + degrees)
            return 200 + radius * math.sin(angle), 200 - radius * math.cos(angle)

        bed, band = ("cream", "green") if sector % 2 else ("ink", "red")
        for radius, colour in ((158, band), (146, bed), (98, band), (86, bed)):
            face.path([(200, 200), on_board(radius, -9), on_board(radius, 0), on_board(radius, 9)], colour)
        face.text(*on_board(180, 0), str(score), 24, "cream")
    face.circle(200, 200, 17, "green").circle(200, 200, 8, "red")
    with group(at) as whole:
        box((0, 0.1, 0), (0.66, 0.2, 0.66), TIMBER)
        cylinder(ORIGIN, 0.23, 0.035, m.matt("black"), FACING)
        sheet((0, -0.035, 0), 0.45, drawing.aged(face))
        for (x, z), swing, colour in (((0.02, 0.1), 72, "red"), ((-0.06, -0.03), 80, "mustard"),
                                      ((0.27, 0.24), 66, "blue")):
            _dart((x, -0.03, z), swing, colour)
    return whole


def _dart(tip, swing, colour):
    """Stuck in at `tip`, tail up and swung towards the room's middle so that it shows side on, with crossed flights."""
    flight = [(0, 0.1), (0.027, 0.12), (0.027, 0.152), (0, 0.158), (-0.027, 0.152), (-0.027, 0.12)]
    with group(tip, (65, 0, swing), 1.2):
        rod((0, 0, -0.012), (0, 0, 0.016), 0.0018, m.steel())
        rod((0, 0, 0.016), (0, 0, 0.072), 0.0065, m.brass(), bevel=0.003)
        for z in (0.034, 0.043, 0.052):
            ring((0, 0, z), 0.0065, 0.0013, m.iron())
        rod((0, 0, 0.072), (0, 0, 0.118), 0.0029, m.plastic("ink"))
        for turn in (0, 90):
            with group(turn=turn):
                extrude((0, 0.0008, 0), flight, 0.0016, m.plastic(colour, 0.35), bevel=0.0003)


def _scores(at):
    slate = Canvas(240, 300, "#232a29", scale=2).path([(20, 68), (220, 68)], "white", line=3)
    for column, (brother, wins) in enumerate((("J", 137), ("D", 137), ("T", 136))):
        x = 45 + column * 75
        slate.text(x, 40, brother, 44, "white", PENHALE[0]).text(x, 262, str(wins), 32, "white", PENHALE[0])
        for y in range(88, 220, 36):
            for stroke in range(4):
                slate.path([(x - 18 + stroke * 11, y), (x - 16 + stroke * 11, y + 24)], "white", line=2, alpha=0.8)
            slate.path([(x - 24, y + 20), (x + 24, y + 4)], "white", line=2, alpha=0.8)
    return props.framed(at, 0.34, slate, m.pine(), -3)


def _corner(room):
    room.darts = _dartboard((-1.6, -0.03, 1.55))
    room.scores = _scores((-0.95, -0.02, 1.5))
    with group((-1.35, -0.85, 0)):
        for z in (0, 0.66):
            cylinder((0, 0, z), 0.52, 0.045, m.wood("#9a7444", 0.6), sides=48)
        cylinder(ORIGIN, 0.24, 0.66, TIMBER)
        for turn in range(14):
            ring((0, 0, 0.07 + turn * 0.04), 0.25, 0.02, m.plastic("#1d1d1f", 0.5))
        with group((0, 0, 0.705)):
            with group() as room.mugs:
                for at, colour in (((-0.33, -0.1, 0), "red"), ((0.02, 0.22, 0), "cream"), ((0.36, -0.05, 0), "teal")):
                    props.mug(at, colour, at[0] * 150)
            with group((-0.1, -0.25, 0), scale=1.5) as room.cards:
                patience(ORIGIN)
            props.bottle((-0.2, 0.25, 0))
            props.tin((0.22, 0.25, 0), ("TEA", "TEE"), "teal", 0.055, 0.15)
    props.chair((-2.15, -0.7, 0), 65, "red")
    props.chair((-0.7, -0.45, 0), -35)
    props.crate((-2.0, -1.6, 0), (0.45, 0.38, 0.42), "PENHALE", 25)
    room.lights["corner"] = props.pendant((-0.65, -1.0, GALLERY - 0.1), 34, 0.02, (1, 0.74, 0.46), "red").light


def _gallery(room):
    for plank in range(8):
        box((0, EDGE + 0.09 + plank * 0.19, GALLERY - 0.025), (6.4, 0.185, 0.05), TIMBER)
    box((0, EDGE + 0.03, GALLERY - 0.13), (6.4, 0.1, 0.16), TIMBER, 0.01)
    props.hazard_stripes((LADDER, EDGE - 0.02, GALLERY - 0.13), 0.8, 0.13)
    text((0.45, EDGE - 0.02, GALLERY - 0.13), ("TOP FLOOR: MIND THE DROP", "OBEN: VORSICHT, KANTE"), 0.11, wear=0.25)
    for x in (-2.6, 2.55):
        block((x, EDGE + 0.05, 0), (0.15, 0.15, GALLERY - 0.2), TIMBER, 0.01)
        box((x * 0.9, EDGE + 0.05, GALLERY - 0.42), (0.75, 0.08, 0.09), TIMBER, turn=(0, math.copysign(42, x), 0))
    with group((0, EDGE + 0.04, GALLERY)) as room.rail:
        rail = m.paint("red", 0.8)
        props.pipe([(-3, 0, 0.8), (LADDER - 0.4, 0, 0.8), (LADDER - 0.4, 0, 0)], 0.02, rail)
        props.pipe([(3, 0, 0.8), (LADDER + 0.4, 0, 0.8), (LADDER + 0.4, 0, 0)], 0.02, rail)
        for x in (-2.4, -1.1, 0.2):
            rod((x, 0, 0), (x, 0, 0.8), 0.018, rail)
    with group((LADDER, EDGE - 0.03, 0)) as room.brackets:
        for x in (-0.19, 0.19):
            props.plate((x, 0, GALLERY - 0.12), (0.11, 0.22), m.steel(), screws=0.008)
            tube([(x, 0, GALLERY - 0.16), (x, -0.15, GALLERY - 0.16), (x, -0.15, GALLERY - 0.04)], 0.014, m.steel())
            block((x, -0.42, 0), (0.13, 0.16, 0.035), m.paint("mustard", 0.8))
    room.ladder = items.ladder((LADDER, EDGE - 0.45, 0.02), (-9, 0, 0), 2.65).hide()


def _top_floor(room):
    room.upper_wall = upper_wall((-0.75, -0.06, 1.2))
    with group((-1.18, -0.14, 1.74)) as room.sacking:
        props.curtain(ORIGIN, 0.9, 1.15, m.fabric("#8f7d58", weave=0.9), 6, 0.03)
    rod((-1.9, -0.14, 1.75), (0.05, -0.14, 1.75), 0.012, m.iron())
    with group((0.85, -0.03, 1.25)) as room.poster:
        for plank in range(5):
            box((0, 0.1, plank * 0.17 - 0.34), (1.14, 0.2, 0.165), TIMBER)
        props.poster(ORIGIN, 1.0, worded(end_room.time_poster), 1)
    with props.crate((0.15, -0.62, 0), (0.62, 0.42, 0.48), ("SPARES", "ERSATZ"), -6) as room.crate:
        room.crate.top = group((0, 0, 0.496))
        with group((0.19, 0.05, 0.496), scale=1.25) as room.jar:
            items.jar_glow()
    room.lights["jar"] = lamp((0.3, -0.95, 0.95), 16, GLOW, 0.1)
    with group((1.35, -0.45, 0)) as room.bedroll:
        cushion((0, 0, 0.08), (1.3, 0.55, 0.14), m.fabric("olive", "brown"))
        cushion((0.42, 0, 0.2), (0.36, 0.42, 0.1), m.fabric("cream"), (0, -12, 5))
        props.book_pile((-0.35, -0.05, 0.17), 2, 5)
    props.drum((-1.75, -0.5, 0), "teal", 0.24, 0.62)
    props.sack((-0.85, -0.4, 0), turn=12)


def _rubble(room):
    chance = random.Random(4)
    with group((0.55, -0.45, 0)) as room.tools:
        for _ in range(16):
            size = [chance.uniform(0.07, 0.22) for _ in range(3)]
            box((chance.gauss(0, 0.3), chance.gauss(0.15, 0.1), 0.04), size, ROCK, 0.012,
                [chance.uniform(0, 90) for _ in range(3)])
        with group((-0.6, -0.05, 0.05), (-20, 10, 0)):
            rod(ORIGIN, (0, 0, 0.8), 0.018, m.pine())
            for side in (-1, 1):
                rod((0, 0, 0.02), (side * 0.28, 0, 0.08), 0.026, m.iron(), tip=0.004)


def end_room_model():
    room = Room(lights={})
    box((0, -3, -0.05), (8, 8, 0.1), m.concrete("#6f685c", dirt=0.8))
    rock_face(ORIGIN, 6.6, 4.9, hollows=[(0.65, 1.22), (-0.75, GALLERY + 1.2)])
    for side in (-1, 1):
        rock_face((side * 3.2, -1.6, 0), 4.2, 4.9, -side * 78, 0.05)
    box((0, -3, 4.9), (8, 8, 0.1), ROCK)
    room.lower_wall = lower_wall((0.65, -0.06, 1.22))
    _corner(room)
    _gallery(room)
    _rubble(room)
    with group((0, 0, GALLERY)):
        _top_floor(room)
    room.jar.hide()
    room.lights["door"] = spot((0.9, -5.5, 1.7), (0.7, 0, 0.5), 260, (0.62, 0.78, 1), 62, 0.8, 0.3)
    return room

