"""The bookcase that is a door, and the Warden's den behind it."""
import answers
import items
from clues import bedroom, motifs
from kit.model import *
from rooms.main_room import furniture

WIDTH, HEIGHT, DEPTH = 1.06, 2.0, 0.3
SHELVES = (0.12, 0.47, 0.82, 1.14, 1.58)
LEXICON_SCALE, LEXICON_PITCH = 1.36, 0.0785
OAK = m.wood("#6e4220")
OPEN_ANGLE = 76


def _bookend(x, side):
    with group((x, -0.03, 0)):
        block(ORIGIN, (0.014, 0.16, 0.2), m.brass())
        block((side * 0.055, 0, 0), (0.11, 0.16, 0.014), m.brass())
        ball((side * 0.062, -0.02, 0.058), 0.05, m.plastic("#a8281a", 0.2), (1, 1, 0.92))
        rod((side * 0.062, -0.02, 0.09), (side * 0.068, -0.02, 0.125), 0.003, m.wood())
        ball((side * 0.085, -0.025, 0.114), 0.018, m.plastic("green"), (1, 0.3, 0.45))


def _lexicon(case):
    case.volumes = []
    for number in range(1, len(answers.BOOK_LETTERS) + 1):
        # Each stands on its lower front edge, about which it tips.
        with group(((number - 4) * LEXICON_PITCH, -0.125, 0), scale=LEXICON_SCALE) as volume:
            items.lexicon(number, (0, 0.085, 0))
        case.volumes.append(volume)
    for side in (-1, 1):
        _bookend(side * 0.285, side)
    case.emblem = sheet((0, -0.152, -0.035), 0.085, clue(motifs.motif, "television", "#26231f", "#e0b850", False))


def bookcase(at):
    """Flush with the wall; `.leaf.turn(z=OPEN_ANGLE)` swings it away from the viewer."""
    with group(at) as case:
        extrude((0, 0.02, 0), rectangle(WIDTH + 0.2, HEIGHT * 2 + 0.2), 0.06, OAK, bevel=0.008,
                holes=[rectangle(WIDTH + 0.01, HEIGHT * 2 + 0.01)])
        case.doorway = [case.point(x, 0, z) for x, z in rectangle(WIDTH, HEIGHT, (0, HEIGHT / 2))]
        box((0, -0.03, HEIGHT + 0.12), (WIDTH + 0.3, 0.14, 0.05), OAK, 0.015)
        with group((-WIDTH / 2, 0, 0)) as case.leaf, group((WIDTH / 2, DEPTH / 2, 0)):
            block((0, 0.14, 0), (WIDTH - 0.01, 0.02, HEIGHT), m.wood("#8a5c30"))
            for side in (-1, 1):
                block((side * (WIDTH / 2 - 0.016), 0, 0), (0.03, DEPTH, HEIGHT), OAK)
            for z in (*SHELVES, HEIGHT - 0.002):
                box((0, 0, z - 0.02), (WIDTH - 0.04, DEPTH - 0.004, 0.04), OAK)
            with group() as case.other_books:
                props.books((-0.49, -0.02, SHELVES[0]), 0.96, 1, height=0.26)
                props.books((-0.2, -0.02, SHELVES[1]), 0.68, 2, height=0.25)
                props.book_pile((-0.35, -0.02, SHELVES[1]), 4, 2)
            with group() as case.lower_books:
                props.books((-0.49, -0.04, SHELVES[2]), 0.66, 3, height=0.21)
            with group() as case.preserves:
                props.jar((0.26, -0.06, SHELVES[2]), "orange", 0.05, 0.17)
                props.tin((0.4, -0.05, SHELVES[2]), "1979", "teal", 0.055, 0.19)
            with group() as case.upper_books:
                props.books((-0.2, -0.04, SHELVES[4]), 0.68, 6, height=0.27)
                props.book_pile((-0.35, -0.04, SHELVES[4]), 3, 7)
            with group((0, 0, SHELVES[3])):
                _lexicon(case)
    return case


def _lever(at):
    """A knife switch; `.arm.turn(x=150)` throws it."""
    with props.plate(at, (0.4, 0.78), m.paint("#1d2224", 0.4), depth=0.03, screws=0.012) as switch:
        for side in (-1, 1):
            props.hazard_stripes((side * 0.165, -0.03, 0), 0.6, 0.04, (0, 90, 0))
            for z in (-0.22, 0, 0.22):
                cylinder((side * 0.07, -0.03, z), 0.036, 0.025, m.plastic("cream"), FACING, 0.008)
                box((side * 0.07, -0.08, z), (0.03, 0.07, 0.04), m.copper())
        switch.lamp = ball((0, -0.03, 0.335), 0.028, m.glow("#ff3a14", 1))
        with group((0, -0.09, 0), (14, 0, 0)) as switch.arm:
            for side in (-1, 1):
                box((side * 0.07, 0, 0.14), (0.016, 0.035, 0.3), m.brass())
            rod((-0.14, 0, 0.29), (0.14, 0, 0.29), 0.032, m.plastic("#c02c18", 0.2), bevel=0.015)
        for x in (-0.08, 0.08):
            props.pipe([(x, -0.02, 0.37), (x, -0.02, 1.2)], 0.014, m.copper(), 0.5)
    return switch


def _periscope(at):
    with group(at) as whole:
        props.pipe([(0, 0, 0), (0, 0, 1.1)], 0.045, m.brass(), 0.6)
        box(ORIGIN, (0.17, 0.17, 0.22), m.paint("olive", 0.7), 0.02)
        for side in (-1, 1):
            rod((side * 0.08, 0, -0.05), (side * 0.24, 0, -0.05), 0.016, m.plastic())
            cylinder((side * 0.036, -0.08, 0.03), 0.03, 0.04, m.plastic(), FACING)
            cylinder((side * 0.036, -0.12, 0.03), 0.02, 0.002, m.glow("#7fd04a", 0.3), FACING)
    return whole


def den(at):
    """`at` is the middle of its doorway."""
    with group(at) as room, group((0.25, 1.62, 0)):
        shell = props.Shell(3.0, 2.8, 2.4, m.bricks(), m.wood("#6a4a2c", 0.6), without=("south",), ribs=0)
        with shell.on("north"):
            room.lever = _lever((-0.05, 0, 1.3))
            sheet((-0.05, -0.004, 0.8), 0.17, clue(motifs.motif, "book", "#eeebe0", "#356b68"))
            with props.table((0.85, -0.3, 0), (1.0, 0.55, 0.74)).top as room.desk:
                props.papers((-0.15, -0.08, 0), 3, 2)
                props.mug((-0.36, -0.1, 0))
                props.book_pile((0.3, 0, 0), 5, 9)
                lathe((0, 0.08, 0), [(0.08, 0), (0.07, 0.02), (0.012, 0.04), (0.01, 0.32)], m.brass(), bevel=0.01)
                lathe((0, 0.08, 0.28), [(0.15, 0), (0.07, 0.16), (0, 0.16)], m.glow("#ffb85c", 0.7)).shadowless()
            with group() as room.drawings:
                props.framed((0.55, 0, 1.62), 0.34, clue(bedroom.crayon_drawing, 2), m.brass(), 2)
                props.framed((1.05, 0, 1.5), 0.36, clue(bedroom.crayon_drawing, 3), m.brass(), -1)
            room.periscope = _periscope((-0.72, -0.45, 1.5))
            room.chair = furniture.seat((-1.0, -0.55, 0), 1, "#6d2f24", 25)
            room.light = lamp((0.55, -0.75, 1.5), 22, WARM, 0.1)
        furniture.rug((0, 0.3, 0), (1.7, 1.2), -4)
    return room
