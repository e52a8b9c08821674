"""The emblems that tie a clue to its lock, and the shelter's lettering."""
from clues.pen import INK, SIGN, polar, polyline, star
from clues.sheet import CLEAN, PAINT, Sheet


def _rays(inner, outer, count=8):
    return " ".join(polyline([polar(0, 0, radius, n * 360 / count) for radius in (inner, outer)]) for n in range(count))


def _trefoil():
    blades = [[polar(0, 0, 14, middle + turn) for turn in range(30, -31, -10)]
              + [polar(0, 0, 47, middle + turn) for turn in range(-30, 31, 5)] for middle in (60, 180, 300)]
    return "O0 0 9 " + " ".join(polyline(blade, True) for blade in blades)


def _panes():
    """Two by four, as on the toy kiosk itself."""
    corners = [(x, y) for x in (-15, 3) for y in (-20, -7, 6, 19)]
    return " ".join(polyline([(x, y), (x + 12, y), (x + 12, y + 10), (x, y + 10)], True) for x, y in corners)


def _wave(y):
    crest, trough = y - 18, y + 16
    return f"M-42 {y} C-32 {crest} -24 {crest} -14 {y} C-4 {trough} 4 {trough} 14 {y} C24 {crest} 32 {crest} 42 {y} "


# Each motif is (what is filled, what is outlined), within 50 units of the origin. Shapes inside shapes are holes.
MOTIFS = {
    "circle": ("O0 0 40", ""),
    "diamond": ("M0 -48 L33 0 L0 48 L-33 0 Z", ""),
    "square": ("M-35 -35 L35 -35 L35 35 L-35 35 Z", ""),
    "triangle": ("M0 -42 L44 36 L-44 36 Z", ""),
    "star": (star(0, 4, 50, 21), ""),
    "trefoil": (_trefoil(), ""),
    "drop": ("M0 -48 C10 -24 32 -4 32 16 C32 58 -32 58 -32 16 C-32 -4 -10 -24 0 -48 Z "
             "M-21 14 C-21 28 -13 35 -3 37 C-11 31 -15 24 -15 13 Z", ""),
    "moon": ("M10 -45 C-58 -48 -60 50 4 46 C22 45 34 36 41 24 C-8 38 -28 -20 10 -45 Z",
             "M14 -22 L32 -22 L14 -2 L32 -2"),
    "flower": ("O0 0 8 " + " ".join("O{:.1f} {:.1f} 16.5".format(*polar(0, 2, 29, n * 72)) for n in range(5)), ""),
    "apple": ("M0 -22 C22 -38 46 -20 40 10 C35 38 16 52 0 44 C-16 52 -35 38 -40 10 C-46 -20 -22 -38 0 -22 Z "
              "M5 -34 C8 -48 22 -51 31 -48 C28 -37 16 -32 5 -34 Z M-29 2 C-31 -10 -26 -17 -18 -18 "
              "C-23 -12 -25 -6 -24 2 Z",
              "M0 -22 C0 -30 -2 -37 -7 -43"),
    "duck": ("M-46 -4 C-32 6 -14 5 -2 0 C-18 -20 -4 -41 14 -39 C26 -38 32 -30 33 -24 L49 -21 C45 -13 37 -11 30 -12 "
             "C28 -7 26 -4 24 -1 C46 12 38 40 12 40 L-14 40 C-36 40 -45 20 -46 -4 Z O18 -25 3.5 "
             "M-22 16 C-12 33 10 31 15 16 C4 24 -10 24 -22 16 Z", ""),
    "cake": ("M-36 -4 L36 -4 L36 10 C28 20 24 6 18 10 C10 20 6 6 0 10 C-8 20 -12 6 -18 10 C-26 20 -30 6 -36 10 Z "
             "M-36 17 C-30 13 -26 27 -18 17 C-12 13 -8 27 0 17 C6 13 10 27 18 17 C24 13 28 27 36 17 L36 36 L-36 36 Z "
             "E-20 -37 4.5 8 E0 -41 4.5 8 E20 -37 4.5 8",
             "M-20 -7 L-20 -22 M0 -7 L0 -26 M20 -7 L20 -22 M-45 43 L45 43"),
    "rings": ("O0 0 8", "O0 0 19 O0 0 32 O0 0 45"),
    "phone": ("M-47 -10 C-50 -46 50 -46 47 -10 L24 -10 L21 -21 L-21 -21 L-24 -10 Z "
              "M-15 -14 L15 -14 C18 2 40 8 40 38 L-40 38 C-40 8 -18 2 -15 -14 Z O0 15 15 O0 15 6", ""),
    "saucer": ("E0 6 49 16 O-26 6 4.5 O0 10 4.5 O26 6 4.5",
               "M-20 -10 C-20 -38 20 -38 20 -10 M-20 22 L-28 36 M20 22 L28 36"),
    "globe": ("", "O0 0 44 E0 0 20 44 M-40 -16 L40 -16 M-40 16 L40 16"),
    "mast": ("O0 -20 8",
             "M-19 46 L0 -16 L19 46 M-9 16 L16 38 M-17 -34 C-24 -26 -24 -14 -17 -6 M17 -34 C24 -26 24 -14 17 -6 "
             "M-30 -45 C-43 -30 -43 -10 -30 5 M30 -45 C43 -30 43 -10 30 5"),
    "brothers": ("O0 -36 11 M-18 -4 C-18 -28 18 -28 18 -4 Z O0 14 11 M-18 46 C-18 22 18 22 18 46 Z",
                 "M28 -26 C48 -14 48 12 30 26 M30 13 L29 27 L43 27 M-28 26 C-48 14 -48 -12 -30 -26 "
                 "M-30 -13 L-29 -27 L-43 -27"),
    "book": ("M-3 -24 C-16 -35 -32 -35 -47 -30 L-47 28 C-32 23 -16 24 -3 34 Z "
             "M3 -24 C16 -35 32 -35 47 -30 L47 28 C32 23 16 24 3 34 Z", ""),
    "television": ("M-46 -22 L46 -22 L46 40 L-46 40 Z M-37 -13 L20 -13 L20 31 L-37 31 Z O33 -4 5 O33 13 5",
                   "M-20 -45 L0 -24 L22 -46"),
    "hen": ("M-46 -30 C-30 -26 -24 -6 -6 -6 C8 -6 6 -34 24 -34 C31 -34 35 -29 36 -25 L48 -20 L36 -15 C42 14 24 30 0 30 "
            "C-30 30 -46 4 -46 -30 Z O26 -23 3 O17 -40 5 O27 -42 5 M-22 6 C-14 22 8 22 14 6 C2 14 -10 14 -22 6 Z",
            "M-7 30 L-7 45 L0 45 M11 30 L11 45 L18 45"),
    "fish": ("M-48 0 C-30 -34 10 -30 28 -6 L48 -24 C43 -8 43 8 48 24 L28 6 C10 30 -30 34 -48 0 Z O-30 -4 4 "
             "M-19 -16 C-10 -6 -10 6 -19 16 C-15 6 -15 -6 -19 -16 Z", ""),
    "cup": ("M-38 -10 L26 -10 C26 20 16 34 -6 34 C-28 34 -38 20 -38 -10 Z",
            "M26 -3 C52 -6 48 22 20 21 M-40 42 L30 42 M-16 -22 C-25 -32 -8 -35 -16 -45 M4 -22 C-5 -32 12 -35 4 -45"),
    "carrot": ("M-44 45 C-36 22 -16 -12 -3 -20 C10 -26 26 -10 20 3 C12 17 -22 37 -44 45 Z "
               "M-11 -2 L2 8 L0 11 L-13 1 Z M-23 18 L-14 25 L-16 28 L-25 21 Z",
               "M16 -17 L18 -44 M17 -17 L39 -39 M17 -16 L44 -18"),
    "channel": ("", "M-40 -16 L40 -16 L40 38 L-40 38 Z M-20 -42 L0 -18 L20 -42"),
    "volume": ("M-44 -15 L-24 -15 L4 -39 L4 39 L-24 15 L-44 15 Z",
               "M18 -15 C26 -6 26 6 18 15 M31 -29 C47 -12 47 12 31 29"),
    "brightness": ("O0 0 20", _rays(31, 44)),
    "contrast": ("M0 -40 C53 -40 53 40 0 40 Z", "O0 0 40"),
    "weight": ("M-24 -18 L24 -18 L40 42 L-40 42 Z", "O0 -31 12"),
    "kiosk": ("M-23 -30 C-18 -52 18 -52 23 -30 Z M-22 -26 L22 -26 L22 41 L27 41 L27 48 L-27 48 L-27 41 L-22 41 Z "
              + _panes(), ""),
    "anchor": ("M-46 4 L-26 16 L-44 25 Z M46 4 L26 16 L44 25 Z",
               "O0 -36 9 M0 -27 L0 44 M-19 -13 L19 -13 M-38 16 C-26 52 26 52 38 16"),
    "sun": (star(0, 0, 50, 31, 12) + " O0 0 24 O0 0 18", ""),
    "waves": ("", _wave(-26) + _wave(0) + _wave(26)),
    "peak": ("M-49 38 L-12 -40 L10 2 L22 -16 L49 38 Z M-12 -26 L-23 -2 L-12 -8 L-2 -3 Z", ""),
    "flag": ("M-28 -42 C-4 -52 12 -28 42 -38 L30 -14 L42 6 C12 16 -4 -8 -28 2 Z", "M-30 -44 L-30 46"),
    "eye": ("O0 0 16 O5 -5 5", "M-46 0 C-22 -36 22 -36 46 0 C22 36 -22 36 -46 0 Z"),
}


def draw_motif(pen, name, x, y, size, colour=None, turn=0):
    filled, outlined = MOTIFS[name]
    with pen.at(x, y, size / 100, turn):
        pen.path(filled, colour)
        pen.path(outlined, colour, 6.5)


def draw_pips(pen, count, x, y, radius, colour=None):
    for pip in range(count):
        pen.circle(x + (pip - (count - 1) / 2) * radius * 2.9, y, radius, colour)


def motif(name, colour=INK, ground=None, worn=True):
    """A square picture of a motif: alone on a clear ground, or on a round badge of the colour `ground`."""
    sheet = Sheet(280, 280)
    if ground:
        with sheet.pen(ground, CLEAN) as pen:
            pen.circle(140, 140, 138)
            pen.circle(140, 140, 126, colour, 4)
    with sheet.pen(colour, PAINT if worn else CLEAN) as pen:
        draw_motif(pen, name, 140, 140, 178 if ground else 264)
    return sheet.image()


def lettering(words, face=SIGN, colour=INK, medium=PAINT, width=800):
    """One line on a clear strip 160 units high, in any face of pen.py and any medium of sheet.py."""
    sheet = Sheet(width, 160)
    with sheet.pen(colour, medium) as pen:
        pen.text(words, width / 2, 80, 120, face, fit=width - 20)
    return sheet.image()


def stencil(words, colour=INK, width=800):
    """One of the Warden's stencilled lines, on a clear strip 160 units high."""
    sheet = Sheet(width, 160)
    with sheet.pen(colour, PAINT) as pen:
        pen.stencil(words, width / 2, 80, 130, fit=width - 20)
    return sheet.image()
