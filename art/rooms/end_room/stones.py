"""The two walls of stones, the hatch in the upper one, and the box behind it."""
import items
from clues import end_room, motifs
from kit.model import *

PITCH, STONE = 0.2, 0.155
SIDE = 0.47
NICHE, NICHE_HEIGHT = (0.34, 0.26), 0.03
SLAB = m.concrete("#63655f", dirt=0.5)
PALE, SUNKEN = m.concrete("#d6c8a4", dirt=0.3), m.matt("#28504f", 0.4)


def _centre(number):
    row, column = divmod(number - 1, 4)
    return -0.5 + column * PITCH, (1 - row) * PITCH


def _stone(number):
    x, z = _centre(number)
    with group((x, 0, z)) as socket:
        socket.rim = extrude(ORIGIN, rectangle(STONE + 0.016, STONE + 0.016, corner=0.014), 0.003, m.brass(),
                             holes=[rectangle(STONE + 0.003, STONE + 0.003, corner=0.01)], bevel=0.001)
        with group() as socket.stone:
            socket.body = box((0, 0.03, 0), (STONE, 0.1, STONE), PALE, 0.014)
            socket.numeral = text((0, -0.02, 0), str(number), 0.075, "#4a3c28", font=drawing.BOOK, wear=0.2)
            socket.sunken = text((0, -0.02, 0), str(number), 0.075, "#7fb0a4", font=drawing.BOOK, wear=0.2).hide()
    return socket


def press(socket):
    socket.stone.move(y=0.06)
    if socket.numeral:
        socket.body.paint(SUNKEN)
        socket.numeral.hide()
        socket.sunken.show()


def _reset_stone(at):
    arrow = Canvas(200, 200)
    arrow.path([(100 + x, 104 - y) for x, y in circle(58)[12:] + circle(58)[:9]], "cream", line=17)
    arrow.path([(104, 18), (104, 76), (62, 46)], "cream")
    with group(at) as socket:
        socket.numeral = None
        socket.rim = ring(ORIGIN, 0.074, 0.006, m.brass(), FACING)
        with group() as socket.stone:
            cylinder((0, 0.06, 0), 0.068, 0.082, m.concrete("#a8452c", dirt=0.3), FACING, 0.012)
            sheet((0, -0.022, 0), 0.105, drawing.flaked(arrow, 0.2))
    return socket


def _wall(at, words, openings):
    sockets = [rectangle(STONE + 0.004, STONE + 0.004, _centre(number)) for number in range(1, 13)]
    with group(at) as wall:
        wall.slab = extrude((0, 0.3, 0), rectangle(1.42, 0.92, (0.01, 0), 0.04), 0.3, SLAB, bevel=0.004,
                            holes=[*sockets, circle(0.07, (SIDE, -0.25)), *openings])
        wall.stones = [_stone(number) for number in range(1, 13)]
        wall.reset = _reset_stone((SIDE, 0, -0.25))
        text((-0.2, 0, 0.37), words, 0.085, font=drawing.BOOK, wear=0.3)
        for x, z in rectangle(1.32, 0.82, (0.01, 0)):
            cylinder((x, 0, z), 0.018, 0.012, m.iron(), FACING, sides=6)
    return wall


def _emblem(at):
    return sheet(at, 0.19, clue(motifs.motif, "brothers", "#26221f", "#dba428"))


def lower_wall(at):
    with _wall(at, ("BELOW", "UNTEN"), []) as wall:
        wall.emblem = _emblem((SIDE, 0, 0.3))
        with props.plate((SIDE, 0, 0.03), (0.38, 0.266), m.brass(), depth=0.008, screws=0.003) as wall.plaque:
            sheet((0, -0.008, 0), 0.352, worded(end_room.riddle), roughness=0.6)
    return wall


def _tool_box(at):
    enamel = m.enamel("red", 0.7)
    with group(at) as whole:
        block(ORIGIN, (0.27, 0.15, 0.006), enamel)
        extrude(ORIGIN, rectangle(0.27, 0.15, corner=0.01), 0.07, enamel, FLAT, [rectangle(0.26, 0.14, corner=0.008)])
        cushion((0, 0, 0.02), (0.255, 0.135, 0.025), m.fabric("cream", "blue", 0.15, 0.03), puff=0.2)
        text((0, -0.075, 0.026), "PENHALE BROS.", 0.024)
        props.plate((0, -0.075, 0.056), (0.03, 0.022), m.brass(), screws=0.002)
        with group((0, 0.075, 0.07)) as whole.lid, group((0, -0.075, 0)):
            block(ORIGIN, (0.276, 0.156, 0.022), enamel, 0.008)
            tube([(-0.05, 0, 0.02), (-0.05, 0, 0.045), (0.05, 0, 0.045), (0.05, 0, 0.02)], 0.005, m.steel(), 0.012)
            sheet((0, 0, 0), 0.1, clue(motifs.motif, "brothers", "#efe3c4"), (90, 0, 0))
        with group((-0.055, -0.052, 0.056), (-78, 0, 0), 0.72) as whole.weight:
            items.large_weight()
        whole.piece = items.wooden_piece(5, (0.06, -0.045, 0.044), -85)
    whole.weight.hide()
    whole.piece.hide()
    return whole


def upper_wall(at):
    width, height = NICHE
    steel = m.paint("#3d4a4c", 0.7, under="rust")
    with _wall(at, ("ABOVE", "OBEN"), [rectangle(width, height, (SIDE, NICHE_HEIGHT))]) as wall:
        with group((SIDE, 0, NICHE_HEIGHT)) as wall.hatch:
            box((0, 0.26, 0), (width + 0.02, 0.02, height + 0.02), SLAB)
            wall.box = _tool_box((0, 0.11, -height / 2))
            with group() as wall.door:
                # A thick plate with a raised rim and a rib, lifted by its handle into the housing.
                teal = m.paint("teal", 0.7, under="rust")
                box((0, -0.012, 0.005), (width + 0.01, 0.02, height + 0.02), teal, 0.004)
                extrude((0, -0.022, 0.005), rectangle(width + 0.01, height + 0.02), 0.008, teal,
                        holes=[rectangle(width - 0.03, height - 0.02)], bevel=0.003)
                box((0, -0.025, 0.022), (width - 0.03, 0.006, 0.018), teal, 0.002)
                props.hazard_stripes((0, -0.0225, -0.1), width - 0.04, 0.04)
                for x in (-0.13, -0.065, 0, 0.065, 0.13):
                    for z in (-0.05, 0.095):
                        props.rivet((x, -0.0225, z), 0.007, m.brass())
                tube([(-0.05, -0.022, -0.058), (-0.05, -0.05, -0.058), (0.05, -0.05, -0.058), (0.05, -0.022, -0.058)],
                     0.006, m.steel(), 0.012)
            with group() as wall.housing:
                box((0, -0.015, height / 2 + 0.14), (width + 0.06, 0.03, 0.28), steel)
                wall.emblem = _emblem((0, -0.03, height / 2 + 0.14))
                for side in (-1, 1):
                    box((side * (width / 2 + 0.014), -0.0125, -0.005), (0.028, 0.025, height + 0.01), steel)
    return wall
