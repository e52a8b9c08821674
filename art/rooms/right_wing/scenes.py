"""The right wing, its cabinet, its tank and its crate."""
import numpy as np

from kit.model import *
from .cabinet import COLUMNS, SLOTS, SOCKET, SOCKETS
from .model import wing_model

FOLDER = "game/corridor2/right"


def _light_closely(s, room, watts, offset=(-0.5, 0.35, 0)):
    room.fill.hide()
    s.fill(watts, (0.85, 0.92, 1), offset, radius=0.2)
    s.look(effort=0.75)


def _halo(share):
    """A ring of lamplight whose radius is this share of the picture's."""
    reach = np.hypot(*np.mgrid[-1:1:128j, -1:1:128j])
    alpha = np.exp(-((reach - share) / 0.05) ** 2) * 0.6 + np.exp(-((reach - share) / 0.15) ** 2) * 0.4
    return drawing.from_colours(np.dstack((*(np.full_like(reach, c) for c in drawing.rgb("#ffd27a")), alpha)))


@scene("corridor2Right", FOLDER, wing_model, german=True)
def wide(s, room):
    s.camera((0.05, -2.4, 1.5), (0, 2, 1.13), 30)
    s.background(without=room.crate.weight)
    s.remarks("RightWing", mugs=room.mugs, vice=room.vice, grille=room.grille, notice=room.notice, spares=room.spares,
              papers=room.papers, stores=room.stores, coat=room.coat, bucket=room.bucket,
              extinguisher=room.extinguisher)
    s.touch("shapePuzzle", room.cabinet)
    s.touch("tank", [room.tank.point(-0.22, 0, 0), room.tank.point(0.22, 0, 1.52)], scene="corridor2RightOxygen")
    s.touch("crate", room.crate, pad=-4, scene="corridor2RightCrate")
    s.exit("warRoom", "up", room.door)
    with s.variant():
        cabinet = room.cabinet
        cabinet.leaf.turn(z=-100)
        for reward in (cabinet.screwdriver, cabinet.jar, cabinet.wooden_piece):
            reward.hide()
        s.picture("cabinetOpen", within=cabinet, margin=10)


@scene("corridor2RightShapePuzzle", f"{FOLDER}/shapePuzzle", wing_model, german=True)
def shape_puzzle(s, room):
    cabinet = room.cabinet
    s.face(cabinet.front, 1.0, distance=1.5)
    _light_closely(s, room, 12)
    s.background(without=list(cabinet.pieces.values()))
    s.remarks("RightWing", title=cabinet.title)
    s.save("glow.png", _halo(SOCKET * 480 / 32), (64, 64))
    for x in COLUMNS:
        s.image("glow", "glow.png", *s.place(cabinet.front.point(x, -0.012, SOCKETS)))
    for index, (x, z) in enumerate(SLOTS, 1):
        # A socket's area takes in its groove and its number.
        height = 122 if z == SOCKETS else 50
        s.touch("slot", Rect.at(*s.place(cabinet.front.point(x, -0.012, z)), 52, height), index=index)
    for shape, piece in cabinet.pieces.items():
        s.part("piece", piece, (48, 48), shadow=0.6, file=f"{shape}.png", shape=shape)


@scene("corridor2RightShapePuzzleOpen", f"{FOLDER}/shapePuzzle/open", wing_model)
def open_cabinet(s, room):
    cabinet = room.cabinet
    cabinet.leaf.turn(z=-100)
    s.camera(cabinet.point(0.1, -1.3, 0.16), cabinet.point(-0.02, -0.1, -0.01), 37)
    _light_closely(s, room, 8, (0.3, 0.1, 0))
    rewards = {"screwdriver": cabinet.screwdriver, "jar": cabinet.jar, "woodenPiece1": cabinet.wooden_piece}
    s.background(without=list(rewards.values()))
    s.remarks("RightWing", outlines=cabinet.outlines, tins=cabinet.tins)
    for item, thing in rewards.items():
        s.pickup(item, thing, margin=10)


@scene("corridor2RightOxygen", f"{FOLDER}/oxygen", wing_model, german=True)
def oxygen(s, room):
    tank = room.tank
    s.camera(tank.point(0.22, -1.05, 1.56), tank.point(0.05, 0, 1.27), 38)
    _light_closely(s, room, 5)
    s.background()
    s.remarks("RightWing", bottle=[tank.point(-0.2, -0.1, 1.22), tank.point(0.2, -0.1, 0.95)], wheel=tank.wheel,
              tag=tank.tag)
    s.touch("thread", tank.thread, least=48, description="Description_RightWing_Thread")


@scene("corridor2RightOxygenGaugeClue", f"{FOLDER}/oxygen/gauge", wing_model)
def gauge(s, room):
    fitted = room.tank.gauge.show()
    room.tank.tag.hide()
    s.also_known_as("corridor2OxygenTankO2Level")
    s.face(fitted.face, 0.215, distance=0.45, offset=(0, 0, -0.008))
    _light_closely(s, room, 1.5, (-0.3, 0.15, 0))
    s.look(brightness=1.4, effort=0.5)
    s.background()
    s.remarks("RightWing", gauge=fitted.face)


@scene("corridor2RightCrate", f"{FOLDER}/crate", wing_model)
def crate(s, room):
    s.camera(room.crate.point(0.06, -0.62, 1.1), room.crate.point(0, 0, 0.4), 41)
    _light_closely(s, room, 4, (-0.15, 0.1, 0))
    s.background(without=room.crate.weight)
    s.remarks("RightWing", straw=room.crate.straw)
    s.pickup("smallWeight", room.crate.weight)
