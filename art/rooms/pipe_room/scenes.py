"""The pipe room, its abacus, its scales and the chart of its pipes."""
from kit.model import *
from .model import LOADS, load_scales, pipe_room_model

FOLDER = "game/corridor2/mid/pipeRoom"


def _loads(s, scales, margin):
    for load in LOADS[1:]:
        with s.variant():
            load_scales(scales, load)
            s.picture(load, margin=margin)


@scene("corridor2MidPipeRoom", FOLDER, pipe_room_model, german=True)
def wide(s, room):
    s.camera((-0.1, -1.5, 1.45), (-0.3, 2.5, 1.15), 27)
    s.background()
    _loads(s, room.scales, 6)
    s.remarks("PipeRoom", boiler=room.boiler, bucket=room.bucket, valves=room.wheels, spares=room.spares)
    s.touch("abacus", [room.abacus, room.outline], scene="corridor2MidPipeRoomAbacus")
    s.touch("scales", room.scales, scene="corridor2MidPipeRoomScales")
    s.touch("pipes", room.chart, scene="corridor2MidPipeRoomPipes")
    # Over the abacus's area, which takes in the board behind it.
    s.remarks("PipeRoom", mug=room.mug)


@scene("corridor2MidPipeRoomAbacus", f"{FOLDER}/abacus", pipe_room_model)
def abacus(s, room):
    rows = room.abacus.beads
    s.face(room.abacus, 1.46, distance=1.6, offset=(-0.325, 0, 0.07))
    s.fill(7)
    s.background(without=[bead for beads in rows for bead in beads])
    s.remarks("PipeRoom", outline=room.outline, mug=room.mug)
    for row, beads in enumerate(rows, 1):
        file = f"bead{row}.png"
        s.part(None, beads[4], (20, 24), file=file)
        for place, bead in enumerate(beads, 1):
            s.image("bead", file, *s.place(bead), touch=True, row=row, value=place,
                    side="left" if place <= 5 else "right")


@scene("corridor2MidPipeRoomScales", f"{FOLDER}/scales", pipe_room_model)
def scales(s, room):
    scale = room.scales
    room.abacus.move(x=-0.3)  # out of the picture, which could not follow its beads
    s.camera(scale.point(0, -1.3, 0.55), scale.point(0, 0, 0.3), 37)
    s.fill(5)
    s.background()
    _loads(s, scale, 16)
    s.remarks("PipeRoom", scales=[scale.body, scale.dial])
    s.touch("smallWeightHotspot", scale.small, pad=6)
    s.touch("largeWeightHotspot", scale.large, pad=4)


@scene("corridor2MidPipeRoomPipes", f"{FOLDER}/pipes", pipe_room_model)
def pipes(s, room):
    s.face(room.chart, 1.2)
    s.fill(8, offset=(-0.6, 0.5, 0))
    s.background()
    s.remarks("PipeRoom", chart=room.chart)
