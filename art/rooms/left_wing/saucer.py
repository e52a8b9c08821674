"""Wenna's flying saucer, built from two dustbin lids."""
import math

import numpy as np

import items
from clues import motifs
from kit.model import *


def _light_panel(at):
    """`.lights` are in reading order."""
    with group(at) as panel:
        box((0, 0.05, 0), (0.225, 0.1, 0.225), m.paint("red", 0.5), 0.012)
        props.plate(ORIGIN, (0.205, 0.205), m.enamel("black"), screws=0.003)
        panel.lights = []
        for z in (0.06, 0, -0.06):
            for x in (-0.06, 0, 0.06):
                extrude((x, -0.004, z), rectangle(0.054, 0.054), 0.004, m.steel(), holes=[rectangle(0.047, 0.047)])
                panel.lights.append(box((x, -0.007, z), (0.046, 0.012, 0.046), m.plastic("#3c5247", 0.3)))
    return panel


def saucer(at):
    tin = m.paint("#aab4b4", 0.5, 0.3)
    with group(at) as whole:
        hull = [(0, 0.2), (0.16, 0.2), (0.35, 0.265), (0.35, 0.28), (0.24, 0.325), (0.13, 0.345), (0, 0.345)]
        lathe(ORIGIN, hull, tin, bevel=0.01, sides=64)
        ring((0, 0, 0.272), 0.35, 0.012, m.paint("red", 0.6))
        for angle in np.linspace(0, 2 * math.pi, 20, endpoint=False):
            ball((0.3 * math.sin(angle), 0.3 * math.cos(angle), 0.3), 0.011, m.brass())
        for x, y in ((-1, -0.4), (1, -0.4), (0, 1)):
            rod((x * 0.18, y * 0.18, 0.22), (x * 0.29, y * 0.26, 0.01), 0.009, m.steel())
            cylinder((x * 0.29, y * 0.26, 0), 0.035, 0.018, m.plastic("red"), tip=0.012)
        sheet((0, -0.205, 0.345), 0.07, clue(motifs.motif, "saucer", "#26221f", "#efe3c4"), (-25, 0, 0))
        with group((0, 0, 0.345)):
            ring(ORIGIN, 0.135, 0.009, m.brass())
            hoop = [(0.135 * math.cos(angle), 0, 0.21 * math.sin(angle)) for angle in np.linspace(0, math.pi, 24)]
            for lean in (0, -30, -60):
                with group(turn=(lean, 0, 0)):
                    tube(hoop, 0.005, m.brass(), 0.01)
            cushion((0, 0, 0.018), (0.11, 0.1, 0.035), m.plastic("red", 0.5))
            cushion((0, 0.055, 0.075), (0.1, 0.025, 0.11), m.plastic("red", 0.5))
            with group((0, -0.015, 0.03), scale=1.2):
                whole.alien = items.alien().hide()
        whole.panel = _light_panel((0, -0.3, 0.118))
    return whole
