"""The stairs from their foot to the door."""
from kit.model import *
from .door import open_lock
from .model import foot_model, head_model
from .rad_box import open_doors


@scene("stairsBottom", "game/stairs/bottom", foot_model, german=True)
def bottom(s, room):
    barrel = room.barrel
    s.camera((0.05, -1.6, 1.7), (0.05, 2.5, 1.15), 28)
    s.background()
    s.remarks("Stairs", notice=room.notice, boots=room.boots, sandbags=room.sandbags.children[::2], tray=room.tray)
    s.exit("stairsMid", "up", room.doorway)
    s.touch("barrel", barrel)
    s.touch("box", room.box)
    with s.variant():
        open_doors(room.box)
        s.picture("doorOpen", margin=30)
    barrel.lid.move(0.45, 0.05, -0.58).turn(y=72)
    barrel.leak.hide()
    barrel.light.power(5)
    room.fill.hide()
    s.picture("lidOff")
    with s.variant():
        open_doors(room.box)
        s.picture("doorOpenLidOff", margin=30)
    barrel.liquid.move(z=-0.045)
    s.picture("glowTaken")
    s.raise_to_top("stairsMidArrow")


def _from_afar(door):
    """The window's writing is read only from close by."""
    door.writing.hide()
    door.far_writing.show()


@scene("stairsMid", "game/stairs/mid", head_model, german=True)
def mid(s, room):
    door = room.door
    s.camera((0, -3.9, 1.7), (0, 3.5, 2.1), 30)
    s.look(exposure=3.0, ambient=0.8)
    _from_afar(door)
    s.background()
    s.state("windowClean", hide=door.grease, margin=8)
    for number, lock in enumerate(door.locks, 1):
        with s.variant():
            open_lock(lock)
            s.picture("lockOpen" if number == 1 else f"lockOpen-{number}", margin=8)
    s.remarks("Stairs", coat=room.coat)
    s.touch("symbol", room.symbol, scene="stairsSymbol")
    s.exit("stairsDoor", "up", [door, room.flight.point(0, 0, 0.5)], at=room.flight.point(0, 1, 0.85))


@scene("stairsSymbol", "game/stairs/symbol", head_model)
def symbol(s, room):
    # As in the main room: warm light raking down from the left brings out the damp; the landing lamp fills.
    room.key_light.hide()
    room.fill.hide()
    s.camera(room.symbol.point(-0.42, -1.4, -0.04), room.symbol.point(0, 0, -0.03), 32)
    spot(room.symbol.point(-0.6, -0.3, 0.66), room.symbol.point(0.25, 0, -0.25), 45, WARM, 80, 0.8, 0.12)
    s.background()
    s.remarks("Stairs", symbol=room.symbol)


@scene("stairsDoor", "game/stairs/door", head_model, german=True)
def door(s, room):
    door = room.door
    room.landing_light.hide()
    room.stairwell.hide()
    room.flight.hide()
    s.camera(door.point(0, -4.3, 0.15), door.point(0, 0, -0.07), 29.3)
    s.look(brightness=0.9, effort=1.75)
    _from_afar(door)
    s.background()
    s.state("windowClear", hide=door.grease)
    for number, lock in enumerate(door.locks, 1):
        with s.variant():
            open_lock(lock)
            s.picture(f"lock{number}")
    s.remarks("Stairs", hinge=door.hinge, drawing=room.drawing, stool=room.stool)
    s.touch("sandbags", room.door_sandbags, description="Description_Stairs_Sandbags")
    s.touch("mat", s.area(room.mat) & SAFE.grown(-2), description="Description_Stairs_Mat")
    for lock in door.locks:
        s.touch("bolt", [lock.lamp, lock.bolt], description="Description_Stairs_Lock")
    s.remarks("Stairs", wheel=door.wheel)
    s.touch("sign", room.sign, scene="stairsDoorSign")
    s.touch("window", door.window)


@scene("stairsDoorSign", "game/stairs/door/sign", head_model, german=True)
def sign(s, room):
    room.landing_light.hide()
    s.face(room.sign, 0.68, distance=1.1)
    s.fill(12, WHITE, offset=(0.5, 0.5, 0))
    s.look(brightness=1.3, effort=0.6)
    s.background()
    s.remarks("Stairs", sign=room.sign)


@scene("stairsDoorWindow", "game/stairs/door/window", head_model)
def window(s, room):
    room.landing_light.hide()
    s.face(room.door.pane, 0.98)
    s.look(exposure=2.2, effort=0.6)
    s.background(without=room.door.grease)
    s.remarks("Stairs", view=room.door.pane)
