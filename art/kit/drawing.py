"""Flat pictures: the palette, a small canvas over cairo, and ageing. Needs no Blender."""
import functools
import math
from pathlib import Path

import cairo
import numpy as np
from PIL import Image
from scipy import ndimage

SIGN, PLAIN, TYPED, BOOK = "League Spartan", "Inter", "Courier Prime", "DejaVu Serif"
LETTER_SIZE = 128
PALETTE = {
    "teal": "#356b68", "darkTeal": "#22454a", "mint": "#9dbcab", "red": "#a83c2a", "rust": "#7a3f22",
    "mustard": "#cf9c32", "orange": "#cf6a28", "cream": "#e6dbbd", "white": "#eeebe0", "olive": "#666b3c",
    "green": "#4f7f42", "blue": "#3f6690", "navy": "#25344f", "brown": "#5c3f29", "plum": "#63384a",
    "grey": "#7c807e", "slate": "#464e52", "ink": "#26231f", "black": "#161616",
}


def rgb(colour):
    """A palette name, "#rrggbb" or an (r, g, b) of 0..1, all as seen on a screen."""
    if not isinstance(colour, str):
        return tuple(colour[:3])
    digits = PALETTE.get(colour, colour).lstrip("#")
    return tuple(int(digits[start:start + 2], 16) / 255 for start in (0, 2, 4))


class Canvas:
    """A picture measured in its own units, y downwards; `pen` is the cairo context for anything else."""

    def __init__(self, width, height, background=None, scale=1):
        self.width, self.height = width, height
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, round(width * scale), round(height * scale))
        self.pen = cairo.Context(self.surface)
        self.pen.scale(scale, scale)
        self.pen.set_line_cap(cairo.LINE_CAP_ROUND)
        self.pen.set_line_join(cairo.LINE_JOIN_ROUND)
        if background:
            self.rect(0, 0, width, height, background)

    def _ink(self, colour, line, alpha):
        self.pen.set_source_rgba(*rgb(colour), alpha)
        if line:
            self.pen.set_line_width(line)
            self.pen.stroke()
        else:
            self.pen.fill()
        return self

    def rect(self, x, y, width, height, colour, line=0, alpha=1, corner=0):
        self.pen.new_path()
        for quarter, (across, down) in enumerate(((1, 1), (0, 1), (0, 0), (1, 0))):
            self.pen.arc(x + corner + across * (width - 2 * corner), y + corner + down * (height - 2 * corner), corner,
                         quarter * math.pi / 2, (quarter + 1) * math.pi / 2)
        self.pen.close_path()
        return self._ink(colour, line, alpha)

    def circle(self, x, y, radius, colour, line=0, alpha=1):
        self.pen.new_path()
        self.pen.arc(x, y, radius, 0, 2 * math.pi)
        return self._ink(colour, line, alpha)

    def path(self, points, colour, line=0, alpha=1):
        """Filled, or with `line` an open stroke."""
        self.pen.new_path()
        for point in points:
            self.pen.line_to(*point)
        return self._ink(colour, line, alpha)

    def measure(self, words, size, font=SIGN, bold=True):
        self.pen.select_font_face(font, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD if bold else 0)
        self.pen.set_font_size(size)
        return max(self.pen.text_extents(line).x_advance for line in words.split("\n"))

    def text(self, x, y, words, size, colour="ink", font=SIGN, bold=True, align=0.5, fit=None, leading=1.2, alpha=1):
        """Lines centred on y; `align` 0 starts them at x, 1 ends them there. Shrinks to the width `fit`."""
        width = self.measure(words, size, font, bold)
        if fit and width > fit:
            size *= fit / width
            self.pen.set_font_size(size)
        lines = words.split("\n")
        top = y + self.pen.text_extents("H").height / 2 - (len(lines) - 1) * size * leading / 2
        self.pen.new_path()
        for row, line in enumerate(lines):
            self.pen.move_to(x - self.pen.text_extents(line).x_advance * align, top + row * size * leading)
            self.pen.text_path(line)
        return self._ink(colour, 0, alpha)


def as_image(picture):
    """A Canvas, a cairo surface, a file or a PIL image as an RGBA PIL image."""
    if isinstance(picture, (str, Path)):
        picture = Image.open(picture)
    picture = getattr(picture, "surface", picture)
    if isinstance(picture, cairo.ImageSurface):
        picture.flush()
        size = (picture.get_width(), picture.get_height())
        return Image.frombuffer("RGBA", size, bytes(picture.get_data()), "raw", "BGRa", picture.get_stride(), 1)
    return picture.convert("RGBA")


def from_colours(colours):
    """An array of (row, column, channel) of 0..1 as a PIL image."""
    return Image.fromarray((np.clip(colours, 0, 1) * 255 + 0.5).astype(np.uint8))


def clouds(shape, falloff=1.3, seed=0, stretch=(1, 1), lowest=2):
    """Noise that tiles, of mean 0 and deviation 1. A greater falloff is smoother; `lowest` is cycles per picture."""
    down, across = np.fft.fftfreq(shape[0])[:, None], np.fft.rfftfreq(shape[1])
    frequency = np.hypot(across * stretch[0], down * stretch[1]) * max(shape)
    spectrum = np.fft.rfft2(np.random.default_rng(seed).normal(size=shape)) / np.hypot(frequency, lowest) ** falloff
    field = np.fft.irfft2(spectrum, shape)
    return ((field - field.mean()) / field.std()).astype(np.float32)


def aged(picture, amount=0.5, seed=0):
    """Paper that has hung for years: foxed, and browner towards its edges."""
    pixels = np.array(as_image(picture), np.float32)
    height, width = pixels.shape[:2]
    rows, columns = np.ogrid[:height, :width]
    inset = np.minimum(np.minimum(rows, height - 1 - rows), np.minimum(columns, width - 1 - columns))
    noise = clouds((height, width), 1.25, seed)
    stain = 0.12 * np.clip(noise, 0, 3) + 0.4 * np.exp(-inset / (0.04 * min(height, width))) * (1 + 0.4 * noise)
    pixels[..., :3] *= 1 - amount * np.clip(stain, 0, 1)[..., None] * (0.55, 0.75, 1.0)
    return Image.fromarray(pixels.astype(np.uint8))


def flaked(picture, amount=0.3, seed=0):
    """Paint of which some has come off."""
    pixels = np.array(as_image(picture))
    noise = clouds(pixels.shape[:2], 0.95, seed, lowest=8)
    pixels[..., 3] = pixels[..., 3] * np.clip((noise + 2.8 - 3.6 * amount) * 1.5, 0, 1)
    return Image.fromarray(pixels)


@functools.cache
def lettering(words, colour="cream", font=SIGN, wear=0.0):
    width = Canvas(1, 1).measure(words, LETTER_SIZE, font) + LETTER_SIZE / 4
    canvas = Canvas(width, LETTER_SIZE * 1.2 * (words.count("\n") + 1))
    canvas.text(canvas.width / 2, canvas.height / 2, words, LETTER_SIZE, colour, font)
    return flaked(canvas, wear) if wear else as_image(canvas)


def notice(title, lines="", colour="red", size=(300, 420), paper="cream"):
    """A printed notice: a coloured heading over a few lines."""
    width, height = size
    canvas = Canvas(width, height, paper, scale=2)
    band = height * (0.3 if lines else 1) - 28
    canvas.rect(14, 14, width - 28, band, colour).rect(14, 14, width - 28, height - 28, colour, line=3)
    canvas.text(width / 2, 14 + band / 2, title, band * 0.55 / (title.count("\n") + 1), paper, fit=width - 56)
    if lines:
        room = height - band - 56
        canvas.text(width / 2, 28 + band + room / 2, lines, min(room / 1.5 / (lines.count("\n") + 1), 44),
                    fit=width - 56, leading=1.4)
    return aged(canvas, seed=len(title))


def blot(colour="#241a10", strength=0.6, seed=0, runs=False):
    """A damp patch, or with `runs` the streaks below a leak, to lay on a wall or a floor."""
    down, across = np.mgrid[-1:1:256j, -1:1:256j]
    noise = clouds((256, 256), 1.4, seed, (1, 14) if runs else (1, 1))
    if runs:
        cover = np.clip(noise * 0.35 + 0.3 - down * 0.5, 0, 1) * (1 - across ** 2) ** 2 * (1 - down ** 8)
    else:
        depth = (0.62 - np.hypot(across, down) + noise * 0.1) * 10
        cover = (depth > 0) * (0.55 + 0.45 * np.exp(-np.abs(depth))) * np.clip(4 - 4 * np.hypot(across, down), 0, 1)
    alpha = ndimage.gaussian_filter(cover, 1.2) * strength
    return from_colours(np.dstack((*[np.full_like(alpha, c) for c in rgb(colour)], alpha)))


def arrow(direction):
    """The mark of a way on, 32 units square at two pixels a unit."""
    canvas = Canvas(32, 32, scale=2)
    canvas.circle(16, 16, 11, "#101a1b", alpha=0.5).circle(16, 16, 11, "cream", line=0.8, alpha=0.6)
    canvas.pen.translate(16, 16)
    canvas.pen.rotate(("right", "down", "left", "up").index(direction) * math.pi / 2)
    return as_image(canvas.path([(-1.8, -4.8), (3, 0), (-1.8, 4.8)], "cream", line=2.1))
