"""The coffee table, the television guide and the wooden box."""
import items
from clues import main_room, motifs
from items.keepsakes import STAR_RADIUS, star_outline
from kit.model import *
from .furniture import TEAK, open_book, pencil

RECESS = STAR_RADIUS + 0.002


def _lid(chest, walnut):
    block(ORIGIN, (0.26, 0.2, 0.012), walnut)
    extrude((0, 0, 0.012), rectangle(0.26, 0.2, corner=0.008), 0.01, walnut, FLAT, [star_outline(RECESS)], 0.0015)
    extrude((0, 0, 0.012), star_outline(RECESS + 0.002), 0.001, m.fabric("#17302f", weave=0.2), FLAT)
    extrude((0, 0, 0.0215), rectangle(0.238, 0.18), 0.001, m.brass(), FLAT, [rectangle(0.233, 0.175)])
    for x, y in rectangle(0.2, 0.142):
        extrude((x, y, 0.0215), star_outline(0.009), 0.0012, m.brass(), FLAT, bevel=0.0003)
    chest.pieces = []
    for number, notch in enumerate(star_outline(RECESS)[1::2], 1):
        rod((0, 0, 0.0135), (*notch, 0.0135), 0.001, m.brass(), bevel=0)
        with group((0, 0, 0.0205), scale=(1, 1, 0.45)) as piece:
            items.wooden_piece(number)
        chest.pieces.append(piece.hide())
    sheet((0, 0.03, 0), 0.075, clue(motifs.motif, "trefoil", "#dba428"), (90, 0, 0))


def wooden_box(at, turn):
    walnut = m.wood("#43241a", 0.33, grain=0.4)
    with group(at, turn) as whole:
        block(ORIGIN, (0.275, 0.215, 0.012), walnut)
        extrude((0, 0, 0.012), rectangle(0.26, 0.2, corner=0.008), 0.062, walnut, FLAT, [rectangle(0.232, 0.172)])
        cushion((0, 0, 0.04), (0.24, 0.18, 0.03), m.fabric("#1f5552", weave=0.15), puff=0.15)
        for x, y in rectangle(0.244, 0.184):
            block((x, y, 0.012), (0.02, 0.02, 0.03), m.brass(), 0.003)
        props.plate((0, -0.1, 0.052), (0.04, 0.026), m.brass(), depth=0.002, screws=0.002)
        whole.key = items.star_key((0, 0, 0.056), -18).hide()
        with group((0, 0.1, 0.075)) as whole.lid, group((0, -0.1, 0)):
            _lid(whole, walnut)
    return whole


def patience(at):
    """A game that was never finished."""
    with group(at, -12) as cards:
        for index, (rank, suit) in enumerate(("K♠", "9♥", "8♣", "7♦")):
            ink = "red" if suit in "♥♦" else "ink"
            card = Canvas(120, 170).rect(1, 1, 118, 168, "white", corner=10).text(22, 24, rank, 34, ink)
            card.text(60, 92, suit, 84, ink, "DejaVu Sans")
            sheet((index * 0.034, index * index * -0.003, index * 0.0007), 0.056, drawing.aged(card, seed=index),
                  (-90, 0, 14 - index * 11))
    return cards


def coffee_table(at, turn):
    with group(at, turn) as whole:
        extrude((0, 0, 0.39), rectangle(1.15, 0.62, corner=0.1), 0.03, TEAK, FLAT, bevel=0.008)
        box((0, 0, 0.17), (0.9, 0.42, 0.015), TEAK)
        props.book_pile((0.2, -0.08, 0.178), 3, seed=2)
        props.papers((-0.2, -0.06, 0.178))
        for x, y in rectangle(0.9, 0.42):
            rod((x * 1.1, y * 1.1, 0), (x, y, 0.39), 0.012, TEAK, tip=0.025)
        with group((0, 0, 0.42)) as whole.top:
            whole.box = wooden_box((0.22, 0.02, 0), -9)
            whole.guide = open_book((-0.2, -0.07, 0), 0.36, worded(main_room.tv_guide), 7, "teal", 0.006)
            whole.mug = props.mug((-0.06, 0.2, 0), "mustard", 30, "cream")
            whole.cards = patience((0.1, -0.21, 0))
            pencil((0.015, -0.08, 0), 82)
            with group() as whole.biscuits:
                lathe((-0.33, 0.19, 0), [(0, 0), (0.05, 0), (0.085, 0.012), (0.05, 0.005), (0, 0.005)],
                      m.plastic("mint"))
                for x, y, z in ((-0.35, 0.19, 0.005), (-0.31, 0.2, 0.012)):
                    cylinder((x, y, z), 0.03, 0.007, m.matt("#b98a48", 0.5), flutes=12)
            for x, y in ((0.44, -0.12), (0.47, -0.09)):
                sheet((x, y, x * 0.001), 0.1, Canvas(100, 100).circle(50, 50, 42, "#24130a", 3, 0.4), FLAT)
    return whole
