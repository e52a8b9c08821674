"""The left wing: what passed for a lounge, until Wenna made it a landing ground."""
import random

from clues import main_room, motifs
from kit.model import *
from rooms.main_room import furniture
from . import pantry
from .globe import globe
from .saucer import saucer

DOOR = -1.45


def _night_sky(at):
    chance = random.Random(4)
    sky = Canvas(600, 440, "#22325a", scale=2)
    for _ in range(70):
        sky.circle(chance.uniform(10, 590), chance.uniform(10, 430), chance.uniform(1.5, 4), "cream")
    sky.circle(92, 250, 44, "mustard").circle(112, 238, 40, "#22325a")
    sky.circle(490, 230, 34, "orange").path([(432, 250), (548, 210)], "cream", 6)
    return props.poster(at, 1.25, drawing.aged(sky, 0.3), 1.5)


def _glimpse_of_pantry(room, at):
    """What the open door shows."""
    with group(at):
        props.wall(2.6, 2.6, pantry.whitewash(), [(0, *pantry.WINDOW, pantry.SILL)])
        box((0, -0.7, -0.05), (2.6, 1.4, 0.1), m.tiles("#9a5638", "#7a3f2a", 0.25))
        room.window = pantry.window((0, 0, pantry.SILL))
        room.window.light.move(0.3, -0.6, 0.5).power(30)
        props.crate((0, -0.3, 0))


def wing_model():
    room = Room()
    shell = props.Shell(5.1, 4, walls=m.concrete("#c9bb98", "#6b3a44"), floor=m.tiles("#a98d62", "#4a3528", 0.4),
                        openings={"north": [(DOOR, 0.9, 1.95)]}, without=["south"], ribs=2)
    with shell.on("north"):
        room.door = props.steel_door((DOOR, 0, 0), ("PANTRY", "VORRÄTE"), "#6f8f78", handle="lever")
        with room.door.leaf:
            sheet((0.45, -0.012, 1.24), 0.32, clue(motifs.motif, "carrot", "#b5501c", "#efe3c4"))
            with props.plate((0.72, -0.01, 0.83), (0.07, 0.1), m.brass()):
                box((0, -0.004, 0), (0.012, 0.002, 0.04), m.matt("black"), 0)
        props.caged_lamp((DOOR, 0, 2.15), 0)
        _glimpse_of_pantry(room, (DOOR - 0.48, 1.5, 0))
        room.symbol = sheet((-0.52, 0, 1.62), 0.46, clue(main_room.wall_symbol, "leftWing", "#8f2a18"))
        props.pipe([(-2.55, -0.08, 2.38), (2.3, -0.08, 2.38), (2.3, -0.08, 0)], 0.035, m.copper())
        with props.shelf((0.35, 0, 1.75), 0.8) as room.shelf:
            props.books((-0.36, -0.11, 0), 0.48, seed=9)
            props.mug((0.26, -0.1, 0), "mint")
        room.sky = _night_sky((1.5, 0, 1.5))
        room.notice = props.sign((1.5, 0, 2.12), ("NO LANDING AFTER SEVEN", "AB SIEBEN KEINE LANDUNGEN"), (0.9, 0.14))
        with props.table((1.42, -0.45, 0), (1.25, 0.85, 0.8)).top:
            room.saucer = saucer((0, 0.02, 0))
        room.moon_rock = props.carton((1.3, -0.45, 0), (0.5, 0.36, 0.34), ("MOON ROCK", "MONDGESTEIN"), 8)
        props.stain((0.3, 0, 2.2), 0.7, 0.7, runs=True)
        furniture.coat((-2.3, 0, 1.75), "olive")
    room.globe = globe((0.1, 0.95))
    for radius, height, colour in ((0.95, 0.006, "mustard"), (0.88, 0.008, "darkTeal"), (0.55, 0.01, "red")):
        cylinder((0.1, 0.85, 0), radius, height, m.fabric(colour), sides=64)
    room.chair = props.chair((-0.55, 1.62, 0), 15, "red")
    room.light = props.pendant((0.55, 0.2, 2.6), 70, 0.12, (1, 0.82, 0.6), "plum").light
    room.fill = softbox((-1.3, -1.9, 1.7), (-0.3, 2, 1), 30, COOL, 1.4)
    return room
