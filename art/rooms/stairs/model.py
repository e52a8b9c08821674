"""The stairs in two models: their foot, with the barrel and the radiation box, and the last flight with the door."""
from clues import bedroom, main_room, motifs, stairs
from kit.model import *
from rooms.main_room import furniture
from .door import vault_door
from .rad_box import rad_box

WALLS = m.concrete("#a59d88", "teal")
GLOW = (0.35, 1.0, 0.2)
RISE, TREAD = 0.17, 0.27


def _flight(width, steps):
    """Climbs north from the origin, with a rail on either side."""
    with group() as flight:
        for step in range(steps):
            block((0, (step + 0.6) * TREAD, step * RISE), (width, TREAD * 1.2, RISE), m.concrete("#9a968a"), 0.012,
                  wear=0.05)
            box((0, step * TREAD + 0.012, (step + 1) * RISE - 0.012), (width, 0.045, 0.035), m.paint("mustard", 0.9))
        for side in (-1, 1):
            x, top = side * (width / 2 - 0.09), (steps * TREAD, steps * RISE)
            props.pipe([(x, 0.1, RISE), (x, 0.1, 1.05), (x, top[0], top[1] + 0.9), (x, *top)], 0.022, joints=1.5)
    return flight


def _barrel(at):
    skin = m.paint("#4f6a3a", 0.85, under="rust")
    with group(at) as barrel:
        lathe(ORIGIN, [(0, 0), (0.3, 0), (0.3, 0.86), (0.288, 0.86), (0.288, 0.4)], skin, sides=48)
        for z in (0.015, 0.28, 0.58, 0.855):
            ring((0, 0, z), 0.298, 0.013, skin)
        wrap((0, 0, 0.32), 0.302, 0.23, clue(motifs.motif, "trefoil", "#26231f", "#d9a62e"), 28, 44)
        barrel.liquid = cylinder((0, 0, 0.8), 0.287, 0.035, m.glow("#6cff30", 1.3))
        for turn, length in ((-25, 0.2), (0, 0.09), (62, 0.33), (75, 0.13)):
            with group(turn=turn):
                rod((0, -0.303, 0.86), (0, -0.303, 0.86 - length), 0.009, m.glow("#6cff30", 0.6), tip=0.004)
        with group((0, 0, 0.882), (0, 2, 0)) as barrel.lid:
            cylinder(ORIGIN, 0.305, 0.014, skin, sides=48)
            ring((0, 0, 0.012), 0.3, 0.012, m.rust())
            cylinder((0.15, 0, 0.014), 0.035, 0.016, m.steel(), sides=6)
        barrel.leak = ring((0, 0, 0.873), 0.297, 0.011, m.glow("#6cff30", 1.6))
    with group(at):
        barrel.light = lamp((0.05, -0.05, 1.15), 0, GLOW, 0.15)
        props.stain((0.15, -0.15, 0.001), 1.1, 0.9, FLAT, "#3d6a1c", 0.6)
    return barrel


def _north_of_foot(room):
    room.doorway = props.door_frame((-0.35, 0, 0), 1.3, 2.15)
    props.sign((-0.35, 0, 2.36), ("WAY OUT", "AUSGANG"), (0.8, 0.2), "green", "cream", arrow="up")
    with group((-0.35, 0.05, 0)):
        box((0, 0.1, -0.051), (1.4, 0.4, 0.1), m.concrete())
        _flight(1.3, 18)
        for side in (-1, 1):
            box((side * 0.72, 2.7, 2.5), (0.1, 5, 5), WALLS)
        room.stair_light = lamp((0.2, 1.3, 3.0), 60, (0.6, 0.88, 1), 0.1)
    room.box = rad_box((1.32, 0, 1.42))
    room.lamp = props.caged_lamp((1.32, 0, 2.2), 0)
    for index, x in enumerate((0.85, 0.93, 1.8)):
        props.pipe([(x, -0.05, 1.78), (x, -0.05, 2.8)], 0.016, m.copper() if index else m.steel(), 0.6)
    props.pipe([(-2.5, -0.12, 2.62), (2.5, -0.12, 2.62)], 0.055)
    props.pipe([(-2.25, -0.12, 2.62), (-2.25, -0.12, 0)], 0.055)
    props.wheel((-2.25, -0.25, 1.4), 0.14, m.paint("mustard", 0.7))
    room.notice = props.notice((-1.6, 0, 1.68), ("STAIRS", "TREPPE"), (
        "are not to be\ndescended\non a tea tray.\nA.T.", "Abfahrten auf\ndem Teetablett\nsind untersagt.\nA.T."), 0.42,
        tilt=-2)
    props.stain((-1.9, 0, 1.9), 0.6, 1.3, colour="#5a2c12", runs=True)
    with group() as room.boots:
        for index, (colour, size) in enumerate((("#2b3a2c", 1), ("#2b3a2c", 1), ("red", 0.62), ("red", 0.62))):
            with group((0.66 + index * 0.15, -0.16, 0), index * 9 - 20, size):
                cylinder(ORIGIN, 0.052, 0.38, m.plastic(colour, 0.35), tip=0.066)
                block((0, -0.06, 0), (0.105, 0.27, 0.09), m.plastic(colour, 0.35), 0.04)
    with group() as room.sandbags:
        for x, z in ((1.55, 0), (2.05, 0), (1.8, 0.15), (2.3, 0.15), (2.0, 0.3)):
            props.sack((x, -0.25, z), turn=x * 40 - 80)


def foot_model():
    room = Room()
    shell = props.Shell(5, 5, 2.85, WALLS, m.tiles("#7f7c70", "#6f6d63", 0.6, roughness=0.6),
                        {"north": [(-0.35, 1.3, 2.15)]}, ribs=1.6)
    with shell.on("north"):
        _north_of_foot(room)
    room.barrel = _barrel((-1.27, 1.62, 0))
    with group((0.3, 2.0, 0), 25) as room.tray:
        extrude(ORIGIN, rectangle(0.52, 0.36, corner=0.06), 0.008, m.enamel("cream", 0.7), FLAT)
        extrude((0, 0, 0.001), rectangle(0.55, 0.39, corner=0.07), 0.03, m.enamel("red", 0.8), FLAT,
                [rectangle(0.51, 0.35, corner=0.055)])
        sheet((0, 0, 0.008), 0.24, clue(motifs.motif, "apple", "#a83c2a"), FLAT)
    room.key_light = lamp((0.9, 1.35, 2.3), 48, (1, 0.76, 0.48), 0.08)
    room.fill = softbox((-0.8, -1.8, 1.9), (-0.5, 2, 0.8), 13, COOL, 1.4)
    return room


def _door_wall(room):
    props.wall(5.2, 3.6, m.bricks("#4d6a68", "#3a5456", "#2a2c28"))
    room.door = vault_door((0, 0, 1.36))
    with props.plate((1.7, -0.07, 1.42), (0.58, 0.42), m.iron(), depth=0.01, screws=0.005) as room.sign:
        sheet((0, -0.013, 0), 0.55, worded(stairs.door_sign), roughness=0.5)
    for side in (-1, 1):
        props.caged_lamp((side * 1.66, 0, 2.2), 0)
        props.pipe([(side * 2.15, -0.1, 0), (side * 2.15, -0.1, 3.6)], 0.06)
        props.pipe([(side * 1.66, -0.03, 2.25), (side * 1.66, -0.03, 3.6)], 0.014, m.copper())
    room.drawing = props.poster((-1.72, -0.07, 1.3), 0.4, clue(bedroom.crayon_drawing, 1), -5)
    with group((0, -0.5, 0)) as room.mat:
        block(ORIGIN, (1.1, 0.5, 0.02), m.fabric("#8a6a38", weave=0.3), 0.008)
        text((0, 0, 0.021), ("NOT YET", "NOCH NICHT"), 0.16, "ink", FLAT)
    with group((1.42, -0.4, 0)) as room.stool:
        with props.table(ORIGIN, (0.4, 0.36, 0.48)).top:
            props.mug((0.06, 0, 0), "cream", 30)
            props.book_pile((-0.08, 0.03, 0), 1, 3)
    room.door_sandbags = [props.sack((x, -0.35, z), turn=x * 30 + 50) for x, z in ((-1.5, 0), (-1.95, 0), (-1.75, 0.15))]


def head_model():
    """The origin is the foot of the last flight."""
    room, steps = Room(), 7
    height, reach = steps * RISE, steps * TREAD
    box((0, -1.5, -0.05), (6, 3.4, 0.1), m.tiles("#7f7c70", "#6f6d63", 0.6, roughness=0.6))
    with group() as room.stairwell:
        props.wall(6, 4.6, WALLS, [(0, 2.5, 3.9)])
        props.door_frame(ORIGIN, 2.5, 3.9)
        for side in (-1, 1):
            box((side * 1.32, 0.2 + reach / 2, 2.4), (0.1, reach, 4.8), m.concrete("#a59d88"))
    with group((0, 0.06, 0)):
        room.flight = _flight(2.5, steps)
    room.symbol = sheet((-1.68, 0, 1.9), 0.5, clue(main_room.wall_symbol, "stairs", "#8f2a18"))
    props.switch((-2.08, 0, 1.52), 1.53)
    with group((1.7, 0, 2.2)) as room.coat:
        box((0, -0.01, 0), (0.6, 0.02, 0.09), furniture.TEAK)
        furniture.coat((0, -0.02, 0), "#a8802a")
        furniture.helmet((0, -0.03, 0.28))
    props.stain((-1.9, 0, 3), 0.9, 1.4, colour="#5a2c12", runs=True)
    for side in (-1, 1):
        box((side * 2.55, reach + 1, 3), (0.1, 2.4, 3.8), m.concrete("#a59d88"))
    box((0, reach + 1.1, height - 0.101), (5.2, 2.2, 0.2), m.tiles("#7f7c70", "#6f6d63", 0.6))
    box((0, 2.2, height + 3.55), (5.2, 4.2, 0.1), m.concrete())
    with group((0, reach + 1.7, height)):
        _door_wall(room)
        room.key_light = spot((-1.0, -1.9, 3.3), (0, 0, 1.3), 190, (1, 0.78, 0.5), 85, 0.8, 0.12)
        room.fill = softbox((1.1, -2.6, 1.3), (0, 0, 1.4), 15, COOL, 1.2)
    room.landing_light = lamp((-0.6, -1.5, 2.9), 55, (0.55, 0.78, 1), 0.15)
    return room
