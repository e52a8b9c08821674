"""The Warden's desk and computer."""
import items
from clues import main_room, motifs
from kit.model import *
from .furniture import open_book, pencil

CASING = m.paint("#bdb195", 0.25, 0.42, "#6f6652")
STICKERS = (("flower", "#2c63b8"), ("cake", "#b5371f"), ("mast", "#1f6560"))
KEY_ROWS = ("1234567890-", "QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM,.")


def _monitor(at, desk):
    def bulge(u, v):
        return (u - 0.5) * 0.37, -0.004 - 0.016 * (1 - (2 * u - 1) ** 2) * (1 - (2 * v - 1) ** 2), (v - 0.5) * 0.28

    prompt = Canvas(370, 280, "#06170e", scale=2)
    prompt.text(40, 70, "HOLLOWMERE\n> _", 30, "#62f09a", "Glass TTY VT220", False, 0)
    with group(at) as desk.monitor:
        box((0, 0.18, -0.015), (0.42, 0.36, 0.36), CASING, 0.03)
        extrude((0, 0.01, 0), rectangle(0.45, 0.38, (0, -0.018), 0.025), 0.035, CASING, bevel=0.008,
                holes=[rectangle(0.35, 0.262, corner=0.03)])
        desk.screen = surface(bulge, m.printed(prompt, 0.2, glow=1.6))
        for index, (name, colour) in enumerate(STICKERS):
            sheet((-0.15 + index * 0.056, -0.025, -0.17), 0.048, clue(motifs.motif, name, colour, "#efe3c4"))
        for x in (0.12, 0.165):
            cylinder((x, -0.025, -0.17), 0.011, 0.012, m.plastic("#3a332b"), FACING, flutes=10)


def _drive(at, desk):
    with group(at) as desk.drive:
        block((0, 0.2, 0), (0.52, 0.4, 0.12), CASING, 0.012)
        box((0.11, 0, 0.062), (0.23, 0.008, 0.07), m.plastic("#2c2823", 0.45))
        box((0.11, -0.004, 0.066), (0.17, 0.002, 0.008), m.matt("#020202"), 0)
        ball((0.205, -0.004, 0.04), 0.004, m.glow("#ff4020", 4))
        for x in range(9):
            box((-0.22 + x * 0.018, 0, 0.062), (0.006, 0.002, 0.07), m.matt("ink"), 0)
        with box((0.11, -0.005, 0.066), (0.135, 0.1, 0.004), m.plastic("navy", 0.5), 0.001) as desk.disk:
            box((0, -0.03, 0), (0.1, 0.042, 0.005), m.matt("cream"), 0)
        desk.disk.hide()


def _keyboard(at):
    with group(at, (8, 0, -3)) as keyboard:
        box(ORIGIN, (0.4, 0.16, 0.034), CASING, 0.01)
        for row, letters in enumerate(KEY_ROWS):
            legend = Canvas(1200, 100)
            for column, letter in enumerate(letters):
                x = (column - (len(letters) - 1) / 2) * 0.03
                box((x, 0.055 - row * 0.027, 0.022), (0.026, 0.023, 0.016), m.plastic("#40362c", 0.4), 0.004)
                legend.text(600 + x / 0.0003, 50, letter, 46, "cream")
            sheet((0, 0.055 - row * 0.027, 0.03), 0.36, legend, FLAT)
        box((0, -0.055, 0.022), (0.19, 0.022, 0.016), m.plastic("#40362c", 0.4), 0.004)
        box((0.168, -0.012, 0.022), (0.03, 0.05, 0.016), m.plastic("orange", 0.4), 0.004)
    return keyboard


def _desk_lamp(at, desk):
    with group(at) as desk.lamp:
        lathe(ORIGIN, [(0.08, 0), (0.075, 0.02), (0, 0.035)], m.enamel("red"), bevel=0.012)
        tube([(0, 0, 0.02), (0.07, 0.04, 0.32), (-0.1, -0.12, 0.52)], 0.007, m.chrome(), 0.03)
        with group((-0.13, -0.16, 0.43), (-14, 16, 0)):
            lathe(ORIGIN, [(0.085, 0), (0.065, 0.07), (0.028, 0.09), (0.028, 0.14), (0, 0.14)], m.enamel("red"),
                  bevel=0.02)
            ball((0, 0, 0.015), 0.028, m.glow("#ffe3b0", 10)).shadowless()
            desk.light = lamp((0, 0, -0.025), 7, WARM, 0.025)


def computer_desk(at):
    """Against a wall, at `at`. `.disk`, `.plate` and `.wrench` start hidden."""
    steel = m.paint("#59654f", 0.6)
    with group(at) as desk:
        box((0, -0.39, 0.735), (1.55, 0.74, 0.035), m.wood("#8a5a30"), 0.008)
        block((0.53, -0.37, 0.06), (0.42, 0.66, 0.5), steel, 0.01)
        for x in (0.33, 0.73):
            block((x, -0.37, 0.55), (0.02, 0.66, 0.17), steel)
        desk.lower_drawers = [props.drawer((0.53, -0.705, z), (0.39, 0.05, 0.22), steel, m.chrome())
                              for z in (0.19, 0.43)]
        desk.drawer = props.drawer((0.53, -0.705, 0.635), (0.39, 0.45, 0.15), steel, m.chrome())
        with desk.drawer:
            block((0, 0.22, -0.06), (0.32, 0.4, 0.06), m.matt("#7d6d4c"))
            desk.wrench = items.wrench((0, 0.16, 0.012), 8).hide()
        for x, y in rectangle(1.42, 0.6, (0, -0.38)):
            block((x, y, 0), (0.035, 0.035, 0.72 if x < 0 else 0.07), steel)
        box((-0.2, -0.1, 0.5), (1.04, 0.015, 0.42), steel)
        with group((0, 0, 0.753)) as desk.top:
            with group((-0.28, -0.46, 0)) as desk.computer:
                _drive(ORIGIN, desk)
                _monitor((0, 0.04, 0.33), desk)
                desk.keyboard = _keyboard((0, -0.17, 0.026))
            desk.diary = open_book((0.33, -0.53, 0), 0.39, worded(main_room.diary), -5, "brown")
            with desk.diary:
                desk.plate = box((0.03, -0.03, 0.022), (0.13, 0.1, 0.005), m.glass("#f04030", 0.45), turn=12).hide()
            _desk_lamp((0.62, -0.2, 0), desk)
            props.books((0.08, -0.12, 0), 0.34, seed=11)
            desk.mug = props.mug((-0.65, -0.55, 0), turn=150)
            pencil((0.6, -0.6, 0), 70)
        desk.quote = props.framed((0.22, 0, 1.28), 0.4, worded(main_room.quotation), tilt=-1.5)
        props.cable([(-0.5, -0.03, 1), (-0.85, -0.02, 0.6), (-0.95, -0.02, 0.15)], 0.1)
    return desk
