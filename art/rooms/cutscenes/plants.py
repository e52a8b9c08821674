"""Apple trees, grass and flowers. Each is built once as a large mesh and then planted many times."""
import functools
import math
import random

import numpy as np
from mathutils import Vector
from scipy.interpolate import CubicSpline

from kit.materials import Shader, linear
from kit.model import group, mesh
from kit.things import Thing

MIST = "#ffe2a6"
# Half a leaf on each side of its midrib, as (along, across, up).
LEAF = np.array([(0, 0, 0), (0.5, 0, 0.02), (1, 0, -0.12), (0.12, 0.18, 0.06), (0.42, 0.29, 0.1), (0.76, 0.19, 0.03),
                 (0.12, -0.18, 0.06), (0.42, -0.29, 0.1), (0.76, -0.19, 0.03)])
LEAF_FACES = np.array([(0, 1, 4, 3), (1, 2, 5, 4), (0, 6, 7, 1), (1, 7, 8, 2)])
APPLE_PROFILE = ((0.02, -0.72), (0.42, -0.88), (0.8, -0.55), (1, 0), (0.95, 0.45), (0.68, 0.8), (0.3, 0.84),
                 (0.02, 0.62))


def misted(s, shader, reach=125):
    """Finishes a material so that it fades into the morning mist with distance."""
    distance = s.span(s.node("CameraData")["View Distance"], 4, 2004, 0, -2000 / reach)
    clearness = s.node("Math", {0: distance}, operation="EXPONENT")[0]
    seen = s.node("LightPath")["Is Camera Ray"]
    mist = s.node("Emission", {0: linear(MIST), 1: s.span(seen, 0, 1, 0.3, 1.2)})[0]
    return s.finish(s.node("MixShader", {0: clearness, 1: mist, 2: shader})[0])


@functools.cache
def foliage(colour, other, glowing):
    """Every leaf has its own shade, and `glowing` is its colour with the sun behind it."""
    s = Shader()
    own = s.node("NewGeometry")["Random Per Island"]
    patches = s.node("TexNoise", {"Vector": s.node("NewGeometry")["Position"], "Scale": 0.7, "Detail": 1})[0]
    tone = s.mix(s.span(s.plus(patches, own, 0.5), 0.5, 1.05), linear(colour), linear(other))
    through = s.node("BsdfTranslucent", {0: s.shade(linear(glowing), s.span(own, 0, 1, 0.55, 1.1))})[0]
    return misted(s, s.node("MixShader", {0: 0.45, 1: s.solid(tone), 2: through})[0])


@functools.cache
def rough(colour, other, scale):
    s = Shader()
    grain = s.node("TexNoise", {"Vector": s.node("NewGeometry")["Position"], "Scale": scale, "Detail": 3})[0]
    tone = s.mix(s.span(grain, 0.4, 0.65), linear(colour), linear(other))
    return misted(s, s.solid(tone, normal=s.bump(grain, 0.4 / scale)))


@functools.cache
def apple_skin():
    s = Shader()
    blush = s.node("TexNoise", {"Vector": s.node("NewGeometry")["Position"], "Scale": 14, "Detail": 4})[0]
    tone = s.mix(s.span(blush, 0.5, 0.72), linear("#d42f1a"), linear("#e9b23c"))
    glow = s.node("Emission", {0: tone, 1: 0.14})[0]
    return misted(s, s.node("AddShader", {0: s.solid(tone, 0.3), 1: glow})[0])


class Heap:
    """Many small meshes gathered into one."""

    def __init__(self):
        self.points, self.faces, self.count = [], [], 0

    def add(self, copies, faces):
        """`copies` is (copy, point, xyz); all the copies have the same faces."""
        number, size = copies.shape[:2]
        self.faces += (self.count + size * np.arange(number)[:, None, None] + faces).reshape(-1, 4).tolist()
        self.points.append(copies.reshape(-1, 3))
        self.count += number * size

    def add_rings(self, rings, places=((0, 0, 0),)):
        rows, sides = rings.shape[:2]
        faces = [(row * sides + side, row * sides + (side + 1) % sides, (row + 1) * sides + (side + 1) % sides,
                  (row + 1) * sides + side) for row in range(rows - 1) for side in range(sides)]
        self.add(rings.reshape(1, -1, 3) + np.array(places)[:, None], np.array(faces))

    def build(self, material):
        points = np.vstack(self.points)
        return mesh(points, self.faces, material, uv=points[:, :2], crease=180)


def planted(original, at, turn=0, scale=1):
    """Another copy of some meshes, which costs no memory."""
    with group(at, turn, scale) as copy:
        for part in original.leaves():
            Thing(data=part.object.data, points=part.points[:8], material=part.material)
    return copy


def _unit(vectors):
    return vectors / np.linalg.norm(vectors, axis=-1, keepdims=True)


def leaves(places, size, material, chance, facing=(0, 0, 0.7)):
    along = _unit(chance.normal(size=places.shape) + (0, 0, -0.35))
    across = _unit(np.cross(along, chance.normal(size=places.shape) * 0.7 + facing))
    frames = np.stack((along, across, np.cross(along, across)), 1) * chance.uniform(0.7, 1.2, (len(places), 1, 1))
    heap = Heap()
    heap.add(places[:, None] + size * LEAF @ frames, LEAF_FACES)
    return heap.build(material)


def apples(places, radius=0.042, sides=10):
    angles = np.linspace(0, 2 * math.pi, sides, endpoint=False)
    profile = CubicSpline(np.linspace(0, 1, len(APPLE_PROFILE)), APPLE_PROFILE)(np.linspace(0, 1, sides - 2))
    heap = Heap()
    heap.add_rings(radius * np.array([[(r * math.cos(a), r * math.sin(a), z) for a in angles] for r, z in profile]),
                   places)
    return heap.build(apple_skin())


def _grow(wood, twigs, start, heading, length, radius, depth, chance):
    """A crooked bough and all that forks from it. The thin ones arch over under their fruit."""
    path, rings = [Vector(start)], []
    angles = np.linspace(0, 2 * math.pi, 10 if depth < 2 else 4, endpoint=False)
    for step in range(7):
        side = heading.cross(Vector((0.13, 0.99, 0.05))).normalized()
        girth = radius * (1 - 0.05 * step) * (1.45 if depth == step == 0 else 1)
        around = np.outer(np.cos(angles), side) + np.outer(np.sin(angles), heading.cross(side))
        rings.append(np.array(path[-1]) + girth * around)
        lift = (0.1, 0.07, 0, -0.08, -0.16)[depth]
        heading = (heading + Vector(chance.normal(size=3)) * 0.15 + Vector((0, 0, lift))).normalized()
        path.append(path[-1] + heading * length / 6)
    wood.add_rings(np.array(rings))
    if depth >= 3:
        twigs += path[1:]
    if depth == 4:
        return
    forks = (5, 4, 4, 3)[depth]
    for fork in range(forks):
        angle = 2 * math.pi * (fork + chance.uniform(0, 0.6)) / forks
        outward = Vector((math.cos(angle), math.sin(angle),
                          0.1)) if depth == 0 else Vector(_unit(chance.normal(size=3)))
        source = path[5 if depth == 0 else 6 - fork]
        _grow(wood, twigs, source, (heading * 0.85 + outward).normalized(), (1.55, 1.0, 0.68, 0.45)[depth],
              radius * 0.52, depth + 1, chance)


def apple_tree(seed):
    chance, wood, twigs = np.random.default_rng(seed), Heap(), []
    _grow(wood, twigs, (0, 0, -0.05), Vector((0.12, 0, 1)).normalized(), 1.75, 0.17, 0, chance)
    twigs = np.array(twigs)
    spurs = twigs.repeat(10, 0)
    windfalls = chance.normal(size=(26, 3)) * (1.2, 1.2, 0) + (0, 0, 0.07)
    low_first = twigs[np.argsort(twigs[:, 2] + chance.normal(size=len(twigs)) * 0.9)]
    with group() as tree:
        wood.build(rough("#4d3a2a", "#7c7a55", 17))
        leaves(spurs + chance.normal(size=spurs.shape) * 0.085, 0.088, foliage("#3f6a26", "#7d9a33", "#a9c636"), chance)
        apples(np.vstack((low_first[:300] + chance.normal(size=(300, 3)) * 0.07 - (0, 0, 0.1), windfalls)), 0.047)
    return tree.hide()


def _blades(roots, heights, width, chance):
    lean = chance.normal(size=roots.shape) * (0.33, 0.33, 0)
    across = _unit(chance.normal(size=roots.shape) * (1, 1, 0)) * width / 2
    rows = [roots + heights[:, None] * (lean * up ** 2 + (0, 0, up)) + side * across * (1.05 - up ** 2)
            for up in (0, 0.4, 0.75, 1) for side in (-1, 1)]
    heap = Heap()
    heap.add(np.stack(rows, 1), np.array([(0, 1, 3, 2), (2, 3, 5, 4), (4, 5, 7, 6)]))
    return heap, (rows[-1] + rows[-2]) / 2


def _disc(count, radius, chance):
    angles, radii = chance.uniform(0, 2 * math.pi, count), radius * np.sqrt(chance.uniform(size=count))
    return np.column_stack((radii * np.cos(angles), radii * np.sin(angles), np.zeros(count)))


def turf(seed, height, flowers=()):
    """A round patch of grass, 1.4 m across. Flowers are (colour, how many, petal length)."""
    chance = np.random.default_rng(seed)
    grass = foliage("#4f7d2a", "#a3a844", "#b5c840")
    with group() as patch:
        _blades(_disc(1500, 0.7, chance), height * chance.uniform(0.35, 1, 1500) ** 1.5, 0.009, chance)[0].build(grass)
        for colour, count, petal in flowers:
            stalks, tips = _blades(_disc(count, 0.6, chance), height * chance.uniform(0.8, 1.4, count), 0.005, chance)
            stalks.build(grass)
            leaves(tips.repeat(14, 0), petal, foliage(colour, colour, colour), chance)
    return patch.hide()


def plant_at_random(originals, at, scale=1):
    return planted(random.choice(originals), at, random.uniform(0, 360), scale)
