"""Corridor 2: a lobby with three doors, and a passage north to the junction at the far end."""
import math

from clues import motifs
from clues.pen import PENHALE, WENNA
from clues.sheet import CHALK
from kit.model import *
from rooms.right_wing.model import gas_bottle
from .hatch import BLUE, RADIUS, hatch

HEIGHT, SPLAY, HALF_WIDTH = 2.7, 35, 1.5
PASSAGE, PASSAGE_WIDTH, PASSAGE_LENGTH = 0.68, 1.3, 3.6
JUNCTION = (0.95, 8.4, 0)
OCHRE = m.concrete("#b3a98f", "#a87a26", stripe="darkTeal")
OXBLOOD = m.concrete("#a9a694", "#7d3324")
# Each way has its colour, on its sign and as a line along the floor.
BATH, WORKSHOP, ONWARD, STORES, WAR_ROOM = "#d9b13a", "#4f7f42", "#e6dbbd", "#cf6a28", "#356b68"


def _splayed(side, half_width=HALF_WIDTH):
    """A group on the wall that slants forward from the left (-1) or right (1) end of a north wall."""
    with group((side * half_width, 0, 0), -side * SPLAY):
        return group((side * 0.66, 0, 0))


def _floor_line(points, colour):
    with group((0, 0, 0.001), scale=(1, 1, 0.02)):
        tube([(x, y, 0) for x, y in points], 0.04, m.paint(colour, 0.95, 0.6, "#4a463e"), 0.35, 8)


def _overhead(length):
    props.pipe([(-length / 2, -0.09, 2.56), (length / 2, -0.09, 2.56)], 0.04)
    props.pipe([(-length / 2, -0.05, 2.46), (length / 2, -0.05, 2.46)], 0.016, m.copper(), 0.9)


def _hopscotch(at, turn):
    chalk = Canvas(200, 500, scale=2)
    for number, (x, y) in enumerate(((55, 400), (55, 305), (8, 210), (102, 210), (55, 115), (55, 20)), 1):
        chalk.rect(x, y, 90, 92, "white", line=5, corner=5).text(x + 45, y + 46, str(number), 60, "white", WENNA[0])
    return sheet(at, 0.62, drawing.flaked(chalk, 0.5), (-90, 0, turn))


def _tricycle(at, turn):
    red = m.enamel("red", 0.6)
    with group(at, turn) as whole:
        for x, y, radius in ((-0.25, 0, 0.18), (0.25, -0.18, 0.11), (0.25, 0.18, 0.11)):
            ring((x, y, radius), radius - 0.015, 0.017, m.plastic("black", 0.7), FACING)
            props.wheel((x, y, radius), radius - 0.035, m.enamel("cream"), spokes=10)
        rod((0.25, -0.18, 0.11), (0.25, 0.18, 0.11), 0.012, red)
        tube([(-0.18, 0, 0.42), (0.08, 0, 0.34), (0.25, 0, 0.11)], 0.02, red, 0.15)
        for side in (-1, 1):
            tube([(-0.25, side * 0.035, 0.18), (-0.2, side * 0.035, 0.38), (-0.18, 0, 0.42)], 0.009, red, 0.02)
            tube([(-0.18, 0, 0.42), (-0.16, 0, 0.58), (-0.16, side * 0.14, 0.61), (-0.06, side * 0.2, 0.6)], 0.01,
                 m.chrome(), 0.04)
            rod((-0.09, side * 0.182, 0.603), (0, side * 0.23, 0.6), 0.016, m.plastic("cream"))
        rod((0.08, 0, 0.33), (0.1, 0, 0.43), 0.01, m.steel())
        cushion((0.1, 0, 0.44), (0.2, 0.17, 0.04), m.plastic("cream", 0.5))
    return whole


def _keypad(at):
    with props.plate(at, (0.17, 0.27), m.paint("slate"), depth=0.05) as whole:
        box((0, -0.05, 0.085), (0.12, 0.004, 0.035), m.glow("#7be08a", 0.9), 0)
        for key in range(9):
            box((key % 3 * 0.044 - 0.044, -0.055, 0.025 - key // 3 * 0.048), (0.035, 0.014, 0.037), m.plastic("cream"))
    props.pipe([(at[0], -0.014, at[2] + 0.13), (at[0], -0.014, 2.45)], 0.01, m.steel(), 0.6)
    return whole


def _workshop_glimpse():
    """What shows of the workshop through its open door: its far wall, a bench and the tools above it."""
    wall = m.concrete("#a39d8e", "#4f6b40")
    box((0.4, 1.6, 1.35), (3, 0.1, 2.7), wall)
    box((-1.1, 0.8, 1.35), (0.1, 1.6, 2.7), wall)
    box((0.4, 0.8, 0.005), (3, 1.6, 0.01), m.concrete("#6f6a5e"))
    with props.table((0.2, 1.25, 0), (1.3, 0.55, 0.85)).top:
        box((-0.3, 0, 0.06), (0.3, 0.2, 0.12), m.paint("red"), 0.01)
        rod((0.2, -0.05, 0.01), (0.45, 0.05, 0.01), 0.012, m.steel())
    box((0.2, 1.54, 1.5), (1.1, 0.02, 0.6), m.wood("#8a6a40"))
    for x, length in ((-0.25, 0.3), (0, 0.22), (0.2, 0.34), (0.45, 0.26)):
        rod((x, 1.52, 1.7), (x, 1.52, 1.7 - length), 0.012, m.steel())
    return lamp((0.2, 0.9, 2.2), 25)


def _side_doors(room):
    with _splayed(-1):
        with group((-1, 0, 0)):
            props.wall(3.4, HEIGHT, OCHRE, [(1, 0.85, 1.95)])
            _overhead(3.4)
        room.bathroom = props.steel_door(ORIGIN, None, "#8fae9f", 0.85, handle="lever")
        sheet((0, -0.072, 1.5), 0.36, clue(motifs.motif, "duck", "#26221f", BATH))
        # The side doors' signs are on the doors, below the buttons in the screen's top corners.
        props.sign((0, -0.074, 1.8), ("BATHROOM", "BAD"), (0.62, 0.14), BATH)
        props.curtain((-0.75, -0.04, 1.6), 0.26, 0.65, m.fabric("cream", "blue", check_size=0.1), 2, 0.02)
    with _splayed(1):
        with group((1, 0, 0)):
            props.wall(3.4, HEIGHT, OCHRE, [(-0.86, 0.85, 1.95)])
            _overhead(3.4)
        room.workshop = props.steel_door((0.14, 0, 0), None, "#55603c", 0.85, handle="lever")
        with group((0.14, 0, 0)):
            room.lights["workshop"] = _workshop_glimpse()
        with group() as room.workshop.signs:
            sheet((0.14, -0.072, 1.5), 0.36, clue(motifs.motif, "saucer", "#26221f", "#efe3c4"))
            props.sign((0.06, -0.074, 1.8), ("WORKSHOP", "WERKSTATT"), (0.62, 0.14), WORKSHOP, "cream")
        room.keypad = _keypad((-0.5, 0, 1.3))


def _passage(room):
    with group((PASSAGE, 0, 0)):
        room.passage = props.door_frame(ORIGIN, PASSAGE_WIDTH, 2.05)
        props.sign((0, 0, 2.29), ("FAR END", "GANGENDE"), (0.95, 0.22), ONWARD, arrow="up")
        for side in (-1, 1):
            with group((side * (PASSAGE_WIDTH / 2 + 0.08), 0.2 + PASSAGE_LENGTH / 2, 0), -side * 90):
                props.wall(PASSAGE_LENGTH, HEIGHT, OCHRE)
                for z in (1.7, 1.82):
                    props.cable([(x * 0.9, -0.04, z) for x in range(-2, 3)], 0.07, 0.012)
        for y in (1.3, 2.5, 3.7):
            props.door_frame((0, y, 0), PASSAGE_WIDTH, 2.2)
        props.caged_lamp((0, 1.9, 2.42), 0, turn=FACING)


def _lobby(room):
    props.wall(2 * HALF_WIDTH, HEIGHT, OCHRE, [(-0.85, 2 * RADIUS, 2 * RADIUS, 1.12 - RADIUS),
                                               (PASSAGE, PASSAGE_WIDTH, 2.05)])
    _overhead(3)
    room.hatch = hatch((-0.85, 0, 1.12))
    room.lights["pipeRoom"] = room.hatch.glow
    props.sign((-0.85, 0, 1.8), ("PIPE ROOM", "ROHRRAUM"), (0.85, 0.2), BLUE, "cream")
    text((-0.8, 0, 2.19), ("CORRIDOR 2", "GANG 2"), 0.2, "#8f2a18", wear=0.3)
    props.stain((-0.85, -0.001, 0.35), 0.7, 0.65, colour="#4a2410", runs=True)
    props.stain((-0.85, -0.3, 0.003), 1.0, 0.6, FLAT)
    room.bucket = props.bucket((-0.75, -0.22, 0))
    room.extinguisher = props.extinguisher((-0.42, -0.15, 0))
    _side_doors(room)
    _passage(room)
    for points, colour in (([(-0.15, -4), (-0.15, -1.3), (-1.9, -0.55)], BATH),
                           ([(-0.03, -4), (-0.03, -1.0), (-0.75, -0.5)], "#4a86b8"),
                           ([(0.09, -4), (0.09, -1.0), (PASSAGE, -0.3), (PASSAGE, 4)], ONWARD),
                           ([(0.21, -4), (0.21, -1.3), (2.0, -0.6)], WORKSHOP)):
        _floor_line(points, colour)
    room.hopscotch = _hopscotch((-1.05, -1.5, 0.004), 62)
    room.tricycle = _tricycle((1.2, -1.35, 0), 22)
    room.lights["lobby"] = props.pendant((-0.1, -1.5, HEIGHT), 60, 0.08, (1, 0.8, 0.56)).light
    room.lights["fill"] = softbox((0.8, -4.6, 1.9), (0, 0, 1), 22, COOL, 1.5)


def _finger(z, words, colour, ink, side):
    board = [(0, -0.1), (side * 0.78, -0.1), (side * 0.9, 0), (side * 0.78, 0.1), (0, 0.1)]
    with group((-side * 0.3, -0.04, z), (0, side * -3, 0)) as finger:
        extrude(ORIGIN, board, 0.022, m.paint(colour, 0.6, under="#6b5334"), bevel=0.004)
        text((side * 0.41, -0.022, 0), words, 0.115, ink, wear=0.1)
    return finger


def _signpost(at):
    """The Penhales': planted in half a drum, with a lamp on top."""
    with group(at) as post:
        props.drum(ORIGIN, "red", 0.22, 0.4)
        block(ORIGIN, (0.07, 0.07, 2.05), m.paint("cream", 0.8))
        post.left = _finger(1.82, ("STORES", "VORRÄTE"), STORES, "ink", -1)
        post.right = _finger(1.57, ("WAR ROOM", "LAGERAUM"), WAR_ROOM, "cream", 1)
        with group((0, -0.04, 1.2), (0, 28, 0)):
            extrude(ORIGIN, [(-0.28, -0.06), (0.24, -0.06), (0.32, 0), (0.24, 0.06), (-0.28, 0.06)], 0.015,
                    m.paint("slate"))
            sheet((0, -0.015, 0), 0.48, tuple(clue(motifs.lettering, words, PENHALE, "#f8f4e8", CHALK)
                                              for words in ("AUSTRALIA", "AUSTRALIEN")))
        props.caged_lamp((0, 0, 2.05), 0, turn=FLAT)
    return post


def _wing_sign(at, words, colour, ink, side):
    """An enamel sign with its arrow over its words, narrow enough to keep clear of the screen's corner buttons."""
    size = (0.44, 0.4)

    def face(version):
        canvas = drawing.Canvas(100 * size[0] / size[1], 100, scale=3)
        canvas.rect(6, 6, canvas.width - 12, 88, ink, line=2.5, corner=8)
        canvas.text(canvas.width / 2, 64, version, 25, ink, fit=canvas.width - 22)
        canvas.pen.translate(canvas.width / 2, 26)
        canvas.pen.rotate(0 if side > 0 else math.pi)
        canvas.path([(-24, -6), (4, -6), (4, -16), (26, 0), (4, 16), (4, 6), (-24, 6)], ink)
        return drawing.flaked(canvas, 0.12)

    with props.plate(at, size, m.enamel(colour, 0.5), screws=0.005):
        sheet((0, -0.004, 0), size[0], tuple(face(version) for version in words))


def _wing(side, words, colour, ink, walls, floor):
    """A doorway, and the first yards of the wing behind it, in the wing's own wall and floor."""
    with group((side, 0, 0)):
        props.wall(3.4, HEIGHT, OXBLOOD, [(-side * 0.95, 1.0, 2.0)])
        _overhead(3.4)
    with group((side * 0.05, 0, 0)):
        doorway = props.door_frame(ORIGIN, 1.0, 2.0)
        # Off the doorway's middle towards the junction's, out from under the buttons in the screen's top corners.
        _wing_sign((-side * 0.4, 0, 2.27), words, colour, ink, side)
        with group((0, 1.5, 0)):
            props.wall(3.4, HEIGHT, walls)
        box((0, 0.78, 0.002), (3.2, 1.44, 0.004), floor)
        doorway.light = lamp((side * 0.1, 0.6, 2.2), 20, WARM if side < 0 else (0.55, 0.85, 1), 0.1)
    return doorway


def _junction(room):
    props.wall(2 * HALF_WIDTH, HEIGHT, OXBLOOD, [(0.55, 0.95, 1.95)])
    _overhead(3)
    room.end_door = props.steel_door((0.55, 0, 0), None, "#6d6a5c", 0.95)
    sheet((0.55, -0.072, 1.52), 0.32, clue(motifs.motif, "brothers", "#26221f", "#efe3c4"))
    props.sign((0.55, 0, 2.22), ("END ROOM", "HINTERSTER RAUM"), (1.0, 0.22), ONWARD)
    with _splayed(-1):
        # What shows through each doorway is the wing itself: its walls, its floor and a thing or two of its own.
        room.left_wing = _wing(-1, ("LEFT\nWING", "LINKER\nFLÜGEL"), STORES, "ink",
                               m.concrete("#c9bb98", "#6b3a44"), m.tiles("#a98d62", "#4a3528", 0.4))
        with props.shelf((-0.3, 1.5, 1.55), 0.8):
            props.books((-0.36, -0.11, 0), 0.48, seed=9)
            props.mug((0.26, -0.1, 0), "mint")
        props.chair((-0.2, 1.05, 0), 15, "red")
    with _splayed(1):
        room.right_wing = _wing(1, ("RIGHT\nWING", "RECHTER\nFLÜGEL"), "#24504e", "cream",
                                m.bricks("#a9714c", "#7d4a36"), m.tiles("#8b8f86", "#414c4c", 0.4))
        with group((-0.15, 1.25, 0)):
            gas_bottle(0.2, 1.3, "#2f6a94")
        props.sign((-0.2, 1.5, 1.75), ("BREATHE SPARINGLY", "SPARSAM ATMEN"), (0.66, 0.15), "mustard")
    with group((1.27, 0, 0)) as room.notice:
        props.notice((0, 0, 1.5), ("TRAFFIC", "VERKEHR"),
                     ("Tricycles\nare to\nkeep left.", "Dreiräder\nhaben links\nzu fahren."), 0.3, tilt=2)
    props.stain((-0.4, 0, 2.1), 0.6, 0.9, colour="#5a2c12", runs=True)
    room.signpost = _signpost((-0.62, -1.25, 0))
    with group((1.25, -0.55, 0), -15) as room.sandbags:
        for x, z in ((-0.24, 0), (0.26, 0), (0, 0.15)):
            props.sack((x, 0, z), turn=x * 30)
    for points, colour in (([(-0.12, -4), (-0.12, -1.9), (-1.2, -1.6), (-2.1, -0.3)], STORES),
                           ([(0, -4), (0, -1.5), (0.55, -0.8), (0.55, -0.1)], ONWARD),
                           ([(0.12, -4), (0.12, -1.9), (1.7, -1.6), (2.1, -0.3)], "#4d9a94")):
        _floor_line(points, colour)
    room.lights["junction"] = props.pendant((0.2, -2.2, HEIGHT), 62, 0.06, (1, 0.84, 0.64)).light
    room.lights["leftWing"], room.lights["rightWing"] = room.left_wing.light, room.right_wing.light


def corridor2_model():
    room = Room(lights={})
    box((0, 3, -0.05), (11, 17, 0.1), m.tiles("#6f6c60", "#64635a", 0.8, roughness=0.5, dirt=0.8))
    box((0, 3, HEIGHT + 0.05), (11, 17, 0.1), m.concrete("#8f8b80"))
    for y in (-2.1, -0.8, 6.7, 7.7):
        props.girder((0, y, HEIGHT), 9)
    _lobby(room)
    with group(JUNCTION):
        _junction(room)
    return room
