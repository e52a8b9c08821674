"""The Penhales' ironmongery."""
import math

from clues import stairs
from kit.model import *


def _arc(x, radius, start, end):
    angles = [math.radians(start + (end - start) * step / 14) for step in range(15)]
    return [(x + radius * math.cos(angle), radius * math.sin(angle)) for angle in angles]


def wrench(at=ORIGIN, turn=0):
    """24 by 6."""
    jaw = [(0.094, -0.012), (0.087, 0), (0.094, 0.012)]
    outline = [*_arc(0.098, 0.03, -154, -25), *jaw, *_arc(0.098, 0.03, 25, 154), *_arc(-0.098, 0.023, 30, 330)]
    with group(at, turn) as whole:
        extrude(ORIGIN, outline, 0.009, m.metal("#c2c7c8", 0.36, 0.4), FLAT, [circle(0.014, (-0.098, 0), 6)])
        box((-0.005, 0, 0.0055), (0.11, 0.027, 0.012), m.paint("red", 0.5), 0.005)
        text((-0.005, 0, 0.0115), "PENHALE", 0.016, turn=FLAT)
    return whole


def screwdriver(at=ORIGIN, turn=0):
    """22 by 3.5."""
    grip = [(0, 0), (0.014, 0), (0.018, 0.02), (0.017, 0.07), (0.01, 0.084), (0.014, 0.098), (0, 0.098)]
    blade = [(0.07, -0.004), (0.087, -0.008), (0.11, -0.0055), (0.11, 0.0055), (0.087, 0.008), (0.07, 0.004)]
    with group(at, turn) as whole:
        lathe((-0.11, 0, 0.018), grip, m.plastic("#e0a01e"), (0, 90, 0), bevel=0.008, flutes=8)
        rod((-0.014, 0, 0.018), (0, 0, 0.018), 0.009, m.brass())
        rod((0, 0, 0.018), (0.076, 0, 0.018), 0.0042, m.chrome())
        extrude((0, 0, 0.016), blade, 0.004, m.chrome(), FLAT, bevel=0.001)
    return whole


def crowbar(at=ORIGIN, turn=0):
    """50 by 12."""
    height, steel = 0.013, m.steel()
    path = [(-0.2, 0), (0.25, 0), (0.25, 0.095), (0.185, 0.1)]
    claw = [(0, -0.012), (0, 0.012), (-0.055, 0.019), (-0.025, 0), (-0.055, -0.019)]
    chisel = [(0, -0.012), (0, 0.012), (-0.06, 0.028), (-0.067, -0.006)]
    with group(at, turn) as whole:
        tube([(x, y, height) for x, y in path], height, m.paint("#b8402a", 0.7), bend=0.06)
        extrude((0.19, 0.1, 0.002), claw, 0.022, steel, FLAT, bevel=0.004)
        extrude((-0.195, 0, 0.002), chisel, 0.022, steel, FLAT, bevel=0.006)
    return whole


def ladder(at=ORIGIN, turn=0, height=1.7):
    """Upright and facing the viewer, 42 wide, with a bolt hole near the top of each rail."""
    rails, rungs = m.paint("mustard", 0.7), round(height / 0.28)
    with group(at, turn) as whole:
        for x in (-0.19, 0.19):
            block((x, 0, 0.03), (0.04, 0.065, height - 0.03), rails, 0.008)
            block((x, 0, 0), (0.05, 0.075, 0.04), m.plastic("black", 0.7), 0.008)
            cylinder((x, -0.032, height - 0.09), 0.009, 0.002, m.matt("black"), FACING, 0.0005)
        for rung in range(rungs):
            z = height * (rung + 0.6) / (rungs + 0.2)
            rod((-0.19, 0, z), (0.19, 0, z), 0.019, m.pine())
    return whole


def _weight(at, turn, width, material):
    """In the shape of the weight motif."""
    tall = width * 0.75
    with group(at, turn) as whole:
        side = [(-width / 2, 0), (width / 2, 0), (width * 0.3, tall), (-width * 0.3, tall)]
        extrude((0, width * 0.3, 0), side, width * 0.6, material, bevel=width * 0.04)
        ring((0, 0, tall + width * 0.12), width * 0.16, width * 0.045, material, FACING)
        text((0, -width * 0.3, tall * 0.45), "CO₂", width * 0.3, font=drawing.PLAIN)
    return whole


def small_weight(at=ORIGIN, turn=0):
    """8 wide and 9 high."""
    return _weight(at, turn, 0.08, m.metal("#b98a35", 0.4, 0.6))


def large_weight(at=ORIGIN, turn=0):
    """14 wide and 15 high."""
    return _weight(at, turn, 0.14, m.paint("#6f7a80", 0.7))


def pressure_gauge(at=ORIGIN, turn=0, fitted=False):
    """Upright on its thread and facing the viewer, 11 across; the middle of its face is 9 above `at`."""
    case = [(0, 0), (0.052, 0), (0.052, 0.026), (0.056, 0.026), (0.056, 0.035), (0.05, 0.035), (0.05, 0.028),
            (0, 0.028)]
    with group(at, turn) as whole:
        lathe((0, 0.016, 0.09), case, m.brass(), FACING, sides=64)
        whole.face = sheet((0, -0.0125, 0.09), 0.1, stairs.gauge_face(fitted))
        cylinder(ORIGIN, 0.008, 0.042, m.brass())
        cylinder((0, 0, 0.02), 0.014, 0.012, m.brass(), sides=6)
        for thread in range(5):
            ring((0, 0, 0.002 + thread * 0.0036), 0.008, 0.0013, m.brass())
    return whole
