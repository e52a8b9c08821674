"""Corridor 2's two junctions, the hatch and the padlock."""
import answers
from kit.model import *
from rooms.main_room.model import lit_by
from .hatch import UNIT, swing_open
from .model import JUNCTION, corridor2_model


@scene("corridor2", "game/corridor2", corridor2_model, german=True)
def hub(s, room):
    lit_by(room, "lobby", "junction", "fill")
    s.camera((0.05, -4.7, 1.5), (0.05, 0, 1.08), 26)
    s.look(effort=1.25)
    s.background()
    with s.variant():
        swing_open(room.hatch)
        s.picture("hatchOpen", within=[room.hatch.frame, room.hatch.leaf], margin=16)
    with s.variant():
        room.workshop.leaf.turn(z=-80)
        room.workshop.signs.hide()
        room.lights["workshop"].show()
        s.picture("workshopOpen", within=room.workshop, margin=16)
    s.remarks("Corridor2", hopscotch=room.hopscotch, tricycle=room.tricycle, bucket=room.bucket,
              extinguisher=room.extinguisher)
    s.exit("bathroom", "left", room.bathroom)
    s.exit("corridor2HatchDoor", "up", room.hatch.frame, at=room.hatch.point(0, 0, -0.4))
    s.exit("corridor2End", "up", room.passage)
    s.exit(None, "right", [room.workshop, room.keypad], name="right")
    # The tricycle stands in front of the workshop's door, and a tap on it is meant for it.
    s.raise_to_top("tricycle")


@scene("corridor2End", "game/corridor2/end", corridor2_model, german=True)
def far_end(s, room):
    x, y, _ = JUNCTION
    lit_by(room, "junction", "leftWing", "rightWing")
    s.camera((x, y - 4.5, 1.5), (x, y, 1.14), 25)
    s.look(effort=1.25, ambient=1.4)
    s.background()
    s.remarks("Corridor2", signpost=room.signpost, notice=room.notice, sandbags=room.sandbags)
    s.exit("corridor2Left", "left", room.left_wing)
    s.exit("endRoom", "up", room.end_door)
    s.exit("corridor2Right", "right", room.right_wing)


@scene("corridor2HatchDoor", "game/corridor2/hatchDoor", corridor2_model, german=True)
def hatch_door(s, room):
    hatch = room.hatch
    lit_by(room, "lobby", "fill")
    s.camera(hatch.point(0.25, -2.25, 0.25), hatch.point(0, 0, 0.13), 31)
    s.background()
    with s.variant():
        swing_open(hatch)
        s.picture("open", within=[hatch.frame, hatch.leaf, hatch.padlock], margin=40)
    s.exit(None, "up", [hatch.frame, hatch.padlock], name="door", at=hatch.point(0, 0, -0.46))


@scene("corridor2HatchDoorPadlock", "game/corridor2/hatchDoor/padlock", corridor2_model)
def padlock(s, room):
    lock = room.hatch.padlock
    lit_by(room, "lobby")
    s.face(lock, 480 * UNIT, distance=0.7)
    s.fill(5, offset=(-0.5, 0.25, -0.1), radius=0.2)
    s.background(without=lock.sliders)
    for index, (slider, slots) in enumerate(zip(lock.sliders, answers.PADLOCK_SLOTS), 1):
        s.part("button", slider, (48, 48), shadow=0.6, index=index, slots=slots)
