"""The bedroom and its close-ups."""
import answers
from kit.layout import save_picture
from kit.model import *
from paths import CONTENT
from rooms.main_room.model import lit_by
from . import furniture, toys
from .model import bedroom_model

UNSEEN = {"alpha": 0.01}
CLOSE_UP = 0.5  # effort enough for a subject in plain, direct light


def _pull_brick(bunk):
    bunk.brick.hide()
    bunk.pulled_brick.show()


def _radio_looks(s, radio, light):
    with s.variant():
        s.picture(f"radioOff{light}", within=radio.face, margin=5, solid=True)
        furniture.light_up(radio)
        s.picture(f"radioOn{light}", within=radio.face, margin=5, solid=True)


@scene("bedroom", "game/bedroom", bedroom_model, german=True)
def wide(s, room):
    bunk, radio = room.bunk, room.chest.radio
    s.camera((0.05, -1.85, 1.5), (0, 2.7, 0.98), 28)
    s.look(brightness=0.9)
    s.background(without=[bunk.ladder, room.vent.advert])
    s.state("ladder", show=bunk.ladder, touch=True, margin=10)
    _radio_looks(s, radio, "")
    with s.variant():
        room.toy_box.lid.turn(x=-104)
        room.toy_box.alien.hide()
        room.toy_box.piece.hide()
        s.picture("animalBoxOpen", margin=10, touch=True)
    with s.variant():
        room.vent.cover.hide()
        s.picture("ventOpen", margin=6)
    berth = s.area([bunk.pillow, bunk.point(0.95, -0.86, 0.3), bunk.point(0.95, -0.86, 1.35)])
    bunk.night_light.show()
    s.picture("backLight", within=berth, margin=40)
    s.state("ladderLight", show=bunk.ladder, touch=True, margin=10)
    _radio_looks(s, radio, "Light")
    _pull_brick(bunk)
    s.picture("brickLight", margin=8)
    s.state("brickLightLadder", show=bunk.ladder, within=berth & s.area(bunk.ladder), margin=6)
    s.remarks("Bedroom", washing=room.washing, marks=room.marks, rules=room.rules, bricks=room.bricks, case=bunk.case)
    s.touch("bed", berth, scene="bedroomBed")
    s.exit("bedroomTopBunkFar", "up", [*bunk.drawings, bunk.sky, bunk.top_pillow], at=bunk.point(0, -0.86, 1.42))
    s.touch("piano", room.piano, scene="bedroomPiano")
    s.touch("drawers", [room.chest.drawer, *room.chest.lower, radio.face, room.vent.cover], scene="bedroomDrawers")
    s.touch("animalBox", room.toy_box)
    # The lid stands over the piano, and its picture's corner over the chest of drawers, which keeps its own.
    s.raise_to_top("animalBoxOpen", "drawers", "ladder", "ladderLight", "brickLightLadder")


@scene("bedroomBed", "game/bedroom/bed", bedroom_model, german=True)
def bed(s, room):
    bunk = room.bunk
    lit_by(room, "pendant", "fill")
    room.lights["pendant"].power(0.4)
    room.lights["fill"].power(0.3)
    s.camera(bunk.point(0.2, -2.05, 1.1), bunk.point(0.12, 0, 0.74), 35)
    # What reaches under the top berth from the room, low and cool, so that the dark is not murky.
    s.fill(2, COOL, offset=(0.4, -0.3, 0.3), radius=0.4)
    s.look(exposure=9, ambient=0.2, effort=3)
    s.background(without=bunk.ladder, description="Description_Bedroom_Dark")
    ladder = {"show": bunk.ladder, "touch": True, "margin": 10, "description": "Description_Bedroom_Ladder"}
    s.state("ladder", **ladder)
    with s.variant():
        _pull_brick(bunk)
        s.picture("brickDark", margin=24)
    bunk.night_light.show()
    bunk.brick.move(y=-0.045).turn(z=7)
    s.picture("backLight", touch=True)
    s.remarks("Bedroom", pillow=bunk.pillow)
    s.touch("looseBrick", bunk.brick, pad=6)
    _pull_brick(bunk)
    s.picture("brickLight", margin=24)
    s.state("ladderLight", **ladder)
    s.touch("plug", bunk.socket, pad=4)
    s.touch("book", bunk.book, scene="bedroomBedBook")
    s.pickup("advertLeft", bunk.advert, "advert", margin=5)
    s.pickup("crowbar", bunk.crowbar, margin=5)
    s.raise_to_top("ladder", "advert")


@scene("bedroomBedHole", "game/bedroom/bed/hole", bedroom_model)
def hole(s, room):
    bunk = room.bunk
    lit_by(room, "fill")
    bunk.night_light.show()
    _pull_brick(bunk)
    s.face(bunk.hole, 0.44, 0.75)
    s.look(effort=CLOSE_UP)
    s.fill(3, WHITE, offset=(-0.05, 0.04, 0), radius=0.04)
    s.background()
    s.remarks("Bedroom", hole=bunk.word)


@scene("bedroomBedBook", "game/bedroom/bed/book", bedroom_model, german=True)
def book(s, room):
    bunk = room.bunk
    lit_by(room, "pendant")
    s.face(bunk.book, 0.42, 0.6, above=True)
    s.fill(3, WHITE, offset=(-0.3, 0.1, 0))
    s.look(brightness=1.25, effort=CLOSE_UP)
    s.background()
    s.state("complete", show=bunk.whole_book, hide=bunk.book, within=s.area(bunk.book) & Rect(-8, -180, 285, 180),
            margin=6, solid=True, touch=True)


@scene("bedroomPiano", "game/bedroom/bed/piano", bedroom_model, german=True)
def piano(s, room):
    piano = room.piano
    s.also_known_as("bedroomPianoKeys")
    s.camera(piano.point(-0.02, -2.0, 1.42), piano.point(0.1, -0.35, 1.19), 29)
    s.look(effort=0.75)
    s.background()
    s.remarks("Bedroom", keys=piano.keys, metronome=piano.metronome, lamp=piano.lamp, mug=piano.mug,
              books=piano.books, marks=room.marks, apple=room.apple)
    for candle in piano.candles:
        s.remarks("Bedroom", candle=candle)
    s.touch("music", piano.music, scene="bedroomPianoPoster")


@scene("bedroomPianoPoster", "game/bedroom/bed/newYork", bedroom_model, german=True)
def song_sheet(s, room):
    lit_by(room, "pendant", "fill")
    s.face(room.piano.music, 0.56)
    s.look(brightness=1.25, effort=CLOSE_UP)
    s.background()
    s.remarks("Bedroom", song=room.piano.music)


@scene("bedroomDrawers", "game/bedroom/drawers", bedroom_model, german=True)
def drawers(s, room):
    chest, radio, vent = room.chest, room.chest.radio, room.vent
    s.camera(chest.point(0.1, -1.95, 1.62), chest.point(0.03, -0.25, 1.05), 32)
    s.look(effort=0.75)
    s.background(without=[radio.slider, vent.advert])
    s.remarks("Bedroom", marks=room.marks, rules=room.rules, clock=chest.clock)
    s.state("slider", show=radio.slider, margin=5)
    rest = s.place(radio.slider)[0]
    with s.variant():
        radio.slider.move(x=100 * furniture.RADIO_UNIT)
        s.data(sliderTravel=round((s.place(radio.slider)[0] - rest) / 100, 3))
    for look, slider in (("radioOff-FM", None), ("radioOn-FM", "sliderLit")):
        with s.variant():
            if slider:
                furniture.light_up(radio)
                s.picture("radioLit", margin=10)
                s.state(slider, show=radio.slider, margin=5)
            radio.band_knob.turn(y=furniture.BAND_TURN)
            s.picture(look, margin=5)
    with s.variant():
        vent.cover.hide()
        s.picture("ventOpen", solid=True)
        s.state("advert", show=vent.advert, margin=6)
    s.touch("vent", vent.cover, scene="bedroomDrawersVent")
    s.touch("radio", radio.face, scene="bedroomRadio")
    chest.drawer.move(y=-0.27)
    s.picture("drawerOpen", margin=16, touch=True, visual=UNSEEN)
    s.state("gauge", show=chest.gauge, touch=True, margin=8)
    s.raise_to_top("radio", "gauge")


@scene("bedroomDrawersVent", "game/bedroom/drawers/vent", bedroom_model, german=True)
def vent(s, room):
    vent = room.vent
    lit_by(room, "piano", "pendant")
    s.face(vent, 0.72, 0.9, offset=(0.03, 0, 0.02))
    s.look(effort=CLOSE_UP)
    s.fill(3, WHITE, offset=(-0.18, 0.15, 0))
    s.background(without=[vent.cover, vent.advert])
    s.state("advert", show=vent.advert, touch=True)
    vent.advert.show()
    s.state("vent", show=vent.cover, touch=True, solid=True)


@scene("bedroomRadio", "game/bedroom/radio", bedroom_model)
def radio_panel(s, room):
    radio = room.chest.radio
    lit_by(room, "pendant", "piano", "fill")
    s.face(radio.face, 480 * furniture.RADIO_UNIT, 1.0)
    s.look(effort=CLOSE_UP)
    radio.band_knob.turn(y=furniture.BAND_TURN)
    s.background(without=radio.slider)
    radio.band_knob.turn(y=-furniture.BAND_TURN)
    s.state("amOff", margin=8)
    furniture.light_up(radio)
    s.picture("on")
    radio.band_knob.turn(y=furniture.BAND_TURN)
    s.picture("fm", margin=8, solid=True)
    s.remarks("Bedroom", speaker=radio.speaker)
    s.touch("power", radio.power, pad=6)
    s.touch("wavelength", radio.band, pad=4)
    s.part("slider", radio.slider, size=(52, 136), shadow=0.5)


@scene("bedroomAnimalBox", "game/bedroom/animalBox", bedroom_model, german=True)
def animal_box(s, room):
    toy_box = room.toy_box
    lit_by(room, "pendant", "fill")
    s.camera(toy_box.front.point(0, -1.15, 0.2), toy_box.front.point(0, 0, 0.01), 44)
    s.look(effort=CLOSE_UP)
    s.fill(9, WHITE, offset=(-0.5, 0.3, 0))
    s.background()
    s.remarks("Bedroom", badge=toy_box.badge)
    for index, (lever, name) in enumerate(zip(toy_box.levers, answers.ANIMAL_LEVERS), 1):
        s.touch("animal", lever, index=index, description=f"Description_Bedroom_Animal_{name.capitalize()}")
        with s.variant():
            lever.arm.turn(x=68)
            s.retouched(f"{index}.jpg", margin=22)
    for mark in toy_box.marks:
        with s.variant():
            mark.paint(m.glow("#ffc04a", 1.6))
            s.picture("input", margin=7)
    s.state("tryAgain", show=toy_box.try_again, margin=8)


@scene("bedroomAnimalBoxOpen", "game/bedroom/animalBox/open", bedroom_model)
def open_animal_box(s, room):
    toy_box = room.toy_box
    lit_by(room, "pendant", "fill")
    toy_box.lid.turn(x=-104)
    s.camera(toy_box.point(0, -0.62, 1.12), toy_box.point(0, 0.03, 0.38), 35)
    s.look(effort=CLOSE_UP)
    s.background(without=[toy_box.alien, toy_box.piece])
    s.remarks("Bedroom", bricks=toy_box.toys, ball=toy_box.ball)
    s.pickup("alien", toy_box.alien)
    s.pickup("woodenPiece4", toy_box.piece)


@scene("bedroomTopBunkFar", "game/bedroom/topBunk/far", bedroom_model)
def top_bunk(s, room):
    bunk = room.bunk
    lit_by(room, "pendant", "fill")
    s.camera(bunk.point(0.42, -1.8, 2.28), bunk.point(-0.12, -0.2, 1.8), 32)
    s.look(effort=CLOSE_UP)
    s.fill(9, WARM, offset=(-0.9, 0.2, -0.5))
    s.background()
    s.remarks("Bedroom", crayons=bunk.crayons, sky=bunk.sky)
    s.touch("pillow", [*bunk.drawings, bunk.teddy, bunk.top_pillow], scene="bedroomTopBunk")
    s.touch("letterPuzzle", bunk.ring_box)
    with s.variant():
        ring_box = bunk.ring_box
        ring_box.lid.turn(x=-108)
        for reward in (ring_box.phone_box, ring_box.piece):
            reward.hide()
        s.picture("boxOpen", within=ring_box, margin=10)


@scene("bedroomTopBunk", "game/bedroom/topBunk", bedroom_model)
def pillow(s, room):
    bunk = room.bunk
    lit_by(room, "pendant", "fill")
    s.camera(bunk.point(-0.42, -1.35, 2.0), bunk.point(-0.5, 0, 1.93), 30)
    s.look(effort=CLOSE_UP)
    s.fill(7, WARM, offset=(0.45, 0.1, -0.4))
    s.background()
    s.remarks("Bedroom", **dict(zip(("orchard", "saucer", "family"), bunk.drawings)), teddy=bunk.teddy)


def _disc_mask(radius):
    """Keeps the corners of a ring's picture from taking touches meant for the ring outside it."""
    side = (2 * radius + 8 + 3) // 4 * 4
    disc = Canvas(side, side, "#000000", scale=2).circle(side / 2, side / 2, radius + 1, "#ffffff")
    save_picture(drawing.as_image(disc), CONTENT / "images/masks" / f"disc{radius}.png", (side, side))
    return f"disc{radius}.png"


@scene("bedroomTopBunkLetterPuzzle", "game/bedroom/topBunk/letterPuzzle", bedroom_model)
def letter_rings(s, room):
    ring_box = room.bunk.ring_box
    lit_by(room, "pendant", "fill")
    s.face(ring_box.face, 480 * toys.RING_UNIT, 0.8)
    s.look(effort=CLOSE_UP)
    s.fill(3, WARM, offset=(-0.5, 0.2, -0.1))
    s.background(without=ring_box.rings, description="Description_Bedroom_Rings")
    for value, letter in zip(answers.RING_LETTERS, ring_box.letters):
        letter.lit.show()
        s.part("letter", letter, touch=False, value=value, visual=UNSEEN)
        letter.lit.hide()
    for index, (ring, radius) in enumerate(zip(ring_box.rings, toys.RING_RADII), 1):
        s.part("ring", ring, index=index, visual={"mask": {"file": _disc_mask(radius)}})


@scene("bedroomTopBunkLetterPuzzleOpen", "game/bedroom/topBunk/letterPuzzle/open", bedroom_model)
def open_ring_box(s, room):
    ring_box = room.bunk.ring_box
    lit_by(room, "pendant", "fill")
    ring_box.lid.turn(x=-108)
    s.camera(ring_box.point(0, -0.52, 0.6), ring_box.point(0, 0.03, 0.13), 33)
    s.look(effort=CLOSE_UP)
    s.fill(2.5)
    s.background(without=[ring_box.phone_box, ring_box.piece])
    s.remarks("Bedroom", marbles=ring_box.marbles)
    s.pickup("phoneBox", ring_box.phone_box)
    s.pickup("woodenPiece2", ring_box.piece)
