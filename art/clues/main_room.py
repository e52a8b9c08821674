"""The papers of the main room and the computer desk, the television's pictures and the wall symbols."""
import calendar as gregorian

import numpy as np
from scipy import ndimage

import answers
from clues.corridor import draw_spine_blank
from clues.kitchen import draw_forget_me_not
from clues.motifs import draw_motif
from clues.pen import (BIRO, BLUE, BROWN, CREAM, INK, LEAF, MAUD, MUSTARD, RUST, SHOWCARD, SIGN, SLAB, TEAL, TYPEWRITER,
                       WHITE, polar)
from clues.sheet import CLEAN, CRAYON, PAINT, PEN, RIBBON, Sheet, paper, say, trimmed

_MONTHS = {
    "en": "January February March April May June July August September October November December".split(),
    "de": "Januar Februar März April Mai Juni Juli August September Oktober November Dezember".split(),
}


def draw_apple_tree(pen, x, y, size):
    """Standing on x, y."""
    with pen.at(x, y, size / 100):
        pen.path("M-7 0 L-4 -50 L4 -50 L7 0 Z", BROWN)
        for crown in ("O-22 -56 22", "O22 -56 22", "O0 -74 26", "O0 -54 18"):
            pen.path(crown, LEAF)
        pen.path("O-26 -54 5 O-8 -80 5 O4 -56 5 O28 -60 5 O13 -76 5", RUST)


def _draw_valley(pen, width, height):
    with pen.inside(f"M0 0 L{width} 0 L{width} {height} L0 {height} Z"):
        pen.box(0, 0, width, height, "#a9cfc8")
        pen.circle(width * 0.72, height * 0.3, 42, "#f4d277")
        pen.path(f"E20 {height * 0.78} {width * 0.75} {height * 0.4}", TEAL)
        pen.path(f"E{width} {height * 0.85} {width * 0.8} {height * 0.38}", "#7f9f52")
        pen.path(f"E{width * 0.3} {height * 1.1} {width} {height * 0.38}", MUSTARD)
        for across, down, size in ((0.78, 0.66, 70), (0.55, 0.78, 100), (0.24, 0.92, 170), (0.8, 0.95, 120)):
            draw_apple_tree(pen, width * across, height * down, size)


def calendar(language):
    """900 by 600."""
    sheet = paper(900, 600, "#f4ecd6", seed=7)
    weeks = gregorian.monthcalendar(answers.CALENDAR_YEAR, answers.BIRTHDAY_MONTH)
    days = {day: (352 + column * 80, 222 + row * 78)
            for row, week in enumerate(weeks) for column, day in enumerate(week) if day}
    with sheet.pen() as pen:
        with pen.at(30, 48):
            _draw_valley(pen, 262, 440)
        pen.lines(say(language, "With the compliments\nof the Water Board", "Mit besten Grüßen\nIhr Wasseramt"),
                  161, 522, 27, SHOWCARD, TEAL)
        pen.box(316, 48, 92, 76, RUST, corner=8)
        pen.text(answers.BIRTHDAY_MONTH, 362, 86, 58, SLAB, WHITE)
        pen.text(_MONTHS[language][answers.BIRTHDAY_MONTH - 1].upper(), 426, 86, 62, SIGN, align="left", spacing=2)
        pen.text(answers.CALENDAR_YEAR, 870, 90, 36, SLAB, "#8a7f6a", "right")
        for column, initial in enumerate(say(language, "MTWTFSS", "MDMDFSS")):
            pen.text(initial, 352 + column * 80, 158, 26, SIGN, TEAL)
        for row in range(len(weeks) + 1):
            pen.line([(314, 183 + row * 78), (872, 183 + row * 78)], 1.4, "#9a8d72")
        for day, (x, y) in days.items():
            if day != answers.BIRTHDAY_DAY:
                pen.text(day, x, y, 32, SLAB, RUST if x > 800 else INK)
        for hole in range(40, 880, 28):
            pen.circle(hole, 18, 5, "#3a332b")
    x, y = days[answers.BIRTHDAY_DAY]
    with sheet.pen("#d1261a", CRAYON) as pen:
        pen.path(f"E{x} {y} 52 56 E{x + 1} {y - 1} 55 58", width=5)
    with sheet.pen("#d1261a") as pen:
        draw_motif(pen, "cake", x, y - 21, 52)
        pen.text(answers.BIRTHDAY_DAY, x, y + 26, 40, SLAB, INK)
    return sheet.age().fray().image()


def _grow_dots(stitches, colour):
    """Umlauts' dots, a stitch or two, are lost when the sampler is seen across the room: sew them larger."""
    sewn = stitches[..., 3] > 110
    blobs, count = ndimage.label(sewn)
    sizes = ndimage.sum(sewn, blobs, range(1, count + 1))
    dots = np.isin(blobs, np.flatnonzero(sizes <= 6) + 1)
    # Up and sideways only, clear of the letter beneath.
    grown = dots.copy()
    grown[:-1] |= dots[1:]
    grown[:, 1:] |= dots[:, :-1]
    grown[:, :-1] |= dots[:, 1:]
    added = grown & ~sewn
    stitches[added] = [*(int(colour[i:i + 2], 16) for i in (1, 3, 5)), 255]


def quotation(language):
    """A cross-stitch sampler, 840 by 560."""
    design = Sheet(840, 560)
    with design.pen(medium=CLEAN) as pen:
        pen.box(22, 22, 796, 516, BLUE, 8)
        for x, y in ((88, 88), (752, 88), (88, 472), (752, 472)):
            draw_forget_me_not(pen, x, y, 88)
        words = answers.SAYING[language].split()
        rows = say(language, (words[:2], words[2:4], words[4:]), (words[:1], words[1:3], words[3:]))
        pen.lines("\n".join(" ".join(row) for row in rows), 420, 168, 88, SLAB, "#17245c", fit=690, leading=1.22)
        for x in range(180, 680, 60):
            for y in (72, 488):
                pen.path(f"M{x - 20} {y} C{x - 8} {y - 18} {x + 8} {y - 18} {x + 20} {y} "
                         f"C{x + 8} {y + 18} {x - 8} {y + 18} {x - 20} {y} Z", LEAF)
    pitch = 5
    stitches = np.array(design.image().resize((840 // pitch, 560 // pitch)))
    if language == "de":
        _grow_dots(stitches, "#17245c")
    sheet = Sheet(840, 560, "#dbe5e8", seed=8)
    sheet.tint(0.1 * (np.cos(sheet.x * 2 * np.pi / pitch) + np.cos(sheet.y * 2 * np.pi / pitch)), "#50606a")
    with sheet.pen() as pen:
        for row, column in np.argwhere(stitches[..., 3] > 110):
            thread = "#{:02x}{:02x}{:02x}".format(*stitches[row, column, :3])
            with pen.at(column * pitch, row * pitch):
                pen.path("M0.6 0.6 L4.4 4.4 M4.4 0.6 L0.6 4.4", thread, 2.5)
    return sheet.age(0.6).image()


def diary(language):
    """Two open pages, 960 by 640, to cover the central 480 by 320 of the screen exactly."""
    sheet = paper(960, 640, seed=9, ruled=40)
    places = {symbol: (480 + 2 * x, 320 + 2 * y) for symbol, (x, y) in answers.DIARY_OFFSETS.items()}
    with sheet.pen(BIRO, PEN) as pen:
        draw_motif(pen, "globe", 130, 78, 58)
        pen.text(say(language, "Drinks globe: the key", "Globusbar: der Schlüssel"), 172, 80, 36, MAUD, align="left",
                 fit=280)
        pen.text(say(language, "Three are on the walls.", "Drei stehen an den Wänden."), 690, 80, 36, MAUD, fit=340)
        pen.text(say(language, "Hidden from the Penhales.", "Vor den Penhales versteckt."), 270, 560, 34, MAUD, fit=350)
        pen.text(say(language, "Red glass sees through it.", "Rotes Glas sieht hindurch."), 690, 560, 34, MAUD, fit=350)
        for symbol, (x, y) in places.items():
            draw_motif(pen, symbol, x - 36, y, 76)
    with sheet.pen("#cf2a1e", PEN) as pen:
        for x, y in places.values():
            pen.line([polar(x + 44, y, pen.random.uniform(16, 38), step * 151) for step in range(90)], 2.4)
    return sheet.fold(x=480, depth=0.5, reach=26).age().image()


def _draw_level(pen, level, x, y, pitch, height, colour=None):
    for bar in range(11):
        if bar < level:
            pen.box(x + bar * pitch, y - height / 2, pitch * 0.62, height, colour)
        else:
            pen.circle(x + (bar + 0.31) * pitch, y, pitch * 0.11, colour)


def tv_guide(language):
    """Two open pages, 920 by 600."""
    sheet = paper(920, 600, "#ece4cf", seed=10)
    programmes = say(language,
                     ("Test Card", "Farming Today", "Spell It Out!", "News (if any)", "Reservoirs of Note",
                      "Closedown"),
                     ("Testbild", "Landfunk", "Buchstabier mit!", "Nachrichten", "Schöne Stauseen", "Sendeschluss"))
    with sheet.pen() as pen:
        pen.box(30, 34, 400, 100, RUST)
        draw_motif(pen, "television", 88, 84, 70, WHITE)
        pen.text(say(language, "Look In Tonight", "Heute am Schirm"), 278, 84, 46, SHOWCARD, WHITE, fit=280)
        for row, (time, title) in enumerate(zip(("2.00", "3.15", "4.30", "6.00", "7.45", "9.00"), programmes)):
            y = 186 + row * 68
            pen.text(time, 50, y, 28, SLAB, TEAL, "left")
            pen.text(title, 132, y, 30, SLAB, align="left", fit=285)
            pen.line([(40, y + 34), (420, y + 34)], 1, "#8d836c")
        pen.lines(say(language, "Nothing but snow?\nSet your dials like this.",
                      "Nichts als Schnee?\nSo stehen die Regler richtig."),
                  690, 66, 35, SLAB, TEAL, fit=390)
        for row, (dial, level) in enumerate(answers.TELEVISION.items()):
            y = 205 + row * 104
            pen.box(494, y - 44, 396, 88, "#243a3a", corner=14)
            draw_motif(pen, dial, 544, y, 62, WHITE)
            _draw_level(pen, level, 598, y, 26, 52, "#f0c552")
    with sheet.pen("#d1261a", CRAYON) as pen:
        pen.path("E228 322 204 36", width=6)
        pen.arrow([(430, 312), (462, 280), (482, 240)], 6)
    return sheet.fold(x=460, depth=0.4, reach=22).age().fray().image()


def tv_level(level):
    """White on clear, in the shape of the television's level picture (241 by 40), for levels 1 to 11."""
    sheet = Sheet(482, 80)
    with sheet.pen("#ffffff", CLEAN) as pen:
        _draw_level(pen, level, 14, 40, 35, 60)
        pen.text(level, 440, 40, 64, SLAB)
    return sheet.image()


def tv_picture():
    """What the tuned television shows, 740 by 590."""
    sheet = Sheet(740, 590, "#2f8f92", seed=11)
    with sheet.pen(medium=CLEAN, blur=0.9) as pen:
        for ray in range(0, 360, 30):
            corners = (polar(370, 180, 700, ray), polar(370, 180, 700, ray + 15))
            pen.path("M370 180 L{:.0f} {:.0f} L{:.0f} {:.0f} Z".format(*corners[0], *corners[1]), "#46aaa4")
        pen.circle(370, 176, 128, "#fbefc8")
        draw_motif(pen, "apple", 370, 174, 196, "#d8301f")
        pen.box(0, 506, 740, 90, BROWN)
        pen.box(0, 506, 740, 14, "#a0703f")
        word = answers.BOOK_WORDS["en"]
        for place, letter in enumerate(word[0] + "?" * (len(word) - 1)):
            with pen.at(128 + place * 98, 326):
                draw_spine_blank(pen, 92, 180, "#22335e", letter)
            # Numbered steps read as pulls one after another, not as books to be put in a row.
            pen.circle(174 + place * 98, 470, 17, "#fbefc8")
            pen.text(place + 1, 174 + place * 98, 471, 26, SLAB, "#22335e")
    sheet.tint(0.13 + 0.13 * np.sin(sheet.y * 1.25) + 0.04 * sheet.noise(1.5), "#000000")
    sheet.tint(np.hypot((sheet.x - 370) / 470, (sheet.y - 295) / 400) ** 4 * 0.7, "#000000")
    return sheet.image()


def wall_symbol(place, colour=CREAM):
    """Paint on a clear ground, 420 by 600, for a place of `answers.WALL_SYMBOLS`."""
    sheet = Sheet(420, 600, seed=12)
    with sheet.pen(colour, PAINT) as pen:
        draw_motif(pen, "globe", 210, 58, 100)
        pen.circle(210, 292, 164, width=12)
        draw_motif(pen, answers.WALL_SYMBOLS[place], 210, 292, 236)
        for wheel, name in enumerate(answers.WALL_SYMBOLS):
            pen.box(82 + wheel * 92, 486, 72, 100, width=9, corner=8)
            if name == place:
                pen.box(82 + wheel * 92, 486, 72, 100, corner=8)
    return sheet.image()


def phone_card(language):
    """420 by 280."""
    sheet = paper(420, 280, "#f1e9d0", seed=13)
    with sheet.pen(INK, RIBBON) as pen:
        pen.line([(0, 70), (420, 70)], 2, RUST)
        pen.text(say(language, "RADIO REQUESTS", "WUNSCHKONZERT"), 210, 40, 38, TYPEWRITER, fit=370)
        draw_motif(pen, "mast", 78, 146, 88, TEAL)
        pen.text(answers.RADIO_PHONE_NUMBER, 260, 146, 88, TYPEWRITER)
        pen.text(say(language, "Calls are to be brief.", "Fasse dich kurz."), 210, 238, 27, TYPEWRITER, fit=370)
    return sheet.age().fray().image()


def advert(language="en", half=None):
    """720 by 480, whole, or its "left" or "right" half cut to size."""
    sheet = paper(720, 480, "#f0d684", seed=14)
    tear, pitch = 352, 86
    with sheet.pen() as pen:
        pen.box(18, 18, 684, 444, RUST, 6)
        pen.text(say(language, "Drawer stuck?", "Lade klemmt?"), 360, 92, 96, SHOWCARD, RUST)
        pen.text(say(language, "PENHALE BROS. OPEN IT BY TELEPHONE", "GEBR. PENHALE ÖFFNEN PER TELEFON"), 360, 182, 34,
                 SIGN, fit=630)
        pen.box(40, 226, 640, 150, TEAL, corner=14)
        draw_motif(pen, "phone", 108, 300, 104, WHITE)
        for place, digit in enumerate(answers.PHONE_NUMBER):
            beyond = place - answers.PHONE_NUMBER_TORN_AFTER + 0.5
            pen.text(digit, tear + beyond * pitch + np.sign(beyond) * 8, 301, 122, SLAB, WHITE)
        pen.text(say(language, "No call-out. We are not allowed out.", "Keine Hausbesuche. Wir dürfen nicht raus."),
                 360, 418, 36, SHOWCARD, fit=620)
    sheet.fold(y=210).age().fray()
    return trimmed(sheet.tear(tear, half).image()) if half else sheet.image()
