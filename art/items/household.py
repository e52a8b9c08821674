"""Things from about the house."""
import random

import answers
from clues import corridor, motifs
from clues.pen import CREAM, INK, PENHALE, RUST, SHOWCARD, SIGN, TEAL
from clues.sheet import PEN, paper
from kit.model import *


def night_light(at=ORIGIN, turn=0, lit=False):
    """A toadstool on a plug, 7 wide and 11 high, facing the viewer. `at` is where the plug's back meets the socket."""
    cap = [(0, 0), (0.036, 0), (0.033, 0.022), (0.014, 0.037), (0, 0.038)]
    pale = m.glow("#ffe2a8", 5) if lit else m.plastic("#f3e7c6")
    with group(at, turn) as whole:
        box((0, -0.022, 0), (0.046, 0.044, 0.044), m.plastic("cream"), 0.009)
        for x in (-0.011, 0.011):
            rod((x, 0, 0), (x, 0.02, 0), 0.003, m.brass())
        sheet((0, -0.044, 0), 0.026, motifs.motif("moon", TEAL))
        with group((0, -0.034, 0.02)) as shade:
            cylinder(ORIGIN, 0.013, 0.034, pale, tip=0.01)
            with group((0, 0, 0.03)):
                lathe(ORIGIN, cap, m.glow("#ff6a38", 2.5) if lit else m.plastic("#cf3a24"), bevel=0.012)
                for spot_number in range(9):
                    with group(turn=spot_number * 40):
                        ball((0, -0.0305, 0.014) if spot_number % 2 else (0, -0.0195, 0.0275), 0.0062, pale)
        if lit:
            shade.shadowless()
    return whole


def magnifying_glass(at=ORIGIN, turn=0):
    """21 by 10."""
    grip = [(0, 0), (0.009, 0), (0.012, 0.025), (0.007, 0.09), (0, 0.09)]
    with group(at, turn) as whole:
        ring((0.052, 0, 0.011), 0.046, 0.0055, m.brass(), scale=(1, 1, 1.5))
        ball((0.052, 0, 0.011), 0.044, m.glass("#cfe9f2", 0.14), scale=(1, 1, 0.2))
        rod((-0.018, 0, 0.011), (0.005, 0, 0.011), 0.0075, m.brass())
        lathe((-0.105, 0, 0.011), grip, m.wood("#8a3f22"), (0, 90, 0), bevel=0.01)
    return whole


def sponge(at=ORIGIN, turn=0, colour="#e6bd45", roughness=0.95):
    """12 by 8, and 5 high."""
    chance, pore = random.Random(2), m.matt("#80591a")
    with group(at, turn) as whole:
        block(ORIGIN, (0.12, 0.08, 0.012), m.fabric("#2f6b40", weave=0.15), 0.005)
        block((0, 0, 0.009), (0.12, 0.08, 0.038), m.plastic(colour, roughness), 0.01)
        for _ in range(36):
            x, y, z = chance.uniform(-0.05, 0.05), chance.uniform(-0.03, 0.03), chance.uniform(0.019, 0.038)
            ball((x, y, 0.047), chance.uniform(0.001, 0.003), pore, scale=(1, 1, 0.1))
            ball((-x, -0.04, z), chance.uniform(0.001, 0.0024), pore, scale=(1, 0.1, 1))
    return whole


def wet_sponge(at=ORIGIN, turn=0):
    drip = [(0, 0), (0.009, 0.001), (0.008, 0.012), (0, 0.028)]
    with sponge(at, turn, "#c2901f", 0.2) as whole:
        for place in ((-0.03, -0.046, -0.024), (0.004, -0.046, -0.04), (0.036, -0.046, -0.014)):
            lathe(place, drip, m.plastic("#8fd0f0", 0.12), bevel=0.006)
    return whole


def jar(at=ORIGIN, turn=0):
    """10 across and 15 high."""
    wall = [(0, 0), (0.05, 0), (0.05, 0.108), (0.038, 0.122), (0.038, 0.134)]
    with group(at, turn) as whole:
        lathe(ORIGIN, wall, m.glass("#d5eee6", 0.13), bevel=0.012)
        ring((0, 0, 0.004), 0.044, 0.004, m.glass("#b5dccf", 0.4))
        ring((0, 0, 0.128), 0.039, 0.003, m.plastic("orange", 0.6))
        cylinder((0, 0, 0.131), 0.042, 0.017, m.brass(), flutes=24)
        wrap((0, 0, 0.036), 0.0505, 0.036, _jar_label(), degrees=70)
    return whole


def _jar_label():
    label = paper(200, 120)
    with label.pen(RUST) as pen:
        pen.box(8, 8, 184, 104, width=4, corner=10)
        motifs.draw_motif(pen, "apple", 100, 60, 78)
    return label.age(0.5).image()


def jar_glow(at=ORIGIN, turn=0):
    """It casts no shadow, so a lamp can stand inside it."""
    with jar(at, turn) as whole:
        cylinder((0, 0, 0.005), 0.046, 0.096, m.glow("#7dff5a", 2.2), bevel=0.01)
    return whole.shadowless()


def vodka(at=ORIGIN, turn=0):
    """8 across and 29 high."""
    wall = [(0, 0), (0.04, 0), (0.04, 0.18), (0.015, 0.215), (0.014, 0.27)]
    label = paper(300, 330, "#f3eee0")
    with label.pen() as pen:
        pen.box(0, 0, 300, 110, RUST)
        pen.text("Penhale", 150, 58, 64, SHOWCARD, CREAM)
        pen.text("VODKA", 150, 180, 76, SIGN)
        pen.text("XXX", 150, 268, 60, PENHALE, RUST)
    with group(at, turn) as whole:
        lathe(ORIGIN, wall, m.glass("#cfe8f2", 0.2), bevel=0.02)
        cylinder((0, 0, 0.004), 0.036, 0.155, m.glass("#b9dcec", 0.25), bevel=0.008)
        cylinder((0, 0, 0.258), 0.017, 0.032, m.enamel("red"))
        wrap((0, 0, 0.04), 0.0406, 0.1, label.age(0.6).image(), degrees=135)
    return whole


def glass_plate(at=ORIGIN, turn=0):
    """Red glass in a brass rim, 11 by 8."""
    pane = Canvas(204, 144).rect(0, 0, 204, 144, "#f0281c", alpha=0.58)
    for x, width in ((26, 12), (46, 4)):
        pane.path([(x, 70), (x + 44, 12)], "#ffd8d0", width, 0.4)
    with group(at, turn) as whole:
        extrude(ORIGIN, rectangle(0.11, 0.08, corner=0.008), 0.006, m.brass(), FLAT,
                [rectangle(0.1, 0.07, corner=0.004)], 0.001)
        sheet((0, 0, 0.003), 0.102, pane, FLAT, roughness=0.3)
    return whole


def floppy_disk(at=ORIGIN, turn=0):
    """13.3 square."""
    half = 0.0665
    sleeve = [(-half, -half), (half, -half), (half, 0.03), (0.061, 0.03), (0.061, 0.038), (half, 0.038), (half, half),
              (-half, half)]
    label = paper(400, 120, "#f3ecd8")
    with label.pen(INK, PEN) as pen:
        pen.box(0, 0, 400, 20, RUST)
        motifs.draw_motif(pen, "mast", 52, 70, 76, RUST)
        pen.text("OVERRIDE", 244, 72, 62, PENHALE, fit=280)
    with group(at, turn) as whole:
        extrude(ORIGIN, sleeve, 0.003, m.plastic("#34476b", 0.5), FLAT,
                [circle(0.02, (0, -0.002)), rectangle(0.013, 0.032, (0, -0.044), 0.006)], 0.0006)
        extrude((0, -0.002, 0.0005), circle(0.063), 0.001, m.plastic("#6b4526", 0.2), FLAT, [circle(0.0135)])
        sheet((-0.004, 0.043, 0.003), 0.112, label.image(), FLAT)
    return whole


def dial(at=ORIGIN, turn=0, emblem=True):
    """A television knob, 5 across, facing the viewer and pointing up. `at` is the middle of its back."""
    with group(at, turn) as whole:
        cylinder(ORIGIN, 0.025, 0.004, m.chrome(), FACING, 0.001)
        cylinder((0, -0.004, 0), 0.021, 0.016, m.plastic("#4a2c1c"), FACING, tip=0.019, flutes=18)
        cylinder((0, -0.02, 0), 0.0145, 0.0015, m.plastic("cream"), FACING, 0.0005)
        if emblem:
            sheet((0, -0.0215, 0), 0.02, motifs.motif(list(answers.TELEVISION)[answers.MISSING_DIAL - 1], worn=False))
        box((0, -0.012, 0.02), (0.004, 0.019, 0.009), m.plastic("orange"), 0.001)
    return whole


def lexicon(number, at=ORIGIN, turn=0):
    """A volume of the bookcase, from 1 to 7: upright with its spine to the viewer, 5.6 thick, 17 deep and 24 high."""
    cloth = m.plastic(corridor.SPINE_COLOURS[number - 1], 0.6)
    with group(at, turn) as whole:
        block((0, 0, 0.004), (0.048, 0.16, 0.232), m.matt("cream"), 0.001)
        block((0, -0.082, 0), (0.056, 0.006, 0.24), cloth, 0.002)
        sheet((0, -0.085, 0.12), 0.054, corridor.book_spine(number), height=0.238)
        for side in (-1, 1):
            block((side * 0.0262, 0, 0), (0.004, 0.166, 0.2396), cloth, 0.0015)
            sheet((side * 0.0282, 0, 0.13), 0.08, motifs.motif("book", "#e6c36a"), side * 90)
    return whole


def fake_book(at=ORIGIN, turn=0):
    """The missing volume, with the brass pin at its back that works the bookcase."""
    with lexicon(answers.MISSING_BOOK, at, turn) as whole:
        rod((0, 0.07, 0.03), (0, 0.1, 0.03), 0.008, m.brass())
    return whole


def shower_curtain(at=ORIGIN, turn=0):
    """Upright, 50 wide and 60 high, gathered on its rings."""
    with group(at, turn) as whole:
        props.curtain((0, 0, 0.6), 0.5, 0.6, m.fabric("mint", "white"), folds=5)
        for hook in range(5):
            ring((hook * 0.11 - 0.22, 0, 0.62), 0.035, 0.006, m.brass(), (90, 0, 40))
    return whole


def radio_slider(at=ORIGIN, turn=0):
    """A tuning knob with its needle, 2.4 wide and 7 high, facing the viewer."""
    with group(at, turn) as whole:
        box((0, -0.002, 0.034), (0.003, 0.003, 0.05), m.plastic("red"), 0.001)
        box((0, -0.007, 0), (0.024, 0.014, 0.02), m.plastic("cream"), 0.003)
        for rib in range(-2, 3):
            box((rib * 0.004, -0.014, 0), (0.0018, 0.003, 0.015), m.chrome(), 0.0006)
    return whole
