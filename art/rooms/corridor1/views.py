"""The corridor, the row lock and the safe."""
import numpy as np

from answers import MISSING_BOOK
from kit.model import *
from .bookcase import OPEN_ANGLE
from .model import corridor_model


def close_up(s, room, subject, width, watts, **options):
    for thing in (room.passage_light, room.fill, room.painting):
        thing.hide()
    s.face(subject, width, **options)
    s.fill(watts, (0.85, 0.92, 1), offset=(-0.55, 0.3, 0), radius=0.2)


def _glare(colour, core):
    """A lit bulb, which fills the share `core` of its picture, and its halo."""
    reach = np.hypot(*np.mgrid[-1:1:128j, -1:1:128j]) / core
    whiteness = np.exp(-reach ** 2 * 2.2)[..., None]
    alpha = np.where(reach < 1, 1, 0.75 * np.clip((1 - reach * core) / (1 - core), 0, 1) ** 2.2)
    return drawing.from_colours(np.dstack((np.array(drawing.rgb(colour)) * (1 - whiteness) + whiteness, alpha)))


@scene("corridor1", "game/corridor1", corridor_model, german=True)
def wide(s, room):
    fake_book = room.case.volumes[MISSING_BOOK - 1]
    s.camera((0, -4.35, 1.5), (0, 0, 1.2), 25.5)
    s.look(effort=1.25)
    s.background(without=[fake_book, room.painting])
    s.state("book", show=fake_book, margin=5)
    with s.variant():
        room.case.leaf.turn(z=OPEN_ANGLE)
        room.den.light.show()
        s.picture("door", within=room.case.doorway, margin=12)
    with s.variant():
        room.door.leaf.turn(z=-100)
        s.picture("doorOpen", margin=30)
    with s.variant():
        # Open as it stands once the plate, the one thing to take from it, is gone.
        _open(room)
        room.safe.plate.hide()
        s.picture("safeOpen", margin=8)
    s.remarks("Corridor", marks=room.marks)
    s.exit(None, "up", room.door, "left")
    s.exit("corridor2", "up", room.passage)
    s.touch("bookcase", room.case.doorway, scene="corridor1Bookcase")
    s.touch("safe", room.safe, scene="corridor1Safe")
    # Everything called "frame" goes when the painting falls, which uncovers it lying on the floor.
    room.fallen.hide()
    room.painting.show()
    s.picture("frame", margin=24)
    s.touch("frame", room.painting, pad=-4)


@scene("corridor1BedroomLock", "game/corridor1/bedroomLock", corridor_model)
def bedroom_lock(s, room):
    lock = room.lock
    close_up(s, room, lock, 0.6, 9, distance=1.3, offset=(0, -0.03, 0))
    s.look(effort=0.6)
    s.background()
    s.remarks("Corridor", moon=lock.emblem)
    lit, held = lock.squares[2][4], lock.buttons[2]
    s.part(None, lit.paint(m.glow("#ffae30", 0.55)), file="square.png")
    for side, button in zip(("left", "right"), held):
        button.cap.paint(m.glow("#ff7a28", 0.4))
        s.part(None, button, (40, 38), file=f"{side}.png")
    for row, (squares, buttons) in enumerate(zip(lock.squares, lock.buttons), 1):
        # A row counts its squares from the right, so that the left button, which raises its value, moves it left.
        for square in reversed(squares):
            s.image("square", "square.png", *s.place(square), row=row)
        for side, button in zip(("left", "right"), buttons):
            s.image("button", f"{side}.png", *s.place(button), touch=True, visual={"alpha": 0.01}, index=row, side=side)


@scene("corridor1Safe", "game/corridor1/safe", corridor_model)
def safe(s, room):
    room.marks.hide()  # their figures would pass for a combination
    close_up(s, room, room.safe, 1.05, 8)
    s.look(effort=0.6)
    s.background()
    with s.variant():
        _open(room)
        room.safe.plate.hide()
        s.picture("open", margin=8)
    s.touch("safe", room.safe.front)


@scene("corridor1SafeDial", "game/corridor1/safe/dial", corridor_model)
def safe_dial(s, room):
    safe = room.safe
    close_up(s, room, safe.front, 0.6, 8, distance=1.2)
    s.look(effort=0.6)
    s.background(without=safe.pointer)
    s.remarks("Corridor", duck=safe.emblem, handle=safe.handle)
    for bulb in safe.bulbs:
        s.touch("bulb", bulb, description="Description_Corridor_Bulb")
    s.part("dial", safe.dial)
    s.part("top", safe.pointer, shadow=0.6, touch=False)
    for name, colour in (("light", "#ffeeb0"), ("redLight", "#ff3018")):
        s.save(f"{name}.png", _glare(colour, 0.4), (60, 60))
        for bulb in safe.bulbs:
            s.image(name, f"{name}.png", *s.place(bulb))


def _open(room):
    room.safe.leaf.turn(z=-112)


@scene("corridor1SafeOpen", "game/corridor1/safe/open", corridor_model, german=True)
def safe_open(s, room):
    safe = room.safe
    _open(room)
    close_up(s, room, safe, 0.92, 0)
    s.fill(12, WHITE, offset=(0.25, 0.1, 0))
    s.look(effort=0.6)
    s.background(without=safe.plate)
    s.remarks("Corridor", valuables=safe.valuables)
    s.touch("note", safe.note, scene="corridor1SafeNote")
    s.pickup("glassPlate", safe.plate, margin=8)


@scene("corridor1SafeNote", "game/corridor1/safe/open/note", corridor_model, german=True)
def safe_note(s, room):
    _open(room)
    room.safe.plate.hide()
    room.safe.valuables.hide()
    close_up(s, room, room.safe.note, 0.31, 0, distance=0.4)
    s.fill(2, WHITE, offset=(0.1, 0, 0))
    s.look(brightness=1.9, effort=0.5)
    s.background()
    s.remarks("Corridor", note=room.safe.note)
