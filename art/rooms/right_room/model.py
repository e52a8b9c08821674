"""The Warden's workshop, where the locks were made and everything has its label."""
import math

import items
from clues import bedroom, wings
from kit.model import *
from rooms.main_room import furniture

DESK_GREEN = "#3d5a3a"


def _cog(at, radius, turn=0, teeth=12):
    outline = [(reach * math.sin(angle), reach * math.cos(angle)) for step in range(teeth * 4)
               for reach, angle in [(radius * (1 if step % 4 < 2 else 0.8), step * math.pi / teeth / 2)]]
    return extrude(at, outline, radius * 0.16, m.brass(), turn, [circle(radius * 0.25)], 0.0006)


def _padlock(at, material):
    with group(at) as whole:
        box((0, -0.02, -0.1), (0.095, 0.03, 0.085), material, 0.012)
        tube([(x, -0.02, z) for x, z in ((-0.028, -0.06), (-0.028, 0), (0.028, 0), (0.028, -0.06))], 0.007, m.steel(),
             0.027)
        box((0, -0.035, -0.105), (0.009, 0.002, 0.028), m.matt("black"), 0)
        rod((0, 0, -0.012), (0, -0.04, -0.012), 0.004, m.iron())
    return whole


def _trial_locks(at):
    """The door's four locks as they were tried out, each with its cogs and its bolt."""
    with props.plate(at, (1.3, 0.52), m.wood("#5a3a20", 0.6), depth=0.025, screws=0.008) as whole:
        text((0, -0.025, 0.195), ("TRIAL LOCKS. NOT TO BE PLAYED WITH", "PROBESCHLÖSSER. KEIN SPIELZEUG"), 0.052)
        for number, colour in enumerate(("red", "mustard", "teal", "blue")):
            with props.plate((number * 0.3 - 0.465, -0.025, -0.04), (0.21, 0.3), m.paint(colour, 0.7), depth=0.05):
                _cog((-0.025, -0.05, -0.025), 0.06)
                _cog((0.048, -0.05, -0.085), 0.04, teeth=8)
                box((0.12, -0.02, 0), (0.06, 0.022, 0.07), m.steel())
                text((0, -0.05, 0.095), str(number + 1), 0.08)
    return whole


def _desk_lamp(at):
    with group(at) as whole:
        cylinder(ORIGIN, 0.075, 0.025, m.enamel("red", 0.5), bevel=0.01)
        tube([(0, 0, 0.02), (-0.06, 0.03, 0.33), (0.17, -0.08, 0.53)], 0.008, m.chrome(), 0.03)
        with group((0.22, -0.1, 0.44), (0, -25, 0)):
            lathe(ORIGIN, [(0.09, 0), (0.075, 0.06), (0.03, 0.1), (0.025, 0.14), (0, 0.14)], m.enamel("red", 0.5),
                  bevel=0.02)
            ball((0, 0, 0.005), 0.028, m.glow("#ffe3b0", 12)).shadowless()
            lamp((0, 0, -0.035), 7, (1, 0.82, 0.58), 0.03)
    return whole


def _desk(room, at):
    wood = m.wood("#7a4a26", 0.5, 0.8)
    with props.table(at, (1.5, 0.72, 0.78), wood) as room.desk, room.desk.top:
        box((0, 0, 0.001), (1.3, 0.6, 0.002), m.matt(DESK_GREEN), 0)
        room.blueprint = sheet((-0.04, 0.01, 0.003), 0.58, worded(wings.blueprint), FLAT)
        room.drawing_place = group((-0.04, 0.01, 0.003))
        with props.drawer((0.12, -0.33, -0.08), (0.46, 0.36, 0.088), m.wood("#a9743c", 0.5)) as room.drawer:
            with room.drawer.inside:
                items.fake_book((-0.12, -0.055, 0.03), (0, 90, 0))
        room.lamp = _desk_lamp((-0.52, 0.22, 0))
        room.mug = props.mug((0.4, 0.17, 0.002), "cream", -30)
        with group((0.42, -0.08, 0.002)) as room.cogs:
            for x, y, radius in ((-0.06, 0.03, 0.05), (0.025, 0.055, 0.034), (0.0, -0.05, 0.04), (0.1, -0.02, 0.026)):
                _cog((x, y, 0), radius, FLAT)
        with group((-0.48, -0.01, -0.003), (FLAT[0], 0, 18)) as room.padlock:
            _padlock(ORIGIN, m.brass())
        furniture.pencil((-0.1, -0.225, 0.003), 6)
        furniture.pencil((-0.37, 0.1, 0.003), 86, "mustard")
        props.book_pile((0.6, 0.2, 0), 3, 4)


def _parts_cabinet(at):
    names = ("M3", "M4", "M5", "M6", "M8", "1/4", "3/8", "1/2", "2BA", "4BA", "6BA", "8BA", "A", "B", "C", "D",
             "E", "F", "G", "?")
    with group(at) as whole:
        block(ORIGIN, (0.86, 0.42, 1.2), m.wood("#5a3a20"), 0.01)
        for number, name in enumerate(names):
            with group((number % 4 * 0.2 - 0.3, -0.215 - 0.07 * (number == 9), 1.07 - number // 4 * 0.215)):
                box((0, 0.04, 0), (0.185, 0.1, 0.195), m.wood("#a9743c", 0.5))
                sheet((0, -0.01, 0.04), 0.11, Canvas(110, 54, "cream").text(55, 27, name, 38, font=drawing.TYPED))
                ball((0, -0.022, -0.04), 0.016, m.brass())
    return whole


def _drill(at):
    enamel = m.paint("teal", 0.7)
    with group(at) as whole:
        block(ORIGIN, (0.36, 0.42, 0.06), enamel, 0.02)
        cylinder((0, 0.12, 0), 0.035, 1.5, m.steel())
        box((0, -0.03, 0.92), (0.3, 0.32, 0.035), m.iron(), 0.01)
        box((0, 0.02, 1.42), (0.17, 0.4, 0.22), enamel, 0.04)
        box((0, 0.04, 1.57), (0.22, 0.48, 0.08), m.enamel("cream", 0.6), 0.035)
        cylinder((0, -0.1, 1.18), 0.026, 0.14, m.chrome())
        rod((0, -0.1, 1.18), (0, -0.1, 1.05), 0.005, m.steel())
        for y, z in ((-0.2, 1.5), (0.12, 1.55), (-0.04, 1.18)):
            rod((-0.08, -0.02, 1.39), (-0.17, y, z), 0.006, m.chrome())
            ball((-0.17, y, z), 0.022, m.plastic("red"))
    return whole


def workshop_model():
    room = Room()
    shell = props.Shell(4.3, 4, walls=m.concrete("#bdb392", "#4a6640"), floor=m.tiles("#9a6a44", "#7d5234", 0.3),
                        without=["south"], ribs=2)
    _desk(room, (0, 1.6, 0))
    with shell.on("north"):
        room.locks = _trial_locks((0, 0, 1.62))
        room.motto = props.sign((0, 0, 2.08), ("A PLACE FOR EVERYTHING", "ALLES AN SEINEM PLATZ"), (1.0, 0.15))
        room.crayon = props.poster((0.22, 0, 1.12), 0.36, clue(bedroom.crayon_drawing, 1), 4)
        room.cabinet = _parts_cabinet((-1.45, -0.23, 0))
        room.oil = props.tin((-1.7, -0.25, 1.2), ("OIL", "ÖL"), "red", 0.06, 0.17)
        room.manuals = props.books((-1.5, -0.22, 1.2), 0.4, 3, height=0.26)
        with props.shelf((-1.45, 0, 1.78), 0.95) as room.jars:
            for x, filling in ((-0.35, "grey"), (-0.18, "mustard"), (0, "rust"), (0.17, "slate"), (0.34, "grey")):
                props.jar((x, -0.11, 0), filling, 0.055, 0.17)
        with props.plate((1.15, 0, 1.55), (0.56, 0.72), m.pine(), depth=0.016) as room.padlocks:
            for number, material in enumerate((m.brass(), m.iron(), m.paint("red")) * 3):
                row, column = divmod(number, 3)
                _padlock(((column + row) % 3 * 0.17 - 0.17, -0.016, 0.29 - row * 0.21), material)
        props.pipe([(-2.15, -0.08, 2.35), (2.0, -0.08, 2.35), (2.0, -0.08, 0)], 0.035, m.copper())
        props.stain((1.75, 0, 1.9), 0.5, 0.9, runs=True)
    with shell.on("west"):
        furniture.coat((1.25, 0, 1.75), "#8a6a3c")
    with shell.on("east"):
        furniture.wall_clock((-1.35, 0, 1.95))
    room.drill = _drill((1.68, 1.45, 0))
    props.chair((-0.8, 0.95, 0), 125, "olive")
    room.bin = props.bucket((1.0, 1.5, 0))
    room.failures = props.carton((0.25, 1.72, 0), (0.5, 0.34, 0.3), ("FAILURES", "AUSSCHUSS"), -5)
    props.stain((1.3, 1.0, 0.001), 0.8, turn=FLAT)
    props.pendant((0.5, 0.3, 2.6), 60, 0.1, (1, 0.84, 0.64), "green")
    softbox((-1.4, -1.9, 1.6), (0, 2, 1), 28, COOL, 1.4)
    return room
