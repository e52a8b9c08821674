"""The frames of the opening cut-scene: Pim's desk at the Water Board, and the service tunnel."""
import math

import numpy as np

from clues import both
from clues.sheet import say
from kit.model import *
from rooms.main_room.model import lit_by, main_room_model
from .frames import focus, shoot
from .handset import walkie_talkie

BOARD_BLUE = "#2c4f78"
TUNNEL_LENGTH = 11


def _contour(height, wobble):
    """A line of equal height round the valley."""
    angles = np.linspace(0, 2 * math.pi, len(wobble) + 1)
    reach = (1 + height) * (1 + 0.13 * np.append(wobble, wobble[0]))
    along, across = 300 * reach * np.cos(angles), (105 + 40 * height) * reach * np.sin(angles)
    return list(zip(600 + along, 400 + across - 0.16 * along))


def board_map(language):
    canvas = Canvas(1200, 800, "#e9dfc2", scale=1.5)
    shore, slopes = (drawing.clouds((2, 240), 1.7, seed, lowest=3)[0] for seed in (5, 9))
    for height in np.linspace(1.9, 0.1, 13):
        line = _contour(height, shore + slopes * height * 0.3)
        canvas.path(line, "#9fb072", alpha=0.07).path(line, "#a8683c", line=1.1, alpha=0.7)
    canvas.path(_contour(0, shore), "#8dbbd0").path(_contour(0, shore), BOARD_BLUE, line=2.2)
    for depth in (-0.2, -0.4):
        canvas.path(_contour(depth, shore), "#5b9ac0", alpha=0.3)
    for step in range(0, 1200, 100):
        canvas.path([(step, 0), (step, 800)], BOARD_BLUE, 0.8, 0.35).path([(0, step), (1200, step)], BOARD_BLUE, 0.8,
                                                                          0.35)
    canvas.text(600, 372, "HOLLOWMERE", 58, "navy", drawing.BOOK)
    canvas.text(600, 424, say(language, "RESERVOIR · 1979 · 40 FT", "STAUSEE · 1979 · 12 M"), 22, "navy")
    for step in range(9):
        canvas.path([(600 - step * 22, 486 + step * 15), (588 - step * 22, 494 + step * 15)], "red", line=4)
    canvas.circle(618, 474, 20, "red", line=4).text(672, 476, "?", 54, "red", drawing.TYPED)
    canvas.rect(14, 14, 1172, 772, "#e9dfc2", line=30).rect(30, 30, 1140, 740, "ink", line=2.5)
    canvas.rect(690, 550, 340, 110, "#e9dfc2").rect(690, 550, 340, 110, "ink", line=2)
    canvas.text(860, 588, say(language, "COUNTY WATER BOARD", "KREISWASSERAMT"), 27, BOARD_BLUE, fit=310)
    canvas.text(860, 628, say(language, "Sheet 12. Not surveyed.", "Blatt 12. Nicht vermessen."), 19, font=drawing.TYPED,
                fit=310)
    return drawing.aged(canvas, 0.6)


def bill(language, quarter, units):
    canvas = Canvas(420, 300, "#efe9d6", scale=3).rect(0, 0, 420, 52, BOARD_BLUE)
    canvas.path([(34, 8), (20, 29), (30, 29), (25, 45), (43, 22), (32, 22), (40, 8)], "mustard")
    canvas.text(56, 27, say(language, "ELECTRICITY ACCOUNT", "STROMRECHNUNG"), 22, "white", align=0)
    canvas.text(400, 27, f"Q{quarter}", 22, "white", align=1)
    canvas.text(24, 98, say(language, "The Occupier\nThe Shelter\nUnder Hollowmere",
                            "An den Bewohner\ndes Bunkers\nunter Hollowmere"), 17, font=drawing.TYPED, align=0)
    rows = say(language, (("Units (estimated)", f"{units} kWh"), ("Last read", "1979"), ("Owing", "0.00")),
               (("Verbrauch (geschätzt)", f"{units} kWh"), ("Zuletzt abgelesen", "1979"), ("Offen", "0,00")))
    for row, (entry, figure) in enumerate(rows):
        y = 178 + row * 34
        canvas.text(24, y, entry, 16, font=drawing.TYPED, align=0).text(396, y, figure, 16, font=drawing.TYPED, align=1)
        # Leaders tie each figure to its entry, however the sheet lies.
        start = 24 + canvas.measure(entry, 16, drawing.TYPED) + 8
        end = 396 - canvas.measure(figure, 16, drawing.TYPED) - 8
        for x in range(int(start), int(end), 8):
            canvas.circle(x, y + 5, 1.2, "ink")
        canvas.path([(24, y + 16), (396, y + 16)], BOARD_BLUE, line=0.7)
    stamp = Canvas(420, 300, scale=3)
    stamp.pen.translate(312, 108)
    stamp.pen.rotate(0.07 * quarter - 0.42)
    stamp.rect(-72, -31, 144, 62, "#b8301f", line=5, corner=7)
    stamp.text(0, 0, say(language, "PAID", "BEZAHLT"), 48, "#b8301f", fit=124)
    paper = drawing.aged(canvas, 0.1 * (6 - quarter), quarter)
    paper.alpha_composite(drawing.flaked(stamp, 0.3, quarter))
    return paper


def _torch(at, turn):
    with group(at, turn), group((0, 0, 0.028), (0, 88, 0)):
        cylinder(ORIGIN, 0.02, 0.15, m.chrome(), flutes=16)
        lathe((0, 0, 0.15), [(0, 0), (0.021, 0), (0.032, 0.03), (0.032, 0.05), (0, 0.046)], m.plastic("red"))
        box((-0.021, 0, 0.11), (0.008, 0.014, 0.03), m.plastic())


def office():
    room = Room()
    box((0, 0.1, -0.02), (2.4, 1.5, 0.04), m.wood("#6d4426"))
    sheet((0, 0, 0.001), 0.84, both(board_map), (-90, 0, 2), curl=0.004)
    props.mug((-0.3, 0.1, 0.002), "cream", 150)
    _torch((0.14, 0.17, 0.002), -14)
    with group((-0.33, -0.16, 0.008), (0, 90, 28)):
        cylinder(ORIGIN, 0.0045, 0.14, m.paint("red", 0.1), sides=6)
        cylinder((0, 0, 0.14), 0.0045, 0.02, m.pine(), tip=0.0005, bevel=0)
    props.book_pile((0.02, 0.44, 0), 3)
    with group((0.6, -0.04, 0.004), -8) as room.bills:
        for quarter, (x, y, turn) in enumerate(((-0.07, 0.07, 17), (0.08, 0.085, -14), (0.045, 0.035, -5),
                                                (0, -0.02, 4)), 1):
            sheet((x, y, 0.003 * quarter), 0.23, both(bill, quarter, 409 + quarter % 3), (-90, 0, turn), curl=0.002)
        with group((0.175, -0.03, 0), 25):
            block(ORIGIN, (0.07, 0.035, 0.014), m.wood("#b08b58"))
            lathe((0, 0, 0.014), [(0.012, 0), (0.007, 0.02), (0.02, 0.045), (0, 0.06)], m.plastic("red"), bevel=0.01)
    room.lamp = spot((-0.45, 0.4, 0.85), (0.05, 0, 0), 40, (1, 0.78, 0.52), 75, 0.9, 0.08)
    softbox((1.2, -0.6, 1.3), (0.2, 0, 0), 7)
    return room


def tunnel():
    """Runs north to the shelter's door."""
    radius, axis = 1.45, 1.05

    def lining(u, v):
        return radius * math.cos(v * 2 * math.pi), (u - 1) * TUNNEL_LENGTH, axis + radius * math.sin(v * 2 * math.pi)

    surface(lining, m.bricks(), steps=(2, 48), uv_size=(TUNNEL_LENGTH, 2 * math.pi * radius))
    box((0, -4, -0.05), (3, 16, 0.1), m.tiles("#4f4d45", "#45443e", 0.6, roughness=0.22))
    for y in np.arange(-0.9, -TUNNEL_LENGTH, -1.3):
        extrude((0, y, axis), circle(radius + 0.02, sides=64), 0.1, m.rust(), holes=[circle(radius - 0.09, sides=64)],
                bevel=0.01)
    props.pipe([(-1.14, -TUNNEL_LENGTH, 0.6), (-1.14, 0, 0.6)], 0.11, m.paint("teal", 0.8), 1.9)
    props.pipe([(-1.22, -TUNNEL_LENGTH, 1.0), (-1.22, 0, 1.0)], 0.04)
    for drop in (0, 0.12):
        props.cable([(1.2, y, 1.6 - drop) for y in np.arange(-0.95, -TUNNEL_LENGTH, -1.3)], 0.12, 0.012)
    props.wall(3.2, 2.8, m.concrete(dado="teal"), [(0, 0.9, 1.95)])
    props.door_frame()
    block((0, 0.04, 1.72), (0.92, 0.05, 0.25), m.paint("#6d6a5c", 0.85, under="rust"), 0.02)
    props.hazard_stripes((0, 0.014, 1.79), 0.86, 0.11)
    props.sign((0.85, 0, 1.45), ("METER\nREADERS\nWELCOME", "ZÄHLER-\nABLESER\nWILLKOMMEN"), (0.42, 0.36))
    props.caged_lamp((0, 0, 2.22), 16)
    props.bucket((0.8, -0.5, 0))
    box((0, 2.6, 1.3), (4, 0.1, 3), m.concrete("cream", dado="teal"))
    with group((0.1, 2.1, 0)), props.table(ORIGIN, (0.9, 0.6, 0.75)).top:
        props.mug(ORIGIN)
    lamp((0.25, 0.9, 1.9), 70)


def desk_shots(s):
    room = office()
    s.camera((0, -0.47, 0.66), (0, 0.0, 0), lens=36)
    shoot(s, "intro", 1, brightness=2.7)
    room.lamp.move(x=0.6)
    s.camera(room.bills.point(0, -0.24, 0.34), room.bills.point(0.015, 0.005, 0), lens=38)
    with focus(s, room.bills.point(), 11):
        shoot(s, "intro", 2, brightness=2.7)


def tunnel_shot(s):
    tunnel()
    s.camera((0.3, -6.2, 1.35), (0, 0, 1.15), lens=30)
    softbox((0, -8, 1.6), (0, 0, 1), 55)
    shoot(s, "intro", 3, brightness=0.7)


def shut_in_shot(s):
    """The tunnel's shutter from inside, with the walkie-talkie waiting beside it."""
    room = main_room_model()
    lit_by(room, "corner", "desk")
    room.chair.hide()
    walkie_talkie(room.tunnel.point(0.82, -0.5, 0.755), 70)
    s.camera(room.tunnel.point(0.15, -2.6, 1.35), room.tunnel.point(0.4, 0, 1.2), lens=30)
    spot(room.tunnel.point(-0.6, -1.4, 2.4), room.tunnel.point(0.3, 0, 1), 90, WARM, 70, 0.9)
    shoot(s, "intro", 4)


def shoot_opening(s):
    for shots in (desk_shots, tunnel_shot, shut_in_shot):
        with s.variant():
            shots(s)
