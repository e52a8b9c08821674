"""The war room, its clocks, its hatch and its two boards."""
from answers import CLOCK_HOURS
from kit.model import *
from .clocks import FACE, HANDS, HATCH_HEIGHT, HATCH_WIDTH, hand
from .model import war_room_model

FOLDER = "game/corridor2/right/warRoom"
WALL_HAND = 65


def _close_up(s, room, subject, width, watts, effort=0.5, brightness=1.0, **options):
    for thing in (room.table, room.fill, room.pendants[1]):
        thing.hide()
    room.pendants[0].move(x=subject.point().x + 0.8)
    s.face(subject, width, **options)
    s.fill(watts, (0.85, 0.92, 1), offset=(0.4, 0.1, 0), radius=0.2)
    s.look(brightness, effort=effort)


def _face_width(s, clock):
    return round(s.area([clock.centre.point(-FACE), clock.centre.point(FACE)]).width)


def _hatch_contents(s, hatch, **options):
    for name in ("floppy", "dial"):
        s.state(name, show=getattr(hatch, name), margin=8, **options)


@scene("warRoom", FOLDER, war_room_model, german=True)
def wide(s, room):
    s.camera((0, -2.45, 1.55), (0, 2, 1.27), 29.5)
    s.background(without=[room.hatch.floppy, room.hatch.dial])
    with s.variant():
        room.hatch.shutter.hide()
        s.picture("hatchOpen", margin=6)
        _hatch_contents(s, room.hatch)
    with s.variant():
        for clock, hour in zip(room.clocks, CLOCK_HOURS):
            with clock.lit.show():
                sheet((0, -0.001, 0), FACE * 2, hand("small", hour))
                sheet((0, -0.002, 0), FACE * 2, hand("big"))
        s.picture("colour", margin=8)
    for kind in HANDS:
        s.save(f"{kind}Hand.png", hand(kind), (_face_width(s, room.clocks[0]),) * 2)
        for number, clock in enumerate(room.clocks, 1):
            s.image(f"{kind}Hand{number}", f"{kind}Hand.png", *s.place(clock.centre))
    s.remarks("WarRoom", valley=room.valley, teapot=room.teapot, homework=room.homework, helmet=room.helmet)
    s.touch("clocks", [*room.clocks, room.hatch.frame], scene="warRoomClocks")
    s.touch("chalkBoard", room.board, scene="warRoomChalkBoard")
    s.touch("map", room.map, scene="warRoomMap")


@scene("warRoomClocks", f"{FOLDER}/clocks", war_room_model, german=True)
def clocks(s, room):
    hatch = room.hatch
    _close_up(s, room, room.wall, 2.44, 22, effort=0.75, brightness=1.2, offset=(0, 0, 1.58))
    room.board.hide()
    room.map.hide()
    s.background(without=[hatch.shutter, hatch.floppy, hatch.dial])
    _hatch_contents(s, hatch)
    mouth = s.area([hatch.point(side * (HATCH_WIDTH / 2 - 0.01), -0.02, side * (HATCH_HEIGHT / 2 - 0.01))
                    for side in (-1, 1)]).whole()
    # The shutter slides up behind a copy of the wall above it.
    lintel = Rect(mouth.left - 2, mouth.top - mouth.height - 2, mouth.right + 2, mouth.top)
    s.crop("lintel.png", lintel)
    with s.variant():
        hatch.shutter.show()
        s.crop("shutter.png", mouth, within=mouth.grown(4))
    s.image("shutter", "shutter.png", mouth.x, mouth.y)
    s.image("lintel", "lintel.png", lintel.x, lintel.y)
    s.state("lights", show=[clock.lit for clock in room.clocks], margin=8)
    s.remarks("WarRoom", drawing=room.drawing, alert=room.alert)
    s.touch("hatch", hatch.frame, scene="warRoomHatch")
    for number, clock in enumerate(room.clocks, 1):
        s.touch("plate", clock.plate, description="Description_WarRoom_Plate")
        s.touch("clock", Rect.at(*s.place(clock.centre), 88, 88), index=number)
    inset = round(128 * (1 - WALL_HAND / _face_width(s, room.clocks[0])))
    for kind in HANDS:
        for hour in range(1, 13):
            picture = hand(kind, hour).crop((inset, inset, 256 - inset, 256 - inset))
            for number in range(1, len(room.clocks) + 1):
                s.save(f"{kind}Hand{number}-{hour}.png", picture, (WALL_HAND, WALL_HAND))


@scene("warRoomClocksClock", f"{FOLDER}/clocks/clock", war_room_model)
def one_clock(s, room):
    clock = room.clocks[1]
    _close_up(s, room, clock, 0.92, 6, effort=0.75, brightness=1.25, distance=1.4, offset=(0, 0, -0.068))
    s.background(without=[clock.number, room.wiring, *(other for other in room.clocks if other is not clock)])
    s.label("number", "1", clock.number.point(z=-0.008), 48, "ink", "heading")
    s.touch("plate", clock.plate, description="Description_WarRoom_Plate")
    s.touch("face", clock.case, description="Description_WarRoom_Face")
    # Each picture ends just behind its pivot, and the short hand lies on top, so that either can always be grasped.
    width, tail = _face_width(s, clock), 20
    for kind in ("big", "small"):
        length = HANDS[kind][0][-1][1] + 4
        picture = hand(kind, pixels=600).crop((246, 300 - 3 * length, 354, 300 + 3 * tail))
        s.save(f"{kind}Hand.png", picture, (picture.width * width / 600, picture.height * width / 600))
        s.image(f"{kind}Hand", f"{kind}Hand.png", *s.place(clock.centre), touch=True,
                visual={"anchorY": round(length / (length + tail), 4)})


@scene("warRoomHatch", f"{FOLDER}/hatch", war_room_model, german=True)
def open_hatch(s, room):
    hatch = room.hatch
    _close_up(s, room, hatch, 0.95, 7, effort=0.75, distance=1.0)
    s.background(without=[hatch.shutter, hatch.floppy, hatch.dial])
    s.remarks("WarRoom", label=hatch.label, recorder=hatch.recorder)
    _hatch_contents(s, hatch, touch=True)
    s.state("door", show=hatch.shutter, margin=6, solid=True, touch=True, description="Description_WarRoom_Shutter")


@scene("warRoomChalkBoard", f"{FOLDER}/chalkBoard", war_room_model, german=True)
def chalk_board(s, room):
    _close_up(s, room, room.board, 1.34, 10, brightness=0.8, offset=(0, 0, -0.01))
    s.background()
    s.remarks("WarRoom", sums=room.board)


@scene("warRoomMap", f"{FOLDER}/map", war_room_model, german=True)
def valley_map(s, room):
    _close_up(s, room, room.map, 1.3, 10, brightness=2.3)
    s.background()
    s.remarks("WarRoom", squares=room.map)
