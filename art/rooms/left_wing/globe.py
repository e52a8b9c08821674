"""The globe bar and its lock of three letter wheels."""
import math

import numpy as np

import answers
import items
from clues import motifs
from kit.model import *

RADIUS = 0.34
WHEELS = {"left": -0.086, "mid": 0, "right": 0.086}


def _chart():
    """A world of the maker's own invention."""
    height = drawing.clouds((512, 1024), 1.75, seed=8, lowest=3)[..., None]
    land = np.where(height > 1.1, drawing.rgb("#b5793c"), drawing.rgb("#d8bb78"))
    sea = np.where(height > 0.1, drawing.rgb("#5c9490"), drawing.rgb("#36706f"))
    colours = np.where(height > 0.35, land, sea)
    colours[np.abs(height[..., 0] - 0.35) < 0.025] = drawing.rgb("brown")
    colours[::43] *= 0.6
    colours[:, ::43] *= 0.6
    return colours


def _half(chart, side):
    """The northern (1) or southern (-1) half, lined with baize."""
    def shape(u, v):
        longitude, latitude = u * 2 * math.pi, (v if side > 0 else v - 1) * math.pi / 2
        reach = RADIUS * math.cos(latitude)
        return -reach * math.sin(longitude), reach * math.cos(longitude), RADIUS * math.sin(latitude)

    surface(shape, m.printed(drawing.from_colours(chart[:256] if side > 0 else chart[256:]), 0.35), steps=(64, 20))
    lining = [(0.33 * math.cos(angle), side * 0.33 * math.sin(angle)) for angle in np.linspace(0, math.pi / 2, 16)]
    lathe(ORIGIN, lining, m.fabric("#8f2f2a"), bevel=0, sides=48)
    ring((0, 0, side * 0.008), RADIUS - 0.004, 0.009, m.brass())


def _wheel(x):
    """`.letters` holds a face for each letter, all hidden but the first."""
    with group((x, 0, -0.026)) as wheel:
        extrude(ORIGIN, rectangle(0.072, 0.124, corner=0.008), 0.005, m.brass(), holes=[rectangle(0.06, 0.11)])
        box(ORIGIN, (0.064, 0.002, 0.114), m.matt("black"), 0)
        rod((-0.026, 0.058, 0), (0.026, 0.058, 0), 0.08, m.plastic("cream", 0.5), sides=96)
        for side in (-1, 1):
            box((0, -0.0135, side * 0.036), (0.052, 0.001, 0.0012), m.matt("brown"), 0)
        wheel.letters = {letter: text((0, -0.0225, 0), letter, 0.052, "ink", wear=0.05).shadowless().hide()
                         for letter in answers.GLOBE_LETTERS}
        wheel.letters[answers.GLOBE_LETTERS[0]].show()
    return wheel


def set_letters(lock, word):
    """Turns the wheels, from the left, to the letters of a word."""
    for wheel, letter in zip(lock.wheels.values(), word):
        for other, face in wheel.letters.items():
            face.hidden = other != letter


def _lock(at):
    with group(at) as lock:
        box((0, 0.07, 0), (0.33, 0.13, 0.235), m.wood("#4d2a18"), 0.012)
        props.plate((0, 0.005, 0), (0.3, 0.21), m.enamel("darkTeal", 0.4), depth=0.005)
        lock.emblem = sheet((0, -0.001, 0.07), 0.058, clue(motifs.motif, "globe", "#26221f", "#efe3c4"))
        for x in (-0.082, 0.082):
            for z in (0.064, 0.074):
                box((x, 0, z), (0.085, 0.002, 0.002), m.brass(), 0)
        lock.wheels = {name: _wheel(x) for name, x in WHEELS.items()}
    return lock


def globe(at):
    """`.lid.turn(x=-95)` opens it."""
    chart, mahogany = _chart(), m.wood("#5e3219")
    with group((at[0], at[1], 0.82)) as whole:
        _half(chart, -1)
        with group((0, RADIUS, 0)) as whole.lid, group((0, -RADIUS, 0)):
            _half(chart, 1)
            ball((0, 0, RADIUS + 0.012), 0.02, m.brass())
        lathe(ORIGIN, [(0.345, -0.04), (0.41, -0.04), (0.41, -0.005), (0.345, -0.005)], mahogany, sides=64)
        leg = [(0, -0.82), (0.028, -0.82), (0.016, -0.74), (0.034, -0.64), (0.018, -0.56), (0.036, -0.24),
               (0.018, -0.14), (0.03, -0.04)]
        for x, y in rectangle(0.54, 0.54):
            lathe((x, y, 0), leg, mahogany, bevel=0.015)
            rod((x, y, -0.64), (0, 0, -0.64), 0.016, mahogany)
        ball((0, 0, -0.63), 0.045, mahogany)
        cylinder((0, 0, -0.1), 0.305, 0.012, m.wood("#9a6a3a"), sides=48)
        with group((0, 0, -0.088)) as whole.empties:
            for x, y, colour, height in ((-0.19, 0.03, "#2c5a2a", 0.25), (-0.11, 0.13, "#6b3a14", 0.29),
                                         (0.1, 0.14, "#2c4a56", 0.28), (0.19, 0.04, "#6b3a14", 0.23)):
                props.bottle((x, y, 0), colour, height)
            for x in (-0.15, 0.15):
                lathe((x, -0.11, 0), [(0, 0), (0.02, 0), (0.028, 0.07), (0.025, 0.07), (0.018, 0.008)], m.steel())
        whole.vodka = items.vodka((0, -0.06, -0.088))
        whole.lock = _lock((0, -0.44, -0.13))
    return whole
