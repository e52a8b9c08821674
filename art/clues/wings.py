"""The papers of the pantry, the war room and the workshop."""
import numpy as np

import answers
from clues.motifs import draw_motif
from clues.pen import BIRO, BLUEPRINT, INK, MAUD, PENHALE, RUST, SIGN, SLAB, TEAL, TYPEWRITER, WENNA, WHITE, polyline
from clues.sheet import CHALK, CLEAN, PEN, RIBBON, Sheet, paper, say


def stock_list(language):
    """860 by 600."""
    sheet = paper(860, 600, seed=34)
    places = [(44 + number // 5 * 400, 176 + number % 5 * 76) for number in range(len(answers.STOCK))]
    with sheet.pen(INK, RIBBON) as pen:
        pen.text(say(language, "PANTRY: STOCK IN HAND", "SPEISEKAMMER: BESTAND"), 430, 72, 50, TYPEWRITER)
        pen.line([(40, 122), (820, 122)], 4, RUST)
        pen.line([(430, 136), (430, 518)], 2, RUST)
        for (x, y), (category, english, german, _) in zip(places, answers.STOCK):
            if category:
                draw_motif(pen, answers.MICROWAVE_MOTIFS[category], x + 32, y, 58, TEAL)
            pen.text(say(language, english, german), x + 80, y, 36, TYPEWRITER, align="left", fit=200)
            pen.line([(x, y + 38), (x + 370, y + 38)], 1, "#8d836c")
    with sheet.pen(BIRO, PEN) as pen:
        for (x, y), (*_, count) in zip(places, answers.STOCK):
            pen.text(count, x + 358, y, 48, PENHALE, align="right")
        pen.text(say(language, "Apples: plenty. Don't ask where from.", "Äpfel: reichlich. Fragt nicht, woher."),
                 430, 556, 38, MAUD)
    return sheet.mug_ring(800, 60).age().fray().image()


def kiosk_figures(colour="#cfe8ff"):
    """The light that the kiosk throws, on a clear ground, 420 by 600: its roof and eight panes with a figure in each."""
    sheet = Sheet(420, 600)
    for blur, opacity in ((12, 0.5), (1.2, 0.95)):
        with sheet.pen(colour, CLEAN, opacity, blur) as pen:
            pen.path("M44 104 C84 14 336 14 376 104 Z")
            for row, figures in enumerate(answers.KIOSK_FIGURES):
                for column, figure in enumerate(figures):
                    x, y = 136 + column * 148, 176 + row * 118
                    pen.box(x - 64, y - 52, 128, 104, width=6, corner=5)
                    pen.text(figure, x, y, 92, SLAB)
    return sheet.image()


def _draw_kiosk_elevation(pen):
    pen.path("M96 130 C130 46 350 46 384 130 Z M84 548 L396 548 L396 566 L84 566 Z", width=4)
    pen.box(100, 130, 280, 418, width=4)
    for row in range(1, 5):
        for column in range(1, 3):
            x, y = 100 + column * 93, 87 + row * 98
            pen.box(x - 44, y - 42, 88, 84, width=2.5)
            if (row, column) in answers.BLUEPRINT_PANES:
                pen.box(x - 44, y - 42, 88, 84)
                with pen.erasing():
                    pen.text("I" * (answers.BLUEPRINT_PANES.index((row, column)) + 1), x, y, 66, SLAB)
    for points in ([(56, 330), (56, 70)], [(56, 330), (56, 564)]):
        pen.arrow(points, 2)


def blueprint(language):
    """900 by 620."""
    sheet = Sheet(900, 620, BLUEPRINT, seed=35)
    with sheet.pen(WHITE, opacity=0.16) as pen:
        for at in range(0, 900, 30):
            pen.path(f"M{at} 0 L{at} 620 M0 {at} L900 {at}", width=1)
    with sheet.pen("#e9f1fa", PEN) as pen:
        pen.box(20, 20, 860, 580, width=3)
        _draw_kiosk_elevation(pen)
        draw_motif(pen, "trefoil", 650, 104, 110)
        for dial, x in enumerate((560, 740), 1):
            pen.circle(x, 246, 60, width=4)
            pen.text("I" * dial, x, 246, 66, SLAB)
        pen.arrow([(400, 300), (440, 300), (484, 274)], 4)
        pen.lines(say(language, "Stand the model at the\npantry lamp. Read the two\nmarked panes off the wall.",
                      "Modell vor die Lampe der\nSpeisekammer stellen. Zwei\nFelder an der Wand ablesen."),
                  650, 364, 31, PENHALE, fit=420, leading=1.36)
        pen.path("M440 600 L440 510 L880 510 M440 556 L880 556", width=3)
        pen.text(say(language, "RADIATION BOX, DIALS I + II", "STRAHLENKASTEN, REGLER I + II"), 660, 534, 26, SIGN,
                 fit=410)
        pen.text("A. TREVANE  1979  1:12", 660, 579, 22, SIGN, spacing=2)
    with sheet.pen("#f5b942", CHALK) as pen:
        # In the gap under the last line of the note, clear of its words in either language.
        pen.line([(752, 482), (766, 499), (792, 467)], 7)
        pen.text("W.", 818, 486, 30, WENNA)
    return sheet.fold(x=450).fold(y=310).age(0.7).fray().image()


def chalk_board(language):
    """The slate without its frame, 960 by 600."""
    sheet = Sheet(960, 600, "#26352f", seed=36)
    with sheet.pen(WHITE, CHALK, opacity=0.07, blur=7) as pen:
        for _ in range(16):
            pen.arc(pen.random.uniform(0, 960), pen.random.uniform(200, 800), pen.random.uniform(120, 260), -50, 50, 60)
    with sheet.pen("#f3f0e4", CHALK) as pen:
        pen.text(say(language, "Wenna's sums: the tool cabinet", "Wennas Aufgaben: der Werkzeugschrank"), 480, 72, 48,
                 PENHALE, fit=820)
        pen.line([(110, 116), (850, 120)], 4)
        pen.line([(480, 168), (482, 456)], 3)
        for number, (left, sign, right, result) in enumerate(answers.SHAPE_EQUATIONS):
            x, y = 76 + number // 2 * 470, 232 + number % 2 * 156
            draw_motif(pen, left, x, y, 80, "#f2d98a")
            with pen.at(x + 70, y):
                pen.path("M-14 -14 L14 14 M14 -14 L-14 14" if sign == "×" else "M-17 0 L17 0", width=7)
            draw_motif(pen, right, x + 140, y, 80, "#f2d98a")
            with pen.at(x + 214, y):
                pen.path("M-17 -10 L17 -10 M-17 10 L17 10" + (" M46 0 L72 0" if result < 0 else ""), width=7)
            pen.text(abs(result), x + 326, y, 96, PENHALE)
        pen.text(say(language, "Yes, there are numbers below nought.", "Ja, es gibt Zahlen unter 0."), 480, 530, 38,
                 PENHALE, "#a9d3d0", fit=800)
    return sheet.image()


def valley_map(language):
    """960 by 640."""
    sheet = paper(960, 640, "#ece3c2", seed=37)
    left, top, across, down = 60, 116, 174, 124
    river = [(x, 380 + 90 * np.sin(x / 150) + 22 * np.sin(x / 47)) for x in range(left, left + 5 * across + 1, 6)]
    on_map = (sheet.x > left) & (sheet.x < left + 5 * across) & (sheet.y > top) & (sheet.y < top + 4 * down)
    height = np.abs(sheet.y - 380 - 90 * np.sin(sheet.x / 150)) / 60 + 0.7 * sheet.noise(170) + 0.12 * sheet.noise(50)
    sheet.tint(on_map * np.clip(0.5 - height * 0.16, 0, 1), "#a9c47f")
    sheet.tint(on_map * np.exp(-((height * 1.5 % 1 - 0.5) / 0.035) ** 2) * 0.42, "#b0702e")
    with sheet.pen() as pen:
        pen.path(polyline(river), "#7fb0cc", 8)
        draw_motif(pen, "mast", 86, 44, 56, RUST)
        pen.text(say(language, "HOLLOWMERE AND DISTRICT", "HOLLOWMERE UND UMGEBUNG"), 128, 46, 38, SIGN, align="left",
                 spacing=3)
        pen.text("1 : 25 000", 928, 48, 22, SLAB, TEAL, "right")
        for row, places in enumerate(answers.MAP_PLACES):
            pen.text(row + 1, 34, top + (row + 0.5) * down, 38, SLAB, RUST)
            for column, place in enumerate(places):
                x, y = left + (column + 0.5) * across, top + (row + 0.5) * down
                pen.box(x - across / 2, y - down / 2, across, down, TEAL, 2)
                village = x + pen.random.uniform(-44, 44)
                for house in range(pen.random.randint(2, 3)):
                    with pen.at(village + house * 17 - 17, y - 24 + pen.random.uniform(-6, 6)):
                        pen.path("M-7 8 L-7 -2 L0 -9 L7 -2 L7 8 Z", "#6b4326")
                pen.text(place.upper(), x, y + 18, 25, SIGN, fit=across - 14)
        for column, letter in enumerate("ABCDE"):
            pen.text(letter, left + (column + 0.5) * across, top - 22, 36, SLAB, RUST)
    return sheet.fold(x=320).fold(x=640).age().fray().image()
