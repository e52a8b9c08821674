"""What made the main room a sitting room."""
import math
import random

from kit.model import *

TEAK = m.wood("#80491f")
WOOLS = ("red", "mustard", "teal", "cream", "orange", "olive", "plum")


def _crochet():
    blanket, chance = Canvas(400, 800, "#2a211c"), random.Random(3)
    for x in range(0, 400, 80):
        for y in range(0, 800, 80):
            for inset, colour in zip((6, 17, 28), chance.sample(WOOLS, 3)):
                blanket.rect(x + inset, y + inset, 80 - 2 * inset, 80 - 2 * inset, colour, corner=7)
    return drawing.aged(blanket)


def _drape(u, v):
    """Up the back of a seat and over its top."""
    angle = min(max((v - 0.68) / 0.32, 0), 1) * math.pi
    rise = min(v / 0.68, 1)
    ripple = 0.007 * math.sin(u * 17 + v * 4)
    return ((u - 0.5) * 0.5 + 0.03 * v, 0.04 + rise * 0.075 + 0.15 * (1 - math.cos(angle)) + ripple,
            0.5 + rise * 0.33 + 0.11 * math.sin(angle) ** 0.6)


def seat(at, places, colour, turn=0):
    """A sofa, or with one place an armchair, with Maud's blanket over its back."""
    cloth, width = m.fabric(colour), places * 0.58
    with group(at, turn) as whole:
        box((0, 0, 0.24), (width + 0.1, 0.76, 0.2), cloth, 0.03)
        box((0, 0.34, 0.52), (width + 0.1, 0.12, 0.66), cloth, 0.05, (-7, 0, 0))
        for place in range(places):
            x = (place - (places - 1) / 2) * 0.58
            cushion((x, -0.07, 0.4), (0.58, 0.68, 0.14), cloth, (0, 0, place - 1))
            cushion((x, 0.22, 0.68), (0.57, 0.16, 0.46), cloth, (-12, 0, 0))
        for side in (-1, 1):
            x = side * (width / 2 + 0.075)
            box((x, 0, 0.37), (0.14, 0.8, 0.46), cloth, 0.05)
            box((x, -0.04, 0.61), (0.12, 0.72, 0.03), TEAK, 0.012)
            for y in (-0.32, 0.32):
                rod((x, y * 1.08, 0), (x, y, 0.16), 0.015, TEAK, tip=0.028)
        surface(_drape, m.printed(_crochet()), (width / 2 - 0.3, 0, 0), steps=(24, 36))
        cushion((0.2 - width / 2, 0.02, 0.63), (0.36, 0.11, 0.34), m.fabric("red", "ink", check_size=0.07),
                (-22, 6, 28), puff=0.5)
    return whole


def rug(at, size, turn=0):
    pattern = Canvas(900, 620, "#6d2a20")
    for inset, colour, line in ((22, "#23393d", 44), (52, "#b99a55", 7), (86, "#23393d", 5)):
        pattern.rect(inset, inset, 900 - 2 * inset, 620 - 2 * inset, colour, line)
    for x in range(30, 900, 40):
        for y in (22, 598):
            pattern.path([(x - 12, y), (x, y - 12), (x + 12, y), (x, y + 12)], "#b99a55")
    for x in (210, 450, 690):
        for reach, colour in ((115, "#23393d"), (92, "#b99a55"), (76, "#8c3d26"), (40, "#23393d"), (16, "cream")):
            pattern.path([(x - reach, 310), (x, 310 - reach * 1.7), (x + reach, 310), (x, 310 + reach * 1.7)], colour)
    with group(at, turn) as whole:
        block(ORIGIN, (*size, 0.008), m.fabric("#2a2520"))
        worn = drawing.flaked(drawing.aged(pattern, 0.9), 0.45)
        sheet((0, 0, 0.008), size[0], worn, FLAT, height=size[1])
    return whole


def standard_lamp(at, watts):
    with group(at) as whole:
        lathe(ORIGIN, [(0, 0), (0.15, 0), (0.14, 0.03), (0.025, 0.06), (0.016, 0.6), (0.03, 0.66), (0.014, 0.72),
                       (0.012, 1.4)], TEAK, bevel=0.02).shadowless()
        with group((0, 0, 1.3)) as shade:
            lathe(ORIGIN, [(0.22, 0), (0.17, 0.12), (0.125, 0.29)], m.glow("#ffa94d", 1.25), flutes=22, bevel=0.1)
            ring(ORIGIN, 0.222, 0.008, m.fabric("#3a150d"))
            ring((0, 0, 0.29), 0.127, 0.006, m.fabric("#3a150d"))
            for x, y in circle(0.222, sides=44):
                rod((x, y, -0.045), (x, y, 0), 0.004, m.glow("#c9691f", 0.6), bevel=0, sides=5)
        shade.shadowless()
        whole.light = lamp((0, -0.05, 1.38), watts, (1, 0.6, 0.28), 0.12)
    return whole


def knitting(at):
    with group(at) as whole:
        lathe(ORIGIN, [(0, 0), (0.13, 0), (0.18, 0.2), (0.165, 0.2), (0.12, 0.02)], m.fabric("#9a7440", weave=2.0),
              flutes=20)
        ring((0, 0, 0.2), 0.175, 0.013, m.fabric("#9a7440", weave=2.0))
        for (x, y), colour in zip(circle(0.08, sides=4), WOOLS):
            with ball((x, y, 0.2 + x * 0.2), 0.062, m.fabric(colour), turn=(x * 900, y * 700, 0)):
                for z in range(-4, 5):
                    ring((0, 0, z * 0.011), math.sqrt(0.062 ** 2 - (z * 0.011) ** 2), 0.004, m.fabric(colour))
        for lean in (-0.1, 0.04):
            rod((0, 0, 0.15), (lean, 0.04, 0.44), 0.0035, m.steel())
            ball((lean, 0.04, 0.44), 0.009, m.plastic("cream"))
    return whole


def wall_clock(at, radius=0.14):
    face = Canvas(300, 300).circle(150, 150, 150, "cream")
    for hour in range(1, 13):
        angle = math.radians(hour * 30)
        face.text(150 + 112 * math.sin(angle), 150 - 112 * math.cos(angle), str(hour), 44)
    face.path([(108, 108), (150, 150), (235, 98)], "ink", 9)
    with cylinder(at, radius, 0.04, m.plastic("#3a2216"), FACING, 0.01) as whole:
        ring((0, 0, 0.04), radius * 0.94, 0.012, m.plastic("#3a2216"))
        sheet((0, 0, 0.04), radius * 1.8, face, FLAT)
    return whole


def open_book(at, width, pages, turn=0, cover="red", thickness=0.012):
    """Lies open; `pages` is a picture of both pages, or an (English, German) pair."""
    first = pages[0] if isinstance(pages, tuple) else pages
    depth = width * first.height / first.width

    def shape(u, v):
        out = abs(u - 0.5) * 2
        return (u - 0.5) * width, (v - 0.5) * depth, 0.0045 + thickness * (1 - math.exp(-out * 14)) * (1 - 0.5 * out)

    with group(at, turn) as whole:
        block(ORIGIN, (width * 1.05, depth * 1.05, 0.003), m.paint(cover, 0.5, 0.7, "#9c8c6c"), 0.001)
        for side in (-1, 1):
            block((side * width * 0.27, 0, 0.003), (width * 0.48, depth, thickness * 0.5), m.matt("#cdbf9c"), 0.001)
        bilingual(lambda picture: surface(shape, m.printed(picture), steps=(48, 1)), pages)
    return whole


def pencil(at, turn=0, colour="red"):
    with group(at, turn) as whole:
        rod((-0.06, 0, 0.004), (0.05, 0, 0.004), 0.0038, m.paint(colour), bevel=0.0005, sides=6)
        rod((0.05, 0, 0.004), (0.068, 0, 0.004), 0.0036, m.pine(), tip=0.0004, bevel=0)
    return whole


def coat(at, colour):
    """On its hook."""
    def shape(u, v):
        breadth = 0.04 + 0.19 * (1 - v ** 7) ** 0.5 + 0.02 * (1 - v)
        fold = 0.018 * math.sin(u * 23 + v * 2) * (1 - v ** 3)
        return -breadth * math.cos(u * math.pi), -(0.13 * (1 - v ** 9) + fold + 0.02) * math.sin(u * math.pi), v - 1

    with group(at) as whole:
        surface(shape, m.fabric(colour), steps=(40, 24), uv_size=(0.6, 1))
        for side in (-1, 1):
            tube([(side * 0.1, -0.07, -0.1), (side * 0.2, -0.09, -0.2), (side * 0.19, -0.13, -0.7)], 0.05,
                 m.fabric(colour))
            cushion((side * 0.05, -0.115, -0.13), (0.07, 0.02, 0.2), m.fabric(colour), (-22, side * 18, 0))
        for z in (-0.32, -0.46, -0.6):
            props.rivet((0, -0.16, z), 0.013, m.brass())
    return whole


def helmet(at):
    """The Warden's, hung by its strap."""
    with group(at) as whole:
        lathe(ORIGIN, [(0.16, 0), (0.11, 0.025), (0.1, 0.09), (0, 0.125)], m.enamel("white", 0.6), FACING, bevel=0.05)
        text((0, -0.125, 0), "W", 0.12, "ink")
    return whole
