"""The Warden's two puzzle boxes, and Wenna's toys."""
import math

import answers
import items
from clues import animals, motifs
from kit.model import *

RING_UNIT = 0.001  # metres to a layout unit in the ring box's close-up
RING_RADII = (116, 92, 68, 44)
RING_COLOURS = ("#a83c2a", "#2f6b68", "#c8952e", "#34507a")
LETTER_RADIUS = 137
TOY_BOX = (0.74, 0.42, 0.42)


def teddy(at, turn=0):
    """Sitting, 26 high."""
    fur, pale = m.fabric("#a9743a", weave=1.2), m.fabric("#dcc08a")
    with group(at, turn) as whole:
        ball((0, 0, 0.075), 0.07, fur, (1, 0.85, 1.15))
        ball((0, -0.008, 0.195), 0.056, fur)
        ball((0, -0.056, 0.183), 0.024, pale)
        ball((0, -0.079, 0.19), 0.008, m.plastic())
        ring((0, -0.004, 0.146), 0.04, 0.013, m.fabric("red"))
        for side in (-1, 1):
            ball((side * 0.043, 0, 0.242), 0.021, fur, (1, 0.5, 1))
            ball((side * 0.021, -0.056, 0.21), 0.006, m.plastic())
            ball((side * 0.072, -0.03, 0.095), 0.024, fur, (1, 1, 2.2), (-30, side * -22, 0))
            ball((side * 0.05, -0.08, 0.028), 0.028, fur, (1, 2.2, 1), side * 20)
            ball((side * 0.069, -0.134, 0.034), 0.02, pale, (1, 0.4, 1.2), side * 20)
    return whole


def toy_brick(at, letter, colour, turn=0, size=0.065):
    with group(at, turn) as whole:
        block(ORIGIN, (size,) * 3, m.paint(colour, 0.7, under="#b08b58"), 0.005)
        text((0, -size / 2, size / 2), letter, size * 0.8)
        text((0, 0, size), letter, size * 0.8, turn=FLAT)
    return whole


def _tray(size, material, lining):
    """An open box that stands on the origin."""
    width, depth, height = size
    extrude(ORIGIN, rectangle(width, depth), height, material, FLAT, [rectangle(width - 0.036, depth - 0.036)], 0.004)
    block(ORIGIN, (width - 0.01, depth - 0.01, 0.02), lining)


def _ring(number):
    """Upright, its pointer straight up and marked with the ring's number in pips."""
    outer = RING_RADII[number - 1] * RING_UNIT
    inner = (RING_RADII[number] if number < len(RING_RADII) else 0) * RING_UNIT
    holes = [circle(inner + 0.0006, sides=96)] if inner else []
    with group() as whole:
        extrude(ORIGIN, circle(outer - 0.0006, sides=96), 0.006, m.enamel(RING_COLOURS[number - 1], 0.3), holes=holes,
                bevel=0.0012)
        ring((0, -0.005, 0), outer - 0.0018, 0.0012, m.brass(), FACING)
        foot, half = outer - 0.0225, 0.0165
        extrude((0, -0.006, 0), [(-half, foot), (half, foot), (half, foot + 0.008), (0, outer - 0.001),
                                 (-half, foot + 0.008)], 0.002, m.plastic("#f3ead0", 0.5), bevel=0.0005)
        for pip in range(number):
            cylinder(((pip - (number - 1) / 2) * 0.0074, -0.008, foot + 0.0058), 0.0029, 0.0004, m.matt("black"),
                     FACING, 0.0001)
        for notch in range(2, 19):
            with group(turn=(0, notch * 18, 0)):
                props.rivet((0, -0.006, outer - 0.012), 0.0018, m.brass())
        if not inner:
            ball((0, -0.006, 0), 0.012, m.brass(), (1, 0.4, 1))
    return whole


def _letter(index, letter):
    angle = index * 2 * math.pi / len(answers.RING_LETTERS)
    with group([LETTER_RADIUS * RING_UNIT * way for way in (math.sin(angle), 0, math.cos(angle))]) as whole:
        whole.disc = cylinder(ORIGIN, 0.0155, 0.002, m.plastic("#1d2426", 0.6), FACING, 0.0005)
        ring((0, -0.002, 0), 0.016, 0.0013, m.brass(), FACING)
        text((0, -0.002, 0), letter, 0.023, wear=0)
        with group().hide() as whole.lit:
            cylinder((0, -0.003, 0), 0.015, 0.001, m.printed(Canvas(4, 4, "#ffc95a"), glow=0.5), FACING, 0.0002)
            text((0, -0.004, 0), letter, 0.023, "black", wear=0)
    return whole


def ring_box(at, turn=0):
    """`.lid` is hinged at the back; `.face` is upright in its own axes."""
    width, depth, height = 0.4, 0.335, 0.11
    walnut = m.wood("#6a3d20", 0.55)
    with group(at, turn) as whole:
        _tray((width, depth, height), walnut, m.fabric("darkTeal"))
        block(ORIGIN, (width - 0.03, depth - 0.03, 0.055), m.fabric("#27545a"))
        props.plate((0, -depth / 2, 0.06), (0.13, 0.04), m.brass())
        text((0, -depth / 2 - 0.004, 0.06), "WENNA", 0.026, "ink")
        with group((0.01, 0.01, 0.097)).hide() as whole.phone_box:
            items.phone_box((-0.1, -0.07, 0), (-90, 0, -32))
        with group((0.11, -0.085, 0.056), 25, 1.3) as whole.piece:
            items.wooden_piece(2, turn=72)
        with group((0, 0, 0.062)) as whole.marbles:
            for x, y, colour in ((0.14, 0.1, "blue"), (0.11, 0.115, "green"), (0.155, 0.065, "white")):
                ball((x, y, 0.003), 0.011, m.plastic(colour, 0.08))
        with group((0, depth / 2, height)) as whole.lid:
            block((0, -depth / 2, 0.001), (width, depth, 0.022), walnut, 0.005)
            sheet((0, -depth / 2, 0), 0.2, clue(motifs.motif, "apple", "#cf9c32"), (90, 0, 0))
            with group((0, -depth / 2, 0.023), FLAT) as whole.face:
                extrude(ORIGIN, circle(0.119, sides=96), 0.001, m.matt("black"))
                whole.rings = [_ring(number) for number in range(1, len(RING_RADII) + 1)]
                whole.letters = [_letter(*entry) for entry in enumerate(answers.RING_LETTERS)]
                for x, z in rectangle(width - 0.044, depth - 0.044):
                    props.plate((x, 0, z), (0.036, 0.036), m.brass(), depth=0.002, screws=0.002)
    return whole


def _lever(x, name):
    """`.arm` turns about x."""
    with group((x, 0, 0)) as whole:
        cylinder((0, 0, 0.235), 0.05, 0.006, m.pine(), FACING)
        sheet((0, -0.006, 0.235), 0.096, clue(animals.animal, name))
        props.plate((0, 0, 0.105), (0.05, 0.13), m.brass(), screws=0.003)
        box((0, -0.004, 0.105), (0.012, 0.002, 0.1), m.matt("black"), 0)
        with group((0, 0.02, 0.105), (-32, 0, 0)) as whole.arm:
            rod(ORIGIN, (0, -0.075, 0), 0.005, m.steel())
            ball((0, -0.08, 0), 0.019, m.plastic("red"))
    return whole


def _toy_box_front(whole):
    with group((0, -0.002, 0)):
        box((0, 0, 0.165), (0.69, 0.004, 0.27), m.paint("#2f5f5c", 0.7, under="#b08b58"))
    with group((0, -0.004, 0)):
        whole.levers = [_lever((index - 2.5) * 0.11, name) for index, name in enumerate(answers.ANIMAL_LEVERS)]
    whole.badge = sheet((-0.26, 0, 0.355), 0.095, clue(motifs.motif, "book", "#356b68", "#e6dbbd"))
    whole.marks = []
    for index in range(len(answers.ANIMAL_ORDER)):
        at = (index * 0.058 - 0.135, 0, 0.355)
        ring(at, 0.02, 0.005, m.brass(), FACING)
        whole.marks.append(ball(at, 0.018, m.plastic("#2e2a20", 0.15), (1, 0.6, 1)))
    with props.plate((0.245, 0, 0.355), (0.165, 0.07), m.brass(), screws=0.003):
        box((0, -0.004, 0), (0.135, 0.002, 0.05), m.plastic("#241412", 0.5), 0)
        with group((0, -0.006, 0)).hide() as whole.try_again:
            sheet(ORIGIN, 0.135, tuple(Canvas(270, 100, "#c4301f").text(135, 50, words, 50, "white", fit=245)
                                       for words in ("TRY AGAIN", "NOCH MAL")), glow=0.6)


def _toys(whole):
    block(ORIGIN, (0.7, 0.38, 0.03), m.fabric("#2c3a58"))
    with group((0, 0, 0.03)):
        with group((-0.03, -0.04, 0.012), (-38, 0, 6), 1.6).hide() as whole.alien:
            items.alien()
        with group((0.16, -0.13, 0.002), -20, 1.6) as whole.piece:
            items.wooden_piece(4, turn=216)
        with group() as whole.toys:
            for at, letter, colour, turn in (((-0.28, -0.08, 0), "W", "red", 15), ((-0.2, -0.03, 0), "E", "green", -20),
                                             ((-0.27, 0.1, 0), "N", "mustard", 40)):
                toy_brick(at, letter, colour, turn)
        with group((0.26, 0.09, 0.068), (30, 25, 0)) as whole.ball:
            ball(ORIGIN, 0.068, m.plastic("red", 0.4))
            lathe(ORIGIN, [(0.0655, -0.022), (0.07, 0), (0.0655, 0.022)], m.plastic("cream", 0.4), bevel=0.02)


def toy_box(at, turn=0):
    """`.front` is the middle of the side with the levers; `.lid` is hinged at the back."""
    width, depth, height = TOY_BOX
    yellow = m.paint("#c8952e", 0.75, under="#8a6a40")
    with group(at, turn) as whole:
        _tray(TOY_BOX, yellow, m.pine())
        with group((0, -depth / 2, 0)):
            _toy_box_front(whole)
        whole.front = group((0, -depth / 2, height / 2 + 0.01))
        with group((0, 0, height - 0.145)):
            _toys(whole)
        with group((0, depth / 2, height)) as whole.lid:
            block((0, -depth / 2, 0.001), (width + 0.03, depth + 0.03, 0.035),
                  m.paint("red", 0.75, under="#b08b58"), 0.01)
            for x, name in ((-0.22, "hare"), (0, "owl"), (0.22, "fox")):
                sheet((x, -depth * 0.3, 0), 0.15, clue(animals.animal, name), (90, 0, 0))
            text((0, -depth / 2, 0.036), "WENNA", 0.13, turn=FLAT, wear=0.3)
    return whole
