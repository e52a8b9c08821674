"""The keypad, and behind it the workshop, its desk and the blueprint."""
from kit.model import *
from .keypad import keypad_model
from .model import workshop_model

FOLDER = "game/corridor2/rightRoom"
UNSEEN = {"alpha": 0.01}


@scene("corridor2RightRoomKeypad", f"{FOLDER}/keypad", keypad_model, german=True)
def keypad(s, room):
    s.face(room.front, 0.47, distance=0.8)
    s.look(effort=0.5)
    s.background()
    s.remarks("RightRoom", badge=room.badge, notice=room.notice)
    for index, key in enumerate(room.keys, 1):
        with s.variant():
            key.cap.paint(m.glow("#ffc45a", 1.2))
            s.picture("button", within=key.cap, margin=4, solid=True, touch=True, index=index, visual=UNSEEN)
    s.label("label", "", room.display, 17, "#8cf59a", "terminal")


@scene("corridor2RightRoom", FOLDER, workshop_model, german=True)
def wide(s, room):
    s.camera((0.1, -2.0, 1.55), (0, 2, 1.17), 30)
    s.look(effort=0.75)
    s.background()
    s.remarks("RightRoom", locks=room.locks, motto=room.motto, cabinet=room.cabinet, padlocks=room.padlocks,
              drill=room.drill)
    s.touch("desk", room.desk, scene="corridor2RightRoomDesk")
    s.remarks("RightRoom", crayon=room.crayon, jars=room.jars, manuals=[room.manuals, room.oil], failures=room.failures,
              bin=room.bin)


@scene("corridor2RightRoomDesk", f"{FOLDER}/desk", workshop_model, german=True)
def desk(s, room):
    s.camera(room.desk.point(0.02, -1.4, 1.62), room.desk.point(0.02, -0.17, 0.74), 36)
    s.fill(5, COOL, (0.3, -0.4, 0))
    s.look(effort=0.6)
    s.background()
    s.remarks("RightRoom", mug=room.mug, cogs=room.cogs, padlock=room.padlock)
    s.touch("blueprint", room.blueprint, scene="corridor2RightRoomDeskBlueprint")
    room.drawer.move(y=-0.25)
    s.picture("book", margin=8, touch=True, visual=UNSEEN)


@scene("corridor2RightRoomDeskBlueprint", f"{FOLDER}/desk/blueprint", workshop_model, german=True)
def blueprint(s, room):
    room.lamp.hide()
    s.face(room.drawing_place, 0.66, above=True)
    s.fill(8, (1, 0.9, 0.75), (-0.4, 0.1, 0))
    s.look(effort=0.4)
    s.background()
    s.remarks("RightRoom", blueprint=room.blueprint)
