"""The radiation box: a wall cabinet with three instrument panels."""
import answers
import items
from clues import motifs, stairs
from kit.model import *

WIDTH, HEIGHT, DEPTH = 1.3, 0.72, 0.16
FACE = 0.115
YELLOW = m.paint("#cf9a26", 0.6, 0.4)
NEEDLE_COLOURS = {"Red": "#c23a22", "Blue": "#2f62a8", 1: "#22262a", 2: "#1f6b62"}
_MARKS = {"Red": "triangle", "Blue": "circle"}


def _badge(at, key, size):
    """What tells a needle and its buttons from the other's, besides their colour."""
    cylinder(at, size / 2, 0.002, m.plastic(NEEDLE_COLOURS[key]), FACING, 0.0005)
    front = (at[0], at[1] - 0.002, at[2])
    if key in _MARKS:
        sheet(front, size * 0.62, clue(motifs.motif, _MARKS[key], "#f6efdc", None, False))
    else:
        text(front, "I" * key, size * 0.7, "white", font=drawing.BOOK, wear=0)


def _needle(key, y):
    with group((0, y, 0)) as needle:
        outline = [(-0.004, -0.02), (0.004, -0.02), (0.0035, 0.05), (0, FACE * 0.69), (-0.0035, 0.05)]
        extrude(ORIGIN, outline, 0.0012, m.plastic(NEEDLE_COLOURS[key]), bevel=0.0004)
        _badge((0, -0.001, 0.046), key, 0.021)
        cylinder(ORIGIN, 0.009, 0.003, m.brass(), FACING, 0.001)
    return needle


def _lever(colour, y):
    """A pointer above the pivot and a handle below it."""
    with group((0, y, 0)) as lever:
        outline = [(-0.004, -0.11), (0.004, -0.11), (0.007, 0), (0.004, 0.06), (0, FACE * 0.7), (-0.004, 0.06),
                   (-0.007, 0)]
        extrude(ORIGIN, outline, 0.002, m.plastic(colour), bevel=0.0007)
        cylinder(ORIGIN, 0.012, 0.004, m.brass(), FACING, 0.001)
        ring((0, -0.003, -0.101), 0.005, 0.002, m.brass())
        ball((0, -0.004, -0.114), 0.0125, m.plastic(colour, 0.16))
    return lever


def _buttons(x, key):
    """The one that raises, over the one that lowers."""
    box((x, -0.002, 0.005), (0.056, 0.004, 0.17), m.metal("#8d9391"), 0.002)
    _badge((x, -0.004, 0.062), key, 0.034)
    buttons = []
    for z, sign in ((0.012, "+"), (-0.044, "−")):
        ring((x, -0.006, z), 0.0215, 0.003, m.chrome(), FACING)
        with group((x, -0.014, z)) as button:
            button.cap = cylinder((0, 0.01, 0), 0.019, 0.01, m.plastic(NEEDLE_COLOURS[key]), FACING, 0.004)
            text(ORIGIN, sign, 0.036, "white", font=drawing.BOOK, wear=0)
        buttons.append(button)
    return buttons


def _panel(name, x, colour):
    with group((x, -0.07, 0.1)) as panel:
        props.plate((0, 0.004, 0), (0.4, 0.31), m.paint(colour, 0.45, under="grey"), screws=0.005)
        panel.face = sheet((0, -0.001, 0), FACE * 2, clue(stairs.panel_face, name))
        ring((0, -0.002, 0), FACE + 0.003, 0.006, m.brass(), FACING)
    return panel


def _panels(cabinet):
    with _panel("co2", -0.415, "#2c4f50") as cabinet.co2:
        cabinet.co2.controls = [_lever("#b8341f", -0.006), _lever("#22262a", -0.011)]
        for side in (-1, 1):
            props.pipe([(side * 0.16, 0, -0.125), (side * 0.16, -0.02, -0.125), (side * 0.16, -0.02, 0.125),
                        (side * 0.16, 0, 0.125)], 0.007, m.copper(), 0.13)
            cylinder((side * 0.16, -0.02, -0.04), 0.013, 0.08, m.plastic("#8fae9c", 0.1), bevel=0.005)
    for name, x, colour, keys in (("o2", 0, "#6c7466", ("Red", "Blue")), ("rad", 0.415, "#6b2c20", (1, 2))):
        with _panel(name, x, colour) as panel:
            panel.controls = [_needle(key, -0.005 - 0.004 * place) for place, key in enumerate(keys)]
            panel.buttons = {key: _buttons(side * 0.156, key) for key, side in zip(keys, (-1, 1))}
        setattr(cabinet, name, panel)
    for panel, rotations in ((cabinet.co2, answers.CO2_LEVER_ROTATIONS), (cabinet.o2, answers.DIAL_ROTATIONS[::-1]),
                             (cabinet.rad, answers.DIAL_ROTATIONS)):
        panel.resting = rotations[0], rotations[-1]
        for control, angle in zip(panel.controls, panel.resting):
            control.turn(y=angle)


def _works(cabinet):
    """The valves and wiring under the panels."""
    floor = 0.022 - HEIGHT / 2
    with group((0, -0.09, floor)) as cabinet.valves:
        block((-0.3, 0, 0), (0.56, 0.1, 0.04), m.steel())
        for index in range(6):
            x = index * 0.088 - 0.52
            cylinder((x, 0, 0.04), 0.022, 0.02, m.plastic())
            lathe((x, 0, 0.06), [(0.02, 0), (0.026, 0.06), (0.012, 0.09), (0, 0.095)], m.glass(haze=0.15), bevel=0.02)
            cylinder((x, 0, 0.065), 0.007, 0.05, m.glow("#ff8a30", 5))
    for index, colour in enumerate(("red", "mustard", "teal")):
        x = (index - 1) * 0.415
        tube([(x, -0.04, -0.05), (x, -0.04, -0.1 - index * 0.016), (0.05 + index * 0.018, -0.04, -0.1 - index * 0.016),
              (0.05 + index * 0.018, -0.04, floor)], 0.006, m.plastic(colour), 0.03)
    cabinet.mug = props.mug((0.53, -0.09, floor), "mustard", 20)
    cabinet.order = props.sign((0.28, -0.05, -0.23), ("THE AIR IS TO BE\nMEASURED,\nNOT GUESSED",
                                                     "DIE LUFT WIRD\nGEMESSEN,\nNICHT GERATEN"), (0.3, 0.15))


def _doors(cabinet):
    half, cabinet.doors = WIDTH / 2, []
    for side, words in ((-1, ("RADIATION", "STRAHLUNG")), (1, ("AND AIR", "UND LUFT"))):
        with group((side * half, -DEPTH, 0)) as door, group((-side * half / 2, -0.022, 0)):
            box((0, 0.011, 0), (half - 0.004, 0.022, HEIGHT), YELLOW, 0.008, wear=0.04)
            sheet((side * 0.04, 0, 0.08), 0.3, clue(motifs.motif, "trefoil"))
            text((side * 0.04, 0, -0.15), words, 0.07, "ink", wear=0.2)
            props.hazard_stripes((0, 0, -0.29), half - 0.06, 0.07)
            for z in (-0.24, 0.24):
                cylinder((side * half / 2, 0, z - 0.05), 0.014, 0.1, m.iron())
            if side > 0:
                with group((-half / 2, 0, 0.03)) as cabinet.keyhole:
                    cylinder(ORIGIN, 0.1, 0.006, m.matt("#080808"), FACING)
                    extrude((0, -0.002, 0), circle(0.105, sides=48), 0.022, m.brass(), bevel=0.004,
                            holes=[items.star_outline(0.06)])
                    for x, z in rectangle(0.12, 0.12):
                        props.screw((x, -0.024, z), 0.008)
        cabinet.doors.append(door)


def rad_box(at):
    with group(at) as cabinet:
        extrude(ORIGIN, rectangle(WIDTH, HEIGHT), DEPTH, YELLOW, bevel=0.004,
                holes=[rectangle(WIDTH - 0.044, HEIGHT - 0.044)])
        box((0, -0.012, 0), (WIDTH - 0.02, 0.02, HEIGHT - 0.02), m.paint("#3c4644", 0.6))
        _panels(cabinet)
        _works(cabinet)
        _doors(cabinet)
    return cabinet


def open_doors(cabinet):
    cabinet.doors[0].turn(z=-108)
    cabinet.doors[1].turn(z=125)
