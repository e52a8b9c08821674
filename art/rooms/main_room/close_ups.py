"""The coffee table, the telephone and the television from close by."""
import shutil

import numpy as np
from PIL import Image, ImageChops, ImageOps

import answers
from clues import main_room, motifs
from kit.model import *
from .model import lit_by, main_room_model
from .screen import STATIC_FRAMES, on_tube, screen_mask, snow
from .telephone import FINGER_STOP
from .television import UNIT

STATIC_SIZE, DIAL_SIZE, LEVEL_SIZE = (370, 295), (67, 65), (241, 40)
POSITIONS = range(1, 13)


def _pieces(s, chest):
    for number, piece in enumerate(chest.pieces, 1):
        s.cutout(f"piece{number}", piece.show())
        piece.hide()


@scene("mainRoomCoffeeTable", "game/mainRoom/coffeeTable", main_room_model, german=True)
def coffee_table(s, room):
    table = room.coffee_table
    lit_by(room, "lamp", "pendant", "fill")
    s.camera(table.top.point(0.03, -0.85, 0.72), table.top.point(0, 0, 0.01), 35)
    s.background()
    s.remarks("CoffeeTable", mug=table.mug, cards=table.cards, biscuits=table.biscuits)
    s.touch("book", table.guide, scene="mainRoomCoffeeTableBook")
    s.touch("woodenBox", table.box)
    _pieces(s, table.box)


@scene("mainRoomCoffeeTableBook", "game/mainRoom/coffeeTable/book", main_room_model, german=True)
def guide(s, room):
    lit_by(room, "lamp", "pendant")
    s.face(room.coffee_table.guide, 0.4, 0.7, above=True)
    s.look(brightness=1.35)
    s.background()
    s.remarks("CoffeeTable", book=room.coffee_table.guide)


@scene("mainRoomWoodenBox", "game/mainRoom/coffeeTable/woodenBox", main_room_model)
def wooden_box(s, room):
    chest = room.coffee_table.box
    lit_by(room, "lamp", "pendant", "fill")
    s.camera(chest.point(0.02, -0.36, 0.56), chest.point(0, 0.02, 0.085), 40)
    s.background()
    _pieces(s, chest)
    chest.lid.turn(x=-112)
    s.picture("open", whole=True)
    s.state("key", show=chest.key, touch=True)


def _phone_table_in(s, table, light):
    s.background(name=f"back{light}", without=table.glass)
    s.state(f"magnify{light}", show=table.glass, touch=True)
    with s.variant():
        table.drawer.move(y=-0.17)
        s.picture(f"drawer{light}", margin=26)
        s.state(f"key{light}", show=table.key, touch=True)


@scene("mainRoomPhone", "game/mainRoom/phone", main_room_model, german=True)
def phone_table(s, room):
    table = room.phone_table
    lit_by(room, "lamp", "pendant", "nightLight")
    room.lights["pendant"].power(105)
    s.camera(table.point(-0.06, -1.3, 1.4), table.point(0, -0.25, 0.79), 33)
    _phone_table_in(s, table, "Light")
    s.touch("plug", table.socket, pad=4)
    table.night_light.hide()
    room.lights["pendant"].power(40)
    _phone_table_in(s, table, "Dark")
    s.touch("telephone", table.phone, scene="mainRoomPhoneDial")
    s.remarks("MainRoom", phonePad=table.pad)
    shut = s.area(table.drawer.children[0])
    table.drawer.move(y=-0.17)
    s.touch("drawer", shut | s.area(table.drawer.children[0]))
    s.raise_to_top("plug", "magnifyLight", "magnifyDark", "keyLight", "keyDark")


@scene("mainRoomPhoneDial", "game/mainRoom/phone/dial", main_room_model, german=True)
def dial(s, room):
    phone = room.phone_table.phone
    lit_by(room, "lamp", "pendant")
    s.face(phone.face, 0.255, 0.75, offset=(0.042, -0.005, 0))
    s.fill(2, WARM, offset=(-0.55, 0.1, -0.35))
    s.background(without=[phone.disc, phone.stop])
    s.remarks("Telephone", card=phone.card)
    s.touch("dialerPosition", phone.disc.point(), ignoredByTouch=True, ignoredByItems=True)
    s.part("dial", phone.disc, shadow=0.4)
    for digit, hole in phone.holes.items():
        s.touch("digit", hole.point(), least=32, value=digit)
    s.cutout("thingy", phone.stop, shadow=0.6)
    s.data(lockRotation=FINGER_STOP, resetTime=80)


def _tv_dials(s, tv):
    """The four knobs are alike, so one is traced and its pictures are copied."""
    for position in POSITIONS:
        s.part(None, tv.knobs[1], DIAL_SIZE, shadow=0.8, file=f"dials/dial1-{position}.png")
        tv.knobs[1].turn(y=30)
    for path in sorted(s.directory.glob("dials/dial1-*")):
        for index in range(2, len(tv.knobs) + 1):
            shutil.copy(path, path.with_name(path.name.replace("dial1", f"dial{index}")))
    for index, knob in enumerate(tv.knobs, 1):
        s.touch("dial", knob.point(), least=56, index=index)
    missing = Rect.at(*s.place(tv.knobs[answers.MISSING_DIAL - 1]), 52, 52)
    s.picture("missingDial", within=missing, margin=6, solid=True, touch=True)


def _tv_screen(s, tv):
    """The static is oblong; `screen` is the surround, cut from the background, that hides its corners."""
    glass = Rect.at(*map(round, s.place(tv.screen)), STATIC_SIZE[0] + 4, STATIC_SIZE[1] + 5)
    mask = screen_mask(s, tv, glass)
    grey, picture = Image.new("RGB", mask.size, "#4c5658"), clue(main_room.tv_picture).convert("RGB").resize(mask.size)
    surround = Image.fromarray(np.asarray(Image.open(s.directory / "background@2x.jpg"))[glass.pixels(2)])
    for name, layer, alpha in (("staticBack", grey, mask), ("screen", surround, ImageChops.invert(mask)),
                               ("clue", on_tube(np.asarray(picture) * 1.12), mask)):
        layer.putalpha(alpha)
        s.save(f"{name}.png", layer, (glass.width, glass.height))
        s.image(name, f"{name}.png", glass.x, glass.y, touch=name != "staticBack")
    for frame in STATIC_FRAMES:
        s.save(f"{frame}.jpg", snow(STATIC_SIZE, frame), STATIC_SIZE)
    return glass


def _on_dark_band(picture, width, height):
    """Tinting leaves black as it is, so the band keeps a coloured indicator readable against the static."""
    band = Image.new("RGBA", (width * 2, height * 2))
    band.paste((0, 0, 0, 215), (0, 0, width * 2, LEVEL_SIZE[1] * 2))
    picture = ImageOps.contain(picture, (width * 2 - 8, LEVEL_SIZE[1] * 2 - 8), Image.LANCZOS)
    band.alpha_composite(picture, (width - picture.width // 2, LEVEL_SIZE[1] - picture.height // 2))
    return band


def _tv_indicators(s, glass):
    """White, for the script to colour. It sets the level 5 units higher, so each emblem sits as high in its picture."""
    size = (48, LEVEL_SIZE[1] + 10)
    for name in answers.TELEVISION:
        emblem = _on_dark_band(clue(motifs.motif, name, "#ffffff", None, False), *size)
        s.overlay(name, emblem, Rect.at(glass.x - 120, glass.y + 90, *size))
    for level in POSITIONS[:-1]:
        s.save(f"digits/{level}.png", _on_dark_band(clue(main_room.tv_level, level), *LEVEL_SIZE), LEVEL_SIZE)
    s.label("label", "", Rect.at(glass.x, glass.y - 100, 1, 1))


@scene("mainRoomTV", "game/mainRoom/tv", main_room_model)
def television(s, room):
    tv = room.tv
    lit_by(room, "lamp", "pendant", "fill")
    s.face(tv, 480 * UNIT, 1.15)
    room.lights["pendant"].power(110)
    room.lights["fill"].power(50)
    s.background(without=tv.knobs)
    glass = _tv_screen(s, tv)
    _tv_indicators(s, glass)
    with s.variant():
        tv.button.paint(m.glow("#ff4a20", 0.6))
        s.picture("onButton", margin=6, touch=True)
    with s.variant():
        tv.pilot.paint(m.glow("#70ff90", 1.2))
        s.picture("onButtonClue", margin=8)
    _tv_dials(s, tv)
