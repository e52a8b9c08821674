"""Maud's kitchen."""
from kit.model import *
from . import fittings
from .microwave import microwave

PRESERVES = ("orange", "plum", "mustard", "#8a2a1c", "olive")


def _preserves(room):
    with group() as room.preserves:
        for row, z in enumerate((1.52, 1.8)):
            with props.shelf((1.0, 0, z), 1.25):
                for index in range(10 - row * 4):
                    props.jar((index * 0.118 - 0.53, -0.11, 0), PRESERVES[(index // 2 + row * 2) % 5],
                              height=0.13 + index % 3 * 0.015, words=("1979", "1980")[row])
                if row:
                    props.tin((0.25, -0.11, 0), ("TEA", "TEE"), "teal", 0.06, 0.17)
                    props.tin((0.42, -0.11, 0), ("FLOUR", "MEHL"), "red", 0.075, 0.21)


def _north_wall(room):
    box((0.6, 0, 1.13), (2.6, 0.02, 0.6), m.tiles("#d9dcc6", "#cfd6c0", 0.15, "#6b6656", 0.22, 0.02, 0.5))
    room.fridge = fittings.fridge((-1.2, -0.03, 0))
    room.small_cupboard = fittings.cupboard((-0.58, 0, 0), 0.45)
    room.sink = fittings.sink((0, 0, 0))
    room.cupboards = fittings.cupboard((1.1, 0, 0), 1.48)
    room.kettle = fittings.kettle((-0.56, -0.26, 0.9), -25)
    room.soap = props.carton((0.44, -0.14, 0.9), (0.12, 0.06, 0.17), ("SOAP", "SEIFE"), -12)
    room.oven = microwave((1.08, -0.46, 0.9))
    room.spoons = fittings.spoons((0.62, -0.2, 0.9))
    room.cookbooks = props.book_pile((0.93, -0.27, 1.235), 2, 5)
    room.pans = fittings.pans((-0.28, -0.01, 1.86))
    _preserves(room)
    props.pipe([(-1.9, -0.09, 2.25), (1.9, -0.09, 2.25)], 0.04)
    props.pipe([(-1.9, -0.04, 2.13), (0.26, -0.04, 2.13), (0.26, -0.04, 1.06), (-0.11, -0.02, 1.06)], 0.012,
               m.copper(), 0.7)
    props.vent((-1.25, 0, 1.98), (0.4, 0.2))
    props.stain((-0.6, 0, 1.9), 0.5, 0.7, colour="#5a2c12", runs=True)


def kitchen_model():
    room = Room()
    shell = props.Shell(3.8, 4.4, 2.5, m.concrete("#bfae84", "#4c7468"), m.tiles("#b9b29a", "#35605c", 0.25), ribs=1.5)
    with shell.on("north"):
        _north_wall(room)
    with shell.on("west", 1.15):
        props.notice((0, 0, 1.5), ("ROTA", "SPÜLPLAN"), "Penhale\nPenhale\nPenhale", 0.36, "teal", -2)
        room.crate = [props.crate((0.05, -0.25, 0), (0.55, 0.4, 0.36), ("APPLES", "ÄPFEL")),
                      props.sack((0.05, -0.25, 0.375))]
    with shell.on("east", -1.3):
        props.curtain((0, -0.03, 1.6), 0.24, 0.5, fittings.GINGHAM, 2, 0.015)
    room.table = fittings.table((0.72, 0.62, 0), -8)
    props.chair((1.42, 0.62, 0), -75, "red")
    room.light = props.pendant((0.3, 1.05, 2.5), 42, 0.2, (1, 0.8, 0.55)).light
    room.fill = softbox((-1.3, -1.6, 1.7), (0.3, 2, 1), 24, COOL, 1.2)
    return room
