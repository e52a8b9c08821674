"""What the television shows, as flat pictures at two pixels a unit."""
import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage

from .television import screen_outline

STATIC_FRAMES = range(1, 10)


def on_tube(pixels):
    """Scan lines, and corners that fall off."""
    height, width = pixels.shape[:2]
    down, across = np.ogrid[-1:1:height * 1j, -1:1:width * 1j]
    lines = 1 - 0.16 * (np.arange(height) % 4 < 2)[:, None]
    shade = lines * (1 - 0.55 * np.clip(across ** 4 + down ** 4, 0, 1.3))
    return Image.fromarray(np.clip(pixels * shade[..., None], 0, 255).astype(np.uint8))


def snow(size, frame, brightness=0.75):
    """Static, with a dark bar that rolls down once in nine frames."""
    width, height = size[0] * 2, size[1] * 2
    grain = max(width / 420, 0.6)
    noise = ndimage.gaussian_filter(np.random.default_rng(frame).normal(size=(height, width)),
                                    (grain * 0.6, grain * 1.3))
    bar = 1 - 0.22 * np.cos(np.pi * (np.arange(height) / height - frame / len(STATIC_FRAMES))) ** 8
    level = (130 + 42 * noise / noise.std()) * bar[:, None] * brightness
    return on_tube(level[..., None] * (0.9, 1.02, 1.08))


def screen_mask(s, tv, area):
    """White where a scene's camera sees the glass, within an area."""
    fine = 8
    corners = [s.place(tv.screen.point(x, 0, z)) for x, z in screen_outline()]
    mask = Image.new("L", (round(area.width * fine), round(area.height * fine)))
    ImageDraw.Draw(mask).polygon([((x - area.left) * fine, (y - area.top) * fine) for x, y in corners], 255)
    return mask.reduce(fine // 2)
