"""The bookcase with its tipped books and its swing, and the den."""
import math

from answers import MISSING_BOOK
from kit.model import *
from .bookcase import OPEN_ANGLE, SHELVES
from .model import corridor_model
from .views import close_up

BOOKS_AREA = Rect(-105, -165, 105, 166)
FRAME_COUNT, FRAME_TIME = 10, 90


def _tip(volume):
    volume.move(y=-0.025).turn(x=22)


def _books(s, case):
    missing = case.volumes[MISSING_BOOK - 1]
    s.touch("books", BOOKS_AREA, ignoredByTouch=True, ignoredByItems=True)
    gap = s.area(missing)
    s.state("missingBook", hide=missing, within=gap, margin=3, solid=True)
    for number, volume in enumerate(case.volumes, 1):
        with s.variant():
            _tip(volume)
            s.crop(f"books/{number}.jpg", BOOKS_AREA, s.area(volume).grown(36))
            if abs(number - MISSING_BOOK) == 1:
                s.state(f"missingBook-{number}", hide=missing, within=gap, margin=3, solid=True)
    for number, volume in enumerate(case.volumes, 1):
        top, bottom = (s.place(volume.point(0, 0, z)) for z in (0.24, 0))
        s.touch("book", Rect(top[0] - 13, top[1], top[0] + 13, bottom[1]), index=number)


def _swing(s, room):
    doorway = s.area(room.case.doorway).grown(8)
    room.den.light.show()
    with s.variant():
        room.case.leaf.turn(z=OPEN_ANGLE)
        s.picture("openDoor", within=doorway, solid=True, touch=True)
        s.crop(f"doorAnimation/{FRAME_COUNT}.jpg", FRAME)
        # Once pulled, the lever shows down through the doorway too, as it does in the den.
        room.den.lever.arm.turn(x=148)
        room.den.lever.lamp.paint(m.glow("#38ff5c", 1.5))
        s.picture("openDoorLeverDown", within=room.den.lever, margin=10)
    s.effort = 0.3
    for frame in range(1, FRAME_COUNT):
        with s.variant():
            room.case.leaf.turn(z=OPEN_ANGLE * (1 - math.cos(math.pi * (frame + 0.5) / (FRAME_COUNT + 0.5))) / 2)
            s.crop(f"doorAnimation/{frame}.jpg", FRAME, doorway)
    s.data(doorAnimation={"frameCount": FRAME_COUNT, "frameTime": FRAME_TIME})


@scene("corridor1Bookcase", "game/corridor1/bookcase", corridor_model)
def bookcase(s, room):
    case = room.case
    close_up(s, room, case, 1.46, 0, distance=2.0, offset=(0, 0, SHELVES[3] + 0.15))
    s.fill(16, WHITE, offset=(0, 0.35, 0), radius=0.25)
    s.background()
    s.remarks("Corridor", novels=case.upper_books, manuals=case.lower_books, preserves=case.preserves,
              emblem=case.emblem)
    _books(s, case)
    _swing(s, room)


@scene("corridor1BookcaseOpen", "game/corridor1/bookcase/open", corridor_model)
def den(s, room):
    den = room.den
    for thing in (room.passage_light, room.fill, room.light, room.case):
        thing.hide()
    den.light.show()
    s.camera(den.point(0.22, 0.4, 1.45), den.lever.point(0, 0, -0.12), 27)
    s.fill(12, COOL, offset=(-0.6, 0.4, 0))
    s.background()
    s.touch("lever", den.lever)
    den.lever.arm.turn(x=148)
    den.lever.lamp.paint(m.glow("#38ff5c", 1.5))
    s.picture("leverDown", margin=30)
    # Until the lever is down, every press pulls it; so the remarks appear with its picture.
    for name in ("periscope", "chair", "drawings", "desk", "lever"):
        s.touch("leverDown", getattr(den, name), description=f"Description_Corridor_Den_{name.capitalize()}")
