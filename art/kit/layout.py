"""Layout geometry and picture files. Units have their origin in the middle of the screen, y downwards."""
import math
from dataclasses import dataclass

from PIL import Image

WIDTH, HEIGHT = 570, 360
SMALLEST_TOUCH = 24
# Only a very small window shows the plain files.
JPEG = {2: {"quality": 88, "subsampling": 0}, 1: {"quality": 80}}


@dataclass(frozen=True)
class Rect:
    left: float
    top: float
    right: float
    bottom: float

    @staticmethod
    def at(x, y, width, height):
        return Rect(x - width / 2, y - height / 2, x + width / 2, y + height / 2)

    x = property(lambda self: (self.left + self.right) / 2)
    y = property(lambda self: (self.top + self.bottom) / 2)
    width = property(lambda self: self.right - self.left)
    height = property(lambda self: self.bottom - self.top)

    def __bool__(self):
        return bool(self.width > 0 and self.height > 0)

    def __and__(self, other):
        return Rect(max(self.left, other.left), max(self.top, other.top),
                    min(self.right, other.right), min(self.bottom, other.bottom))

    def __or__(self, other):
        if not self or not other:
            return self or other
        return Rect(min(self.left, other.left), min(self.top, other.top),
                    max(self.right, other.right), max(self.bottom, other.bottom))

    def grown(self, margin):
        return Rect(self.left - margin, self.top - margin, self.right + margin, self.bottom + margin)

    def at_least(self, side):
        return Rect.at(self.x, self.y, max(self.width, side), max(self.height, side))

    def whole(self):
        """Widened to whole units, so that it falls on pixels at every scale."""
        return Rect(math.floor(self.left), math.floor(self.top), math.ceil(self.right), math.ceil(self.bottom))

    def pixels(self, scale):
        """Its rows and columns in a whole frame."""
        return (slice(round((self.top + HEIGHT / 2) * scale), round((self.bottom + HEIGHT / 2) * scale)),
                slice(round((self.left + WIDTH / 2) * scale), round((self.right + WIDTH / 2) * scale)))


NOWHERE = Rect(0, 0, 0, 0)
FRAME = Rect.at(0, 0, WIDTH, HEIGHT)
SAFE = Rect.at(0, 0, 480, 320)
# What the head-up display covers on a 4:3 screen; on wider ones it lies further out.
HUD_CORNERS = [Rect(-240, -180, -200, -104), Rect(-240, 140, -200, 180),
               Rect(200, -180, 240, -104), Rect(200, 68, 240, 180)]


def clear_of_corners(x, y, size=32, margin=8):
    """The x of an arrow moved sideways towards the middle, as far as it must be to keep `margin` from the buttons."""
    for corner in HUD_CORNERS:
        if corner.grown(margin) & Rect.at(x, y, size, size):
            x = corner.right + margin + size / 2 if x < 0 else corner.left - margin - size / 2
    return x


def touch_fault(area):
    """Why a player might not be able to press an area, if there is a reason."""
    if not SAFE.grown(-6) & Rect.at(area.x, area.y, 1, 1):
        return "lies outside the central 480 x 320"
    if any(corner & Rect.at(area.x, area.y, 8, 8) for corner in HUD_CORNERS):
        return "lies under a corner button"
    return None


def with_suffix(path, suffix):
    return path.with_name(path.stem + suffix + path.suffix)


def save_picture(image, path, size):
    """Writes the plain file at `size` units and the @2x file beside it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    for scale, suffix in ((2, "@2x"), (1, "")):
        scaled = image.resize((round(size[0]) * scale, round(size[1]) * scale), Image.LANCZOS)
        if path.suffix == ".jpg":
            scaled.convert("RGB").save(with_suffix(path, suffix), optimize=True, **JPEG[scale])
        else:
            scaled.save(with_suffix(path, suffix))
