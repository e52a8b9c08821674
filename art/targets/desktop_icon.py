"""The icon of the desktop entry: the shelter's round door, ajar, with the morning behind it."""
import math

import cairo

from interface.icons import box
from interface.theme import rgba
from paths import ART

FOLDER = ART.parent / "packaging"
SIDE = 128


def disc(context, x, radius, colour):
    context.arc(x, 0, radius, 0, math.tau)
    context.set_source_rgba(*rgba(colour))
    context.fill()


def around(count, radius, offset=0):
    angles = (math.tau * (index + offset) / count for index in range(count))
    return [(radius * math.cos(angle), radius * math.sin(angle)) for angle in angles]


def draw_wheel(context):
    context.set_source_rgba(*rgba("cream"))
    context.set_line_width(4.5)
    context.set_line_cap(cairo.LINE_CAP_ROUND)
    context.arc(0, 0, 21, 0, math.tau)
    for end in around(3, 21, 0.25):
        context.move_to(0, 0)
        context.line_to(*end)
    context.stroke()
    disc(context, 0, 7, "cream")
    disc(context, 0, 3.5, "rust")


def draw_door(context):
    disc(context, 0, 42, "ink")
    disc(context, 0, 39.5, "teal")
    for x, y in around(12, 33):
        context.arc(x, y, 2, 0, math.tau)
        context.set_source_rgba(*rgba("panel"))
        context.fill()
    draw_wheel(context)


def build():
    FOLDER.mkdir(exist_ok=True)
    with cairo.SVGSurface(str(FOLDER / "hollowmere.svg"), SIDE, SIDE) as surface:
        context = cairo.Context(surface)
        box(context, 4, 4, SIDE - 8, SIDE - 8, 24)
        context.set_source_rgba(*rgba("panel"))
        context.fill()
        context.translate(SIDE / 2, SIDE / 2)
        disc(context, 0, 51, "line")
        disc(context, 0, 44, "mustard")
        context.translate(-10, 0)
        context.scale(0.9, 1.05)
        draw_door(context)
