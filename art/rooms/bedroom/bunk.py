"""The bunk bed, the brickwork behind it and what Wenna kept on top."""
import math
import random

import items
from clues import bedroom, motifs
from kit.model import *
from rooms.main_room.furniture import open_book, pencil
from .toys import ring_box, teddy

LENGTH, DEPTH, LOWER, UPPER = 1.9, 0.86, 0.5, 1.52
BRICK, COURSES, BRICK_SILL = (0.3, 0.18), 5, 0.42
BRICKWORK = (6 * BRICK[0], COURSES * BRICK[1])
LOOSE_COURSE = 2
LADDER = 0.5
FRAME_PAINT = m.paint("#8f3526", 0.7)
TICKING = m.fabric("#cfc6ad", "#7d8794", check_size=0.035)
LOWER_QUILT, UPPER_QUILT = ("navy", "teal", "#b9ab88", "blue", "olive"), ("red", "mustard", "cream", "orange", "green")


def _patchwork(colours, seed):
    quilt, chance = Canvas(900, 720, "cream"), random.Random(seed)
    for x in range(0, 900, 90):
        for y in range(0, 720, 90):
            ground, figure = chance.sample(colours, 2)
            quilt.rect(x, y, 90, 90, ground)
            if (x + y) % 180:
                quilt.path([(x + 45, y + 12), (x + 78, y + 45), (x + 45, y + 78), (x + 12, y + 45)], figure)
            else:
                for dot in range(9):
                    quilt.circle(x + 21 + dot % 3 * 24, y + 21 + dot // 3 * 24, 4, figure)
            quilt.rect(x + 1, y + 1, 88, 88, "ink", 2.5, alpha=0.4)
    return drawing.flaked(drawing.aged(quilt, 0.8, seed), 0.05)


def _quilt(u, v):
    """From the wall over the mattress and down its front."""
    over = max(0.2 - v, 0) / 0.2
    quilting = 0.005 * abs(math.sin(u * 10 * math.pi) * math.sin(v * 8 * math.pi)) ** 0.5
    y = -DEPTH * (1 - max(v - 0.2, 0) / 0.82) + 0.03 - (0.06 + 0.012 * math.sin(u * 19)) * (1 - (1 - over) ** 3)
    return -0.5 + u * 1.4, y, 0.012 + quilting + 0.004 * math.sin(u * 9 + v * 7) - 0.2 * over ** 2


def _berth(height, colours):
    with group((0, 0, height)):
        for y in (-0.03, -DEPTH):
            box((0, y, -0.16), (LENGTH, 0.03, 0.08), FRAME_PAINT)
        box((0, -DEPTH / 2, -0.15), (LENGTH, DEPTH, 0.02), m.pine())
        box((0, -DEPTH / 2, -0.07), (LENGTH - 0.06, DEPTH - 0.06, 0.14), TICKING, 0.045)
        surface(_quilt, m.printed(_patchwork(colours, round(height * 10))), steps=(80, 64))
        cushion((-0.5, -DEPTH / 2, 0.012), (0.14, DEPTH - 0.05, 0.03), m.fabric("white"))
        return cushion((-0.75, -DEPTH / 2, 0.06), (0.36, 0.58, 0.11), m.fabric("#e3dcc6"), (0, 12, 4), puff=0.5)


def _frame():
    for x in (-LENGTH / 2, LENGTH / 2):
        for y in (-0.03, -DEPTH):
            cylinder((x, y, 0), 0.025, UPPER + 0.3, FRAME_PAINT)
            ball((x, y, UPPER + 0.32), 0.035, m.brass())
        for z in (LOWER - 0.14, LOWER + 0.24, UPPER - 0.14, UPPER + 0.24):
            rod((x, -0.03, z), (x, -DEPTH, z), 0.016, FRAME_PAINT)
        for base in (LOWER, UPPER):
            for bar in range(1, 6):
                rod((x, -DEPTH * bar / 6, base - 0.14), (x, -DEPTH * bar / 6, base + 0.24), 0.008, FRAME_PAINT)
    for base in (LOWER, UPPER):
        tube([(0.24, -DEPTH, base - 0.14), (0.24, -DEPTH, base + 0.11), (LENGTH / 2, -DEPTH, base + 0.11)], 0.015,
             FRAME_PAINT)


def _ladder():
    with items.ladder((LADDER, -DEPTH - 0.07, 0), height=UPPER + 0.2) as ladder:
        for x, z in rectangle(0.38, UPPER - LOWER, (0, (UPPER + LOWER) / 2 + 0.11)):
            cylinder((x, -0.032, z), 0.027, 0.004, m.iron(), FACING)
            extrude((x, -0.035, z), circle(0.021, sides=6), 0.016, m.chrome())
    return ladder


def _brick(at, width, chance):
    colour = chance.choice(("#8d5038", "#7a4431", "#99603f", "#6f4234"))
    return box(at, (width - 0.016, 0.1, BRICK[1] - 0.016), m.paint(colour, 0.75, 0.9, "#a8906f"), 0.007, wear=0.02)


def _cavity(bunk):
    """Its origin is the middle of the opening."""
    plaster = m.concrete("#cfc5ae", dirt=0.3)
    box((0, 0.19, 0), (0.5, 0.02, 0.36), plaster)
    for side in (-1, 1):
        box((side * 0.2, 0.145, 0), (0.02, 0.09, 0.36), plaster)
        box((0, 0.145, side * (BRICK[1] / 2 + 0.02)), (0.5, 0.09, 0.02), plaster)
    bunk.word = sheet((0, 0.18, 0), 0.29, clue(bedroom.word_half, "left", "#7d1f10"))
    with group() as bunk.crowbar:
        items.crowbar((0.12, -0.07, -0.05), (70, 8, -48))
    with group((-0.075, -0.035, -0.012), scale=1.25) as bunk.advert:
        items.advert_left(turn=(72, -8, 0))


def _brickwork(bunk):
    chance, (width, height) = random.Random(5), BRICKWORK
    middle = BRICK_SILL + (LOOSE_COURSE + 0.5) * BRICK[1]
    extrude((0, 0.1, 0), rectangle(width + 0.02, height + 0.04, (0, BRICK_SILL + height / 2)), 0.092, m.matt("#7d766a"),
            holes=[rectangle(*BRICK, (0, middle))])
    for course in range(COURSES):
        joints = [BRICK[0] * (step - 3 + (course + 1) % 2 / 2) for step in range(-1, 7)]
        joints = sorted({min(max(joint, -width / 2), width / 2) for joint in joints})
        for left, right in zip(joints, joints[1:]):
            at = ((left + right) / 2, 0.05 - chance.uniform(0, 0.005), BRICK_SILL + (course + 0.5) * BRICK[1])
            brick = _brick(at, right - left, chance)
            if course == LOOSE_COURSE and left < 0 < right:
                bunk.brick = brick
    with group((0, 0, middle)) as bunk.hole:
        _cavity(bunk)
    with group((0.27, -0.2, LOWER + 0.065), (90, 0, -14)) as bunk.pulled_brick:
        _brick(ORIGIN, BRICK[0], chance)
    for hidden in (bunk.pulled_brick, bunk.crowbar, bunk.advert):
        hidden.hide()


def _socket(bunk, at):
    with group(at, scale=1.4), props.plate(ORIGIN, (0.1, 0.1), m.plastic("#e6dcbd"), depth=0.03) as bunk.socket:
        for x, z, width, height in ((0, 0.018, 0.007, 0.016), (-0.018, -0.014, 0.014, 0.007),
                                    (0.018, -0.014, 0.014, 0.007)):
            box((x, -0.03, z), (width, 0.002, height), m.matt("black"), 0)
        with group((0, -0.03, -0.005), scale=1.25).hide() as bunk.night_light:
            items.night_light(lit=True).shadowless()
            lamp((0.05, -0.22, 0.06), 3.6, (1, 0.58, 0.27), 0.05)
    props.pipe([(at[0], -0.016, at[2] - 0.07), (at[0], -0.016, 0.3)], 0.009, m.steel(), 0.5)


def _lower_berth(bunk):
    bunk.pillow = _berth(LOWER, LOWER_QUILT)
    _socket(bunk, (-0.42, -0.005, 0.88))
    with group((-0.12, -0.56, LOWER + 0.05), (14, 0, 6)):
        bunk.book = open_book(ORIGIN, 0.36, worded(bedroom.storybook, False), cover="teal")
        bunk.whole_book = open_book(ORIGIN, 0.36, worded(bedroom.storybook, True), cover="teal").hide()
    with group((0.02, -0.62, 0)) as bunk.case:
        block((-0.3, 0, 0), (0.62, 0.42, 0.2), m.paint("#6b4a2c", 0.6, 0.6, "#a58a60"), 0.025)
        tube([(-0.38, -0.21, 0.11), (-0.37, -0.25, 0.09), (-0.23, -0.25, 0.09), (-0.22, -0.21, 0.11)], 0.009,
             m.plastic(), 0.02)
        for x in (-0.5, -0.1):
            box((x, -0.21, 0.13), (0.045, 0.012, 0.05), m.brass())


def _upper_berth(bunk):
    bunk.top_pillow = _berth(UPPER, UPPER_QUILT)
    with group((0, 0, UPPER + 0.02)) as bunk.top:
        bunk.ring_box = ring_box((0.02, -0.48, 0), 8)
        bunk.teddy = teddy((-0.62, -0.17, 0.05), 22)
        with group((0.36, -0.5, 0.002)) as bunk.crayons:
            for index, colour in enumerate(("red", "green", "mustard", "blue")):
                pencil((index * 0.025, index * 0.04, 0), index * 37 - 50, colour)
    spots = ((-0.7, 2.06, -5), (-0.33, 2.09, 3), (-0.3, 1.8, -3))
    bunk.drawings = [props.poster((x, 0, z), 0.33, clue(bedroom.crayon_drawing, number), tilt)
                     for number, (x, z, tilt) in enumerate(spots, 1)]
    with group() as bunk.sky:
        sheet((0.42, 0, 2.06), 0.3, clue(motifs.motif, "moon", "#e0b040"))
        for x, z, size in ((0.08, 2.14, 0.11), (0.14, 1.86, 0.08), (0.72, 2.17, 0.09), (0.76, 1.9, 0.12)):
            sheet((x, 0, z), size, clue(motifs.motif, "star", "#e0b040"), (0, x * 200, 0))


def bunk_bed(at):
    """Along a wall that has an opening for the brickwork, the pillows to the left."""
    with group(at) as bunk:
        _frame()
        _brickwork(bunk)
        _lower_berth(bunk)
        _upper_berth(bunk)
        bunk.ladder = _ladder()
    return bunk


def bare_bunk_bed(at):
    """The frame and its made berths alone: the bed as it is seen through the bedroom door."""
    with group(at) as bunk:
        _frame()
        _berth(LOWER, LOWER_QUILT)
        _berth(UPPER, UPPER_QUILT)
    return bunk
