"""The bedroom: the bunk, the drawers and the piano along the north wall, the toy box on the rug."""
import math

from clues import motifs, pen
from kit.model import *
from . import furniture
from .bunk import BRICK_SILL, BRICKWORK, bunk_bed
from .toys import toy_box, toy_brick

BUNK, CHEST, PIANO = -1.3, 0.17, 1.62
VENT_AT = (0.42, 1.42)
WALLS, FLOOR = m.concrete("#b9a595", "#44587f", dirt=0.45), m.tiles("#8a6a48", "#6b4c32", 0.3)


def _height_marks(at):
    """They begin at nine, and go on for longer than a drill should."""
    marks = Canvas(120, 420, scale=2)
    for y, label in ((390, "9"), (310, "9¼"), (240, "9½"), (150, "9¾"), (70, "10!")):
        marks.path([(4, y), (52, y - 2)], "#8f2a18", 6).text(58, y, label, 38, "#8f2a18", pen.WENNA[0], align=0)
    with group(at) as whole:
        block((-0.045, -0.006, 0), (0.05, 0.012, 1.7), m.paint("cream", 0.6, under="#b08b58"))
        for tick in range(1, 34):
            box((-0.04, -0.012, tick * 0.05), (0.035 if tick % 2 else 0.02, 0.001, 0.005), m.matt("ink"), 0)
        sheet((0.045, 0, 1.38), 0.125, marks)
    return whole


def _rag_rug(at):
    colours = ("navy", "#8f8468", "#7a3527", "darkTeal", "#96742e", "#8f8468", "brown")
    with group(at, scale=(1.45, 1, 0.35)) as whole:
        for turn in range(19):
            ring((0, 0, 0.02), 0.02 + turn * 0.043, 0.025, m.fabric(colours[turn * 3 // 4 % 7], weave=1.6))
    return whole


def _washing(left, right, z):
    with group() as whole:
        props.cable([(left, -0.2, z), (right, -0.2, z)], 0.1, 0.003, "cream")
        sock = [(-0.035, 0), (0.035, 0), (0.035, -0.17), (0.1, -0.21), (0.09, -0.26), (0.05, -0.265), (-0.035, -0.21)]
        socks = (("olive", 1), ("olive", 1), ("red", 0.7), ("mustard", 0.7), ("plum", 0.9))
        for index, (colour, size) in enumerate(socks):
            along = (index + 1) / 6
            with group((left + (right - left) * along, -0.2, z - 0.4 * along * (1 - along)), 12 * math.sin(index * 2)):
                extrude(ORIGIN, sock, 0.018, m.fabric(colour, weave=1.3), bevel=0.008, scale=size)
                box((0, -0.009, -0.025 * size), (0.074 * size, 0.022, 0.03 * size), m.fabric("cream", weave=1.3))
                box((0, -0.02, 0.005), (0.012, 0.01, 0.06), m.pine())
    return whole


def _north_wall(room):
    room.bunk = bunk_bed((BUNK, 0, 0))
    room.chest = furniture.chest_of_drawers((CHEST, 0, 0))
    room.vent = furniture.air_vent((VENT_AT[0], 0, VENT_AT[1]))
    room.piano = furniture.upright_piano((PIANO, 0, 0))
    room.stool = furniture.piano_stool((PIANO + 0.2, -0.85, 0))
    room.marks = _height_marks((0.8, 0, 0))
    room.rules = props.notice((-0.04, 0, 1.62), ("LIGHTS OUT", "LICHT AUS"),
                              ("21:00\nStories are to be\nfinished by then.",
                               "21:00\nGeschichten sind\nvorher zu beenden."),
                              0.27, "navy", -2)
    room.washing = _washing(0.2, 1.75, 2.3)
    room.pipe = props.pipe([(-2.4, -0.14, 2.3), (0.2, -0.14, 2.3), (0.2, -0.14, 2.52), (2.4, -0.14, 2.52)], 0.04,
                           m.paint("teal", 0.7, under="rust"))
    rod((1.75, -0.2, 2.3), (1.75, -0.14, 2.5), 0.003, m.plastic("cream"))
    room.apple = props.framed((1.42, 0, 1.68), 0.26, clue(motifs.motif, "apple", "#a83c2a", "#e6dbbd"), tilt=2)
    props.stain((0.42, 0, 1.05), 0.45, 0.5, colour="#5a2c12", strength=0.35, runs=True)


def bedroom_model():
    room = Room(lights={})
    width, height = furniture.VENT
    openings = {"north": [(BUNK, *BRICKWORK, BRICK_SILL), (VENT_AT[0], width, height, VENT_AT[1] - height / 2 + 0.01)]}
    shell = props.Shell(4.7, 5.4, 2.7, WALLS, FLOOR, openings, ribs=1.8)
    with shell.on("north"):
        _north_wall(room)
    _rag_rug((0.35, 1.3, 0))
    room.toy_box = toy_box((0.78, 1.45, 0.015), -14)
    with group((0.02, 1.6, 0.016)) as room.bricks:
        toy_brick(ORIGIN, "A", "red", 20)
        toy_brick((0.09, -0.03, 0), "B", "teal", -12)
        toy_brick((0.04, -0.01, 0.065), "C", "mustard", 5)
    room.lights["piano"] = room.piano.light
    room.lights["pendant"] = props.pendant((-0.1, 0.9, 2.7), 55, 0.2, shade="navy").light
    room.lights["fill"] = softbox((1.9, -0.9, 2.3), (0, 2, 0.6), 16, COOL, 1.4)
    return room
