"""The pantry: shelves of tins and preserves round a blind window with a blue lamp."""
import random

import items
from clues import motifs, wings
from kit.model import *

BLUE = (0.16, 0.38, 1.0)
SILL, WINDOW = 1.0, (1.1, 0.78)
TINS = ((("PEAS", "ERBSEN"), "green"), (("TEA", "TEE"), "red"), (("COCOA", "KAKAO"), "brown"),
        (("HERRING", "HERING"), "blue"), (("CHICKEN", "HUHN"), "mustard"))


def whitewash():
    return m.bricks("#d9d2b8", "#c2bba0", "#8d8775")


def window(at):
    """Behind an opening in a wall; `at` is the middle of its sill."""
    width, height = WINDOW
    with group(at) as whole:
        box((0, 0.14, 0), (width + 0.1, 0.42, 0.04), m.wood("#8a6238"))
        box((0, 0.32, height / 2), (width + 0.2, 0.04, height + 0.2), m.concrete("#3d4c66", dirt=0.3))
        for x in (-width / 2, width / 2):
            block((x, 0.14, 0.02), (0.05, 0.33, height - 0.04), m.paint("teal", 0.3))
        box((0, 0.14, height), (width + 0.1, 0.34, 0.05), m.paint("teal", 0.3))
        with group((-0.42, 0.05, 0.02)) as whole.lamp:
            cylinder(ORIGIN, 0.06, 0.02, m.paint("slate"), bevel=0.008)
            rod(ORIGIN, (0, 0, 0.12), 0.008, m.brass())
            with group((0, 0, 0.15), 62):
                props.caged_lamp((0, 0.07, 0), 0, BLUE).bulb.paint(m.glow("#3f7dff", 3))
        whole.light = lamp((-0.27, -0.06, 0.24), 4, BLUE)
        with group((-0.12, 0.06, 0.021)):
            box(ORIGIN, (0.15, 0.15, 0.004), m.enamel("cream"), 0.001)
            sheet((0, 0, 0.003), 0.13, clue(motifs.motif, "kiosk"), FLAT)
        sheet((-0.12, -0.071, 0), 0.085, clue(motifs.motif, "kiosk", "#26221f", "#efe3c4"))
        with group() as whole.phone:
            with group((-0.12, 0.06, 0.024), -12, 1.4):
                items.phone_box(lit=True)
            sheet((0.22, 0.298, 0.39), 0.47, clue(wings.kiosk_figures), glow=0.5).shadowless()
        whole.phone.hide()
    return whole


def _clipboard(at):
    with group(at) as whole:
        box((0, -0.004, 0.005), (0.37, 0.008, 0.29), m.wood("#6b4526"))
        sheet((0, -0.01, -0.006), 0.34, worded(wings.stock_list))
        box((0, -0.014, 0.127), (0.1, 0.012, 0.026), m.steel())
        ring((0, -0.008, 0.155), 0.014, 0.003, m.steel(), FACING)
    return whole


def _preserves(width, chance):
    for x in range(int(width / 0.115)):
        props.jar((0.07 - width / 2 + x * 0.115, -0.1, 0), chance.choice(("orange", "plum", "red", "mustard", "olive")),
                  0.05, chance.uniform(0.14, 0.2), str(chance.randint(1980, 1988)))


def _stocked_rack(at, turn, seed):
    chance = random.Random(seed)
    rack = props.rack(at, 0.86, 2.0, 0.34, 6, turn)
    with rack.levels[0]:
        props.carton((-0.19, 0, 0), (0.36, 0.28, 0.25), ("SOAP", "SEIFE"))
        props.sack((0.21, 0, 0), (0.36, 0.28, 0.2))
    for number, level in enumerate(rack.levels[1:5]):
        with level:
            if (number + seed) % 2:
                _preserves(0.82, chance)
                continue
            words, colour = TINS[(number + seed) % len(TINS)]
            for place in range(7):
                for z in (0, 0.122)[:chance.randint(1, 2)]:
                    props.tin((place * 0.11 - 0.33, -0.1, z), words, colour, 0.048, 0.12, chance.uniform(-25, 25))
    return rack


def _apples(at, turn):
    chance = random.Random(3)
    with props.crate(at, (0.62, 0.42, 0.4), ("APPLES", "ÄPFEL"), turn, lid=False) as whole:
        block((0, 0, 0.3), (0.58, 0.38, 0.05), m.matt("brown"))
        for x in range(7):
            for y in range(4):
                ball((x * 0.08 - 0.24, y * 0.088 - 0.13, chance.uniform(0.39, 0.44)), 0.043,
                     m.plastic(chance.choice(("#b5321f", "#c2552a", "#9aa83a")), 0.35), (1, 1, 0.9))
    return whole


def pantry_model():
    room = Room()
    shell = props.Shell(4.0, 3, 2.45, whitewash(), m.tiles("#9a5638", "#7a3f2a", 0.25),
                        {"north": [(0.2, *WINDOW, SILL)]}, without=["south"])
    with shell.on("north"):
        room.window = window((0.2, 0, SILL))
        room.clipboard = _clipboard((-0.6, 0, 1.36))
        room.tins = _stocked_rack((-1.36, -0.2, 0), 0, 0)
        room.preserves = _stocked_rack((1.36, -0.2, 0), 0, 1)
        room.notice = props.sign((0.2, 0, 1.97), ("COUNT IT BEFORE YOU EAT IT", "ERST ZÄHLEN, DANN ESSEN"), (1.0, 0.14))
        room.apples = _apples((0.42, -0.35, 0), -8)
        with group() as room.sacks:
            for level in range(3):
                props.sack((-0.45, -0.28, level * 0.15), (0.6, 0.4, 0.18), level * 11 - 10, "#b9a678")
        props.stain((-0.6, 0, 2.0), 0.6, 0.8, runs=True)
    room.light = props.pendant((-0.3, 0, 2.45), 42, 0.05, WARM, "cream").light
    room.fill = softbox((0.8, -1.8, 1.5), (0, 1.5, 1), 12, WHITE, 1.2)
    return room
