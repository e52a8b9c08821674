"""Things to draw on (paper, enamel, a clear overlay) and the media that pens leave on them."""
from contextlib import contextmanager

import cairo
import numpy as np
from PIL import Image
from scipy import ndimage

from clues.pen import CREAM, INK, Pen, rgb

# Pixels to a unit. A sheet of 900 by 600 units about fills a close-up, where a unit is then one pixel of the @2x file.
RESOLUTION = 1.5

# A medium is (how far its lines waver, how much of it misses the surface, the size of its grain).
CLEAN = (0, 0, 1)
PRINT = (0.15, 0.14, 1.2)
PEN = (0.5, 0.16, 5)
RIBBON = (0.2, 0.25, 2)
PAINT = (0.6, 0.26, 3)
CHALK = (0.9, 0.5, 1.1)
CRAYON = (1.5, 0.55, 1.4)


def say(language, english, german):
    return {"en": english, "de": german}[language]


class Sheet:
    """Clear unless given a colour."""

    def __init__(self, width, height, colour=None, seed=1):
        self.width, self.height = width, height
        self.random = np.random.default_rng(seed)
        self.shape = (round(height * RESOLUTION), round(width * RESOLUTION))
        self.y, self.x = np.indices(self.shape, np.float32) / RESOLUTION
        self.colours = np.zeros((*self.shape, 3), np.float32) + np.float32(rgb(colour or "#000000"))
        self.alpha = np.full(self.shape, 1 if colour else 0, np.float32)

    def noise(self, size):
        """Smooth noise of about unit deviation, with blobs `size` units across."""
        cells = self.random.standard_normal((int(self.height / size) + 2, int(self.width / size) + 2), np.float32)
        return np.asarray(Image.fromarray(cells).resize(self.shape[::-1], Image.BICUBIC))

    @contextmanager
    def pen(self, colour=INK, medium=PRINT, opacity=1, blur=0):
        surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, *self.shape[::-1])
        context = cairo.Context(surface)
        context.scale(RESOLUTION, RESOLUTION)
        options = cairo.FontOptions()
        options.set_hint_metrics(cairo.HINT_METRICS_OFF)
        options.set_hint_style(cairo.HINT_STYLE_NONE)
        context.set_font_options(options)
        yield Pen(context, colour)
        layer = np.ndarray((*self.shape, 4), np.uint8, surface.get_data())[..., [2, 1, 0, 3]] / np.float32(255)
        waver, miss, grain = medium
        if waver > 0.3:
            places = [(axis + waver * self.noise(11)) * RESOLUTION for axis in (self.y, self.x)]
            layer = np.dstack([ndimage.map_coordinates(layer[..., band], places, order=1) for band in range(4)])
        if blur:
            layer = ndimage.gaussian_filter(layer, (blur * RESOLUTION, blur * RESOLUTION, 0))
        cover = 1 - miss * np.clip(0.3 + 0.7 * self.noise(grain) + 0.25 * self.noise(40), 0, 1.8)
        self._lay(layer * (opacity * cover)[..., None])

    def paste(self, image, x, y, width, turn=0):
        """Lays an image with its centre at x, y."""
        pixels = round(width * RESOLUTION)
        image = image.resize((pixels, round(pixels * image.height / image.width)), Image.LANCZOS)
        image = image.rotate(-turn, Image.BICUBIC, expand=True)
        layer = Image.new("RGBA", self.shape[::-1])
        layer.paste(image, (round(x * RESOLUTION - image.width / 2), round(y * RESOLUTION - image.height / 2)))
        self._lay(np.asarray(layer.convert("RGBa"), np.float32) / 255)

    def tint(self, amount, colour):
        """Stains what is there, by an amount from 0 to 1 at each pixel."""
        self.colours *= 1 - np.clip(amount, 0, 1)[..., None] * (1 - np.float32(rgb(colour)))

    def age(self, years=1):
        """Fibres, browned edges and foxing."""
        self.tint(0.05 + 0.03 * self.noise(1.2) + 0.015 * self.noise(5), "#70604a")
        self.tint(years * (0.09 + 0.045 * self.noise(130) + 0.02 * self.noise(30)), "#b88a48")
        self.tint(years * np.exp(-self._from_edge() / 20) * (0.4 + 0.1 * self.noise(35)), "#a87638")
        self.tint(years * np.clip(self.noise(7) + 0.6 * self.noise(90) - 2.3, 0, 0.35), "#a06a30")
        return self

    def fold(self, x=None, y=None, depth=0.14, reach=9):
        across = self.x - x if x else self.y - y
        crease, shade = np.exp(-np.abs(across) / 1.1), np.exp(-np.abs(across) / reach) * (0.7 + 0.3 * np.sign(across))
        self.tint(depth * (crease + shade), "#40301c")
        return self

    def mug_ring(self, x, y, radius=62):
        distance = np.hypot(self.x - x, self.y - y) - radius + 0.8 * self.noise(18)
        ring = np.exp(-(distance / 2.8) ** 2) * np.clip(0.35 + 0.22 * self.noise(55), 0, 1)
        self.tint(ring + 0.06 * (distance < 0), "#9a6428")
        return self

    def fray(self, depth=1.2):
        self.alpha *= np.clip(self._from_edge() - depth * (1.5 + 0.7 * self.noise(26) + 0.3 * self.noise(3)), 0, 1)
        return self

    def tear(self, x, keep):
        """Tears from top to bottom and keeps the "left" or "right" part. The two parts of one tear fit together."""
        edge = x + 13 * np.sin(self.y / 41) + 6 * np.sin(self.y / 13.7 + 1) + 2 * np.sin(self.y / 4.3)
        inside = (edge - self.x) * (1 if keep == "left" else -1)
        fibres = np.clip(5 + 1.6 * self.noise(9) - inside, 0, 1)[..., None]
        self.colours += fibres * (np.float32(rgb("#f6efdc")) - self.colours)
        self.alpha *= np.clip(inside + 0.5 * self.noise(2), 0, 1)
        return self

    def chip(self, corner=22):
        """Rounds the corners of an enamel plate and lets rust in at its rim."""
        beyond = [np.maximum(corner - np.minimum(axis, size - axis), 0)
                  for axis, size in ((self.x, self.width), (self.y, self.height))]
        self.alpha *= np.clip(corner - np.hypot(*beyond), 0, 1)
        wear = self.noise(13) + 0.5 * self.noise(4) + 0.7 * self.noise(70) - 0.6 - self._from_edge() / 9
        self.tint(np.clip(wear + 1.2, 0, 1) * 0.5, "#b06a2c")
        self.colours += np.clip(wear * 6, 0, 1)[..., None] * (np.float32(rgb("#33221a")) - self.colours)
        return self

    def image(self):
        bands = np.dstack([self.colours, self.alpha])
        return Image.fromarray((np.clip(bands, 0, 1) * 255).round().astype(np.uint8), "RGBA")

    def _from_edge(self):
        return np.minimum(np.minimum(self.x, self.width - self.x), np.minimum(self.y, self.height - self.y))

    def _lay(self, premultiplied):
        under = self.alpha * (1 - premultiplied[..., 3])
        self.alpha = premultiplied[..., 3] + under
        total = premultiplied[..., :3] + self.colours * under[..., None]
        self.colours = total / np.maximum(self.alpha, 1e-4)[..., None]


def paper(width, height, colour=CREAM, seed=1, ruled=0, squared=0):
    """`ruled` and `squared` are the pitch of faint printed lines."""
    sheet = Sheet(width, height, colour, seed)
    if pitch := ruled or squared:
        with sheet.pen("#5c8fa8", opacity=0.35) as pen:
            for y in range(pitch, height, pitch):
                pen.line([(0, y), (width, y)], 1)
            for x in range(pitch, width if squared else 0, pitch):
                pen.line([(x, 0), (x, height)], 1)
    return sheet


def trimmed(image):
    return image.crop(image.getchannel("A").getbbox())
