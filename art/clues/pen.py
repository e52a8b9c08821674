"""A pen that draws lines, shapes and lettering on a cairo surface."""
import math
import random
import re
from contextlib import contextmanager

import cairo

INK, CREAM, WHITE = "#26221f", "#efe3c4", "#f8f4e8"
TEAL, RUST, MUSTARD = "#1f6560", "#b5371f", "#dba428"
BIRO, BLUE, LEAF, BROWN = "#1f3278", "#2c63b8", "#4f7d32", "#6b4326"
BLUEPRINT = "#1f4c8f"

# A face is (family, bold, how much its letters wander).
MAUD = ("Dancing Script", True, 0)
WENNA = ("Comic Neue", True, 1)
PENHALE = ("Yusei Magic", False, 0.45)
TYPEWRITER = ("GNUTypewriter", False, 0.2)
SIGN = ("League Spartan", True, 0)
SLAB = ("Roboto Slab", True, 0)
BOOK = ("EB Garamond 12", False, 0)
SHOWCARD = ("Lobster Two", True, 0)

_ALIGNMENT = {"left": 0, "centre": 0.5, "right": 1}
_BRIDGED_LETTERS = "ABCDGOPQRUÄÖÜ0689"


def rgb(colour):
    return tuple(int(colour[at:at + 2], 16) / 255 for at in (1, 3, 5))


def polar(x, y, radius, degrees):
    """The point at a bearing, clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def polyline(points, closed=False):
    return "M" + " L".join(f"{x:.2f} {y:.2f}" for x, y in points) + (" Z" if closed else "")


def star(x, y, outer, inner, points=5):
    return polyline([polar(x, y, inner if n % 2 else outer, n * 180 / points) for n in range(2 * points)], True)


class Pen:
    """Shapes are filled, or outlined when given a `width`. Whatever names no colour takes the pen's own."""

    def __init__(self, context, colour):
        self.context, self.colour = context, colour
        self.random = random.Random(7)
        context.set_line_cap(cairo.LINE_CAP_ROUND)
        context.set_line_join(cairo.LINE_JOIN_ROUND)
        context.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)

    @contextmanager
    def at(self, x, y, scale=1, turn=0):
        self.context.save()
        self.context.translate(x, y)
        self.context.rotate(math.radians(turn))
        self.context.scale(scale, scale)
        yield
        self.context.restore()

    @contextmanager
    def erasing(self):
        self.context.save()
        self.context.set_operator(cairo.OPERATOR_CLEAR)
        yield
        self.context.restore()

    @contextmanager
    def inside(self, outline):
        self.context.save()
        self._trace(outline)
        self.context.clip()
        yield
        self.context.restore()

    def path(self, outline, colour=None, width=0):
        """`outline` has SVG's absolute M, L, C and Z, and also "O x y radius" and "E x y rx ry" for an ellipse."""
        self._trace(outline)
        self._finish(colour, width)

    def line(self, points, width=3, colour=None):
        self.path(polyline(points), colour, width)

    def circle(self, x, y, radius, colour=None, width=0):
        self.path(f"O{x:.2f} {y:.2f} {radius:.2f}", colour, width)

    def box(self, x, y, across, down, colour=None, width=0, corner=0):
        corners = ((x + across - corner, y + corner), (x + across - corner, y + down - corner),
                   (x + corner, y + down - corner), (x + corner, y + corner))
        self.context.new_path()
        for quarter, centre in enumerate(corners):
            self.context.arc(*centre, corner, (quarter - 1) * math.pi / 2, quarter * math.pi / 2)
        self.context.close_path()
        self._finish(colour, width)

    def arc(self, x, y, radius, start, end, width=3, colour=None):
        self.line([polar(x, y, radius, start + (end - start) * step / 40) for step in range(41)], width, colour)

    def arrow(self, points, width=4, colour=None):
        (from_x, from_y), tip = points[-2:]
        backwards = math.degrees(math.atan2(from_x - tip[0], tip[1] - from_y))
        self.line(points, width, colour)
        self.line([polar(*tip, width * 3.4, backwards - 32), tip, polar(*tip, width * 3.4, backwards + 32)],
                  width, colour)

    def text(self, words, x, y, size, face=SIGN, colour=None, align="centre", fit=None, spacing=0):
        """One line whose capitals are centred on `y`, made smaller if it would be wider than `fit`."""
        for _ in self._letter(str(words), x, y, size, face, colour, align, fit, spacing):
            pass

    def lines(self, words, x, y, size, face, colour=None, align="centre", fit=None, leading=1.25):
        """The lines of `words`, all at the size that lets the longest fit."""
        rows = words.split("\n")
        fitted = min(self._fitted(row, size, face, fit, 0)[0] for row in rows)
        for number, row in enumerate(rows):
            self.text(row, x, y + number * size * leading, fitted, face, colour, align)

    def stencil(self, words, x, y, size, colour=None, fit=None):
        for letter, middle in self._letter(words, x, y, size, SIGN, colour, "centre", fit, size * 0.08):
            if letter in _BRIDGED_LETTERS:
                with self.erasing():
                    self.line([(middle, y - size * 0.4), (middle, y + size * 0.4)], size * 0.055)

    def _fitted(self, words, size, face, fit, spacing):
        family, bold, _ = face
        weight = cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL
        self.context.select_font_face(family, cairo.FONT_SLANT_NORMAL, weight)
        self.context.set_font_size(size)
        gaps = spacing * (len(words) - 1)
        length = self.context.text_extents(words).x_advance
        shrink = min(1, (fit - gaps) / length) if fit and length else 1
        self.context.set_font_size(size * shrink)
        return size * shrink, length * shrink + gaps

    def _letter(self, words, x, y, size, face, colour, align, fit, spacing):
        """Draws letter by letter, and yields each with the x of its middle."""
        size, length = self._fitted(words, size, face, fit, spacing)
        wander = face[2]
        x -= length * _ALIGNMENT[align]
        baseline = y + self.context.text_extents("H").height / 2
        for letter in words:
            advance = self.context.text_extents(letter).x_advance
            rise, lean = self.random.gauss(0, size * 0.03 * wander), self.random.gauss(0, 4 * wander)
            with self.at(x, baseline + rise, turn=lean):
                self.context.move_to(0, 0)
                self.context.text_path(letter)
                self.context.set_fill_rule(cairo.FILL_RULE_WINDING)
                self._finish(colour, 0)
            yield letter, x + advance / 2
            x += advance + spacing

    def _trace(self, outline):
        context = self.context
        context.new_path()
        for command, arguments in re.findall(r"([MLCZOE])([^MLCZOE]*)", outline):
            numbers = [float(number) for number in arguments.split()]
            if command in "OE":
                with self.at(*numbers[:2]):
                    context.scale(numbers[2], numbers[-1])
                    context.new_sub_path()
                    context.arc(0, 0, 1, 0, 2 * math.pi)
                    context.close_path()
            else:
                {"M": context.move_to, "L": context.line_to, "C": context.curve_to, "Z": context.close_path}[command](
                    *numbers)

    def _finish(self, colour, width):
        self.context.set_source_rgb(*rgb(colour or self.colour))
        if width:
            self.context.set_line_width(width)
            self.context.stroke()
        else:
            self.context.fill()
