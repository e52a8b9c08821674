"""The abacus's outline, the face of the scales and the chart of the pipes."""
import answers
from clues.motifs import draw_motif
from clues.pen import CREAM, INK, MUSTARD, RUST, SLAB, TEAL, WHITE, polar
from clues.sheet import PAINT, Sheet
from clues.stairs import draw_gas

_PIPE_COLOURS = ("#c9553a", "#e0b040", "#5aa39a", "#b9b4a4", "#7f9f52", "#6f95c8")


def abacus_outline(colour="#12302e"):
    """The unfaded paint where the abacus hung, on a clear ground, 640 by 520. Empty places show as small dots."""
    sheet = Sheet(640, 520, seed=27)
    with sheet.pen(colour, PAINT, opacity=0.9, blur=1) as pen:
        draw_motif(pen, "moon", 320, 52, 92)
        pen.box(16, 116, 608, 388, width=20, corner=6)
        for row, on_left in enumerate(answers.ABACUS):
            y = 170 + row * 70
            pen.line([(20, y), (620, y)], 4)
            for place in range(1, 11):
                x = 320 + (place - 5.5) * 57
                pen.path(f"E{x} {y} 25 28" if place <= on_left or place > on_left + 5 else f"O{x} {y} 6")
    return sheet.image()


def scales_face(load=None):
    """A round face, 500 across, with its needle: for no load, "small", "large" or "both"."""
    sheet = Sheet(500, 500, CREAM, seed=28)
    marks = "0" + answers.SCALES_LETTERS
    with sheet.pen() as pen:
        pen.circle(250, 250, 243, RUST, 14)
        pen.arc(250, 250, 150, -120, 120, 4)
        for step, mark in enumerate(marks):
            pen.line([polar(250, 250, reach, step * 40 - 120) for reach in (134, 156)], 6)
            pen.text(mark, *polar(250, 250, 194, step * 40 - 120), 58 if step else 36, SLAB)
        draw_motif(pen, "weight", 250, 366, 70, TEAL)
        draw_gas(pen, "CO", 262, 436, 46)
        with pen.at(250, 250, turn=marks.index(answers.SCALES_READINGS.get(load, "0")) * 40 - 120):
            pen.path("M0 -152 L11 0 L6 40 L-6 40 L-11 0 Z", RUST)
        pen.circle(250, 250, 17, INK)
    sheet.age(0.8)
    sheet.alpha *= ((sheet.x - 250) ** 2 + (sheet.y - 250) ** 2) < 250 ** 2
    return sheet.image()


def pipe_chart():
    """An enamel plate, 900 by 600."""
    sheet = Sheet(900, 600, "#213a3c", seed=29)
    figures = sorted(answers.PIPE_ENDS.values())
    detours = (3, 0, 4, 5, 1, 2)
    with sheet.pen(CREAM) as pen:
        pen.box(0, 0, 220, 600, CREAM)
        draw_gas(pen, "CO", 140, 86, 84, INK)
        for y, size in ((268, 56), (480, 92)):
            draw_motif(pen, "weight", 84, y - size * 0.45, size, TEAL)
            pen.line([(36, y + 4), (132, y + 4)], 8, INK)
            pen.path(f"O84 {y + 42} 28 M84 {y + 42} L98 {y + 27}", INK, 5)
            pen.text("?", 170, y + 10, 66, SLAB, RUST)
        for place, (letter, figure) in enumerate(answers.PIPE_ENDS.items()):
            start, middle, end = (290 + column * 108 for column in (place, detours[place], figures.index(figure)))
            course = (f"M{start} 80 L{start} 110 C{start} 230 {middle} 190 {middle} 300 "
                      f"C{middle} 410 {end} 370 {end} 490 L{end} 520")
            for colour, width in (("#101b1c", 28), (_PIPE_COLOURS[place], 17)):
                pen.path(course, colour, width)
            pen.circle(start, 68, 38, WHITE)
            pen.text(letter, start, 68, 50, SLAB, INK)
            pen.box(end - 36, 496, 72, 72, MUSTARD, corner=8)
            pen.text(figure, end, 532, 56, SLAB, INK)
    return sheet.age(0.6).chip().image()
