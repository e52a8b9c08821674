"""The model: a tree of things that can be moved, hidden and put back, mirrored into Blender before each picture."""
import math
from collections import namedtuple

import bpy
import numpy as np
from mathutils import Euler, Matrix, Vector

WARM, WHITE, COOL = (1.0, 0.68, 0.38), (1.0, 0.9, 0.76), (0.5, 0.72, 1.0)

Pose = namedtuple("Pose", "matrix visible material watts")

everything = []
_open_groups = []


def rotation(turn):
    """Degrees about z, or about (x, y, z)."""
    angles = (0, 0, turn) if isinstance(turn, (int, float)) else turn
    return Euler([math.radians(angle) for angle in angles]).to_matrix().to_4x4()


class Thing:
    """A mesh, a light or a group. What is made inside `with thing:` belongs to it and is placed relative to it."""

    def __init__(self, at=(0, 0, 0), turn=0, scale=1, data=None, points=None, material=None):
        factors = (scale,) * 3 if isinstance(scale, (int, float)) else scale
        self.local = Matrix.Translation(at) @ rotation(turn) @ Matrix.Diagonal((*factors, 1))
        self.hidden, self.material, self.watts, self.language = False, material, None, None
        self.points, self.children, self.applied = points, [], None
        self.parent = _open_groups[-1] if _open_groups else None
        if self.parent:
            self.parent.children.append(self)
        self.object = bpy.data.objects.new("thing", data) if data else None
        if self.object:
            bpy.context.scene.collection.objects.link(self.object)
        everything.append(self)

    def __enter__(self):
        _open_groups.append(self)
        return self

    def __exit__(self, *_):
        _open_groups.pop()

    def hide(self):
        self.hidden = True
        return self

    def show(self):
        self.hidden = False
        return self

    def move(self, x=0, y=0, z=0):
        """Along the axes of the group that it belongs to."""
        self.local = Matrix.Translation((x, y, z)) @ self.local
        return self

    def turn(self, x=0, y=0, z=0):
        """Degrees about its own origin and axes. Seen from the front, +y is clockwise."""
        self.local = self.local @ rotation((x, y, z))
        return self

    def paint(self, material):
        for leaf in self.leaves():
            if leaf.material:
                leaf.material = material
        return self

    def power(self, watts):
        """Sets every light in it."""
        for leaf in self.leaves():
            if leaf.watts is not None:
                leaf.watts = watts
        return self

    def shadowless(self):
        for leaf in self.leaves():
            leaf.object.visible_shadow = False
        return self

    def leaves(self):
        if self.object:
            yield self
        for child in self.children:
            yield from child.leaves()

    @property
    def matrix(self):
        return self.parent.matrix @ self.local if self.parent else self.local

    def point(self, x=0, y=0, z=0):
        """A point given in its own axes, in the world."""
        return self.matrix @ Vector((x, y, z))

    def world_points(self):
        """The vertices of its meshes, without those of members that are hidden within it."""
        clouds = [child.world_points() for child in self.children if not child.hidden]
        if self.points is not None:
            clouds.append(transformed(self.points, self.matrix))
        return np.vstack(clouds) if clouds else np.zeros((0, 3))


def transformed(points, matrix):
    matrix = np.array(matrix)
    return points @ matrix[:3, :3].T + matrix[:3, 3]


def group(at=(0, 0, 0), turn=0, scale=1):
    return Thing(at, turn, scale)


def bilingual(make, content):
    """make(content), or for a pair (English, German) a group of both, each seen in its own language only."""
    if not isinstance(content, tuple):
        return make(content)
    with group() as both:
        for language, version in zip(("en", "de"), content):
            make(version).language = language
    return both


def _light(kind, at, watts, colour, towards=None):
    data = bpy.data.lights.new("light", kind)
    data.color = colour
    light = Thing(at, data=data)
    light.watts = watts
    light.object.visible_camera = False
    if towards is not None:
        light.local = light.local @ (Vector(towards) - Vector(at)).to_track_quat("-Z", "Y").to_matrix().to_4x4()
    return light


def lamp(at, watts, colour=WARM, radius=0.05):
    light = _light("POINT", at, watts, colour)
    light.object.data.shadow_soft_size = radius
    return light


def spot(at, towards, watts, colour=WARM, angle=90, blend=0.5, radius=0.04):
    light = _light("SPOT", at, watts, colour, towards)
    data = light.object.data
    data.spot_size, data.spot_blend, data.shadow_soft_size = math.radians(angle), blend, radius
    return light


def softbox(at, towards, watts, colour=COOL, size=1.0):
    light = _light("AREA", at, watts, colour, towards)
    light.object.data.size = size
    return light


def sun(direction, strength, colour=WHITE):
    """`direction` points at it."""
    light = _light("SUN", direction, strength, colour, (0, 0, 0))
    light.object.data.angle = math.radians(1.2)
    return light


def remember():
    return [(thing.local, thing.hidden, thing.material, thing.watts) for thing in everything]


def restore(memory):
    """Back to what remember() saw; things made since are removed."""
    for thing in everything[len(memory):]:
        if thing.parent:
            thing.parent.children.remove(thing)
    bpy.data.batch_remove([thing.object for thing in everything[len(memory):] if thing.object])
    del everything[len(memory):]
    for thing, state in zip(everything, memory):
        thing.local, thing.hidden, thing.material, thing.watts = state


def poses(language="en"):
    """Where every mesh and light is, and how it looks, at this moment."""
    placed, result = {None: (Matrix(), True)}, {}
    for thing in everything:
        matrix, visible = placed[thing.parent]
        visible = visible and not thing.hidden and thing.language in (None, language) and thing.watts != 0
        placed[thing] = (matrix @ thing.local, visible)
        if thing.object:
            result[thing] = Pose(*placed[thing], thing.material, thing.watts)
    return result


def differences(before, after):
    """The visible (thing, pose) pairs that only one of two moments has."""
    return [(thing, pose) for one, other in ((before, after), (after, before))
            for thing, pose in one.items() if pose.visible and other.get(thing) != pose]


def apply(moment):
    for thing, pose in moment.items():
        if pose == thing.applied:
            continue
        thing.object.matrix_world, thing.object.hide_render = pose.matrix, not pose.visible
        if pose.watts is not None:
            thing.object.data.energy = pose.watts
        elif thing.object.data.materials[0] != pose.material:
            thing.object.data.materials[0] = pose.material
        thing.applied = pose
