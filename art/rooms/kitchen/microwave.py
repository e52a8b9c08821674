"""The microwave oven, which the Penhales taught to count."""
import answers
import items
from clues import kitchen, motifs
from kit.model import *

CASE = m.enamel("#d8cba6", 0.35)
KEY_PITCH, KEY_SIZE = (0.044, 0.036), (0.039, 0.031)
KEY_ROWS = (("1", "2", "3", "plus"), ("4", "5", "6", "minus"), ("7", "8", "9", "clear"), ("0", "start"))
LEGENDS = {"plus": "+", "minus": "−", "clear": "C", "start": "START"}
KEY_COLOURS = {"plus": "#9aa79c", "minus": "#9aa79c", "clear": "#c9654a", "start": "#6f9f72"}


def _key(at, size, colour, legend):
    with box(at, (size[0], 0.012, size[1]), m.plastic(colour, 0.35), 0.004) as key:
        sheet((0, -0.006, 0), legend[0], legend[1])
    return key


def _keypad(oven):
    box(ORIGIN, (0.2, 0.006, 0.295), m.paint("#33281f", 0.3, under="grey"))
    extrude((0, -0.002, 0.108), rectangle(0.18, 0.06, corner=0.005), 0.004, m.chrome(), holes=[rectangle(0.172, 0.052)],
            bevel=0.001)
    oven.display = box((0, -0.003, 0.108), (0.172, 0.002, 0.052), m.glow("#0b2018", 0.5), 0)
    oven.keys = {}
    for column, (mode, emblem) in enumerate(answers.MICROWAVE_MOTIFS.items()):
        legend = (0.03, clue(motifs.motif, emblem, "#26221f", None, False))
        oven.keys[mode] = _key(((column - 1.5) * KEY_PITCH[0], -0.004, 0.051), (KEY_SIZE[0], 0.038), "#dba943", legend)
    for row, values in enumerate(KEY_ROWS):
        for column, value in enumerate(values):
            span = 3 if value == "start" else 1
            width = KEY_SIZE[0] + (span - 1) * KEY_PITCH[0]
            at = ((column + (span - 1) / 2 - 1.5) * KEY_PITCH[0], -0.004, 0.008 - row * KEY_PITCH[1])
            legend = Canvas(200 * span, 160).text(100 * span, 80, LEGENDS.get(value, value), 112 if span == 1 else 88)
            oven.keys[value] = _key(at, (width, KEY_SIZE[1]), KEY_COLOURS.get(value, "#e4dcc4"), (width, legend))
    text((0, -0.003, -0.132), "PENHALE BROS.", 0.011, "#c9b98c")


def _door(oven):
    screen = Canvas(700, 460, "#0f1211")
    for y in range(5, 460, 10):
        for x in range(5 + y % 20 // 2, 700, 10):
            screen.circle(x, y, 2.6, "#46473c")
    with group((-0.335, -0.002, 0.175)) as oven.door, group((0.23, 0, 0)):
        extrude(ORIGIN, rectangle(0.455, 0.295, corner=0.012), 0.022, m.paint("#4a3324", 0.35, 0.35, "grey"),
                holes=[rectangle(0.35, 0.22, (-0.018, 0), 0.025)], bevel=0.004)
        sheet((-0.018, -0.012, 0), 0.36, screen, roughness=0.18)
        tube([(0.198, -0.02, 0.1), (0.198, -0.052, 0.1), (0.198, -0.052, -0.1), (0.198, -0.02, -0.1)], 0.008,
             m.chrome(),
             0.02)
        oven.sticker = sheet((-0.09, -0.024, 0.062), 0.19, worded(kitchen.microwave_sticker), (0, -3, 0), roughness=0.6)


def microwave(at):
    """`at` is under the middle of its front."""
    with group(at) as oven:
        extrude((0, 0.38, 0.175), rectangle(0.69, 0.32, corner=0.015), 0.38, CASE, bevel=0.005,
                holes=[rectangle(0.41, 0.25, (-0.105, 0), 0.015)])
        box((-0.105, 0.33, 0.175), (0.43, 0.01, 0.27), CASE)
        for x, y in rectangle(0.6, 0.3, (0, 0.19)):
            cylinder((x, y, 0), 0.018, 0.016, m.plastic())
        with group((0.232, -0.004, 0.175)) as oven.panel:
            _keypad(oven)
        _door(oven)
        with group((-0.105, 0.15, 0.051)):
            lathe(ORIGIN, [(0, 0), (0.13, 0), (0.155, 0.012), (0.13, 0.006), (0, 0.006)], m.plastic("#5c8a84", 0.2),
                  sides=48)
            oven.poem = items.poem((-0.08, 0.06, 0.095), (62, 0, 12)).hide()
            with group((0.045, -0.11, 0.018), (18, 0, 0), 1.25):
                oven.piece = items.wooden_piece(3, turn=110).hide()
            oven.light = lamp((0.08, -0.08, 0.2), 0.7, WHITE, 0.02).hide()
    return oven
