"""The keypad beside the workshop's door, with a little of the corridor round it."""
from clues import motifs
from kit.model import *
from rooms.corridor2.model import OCHRE

KEY_PITCH = (0.046, 0.046)


def _key(number):
    row, column = divmod(number - 1, 3)
    with group(((column - 1) * KEY_PITCH[0], -0.052, 0.022 - row * KEY_PITCH[1])) as key:
        key.cap = box((0, -0.004, 0), (0.036, 0.012, 0.036), m.plastic("cream", 0.45), 0.004)
        text((0, -0.0102, 0), str(number), 0.021, "ink", wear=0.2)
    return key


def keypad_model():
    room = Room()
    props.wall(3, 2.6, OCHRE)
    with props.plate((0, 0, 1.3), (0.18, 0.27), m.paint("slate", 0.6), depth=0.05, screws=0.0035):
        room.front = group((0, -0.05, 0))
        extrude((0, -0.05, 0.085), rectangle(0.158, 0.054, corner=0.005), 0.006, m.brass(),
                holes=[rectangle(0.148, 0.044, corner=0.003)])
        room.display = box((0, -0.05, 0.085), (0.15, 0.003, 0.046), m.matt("#10301c", 0.1), 0)
        box((0, -0.05, -0.024), (0.146, 0.004, 0.146), m.matt("black"), 0.002)
        room.keys = [_key(number) for number in range(1, 10)]
        text((0, -0.0503, -0.115), ("WARDEN ONLY", "NUR SCHUTZRAUMWART"), 0.012)
    props.pipe([(0, -0.014, 1.43), (0, -0.014, 2.45)], 0.01, m.steel(), 0.6)
    with group((-0.175, 0, 1.335)) as room.badge:
        cylinder(ORIGIN, 0.058, 0.004, m.brass(), FACING, sides=48)
        sheet((0, -0.004, 0), 0.108, clue(motifs.motif, "saucer", "#26221f", "#efe3c4"))
    room.notice = props.notice((0.18, 0, 1.31), ("NOTICE", "HINWEIS"),
                               ("Guessing is\ndiscouraged.\nA. T.", "Vom Raten wird\nabgeraten.\nA. T."), 0.105, tilt=3)
    props.door_frame((0.79, 0, 0), 0.85)
    props.stain((-0.25, 0, 1.3), 0.25, 0.5, strength=0.3, runs=True)
    lamp((-0.5, -0.7, 1.95), 20, (1, 0.84, 0.64), 0.1)
    softbox((0.8, -0.9, 1.2), (0, 0, 1.3), 5, COOL)
    return room
