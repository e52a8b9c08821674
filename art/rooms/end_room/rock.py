"""Bare rock, as the Penhales' picks left it."""
import math

import numpy as np
from mathutils import Vector, noise

from kit.model import *

ROCK = m.concrete("#71695d", dirt=0.55)
# Half the width and height of what is cut out behind a wall of stones.
HOLLOW = (0.66, 0.4)


def _block(place, centre):
    lean = noise.cell_vector(centre * 9) - Vector((0.5, 0.5, 0.5))
    return 0.13 + 0.14 * lean.y + 0.26 * lean.dot(place - centre)


def _depth(x, z):
    """Tilted beds, broken into blocks that each slope their own way."""
    place = Vector((x * 1.3 + z * 0.4, 0, z * 2.6 - x * 0.6))
    place += noise.noise_vector(place * 1.7) * 0.12
    distances, centres = noise.voronoi(place)
    own, neighbour = (_block(place, centre) for centre in centres[:2])
    joint = math.exp(-((distances[1] - distances[0]) / 0.13) ** 2)
    return own + (neighbour - own) * joint / 2 + 0.035 * joint + 0.03 * noise.fractal(place * 3.5, 0.8, 2, 4)


def rock_face(at, width, height, turn=0, step=0.022, hollows=()):
    """Stands on `at` and lies behind it, so that whatever hangs at y = 0 is clear of it. `hollows` are (x, z)."""
    across, up = np.arange(-width / 2, width / 2, step), np.arange(0, height, step)
    points = np.array([(x, max(_depth(x + at[0] * 3, z), 0.01), z) for z in up for x in across])
    for centre in hollows:
        points[(np.abs(points[:, ::2] - centre) < HOLLOW).all(1), 1] = 0.4
    count = len(across)
    faces = [(corner, corner + 1, corner + count + 1, corner + count)
             for row in range(len(up) - 1) for corner in range(row * count, (row + 1) * count - 1)]
    return mesh(points, faces, ROCK, at, turn, uv=points[:, ::2], crease=180)
