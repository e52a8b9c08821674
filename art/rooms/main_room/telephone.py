"""The telephone on its table, with the night light and the magnifying glass."""
import math

import cairo

import items
from clues import main_room, motifs
from kit.model import *
from .furniture import pencil

DIAL_RADIUS, HOLE_CIRCLE, HOLE_RADIUS = 0.052, 0.0385, 0.0083
# Bearings are clockwise from straight down, as the dial's script measures them; it wants the 0 there.
BEARINGS = {digit % 10: (10 - digit) * 28 for digit in range(10, 0, -1)}
FINGER_STOP = 300
SLOPE = 38


def on_dial(bearing, radius=HOLE_CIRCLE):
    return -radius * math.sin(math.radians(bearing)), -radius * math.cos(math.radians(bearing))


def _dial(phone):
    numbers = Canvas(1040, 1040).circle(520, 520, 518, "#eadfc0")
    for digit, bearing in BEARINGS.items():
        x, z = on_dial(bearing)
        numbers.text(520 + x * 10000, 520 - z * 10000, str(digit), 118)
    cylinder(ORIGIN, DIAL_RADIUS + 0.004, 0.003, m.steel(), FACING, 0.001, sides=96)
    sheet((0, -0.003, 0), 2 * DIAL_RADIUS, numbers)
    with group((0, -0.005, 0)) as phone.disc:
        holes = [circle(HOLE_RADIUS, on_dial(bearing)) for bearing in BEARINGS.values()]
        extrude(ORIGIN, circle(DIAL_RADIUS, sides=96), 0.002, m.plastic("#1b1a1a", 0.25), holes=holes, bevel=0.0008)
        ring((0, -0.002, 0), 0.0225, 0.0018, m.chrome(), FACING)
        sheet((0, -0.002, 0), 0.043, clue(motifs.motif, "phone", "#b5371f", "#efe3c4", False))
        phone.holes = {digit: group((on_dial(bearing)[0], 0, on_dial(bearing)[1]))
                       for digit, bearing in BEARINGS.items()}
    with group((0, -0.009, 0), (0, FINGER_STOP + 14, 0)) as phone.stop:
        hook = [(0.003, -0.058), (-0.004, -0.058), (-0.003, -0.04), (0.003, -0.03), (0.001, -0.042)]
        extrude(ORIGIN, hook, 0.0016, m.brass(), bevel=0.0006)


def telephone(at, turn):
    shell = m.plastic("#a3301f", 0.2)
    with group(at, turn) as phone:
        box((0, 0.025, 0.022), (0.155, 0.21, 0.04), shell, 0.016)
        box((0, 0.075, 0.07), (0.135, 0.1, 0.11), shell, 0.025)
        with group((0, -0.032, 0.08), (SLOPE - 90, 0, 0)) as phone.face:
            box((0, 0.025, 0), (0.144, 0.05, 0.15), shell, 0.016)
            _dial(phone)
        with group((0, 0.08, 0.15)):
            tube([(-0.09, 0, -0.012), (-0.06, 0, 0.012), (0.06, 0, 0.012), (0.09, 0, -0.012)], 0.016, shell, 0.04, 20)
            for side in (-1, 1):
                lathe((side * 0.1, 0, -0.045), [(0, 0), (0.033, 0), (0.033, 0.02), (0.02, 0.048), (0, 0.052)], shell,
                      (0, side * -12, 0), bevel=0.012)
                block((side * 0.04, 0, -0.03), (0.012, 0.04, 0.03), m.plastic())
        coil = [(-0.115 - 0.035 * math.sin(t / 90) + 0.007 * math.cos(t * 0.8), 0.08 - 0.13 * math.sin(t / 88),
                 0.009 + 0.1 * math.exp(-t / 25) + 0.007 * math.sin(t * 0.8)) for t in range(280)]
        tube(coil, 0.002, shell, 0, 6)
        with phone.face, group((0.122, 0.004, -0.012), (0, 3, 0)) as phone.card:
            box((0, 0.002, 0), (0.088, 0.002, 0.061), m.brass(), 0.001)
            sheet(ORIGIN, 0.083, worded(main_room.phone_card))
        block((0.122, -0.02, 0), (0.07, 0.03, 0.05), m.wood("#4d2f1a"))
    return phone


def _doily():
    """Crocheted: a scalloped edge, rings of holes and a flower in the middle."""
    lace = Canvas(1000, 1000)
    edge = [(500 + (470 + 22 * math.cos(a * 28)) * math.cos(a), 500 + (470 + 22 * math.cos(a * 28)) * math.sin(a))
            for a in (step * math.pi / 360 for step in range(720))]
    lace.path(edge, "#f1ead6")
    lace.pen.set_operator(cairo.OPERATOR_CLEAR)
    for radius, count, hole in ((440, 60, 9), (405, 48, 11), (365, 72, 6), (325, 40, 10), (150, 18, 9), (95, 8, 15)):
        for index in range(count):
            angle = 2 * math.pi * (index + radius % 2 * 0.5) / count
            lace.circle(500 + radius * math.cos(angle), 500 + radius * math.sin(angle), hole, "black")
    for index in range(12):
        angle = 2 * math.pi * index / 12
        lace.pen.save()
        lace.pen.translate(500 + 235 * math.cos(angle), 500 + 235 * math.sin(angle))
        lace.pen.rotate(angle)
        lace.pen.scale(1, 0.35)
        lace.circle(0, 0, 50, "black")
        lace.pen.restore()
    lace.circle(500, 500, 28, "black")
    return drawing.aged(lace, 0.35, 4)


def _socket(at, table):
    with props.plate(at, (0.1, 0.1), m.plastic("#cfc3a0"), depth=0.03) as table.socket:
        for x, z, size in ((0, 0.018, (0.007, 0.016)), (-0.018, -0.014, (0.014, 0.007)),
                           (0.018, -0.014, (0.014, 0.007))):
            box((x, -0.03, z), (size[0], 0.002, size[1]), m.matt("black"), 0)
        with group((0, -0.03, -0.005), scale=1.25) as table.night_light:
            items.night_light(lit=True)
            table.glow = lamp((0.02, -0.2, 0.1), 2.2, (1, 0.6, 0.3), 0.04)
    props.pipe([(at[0], at[1] - 0.012, at[2] - 0.05), (at[0], at[1] - 0.012, 0.1)], 0.009, m.steel(), 0.5)


def phone_table(at):
    """Against a wall, at `at`."""
    oak = m.wood("#6e4424")
    with group(at) as table:
        with group((0, -0.23, 0)) as table.body:
            box((0, 0, 0.745), (0.74, 0.42, 0.026), oak, 0.008)
            box((0, 0, 0.24), (0.64, 0.34, 0.018), oak)
            extrude((0, -0.16, 0.67), rectangle(0.64, 0.13), 0.018, oak, holes=[rectangle(0.44, 0.09)])
            for side in (-1, 1):
                box((side * 0.32, 0, 0.67), (0.018, 0.33, 0.13), oak)
            for x, y in rectangle(0.64, 0.33):
                lathe((x, y, 0), [(0.012, 0), (0.02, 0.22), (0.016, 0.3), (0.027, 0.54), (0.015, 0.58), (0.025, 0.61),
                                  (0.025, 0.735)], oak, bevel=0.01, sides=16)
            props.book_pile((-0.1, -0.03, 0.25), 4, seed=8)
            with props.drawer((0, -0.183, 0.67), (0.45, 0.3, 0.098), m.wood("#83542c")) as table.drawer:
                sheet((-0.14, -0.009, 0), 0.07, clue(motifs.motif, "phone", "#efe3c4", "#b5371f"))
                cylinder((0.14, -0.009, 0), 0.016, 0.003, m.brass(), FACING)
                cylinder((0.14, -0.012, 0.003), 0.004, 0.001, m.matt("black"), FACING, 0)
                box((0.14, -0.012, -0.004), (0.004, 0.001, 0.012), m.matt("black"), 0)
                block((0, 0.15, -0.034), (0.4, 0.28, 0.04), m.fabric("#2c5a3c", weave=0.2))
                table.key = items.key((0, 0.11, 0.006), 8).hide()
            with group((0, 0, 0.758)):
                sheet((0.1, 0.02, 0.001), 0.34, _doily(), FLAT, roughness=0.9)
                table.phone = telephone((0.09, 0.02, 0.002), -6)
                table.glass = items.magnifying_glass((-0.21, -0.09, 0), 25)
                table.pad = props.papers((-0.22, 0.1, 0), 2, width=0.1)
                pencil((-0.24, 0.09, 0.003), 25, "mustard")
        _socket((-0.21, 0, 0.94), table)
    return table
