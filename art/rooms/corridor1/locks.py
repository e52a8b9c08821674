"""The bedroom door's row lock and the wall safe."""
import math

import items
from clues import corridor, motifs
from kit.model import *

ROWS, PLACES, PITCH = 5, 10, 0.027
BULB_RING = 0.155
GREEN = m.paint("#24463c", 0.5, 0.33, "#1b1a18")


def _plunger(at, side):
    """It draws its row towards itself, the way that its arrow points."""
    with group(at) as button:
        button.cap = cylinder((0, 0.009, 0), 0.0135, 0.009, m.plastic("#a8331f"), FACING, 0.003)
        tip = [(-side * 0.004, 0.0065), (side * 0.0075, 0), (-side * 0.004, -0.0065)]
        extrude(ORIGIN, tip, 0.0006, m.plastic("cream"))
    return button


def row_lock(at, scale):
    with group(at, scale=scale) as lock:
        box((0, -0.01, 0), (0.42, 0.02, 0.285), m.brass(), 0.008)
        props.plate((0, -0.02, 0), (0.4, 0.265), m.enamel("#1f2d4a", 0.4), screws=0.004)
        lock.emblem = sheet((0, -0.024, 0.099), 0.05, clue(motifs.motif, "moon", "#f0dfae"))
        for x, z in ((-0.12, 0.1), (-0.085, 0.111), (-0.055, 0.094), (0.06, 0.107), (0.092, 0.094), (0.125, 0.108)):
            extrude((x, -0.024, z), items.star_outline(0.0075), 0.001, m.brass(), bevel=0.0003)
        lock.squares, lock.buttons = [], []
        for row in range(ROWS):
            z = 0.053 - row * 0.038
            box((0, -0.024, z), (0.288, 0.002, 0.031), m.matt("#0d1018"), 0.001)
            rod((-0.15, -0.028, z), (0.15, -0.028, z), 0.0022, m.brass())
            lock.squares.append([box(((place - 4.5) * PITCH, -0.029, z), (0.0225, 0.008, 0.0225),
                                     m.plastic("#33302c", 0.2), 0.003) for place in range(PLACES)])
            for side in (-1, 1):
                ring((side * 0.166, -0.026, z), 0.015, 0.002, m.brass(), FACING)
            lock.buttons.append([_plunger((side * 0.166, -0.033, z), side) for side in (-1, 1)])
    return lock


def _dial(safe):
    cylinder(ORIGIN, 0.182, 0.004, m.enamel("#15201f", 0.2), FACING, sides=64)
    ring((0, -0.003, 0), 0.184, 0.004, m.brass(), FACING)
    sheet((0, -0.004, 0), BULB_RING / 0.44, clue(corridor.clockwise_ring))
    safe.bulbs = []
    for hour in range(1, 13):
        x, z = BULB_RING * math.sin(hour * math.pi / 6), BULB_RING * math.cos(hour * math.pi / 6)
        ring((x, -0.006, z), 0.017, 0.003, m.brass(), FACING)
        safe.bulbs.append(ball((x, -0.006, z), 0.015, m.plastic("#9c9884", 0.1)))
    ticks = Canvas(240, 240, scale=4)
    for tick in range(60):
        x, y = math.sin(tick * math.pi / 30), math.cos(tick * math.pi / 30)
        ticks.path([(120 + x * reach, 120 + y * reach) for reach in (104 if tick % 5 else 94, 113)], "ink", 1.6)
    with group((0, -0.012, 0)) as safe.dial:
        cylinder((0, 0.008, 0), 0.12, 0.008, m.metal("#cfcdc2", 0.5, 0.3), FACING, sides=64)
        sheet(ORIGIN, 0.24, ticks)
        cylinder(ORIGIN, 0.078, 0.026, m.plastic("#1d1b1a"), FACING, 0.005, tip=0.072, flutes=24)
    with group((0, -0.04, 0)) as safe.pointer:
        extrude(ORIGIN, [(-0.016, 0), (0.016, 0), (0.011, 0.085), (0.024, 0.085), (0, 0.128), (-0.024, 0.085),
                         (-0.011, 0.085)], 0.004, m.enamel("#d23c20", 0.2), bevel=0.0015)
        cylinder(ORIGIN, 0.04, 0.009, m.brass(), FACING, 0.004)
        ring((0, -0.009, 0), 0.026, 0.002, m.brass(), FACING)


def _contents(safe):
    with group((0, 0.16, -0.22)):
        block(ORIGIN, (0.6, 0.3, 0.006), m.fabric("#274a63"))
        with group((0.14, -0.08, 0.075), (62, 0, -8), 1.5) as safe.plate:
            items.glass_plate()
        props.tin((0.15, 0.02, 0.006), "", "cream", 0.055, 0.17)
        safe.note = sheet((-0.13, -0.04, 0.1), 0.25, worded(corridor.safe_note), (-22, 0, 6), curl=0.005)
    with group((0, 0.17, 0.04)) as safe.valuables:
        box(ORIGIN, (0.6, 0.26, 0.012), m.paint("#b9b29a"))
        for x, filling in ((-0.22, "plum"), (-0.12, "orange")):
            props.jar((x, -0.05, 0.006), filling, 0.04, 0.12)
        for pile in range(4):
            block((0.12 + pile % 2 * 0.01, -0.03, 0.006 + pile * 0.02), (0.22, 0.15, 0.018), m.matt("cream"), 0.002,
                  pile * 5 - 8)
        block((0.12, -0.03, 0.005), (0.014, 0.18, 0.083), m.fabric("red"))


def safe(at):
    """Set in an opening of 0.62 by 0.46; `.leaf.turn(z=-110)` opens it."""
    with group(at) as whole:
        extrude((0, 0.01, 0), rectangle(0.74, 0.58, corner=0.03), 0.035, m.paint("#1f2626", 0.6), bevel=0.008,
                holes=[rectangle(0.6, 0.44)])
        extrude((0, 0.33, 0), rectangle(0.66, 0.5), 0.325, m.paint("#b9b29a"), holes=[rectangle(0.602, 0.442)])
        box((0, 0.32, 0), (0.64, 0.01, 0.48), m.paint("#b9b29a"))
        _contents(whole)
        with group((-0.315, -0.045, 0)) as whole.leaf, group((0.315, -0.01, 0)) as whole.front:
            box((0, 0.014, 0), (0.64, 0.028, 0.48), GREEN, 0.01)
            props.plate((0, 0.028, 0), (0.56, 0.4), m.steel(), 180, 0.012, 0.008)
            for z in (-0.12, 0, 0.12):
                rod((-0.05, 0.05, z), (0.29, 0.05, z), 0.012, m.brass())
            box((0, 0.052, 0), (0.14, 0.035, 0.32), GREEN)
            lining = Canvas(640, 480, scale=2).rect(18, 18, 604, 444, "#d9b45a", 3, corner=14)
            sheet(ORIGIN, 0.64, drawing.flaked(lining.rect(27, 27, 586, 426, "#d9b45a", 1, corner=8), 0.2))
            _dial(whole)
            whole.emblem = sheet((-0.232, -0.001, 0.04), 0.085, clue(motifs.motif, "duck", "#26231f", "#e6b93c"))
            text((-0.232, -0.001, -0.04), "PENHALE\nBROS.", 0.017, "#d9b45a")
            with props.plate((0.238, 0, 0), (0.045, 0.15), m.brass()) as whole.handle:
                tube([(0, 0, 0.04), (0, -0.04, 0.04), (0, -0.04, -0.08)], 0.01, m.chrome(), 0.02)
                ball((0, -0.04, -0.08), 0.014, m.chrome())
            for z in (-0.2, 0.11):
                cylinder((-0.322, 0.004, z), 0.015, 0.09, m.brass())
    return whole
