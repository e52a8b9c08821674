"""Corridor 1, which Maud has papered to look like a hall. Its end is splayed: bedroom left, bookcase right."""
import math
import random

from clues import motifs
from kit import textures
from kit.model import *
from rooms.bedroom.bunk import bare_bunk_bed
from rooms.bedroom.model import FLOOR as BEDROOM_FLOOR, WALLS as BEDROOM_WALLS
from rooms.main_room import furniture
from .bookcase import HEIGHT, OAK, WIDTH, bookcase, den
from .locks import row_lock, safe

CEILING, END, WING, SPLAY = 2.6, 2.5, 1.9, 42
PASSAGE, SAFE_X, SAFE_Z = -0.56, 0.62, 1.42


def _wallpaper():
    pattern = Canvas(240, 320, "#c2a565")
    for x in (0, 120, 240):
        pattern.rect(x - 9, 0, 18, 320, "#ddcb9c").rect(x - 1, 0, 2, 320, "#8a5a34")
    picture = drawing.as_image(pattern)
    for corner in ((32, 50), (152, 210)):
        picture.alpha_composite(clue(motifs.motif, "apple", "#94502e").resize((56, 56)), corner)
    s = m.Shader()
    place = s.node("VectorMath", {0: s.node("TexCoord")["UV"], 1: (1 / 0.3, 1 / 0.4, 1)}, operation="MULTIPLY")[0]
    blotches, _, runs = s.tile("stains", 2.9)
    damp = s.span(s.plus(s.plus(blotches, runs, 0.6), s.span(s.height(), 1.9, CEILING, 0, 0.35)), 0.65, 1.5, 0, 0.8)
    paper = s.node("TexImage", {0: place}, image=textures.picture(picture))[0]
    return s.finish(s.solid(s.mix(damp, paper, m.linear("#4a341c"))))


def _wall(length, paper, doorway=None, openings=()):
    """Papered above a painted wainscot, which stops at a doorway of (along, width, height)."""
    props.wall(length, CEILING, paper, [*openings, *([doorway] if doorway else [])])
    gap = [doorway[0] + side * (doorway[1] / 2 + 0.08) for side in (-1, 1)] if doorway else []
    ends = [-length / 2, *gap, length / 2]
    for start, end in zip(ends[::2], ends[1::2]):
        boards = max(1, round((end - start) / 0.12))
        pitch = (end - start) / boards
        for board in range(boards):
            block((start + pitch * (board + 0.5), -0.004, 0.1), (pitch - 0.004, 0.016, 0.8), m.paint("darkTeal", 0.45))
        box(((start + end) / 2, -0.012, 0.92), (end - start, 0.04, 0.05), OAK, 0.012)
    props.pipe([(-length / 2, -0.09, 2.47), (length / 2, -0.09, 2.47)], 0.04)


def _seascape():
    """The mere, as the Board's artist foresaw it."""
    canvas, chance = Canvas(600, 440, "#b9cfc8"), random.Random(4)
    canvas.circle(450, 100, 42, "#f6e6ae")
    for base, colour, phase in ((190, "#7d9a8c", 1), (235, "#4f7452", 3.6)):
        ridge = [(x, base - 46 * math.sin(x / 110 + phase) - 9 * math.sin(x / 31)) for x in range(0, 601, 10)]
        canvas.path([(0, 440), *ridge, (600, 440)], colour)
    canvas.rect(0, 262, 600, 180, "#3a6c8c")
    canvas.rect(196, 268, 48, 62, "#a3967c").path([(190, 270), (220, 160), (250, 270)], "slate")
    canvas.circle(220, 296, 12, "cream")
    canvas.path([(420, 330), (420, 240), (470, 330)], "white")
    canvas.path([(395, 338), (485, 338), (468, 356), (410, 356)], "red")
    for _ in range(130):
        x, y = chance.uniform(0, 600), chance.uniform(325, 440)
        canvas.path([(x, y), (x + chance.uniform(12, 40), y)], chance.choice(("#7fb0c4", "#284f70")), 3, 0.6)
    return drawing.aged(canvas, 0.7)


def _painting(at, tilt):
    return props.framed(at, 0.68, _seascape(), m.brass(), tilt, 0.05)


def _passage(room):
    """A glimpse of corridor 2."""
    with group((PASSAGE, 0.2, 0)):
        box((0, 3, -0.05), (1.3, 6.4, 0.098), m.tiles("#8b8f86", "#414c4c", 0.4))
        box((0, 3, 2.3), (1.3, 6, 0.1), m.concrete())
        box((0, 6, 1.2), (1.3, 0.1, 2.4), m.concrete(dado="teal"))
        props.caged_lamp((0, 5.95, 1.8), 0)
        for side in (-1, 1):
            box((side * 0.6, 3, 1.2), (0.1, 6, 2.4), m.concrete(dado="teal"))
            props.pipe([(side * 0.48, 0, 2.0), (side * 0.48, 6, 2.0)], 0.04)
        for y in (1.2, 2.6, 4):
            props.door_frame((0, y, 0), 0.96, 2.15)
        room.passage_light = lamp((0, 2, 1.9), 30, (0.5, 0.8, 1), 0.1)


def _end_wall(room, paper):
    _wall(END, paper, (PASSAGE, 0.9, 1.95), [(SAFE_X, 0.64, 0.48, SAFE_Z - 0.23)])
    room.passage = props.door_frame((PASSAGE, 0, 0))
    props.sign((PASSAGE, 0, 2.17), ("CORRIDOR 2", "GANG 2"), (0.7, 0.17))
    _passage(room)
    room.marks = _height_marks((0.08, 0, 1.18))
    room.safe = safe((SAFE_X, 0, SAFE_Z))
    props.rivet((SAFE_X + 0.08, -0.01, 2.04), 0.014, m.brass())
    with group() as room.painting:
        _painting((SAFE_X + 0.1, -0.11, 1.66), -11)
        tube([(SAFE_X - 0.2, -0.1, 1.88), (SAFE_X + 0.08, -0.02, 2.05), (SAFE_X + 0.3, -0.1, 1.98)], 0.003,
             m.matt("ink"), 0)
    with group((SAFE_X, -0.2, 0.3), (-16, 0, 5)) as room.fallen:
        _painting(ORIGIN, 0)


def _height_marks(at):
    marks = Canvas(120, 300, scale=2)
    for y, day in ((270, 1), (200, 100), (140, 200), (85, 300), (25, 411)):
        marks.path([(4, y), (48, y)], "#8f1d12", 5).text(56, y, str(day), 30, "#8f1d12", drawing.TYPED, align=0)
    return sheet(at, 0.15, marks)


def _bedroom_wing(room, paper):
    _wall(WING, paper, (0.3, 0.9, 1.95))
    with props.steel_door((0.3, 0, 0), ("BEDROOM", "SCHLAFRAUM"), "#44587e", handle="lever") as room.door:
        with room.door.leaf, group((0.45, -0.012, 0)):
            room.lock = row_lock((-0.03, 0, 1.24), 1.3)
            sheet((0, 0, 0.72), 0.3, clue(motifs.motif, "moon", "#f0dfae"))
    room.door.handle.move(z=-0.14)
    with group((0.3, 0.2, 0)):
        box((0, 0.5, -0.051), (1.6, 1.4, 0.1), BEDROOM_FLOOR)
        box((0, 1.1, 1.2), (1.6, 0.05, 2.4), BEDROOM_WALLS)
        bare_bunk_bed((-0.25, 1.07, 0))
    props.caged_lamp((0.3, 0, 2.2), 0)


def _library_wing(room, paper):
    _wall(WING, paper, (-0.2, WIDTH + 0.02, HEIGHT + 0.01))
    room.case = bookcase((-0.2, 0, 0))
    room.den = den((-0.2, 0, 0))
    room.den.light.hide()


def corridor_model():
    room, paper = Room(), _wallpaper()
    across, back = WING * math.cos(math.radians(SPLAY)), WING * math.sin(math.radians(SPLAY))
    for board in range(-15, 16):
        box((board * 0.18, -2.5, -0.021), (0.176, 5.4, 0.04), m.wood("#7a5230", 0.45))
    box((0, -2.4, CEILING + 0.05), (5.6, 5.2, 0.1), m.concrete("#a8a08c"))
    _end_wall(room, paper)
    for side, furnish in ((-1, _bedroom_wing), (1, _library_wing)):
        with group((side * (END + across) / 2, -back / 2, 0), -side * SPLAY):
            furnish(room, paper)
        with group((side * (END / 2 + across), -back - 1.5, 0), -side * 90):
            _wall(3, paper)
    room.rug = furniture.rug((-0.2, -1.5, 0), (2.3, 1.15), 97)
    room.light = props.pendant((0, -1.35, CEILING), 62, 0.1, (1, 0.8, 0.56), "red").light
    room.fill = softbox((-0.6, -4.2, 1.6), (0.3, 0, 1), 16, COOL, 1.4)
    return room
