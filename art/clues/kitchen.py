"""What is stuck to the fridge, the microwave and the apple."""
import answers
from clues.motifs import draw_motif
from clues.pen import (BIRO, BLUE, CREAM, INK, LEAF, MAUD, MUSTARD, PENHALE, RUST, SHOWCARD, SIGN, SLAB, TEAL, WHITE,
                       polar)
from clues.sheet import CLEAN, PEN, Sheet, paper, say


def draw_forget_me_not(pen, x, y, size, turn=0):
    draw_motif(pen, "flower", x, y, size, BLUE, turn)
    pen.circle(x, y, size * 0.13, MUSTARD)


def draw_valve(pen, x, y, radius):
    pen.circle(x, y, radius, WHITE)
    pen.circle(x, y, radius, RUST, radius * 0.3)
    for spoke in range(5):
        pen.line([(x, y), polar(x, y, radius, spoke * 72)], radius * 0.2, RUST)


def pipe_note(language):
    """760 by 620."""
    sheet = paper(760, 620, "#f1ead2", seed=3, squared=20)
    with sheet.pen("#2b3138", PEN) as pen:
        draw_motif(pen, "drop", 78, 70, 84, BLUE)
        pen.text(say(language, "PIPE ROOM PADLOCK", "SCHLOSS ZUM ROHRRAUM"), 135, 72, 46, PENHALE, align="left",
                 fit=570)
        for pipe, slot in zip(answers.PADLOCK_PIPES, answers.PADLOCK):
            joints = [(140 + column * 96, 175 + row * 96) for column, row in pipe]
            pen.line(joints, 30)
            pen.line(joints, 22, "#b9cdd0")
            for joint in joints:
                pen.circle(*joint, 19, "#e6e4d6")
                pen.circle(*joint, 19, width=4)
                pen.circle(*joint, 4)
            draw_valve(pen, *joints[slot - 1], 30)
        pen.text(say(language, "Valves go HERE. Stop asking. - J. Penhale",
                     "Ventile HIERHIN. Fragt nicht mehr. - J. Penhale"),
                 380, 558, 33, PENHALE, fit=680)
    return sheet.mug_ring(705, 130).fold(y=320).age().fray().image()


def blue_note(language):
    """680 by 600."""
    sheet = paper(680, 600, "#b4d3ea", seed=4)
    with sheet.pen() as pen:
        for x, y, size in ((590, 78, 92), (520, 48, 48), (618, 158, 44)):
            draw_forget_me_not(pen, x, y, size, x)
    with sheet.pen("#17245c", PEN) as pen:
        pen.text("Aldous,", 52, 88, 66, MAUD, align="left")
        pen.lines(say(language,
                      "your password, again. It is\nthat saying by the computer:\nthe first letter of each word.\n"
                      "(Which is as far as you\never listen.)",
                      "dein Passwort, schon wieder:\nder Spruch beim Computer,\nvon jedem Wort der erste\n"
                      "Buchstabe. (Weiter hörst\ndu ja doch nie zu.)"), 52, 190, 53, MAUD, align="left", fit=570,
                  leading=1.3)
        pen.text("Maud x", 610, 535, 56, MAUD, align="right")
    return sheet.age(0.5).fray(0.8).image()


def microwave_sticker(language):
    """840 by 520."""
    sheet = Sheet(840, 520, CREAM, seed=5)
    with sheet.pen() as pen:
        pen.box(0, 0, 840, 112, RUST)
        pen.text(say(language, "RATION CONTROL", "RATIONSKONTROLLE"), 420, 62, 62, SIGN, WHITE, fit=740, spacing=4)
        pen.lines(say(language, "This oven opens once it has been told\nthe pantry's TOTAL of each kind.",
                      "Dieses Gerät öffnet, sobald es von jeder Sorte\ndie SUMME in der Speisekammer kennt."),
                  420, 166, 37, SLAB, fit=760, leading=1.3)
        for place, name in enumerate(answers.MICROWAVE_MOTIFS.values()):
            x = 135 + place * 190
            pen.box(x - 80, 268, 160, 190, TEAL, corner=16)
            draw_motif(pen, name, x, 333, 104, WHITE)
            pen.box(x - 62, 398, 124, 46, CREAM, corner=6)
            pen.text("? + ?", x, 421, 36, SLAB)
        pen.text(say(language, "BY ORDER OF THE WARDEN", "DER SCHUTZRAUMWART"), 420, 488, 21, SIGN, RUST, spacing=4)
    return sheet.age().fray().image()


def apple_label():
    """A round label, 620 across."""
    sheet = Sheet(620, 620, seed=6)
    with sheet.pen(medium=CLEAN) as pen:
        for scallop in range(40):
            pen.circle(*polar(310, 310, 284, scallop * 9), 24, TEAL)
        pen.circle(310, 310, 290, TEAL)
        pen.circle(310, 310, 274, CREAM)
    with sheet.pen() as pen:
        pen.circle(310, 310, 264, MUSTARD, 4)
        draw_motif(pen, "apple", 310, 92, 66, RUST)
        pen.text("Globetrotter", 310, 160, 62, SHOWCARD, RUST)
        pen.text("via", 310, 210, 28, SHOWCARD, LEAF)
        for number, port in enumerate(answers.APPLE_PORTS, 1):
            y = 192 + number * 72
            pen.circle(196, y, 29, WHITE)
            pen.circle(196, y, 29, INK, 3.5)
            for hour in range(12):
                pen.line([polar(196, y, radius, hour * 30) for radius in (22, 27)], 2)
            pen.text(number, 196, y, 32, SLAB, BIRO)
            pen.text(port.upper(), 246, y, 50, SIGN, align="left", spacing=2)
    return sheet.age(0.5).image()
