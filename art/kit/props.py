"""What the shelter is built and furnished with. Props face -y; they stand on `at`, or hang with their back at `at`."""
import math
import random

import numpy as np
from mathutils import Vector

from . import drawing
from . import materials as m
from .shapes import (FACING, FLAT, ORIGIN, ball, block, box, cushion, cylinder, extrude, lathe, rectangle, ring, rod,
                     sheet, surface, text, tube, wrap)
from .things import WARM, WHITE, group, lamp

BOOK_COLOURS = ("red", "darkTeal", "mustard", "navy", "olive", "brown", "plum", "teal", "#b9ab88")


def _each_language(make, *words):
    """make(*words), or a pair of results when any of the words is an (English, German) pair."""
    if not any(isinstance(word, tuple) for word in words):
        return make(*words)
    return tuple(make(*(word[index] if isinstance(word, tuple) else word for word in words)) for index in (0, 1))


class Shell:
    """Floor, ceiling and walls round the origin; north is +y.

    `openings` maps a side to a list of (along, width, height) or (along, width, height, sill); `without` names sides,
    "floor" or "ceiling" to leave out. `along` runs left to right from the wall's middle, as seen from inside.
    """
    TURNS = {"north": 0, "west": 90, "south": 180, "east": -90}

    def __init__(self, width, depth, height=2.6, walls=None, floor=None, openings=None, without=(), ribs=1.3):
        self.width, self.depth, self.height, self.frame = width, depth, height, group()
        walls = walls or m.concrete(dado="teal")
        with self.frame:
            if "floor" not in without:
                box((0, 0, -0.05), (width + 0.4, depth + 0.4, 0.1), floor or m.tiles(), wear=0.7)
            if "ceiling" not in without:
                box((0, 0, height + 0.05), (width + 0.4, depth + 0.4, 0.1), m.concrete("#8f8b80"), wear=0.7)
                for y in np.arange(-depth / 2 + ribs / 2, depth / 2, ribs) if ribs else ():
                    girder((0, y, height), width)
        for side in (side for side in self.TURNS if side not in without):
            with self.on(side):
                wall(width if side in ("north", "south") else depth, height, walls, (openings or {}).get(side, ()))

    def on(self, side, along=0, height=0, out=0):
        """A group on a wall, with -y pointing into the room: `with shell.on("east", 0.5, 1.4): poster(...)`."""
        reach = (self.depth if side in ("north", "south") else self.width) / 2
        with self.frame, group(turn=self.TURNS[side]):
            return group((along, reach - out, height))


def wall(length, height, material, openings=(), thickness=0.2):
    """Its face lies along x at y = 0."""
    with group() as whole:
        holes = [(along, width, tall, sill[0] if sill else 0) for along, width, tall, *sill in sorted(openings)]
        if holes:
            cuts = [rectangle(width, tall + 0.02, (along, sill + tall / 2 - 0.01))
                    for along, width, tall, sill in holes]
            extrude((0, thickness, 0), rectangle(length + 0.1, height + 0.2, (0, height / 2)), thickness, material,
                    holes=cuts, bevel=0.008)
        else:
            box((0, thickness / 2, height / 2), (length + 0.02, thickness, height + 0.02), material, wear=0.45)
        gaps = [along + side * width / 2 for along, width, _, sill in holes if not sill for side in (-1, 1)]
        ends = [-length / 2, *gaps, length / 2]
        for start, end in zip(ends[::2], ends[1::2]):
            block(((start + end) / 2, -0.008, 0), (end - start, 0.02, 0.1), m.paint("#23302f", 0.7, under="grey"))
    return whole


def girder(at, length, turn=0, colour="slate"):
    """An I-beam along x that hangs below `at`."""
    with group(at, turn) as whole:
        box((0, 0, -0.07), (length, 0.02, 0.14), m.paint(colour, 0.7, under="rust"))
        box((0, 0, -0.14), (length, 0.13, 0.016), m.paint(colour, 0.7, under="rust"))
    return whole


def rivet(at, radius=0.01, material=None):
    return ball(at, radius, material or m.iron(), scale=(1, 0.6, 1))


def screw(at, radius=0.005, material=None):
    with group(at, (0, sum(at) * 4000 % 180, 0)) as whole:
        cylinder(ORIGIN, radius, radius * 0.45, material or m.steel(), FACING, radius * 0.3, sides=14)
        box((0, -radius * 0.4, 0), (radius * 1.8, radius * 0.2, radius * 0.3), m.matt("black"), 0)
    return whole


def plate(at, size, material, turn=0, depth=0.004, screws=0.004):
    """A (width, height) panel with a screw in each corner."""
    with group(at, turn) as whole:
        box((0, -depth / 2, 0), (size[0], depth, size[1]), material, min(0.006, depth / 2), wear=min(size) * 0.08)
        for x, z in rectangle(size[0] - screws * 5, size[1] - screws * 5):
            screw((x, -depth, z), screws)
    return whole


def sign(at, words, size=(0.5, 0.14), colour="cream", ink="ink", turn=0, arrow=None):
    """An enamel sign; `arrow` is "left", "right", "up" or "down"."""
    def face(version):
        canvas = drawing.Canvas(100 * size[0] / size[1], 100, scale=3)
        start = 70 if arrow == "left" else 0
        room = canvas.width - (70 if arrow else 0)
        canvas.rect(6, 6, canvas.width - 12, 88, ink, line=2.5, corner=8)
        canvas.text(start + room / 2, 50, version, 58 / (version.count("\n") + 1), ink, fit=room - 44)
        if arrow:
            canvas.pen.translate(54 if start else canvas.width - 54, 50)
            canvas.pen.rotate(("right", "down", "left", "up").index(arrow) * math.pi / 2)
            canvas.path([(-24, -7), (2, -7), (2, -22), (26, 0), (2, 22), (2, 7), (-24, 7)], ink)
        return drawing.flaked(canvas, 0.12)

    with plate(at, size, m.enamel(colour, 0.5), turn, screws=min(0.005, size[1] / 22)) as whole:
        sheet((0, -0.004, 0), size[0], _each_language(face, words))
    return whole


def poster(at, width, picture, tilt=0, pins=True):
    """A pinned-up picture, or an (English, German) pair."""
    first = drawing.as_image(picture[0] if isinstance(picture, tuple) else picture)
    with group(at, (0, tilt, 0)) as whole:
        sheet((0, -0.001, 0), width, picture, curl=width * 0.04)
        for side in (-1, 1) if pins else ():
            top = width * first.height / first.width / 2
            rivet((side * width * 0.45, -0.003 - width * 0.008, top - width * 0.045), 0.006, m.brass())
    return whole


def notice(at, title, lines="", width=0.32, colour="red", tilt=0):
    return poster(at, width, _each_language(lambda *words: drawing.notice(*words, colour), title, lines), tilt)


def framed(at, width, picture, material=None, tilt=0, border=0.025):
    first = drawing.as_image(picture[0] if isinstance(picture, tuple) else picture)
    height = width * first.height / first.width
    with group(at, (0, tilt, 0)) as whole:
        extrude(ORIGIN, rectangle(width + 2 * border, height + 2 * border), border * 0.8, material or m.wood("#4d2f1a"),
                holes=[rectangle(width, height)], bevel=border * 0.2)
        sheet((0, -border * 0.3, 0), width, picture)
    return whole


def stain(at, width, height=None, turn=0, colour="#241a10", strength=0.5, runs=False):
    """Damp on a wall, or with turn=FLAT a spill; with `runs`, streaks such as rust below a pipe."""
    return sheet(at, width, drawing.blot(colour, strength, int(abs(sum(at)) * 100), runs), turn, height=height)


def hazard_stripes(at, width, height=0.1, turn=0):
    canvas = drawing.Canvas(64 * width / height, 64, "mustard")
    for x in range(-64, int(canvas.width), 96):
        canvas.path([(x, 64), (x + 48, 64), (x + 112, 0), (x + 64, 0)], "ink")
    return sheet(at, width, drawing.flaked(canvas, 0.45), turn)


def wheel(at, radius=0.17, material=None, turn=0, spokes=5):
    """A valve wheel that faces the viewer, its origin on its axle."""
    material = material or m.paint("red", 0.7)
    with group(at, turn) as whole:
        ring(ORIGIN, radius, radius * 0.1, material, FACING)
        cylinder((0, radius * 0.4, 0), radius * 0.2, radius * 0.5, material, FACING)
        cylinder(ORIGIN, radius * 0.12, radius * 0.2, m.brass(), FACING, sides=6)
        for angle in np.linspace(0, 2 * math.pi, spokes, endpoint=False):
            rod(ORIGIN, (radius * math.sin(angle), 0, radius * math.cos(angle)), radius * 0.065, material)
    return whole


def door_frame(at=ORIGIN, width=0.9, height=1.95, turn=0, colour="#2f3a3c"):
    """A riveted frame round an opening."""
    with group(at, turn) as whole:
        material = m.paint(colour, 0.75, under="rust")
        for side in (-1, 1):
            block((side * (width / 2 + 0.04), 0.085, 0), (0.1, 0.27, height), material, 0.008)
            for z in np.linspace(0.12, height - 0.1, 8):
                rivet((side * (width / 2 + 0.045), -0.05, z), 0.012, material)
        block((0, 0.085, height - 0.01), (width + 0.18, 0.27, 0.1), material, 0.008)
        block((0, 0.085, 0), (width, 0.27, 0.025), m.iron())
    return whole


def steel_door(at=ORIGIN, words=None, colour="#5d7473", width=0.9, height=1.95, turn=0, handle="wheel"):
    """`.leaf.turn(z=-70)` opens it towards the viewer, on its left hinges; `.handle` is a wheel or a lever."""
    material = m.paint(colour, 0.65, under="#4a2c1a")
    with door_frame(at, width, height, turn) as door:
        with group((-width / 2, -0.06, 0)) as door.leaf, group((width / 2, 0, 0)):
            block((0, 0.02, 0.03), (width, 0.06, height - 0.04), material, 0.014, wear=0.07)
            extrude((0, -0.01, height / 2), rectangle(width - 0.1, height - 0.12, corner=0.09), 0.012, material,
                    holes=[rectangle(width - 0.22, height - 0.24, corner=0.05)], bevel=0.004)
            for z in np.linspace(0.24, height - 0.24, 8):
                for side in (-1, 1):
                    rivet((side * (width / 2 - 0.08), -0.022, z), 0.011, material)
            for z in (0.45, height - 0.58):
                box((0.1 - width / 2, -0.025, z), (0.24, 0.016, 0.07), m.iron())
                cylinder((-width / 2 - 0.01, -0.02, z - 0.08), 0.022, 0.16, m.iron())
            hazard_stripes((0, -0.01, 0.25), width - 0.26, 0.12)
            if words:
                text((0, -0.01, height * 0.79), words, 0.088, wear=0.25)
            if handle == "wheel":
                door.handle = wheel((0, -0.08, 1.02))
            else:
                with plate((width / 2 - 0.18, -0.01, 1.02), (0.07, 0.2), m.steel()) as door.handle:
                    tube([(0, 0, 0.03), (0, -0.06, 0.03), (-0.16, -0.06, 0.03)], 0.012, m.steel(), 0.025)
    return door


def pipe(path, radius=0.04, material=None, joints=1.2):
    """With bends, and a flanged joint every so many metres."""
    material = material or m.paint("red", 0.6)
    with group() as whole:
        tube(path, radius, material, radius * 2.5, sides=18)
        for start, end in zip(map(Vector, path), map(Vector, path[1:])):
            direction, length = (end - start).normalized(), (end - start).length
            count = math.ceil(length / joints) if length > radius * 8 else 0
            for step in range(count):
                middle = start + direction * length * (step + 0.5) / count
                rod(middle - direction * radius * 0.9, middle + direction * radius * 0.9, radius * 1.15, material)
                rod(middle - direction * radius * 0.3, middle + direction * radius * 0.3, radius * 1.5, material,
                    sides=24)
    return whole


def cable(points, sag=0.08, radius=0.006, colour="black"):
    """Hangs in loops from point to point."""
    path = [Vector(points[0])]
    for start, end in zip(map(Vector, points), map(Vector, points[1:])):
        path += [start.lerp(end, t) - Vector((0, 0, sag * 4 * t * (1 - t))) for t in np.linspace(0.1, 1, 10)]
    return tube(path, radius, m.plastic(colour, 0.5), 0.02, sides=8)


def switch(at, conduit=1.3):
    """A light switch with its conduit running up the wall."""
    with plate(at, (0.085, 0.085), m.paint("grey"), depth=0.04) as whole:
        cylinder((0, -0.04, 0), 0.016, 0.006, m.brass(), FACING)
        rod((0, -0.04, 0), (0, -0.066, -0.012), 0.004, m.brass(), tip=0.006)
    if conduit:
        pipe([(at[0], at[1] - 0.014, at[2] + 0.04), (at[0], at[1] - 0.014, at[2] + conduit)], 0.01, m.steel(), 0.6)
    return whole


def vent(at, size=(0.4, 0.26), colour="grey", turn=0):
    with group(at, turn) as whole:
        extrude(ORIGIN, rectangle(*size), 0.025, m.paint(colour, 0.7),
                holes=[rectangle(size[0] - 0.05, size[1] - 0.05)])
        box(ORIGIN, (size[0] - 0.02, 0.004, size[1] - 0.02), m.matt("black"))
        for z in np.arange(0.04 - size[1] / 2, size[1] / 2 - 0.03, 0.03):
            box((0, -0.013, z), (size[0] - 0.04, 0.003, 0.024), m.paint(colour, 0.7), turn=(-40, 0, 0))
    return whole


def gauge(at, radius=0.06, reading=0.4, turn=0):
    face = drawing.Canvas(200, 200).circle(100, 100, 100, "cream")
    for tick in range(21):
        x, y = math.sin(math.radians(tick * 13.5 - 135)), -math.cos(math.radians(tick * 13.5 - 135))
        inner = 72 if tick % 5 else 58
        face.path([(100 + x * inner, 100 + y * inner), (100 + x * 84, 100 + y * 84)], "red" if tick > 16 else "ink", 4)
    with group(at, turn) as whole:
        cylinder(ORIGIN, radius, radius * 0.5, m.brass(), FACING)
        ring((0, -radius * 0.5, 0), radius * 0.95, radius * 0.09, m.brass(), FACING)
        sheet((0, -radius * 0.5, 0), radius * 1.8, face)
        with group((0, -radius * 0.55, 0), (0, reading * 270 - 135, 0)) as whole.needle:
            rod((0, 0, -radius * 0.2), (0, 0, radius * 0.7), radius * 0.05, m.plastic(), tip=radius * 0.01)
    return whole


def caged_lamp(at, watts=25, colour=WARM, turn=0):
    """A bulkhead lamp on a wall; turn=FACING hangs it from a ceiling. With 0 watts it glows but costs nothing."""
    with group(at, turn) as whole:
        cylinder(ORIGIN, 0.085, 0.04, m.paint("slate"), FACING, 0.008)
        dome = [(0.058, 0.04), (0.058, 0.13), (0.035, 0.16), (0, 0.165)]
        whole.bulb = lathe(ORIGIN, dome, m.glow(tuple(c ** 0.45 for c in colour), 5), FACING, bevel=0.03).shadowless()
        with group() as cage:
            for angle in (0, 60, 120):
                with group(turn=(0, angle, 0)):
                    tube([(-0.07, -0.04, 0), (-0.07, -0.18, 0), (0.07, -0.18, 0), (0.07, -0.04, 0)], 0.004, m.iron())
            ring((0, -0.1, 0), 0.07, 0.004, m.iron(), FACING)
        cage.shadowless()
        whole.light = lamp((0, -0.24, 0), watts, colour)
    return whole


def pendant(at, watts=60, drop=0.4, colour=WHITE, shade="teal"):
    """An enamel shade that hangs from `at`."""
    with group(at) as whole:
        cylinder((0, 0, -0.025), 0.05, 0.025, m.plastic())
        rod(ORIGIN, (0, 0, -drop), 0.005, m.plastic())
        with group((0, 0, -drop - 0.15)):
            profile = [(0.2, 0), (0.18, 0.05), (0.05, 0.1), (0.035, 0.16), (0, 0.16)]
            lathe(ORIGIN, profile, m.enamel(shade, 0.5), bevel=0.03)
            lathe((0, 0, -0.004), [(0.195, 0.002), (0.175, 0.047), (0, 0.09)], m.glow("#ffe0ae", 0.9), bevel=0.03)
            ring(ORIGIN, 0.2, 0.005, m.enamel("black"))
            whole.bulb = ball((0, 0, 0.0), 0.04, m.glow("#ffe3b0", 14)).shadowless()
            whole.light = lamp((0, 0, -0.06), watts, colour, 0.04)
    return whole


def shelf(at, width, depth=0.22, material=None):
    """Things stand on it at the height of `at`, about depth / 2 in front: `with shelf(...): tin((0, -0.1, 0))`."""
    with group(at) as whole:
        box((0, -depth / 2, -0.014), (width, depth, 0.028), material or m.wood())
        for x in (0.12 - width / 2, width / 2 - 0.12):
            tube([(x, -depth * 0.85, -0.032), (x, -0.006, -0.032), (x, -0.006, -depth * 0.8),
                  (x, -depth * 0.7, -0.034)],
                 0.006, m.iron(), 0.01, sides=6)
    return whole


def rack(at, width=1.0, height=1.8, depth=0.38, levels=4, turn=0, colour="olive"):
    """Steel shelving; `.levels` are groups to put things in."""
    with group(at, turn) as whole:
        for x, y in rectangle(width, depth):
            block((x, y, 0), (0.035, 0.035, height), m.paint(colour, 0.7))
        whole.levels = [group((0, 0, z)) for z in np.linspace(0.14, height - 0.04, levels)]
        for level in whole.levels:
            with level:
                box((0, 0, -0.016), (width, depth, 0.032), m.paint(colour, 0.7))
    return whole


def book(at, size=(0.035, 0.15, 0.22), colour="red", turn=0, title=None):
    """Standing, with its spine to the viewer; `size` is (thickness, depth, height)."""
    thick, deep, tall = size
    cloth = m.paint(colour, 0.45, 0.65, "#9c8c6c")
    with group(at, turn) as whole:
        block((0, 0.002, 0.003), (thick - 0.005, deep - 0.01, tall - 0.007), m.matt("cream"), 0.001)
        block((0, 0.004 - deep / 2, 0), (thick, 0.012, tall), cloth, 0.005)
        for side in (-1, 1):
            block((side * (thick / 2 - 0.0012), 0.002, 0), (0.0025, deep - 0.004, tall), cloth, 0.001)
        for share in (0.1, 0.88):
            box((0, -0.0015 - deep / 2, tall * share), (thick * 0.78, 0.002, 0.004), m.brass(), 0)
        if title:
            text((0, -0.002 - deep / 2, tall / 2), title, min(thick * 0.5, 0.018), "#e0c57f", (0, 90, 0))
        else:
            box((0, -0.0015 - deep / 2, tall * 0.7), (thick * 0.6, 0.002, tall * 0.13), m.matt("#b7a476"), 0)
    return whole


def books(at, length, seed=0, turn=0, height=0.22):
    """A row that starts at `at` and runs to the right."""
    chance, x = random.Random(seed), 0
    with group(at, turn) as whole:
        while x < length - 0.03:
            thick = chance.uniform(0.022, 0.05)
            size = (thick, height * chance.uniform(0.6, 0.72), height * chance.uniform(0.78, 1.1))
            book((x + thick / 2, chance.uniform(-0.012, 0.012), 0), size, chance.choice(BOOK_COLOURS))
            x += thick + 0.002
    return whole


def book_pile(at, count=3, seed=0):
    chance, z = random.Random(seed), 0
    with group(at) as whole:
        for _ in range(count):
            thick = chance.uniform(0.02, 0.04)
            with group((0, 0, z + thick / 2), chance.uniform(-18, 18)):
                book((-0.11, 0, 0), (thick, 0.15, 0.22), chance.choice(BOOK_COLOURS), (0, 90, 0))
            z += thick
    return whole


def _label(words, colour):
    canvas = drawing.Canvas(420, 150, colour).rect(0, 46, 420, 58, "cream")
    canvas.rect(0, 12, 420, 4, "cream").rect(0, 134, 420, 4, "cream")
    return canvas.text(210, 75, words, 36, fit=125)


def tin(at, words="", colour="red", radius=0.04, height=0.11, turn=0):
    with group(at, turn) as whole:
        lathe(ORIGIN, [(0, 0), (radius, 0), (radius, height), (radius * 0.93, height), (radius * 0.93, height - 0.004),
                       (0, height - 0.004)], m.steel(), bevel=0.001, sides=24)
        wrap((0, 0, height * 0.07), radius + 0.0006, height * 0.86, _each_language(_label, words, colour))
    return whole


def jar(at, filling="orange", radius=0.045, height=0.13, words=None):
    """A preserve, filled to the shoulder."""
    with group(at) as whole:
        lathe(ORIGIN, [(0, 0), (radius, 0), (radius, height * 0.8), (radius * 0.8, height * 0.9)],
              m.plastic(filling, 0.12), bevel=0.012, sides=24)
        cylinder((0, 0, height * 0.88), radius * 0.86, height * 0.12, m.brass(), sides=24)
        label = _each_language(lambda word: drawing.Canvas(160, 90, "cream").text(
            80, 45, word, 34, font=drawing.TYPED, fit=140), words or "1979")
        wrap((0, 0, height * 0.25), radius + 0.0006, height * 0.32, label, degrees=95)
    return whole


def bottle(at, colour="#2c4a26", height=0.28, radius=0.038):
    with group(at) as whole:
        lathe(ORIGIN, [(0, 0), (radius, 0), (radius, height * 0.62), (radius * 0.34, height * 0.76),
                       (radius * 0.32, height * 0.96)], m.plastic(colour, 0.1), bevel=0.02, sides=24)
        cylinder((0, 0, height * 0.94), radius * 0.38, height * 0.06, m.brass(), sides=16)
        wrap((0, 0, height * 0.18), radius + 0.0006, height * 0.3, _label("", "mustard"), degrees=200)
    return whole


def mug(at, colour="cream", turn=0, rim="navy"):
    with group(at, turn) as whole:
        lathe(ORIGIN, [(0, 0), (0.038, 0), (0.041, 0.088), (0.037, 0.088), (0.035, 0.01)], m.enamel(colour, 0.4))
        cylinder(ORIGIN, 0.0355, 0.04, m.plastic("#2a170b", 0.15))
        ring((0, 0, 0.088), 0.039, 0.0026, m.enamel(rim))
        tube([(0.039, 0, 0.072), (0.07, 0, 0.074), (0.066, 0, 0.026), (0.038, 0, 0.02)], 0.005, m.enamel(colour), 0.02)
    return whole


def crate(at, size=(0.6, 0.42, 0.4), words=None, turn=0, lid=True):
    width, depth, height = size
    with group(at, turn) as whole:
        for z in np.linspace(0, height, 3, endpoint=False):
            for side in (-1, 1):
                block((0, side * (depth / 2 - 0.008), z), (width, 0.016, height / 3 - 0.005), m.pine())
                block((side * (width / 2 - 0.008), 0, z), (0.016, depth - 0.032, height / 3 - 0.005), m.pine())
        for x, y in rectangle(width - 0.05, depth + 0.014):
            block((x, y, 0), (0.055, 0.016, height), m.pine())
        for y in (-depth / 3, 0, depth / 3):
            block((0, y, height if lid else 0), (width, depth / 3 - 0.005, 0.016), m.pine())
        if words:
            text((0, -depth / 2, height / 2), words, min(height * 0.2, width * 0.12), "ink", wear=0.35)
    return whole


def carton(at, size=(0.4, 0.3, 0.28), words=None, turn=0):
    with group(at, turn) as whole:
        block(ORIGIN, size, m.paint("#a07d50", 0.3, 0.75, "#c4a677"), 0.005)
        block((0, 0, size[2] - 0.05), (0.05, size[1] + 0.002, 0.051), m.plastic("#7d5a30", 0.4))
        if words:
            text((0, -size[1] / 2, size[2] * 0.42), words, size[0] * 0.13, "ink", wear=0.3)
    return whole


def drum(at, colour="olive", radius=0.28, height=0.86, words=None, turn=0):
    material = m.paint(colour, 0.8, under="rust")
    with group(at, turn) as whole:
        cylinder(ORIGIN, radius, height - 0.015, material)
        for share in (0.015, 0.33, 0.66, 0.985):
            ring((0, 0, height * share), radius - 0.002, 0.012, material)
        cylinder((radius * 0.55, 0, height - 0.015), 0.03, 0.014, m.steel(), sides=6)
        if words:
            wrap((0, 0, height * 0.42), radius + 0.001, height * 0.15, degrees=90,
                 picture=_each_language(lambda word: drawing.lettering(word, wear=0.3), words))
    return whole


def bucket(at, material=None):
    with group(at) as whole:
        lathe(ORIGIN, [(0, 0), (0.1, 0), (0.14, 0.26), (0.135, 0.26), (0.097, 0.01), (0, 0.01)], material or m.steel())
        ring((0, 0, 0.26), 0.139, 0.006, material or m.steel())
        tube([(0.145 * math.cos(a), -0.15 * math.sin(a), 0.24 - 0.08 * math.sin(a))
              for a in np.linspace(0, math.pi, 14)], 0.003, m.iron(), sides=6)
    return whole


def extinguisher(at):
    with group(at) as whole:
        lathe(ORIGIN, [(0, 0), (0.075, 0), (0.075, 0.44), (0.02, 0.5), (0.02, 0.52)], m.enamel("red", 0.5), bevel=0.04)
        cylinder((0, 0, 0.5), 0.026, 0.05, m.brass())
        box((-0.035, 0, 0.57), (0.12, 0.02, 0.01), m.steel(), turn=(0, 15, 0))
        tube([(0.02, 0, 0.53), (0.11, 0, 0.53), (0.095, -0.02, 0.16)], 0.009, m.plastic(roughness=0.6))
        wrap((0, 0, 0.18), 0.076, 0.16, drawing.notice("CO₂", "1\n2\n3", "ink"), degrees=90)
    return whole


def table(at, size=(1.2, 0.7, 0.75), material=None, turn=0):
    """`.top` is a group on its surface."""
    width, depth, height = size
    material = material or m.wood()
    with group(at, turn) as whole:
        box((0, 0, height - 0.016), (width, depth, 0.032), material, 0.008)
        box((0, 0, height - 0.07), (width - 0.1, depth - 0.1, 0.08), material)
        for x, y in rectangle(width - 0.14, depth - 0.14):
            rod((x * 1.04, y * 1.04, 0), (x, y, height - 0.04), 0.014, material, tip=0.026)
        whole.top = group((0, 0, height))
    return whole


def chair(at, turn=0, colour="teal"):
    """Tubular steel and plywood."""
    with group(at, turn) as whole:
        for x in (-0.19, 0.19):
            tube([(x, -0.21, 0), (x, -0.18, 0.43), (x, 0.18, 0.43), (x, 0.24, 0.84)], 0.011, m.paint(colour, 0.7), 0.05)
            rod((x, 0.25, 0), (x, 0.15, 0.43), 0.011, m.paint(colour, 0.7))
        box((0, -0.01, 0.45), (0.41, 0.39, 0.016), m.wood("#9a6a3a"), 0.007)
        box((0, 0.208, 0.75), (0.43, 0.014, 0.17), m.wood("#9a6a3a"), 0.006, (-8, 0, 0))
    return whole


def drawer(at, size, material, handle=None):
    """An open-topped (width, depth, height) drawer, its front centred on `at`; `.move(y=-0.2)` pulls it out."""
    width, depth, height = size
    with group(at) as whole:
        box((0, 0, 0), (width, 0.018, height), material)
        box((0, depth / 2, 0.012 - height / 2), (width - 0.03, depth, 0.006), m.pine())
        for side in (-1, 1):
            box((side * (width / 2 - 0.018), depth / 2, -0.003), (0.01, depth, height - 0.02), m.pine())
        tube([(-0.045, 0, 0), (-0.045, -0.035, 0), (0.045, -0.035, 0), (0.045, 0, 0)], 0.005, handle or m.brass(),
             0.015)
        whole.inside = group((0, depth / 2, 0.015 - height / 2))
    return whole


def curtain(at, width, height, material, folds=7, depth=0.035, turn=0):
    """Hangs down from `at`."""
    def shape(u, v):
        wave = math.sin((u + 0.03 * math.sin(u * 11 + v * 2)) * folds * 2 * math.pi)
        return (u - 0.5) * width, depth * wave * (1 - 0.45 * v), (v - 1) * height

    return surface(shape, material, at, turn, (folds * 10, 8), (width * 1.4, height))


def sack(at, size=(0.5, 0.32, 0.16), turn=0, colour="#8f7d58"):
    return cushion((at[0], at[1], at[2] + size[2] / 2), size, m.fabric(colour, weave=0.9), turn, puff=0.35)


def papers(at, count=3, seed=0, width=0.18):
    """Loose typed sheets on a table or a floor."""
    chance = random.Random(seed)
    with group(at) as whole:
        for index in range(count):
            page = drawing.Canvas(210, 290, "cream")
            for y in range(40, 260, 13):
                page.rect(24, y, chance.uniform(90, 162), 3, "ink", alpha=0.5)
            sheet((chance.uniform(-0.05, 0.05), chance.uniform(-0.04, 0.04), index * 0.0012), width,
                  drawing.aged(page, seed=index), (FLAT[0], 0, chance.uniform(-30, 30)), curl=0.002)
    return whole
