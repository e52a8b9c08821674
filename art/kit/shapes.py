"""Meshes, in metres. Each carries texture coordinates in metres and an "edge" value where paint wears first."""
import functools
import math
import zlib

import bpy
import numpy as np
from mathutils import Vector, geometry

from . import drawing, materials
from .things import Thing, bilingual, group

ORIGIN = (0, 0, 0)
FACING = (90, 0, 0)  # turns a thing that stands up along z to point at the viewer
FLAT = (-90, 0, 0)  # lays an upright sheet or outline on a table, its top edge away from the viewer


def mesh(points, faces, material, at=ORIGIN, turn=0, scale=1, uv=None, edge=None, normals=None, crease=40, exact=False):
    """Any mesh. `uv` is per vertex; unless `exact`, it is shifted so that no two things share their stains."""
    points = np.asarray(points, np.float32)
    data = bpy.data.meshes.new("mesh")
    data.from_pydata(points.tolist(), [], faces)
    data.polygons.foreach_set("use_smooth", [True] * len(faces))
    data.use_auto_smooth, data.auto_smooth_angle = True, math.radians(crease)
    corners = np.fromiter((index for face in faces for index in face), np.int32)
    coordinates = _projected(data, points, corners, material) if uv is None else np.asarray(uv)[corners]
    if not exact:
        seed = zlib.crc32(np.round([*at, *points[0], *points[-1]], 3).tobytes())
        coordinates = coordinates + (seed % 997 / 100, seed % 991 / 100)
    data.uv_layers.new().data.foreach_set("uv", coordinates.astype(np.float32).ravel())
    if edge is not None:
        data.attributes.new("edge", "FLOAT", "POINT").data.foreach_set("value", np.asarray(edge, np.float32))
    if normals is not None:
        data.normals_split_custom_set_from_vertices(normals.tolist())
    data.materials.append(material)
    thing = Thing(at, turn, scale, data, points, material)
    if material.get("clear"):
        thing.object.visible_shadow = thing.object.visible_diffuse = False
    return thing


def _projected(data, points, corners, material):
    """Each face takes the texture along its nearest axis. Grain follows u, so u is the longer side of wood."""
    normals, counts = np.empty(len(data.polygons) * 3, np.float32), np.empty(len(data.polygons), np.int32)
    data.polygons.foreach_get("normal", normals)
    data.polygons.foreach_get("loop_total", counts)
    axes = np.array([(1, 2), (0, 2), (0, 1)])
    extent = np.ptp(points, axis=0)
    if material.get("grained"):
        axes = np.array([(u, v) if extent[u] >= extent[v] else (v, u) for u, v in axes])
    facing = np.repeat(np.abs(normals.reshape(-1, 3)).argmax(1), counts)
    return np.take_along_axis(points[corners], axes[facing], 1)


def _grid(rows, columns):
    return [(row * columns + column, row * columns + column + 1, (row + 1) * columns + column + 1,
             (row + 1) * columns + column) for row in range(rows - 1) for column in range(columns - 1)]


@functools.cache
def _cube_lattice(count):
    """The surface of a cube of count × count × count points: their indices on each axis, and the faces."""
    numbers, faces = {}, []
    for axis in range(3):
        for side in (0, count - 1):
            cells = [tuple(np.roll((side, b, a), axis)) for a in range(count) for b in range(count)]
            ids = [numbers.setdefault(cell, len(numbers)) for cell in cells]
            faces += [[ids[corner] for corner in (quad if side else quad[::-1])] for quad in _grid(count, count)]
    return np.array(list(numbers)), faces


def _rounded(half, radius, insets):
    """A box with round edges, its vertices at the given distances from each side."""
    lattice, faces = _cube_lattice(2 * insets.shape[1])
    steps = np.hstack((insets - half[:, None], (half[:, None] - insets)[:, ::-1]))
    points = steps[np.arange(3), lattice]
    core = np.clip(points, radius - half, half - radius)
    normals = (points - core) / np.linalg.norm(points - core, axis=1, keepdims=True)
    return core + normals * radius, faces, normals, np.minimum(lattice, steps.shape[1] - 1 - lattice)


def box(at, size, material, bevel=0.004, turn=0, wear=0.025):
    """Centred on `at`. `wear` is how far chips (or, on concrete, dirt) reach in from the edges."""
    half = np.abs(np.array(size, float)) / 2
    radius = min(max(bevel, 0.0003), half.min() * 0.96)
    curve = (0, 0.55, 1) if radius < 0.015 else (0, 0.35, 0.6, 0.8, 1)
    insets = np.array([[*(radius * step for step in curve), radius + min(wear, (h - radius) * 0.6)] for h in half])
    points, faces, normals, depth = _rounded(half, radius, insets)
    return mesh(points, faces, material, at, turn, edge=np.sort(depth)[:, 1] < len(curve), normals=normals, crease=180)


def block(at, size, material, bevel=0.004, turn=0, wear=0.025):
    """A box that stands on `at`."""
    return box((at[0], at[1], at[2] + size[2] / 2), size, material, bevel, turn, wear)


def cushion(at, size, material, turn=0, puff=0.25):
    """A soft box, centred on `at`, that bulges across its thinnest side: pillows, sacks, mattresses."""
    half = np.array(size, float) / 2
    radius = min(half.min() * 0.7, 0.05)
    insets = np.array([[0, radius * 0.5, *np.linspace(radius, h * 0.9, 5)] for h in half])
    points, faces, _, _ = _rounded(half, radius, insets)
    thin = half.argmin()
    across = np.delete(points / half, thin, 1)
    creases = 0.05 * np.sin(across[:, 0] * 7 + across[:, 1] * 3 + at[0] * 9) * np.sin(across[:, 1] * 5 + at[1] * 7)
    points[:, thin] *= 1 - puff + (2 * puff + creases) * np.sqrt(np.prod(1 - across ** 2 * 0.98, axis=1))
    return mesh(points, faces, material, at, turn, crease=180)


def _filleted(path, radius, steps):
    """A path with its corners rounded, and for each point whether it lies on a corner."""
    path = [Vector(point) for point in path]
    points, on_corner = [path[0]], [0]
    for before, corner, after in zip(path, path[1:], path[2:]):
        inward, outward = before - corner, after - corner
        if not radius or inward.angle(outward, math.pi) > math.radians(160):
            points.append(corner)
            on_corner.append(0)
            continue
        reach = min(radius, inward.length * 0.4, outward.length * 0.4)
        a, b = inward.normalized() * reach, outward.normalized() * reach
        curve = [corner + a * (1 - t) ** 2 + b * t ** 2 for t in np.linspace(0, 1, steps)]
        points += [corner + a * 1.2, *curve, corner + b * 1.2]
        on_corner += [0, *[1] * steps, 0]
    return np.array(points + [path[-1]]), on_corner + [0]


def _lengths(path):
    return np.r_[0, np.cumsum(np.linalg.norm(np.diff(path, axis=0), axis=1))]


def _skin(rings, along, radius, material, edge=None, **place):
    """A surface through rings of points, the last of each ring lying on its first."""
    rows, columns = rings.shape[:2]
    uv = np.dstack(np.meshgrid(along, np.linspace(0, 2 * math.pi * radius, columns), indexing="ij"))
    across = np.roll(rings[:, :-1], -1, 1) - np.roll(rings[:, :-1], 1, 1)
    normals = np.cross(np.concatenate((across, across[:, :1]), 1), np.gradient(rings, axis=0))
    normals /= np.linalg.norm(normals, axis=2, keepdims=True) + 1e-20
    return mesh(rings.reshape(-1, 3), _grid(rows, columns), material, uv=uv.reshape(-1, 2), crease=180,
                edge=None if edge is None else np.repeat(edge, columns), normals=normals.reshape(-1, 3), **place)


def lathe(at, profile, material, turn=0, scale=1, bevel=0.002, sides=32, flutes=0):
    """(radius, z) points spun about z: out from the axis, up the outside, then in. A large bevel makes curves."""
    profile, edge = _filleted(profile, bevel, 3 if bevel < 0.005 else 6)
    angles = np.linspace(0, 2 * math.pi, (flutes * 4 or sides) + 1)
    radii = np.maximum(profile[:, :1], 1e-5) * (1 + (0.035 * np.cos(angles * flutes) if flutes else 0))
    rings = np.dstack(np.broadcast_arrays(radii * np.cos(angles), radii * np.sin(angles), profile[:, 1:]))
    return _skin(rings, _lengths(profile), radii.max(), material, np.array(edge) * (0.8 if bevel < 0.005 else 0),
                 at=at, turn=turn, scale=scale)


def cylinder(at, radius, height, material, turn=0, bevel=0.002, tip=None, **options):
    """Stands on `at`; with turn=FACING it points at the viewer."""
    profile = [(0, 0), (radius, 0), (radius if tip is None else max(tip, 1e-4), height), (0, height)]
    return lathe(at, profile, material, turn, bevel=bevel, **options)


def rod(start, end, radius, material, tip=None, bevel=0.002, sides=16):
    direction = Vector(end) - Vector(start)
    turn = [math.degrees(angle) for angle in direction.to_track_quat("Z", "Y").to_euler()]
    return cylinder(start, radius, direction.length, material, turn, bevel, tip, sides=sides)


def ball(at, radius, material, scale=1, turn=0):
    profile = [(radius * math.sin(angle), -radius * math.cos(angle)) for angle in np.linspace(0, math.pi, 17)]
    return lathe(at, profile, material, turn, scale, bevel=0, sides=32 if radius > 0.02 else 12)


def ring(at, radius, thickness, material, turn=0, scale=1):
    """A torus that lies flat; with turn=FACING it faces the viewer."""
    angles = np.linspace(-math.pi, math.pi, 13)
    profile = [(radius + thickness * math.cos(angle), thickness * math.sin(angle)) for angle in angles]
    return lathe(at, profile, material, turn, scale, bevel=0, sides=48 if radius > 0.03 else 24)


def tube(path, radius, material, bend=0.08, sides=12):
    """Along a path of points, its corners bent round. The ends are open."""
    path, _ = _filleted(path, bend, 7)
    angles = np.linspace(0, 2 * math.pi, sides + 1)
    tangents = [Vector(tangent).normalized() for tangent in np.gradient(path, axis=0)]
    side, rings = tangents[0].orthogonal(), []
    for point, tangent in zip(path, tangents):
        side = (side - tangent * side.dot(tangent)).normalized()
        rings.append(point + radius * (np.outer(np.cos(angles), side) + np.outer(np.sin(angles), tangent.cross(side))))
    return _skin(np.array(rings), _lengths(path), radius, material)


def circle(radius, centre=(0, 0), sides=32):
    """An outline for extrude()."""
    angles = np.linspace(0, 2 * math.pi, sides, endpoint=False)
    return [(centre[0] + radius * math.cos(angle), centre[1] + radius * math.sin(angle)) for angle in angles]


def rectangle(width, height, centre=(0, 0), corner=0):
    """An outline for extrude(), with round corners if asked."""
    points = []
    for quarter, (x, z) in enumerate(((1, 1), (-1, 1), (-1, -1), (1, -1))):
        for angle in np.radians(np.linspace(0, 90, 7 if corner else 1) + quarter * 90):
            points.append((centre[0] + x * (width / 2 - corner) + corner * math.cos(angle),
                           centre[1] + z * (height / 2 - corner) + corner * math.sin(angle)))
    return points


def _inward(loop, is_hole):
    """A loop wound with the solid on its left, and the mitred direction into the solid at each point."""
    loop = np.array(loop, float)
    following = np.roll(loop, -1, 0)
    if (np.sum(loop[:, 0] * following[:, 1] - loop[:, 1] * following[:, 0]) < 0) != is_hole:
        loop = loop[::-1]
    along = np.roll(loop, -1, 0) - loop
    left = along[:, ::-1] * (-1, 1) / (np.linalg.norm(along, axis=1, keepdims=True) + 1e-12)
    earlier = np.roll(left, 1, 0)
    return loop, (left + earlier) / np.maximum(1 + np.sum(left * earlier, 1, keepdims=True), 0.4)


def extrude(at, outline, depth, material, turn=0, holes=(), bevel=0.002, scale=1):
    """An upright outline of (x, z) points, from `at` to `depth` towards the viewer. turn=FLAT lays it down."""
    loops = [_inward(loop, index > 0) for index, loop in enumerate((outline, *holes))]
    flat, inward = (np.vstack(arrays) for arrays in zip(*loops))
    bevel, count = min(max(bevel, 0.0002), depth / 2), len(flat)
    layers = ((0, 0, 0), (0, depth - bevel, 1), (bevel, depth, 1), (bevel * 1.2, depth, 0))
    points = np.vstack([np.insert(flat + inward * inset, 1, -height, 1) for inset, height, _ in layers])
    cap = geometry.tessellate_polygon([[(*point, 0) for point in loop + into * bevel * 1.2] for loop, into in loops])
    faces, first = [], 0
    for a, b, c in cap:
        a, c = (a, c) if np.cross(flat[b] - flat[a], flat[c] - flat[a]) > 0 else (c, a)
        faces += [(c, b, a), (a + 3 * count, b + 3 * count, c + 3 * count)]
    for loop, _ in loops:
        pairs = [(first + index, first + (index + 1) % len(loop)) for index in range(len(loop))]
        faces += [(a + low, b + low, b + low + count, a + low + count)
                  for a, b in pairs for low in (0, count, 2 * count)]
        first += len(loop)
    edge = np.repeat([worn for _, _, worn in layers], count) * 0.8
    return mesh(points, faces, material, at, turn, scale, edge=edge, crease=32)


def surface(function, material, at=ORIGIN, turn=0, steps=(24, 24), uv_size=None):
    """function(u, v) -> (x, y, z) over 0..1: curtains, blankets, labels. Pictures span it unless `uv_size` is given."""
    uv = np.array([(u, v) for v in np.linspace(0, 1, steps[1] + 1) for u in np.linspace(0, 1, steps[0] + 1)])
    return mesh([function(u, v) for u, v in uv], _grid(steps[1] + 1, steps[0] + 1), material, at, turn,
                uv=uv * (uv_size or 1), crease=180, exact=True)


def sheet(at, width, picture, turn=0, curl=0.0, height=None, **look):
    """A picture (cairo, PIL or Canvas, or an (English, German) pair), upright and centred, just in front of `at`.

    Transparent parts stay clear, so it serves as a decal too. `look` goes to materials.printed().
    """
    def make(version):
        image = drawing.as_image(version)
        tall = height or width * image.height / image.width

        def shape(u, v):
            lift = curl * ((1 - v) ** 3 * (0.3 + 3 * (u - 0.42) ** 2) + 0.1 * (1 + math.sin(u * 6 + v * 4)))
            return (u - 0.5) * width, -0.0005 - lift, (v - 0.5) * tall

        return surface(shape, materials.printed(image, **look), steps=(10, 10) if curl else (1, 1))

    with group(at, turn) as paper:
        bilingual(make, picture)
    return paper


def wrap(at, radius, height, picture, turn=0, degrees=360, **look):
    """A label round a cylinder that stands on `at`, its middle towards the viewer."""
    def shape(u, v):
        angle = math.radians((u - 0.5) * degrees)
        return radius * math.sin(angle), -radius * math.cos(angle), v * height

    with group(at, turn) as label:
        bilingual(lambda image: surface(shape, materials.printed(image, **look), steps=(32, 1)), picture)
    return label


def text(at, words, size, colour="cream", turn=0, font=drawing.SIGN, wear=0.15, **look):
    """Painted lettering, upright and centred; `size` is the font's size in metres. Takes an (English, German) pair."""
    def make(version):
        image = drawing.lettering(version, colour, font, wear)
        return sheet(ORIGIN, size * image.width / drawing.LETTER_SIZE, image, **look)

    with group(at, turn) as letters:
        bilingual(make, words)
    return letters
