"""The bathroom: the bath under its mirror and keys, a basin to the left, towels and the lavatory to the right."""
import math

import numpy as np

import answers
from clues import bedroom, corridor, motifs
from kit.model import *

BATH, BATH_LENGTH, RAIL = -0.3, 1.9, 2.2
RING_RADIUS = 0.4
CHINA = m.plastic("#e9e6d8", 0.14)
DUCK = m.plastic("#f0bb26", 0.3)


def _duck(at, turn=0, scale=1):
    with group(at, turn, scale) as whole:
        ball((0, 0, 0.036), 0.042, DUCK, (1.35, 1, 0.88))
        ball((0.052, 0, 0.06), 0.016, DUCK, (1, 1.1, 1.7), (0, 35, 0))
        ball((-0.028, 0, 0.092), 0.029, DUCK)
        ball((-0.06, 0, 0.087), 0.014, m.plastic("orange"), (1.4, 1.1, 0.45))
        for side in (-1, 1):
            ball((-0.04, side * 0.023, 0.101), 0.0045, m.plastic())
            ball((0.008, side * 0.036, 0.044), 0.02, DUCK, (1.5, 0.45, 0.9))
    return whole


def _tap(at, colour):
    with group(at) as whole:
        tube([(0, 0, 0), (0, -0.12, 0), (0, -0.12, -0.05)], 0.014, m.brass(), 0.03)
        rod((0, -0.05, 0), (0, -0.05, 0.06), 0.011, m.brass())
        for x, y in ((0.035, 0), (0, 0.035)):
            rod((-x, -0.05 - y, 0.06), (x, -0.05 + y, 0.06), 0.006, m.brass())
        ball((0, -0.05, 0.068), 0.011, m.plastic(colour))
    return whole


def _tub_wall(inset):
    def shape(u, v):
        angle, fullness = u * 2 * math.pi, 0.74 * min(v * 5, 1) ** 0.5 + 0.26 * v ** 0.6
        x, y = (math.copysign(abs(value) ** power, value) for value, power in ((math.cos(angle), 0.4),
                                                                                (math.sin(angle), 0.7)))
        return x * (0.92 - inset) * fullness, y * (0.35 - inset) * fullness, 0.13 + inset + (0.46 - inset) * v ** 2
    return shape


def _bath(at):
    with group(at) as whole:
        surface(_tub_wall(0), m.paint("#9c3a28", 0.8, under="rust"), steps=(96, 20), uv_size=(4, 0.9))
        surface(_tub_wall(0.02), m.enamel("#ddd8c2", 0.6), steps=(96, 20), uv_size=(4, 0.9))
        tube([_tub_wall(0.005)(u, 1) for u in np.linspace(0, 1, 97)], 0.03, CHINA, 0)
        for x, y in rectangle(1.1, 0.42):
            tube([(x, y * 0.9, 0.22), (x * 1.08, y * 1.25, 0.14), (x * 1.08, y * 1.2, 0.03)], 0.03, m.brass(), 0.06)
            ball((x * 1.08, y * 1.22, 0.035), 0.045, m.brass(), (1, 1, 0.8))
    return whole


def _mirror(room, at):
    """`room.bulbs` maps an hour to its bulb."""
    with group(at) as room.mirror:
        cylinder(ORIGIN, RING_RADIUS + 0.075, 0.025, m.paint("#1f3a3e", 0.5), FACING, 0.006, sides=64)
        sheet((0, -0.025, 0), RING_RADIUS / 0.44, clue(corridor.clockwise_ring, "#f0e2b8"))
        cylinder(ORIGIN, 0.31, 0.03, m.metal("#dfeae8", 0.05, 0.12), FACING, sides=64)
        ring((0, -0.03, 0), 0.315, 0.012, m.brass(), FACING)
        room.bulbs = {}
        for hour in range(1, 13):
            x, z = (RING_RADIUS * way(math.radians(hour * 30)) for way in (math.sin, math.cos))
            cylinder((x, 0, z), 0.046, 0.035, m.brass(), FACING)
            room.bulbs[hour] = ball((x, -0.06, z), 0.039, m.plastic("#8d9088", 0.1))


def _key(number):
    with group(((number - (answers.PIANO_KEYS + 1) / 2) * 0.058, -0.075, 0.05)) as key:
        key.ivory = box((0, 0, -0.095), (0.052, 0.02, 0.19), m.plastic("#ece3c8", 0.4), 0.004)
        sheet((0, -0.01, -0.123), 0.048, clue(bedroom.key_label, number))
    return key


def _key_panel(at):
    with group(at) as panel:
        box((0, -0.025, 0), (0.53, 0.05, 0.33), m.wood("#5a2c1a", 0.35), 0.012)
        box((0, -0.05, -0.047), (0.474, 0.004, 0.2), m.matt("black"), 0)
        box((0, -0.07, 0.104), (0.5, 0.05, 0.1), m.wood("#6d3a20", 0.35), 0.008)
        box((0, -0.07, 0.052), (0.47, 0.04, 0.006), m.fabric("red"), 0)
        panel.keys = [_key(number) for number in range(1, answers.PIANO_KEYS + 1)]
        for gap in (1, 2, 4, 5, 6):
            box(((gap - answers.PIANO_KEYS / 2) * 0.058, -0.088, 0.022), (0.026, 0.016, 0.056), m.plastic(), 0.003)
        with group((0, -0.095, 0.104)):
            ring(ORIGIN, 0.028, 0.005, m.brass(), FACING)
            panel.lamp = ball(ORIGIN, 0.026, m.plastic("#4a4a3c", 0.12), (1, 0.7, 1))
            panel.ducks = [sheet((side * 0.1, 0, 0), 0.08, clue(motifs.motif, "duck", "#e0b040", "#22454a"))
                           for side in (-1, 1)]
            for x in (-0.22, 0.22):
                props.screw((x, 0, 0), 0.007, m.brass())
    return panel


def _curtain_cloth():
    """Thin enough for the bulbs to shine through."""
    cloth, duck = Canvas(480, 820).rect(0, 0, 480, 820, "#d5dcc0", alpha=0.86), clue(motifs.motif, "duck", "#4f8a84")
    for y in (20, 745, 775):
        cloth.rect(0, y, 480, 16, "teal")
    picture = drawing.aged(cloth, 0.7)
    for row in range(6):
        for column in range(4 - row % 2):
            picture.alpha_composite(duck.resize((76, 76)), (22 + column * 120 + row % 2 * 60, 66 + row * 112))
    return m.printed(picture, 0.6)


def _curtain(side, width, cloth):
    """Drawn out to `width` from its end of the rail."""
    folds, drop, depth = 7, RAIL - 0.72, 0.05 - 0.028 * width
    start = -BATH_LENGTH / 2 if side < 0 else BATH_LENGTH / 2 - width

    def shape(u, v):
        wave = math.sin((u + 0.025 * math.sin(u * 11 + v * 2 + side)) * folds * 2 * math.pi)
        return start + u * width, depth * wave * (1 - 0.4 * v), (v - 1) * drop - 0.04

    with group((0, -0.76, RAIL)) as whole:
        surface(shape, cloth, steps=(folds * 12, 8))
        for hook in range(folds + 1):
            ring((start + width * hook / folds, 0, -0.018), 0.034, 0.004, m.brass(), (90, 0, 70))
    return whole.shadowless()


def _bath_corner(room):
    room.bath = _bath((0, -0.4, 0))
    room.duck = _duck((0.52, -0.72, 0.615), -12, 1.15)
    _mirror(room, (0, 0, 1.68))
    room.panel = _key_panel((0, 0, 0.97))
    room.taps = [_tap((x, 0, 0.8), colour) for x, colour in ((-0.56, "red"), (-0.42, "blue"))]
    for x in (-0.56, -0.42):
        props.stain((x, 0, 0.6), 0.14, 0.4, colour="#6a3414", strength=0.7, runs=True)
    half = BATH_LENGTH / 2 + 0.05
    room.rail = tube([(-half, 0, RAIL), (-half, -0.76, RAIL), (half, -0.76, RAIL), (half, 0, RAIL)],
                     0.014, m.brass(), 0.04)
    for x in (-half, half):
        rod((x, -0.72, RAIL), (x, -0.72, 2.6), 0.008, m.brass())
    cloth = _curtain_cloth()
    room.open = [_curtain(side, 0.26, cloth) for side in (-1, 1)]
    room.closed = [_curtain(side, BATH_LENGTH / 2, cloth).hide() for side in (-1, 1)]


def _basin(at):
    with group(at) as whole:
        lathe((0, -0.2, 0), [(0.12, 0), (0.07, 0.1), (0.065, 0.55), (0.1, 0.68)], CHINA, bevel=0.08)
        lathe((0, -0.21, 0.66), [(0, 0), (0.14, 0), (0.25, 0.14), (0.26, 0.18), (0.225, 0.18), (0.13, 0.04), (0, 0.03)],
              CHINA, scale=(1, 0.85, 1), bevel=0.03)
        _tap((0, 0, 0.95), "blue")
        with props.shelf((0, 0, 1.25), 0.44, 0.13, m.enamel("white")):
            props.mug((-0.1, -0.065, 0), "teal", 160)
            for brush, colour in enumerate(("red", "mustard", "navy", "white", "green", "orange")):
                tip = (-0.15 + brush * 0.02, -0.06, 0.19 - 0.04 * (brush == 1))
                rod((-0.1, -0.065, 0.02), tip, 0.004, m.plastic(colour))
                box(tip, (0.01, 0.014, 0.028), m.matt("white"))
            props.bottle((0.05, -0.06, 0), "#5a3414", 0.17, 0.028)
            props.tin((0.14, -0.06, 0), "", "navy", 0.03, 0.06)
    return whole


def _towel(at, colour, initial):
    def shape(u, v):
        breadth = 0.012 + 0.075 * (1 - v ** 4)
        return (u - 0.5) * 2 * breadth, -0.03 - 0.016 * math.sin(u * 15), (v - 1) * (0.36 + 0.07 * math.sin(u * 3.5))

    with group(at) as whole:
        props.rivet((0, -0.045, 0), 0.016, m.brass())
        surface(shape, m.fabric(colour, "cream", 1.4, 0.16), steps=(30, 10), uv_size=(0.25, 0.42))
        text((0, -0.021, 0.052), initial, 0.06, "ink")
    return whole


def _lavatory(at):
    with group(at) as whole:
        lathe((0, -0.34, 0), [(0.15, 0), (0.1, 0.08), (0.11, 0.2), (0.19, 0.32), (0.19, 0.4), (0, 0.4)], CHINA,
              scale=(1, 1.25, 1), bevel=0.06)
        cylinder((0, -0.34, 0.4), 0.2, 0.035, m.wood(), bevel=0.014, scale=(1, 1.25, 1))
        props.pipe([(0, -0.07, 0.3), (0, -0.07, 1.9)], 0.02, m.copper())
        block((0, -0.11, 1.88), (0.44, 0.2, 0.26), m.paint("slate", 0.8, under="rust"), 0.025)
        text((0, -0.21, 2.01), "NIAGARA", 0.07)
        rod((-0.25, -0.14, 2.1), (-0.25, -0.14, 1.4), 0.004, m.steel())
        ball((-0.25, -0.14, 1.36), 0.018, CHINA, (1, 1, 2.6))
    return whole


def _north_wall(room):
    with group((BATH, 0, 0)):
        _bath_corner(room)
    room.basin = _basin((-1.68, 0, 0))
    room.rota = props.notice((-1.68, 0, 1.78), ("BATHS", "BADEN"),
                             ("Sundays.\nFive inches.\nSmallest first.",
                              "Sonntags.\nEine Handbreit.\nKleinste zuerst."),
                             0.3, "teal", -2)
    with group((1.22, 0, 1.06), (0, -2, 0)) as room.word:
        for layer in range(3):  # crayon takes badly on glaze
            sheet((layer * 0.001, layer * -0.0003, 0), 0.6, clue(bedroom.word_half, "right"))
    with group((1.22, 0, 1.88)) as room.towels:
        box((0, -0.01, 0.035), (0.58, 0.02, 0.12), m.pine())
        for x, colour, initial in ((-0.19, "olive", "A"), (0, "plum", "M"), (0.19, "orange", "W")):
            _towel((x, 0, 0), colour, initial)
    room.lavatory = _lavatory((1.82, 0, 0))
    with props.crate((1.15, -0.22, 0), (0.4, 0.28, 0.24), ("SOAP", "SEIFE"), 6) as room.step:
        for x, colour in ((-0.08, "red"), (-0.01, "green"), (0.08, "blue")):
            rod((x, -0.08, 0.265), (x + 0.05, 0, 0.265), 0.008, m.plastic(colour, 0.6))
    props.pipe([(-2.2, -0.08, 2.42), (2.2, -0.08, 2.42)], 0.03, m.copper())
    props.stain((1.55, 0, 0.6), 0.6, 1.1, colour="#3a3a1c", strength=0.35, runs=True)
    cushion((-0.3, -1.05, 0.008), (0.95, 0.45, 0.016), m.fabric("mustard", "cream", 1.5, 0.2), 3)


def bathroom_model():
    room = Room(lights={})
    glazed = m.tiles("#c9d3bd", "#b4c6b4", 0.15, "#7d7c6c", 0.3, 0.02, 0.35)
    shell = props.Shell(4.4, 4.6, 2.6, glazed, m.tiles("#c2bca4", "#2c4a4c", 0.2), ribs=0)
    for side, length in (("north", 4.4), ("west", 4.6), ("east", 4.6), ("south", 4.4)):
        with shell.on(side):
            box((0, 0, 0.375), (length, 0.012, 0.75), m.tiles("#2f6f68", "#285e5c", 0.15, "#3a3a30", 0.25, 0.02), 0)
            box((0, 0, 0.76), (length, 0.03, 0.035), m.plastic("#1c2626", 0.2), 0.008)
    with shell.on("north"):
        _north_wall(room)
    with shell.on("south"):
        props.steel_door((0.9, 0, 0), colour="#8f3526", handle="lever")
    with group((0.2, 0.5, 2.6)):
        box((0, 0, -0.025), (1.3, 0.12, 0.05), m.enamel("white")).shadowless()
        rod((-0.6, 0, -0.07), (0.6, 0, -0.07), 0.018, m.glow("#e4fff2", 5)).shadowless()
        room.lights["strip"] = lamp((0, 0, -0.25), 42, (0.72, 0.92, 1), 0.15)
    with shell.on("west", 1.35, 1.95):
        room.lights["lamp"] = props.caged_lamp(ORIGIN, 26).light
    return room
