"""Pictures of buttons and panels. Sizes are content units."""
from dataclasses import dataclass
from typing import Callable

import cairo

from interface.icons import box, draw_icon
from interface.theme import rgba

VARIANTS = {"": 1, "@2x": 2, "@4x": 4}
ROUND_BUTTON = 36


@dataclass(frozen=True)
class Style:
    """The colours of a control: its face, its outline and whatever stands on it."""
    face: list
    edge: list
    mark: list


STYLES = {
    "plain": Style(rgba("panel"), rgba("line"), rgba("cream")),
    "glass": Style(rgba("ink", 0.78), rgba("cream", 0.38), rgba("cream")),
    "well": Style(rgba("ink"), rgba("line"), rgba("muted")),
    "primary": Style(rgba("mustard"), rgba("mustard"), rgba("ink")),
    "chosen": Style(rgba("teal"), rgba("teal"), rgba("cream")),
    "danger": Style(rgba("rust"), rgba("rust"), rgba("cream")),
    "disabled": Style(rgba("panel", 0.6), rgba("line", 0.6), rgba("muted", 0.45)),
    "pressed": Style(rgba("cream"), rgba("cream"), rgba("ink")),
}


@dataclass(frozen=True)
class Picture:
    """A size and a function that paints it on a cairo context."""
    width: int
    height: int
    paint: Callable

    def render(self, scale):
        surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, round(self.width * scale), round(self.height * scale))
        context = cairo.Context(surface)
        context.scale(scale, scale)
        self.paint(context)
        return surface

    def save(self, path):
        """Writes the PNG file and its @2x and @4x variants."""
        path.parent.mkdir(parents=True, exist_ok=True)
        for suffix, scale in VARIANTS.items():
            self.render(scale).write_to_png(str(path.with_stem(path.stem + suffix)))


def fill_and_stroke(context, face, edge, line_width=1):
    context.set_source_rgba(*face)
    context.fill_preserve()
    context.set_source_rgba(*edge)
    context.set_line_width(line_width)
    context.stroke()


def draw_plate(context, left, top, width, height, radius, style="plain"):
    box(context, left + 0.5, top + 0.5, width - 1, height - 1, min(radius, (height - 1) / 2))
    fill_and_stroke(context, STYLES[style].face, STYLES[style].edge)


def icon(name, size=24, colour="cream", alpha=1):
    return Picture(size, size, lambda context: draw_icon(context, name, size / 2, size / 2, size, rgba(colour, alpha)))


def plate(width, height, style="plain", radius=6, icon_name=None):
    """A panel or the face of a button, with an icon at its left end if one is named."""
    def paint(context):
        draw_plate(context, 0, 0, width, height, radius, style)
        if icon_name:
            draw_icon(context, icon_name, height * 0.6, height / 2, height * 0.55, STYLES[style].mark)
    return Picture(width, height, paint)


def round_button(icon_name, style="glass", size=ROUND_BUTTON):
    """A disc with an icon. The picture, and so the touch area, is a little larger than the disc."""
    def paint(context):
        draw_plate(context, 3, 3, size - 6, size - 6, size, style)
        draw_icon(context, icon_name, size / 2, size / 2, size / 2, STYLES[style].mark)
    return Picture(size, size, paint)


def switch(is_on):
    def paint(context):
        draw_plate(context, 2, 4, 40, 22, 11, "chosen" if is_on else "well")
        context.set_source_rgba(*rgba("cream" if is_on else "muted"))
        box(context, 23 if is_on else 5, 7, 16, 16, 8)
        context.fill()
    return Picture(44, 30, paint)
