"""The main room: sitting room to the north, the Warden's corner and the ways up and out along the west wall."""
from clues import bedroom, main_room
from kit.model import *
from . import furniture
from .coffee_table import coffee_table
from .desk import computer_desk
from .telephone import phone_table
from .television import sideboard

CORRIDOR, KITCHEN, STAIRS, TUNNEL = 1.22, 2.33, 0.72, -2.75
DARK_STEEL = m.paint("slate", 0.7, under="rust")


def _services(length):
    """Along the top of a wall."""
    half = length / 2
    props.pipe([(-half, -0.1, 2.44), (half, -0.1, 2.44)], 0.045)
    props.pipe([(-half, -0.05, 2.33), (half, -0.05, 2.33)], 0.018, m.copper(), 0.9)
    for x in (-2.2, -0.35, 1.75):
        box((x, -0.07, 2.45), (0.035, 0.17, 0.3), DARK_STEEL)
        props.stain((x, 0, 1.95), 0.35, 0.9, colour="#5a2c12", runs=True)


def _bunting(left, right, z):
    props.cable([(left, -0.03, z), (right, -0.03, z)], 0.16, 0.003, "cream")
    for flag in range(1, 12):
        t = flag / 12
        colour = furniture.WOOLS[flag % 5]
        extrude((left + (right - left) * t, -0.03, z - 0.64 * t * (1 - t)), [(-0.055, 0), (0.055, 0), (0, -0.14)],
                0.002,
                m.fabric(colour), (0, (0.5 - t) * 36, 0))


def _taken_down(at, size, tilt):
    """Where a notice hung: cleaner paint in its shape, its pins, and a corner that tore off with it."""
    width, height = size
    ghost = drawing.Canvas(200, 200 * height / width)
    ghost.rect(6, 6, 188, ghost.height - 12, "#2a2014", line=9, alpha=0.12, corner=3)
    ghost.rect(8, 8, 184, ghost.height - 16, "#efe4c6", alpha=0.3, corner=3)
    with group(at, (0, tilt, 0)):
        sheet(ORIGIN, width, ghost)
        for side in (-1, 1):
            props.rivet((side * width * 0.45, -0.004, height / 2 - 0.013), 0.006, m.brass())
        scrap = drawing.Canvas(60, 50)
        scrap.path([(0, 0), (60, 0), (52, 14), (38, 22), (30, 38), (14, 44), (0, 50)], "cream")
        sheet((-width * 0.45 + 0.016, -0.002, height / 2 - 0.02), 0.05, drawing.aged(scrap, 0.8, 3))


def _kitchen_doorway(room):
    room.kitchen_door = props.door_frame((KITCHEN, 0, 0), 0.8)
    props.sign((KITCHEN, 0, 2.14), ("KITCHEN", "KÜCHE"), (0.56, 0.16))
    props.curtain((KITCHEN - 0.29, -0.02, 1.93), 0.24, 1.7, m.fabric("cream", "red", check_size=0.08), 3, 0.03)
    with group((KITCHEN + 0.4, 0.2, 0)):
        box((0, 0.9, -0.05), (2.4, 1.8, 0.1), m.tiles("#b9b29a", "#35605c", 0.25))
        box((0, 1.7, 1.3), (2.4, 0.1, 2.6), m.tiles("#c5cdb9", "#b8c4b2", 0.15, "#5f5c50", gap=0.02))
        box((0, 0.9, 2.4), (2.4, 1.8, 0.1), m.concrete())
        block((0.3, 1.4, 0), (1.6, 0.5, 0.86), m.paint("mint"))
        block((0.3, 1.38, 0.86), (1.6, 0.56, 0.04), m.wood())
        props.bottle((0.5, 1.3, 0.9))
        props.tin((0.3, 1.3, 0.9), ("TEA", "TEE"), "teal", 0.06, 0.17)
        for z in (1.35, 1.7):
            with props.shelf((0.4, 1.65, z), 1.2):
                for index in range(8):
                    props.jar((index * 0.13 - 0.45, -0.1, 0), ("orange", "plum", "mustard")[index % 3])
        room.lights["kitchen"] = lamp((-0.2, 0.6, 2.1), 22, (0.7, 0.9, 1), 0.1)


def _north_wall(room):
    _services(6)
    room.sideboard = sideboard((-1.0, -0.27, 0))
    room.tv = room.sideboard.tv
    room.phone_table = phone_table((0.13, 0, 0))
    room.symbol = sheet((0.2, 0, 1.62), 0.46, clue(main_room.wall_symbol, "mainRoom", "#8f2a18"))
    room.corridor_door = props.steel_door((CORRIDOR, 0, 0), ("CORRIDOR 1", "GANG 1"))
    props.caged_lamp((CORRIDOR, 0, 2.16), 0)
    _kitchen_doorway(room)
    with props.shelf((-1.05, 0, 1.68), 1.15) as room.shelf:
        props.books((-0.52, -0.11, 0), 0.6, seed=4)
        props.jar((0.18, -0.1, 0), "plum")
        props.tin((0.3, -0.1, 0), ("TEA", "TEE"), "teal", 0.05, 0.14)
        props.framed((0.46, -0.08, 0.075), 0.14, clue(bedroom.crayon_drawing, 3), m.brass(), border=0.012)
    _bunting(-2.9, -1.2, 2.26)
    room.clock = furniture.wall_clock((-0.62, 0, 2.1), 0.13)
    with group() as room.drawings:
        props.poster((-2.28, 0, 1.84), 0.36, clue(bedroom.crayon_drawing, 1), -4)
        props.poster((-2.4, 0, 1.5), 0.32, clue(bedroom.crayon_drawing, 2), 5)
    props.switch((0.6, 0, 1.25), 1.1)
    _taken_down((-0.24, 0, 1.6), (0.2, 0.28), 3)
    props.stain((-1.8, 0, 0.4), 1.1, 0.9)
    room.standard_lamp = furniture.standard_lamp((-1.85, -0.33, 0), 30)
    room.lights["lamp"] = room.standard_lamp.light


def _meter_board(at):
    with props.plate(at, (0.36, 0.44), m.wood("#3d2d20", 0.7), depth=0.02, screws=0.008) as board:
        box((0, -0.02, 0.06), (0.2, 0.002, 0.22), m.wood("#9b7a50", 0.7), 0)
        for x, colour in ((-0.06, "red"), (0, "black"), (0.06, "black")):
            tube([(x, -0.02, -0.7), (x, -0.03, -0.2), (x * 1.5, -0.07, -0.08)], 0.009, m.plastic(colour))
            rod((x * 1.5, -0.07, -0.08), (x * 1.6, -0.08, -0.05), 0.005, m.copper())
        words = ("METER\nMOVED\nA.T.", "ZÄHLER\nVERLEGT\nA.T.")
        tags = tuple(drawing.aged(Canvas(300, 240, "cream").text(150, 120, each, 58, font=drawing.TYPED))
                     for each in words)
        props.poster((0, -0.022, 0.07), 0.17, tags, 6)
    return board


def _tunnel_shutter(at):
    with props.door_frame(at, 0.9, 1.8) as shutter:
        for slat in range(12):
            block((0, 0.04, 0.025 + slat * 0.15), (0.92, 0.05, 0.146), m.paint("#6d6a5c", 0.85, under="rust"), 0.02)
        props.hazard_stripes((0, 0.014, 0.1), 0.86, 0.11)
        props.sign((0, 0.012, 1.3), ("SERVICE\nTUNNEL", "WARTUNGS-\nTUNNEL"), (0.5, 0.26), "mustard")
        props.stain((0, -0.35, 0.001), 1.1, 0.7, FLAT)
    return shutter


def _stairway(room):
    room.stairs = props.door_frame((STAIRS, 0, 0))
    props.sign((STAIRS, 0, 2.14), ("STAIRS", "TREPPE"), (0.6, 0.16), "green", "cream", arrow="up")
    with group((STAIRS + 0.1, 0.2, 0)):
        box((0, 0.5, -0.05), (1.4, 1.0, 0.1), m.concrete())
        for step in range(13):
            block((0, 0.75 + step * 0.24, step * 0.19), (1.3, 0.3, 0.19), m.concrete(), 0.012, wear=0.05)
            box((0, 0.605 + step * 0.24, step * 0.19 + 0.18), (1.3, 0.03, 0.03), m.paint("mustard", 0.9))
        for side in (-1, 1):
            box((side * 0.7, 2, 2), (0.1, 4, 4), m.concrete(dado="teal"))
        props.pipe([(0.65, 0.4, 0.95), (0.57, 0.4, 0.95), (0.57, 3.5, 3.35)], 0.02)
        room.lights["stairs"] = lamp((-0.2, 0.9, 2.5), 34, (0.55, 0.85, 0.9), 0.1)


def _west_wall(room):
    _services(7)
    room.desk = computer_desk((-1.2, 0, 0))
    room.lights["desk"] = room.desk.light
    room.chair = props.chair((-1.95, -1.15, 0), 125)
    room.calendar = props.poster((-0.27, 0, 1.56), 0.6, worded(main_room.calendar), 1)
    room.meter = _meter_board((-1.95, 0, 1.62))
    room.tunnel = _tunnel_shutter((TUNNEL, 0, 0))
    _stairway(room)
    with props.shelf((-1.15, 0, 1.72), 1.0) as room.files:
        for index in range(9):
            props.book((index * 0.062 - 0.42, -0.11, 0), (0.056, 0.2, 0.29), ("olive", "slate", "red")[index // 3],
                       title=str(index + 1))
        props.carton((0.3, -0.11, 0), (0.28, 0.2, 0.18), ("FORMS", "AKTEN"))
    props.vent((-0.25, 0, 2.08), (0.45, 0.24))
    room.extinguisher = props.extinguisher((0.05, -0.14, 0))
    room.bucket = props.bucket((-0.27, -0.3, 0), m.paint("red", 0.7))
    with group((1.52, 0, 1.72)) as room.coats:
        box((0.15, -0.01, 0), (0.7, 0.02, 0.09), furniture.TEAK)
        furniture.coat((0, -0.02, 0), "#39465c")
        furniture.helmet((0.02, -0.03, 0.2))
    room.sofa = furniture.seat((2.32, -0.55, 0), 3, "#b07f28", -4)
    props.framed((2.6, 0, 1.6), 0.5, clue(bedroom.crayon_drawing, 3))


def main_room_model():
    room = Room(lights={})
    openings = {"north": [(CORRIDOR, 0.9, 1.95), (KITCHEN, 0.8, 1.95)],
                "west": [(TUNNEL, 0.9, 1.8), (STAIRS, 0.9, 1.95)]}
    shell = props.Shell(6, 7, 2.7, m.concrete("#b0a58c", "teal"), m.tiles("#a99d80", "#4b4238", 0.4), openings,
                        ribs=1.75)
    with shell.on("north"):
        _north_wall(room)
    with shell.on("west"):
        _west_wall(room)
    furniture.rug((-0.55, 1.95, 0), (2.5, 1.7), 3)
    room.coffee_table = coffee_table((-0.55, 1.85, 0.008), 5)
    room.knitting = furniture.knitting((1.15, 1.85, 0))
    room.armchair = furniture.seat((2.05, 1.75, 0), 1, "#55603c", -62)
    room.lights["pendant"] = props.pendant((0.25, 1.7, 2.7), 42, 0.27, (1, 0.8, 0.56)).light
    room.lights["corner"] = props.pendant((-1.5, -1.0, 2.7), 40, 0.25, (1, 0.82, 0.6)).light
    room.lights["fill"] = softbox((1.6, -2.2, 1.9), (-1, 2, 0.8), 21, COOL, 1.5)
    room.lights["nightLight"] = room.phone_table.glow
    return room


def lit_by(room, *names):
    """Puts out the lights that a view can do without, since each one adds noise."""
    for name, light in room.lights.items():
        light.hidden = name not in names
