"""The door's sign and window, and the faces of the radiation box's panels and of the gauge."""
from PIL import ImageFilter

import answers
from clues.motifs import draw_motif
from clues.pen import BLUE, BLUEPRINT, CREAM, INK, MUSTARD, PENHALE, RUST, SIGN, SLAB, TEAL, WHITE, polar
from clues.sheet import PAINT, Sheet, say


def door_sign(language):
    """An enamel plate, 860 by 600."""
    sheet = Sheet(860, 600, CREAM, seed=17)
    wired_to = say(language, ("THE DATE", "THE OVERRIDE", "THE LIBRARY", "THE AIR"),
                   ("DAS DATUM", "DIE FREIGABE", "DIE BÜCHER", "DIE LUFT"))
    with sheet.pen() as pen:
        pen.box(0, 0, 860, 150, RUST)
        pen.text(say(language, "THIS DOOR HAS FOUR LOCKS", "DIESE TÜR HAT VIER SCHLÖSSER"), 430, 84, 58, SIGN, WHITE,
                 fit=760)
        pen.text(say(language, "One is freed by putting right each of:", "Je eines öffnet sich, wenn dies stimmt:"),
                 430, 205, 35, SLAB, fit=760)
        for place, (name, words) in enumerate(zip(("cake", "mast", "book", "trefoil"), wired_to)):
            x = 133 + place * 198
            pen.circle(x, 338, 78, TEAL)
            draw_motif(pen, name, x, 338, 102, WHITE)
            pen.text(words, x, 450, 27, SIGN, fit=186)
        pen.text(say(language, "Any order will do. Kicking will not.",
                     "Die Reihenfolge ist frei. Treten ist zwecklos."),
                 430, 530, 33, SLAB, RUST, fit=740)
    return sheet.age(0.6).chip().image()


def window_writing(colour=WHITE):
    """Paint on a clear square, 600 across, that fits inside a round window."""
    sheet = Sheet(600, 600, seed=18)
    lowest, highest = answers.RADIO_SCALES["fm"]
    mark = 110 + 380 * answers.RADIO_STATIONS["coordinates"][1]
    with sheet.pen(colour, PAINT) as pen:
        draw_motif(pen, "mast", 300, 118, 130)
        pen.text(f"FM {answers.FREQUENCY}", 300, 268, 124, SIGN, fit=480)
        pen.line([(110, 420), (490, 420)], 7)
        for tick in range(6):
            pen.line([(110 + tick * 76, 408), (110 + tick * 76, 432)], 6)
        pen.text(lowest, 125, 468, 42, PENHALE)
        pen.text(highest, 472, 468, 42, PENHALE)
        pen.arrow([(mark, 340), (mark, 402)], 8)
    return sheet.image()


def window_writing_far(colour=WHITE):
    """The same paint seen from the stairs or the door's step: a glow, too fine to read from there."""
    return window_writing(colour).filter(ImageFilter.GaussianBlur(30))


def _draw_scale(pen, rotations, step, radius, size):
    pen.arc(300, 300, radius, rotations[0], rotations[-1], 4)
    for position, rotation in enumerate(rotations, 1):
        pen.line([polar(300, 300, reach, rotation) for reach in (radius - 20, radius + 6)], 6)
        pen.text(position * step, *polar(300, 300, radius + size * 0.86, rotation), size, SLAB)


def draw_gas(pen, symbol, x, y, size, colour=None):
    pen.text(symbol, x + size * 0.35, y, size, SIGN, colour, "right")
    pen.text("2", x + size * 0.38, y + size * 0.32, size * 0.6, SIGN, colour, "left")


def _dial(seed):
    sheet = Sheet(600, 600, CREAM, seed)
    with sheet.pen() as pen:
        pen.circle(300, 300, 292, TEAL, 16)
    return sheet


def _round(sheet):
    sheet.age(0.8)
    sheet.alpha *= ((sheet.x - 300) ** 2 + (sheet.y - 300) ** 2) < 300 ** 2
    return sheet.image()


def panel_face(panel):
    """A round face, 600 across, for "co2", "o2" or "rad". Needles turn about its centre and reach 200."""
    sheet = _dial(19)
    with sheet.pen() as pen:
        if panel == "co2":
            _draw_scale(pen, answers.CO2_ROTATIONS, 1, 208, 50)
            draw_gas(pen, "CO", 326, 410, 92)
            draw_motif(pen, "weight", 256, 516, 52, TEAL)
            draw_motif(pen, "weight", 330, 505, 78, TEAL)
        elif panel == "o2":
            _draw_oxygen_scale(pen)
        else:
            _draw_scale(pen, answers.DIAL_ROTATIONS, 1, 204, 54)
            pen.circle(300, 430, 54, MUSTARD)
            draw_motif(pen, "trefoil", 300, 430, 96)
            # The kiosk on a scrap of blueprint: the plan in the workshop says which of its panes the dials take.
            pen.box(258, 490, 84, 90, BLUEPRINT, corner=6)
            for at in (276, 300, 324):
                pen.line([(at, 492), (at, 578)], 1.5, "#4f75ad")
            for at in (512, 540, 568):
                pen.line([(260, at), (340, at)], 1.5, "#4f75ad")
            draw_motif(pen, "kiosk", 300, 535, 74, WHITE)
    return _round(sheet)


def _draw_oxygen_scale(pen):
    _draw_scale(pen, answers.DIAL_ROTATIONS, 10, 200, 50)
    draw_gas(pen, "O", 290, 440, 100)
    draw_motif(pen, "triangle", 266, 530, 46, RUST)
    draw_motif(pen, "circle", 334, 530, 46, BLUE)


def gauge_face(fitted):
    """A round face, 600 across, with both needles: at rest, or showing the tank's reading once `fitted`."""
    sheet = _dial(20)
    with sheet.pen() as pen:
        _draw_oxygen_scale(pen)
        for needle, tip, colour, rest in (("blue", "circle", BLUE, -148), ("red", "triangle", RUST, -134)):
            with pen.at(300, 300, turn=answers.DIAL_ROTATIONS[answers.O2[needle] - 1] if fitted else rest):
                pen.line([(0, 34), (0, -186)], 10, colour)
                draw_motif(pen, tip, 0, -146, 64, colour)
        pen.circle(300, 300, 22, INK)
        pen.circle(300, 300, 9, MUSTARD)
    return _round(sheet)
