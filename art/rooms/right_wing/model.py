"""The right wing: the brick bay where the Penhales kept the air going."""
import math
import random

import items
from clues import pen
from kit.model import *
from rooms.main_room import furniture
from .cabinet import cabinet


def gas_bottle(radius, height, colour):
    """A gas bottle with a white shoulder."""
    cylinder(ORIGIN, radius, height - radius - 0.015, m.paint(colour, 0.6, 0.35), bevel=0.02, sides=48)
    dome = [((radius + 0.002) * math.cos(step / 8), radius * math.sin(step / 8)) for step in range(13)]
    lathe((0, 0, height - radius - 0.02), [(radius + 0.002, -0.02), *dome], m.enamel("white", 0.5), bevel=0, sides=48)
    ring((0, 0, 0.02), radius, 0.016, m.iron())
    cylinder((0, 0, height - 0.05), 0.036, 0.04, m.iron())


def _tag(at):
    def card(words):
        face = Canvas(200, 130, scale=2).path([(0, 26), (70, 0), (130, 0), (200, 26), (200, 130), (0, 130)], "#dcc188")
        face.circle(100, 14, 6, "ink").text(100, 76, words, 30, "#a3281a", pen.WENNA[0], fit=180)
        return drawing.aged(face)

    with group(at) as whole:
        rod(ORIGIN, (0.008, -0.012, -0.05), 0.001, m.matt("cream"))
        sheet((0.01, -0.012, -0.078), 0.11, (card("GAUGE\nBORROWED. W."), card("MANOMETER\nGELIEHEN. W.")), (0, -7, 0))
    return whole


def _tank(at):
    with group(at) as whole:
        gas_bottle(0.2, 1.3, "#2f6a94")
        label = Canvas(300, 220).text(120, 100, "O", 200, "white").text(222, 160, "2", 100, "white")
        wrap((0, 0, 0.83), 0.201, 0.22, drawing.flaked(label, 0.2), degrees=86)
        for z in (0.35, 0.72):
            ring((0, 0, z), 0.202, 0.008, m.iron(), scale=(1, 1, 2.4))
        with group((0, 0, 1.29)) as whole.valve:
            cylinder(ORIGIN, 0.03, 0.025, m.brass(), sides=6)
            cylinder(ORIGIN, 0.021, 0.12, m.brass())
            ball((0, 0, 0.075), 0.032, m.brass())
            rod((0, 0, 0.075), (0, -0.06, 0.075), 0.009, m.steel())
            whole.wheel = props.wheel((0, -0.065, 0.075), 0.05)
            tube([(0, 0, 0.075), (0.14, 0, 0.075), (0.14, 0, 0.12)], 0.012, m.brass(), 0.025)
            with group((0.14, 0, 0.11)) as whole.thread:
                cylinder(ORIGIN, 0.02, 0.014, m.brass(), sides=6)
                lathe(ORIGIN, [(0.015, 0), (0.015, 0.04), (0.009, 0.04), (0.009, 0.02)], m.steel())
                cylinder(ORIGIN, 0.0095, 0.034, m.matt("black"))
                for turn in range(5):
                    ring((0, 0, 0.019 + turn * 0.004), 0.015, 0.0013, m.steel())
            whole.gauge = items.pressure_gauge((0.14, 0, 0.134), fitted=True).hide()
            whole.tag = _tag((0.16, -0.012, 0.075))
            props.pipe([(0, 0, 0.075), (-0.17, 0, 0.075), (-0.17, 0.22, 0.075), (-0.17, 0.22, 0.95)], 0.011, m.copper(),
                       0.4)
    return whole


def _straw(size, count):
    chance = random.Random(5)
    for colour in ("#d9b45c", "#b98f3e", "#ecd48c"):
        points = []
        for _ in range(count):
            x, y, angle = chance.uniform(-1, 1) * size[0], chance.uniform(-1, 1) * size[1], chance.uniform(0, math.pi)
            along, across = math.cos(angle), math.sin(angle)
            heap = 0.07 * min(1, math.hypot(x, y) / 0.2) ** 2
            for reach in (-0.05, 0.05):
                z = chance.uniform(0, 0.02) + heap * chance.uniform(0.6, 1)
                points += [(x + along * reach - across * side, y + across * reach + along * side, z + side)
                           for side in (-reach * 0.03, reach * 0.03)]
        mesh(points, [(n, n + 1, n + 2, n + 3) for n in range(0, len(points), 4)], m.matt(colour))


def _crate(at, turn):
    with props.crate(at, (0.66, 0.48, 0.46), ("FRAGILE", "VORSICHT"), turn, lid=False) as whole:
        with group((0, 0, 0.33)) as whole.straw:
            box((0, 0, -0.01), (0.62, 0.44, 0.02), m.matt("#7d5f28"))
            _straw((0.27, 0.18), 900)
            cushion((0, 0.01, 0.045), (0.25, 0.21, 0.04), m.fabric("darkTeal", "navy", check_size=0.04), (8, 0, 12))
        with group((0, -0.035, 0.405), scale=1.2):
            whole.weight = items.small_weight(turn=(-48, 6, -8))
        with group((0.42, 0, 0), (0, -10, 0)):
            for y in (-0.16, 0, 0.16):
                block((0, y, 0), (0.016, 0.155, 0.64), m.pine())
            for z in (0.1, 0.5):
                block((0.016, 0, z), (0.016, 0.48, 0.05), m.pine())
    return whole


def _bench(room, at):
    with props.table(at, (1.5, 0.5, 0.86), m.wood("#8a6238", 0.6, 0.9)) as bench:
        box((0, 0, 0.22), (1.4, 0.42, 0.024), m.pine())
        with group() as room.stores:
            props.carton((-0.42, 0, 0.232), (0.42, 0.32, 0.26), "FILTER")
            props.tin((0, -0.08, 0.232), "SAE 30", "red", 0.08, 0.2)
        with bench.top:
            with group() as room.mugs:
                for x, y, colour in ((0.3, -0.1, "cream"), (0.44, -0.16, "mustard"), (0.57, -0.06, "mint")):
                    props.mug((x, y, 0), colour, x * 300)
            room.papers = props.papers((-0.05, -0.06, 0.001))
            with group((-0.5, -0.17, 0)) as room.vice:
                block(ORIGIN, (0.2, 0.1, 0.06), m.paint("blue", 0.8), 0.015)
                for x in (-0.05, 0.04):
                    block((x, 0, 0.05), (0.05, 0.13, 0.09), m.paint("blue", 0.8), 0.012)
                rod((-0.1, 0, 0.04), (0.19, 0, 0.04), 0.011, m.steel())
                rod((0.18, -0.09, 0.04), (0.18, 0.09, 0.07), 0.006, m.steel())


def _duct():
    """The air main, with a ribbon on its grille to show that it blows."""
    box((0, -0.17, 2.42), (5.2, 0.32, 0.26), m.metal("#9aa3a3", 0.5, 0.7), 0.02)
    for x in (-2.2, -1.3, -0.5, 0.6, 1.9):
        box((x, -0.17, 2.42), (0.03, 0.35, 0.29), m.iron())
    with props.vent((0.05, -0.33, 2.42), (0.5, 0.2)) as grille:
        tube([(0.1, -0.03, 0), (0.14, -0.12, -0.05), (0.2, -0.2, -0.04), (0.25, -0.26, -0.14)], 0.008, m.fabric("red"))
    return grille


def wing_model():
    room = Room()
    shell = props.Shell(5.1, 4, walls=m.bricks("#a9714c", "#7d4a36"), floor=m.tiles("#8b8f86", "#414c4c", 0.4),
                        openings={"north": [(1.42, 0.9, 1.95)]}, without=["south"], ribs=2)
    with shell.on("north"):
        room.door = props.steel_door((1.42, 0, 0), ("WAR ROOM", "LAGERAUM"), "olive")
        props.caged_lamp((1.42, 0, 2.15), 0)
        room.cabinet = cabinet((-1.35, 0, 1.5))
        _bench(room, (-1.45, -0.27, 0))
        room.grille = _duct()
        box((0.05, -0.008, 0.95), (1.1, 0.016, 1.7), m.concrete("#c4b78f"))
        props.hazard_stripes((0.05, -0.017, 1.75), 1.1, 0.08)
        room.tank = _tank((-0.08, -0.26, 0))
        with group() as room.spares:
            for x, y, height, colour in ((0.3, -0.14, 1.08, "slate"), (0.53, -0.16, 0.86, "olive")):
                with group((x, y, 0)):
                    gas_bottle(0.105, height, colour)
                    cylinder((0, 0, height - 0.02), 0.04, 0.08, m.paint("red"), bevel=0.02)
        room.notice = props.sign((0.16, 0, 2.0), ("BREATHE SPARINGLY", "SPARSAM ATMEN"), (0.74, 0.16), "mustard")
        props.sign((0.32, -0.017, 1.4), ("NO NAKED\nFLAMES", "KEIN OFFENES\nFEUER"), (0.24, 0.16), "cream", "red")
        # The bottles are chained to the board, as the rules say, by a chain that has since been hooked up short.
        for x in (-0.36, 0.62):
            props.rivet((x, -0.02, 1.02), 0.014, m.steel())
        props.cable([(-0.36, -0.03, 1.02), (-0.08, -0.47, 1.0), (0.3, -0.27, 0.98), (0.62, -0.03, 1.02)], 0.02, 0.008,
                    "#3a3a36")
        props.switch((0.78, 0, 1.3), 1)
        props.stain((-2.1, 0, 1.8), 0.7, 1.0, runs=True)
        room.coat = furniture.coat((2.2, 0, 1.75), "navy")
    with shell.on("west"):
        props.pipe([(-2, -0.1, 1.9), (1.7, -0.1, 1.9), (1.7, -0.1, 2.6)], 0.05)
        props.pipe([(-2, -0.1, 1.72), (1.88, -0.1, 1.72), (1.88, -0.1, 0)], 0.03, m.copper())
    room.crate = _crate((-0.76, 1.12, 0), 10)
    props.stain((0.4, 1.2, 0.001), 0.9, turn=FLAT)
    room.bucket = props.bucket((0.72, 1.45, 0))
    # Beside the bucket, clear of the buttons in the screen's corner.
    room.extinguisher = props.extinguisher((0.98, 1.52, 0))
    room.light = props.pendant((-0.55, 0.45, 2.6), 70, 0.12, (1, 0.82, 0.6), "mustard").light
    room.fill = softbox((1.6, -1.9, 1.7), (0.3, 2, 1), 30, COOL, 1.4)
    return room
