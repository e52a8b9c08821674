"""The bookcase's spines and the safe's ring and note."""
import answers
from clues.motifs import draw_motif
from clues.pen import CREAM, INK, MUSTARD, RUST, SIGN, SLAB, TYPEWRITER, polar
from clues.sheet import PAINT, RIBBON, Sheet, paper, say

SPINE_COLOURS = ("#24595a", "#7d2c20", "#2b3a63", "#8a6a1e", "#3f5a2e", "#5a2f48", "#5b3a24")
_GILT = "#e6c36a"


def draw_spine_blank(pen, width, height, colour, letter):
    """A book's spine with its top left corner at the origin."""
    pen.box(0, 0, width, height, colour)
    for band in (0.07, 0.1, 0.9, 0.93):
        pen.box(0, height * band, width, height * 0.012, _GILT)
    pen.box(width * 0.1, height * 0.42 - width * 0.48, width * 0.8, width * 0.96, CREAM, corner=width * 0.1)
    pen.text(letter, width / 2, height * 0.42, width * 0.8, SLAB, INK)


def book_spine(number):
    """130 by 560, for books 1 to 7 from the left; `SPINE_COLOURS` has the colour of each one's boards."""
    sheet = Sheet(130, 560, SPINE_COLOURS[number - 1], seed=number)
    with sheet.pen() as pen:
        draw_spine_blank(pen, 130, 560, SPINE_COLOURS[number - 1], answers.BOOK_LETTERS[number - 1])
        pen.text("LEXICON", 65, 108, 21, SIGN, _GILT, spacing=2)
        draw_motif(pen, "diamond", 65, 400, 40, _GILT)
        for y in (362, 438):
            pen.circle(65, y, 4, _GILT)
    return sheet.age().image()


def clockwise_ring(colour=MUSTARD):
    """Paint on a clear square: an arrow between each two of twelve bulbs, which stand at 0.44 of its width from the
    centre."""
    sheet = Sheet(600, 600, seed=15)
    with sheet.pen(colour, PAINT) as pen:
        for hour in range(12):
            pen.arrow([polar(300, 300, 264, hour * 30 + turn) for turn in range(9, 22, 2)], 7)
    return sheet.image()


def safe_note(language):
    """820 by 600."""
    sheet = paper(820, 600, seed=16)
    with sheet.pen() as pen:
        pen.text(say(language, "FROM THE DESK OF THE WARDEN", "DER SCHUTZRAUMWART TEILT MIT"), 410, 52, 28, SIGN, RUST,
                 spacing=5)
        pen.line([(50, 82), (770, 82)], 3, RUST)
    with sheet.pen(INK, RIBBON) as pen:
        pen.lines(say(language, "One lock will be freed by the computer\non Wenna's birthday, in the year",
                      "Ein Schloss gibt der Computer frei:\nan Wennas Geburtstag im Jahr"),
                  410, 134, 33, TYPEWRITER, fit=730, leading=1.4)
        draw_motif(pen, "cake", 240, 280, 116, RUST)
        pen.text(answers.BIRTHDAY_YEAR, 480, 286, 116, TYPEWRITER)
        pen.lines(say(language, "It has been noted that the computer\nbelieves any date it is told.",
                      "Es wurde festgestellt, dass der\nComputer jedes Datum glaubt."),
                  410, 396, 33, TYPEWRITER, fit=730, leading=1.4)
        pen.box(60, 496, 290, 62, RUST, 3)
        pen.text(say(language, "MM-DD-YY", "MM-TT-JJ"), 205, 527, 44, TYPEWRITER, RUST)
        pen.text("A. Trevane", 750, 530, 33, TYPEWRITER, align="right")
    return sheet.fold(x=410).fold(y=350).age().fray().image()
