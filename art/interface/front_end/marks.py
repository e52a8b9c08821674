"""The maker's eye, and the game's name, half under water."""
import math

import cairo

from interface.drawing import Picture
from interface.theme import rgba


def trace_word(context, word, width, baseline, size):
    """Adds the outline of capitals that are spaced to fill the width."""
    context.select_font_face("League Spartan", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    context.set_font_size(size)
    options = cairo.FontOptions()
    options.set_hint_metrics(cairo.HINT_METRICS_OFF)
    context.set_font_options(options)
    advances = [context.text_extents(letter).x_advance for letter in word]
    gap = (width - sum(advances)) / (len(word) - 1)
    x = 0
    for letter, advance in zip(word, advances):
        context.move_to(x, baseline)
        context.text_path(letter)
        x += advance + gap


def eye():
    def paint(context):
        for colour, x, y, radius in (("cream", 32, 32, 30), ("teal", 32, 32, 19), ("ink", 32, 32, 10),
                                     ("cream", 38, 25, 4)):
            context.set_source_rgba(*rgba(colour))
            context.arc(x, y, radius, 0, math.tau)
            context.fill()
    return Picture(64, 64, paint)


def maker():
    def paint(context):
        trace_word(context, "MIRROW", 140, 22, 24)
        context.set_source_rgba(*rgba("cream"))
        context.fill()
    return Picture(140, 28, paint)


def title(word, width=250):
    height, waterline = 40, 23

    def trace_ripple(context):
        for x in range(width + 1):
            context.line_to(x, waterline + 1.3 * math.sin(x / 5.5))

    def paint(context):
        trace_word(context, word, width, 32, 33)
        context.clip()
        context.set_source_rgba(*rgba("cream"))
        context.paint()
        trace_ripple(context)
        context.line_to(width, height)
        context.line_to(0, height)
        context.set_source_rgb(0.33, 0.69, 0.65)
        context.fill()
    return Picture(width, height, paint)
