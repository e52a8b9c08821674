"""The brothers' riddle and the poster of the world's hours."""
import answers
from clues.motifs import draw_motif
from clues.pen import CREAM, INK, MUSTARD, RUST, SHOWCARD, SIGN, SLAB, TEAL, WHITE, polar
from clues.sheet import Sheet, paper, say

RIDDLE = {
    "en": "One brother above,\none brother below,\nand neither content\nwith what he can show.\n"
          "Give each what the other\none had at the start,\nand both will be happy,\nand something will part.",
    "de": "Ein Bruder wohnt oben,\nder andre darunter,\nund keinen der beiden\nmacht Eigenes munter.\n"
          "Gib jedem, was anfangs\nder andere hatte,\ndann sind sie zufrieden,\nund fort rückt die Platte.",
}


def riddle(language):
    """A brass plaque, 860 by 580."""
    sheet = Sheet(860, 580, "#d4b264", seed=25)
    with sheet.pen("#2e2112") as pen:
        pen.box(22, 22, 816, 536, width=4, corner=14)
        pen.lines(RIDDLE[language], 62, 88, 38, SLAB, align="left", fit=470, leading=1.52)
        draw_motif(pen, "brothers", 690, 290, 130)
        for top in (66, 380):
            pen.box(596, top - 8, 188, 148, width=3, corner=8)
            for stone in range(12):
                pen.box(608 + stone % 4 * 43, top + 4 + stone // 4 * 43, 35, 35, width=2.5, corner=8)
    return sheet.age(1.3).chip(12).image()


def _draw_clock(pen, x, y, radius, hour):
    pen.circle(x, y, radius + 6, MUSTARD)
    pen.circle(x, y, radius, WHITE)
    for mark in range(12):
        pen.line([polar(x, y, radius * reach, mark * 30) for reach in (0.82, 0.93)], 3, INK)
    pen.line([(x, y), (x, y - radius * 0.76)], 4, INK)
    pen.line([(x, y), polar(x, y, radius * 0.54, hour * 30)], 8, RUST)
    pen.circle(x, y, 6, INK)


def time_poster(language):
    """900 by 620."""
    sheet = paper(900, 620, seed=26)
    with sheet.pen() as pen:
        pen.box(20, 20, 860, 580, TEAL)
        pen.box(20, 20, 860, 112, RUST)
        for x in (82, 818):
            draw_motif(pen, "apple", x, 76, 74, CREAM)
        pen.text(say(language, "When it's noon in Hollowmere", "Wenn in Hollowmere Mittag ist"), 450, 76, 54, SHOWCARD,
                 CREAM, fit=630)
        for place, (city, hour) in enumerate(answers.WORLD_HOURS.items()):
            x, y = 135 + place % 4 * 210, 216 + place // 4 * 226
            _draw_clock(pen, x, y, 58, hour)
            pen.text(city.upper(), x, y + 92, 34, SIGN, CREAM, spacing=2)
            pen.text(f"{hour}:00", x, y + 128, 30, SLAB, "#f0c552")
    return sheet.fold(x=450).fold(y=364).age().fray().image()
