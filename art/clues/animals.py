"""The six animals of the storybook and the toy box."""
from clues.pen import INK, MUSTARD, RUST, TEAL, WHITE, polar, polyline
from clues.sheet import PRINT, Sheet

_FOX, _FUR, _BARK, _PALE = "#d2622a", "#b98d5c", "#6f4a2e", "#f0dcb4"


def _spines():
    return polyline([polar(-6, 26, 45 if n % 2 else 35, -98 + n * 6.6) for n in range(26)] + [(22, 32), (-38, 32)],
                    True)


def _spiral():
    return polyline([polar(-10, 4, 2 + step * 0.42, step * 14 + 40) for step in range(58)])


# Each animal is (its outlined patches from back to front, its lines, its eyes and nose), within 50 units of the origin.
ANIMALS = {
    "fox": (
        [(_FOX, "M-2 46 C-44 50 -56 14 -40 -12 C-22 -2 -26 22 -2 26 Z"),
         (WHITE, "M-40 -12 C-33 -8 -30 -2 -27 6 L-34 5 L-38 13 L-42 7 L-47 12 C-47 3 -45 -5 -40 -12 Z"),
         (_FOX, "M4 -8 C-10 10 -14 32 -8 46 L34 46 C38 28 36 8 28 -8 Z"),
         (WHITE, "M6 -4 C6 12 12 20 17 26 C22 20 28 12 27 -4 Z"),
         (_FOX, "M-6 -48 L8 -35 L24 -35 L38 -48 L40 -24 L46 -15 L16 5 L-14 -15 L-8 -24 Z"),
         (WHITE, "M-14 -15 C0 -19 10 -12 16 5 C2 2 -8 -6 -14 -15 Z M46 -15 C32 -19 22 -12 16 5 C30 2 40 -6 46 -15 Z")],
        "M8 46 L8 30 M17 46 L17 32 M26 46 L26 30 M-2 -39 L0 -31 M34 -39 L32 -31", "O6 -20 2.4 O26 -20 2.4 O16 3 3.6"),
    "fish": (
        [(MUSTARD, "M-14 -20 C-6 -38 10 -36 18 -30 L14 -12 Z M-6 20 C0 34 10 34 16 30 L12 12 Z"),
         (MUSTARD, "M24 0 L48 -22 C43 -8 43 8 48 22 Z"),
         ("#4c9a9a", "M-48 2 C-32 -32 12 -30 30 0 C12 30 -32 32 -48 2 Z"), (WHITE, "O-31 -4 5.5")],
        "M-21 -17 C-13 -6 -13 8 -21 19 M-6 -12 C1 -10 1 -2 -6 0 C1 2 1 10 -6 12 M6 -8 C13 -6 13 -1 7 0 C13 2 13 7 6 8 "
        "M-46 4 L-38 7 O-44 -24 3 O-38 -35 4", "O-31 -4 2.6"),
    "owl": (
        [(_BARK, "M-29 -47 L-14 -37 L14 -37 L29 -47 C34 -30 32 -20 33 -6 C37 26 20 41 0 41 C-20 41 -37 26 -33 -6 "
                 "C-32 -20 -34 -30 -29 -47 Z"),
         (_PALE, "E0 17 19 22"), (WHITE, "O-14 -19 13.5"), (WHITE, "O14 -19 13.5"), (MUSTARD, "M-5 -11 L5 -11 L0 2 Z"),
         (MUSTARD, "E-9 42 6 4 E9 42 6 4")],
        "M-11 11 L-7 15 L-3 11 M3 11 L7 15 L11 11 M-4 20 L0 24 L4 20 M-11 27 L-7 31 L-3 27 M3 27 L7 31 L11 27 "
        "M-42 47 L42 47", "O-13 -19 5.5 O13 -19 5.5"),
    "hedgehog": (
        [(_FUR, "E-22 34 7 5 E14 34 7 5"), (_BARK, _spines()),
         (_PALE, "M20 2 C30 4 36 15 48 18 C42 30 26 34 12 32 C8 22 10 8 20 2 Z"), (_PALE, "O17 5 4.5"),
         (RUST, "M-8 -32 C4 -40 12 -14 -8 -12 C-28 -14 -20 -40 -8 -32 Z")],
        "M-8 -32 L-6 -39 M-30 16 L-36 11 M-20 6 L-25 -1 M-6 4 L-8 -5 M-16 22 L-22 16 M-2 18 L-5 10 M6 2 L6 -5",
        "O29 16 2.4 O47 18 3.4"),
    "hare": (
        [(WHITE, "O-35 33 8"), (_FUR, "M14 -14 C-4 -24 -14 -38 -12 -46 C2 -44 14 -32 21 -17 Z"),
         (_FUR, "M-28 46 C-42 16 -16 -2 10 -2 L28 4 C30 18 26 28 27 39 C36 39 37 46 33 46 Z"),
         (_FUR, "M19 -16 C8 -28 6 -42 10 -50 C22 -42 27 -30 27 -16 Z"),
         (_FUR, "M10 -6 C10 -24 34 -24 45 -4 C44 8 14 14 10 -6 Z")],
        "M-14 18 C2 16 8 28 2 39 C14 38 16 44 13 46 M18 26 L19 46 M14 -40 L21 -23 M38 2 L49 7 M37 3 L43 11",
        "O29 -8 2.6 O44 -4 2.4"),
    "snail": (
        [("#a9b56a", "M-48 40 C-30 28 6 30 18 22 C22 10 20 -8 33 -8 C46 -8 44 8 42 20 C40 34 32 40 20 40 Z"),
         (MUSTARD, "O-10 4 29")],
        _spiral() + " M29 -8 L24 -26 M37 -8 L43 -26 M33 7 C36 10 39 9 41 6", "O24 -27 3.2 O43 -27 3.2"),
}


def draw_animal(pen, name, x, y, size):
    patches, lines, features = ANIMALS[name]
    with pen.at(x, y, size / 100):
        for colour, outline in patches:
            pen.path(outline, colour)
            pen.path(outline, INK, 2)
        pen.path(lines, INK, 2)
        pen.path(features, INK)


def animal(name, badge=True):
    """A square picture of an animal, on a round cream badge unless told otherwise."""
    sheet = Sheet(300, 300)
    with sheet.pen(medium=PRINT) as pen:
        if badge:
            pen.circle(150, 150, 148, TEAL)
            pen.circle(150, 150, 137, "#f3e8cb")
        draw_animal(pen, name, 150, 148, 200 if badge else 280)
    return sheet.image()
