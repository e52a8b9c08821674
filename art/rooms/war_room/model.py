"""The war room, which saw no war and served as the schoolroom."""
import math
import random

from clues import bedroom, wings
from kit.model import *
from rooms.main_room import furniture
from .clocks import HATCH_HEIGHT, HATCH_WIDTH, clock, hatch

WIDTH, HATCH_Z, CLOCK_Z = 5.1, 1.17, 2.0
OAK = m.wood("#6b4224", 0.35)


def _wainscot(length):
    panels = round(length / 0.5)
    box((0, -0.008, 0.44), (length, 0.016, 0.8), m.wood("#54321b"))
    for z, depth, height in ((0.84, 0.07, 0.045), (0.77, 0.05, 0.08), (0.09, 0.05, 0.18)):
        box((0, -0.008, z), (length, depth, height), OAK, 0.01)
    for stile in range(panels + 1):
        box((length * (stile / panels - 0.5), -0.008, 0.45), (0.07, 0.046, 0.6), OAK)
    box((0, -0.01, 2.42), (length, 0.04, 0.05), OAK, 0.012)


def _chalk_board(at):
    with props.framed(at, 1.1, worded(wings.chalk_board), m.wood("#a07a48"), border=0.035) as whole:
        box((0, -0.04, -0.385), (1.17, 0.08, 0.016), m.wood("#a07a48"))
        block((0.38, -0.05, -0.377), (0.13, 0.045, 0.028), m.fabric("grey"))
        for x, colour in ((-0.36, "white"), (-0.24, "#f2d98a"), (0.1, "#a9d3d0")):
            rod((x, -0.065, -0.37), (x + 0.07, -0.055, -0.37), 0.006, m.matt(colour))
    return whole


def _hill(x, y):
    return 0.012 + 0.11 * min(1, abs(x + 0.07 * math.sin(y * 9)) / 0.42) ** 1.6 * (1 + 0.2 * math.sin(x * 17 + y * 13))


def _valley(at):
    """A plaster model of Hollowmere with its orchard, and no water in it."""
    chance = random.Random(2)
    with group(at) as whole:
        extrude(ORIGIN, rectangle(1.04, 0.6), 0.05, OAK, (90, 0, 0), [rectangle(1, 0.56)]).move(z=0.05)
        surface(lambda u, v: (u - 0.5, (v - 0.5) * 0.56, _hill(u - 0.5, (v - 0.5) * 0.56)
                              * min(1, 14 * min(u, v, 1 - u, 1 - v))), m.matt("#74904a", 0.6), steps=(40, 24))
        for _ in range(22):
            x, y = chance.uniform(-0.36, 0.36), chance.uniform(-0.2, 0.22)
            with group((x, y, _hill(x, y))):
                rod(ORIGIN, (0, 0, 0.03), 0.003, m.matt("brown"))
                ball((0, 0, 0.038), 0.018, m.matt(chance.choice(("green", "#3a6234", "#8a9a3c"))))
        for x, y in ((-0.05, -0.12), (0.03, 0.02), (-0.02, 0.14)):
            block((x, y, 0.012), (0.045, 0.03, 0.028), m.matt("white"))
            extrude((x, y + 0.017, 0.04), [(-0.027, 0), (0.027, 0), (0, 0.02)], 0.034, m.matt("red"))
    return whole


def _teapot(at):
    with group(at) as whole:
        ball((0, 0, 0.075), 0.09, m.fabric("mustard", "red", check_size=0.04), (1, 1, 0.9))
        ball((0, 0, 0.165), 0.02, m.fabric("red"))
        tube([(-0.07, 0, 0.05), (-0.12, 0, 0.07), (-0.15, 0, 0.13)], 0.012, m.plastic("brown"))
        ring((0.1, 0, 0.08), 0.04, 0.008, m.plastic("brown"), FACING)
        props.mug((-0.2, -0.12, 0), "white", 40)
    return whole


def _table(room):
    with group() as room.table:
        with props.table((0, 0.3, 0), (2.5, 0.95, 0.72), OAK).top:
            block(ORIGIN, (2.34, 0.8, 0.003), m.fabric("#7a2a24", weave=0.2))
            room.valley = _valley((0, 0.1, 0.004))
            room.teapot = _teapot((0.92, 0.25, 0.003))
            with group() as room.homework:
                props.book_pile((-0.98, 0.26, 0.003), 4, 3)
                props.papers((-0.72, 0.02, 0.004), 3, 2)
                furniture.pencil((-0.7, 0, 0.01), 30)
        props.chair((-0.85, 1.0, 0), 8, "olive")
        props.chair((0.95, 1.05, 0), -14, "olive")


def war_room_model():
    room = Room()
    opening = (0, HATCH_WIDTH + 0.02, HATCH_HEIGHT + 0.02, HATCH_Z - HATCH_HEIGHT / 2)
    shell = props.Shell(WIDTH, 4, walls=m.concrete("#7f937c", dirt=0.4), floor=m.tiles("#6d4a30", "#4a3020", 0.25),
                        openings={"north": [opening]}, without=["south"], ribs=2)
    with shell.on("north") as room.wall:
        _wainscot(WIDTH)
        room.clocks = [clock(((number - 2.5) * 0.5, 0, CLOCK_Z), number) for number in range(1, 5)]
        room.hatch = hatch((0, 0, HATCH_Z))
        with group() as room.wiring:
            props.pipe([(-0.75, -0.014, 1.65), (-0.75, -0.014, 1.54), (0.75, -0.014, 1.54), (0.75, -0.014, 1.65)],
                       0.009, m.copper(), 0.5)
            for x, low, high in ((-0.25, 1.54, 1.65), (0.25, 1.54, 1.65), (0, 1.42, 1.54)):
                rod((x, -0.014, low), (x, -0.014, high), 0.009, m.copper())
        room.board = _chalk_board((-1.66, 0, 1.5))
        room.map = props.framed((1.66, 0, 1.5), 1.1, worded(wings.valley_map), OAK)
        room.drawing = props.poster((-0.72, 0, 1.2), 0.3, clue(bedroom.crayon_drawing, 3), -4)
        with props.plate((0.72, 0, 1.2), (0.26, 0.34), m.paint("slate"), depth=0.05, screws=0.007) as room.alert:
            for z, colour in ((0.1, None), (0, None), (-0.1, "#62e06a")):
                ring((-0.06, -0.05, z), 0.03, 0.006, m.chrome(), FACING)
                ball((-0.06, -0.05, z), 0.027, m.glow(colour, 0.8) if colour else m.plastic("#5a2418", 0.15))
                box((0.045, -0.051, z), (0.11, 0.003, 0.045), m.enamel("cream"))
                text((0.045, -0.053, z), "!" * round(2 + z * 10), 0.04, "ink", wear=0)
        room.helmet = furniture.helmet((1.66, 0, 2.26))
        props.vent((-1.66, 0, 2.16), (0.5, 0.22))
    for side in ("west", "east"):
        with shell.on(side):
            _wainscot(4)
    _table(room)
    room.pendants = [props.pendant((x, 0.55, 2.6), 42, 0.12, (1, 0.82, 0.6), "green") for x in (-1.2, 1.2)]
    room.fill = softbox((0, -2.2, 1.9), (0, 2, 1.2), 16, COOL, 1.4)
    return room
