"""The left wing with its globe, saucer and symbol, and the pantry."""
import answers
from kit.model import *
from .globe import set_letters
from .model import wing_model
from .pantry import pantry_model

WING, PANTRY = "game/corridor2/left", "game/corridor2/pantry"
LID_OPEN = -95


def _light_closely(s, room, watts, offset=(-0.4, 0.3, 0)):
    room.fill.hide()
    s.fill(watts, (0.9, 0.94, 1), offset, radius=0.2)
    s.look(effort=0.5)


def _close_up_in_wing(s, room, watts):
    room.window.light.hide()
    _light_closely(s, room, watts)


@scene("corridor2Left", WING, wing_model, german=True)
def wide(s, room):
    globe = room.globe
    s.camera((0, -2.4, 1.5), (0, 2, 1.13), 30)
    s.look(effort=0.75)
    s.background(without=globe.vodka)
    s.remarks("LeftWing", shelf=room.shelf, sky=room.sky, notice=room.notice, chair=room.chair,
              moonRock=room.moon_rock)
    s.touch("symbol", room.symbol, scene="corridor2LeftSymbol")
    s.touch("ship", room.saucer, pad=4, scene="corridor2LeftShip")
    s.touch("globe", globe)
    s.state("alien", show=room.saucer.alien)
    with s.variant():
        globe.lid.turn(x=LID_OPEN)
        set_letters(globe.lock, answers.GLOBE_WORD)
        s.picture("globeOpen")
        s.state("vodka", show=globe.vodka)
    with s.variant():
        room.door.leaf.turn(z=-95)
        s.picture("doorOpen", margin=24)
        s.state("phone", show=room.window.phone, margin=4)
    s.exit(None, "up", room.door, name="door")


@scene("corridor2LeftSymbol", f"{WING}/symbol", wing_model)
def symbol(s, room):
    # Lit from the right, past the shelf, so that the wall's wear shows; the pendant is enough of a fill.
    room.window.light.hide()
    room.fill.hide()
    s.camera(room.symbol.point(0.4, -1.35, -0.04), room.symbol.point(0, 0, -0.03), 33)
    spot(room.symbol.point(0.6, -0.3, 0.62), room.symbol.point(-0.25, 0, -0.25), 75, WARM, 80, 0.8, 0.12)
    s.background()
    s.remarks("LeftWing", symbol=room.symbol)


@scene("corridor2LeftGlobeLock", f"{WING}/globe/lock", wing_model)
def globe_lock(s, room):
    lock = room.globe.lock
    s.face(lock, 0.42, distance=0.9, offset=(0, 0, 0.004))
    _close_up_in_wing(s, room, 7)
    s.background()
    s.remarks("LeftWing", emblem=lock.emblem)
    areas = {name: Rect.at(*map(round, s.place(wheel)), 85, 150) for name, wheel in lock.wheels.items()}
    for name, area in areas.items():
        s.touch(name, area)
    for letter in answers.GLOBE_LETTERS:
        set_letters(lock, letter * len(lock.wheels))
        faces = Rect.at(0, areas["mid"].y, 270, 80)
        for name, area in areas.items():
            s.crop(f"{name}{letter}.jpg", area, faces if name == "left" else None)


@scene("corridor2LeftGlobe", f"{WING}/globe", wing_model)
def open_globe(s, room):
    globe = room.globe
    globe.lid.turn(x=LID_OPEN)
    s.camera(globe.point(0.05, -0.88, 0.52), globe.point(0, 0, 0.06), 36)
    _close_up_in_wing(s, room, 6)
    s.background(without=globe.vodka)
    s.look(exposure=s.exposure, effort=2)
    s.state("bottle", show=globe.vodka, touch=True, inventoryID="vodka", description="")


@scene("corridor2LeftShip", f"{WING}/ship", wing_model)
def ship(s, room):
    saucer = room.saucer
    s.camera(saucer.point(0, -1.45, 0.52), saucer.point(0, -0.1, 0.255), 41)
    _close_up_in_wing(s, room, 9)
    s.background()
    s.touch("back", saucer)
    for light in saucer.panel.lights:
        with s.variant():
            light.paint(m.glow("#b6ff6a", 4))
            s.picture("light", margin=7, touch=True)
    s.state("alien", show=saucer.alien)


@scene("corridor2Pantry", PANTRY, pantry_model, german=True)
def pantry(s, room):
    s.camera((0, -2.0, 1.45), (0, 1.5, 1.13), 30)
    s.look(effort=0.75)
    s.background()
    s.remarks("Pantry", tins=room.tins, preserves=room.preserves, apples=room.apples, sacks=room.sacks,
              notice=room.notice)
    s.state("phone", show=room.window.phone)
    s.touch("window", [room.window, room.clipboard], scene="corridor2PantryWindow")


@scene("corridor2PantryWindow", f"{PANTRY}/window", pantry_model, german=True)
def window(s, room):
    s.camera(room.window.point(-0.23, -1.75, 0.72), room.window.point(-0.23, 0, 0.35), 33)
    s.look(effort=0.5)
    s.background()
    s.touch("back", room.window)
    s.state("phone", show=room.window.phone)
    s.touch("clipboard", room.clipboard, scene="corridor2PantryInventory")


@scene("corridor2PantryInventory", f"{PANTRY}/window/inventory", pantry_model, german=True)
def stock_list(s, room):
    s.face(room.clipboard, 0.48, distance=0.7, offset=(0, 0, 0.004))
    _light_closely(s, room, 3)
    s.look(brightness=1.4, effort=0.4)
    s.background()
    s.remarks("Pantry", list=room.clipboard)
