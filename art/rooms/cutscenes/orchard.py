"""What lies behind the door. The path runs north from the shelter's entrance, into the morning sun."""
import math
import random

import numpy as np
from mathutils import Vector
from PIL import Image

from clues import both
from clues.sheet import say
from kit.materials import Shader, linear
from kit.model import *
from kit.things import sun
from . import plants
from .handset import walkie_talkie

TO_THE_SUN = Vector((-0.3, 1, 0.3)).normalized()
SKY_RADIUS = 900
BENCH = (1.75, 7.6, 0)
DOORWAY_Y, DOORWAY_RADIUS = -4, 1.0


def _sky_direction(u, v):
    bearing, height = (u - 0.5) * 2 * np.pi, (v * 1.05 - 0.05) * np.pi / 2
    return np.sin(bearing) * np.cos(height), np.cos(bearing) * np.cos(height), np.sin(height)


def _sky_picture():
    v, u = np.mgrid[1:0:512j, 0:1:2048j]
    direction = np.dstack(_sky_direction(u, v))
    up, from_sun = direction[..., 2:], np.arccos(direction @ np.array(TO_THE_SUN))[..., None]

    def blend(under, colour, amount):
        return under + (np.array(drawing.rgb(colour)) - under) * np.clip(amount, 0, 1)

    sky = blend(np.array(drawing.rgb("#5b98d2")), "#ffe0a8", np.exp(-np.maximum(up - 0.06, 0) * 5.5))
    clouds = drawing.clouds(u.shape, 1.55, 4, (3.2, 1), 14)[..., None]
    sky = blend(sky, "#fff0dc", np.clip(clouds - 0.45, 0, 1) * 0.8)
    return Image.fromarray((blend(sky, "#fff3d2", 1.2 * np.exp(-from_sun * 5)) * 255).astype(np.uint8))


def _sky():
    surface(lambda u, v: SKY_RADIUS * np.array(_sky_direction(u, v)), m.printed(_sky_picture(), glow=1.2),
            steps=(48, 24)).shadowless()
    sun(TO_THE_SUN, 13, (1.0, 0.72, 0.42))


def _hills():
    """Ridges as flat as stage scenery, each paler than the one before."""
    for number, (distance, height, colour) in enumerate(((150, 15, "#b4bb88"), (260, 38, "#bac4aa"),
                                                         (420, 78, "#cdd0bf"))):
        s = Shader()
        tone = s.mix(s.span(s.height(), height * 0.1, height * 0.8), linear(plants.MIST), linear(colour, 0.75))
        rough = drawing.clouds((2, 1024), 1.45, number, lowest=6)[0]

        def ridge(u, v):
            bearing = (u - 0.5) * 2 * math.pi
            valley = 1 - 0.62 * math.exp(-(bearing - 0.12 * (number - 1)) ** 2 * 9)
            top = height * (valley + 0.09 * rough[int(u * 1023)])
            return distance * math.sin(bearing), distance * math.cos(bearing), v * top

        surface(ridge, s.finish(s.node("Emission", {0: tone, 1: 1.1})[0]), steps=(1023, 1)).shadowless()


def _path_x(y):
    return 0.55 * math.sin(y * 0.22) * min(1, max(y + 4, 0) / 6)


def _meadow():
    box((0, 0, -0.5), (900, 900, 1), plants.rough("#2f4a1a", "#55702a", 2))
    surface(lambda u, v: (_path_x(v * 64 - 4) + (u - 0.5) * 1.7, v * 64 - 4, 0.006),
            plants.rough("#9a7c50", "#b59a68", 34),
            steps=(1, 90))
    daisies, buttercups, poppies = ("#fffdf2", 16, 0.02), ("#ffd83a", 12, 0.014), ("#e8431f", 3, 0.028)
    long = [plants.turf(1, 0.34, [daisies]), plants.turf(2, 0.3, [buttercups]), plants.turf(3, 0.4, [daisies, poppies]),
            plants.turf(4, 0.26)]
    short = [plants.turf(5, 0.13)]
    for y in np.arange(-3.6, 34, 0.7):
        for x in np.arange(-4 - max(y, 0) * 0.7, 5 + max(y, 0) * 0.7, 0.7):
            at = (x + random.uniform(-0.25, 0.25), y + random.uniform(-0.25, 0.25), 0)
            aside = abs(at[0] - _path_x(at[1]))
            if aside > 0.85:
                mown = aside < 1.45 or math.dist(at, BENCH) < 1.6
                plants.plant_at_random(short if mown else long, at, (1, 1, random.uniform(0.7, 1.25)))


def _trees():
    kinds = [plants.apple_tree(seed) for seed in (3, 8, 12)]
    plants.planted(kinds[0], (-3.3, 5.6, 0), 40, 1.12)
    plants.planted(kinds[1], (4.9, 11, 0), 200, 1.15)
    plants.planted(kinds[2], (4.9, 3.2, 0), 100)
    for y in np.arange(15.5, 75, 6.8):
        for x in (-32, -25, -18, -11.2, -4.6, 4.8, 11.2, 18, 25, 32):
            plants.plant_at_random(kinds, (x + random.uniform(-0.6, 0.6), y + random.uniform(-1, 1), 0),
                                   random.uniform(0.85, 1.08))
    for at in ((-10.5, 6.5, 0), (11, 7, 0)):
        plants.plant_at_random(kinds, at)


def _basket(at, radius=0.24):
    wicker = m.wood("#b98a4a", 0.7)
    with group(at):
        for z in np.linspace(0.02, 0.32, 15):
            ring((0, 0, z), radius * (0.78 + 0.7 * z), 0.012, wicker)
        for angle in np.linspace(0, 2 * math.pi, 18, endpoint=False):
            x, y = radius * math.cos(angle), radius * math.sin(angle)
            rod((x * 0.82, y * 0.82, 0), (x * 1.05, y * 1.05, 0.33), 0.006, wicker)
        turns = np.arange(24)
        reach = radius * 0.84 * np.sqrt(turns / 23)
        plants.apples(np.column_stack((reach * np.cos(turns * 2.4), reach * np.sin(turns * 2.4),
                                       0.41 - 2.2 * reach ** 2)))


def _ladder(at, turn):
    with group(at, (-17, 0, turn)):
        for side in (-1, 1):
            rod((side * 0.32, 0, 0), (side * 0.12, 0, 3.1), 0.026, m.pine())
        for z in np.arange(0.3, 3, 0.3):
            rod((-0.32 + z * 0.065, 0, z), (0.32 - z * 0.065, 0, z), 0.016, m.pine())


def _lifebuoy(at, turn):
    """The Board's one contribution to the reservoir."""
    with group(at, (0, 3, turn)):
        block(ORIGIN, (0.08, 0.08, 1.78), m.paint("white", 0.9))
        props.sign((0, -0.045, 1.58), ("DEEP WATER\nNO DIVING", "TIEFES WASSER\nNICHT SPRINGEN"), (0.62, 0.32),
                   ink="red")
        ring((0, -0.11, 1.02), 0.24, 0.06, m.paint("#e0592a", 0.4), FACING)
        for angle in (45, 135, 225, 315):
            with group((0, -0.11, 1.02), (0, angle, 0)):
                cylinder((0.24, 0, -0.045), 0.064, 0.09, m.paint("white", 0.4))


def _wenna(at):
    """Seated, facing north. She is only ever seen from behind."""
    wool, hair, skin = m.fabric("#d19a2c", weave=0.9), m.fabric("#cfcac0", weave=0.3), m.matt("#d9a585", 0.1)
    with group(at, (-4, 3, 0)):
        lathe(ORIGIN, [(0, 0), (0.22, 0), (0.215, 0.12), (0.175, 0.27), (0.2, 0.44), (0.17, 0.53), (0.05, 0.58),
                       (0, 0.58)],
              wool, scale=(1, 0.66, 1), bevel=0.08)
        for side in (-1, 1):
            ball((side * 0.17, 0, 0.475), 0.062, wool)
            tube([(side * 0.18, 0, 0.48), (side * 0.255, 0.04, 0.22), (side * 0.1, 0.28, 0.2)], 0.054, wool)
            tube([(side * 0.1, 0, 0.07), (side * 0.11, 0.43, 0.08), (side * 0.11, 0.45, -0.16)], 0.078,
                 m.fabric("navy"))
            tube([(side * 0.11, 0.45, -0.1), (side * 0.11, 0.45, -0.42), (side * 0.11, 0.62, -0.42)], 0.06,
                 m.plastic("#2f4a34", 0.4))
        scarf = m.fabric("red", "#e6dbbd", check_size=0.05)
        ring((0, 0, 0.575), 0.066, 0.032, scarf)
        with group((0, 0.015, 0.7), (6, -5, 18)):
            ball((0, 0.012, -0.005), 0.088, skin, (0.86, 1, 1.15))
            ball((0, -0.014, 0.005), 0.094, hair, (0.92, 1, 1.05))
            hat = [(0.235, 0.0), (0.2, 0.022), (0.105, 0.04), (0.092, 0.125), (0, 0.135)]
            lathe((0, 0, 0.01), hat, m.fabric("#e2c583", weave=0.7), bevel=0.03)
            cylinder((0, 0, 0.052), 0.106, 0.03, m.fabric("teal"), tip=0.102)
        for link in range(13):
            ball((0.012 + 0.002 * link + 0.009 * (-1) ** link, -0.085 - 0.055 * min(link / 5, 1), 0.66 - 0.024 * link),
                 0.023 - 0.0007 * link, hair, (0.85, 0.8, 1.35), (0, 28 * (-1) ** link, 0))


def _flask(at):
    with group(at):
        tartan = m.fabric("red", "darkTeal", weave=0.1, check_size=0.05)
        cylinder((0, 0, 0.012), 0.047, 0.2, tartan)
        cylinder(ORIGIN, 0.049, 0.016, m.plastic("cream"))
        lathe((0, 0, 0.21), [(0, 0), (0.049, 0), (0.049, 0.012), (0.03, 0.035), (0.03, 0.05), (0, 0.05)], m.chrome())
        cylinder((0, 0, 0.26), 0.024, 0.02, m.plastic("red"), flutes=12)


def _bench(room):
    oak = m.wood("#9a7c58", 0.7, 0.8)
    with group(BENCH, 12) as room.bench:
        for y in (-0.16, 0, 0.16):
            box((0, y, 0.44), (1.7, 0.15, 0.04), oak, 0.008)
        for x in (-0.68, 0.68):
            box((x, 0, 0.39), (0.07, 0.44, 0.06), oak)
            for y in (-0.16, 0.16):
                block((x, y, 0), (0.07, 0.06, 0.38), oak)
        _wenna((0.4, -0.04, 0.46))
        with group((-0.36, 0, 0.46)) as room.tea:
            _flask((0.2, 0.1, 0))
            room.mugs = [props.mug((-0.06, -0.03, 0), "cream", 200), props.mug((0.07, 0.02, 0), "teal", -25, "cream")]
            for mug in room.mugs:
                with mug:
                    cylinder(ORIGIN, 0.036, 0.074, m.plastic("#a5642a", 0.12))
            walkie_talkie((-0.22, 0.11, 0), 20)
            plants.apples([(0.2, -0.07, 0.035), (0.29, -0.02, 0.035)], sides=28)
            rod((0.2, -0.07, 0.058), (0.206, -0.07, 0.085), 0.0016, m.matt("brown"), bevel=0.0005)


def _meter_face(language):
    face = Canvas(200, 150, "cream", scale=3).text(100, 22, say(language, "KILOWATT HOURS", "KILOWATTSTUNDEN"), 17,
                                                  fit=180)
    face.text(100, 132, say(language, "PAID UP", "BEZAHLT"), 15, "red")
    for place, digit in enumerate("197941"):
        face.rect(13 + place * 29.5, 42, 26, 40, "red" if place == 5 else "ink")
        face.text(26 + place * 29.5, 62, digit, 30, "white", drawing.PLAIN)
    face.rect(30, 100, 140, 9, "ink").rect(34, 103, 132, 3, "grey").rect(90, 102, 20, 5, "red")
    return drawing.aged(face, 0.4)


def _meter(at):
    with group(at) as whole:
        box((0, -0.012, -0.03), (0.34, 0.024, 0.46), m.wood("#8a6a48", 0.8))
        box((0, -0.07, 0), (0.22, 0.11, 0.25), m.plastic("#24201e"), 0.02)
        box((0, -0.06, -0.16), (0.17, 0.07, 0.08), m.plastic("#24201e"), 0.008)
        sheet((0, -0.126, 0.015), 0.17, both(_meter_face))
        extrude((0, -0.125, 0.015), rectangle(0.19, 0.148, corner=0.016), 0.006, m.brass(),
                holes=[rectangle(0.168, 0.126, corner=0.01)])
        for x, colour in ((-0.04, "red"), (0.04, "black")):
            tube([(x, -0.06, -0.19), (x, -0.05, -0.34), (x / 2, -0.015, -0.45), (x / 2, -0.015, -1.5)], 0.009,
                 m.plastic(colour))
        box((0, -0.09, 0.225), (0.42, 0.22, 0.016), m.paint("slate", 0.9), turn=(12, 0, 0))
        plants.apples([(0.05, -0.085, 0.157)], sides=28)
    return whole


def _door_frame(at):
    """The steel ring in which the round door sat, bolted on both faces."""
    steel, inner = m.paint("slate", 0.7, under="rust"), DOORWAY_RADIUS
    with group(at):
        extrude((0, 0.34, 0), circle(inner + 0.24, sides=96), 0.38, steel, holes=[circle(inner, sides=96)], bevel=0.012)
        for angle in range(0, 360, 10):
            with group(turn=(0, angle, 0)):
                box((0, 0.34, inner + 0.058), (0.095, 0.004, 0.075), m.paint("mustard", 0.7), 0.001)
                for y in (-0.06, 0.36):
                    rod((0, y, inner + 0.17), (0, 0.15, inner + 0.17), 0.02, m.steel(), sides=6)


def _entrance(room):
    """The shelter's front, its door swung away inside. Its own south is the orchard's north."""
    concrete, chance = m.concrete("#b9b2a0"), np.random.default_rng(2)
    with group((0, DOORWAY_Y, 0), 180):
        hole = [circle(DOORWAY_RADIUS + 0.02, (0, DOORWAY_RADIUS), 72)]
        extrude((0, 0.2, 0), rectangle(7, 3.4, (0, 1.4)), 0.2, concrete, holes=hole)
        extrude((0, 0.3, 0), rectangle(7, 3.4, (0, 1.4)), 0.09, m.bricks("#3f6f6c", "#2d5456", "#1c2a2a"), holes=hole)
        box((0, 2.3, 2.9), (7, 4, 0.2), concrete)
        box((0, 2.3, 0), (7, 4, 0.06), concrete)
        for at, size in (((0, 4.3, 1.4), (7, 0.2, 3)), ((3.4, 2.3, 1.4), (0.2, 3.9, 3))):
            box(at, size, m.concrete(dado="teal"))
        _door_frame((0, 0, DOORWAY_RADIUS))
        room.meter = _meter((1.52, 0, 1.42))
        stems = [(x + 0.12 * math.sin(z * 4 + x * 5), -0.04, z)
                 for x in (1.95, 2.12, 2.4, 2.75) for z in np.arange(0, 3, 0.02)]
        stems += [(x, -0.04, 1.92 + 0.1 * math.sin(x * 7)) for x in np.arange(1.1, 2.05, 0.006)]
        places = np.repeat(stems, 5, 0)
        plants.leaves(places + chance.normal(size=places.shape) * (0.065, 0.015, 0.065), 0.058,
                      plants.foliage("#3f6c2a", "#93ab3c", "#8fb030"), chance, facing=(0, -2.5, 0))


def orchard():
    random.seed(7)
    room = Room()
    _sky()
    _hills()
    _meadow()
    _trees()
    _bench(room)
    _entrance(room)
    _ladder((-2.5, 4.9, 0), 25)
    _lifebuoy((2.1, 2.9, 0), -20)
    for at in ((-1.55, 4.2, 0), (-1.95, 4.75, 0), (2.95, 7.9, 0)):
        _basket(at)
    return room
