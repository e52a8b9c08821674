"""The bedroom's and the bathroom's papers, and Wenna's drawings."""
import answers
from clues.animals import draw_animal
from clues.main_room import draw_apple_tree
from clues.motifs import draw_motif, draw_pips
from clues.pen import (BIRO, BLUE, BOOK, BROWN, CREAM, INK, LEAF, MAUD, MUSTARD, RUST, SHOWCARD, SIGN, TEAL, WENNA,
                       polyline)
from clues.sheet import CLEAN, CRAYON, PEN, Sheet, paper, say

_CLEF = ("M-7 52 C-8 64 12 64 9 46 L-3 -40 C-6 -58 8 -70 11 -52 C14 -30 -20 -18 -20 8 C-20 36 22 38 22 12 "
         "C22 -6 -6 -8 -6 10 C-6 15 -3 18 0 19")

# The rhymes hold only in the order of `answers.ANIMAL_ORDER`.
_VERSES = {
    "hare": ("The hare came first,\nfor hares can't wait.", "Der Hase kam\nzuerst nach Haus,"),
    "owl": ("The owl came next,\nand shut the gate.", "die Eule blies\ndie Lampe aus."),
    "snail": ("The snail came third,\nand shone the floor.", "Die Schnecke kroch\nzur Tür herein,"),
    "fox": ("The fox slipped in\nthe larder door.", "der Fuchs wollt auch\nnicht draußen sein."),
    "hedgehog": ("The hedgehog, last,\nbegan to snore.", "Zuletzt der Igel,\nganz allein."),
}
_ANIMALS_BEFORE_TEAR = 2


def _draw_stave(pen, left, right, middle, gap):
    for line in range(-2, 3):
        pen.line([(left, middle + line * gap), (right, middle + line * gap)], gap * 0.09)


def _draw_note(pen, key, x, middle, gap):
    """Key 1 is middle C, on its own short line under the stave."""
    y = middle + (7 - key) * gap / 2
    if key == 1:
        pen.line([(x - gap * 1.1, y), (x + gap * 1.1, y)], gap * 0.09)
    with pen.at(x, y, gap, -20):
        pen.path("E0 0 0.66 0.46")
    pen.line([(x + gap * 0.58, y - gap * 0.15), (x + gap * 0.58, y - gap * 3.1)], gap * 0.12)


def song_sheet(language):
    """900 by 600."""
    sheet = paper(900, 600, seed=21)
    with sheet.pen() as pen:
        pen.box(22, 22, 856, 556, TEAL, 3)
        for place, height in enumerate((46, 78, 58, 108, 66, 90, 50)):
            pen.box(700 + place * 22, 170 - height, 20, height, TEAL)
            for y in range(180 - height, 165, 14):
                pen.box(707 + place * 22, y, 6, 6, MUSTARD)
        draw_motif(pen, "duck", 112, 112, 124, MUSTARD)
        pen.text(say(language, "Bath Night in New York", "Badetag in New York"), 436, 98, 56, SHOWCARD, RUST, fit=490)
        pen.text(say(language, "for eight keys and a duck", "für acht Tasten und eine Ente"), 436, 156, 32, BOOK)
        _draw_stave(pen, 56, 844, 320, 30)
        with pen.at(104, 332, 1.6):
            pen.path(_CLEF, width=3.6)
        for x, width in ((502, 3), (832, 3), (843, 8)):
            pen.line([(x, 261), (x, 379)], width)
        for beat, key in enumerate(answers.TUNE):
            _draw_note(pen, key, 200 + beat * 80 + 28 * (beat // 4), 320, 30)
    with sheet.pen(BIRO, PEN) as pen:
        pen.lines(say(language, "Wenna: every note in the tune stays down,\nand then you may have the lights.",
                      "Wenna: Jeder Ton des Liedes bleibt gedrückt,\ndann gibt es auch die Lichter."),
                  450, 474, 44, MAUD, fit=780)
    return sheet.age().fray().image()


def key_label(key):
    """The note of a key from 1 to 8 on a scrap of stave: ink on a clear ground, 110 by 260."""
    sheet = Sheet(110, 260, seed=key)
    with sheet.pen() as pen:
        _draw_stave(pen, 4, 106, 128, 32)
        _draw_note(pen, key, 52, 128, 32)
    return sheet.image()


def word_half(side, colour=RUST):
    """The "left" or "right" half of the ring box's word: crayon on a clear ground, 760 by 520."""
    sheet = Sheet(760, 520, seed=22)
    half = len(answers.RING_WORD) // 2
    with sheet.pen(colour, CRAYON) as pen:
        for radius in (26, 52, 78, 104):
            pen.arc(380, 124, radius, *((180, 360) if side == "left" else (0, 180)), 12)
            for start in range(8, 180, 30):
                start += 0 if side == "left" else 180
                pen.arc(380, 124, radius, start, start + 10, 4)
        for ring, letter in enumerate(answers.RING_WORD):
            x = 110 + ring * 180
            if (ring < half) == (side == "left"):
                pen.text(letter, x, 335, 210, WENNA)
            pen.line([(x - 68, 432), (x + 68, 432)], 10)
            draw_pips(pen, ring + 1, x, 478, 13)
    return sheet.image()


def _draw_verses(pen, language, animals, top):
    for row, name in enumerate(animals):
        y = top + row * 172
        draw_animal(pen, name, 112, y, 132)
        pen.lines(say(language, *_VERSES[name]), 194, y - 20, 33, BOOK, align="left", fit=240)


def poem_page(language="en"):
    """The page torn from the storybook, 460 by 600."""
    sheet = paper(460, 600, "#f3e9cd", seed=23)
    with sheet.pen() as pen:
        _draw_verses(pen, language, answers.ANIMAL_ORDER[_ANIMALS_BEFORE_TEAR:], 124)
    return sheet.age().tear(24, "right").fray().image()


def storybook(language, complete):
    """Two open pages, 920 by 600. Until it is `complete` the right-hand one is a stub over the endpaper."""
    sheet = paper(920, 600, "#f3e9cd", seed=24)
    with sheet.pen() as pen:
        draw_motif(pen, "book", 230, 62, 56, TEAL)
        pen.text(say(language, "Who Comes Home?", "Wer kommt heim?"), 230, 134, 50, SHOWCARD, RUST, fit=380)
        pen.line([(130, 184), (330, 184)], 2, TEAL)
        _draw_verses(pen, language, answers.ANIMAL_ORDER[:_ANIMALS_BEFORE_TEAR], 296)
        pen.box(460, 0, 460, 600, TEAL)
        for row in range(9):
            for column in range(6):
                draw_motif(pen, "apple", 500 + column * 76 + row % 2 * 38, 30 + row * 68, 30, "#3b807a")
    sheet.paste(paper(460, 600, "#f3e9cd").tear(24, "left").image(), 690, 300, 460)
    sheet.age()
    if complete:
        sheet.paste(poem_page(language), 692, 300, 460)
    return sheet.fold(x=460, depth=0.45, reach=18).image()


def radio_scale(colour=CREAM):
    """Print on a clear ground, 1000 by 260. The slider's travel (190 on the screen) runs from x = 120 to x = 880."""
    sheet = Sheet(1000, 260)
    with sheet.pen(colour, CLEAN) as pen:
        for band, y, outwards in (("fm", 112, -1), ("am", 148, 1)):
            lowest, highest = answers.RADIO_SCALES[band]
            pen.text(band.upper(), 8, y + outwards * 14, 52, SIGN, MUSTARD, "left")
            pen.line([(120, y), (880, y)], 4)
            for tick in range(21):
                x = 120 + tick * 38
                pen.line([(x, y), (x, y + outwards * (14 if tick % 4 else 30))], 4)
                if tick % 4 == 0:
                    pen.text(lowest + (highest - lowest) * tick // 20, x, y + outwards * 68, 54, SIGN)
    return sheet.image()


def _draw_child(pen, x, y, height, colour):
    with pen.at(x, y, height / 100):
        pen.path("M0 -72 L20 -26 L-20 -26 Z", colour)
        pen.path("O0 -86 14 M-8 -26 L-9 0 M8 -26 L9 0 M-28 -62 L0 -56 L28 -66 M-6 -82 C-3 -77 3 -77 6 -82", INK, 2.6)
        pen.path("O-5 -89 1.8 O5 -89 1.8", INK)


def _scribble(pen, left, right, y, height, colour):
    pen.line([(x, y + pen.random.uniform(0.6, 1) * height * (step % 2)) for step,
              x in enumerate(range(left, right, 8))],
             7, colour)


def crayon_drawing(number):
    """One of Wenna's, from 1 to 3 (the orchard, the saucer, the family underground), 520 by 400."""
    sheet = paper(520, 400, "#f2ecda", seed=30 + number)
    with sheet.pen(medium=CRAYON) as pen:
        if number == 1:
            _scribble(pen, 20, 500, 18, 44, "#6ba3d6")
            _scribble(pen, 20, 500, 340, 42, LEAF)
            draw_motif(pen, "sun", 440, 110, 110, MUSTARD)
            draw_apple_tree(pen, 130, 350, 240)
            draw_apple_tree(pen, 410, 350, 160)
            _draw_child(pen, 285, 350, 130, RUST)
        elif number == 2:
            draw_motif(pen, "saucer", 250, 170, 270, TEAL, -10)
            pen.path("O242 118 17", LEAF)
            draw_motif(pen, "moon", 450, 80, 90, MUSTARD)
            for x, y in ((60, 70), (90, 290), (440, 260), (150, 44)):
                draw_motif(pen, "star", x, y, 44, MUSTARD, x)
            pen.text("WENNA 9", 290, 350, 54, WENNA, RUST)
        else:
            _scribble(pen, 20, 500, 140, 40, BROWN)
            for x in (100, 260, 420):
                draw_apple_tree(pen, x, 146, 120)
            pen.path(polyline([(60, 200), (460, 196), (464, 376), (56, 380)], True), INK, 6)
            for x, height, colour in ((150, 156, TEAL), (260, 100, RUST), (365, 144, BLUE)):
                _draw_child(pen, x, 368, height, colour)
    return sheet.age().fray().image()
