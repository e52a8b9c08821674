"""Textures as Blender images. Looking a picture up costs far less than computing noise for every ray."""
import functools
import hashlib
from pathlib import Path

import bpy
import numpy as np
from PIL import Image

from paths import WORK
from .drawing import clouds

SHAPE = (1024, 1024)


def _stains():
    """Broad blotches, ragged chips and vertical runs."""
    fields = (clouds(SHAPE, 1.35, 1), clouds(SHAPE, 1.05, 2, lowest=9), clouds(SHAPE, 1.25, 3, (1, 12), lowest=10))
    return 0.5 + 0.15 * np.dstack(fields)


def _structure():
    """Wood grain, a weave, and cracks with pores."""
    down, across = np.mgrid[:SHAPE[0], :SHAPE[1]] / SHAPE[0]
    rings = (down * 34 + 1.5 * clouds(SHAPE, 2.6, 4, (3.5, 1), lowest=4)) % 1
    fibres = clouds(SHAPE, 0.7, 5, (30, 1), lowest=20)
    grain = 0.62 - 0.3 * rings ** 2.5 + 0.085 * fibres + 0.08 * clouds(SHAPE, 1.6, 6, (8, 1), lowest=5)
    threads = np.sin(across * 256 * np.pi) * np.sin(down * 256 * np.pi)
    weave = 0.5 + 0.17 * threads + 0.08 * (clouds(SHAPE, 0.4, 7, (20, 1)) + clouds(SHAPE, 0.4, 8, (1, 20)))
    fault = clouds(SHAPE, 1.9, 9)
    distance = np.abs(fault) / (np.hypot(*np.gradient(fault)) + 1e-6)
    cracks = np.exp(-distance ** 2 / 0.5) * np.clip(clouds(SHAPE, 2.2, 10) - 0.35, 0, 1)
    pores = np.clip(clouds(SHAPE, 1.5, 11, lowest=200) - 2.9, 0, 0.7)
    return np.dstack((grain, weave, 1 - cracks - pores))


def _cached(key, make):
    path = WORK / "textures" / f"{hashlib.sha1(key).hexdigest()}.png"
    if not path.exists():
        path.parent.mkdir(parents=True, exist_ok=True)
        make().save(path, compress_level=1)
    return bpy.data.images.load(str(path), check_existing=True)


@functools.cache
def tiling(name):
    make = {"stains": _stains, "structure": _structure}[name]
    image = _cached(name.encode() + Path(__file__).read_bytes(),
                    lambda: Image.fromarray((np.clip(make(), 0, 1) * 255).astype(np.uint8)))
    image.colorspace_settings.name = "Non-Color"
    return image


def picture(image):
    return _cached(image.tobytes() + str(image.size).encode(), lambda: image)
