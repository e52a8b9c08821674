"""The line icons, each on a grid of 24 by 24.

An icon is a list of strokes parted by semicolons; see STROKES for the words. Angles are degrees, clockwise from the
right.
"""
import math

import cairo

GRID = 24
LINE_WIDTH = 1.7


def gear_outline(teeth=8, inner=6.9, outer=9.3):
    corners = [(-0.30, inner), (-0.17, outer), (0.17, outer), (0.30, inner)]
    points = [((tooth + share) * math.tau / teeth, radius) for tooth in range(teeth) for share, radius in corners]
    return " ".join(f"{12 + radius * math.cos(angle)} {12 + radius * math.sin(angle)}" for angle, radius in points)


def star_outline():
    points = [(step * math.tau / 10, 4.3 if step % 2 else 9.3) for step in range(10)]
    return " ".join(f"{12 + radius * math.sin(angle)} {12.7 - radius * math.cos(angle)}" for angle, radius in points)


def rays(inner, outer):
    directions = [(math.cos(step * math.tau / 8), math.sin(step * math.tau / 8)) for step in range(8)]
    return "; ".join(f"line {12 + inner * x} {12 + inner * y} {12 + outer * x} {12 + outer * y}" for x, y in directions)


ICONS = {
    "album": "box 3 7 14.5 13 2; line 7 4 19 4 21 6 21 16; line 3.5 17.5 8 13 11.5 16.5 13.5 14.5 17 18; dot 13 10.8 1",
    "back": "line 9 4.5 4 9.5 9 14.5; line 4 9.5 15 9.5; arc 15 14.5 5 -90 90; line 15 19.5 10 19.5",
    "bag": "box 3 7.5 18 12.5 2.2; line 8.5 7.5 8.5 5 9.5 4 14.5 4 15.5 5 15.5 7.5; line 3 13 10 13; "
           "line 14 13 21 13; box 10 11.3 4 4 0.8",
    "bin": "line 4 6.5 20 6.5; line 9 6.5 9.5 3.5 14.5 3.5 15 6.5; line 6 6.5 7 20.5 17 20.5 18 6.5; "
           "line 10 10.5 10 16.5; line 14 10.5 14 16.5",
    "bulb": "arc 12 9.3 6.3 130 410; line 7.95 14.13 9.3 17.3 14.7 17.3 16.05 14.13; line 10 20.7 14 20.7",
    "brush": "dot 4.5 12 1.2; dot 10.3 12 2; dot 18.3 12 3.4",
    "camera": "loop 3 8.5 4.5 7 7.5 7 9 4.5 15 4.5 16.5 7 19.5 7 21 8.5 21 18 19.5 19.5 4.5 19.5 3 18; ring 12 13 3.6",
    "check": "line 4.5 12.5 9.5 17.5 19.5 6.5",
    "close": "line 6 6 18 18; line 18 6 6 18",
    "combine": "ring 8.7 12 5.7; ring 15.3 12 5.7",
    "down": "line 5 9 12 16 19 9",
    "download": "line 12 3.5 12 15; line 7.5 10.5 12 15 16.5 10.5; line 4 15 4 20 20 20 20 15",
    "eraser": "loop 3.5 14.5 13.5 4.5 20.5 11.5 12 20 9 20; line 8.5 9.5 15.5 16.5; line 12 20 20.5 20",
    "exit": "line 11 4 4.5 4 4.5 20 11 20; line 10 12 20.5 12; line 16.5 8 20.5 12 16.5 16",
    "flash": "loop 13.5 3 5 13.5 11.5 13.5 10.5 21 19 10.5 12.5 10.5",
    "gear": f"loop {gear_outline()}; ring 12 12 2.9",
    "globe": "ring 12 12 9; line 3 12 21 12; curve 12 3 6.7 8 6.7 16 12 21; curve 12 3 17.3 8 17.3 16 12 21",
    "grid": "box 4 4 6.5 6.5 1; box 13.5 4 6.5 6.5 1; box 4 13.5 6.5 6.5 1; box 13.5 13.5 6.5 6.5 1",
    "home": "line 3 11.5 12 3.5 21 11.5; line 5.5 9.5 5.5 20 10 20 10 14 14 14 14 20 18.5 20 18.5 9.5",
    "info": "ring 12 12 9; line 12 11 12 16.5; dot 12 7.8 1.1",
    "key": "ring 7.5 16.5 4; line 10.4 13.6 20 4; line 17 7 20 10; line 14 10 16 12",
    "left": "line 15 5 8 12 15 19",
    "lock": "box 5 10.5 14 10 2; arc 12 7.5 4 180 360; line 8 7.5 8 10.5; line 16 7.5 16 10.5; line 12 14.3 12 16.7",
    "mail": "box 3 5 18 14 2; line 3.5 7 12 13.5 20.5 7",
    "menu": "line 4 6.5 20 6.5; line 4 12 20 12; line 4 17.5 20 17.5",
    "minus": "line 5 12 19 12",
    "more": "dot 5 12 1.6; dot 12 12 1.6; dot 19 12 1.6",
    "move": "line 12 3 12 21; line 3 12 21 12; line 9.5 5.5 12 3 14.5 5.5; line 9.5 18.5 12 21 14.5 18.5; "
            "line 5.5 9.5 3 12 5.5 14.5; line 18.5 9.5 21 12 18.5 14.5",
    "music": "line 9 17.5 9 6 19.5 4 19.5 15.5; ring 6.5 17.5 2.5; ring 17 15.5 2.5",
    "news": "box 4 4 16 16 2; line 8 8.5 16 8.5; line 8 12 16 12; line 8 15.5 12.5 15.5",
    "palette": "ring 12 12 9; dot 8 10.3 1.3; dot 12 7.4 1.3; dot 16 10.3 1.3; ring 12.6 15.4 2",
    "pencil": "loop 4 20 5 15.5 16.5 4 20 7.5 8.5 19; line 14 6.5 17.5 10",
    "people": "ring 9 8 3.5; arc 9 20.5 6 185 355; arc 15.5 8 3.3 -75 75; arc 15 20.5 6.2 300 355",
    "pin": "line 8 3.5 16 3.5; loop 9.5 3.5 9.5 9.5 6 14.5 18 14.5 14.5 9.5 14.5 3.5; line 12 14.5 12 21",
    "play": "loop 7.5 4.5 19.5 12 7.5 19.5",
    "plus": "line 5 12 19 12; line 12 5 12 19",
    "question": "ring 12 12 9; arc 12 9.6 2.8 190 420; line 13.4 12 12 13 12 13.8; dot 12 16.8 1.1",
    "resize": "line 4 20 20 4; line 13.5 4 20 4 20 10.5; line 4 13.5 4 20 10.5 20",
    "right": "line 9 5 16 12 9 19",
    "rotate": "arc 12 12 8 15 325; line 19.5 3.3 19.5 8.5 14.3 8.5",
    "share": "ring 6 12 2.6; ring 17.5 5.7 2.6; ring 17.5 18.3 2.6; line 8.3 10.7 15.2 7; line 8.3 13.3 15.2 17",
    "skip": "loop 5.5 5.5 15 12 5.5 18.5; line 18.5 5.5 18.5 18.5",
    "sound": "loop 3.5 9.5 7 9.5 12 5 12 19 7 14.5 3.5 14.5; arc 12 12 4.7 -42 42; arc 12 12 8.7 -45 45",
    "speech": "loop 3.5 6 5 4.5 19 4.5 20.5 6 20.5 15 19 16.5 11.5 16.5 7 20.5 7 16.5 5 16.5 3.5 15; "
              "line 8 9 16 9; line 8 12.3 13 12.3",
    "split": "arc 9.7 12 7 90 270; line 9.7 5 9.7 19; arc 14.3 12 7 -90 90; line 14.3 5 14.3 19",
    "star": f"loop {star_outline()}",
    "sun": f"ring 12 12 3.9; {rays(7, 9.3)}",
    "text": "line 5 7.5 5 4.5 19 4.5 19 7.5; line 12 4.5 12 19.5; line 9 19.5 15 19.5",
    "undo": "arc 12 12 8 215 525; line 4.5 3.3 4.5 8.5 9.7 8.5",
    "up": "line 5 15 12 8 19 15",
    "upload": "line 12 15 12 3.5; line 7.5 8 12 3.5 16.5 8; line 4 15 4 20 20 20 20 15",
    "warning": "loop 12 3.5 21.5 20 2.5 20; line 12 9.5 12 14; dot 12 17 1.1",
}


def line(context, *coordinates):
    for point in zip(coordinates[::2], coordinates[1::2]):
        context.line_to(*point)


def loop(context, *coordinates):
    line(context, *coordinates)
    context.close_path()


def curve(context, x, y, *controls):
    context.move_to(x, y)
    context.curve_to(*controls)


def arc(context, x, y, radius, start, end):
    context.arc(x, y, radius, math.radians(start), math.radians(end))


def ring(context, x, y, radius):
    context.new_sub_path()
    context.arc(x, y, radius, 0, math.tau)


def dot(context, x, y, radius):
    ring(context, x, y, radius)
    context.fill()


def box(context, left, top, width, height, radius):
    right, bottom = left + width - radius, top + height - radius
    centres = [(right, bottom), (left + radius, bottom), (left + radius, top + radius), (right, top + radius)]
    context.new_sub_path()
    for quarter, (x, y) in enumerate(centres):
        arc(context, x, y, radius, quarter * 90, quarter * 90 + 90)
    context.close_path()


STROKES = {stroke.__name__: stroke for stroke in (line, loop, curve, arc, ring, dot, box)}


def draw_icon(context, name, x, y, size, colour):
    """Draws an icon centred on a point, in a colour of red, green, blue and alpha."""
    context.save()
    context.translate(x - size / 2, y - size / 2)
    context.scale(size / GRID, size / GRID)
    context.push_group()
    context.set_source_rgb(*colour[:3])
    context.set_line_width(LINE_WIDTH)
    context.set_line_cap(cairo.LINE_CAP_ROUND)
    context.set_line_join(cairo.LINE_JOIN_ROUND)
    for stroke in ICONS[name].split(";"):
        word, *numbers = stroke.split()
        context.new_path()
        STROKES[word](context, *map(float, numbers))
        context.stroke()
    context.pop_group_to_source()
    context.paint_with_alpha(colour[3])
    context.restore()
