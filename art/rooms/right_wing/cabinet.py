"""The tool cabinet, whose door is the shape puzzle."""
import items
from answers import SHAPE_SLOT_VALUES, SHAPE_START
from kit.model import *

WIDTH, DEPTH, HEIGHT = 0.9, 0.2, 0.6
PITCH, TRACK, SOCKETS, GROOVE, SOCKET = 0.11, 0.115, -0.065, 0.013, 0.046
COLUMNS = [(column - 3) * PITCH for column in range(len(SHAPE_SLOT_VALUES))]
SLOTS = [(x, z) for z in (TRACK, SOCKETS) for x in COLUMNS]
PIECES = {
    "circle": (circle(0.034, sides=48), "#d9482e"),
    "diamond": ([(0, 0.042), (-0.029, 0), (0, -0.042), (0.029, 0)], "#f0b936"),
    "square": (rectangle(0.056, 0.056), "#5b9bd5"),
    "triangle": ([(0, 0.04), (-0.037, -0.024), (0.037, -0.024)], "#7dbb5a"),
}


def _comb():
    """The track, with a groove down from it to each socket."""
    outline = [(COLUMNS[-1] + GROOVE, TRACK + GROOVE), (COLUMNS[0] - GROOVE, TRACK + GROOVE)]
    for x in COLUMNS:
        round_socket = circle(SOCKET, (x, SOCKETS), 48)
        outline += [(x - GROOVE, TRACK - GROOVE), *round_socket[15:], *round_socket[:10], (x + GROOVE, TRACK - GROOVE)]
    return outline


def _piece(shape):
    outline, colour = PIECES[shape]
    x, z = SLOTS[SHAPE_START[shape] - 1]
    with group((x, -0.012, z)) as whole:
        extrude(ORIGIN, outline, 0.008, m.brass(), scale=(1.12, 1, 1.12))
        extrude((0, -0.006, 0), outline, 0.012, m.enamel(colour, 0.25), bevel=0.004, scale=(0.96, 1, 0.96))
        props.rivet((0, -0.018, 0), 0.006, m.brass())
    return whole


def _door(whole):
    box((0, 0.012, 0), (WIDTH, 0.024, HEIGHT), m.paint("red", 0.7), 0.008)
    box((0, 0, 0), (WIDTH - 0.09, 0.003, 0.36), m.plastic("#14100d", 0.7))
    extrude((0, -0.001, 0), rectangle(WIDTH - 0.06, 0.43, (0, -0.025), 0.02), 0.011, m.enamel("darkTeal", 0.4),
            holes=[_comb()], bevel=0.003)
    for x, z in rectangle(WIDTH - 0.1, 0.39, (0, -0.025)):
        props.screw((x, -0.012, z), 0.007, m.brass())
    for x, value in zip(COLUMNS, SHAPE_SLOT_VALUES):
        ring((x, -0.011, SOCKETS), SOCKET, 0.003, m.brass(), FACING)
        props.rivet((x, -0.002, TRACK), 0.006, m.brass())
        box((x, -0.014, -0.162), (0.084, 0.005, 0.062), m.enamel("cream", 0.1), wear=0.003)
        text((x, -0.017, -0.162), str(value).replace("-", "−"), 0.052, "ink", font=drawing.PLAIN, wear=0)
    whole.title = text((0, 0, 0.243), ("TOOLS", "WERKZEUG"), 0.062, wear=0.25)
    whole.pieces = {shape: _piece(shape) for shape in PIECES}


def _shadow_board():
    """Pegboard with the painted outlines of tools that nobody put back."""
    board = Canvas(860, 560, "#c9b183")
    for x in range(20, 860, 28):
        for y in range(20, 560, 28):
            board.circle(x, y, 3, "#3a2c1c")
    board.rect(96, 70, 24, 230, "red", corner=10).rect(58, 54, 104, 42, "red", corner=6)
    board.path([(214, 120), (214, 290)], "red", 22).circle(214, 96, 34, "red").rect(201, 54, 26, 46, "#c9b183")
    board.path([(300, 60), (326, 140), (296, 290)], "red", 16).path([(336, 60), (310, 140), (342, 290)], "red", 16)
    return drawing.aged(board, 0.9)


def _inside(whole):
    floor = 0.02 - HEIGHT / 2
    sheet((0, -0.012, 0), WIDTH - 0.04, _shadow_board())
    whole.outlines = [whole.point(-0.38, -0.012, 0.23), whole.point(-0.07, -0.012, -0.02)]
    for x in (0.09, 0.25):
        tube([(x, -0.01, 0.108), (x, -0.05, 0.108), (x, -0.055, 0.125)], 0.003, m.steel(), 0.006)
    whole.screwdriver = items.screwdriver((0.17, -0.02, 0.125), FACING)
    with group((0.25, -0.11, floor), scale=1.25):
        whole.jar = items.jar()
    block((0.03, -0.1, floor), (0.15, 0.11, 0.045), m.enamel("navy", 0.7))
    block((0.03, -0.045, floor + 0.04), (0.15, 0.008, 0.125), m.enamel("navy", 0.5), turn=(-8, 0, 0))
    with group((0.03, -0.1, floor + 0.047), scale=1.4):
        whole.wooden_piece = items.wooden_piece(1, turn=(72, 0, 0))
    with group() as whole.tins:
        props.tin((-0.33, -0.09, floor), "M6", "teal", 0.045, 0.12)
        props.tin((-0.23, -0.11, floor), "M8", "mustard", 0.04, 0.08)
        with group((-0.13, -0.1, floor)):
            cylinder(ORIGIN, 0.036, 0.05, m.copper(), tip=0.028)
            rod((0, 0, 0.05), (0.025, 0, 0.17), 0.007, m.brass(), tip=0.002)


def cabinet(at):
    """`.leaf` swings on its left edge; `.front` is the middle of its face."""
    steel = m.paint("red", 0.7)
    with group(at) as whole:
        extrude(ORIGIN, rectangle(WIDTH, HEIGHT), DEPTH, steel, holes=[rectangle(WIDTH - 0.04, HEIGHT - 0.04)])
        _inside(whole)
        for z in (-0.2, 0.2):
            cylinder((-WIDTH / 2 - 0.008, -DEPTH - 0.012, z - 0.04), 0.01, 0.08, m.iron())
        with group((-WIDTH / 2, -DEPTH - 0.026, 0)) as whole.leaf, group((WIDTH / 2, 0, 0)) as whole.front:
            _door(whole)
    return whole
