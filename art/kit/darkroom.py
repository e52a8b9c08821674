"""From traced passes to a picture. Debian's Blender has no denoiser, so light is smoothed here, apart from texture."""
import ctypes
import functools
import struct
import subprocess
from pathlib import Path

import numpy as np
from PIL import Image
from scipy import ndimage

from paths import WORK
from .drawing import from_colours

PASSES = {"Combined": "RGBA", "DiffDir": "RGB", "DiffInd": "RGB", "DiffCol": "RGB", "Emit": "RGB", "AO": "R",
          "Denoising Normal": "XYZ", "Denoising Albedo": "RGB", "Denoising Depth": "Z"}
LUMA = np.array((0.25, 0.6, 0.15), np.float32)


def read_passes(path):
    """An uncompressed 32-bit multilayer EXR as {pass: array of (channel, row, column)}."""
    data, offset, header = path.read_bytes(), 8, {}
    while data[offset]:
        name, kind, _ = data[offset:offset + 600].split(b"\0", 2)
        offset += len(name) + len(kind) + 6
        size = struct.unpack_from("<i", data, offset - 4)[0]
        header[name], offset = data[offset:offset + size], offset + size
    names, rest = [], header[b"channels"]
    while rest[0]:
        name, rest = rest.split(b"\0", 1)
        names.append(name.decode().split(".", 1)[1])
        rest = rest[16:]
    left, top, right, bottom = struct.unpack("<4i", header[b"dataWindow"])
    width, height = right - left + 1, bottom - top + 1
    lines = np.frombuffer(data[offset + 1 + 8 * height:], np.float32).reshape(height, -1)[:, 2:]
    planes = lines.reshape(height, len(names), width)
    return {name: np.nan_to_num(np.stack([planes[:, names.index(f"{name}.{channel}")] for channel in channels]))
            for name, channels in PASSES.items()}


@functools.cache
def _filter():
    source, library = Path(__file__).with_name("smooth.c"), WORK / "smooth.so"
    if not library.exists() or library.stat().st_mtime < source.stat().st_mtime:
        subprocess.run(["cc", "-O3", "-march=native", "-fno-trapping-math", "-shared", "-fPIC", source, "-o", library],
                       check=True)
    function = ctypes.CDLL(str(library)).smooth
    function.argtypes = [np.ctypeslib.ndpointer(np.float32, flags="C")] * 3 + [ctypes.c_int] * 4
    return function


def _luma(planes):
    return np.einsum("c,cyx->yx", LUMA, planes)


def _smoothed(light, shape, depth, floor, tolerances):
    """Each round reaches twice as far, and stops at smaller steps in brightness."""
    light = np.ascontiguousarray(light, np.float32)
    for index, tolerance in enumerate(tolerances):
        step = 2 ** index
        luma = _luma(light) if index else ndimage.uniform_filter(_luma(light), 3)  # raw pixels are too noisy to guide
        brightness = np.log(np.maximum(luma, 0) + floor) / tolerance
        guide = np.concatenate((shape, [depth / step, brightness]), dtype=np.float32)
        result = np.empty_like(light)
        _filter()(light, guide, result, *guide.shape, step)
        light = result
    return light


def _despeckled(light, limit):
    """Single pixels far brighter than all their neighbours are noise."""
    luma = _luma(light)
    around = np.pad(luma, 1, "edge")
    height, width = luma.shape
    brightest = functools.reduce(np.maximum, (around[y:y + height, x:x + width]
                                              for y in range(3) for x in range(3) if (y, x) != (1, 1)))
    return light * np.clip((brightest * limit + 1e-4) / (np.abs(luma) + 1e-6), 0, 1)


def denoise(passes, ambient):
    """Linear light. `ambient` is an even fill, as a share of the exposure's white, that creases and corners miss."""
    texture, albedo, normal = passes["DiffCol"], np.clip(passes["Denoising Albedo"], 0, 1), passes["Denoising Normal"]
    depth = np.log(np.clip(passes["Denoising Depth"][0], 0.01, 100)) / 0.02
    floor = 0.25 * float(np.median(_luma(passes["DiffDir"] + passes["DiffInd"]))) + 0.004
    shine = passes["Combined"][:3] - passes["Emit"] - (passes["DiffDir"] + passes["DiffInd"]) * texture
    direct = _smoothed(_despeckled(passes["DiffDir"], 1.1), normal / 0.22, depth, floor, (0.6, 0.33, 0.13))
    bounced = _smoothed(_despeckled(passes["DiffInd"], 1.0), normal / 0.45, depth, floor, (4, 1.2, 0.5, 0.25))
    openness = _smoothed(passes["AO"].repeat(3, 0), normal / 0.45, depth, 0.3, (1.5, 0.35, 0.12))[0]
    guide = np.concatenate((normal / 0.2, np.sqrt(albedo) / 0.12))
    shine = _smoothed(_despeckled(shine, 1.2), guide, depth, floor * 0.3, (0.9, 0.55, 0.2))
    grime = 1 - (1 - np.clip(openness, 0, 1)) * np.array((0.36, 0.42, 0.5), np.float32)[:, None, None]
    fill = np.array(ambient, np.float32)[:, None, None] * albedo * openness ** 2 * (0.85 + 0.15 * normal[1])
    return (direct + bounced) * texture * grime + np.maximum(shine, 0) + fill + passes["Emit"]


def metered(passes):
    """The exposure at which a picture is well lit. Pale subjects are allowed to come out paler."""
    height, width = passes["AO"].shape[1:]
    middle = (slice(height // 10, -height // 10, 4), slice(width // 8, -width // 8, 4))
    luma = np.abs(ndimage.uniform_filter(_luma(passes["Combined"][:3]), 5)[middle])
    paleness = np.clip(np.mean(_luma(passes["Denoising Albedo"])[middle]) / 0.17, 0.55, 4) ** 0.6
    wanted = 0.11 * paleness / (np.mean(np.sqrt(luma)) ** 2 + 1e-5)
    return float(np.clip(min(wanted, 0.8 / (np.percentile(luma, 92) + 1e-5)), 0.05, 20))


def _bloom(light):
    height, width = light.shape[1:]
    small = np.clip(light[:, ::3, ::3] - 0.9, 0, 4)
    halo = sum(ndimage.gaussian_filter(small, (0, sigma, sigma)) * gain
               for sigma, gain in ((width / 500, 0.1), (width / 90, 0.2)))
    return np.stack([np.asarray(Image.fromarray(plane).resize((width, height), Image.BILINEAR)) for plane in halo])


def develop(light, whole=True):
    """Exposed light as screen colours, (row, column, channel) of 0..1. A whole frame gets bloom and darker corners."""
    if whole:
        down, across = np.ogrid[-1:1:light.shape[1] * 1j, -1:1:light.shape[2] * 1j]
        light = (light + _bloom(light)) * (1 - 0.24 * (across ** 2 + 0.7 * down ** 2) ** 1.4).astype(np.float32)
    light = np.maximum(light * 0.94 + _luma(light) * 0.06, 0)
    toned = light * (1.9 * light + 0.33) / (light * (1.85 * light + 1.1) + 0.36)
    toned = np.clip(toned + np.array((0.0012, 0.0022, 0.0027), np.float32)[:, None, None], 0, 1)
    return np.moveaxis(np.where(toned < 0.0031, toned * 12.92, 1.055 * toned ** (1 / 2.4) - 0.055), 0, 2)


def change_mask(before, after, scale):
    """1 where two pictures differ, fading to 0 a little way off."""
    gap = np.abs(after - before).max(2)
    changed = (ndimage.gaussian_filter(gap, 1.2 * scale) > 0.016).astype(np.float32)
    return np.clip(ndimage.gaussian_filter(changed, 1.2 * scale) * 2.5, 0, 1)


def to_image(colours, alpha=None):
    return from_colours(colours if alpha is None else np.dstack((colours * (alpha[..., None] > 0.002), alpha)))
