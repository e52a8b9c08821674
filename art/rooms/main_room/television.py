"""The television on its sideboard. Its front is laid out in the units of its own close-up."""
import math

import answers
import items
from clues import main_room, motifs
from kit.model import *
from .furniture import TEAK

UNIT = 0.0016
SCREEN_X, SCREEN_SIZE, SCREEN_CORNER = -52, (352, 276), 40
DIAL_X, DIAL_HEIGHTS, POWER_HEIGHT = 173, (112, 50, -12, -74), -132


def _front(x, z, out=0.0):
    return x * UNIT, -out, z * UNIT


def screen_outline(grown=0):
    """About the screen's middle, in metres."""
    width, height = (side + 2 * grown for side in SCREEN_SIZE)
    return rectangle(width * UNIT, height * UNIT, corner=(SCREEN_CORNER + grown) * UNIT)


def _ticks():
    scale = Canvas(64, 64, scale=5)
    for step in range(12):
        x, y = math.sin(step * math.pi / 6), -math.cos(step * math.pi / 6)
        scale.path([(32 + x * 24, 32 + y * 24), (32 + x * 28, 32 + y * 28)], "cream", 1.3 if step else 3)
    return scale


def _controls(tv):
    box(_front(198, 0), (108 * UNIT, 0.004, 312 * UNIT), m.paint("#263b3c", 0.35, under="grey"))
    tv.knobs = []
    for name, z in zip(answers.TELEVISION, DIAL_HEIGHTS):
        sheet(_front(DIAL_X, z, 0.002), 64 * UNIT, _ticks())
        sheet(_front(221, z - 8, 0.002), 27 * UNIT, clue(motifs.motif, name, "#efe3c4", None, False))
        cylinder(_front(DIAL_X, z), 0.02, 0.003, m.matt("black"), FACING)
        cylinder(_front(DIAL_X, z), 0.006, 0.014, m.brass(), FACING, sides=6)
        with group(_front(DIAL_X, z, 0.003), scale=1.3) as knob:
            items.dial(emblem=False)
            box((0, -0.0215, 0.008), (0.0035, 0.001, 0.016), m.plastic("red"), 0)
        tv.knobs.append(knob)
    mark = Canvas(40, 40, scale=4).circle(20, 21, 12, "cream", 3.5).rect(14, 4, 12, 14, "#8f2c1e")
    with group(_front(DIAL_X, POWER_HEIGHT)) as tv.power:
        box(ORIGIN, (0.07, 0.012, 0.052), m.chrome())
        tv.button = box((0, -0.008, 0), (0.06, 0.016, 0.042), m.plastic("#8f2c1e"), 0.005)
        sheet((0, -0.016, 0), 0.032, mark.path([(20, 5), (20, 20)], "cream", 3.5))
    ring(_front(221, POWER_HEIGHT, 0.003), 0.012, 0.003, m.chrome(), FACING)
    tv.pilot = ball(_front(221, POWER_HEIGHT, 0.002), 0.01, m.plastic("#1d3a22", 0.12))


def _tube(tv):
    def bulge(u, v):
        return (u - 0.5) * 0.6, 0.012 - 0.022 * (1 - (2 * u - 1) ** 2) * (1 - (2 * v - 1) ** 2), (v - 0.5) * 0.48

    with group(_front(SCREEN_X, 0)) as tv.screen:
        extrude((0, 0.011, 0), rectangle(388 * UNIT, 312 * UNIT), 0.014, m.plastic("#25211d", 0.4),
                holes=[screen_outline()], bevel=0.004)
        tube([(x, -0.003, z) for x, z in (*screen_outline(4), screen_outline(4)[0])], 0.003, m.brass(), 0, 8)
        surface(bulge, m.plastic("#2b3835", 0.2))
        picture = drawing.as_image(clue(main_room.tv_picture))
        tv.picture = surface(bulge, m.printed(picture, glow=0.9), (0, -0.001, 0)).hide()


def television(at):
    with group(at) as tv:
        box((0, 0.22, 0), (0.86, 0.41, 0.55), TEAK, 0.02)
        extrude((0, 0.03, 0), rectangle(0.87, 0.56, corner=0.03), 0.045, TEAK, bevel=0.006,
                holes=[rectangle(0.81, 0.5, (0.004, 0), 0.012)])
        _tube(tv)
        _controls(tv)
    with group((at[0], at[1], at[2] + 0.275)):
        lathe((0.2, 0.2, 0), [(0.06, 0), (0.05, 0.03), (0, 0.04)], m.plastic(), bevel=0.02)
        for reach in (-0.16, 0.22):
            rod((0.2, 0.2, 0.03), (0.2 + reach, 0.22, 0.4), 0.004, m.chrome(), tip=0.002)
        props.book_pile((-0.2, 0.18, 0), 2, seed=5)
    return tv


def sideboard(at):
    """`.tv` stands on it."""
    with group(at) as whole:
        box((0, 0, 0.41), (1.25, 0.46, 0.42), TEAK, 0.012)
        for side in (-1, 1):
            box((side * 0.42, -0.232, 0.41), (0.37, 0.014, 0.36), m.wood("#95592a"))
            ball((side * 0.28, -0.25, 0.47), 0.014, m.brass())
            for y in (-0.17, 0.17):
                rod((side * 0.56, y, 0), (side * 0.5, y, 0.21), 0.012, TEAK, tip=0.025)
        box((0, -0.23, 0.41), (0.43, 0.006, 0.35), m.fabric("#a8905c", weave=1.2))
        for x in range(-3, 4):
            box((x * 0.058, -0.236, 0.41), (0.012, 0.008, 0.36), TEAK)
        whole.tv = television((0, -0.21, 0.9))
    return whole
