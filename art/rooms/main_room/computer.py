"""The Warden's desk, its close-ups and the terminal's screen."""
from clues import motifs
from kit.model import *
from text.computer import TEXTS
from .desk import CASING, STICKERS
from .model import lit_by, main_room_model

# The terminal's character grid. A page longer than ROWS scrolls; the last row is the empty one under the prompt.
FONT_SIZE, COLUMNS, ROWS = 10.5, 72, 25
CELL, LINE = FONT_SIZE / 2, FONT_SIZE * 1.1
LEFT, TOP = -COLUMNS * CELL / 2, -(ROWS - 1) * LINE / 2
FIELD_WIDTH = 120
PHOSPHOR, TUBE = [0.5, 1, 0.66, 1], [0.025, 0.085, 0.055, 1]

# Where each screen's prompt ends up: its text, and its row from 0.
PROMPTS = {
    "password": ("Computer_Bios_EnterPassword", 18),
    "passwordWithDisk": ("Computer_Bios_EnterPassword", 20),
    "loginMenu": ("Computer_Menu_EnterOption", 23),
    "homeMenu": ("Computer_Menu_EnterOption", 23),
    "diagnosticsMenu": ("Computer_Menu_EnterOption", 23),
    "systemInfoMenu": ("Computer_Menu_EnterOption", 23),
    "emailMenu": ("Computer_Menu_EnterOption", 22),
    "overrideMenu": ("Computer_Menu_EnterOption", 12),
    "overrideMenuWithDisk": ("Computer_Menu_EnterOption", 18),
    "override": ("Computer_Override_CodeRequired_EnterCode", 3),
    "dateMenu": ("Computer_Date_EnterNewDate", 6),
}


@scene("mainRoomComputer", "game/mainRoom/computer", main_room_model, german=True)
def desk(s, room):
    desk = room.desk
    lit_by(room, "corner", "desk")
    room.chair.hide()
    s.camera(desk.point(0.3, -2.15, 1.55), desk.point(0.12, -0.4, 0.87), 31)
    s.fill(7, WARM, offset=(0.5, -0.5, -0.2))
    s.background()
    s.state("disk", show=desk.disk, margin=6)
    s.state("glassPlate", show=desk.plate, margin=6)
    s.remarks("Computer", mug=desk.mug, lamp=desk.lamp)
    s.touch("quote", desk.quote, scene="mainRoomComputerQuote")
    s.touch("computer", desk.computer, scene="mainRoomComputerMid")
    s.touch("diary", desk.diary, scene="mainRoomComputerDiary")
    with s.variant():
        desk.drawer.move(y=-0.24)
        s.picture("drawer")
        desk.wrench.show()
        s.picture("wrench", margin=6)
        opened = s.area(desk.drawer)
    diary = s.area(desk.diary)
    # Open, the drawer hangs over the ones below it, which answer for themselves.
    lower = s.area(desk.lower_drawers)
    s.touch("lowerDrawers", lower, description="Description_Computer_LowerDrawers")
    s.touch("drawerHotspot", Rect(opened.left, diary.bottom + 6, opened.right, lower.top))


@scene("mainRoomComputerMid", "game/mainRoom/computer/mid", main_room_model, german=True)
def middle(s, room):
    desk = room.desk
    lit_by(room, "corner", "desk")
    room.chair.hide()
    s.camera(desk.point(-0.12, -1.55, 1.25), desk.point(-0.1, -0.3, 1.08), 35)
    s.fill(2.5)
    s.background()
    s.state("disk", show=desk.disk, margin=6)
    s.remarks("Computer", drive=desk.drive)
    s.touch("quote", desk.quote, scene="mainRoomComputerQuote")
    s.touch("screen", desk.monitor, scene="mainRoomComputerScreen")


@scene("mainRoomComputerQuote", "game/mainRoom/computer/quote", main_room_model, german=True)
def quotation(s, room):
    lit_by(room, "corner", "desk")
    s.face(room.desk.quote, 0.54, distance=0.38)
    s.fill(1.2, WARM, offset=(-0.2, 0.2, 0))
    s.look(brightness=1.25)
    s.background()
    s.remarks("Computer", saying=room.desk.quote)


def _red_plate():
    plate = Canvas(400, 300).rect(10, 10, 380, 280, "#f0281c", alpha=0.5)
    for x, width in ((44, 22), (84, 7)):
        plate.path([(x, 130), (x + 80, 26)], "#ffd8d0", width, 0.3)
    rim = [(12, 12), (388, 12), (388, 288), (12, 288), (12, 12), (388, 12)]
    for colour, width in (("#4a3410", 20), ("#c79a3c", 14), ("#f2d88a", 4)):
        plate.path(rim, colour, width)
    return plate


@scene("mainRoomComputerDiary", "game/mainRoom/computer/diary", main_room_model, german=True)
def diary(s, room):
    lit_by(room, "desk")
    s.face(room.desk.diary, 0.39, distance=0.3, above=True, flat=True)
    s.fill(1, WHITE, offset=(-0.1, -0.25, 0))
    s.look(brightness=1.6)
    s.background()
    s.remarks("Computer", diary=Rect.at(0, 0, 400, 280))
    s.overlay("glassPlate", _red_plate(), Rect.at(-20, 108, 100, 75), touch=True)


def bezel_model():
    """The monitor's front at a millimetre to the unit, cut wide so that a whole page fits."""
    room = Room()
    with group() as room.bezel:
        extrude((0, 0.012, 0), rectangle(0.46, 0.32, corner=0.02), 0.012, m.plastic("#1b1916", 0.35), bevel=0.004,
                holes=[rectangle(0.428, 0.294, corner=0.02)])
        extrude((0, 0.004, 0), rectangle(0.64, 0.44), 0.016, CASING, bevel=0.005,
                holes=[rectangle(0.446, 0.31, corner=0.026)])
        for index, (name, colour) in enumerate(STICKERS):
            sheet((-0.254, -0.0125, 0.04 - index * 0.044), 0.036, clue(motifs.motif, name, colour, "#efe3c4"))
        for z in (0.055, 0.015):
            cylinder((0.254, -0.012, z), 0.012, 0.012, m.plastic("#3a332b"), FACING, flutes=10)
    lamp((0.45, -0.3, 0.35), 6, WARM, 0.1)
    lamp((-0.4, -0.35, -0.1), 1.2, COOL, 0.1)
    return room


def _after_prompt(key, row):
    return {language: {"x": LEFT + len(prompt) * CELL + FIELD_WIDTH / 2, "y": TOP + (row + 0.5) * LINE}
            for language, prompt in zip(("en", "de"), TEXTS[key])}


@scene("mainRoomComputerScreen", "game/mainRoom/computer/screen", bezel_model)
def terminal(s, room):
    s.face(room.bezel, 0.48, flat=True)
    s.look(exposure=1.1)
    s.cutout(None, room.bezel, file="front.png")

    on_tube = {"group": "contentGroup"}
    glass = {"type": "shape", "width": 570, "fillColour": TUBE, **on_tube}
    lettering = {"font": "terminal", "fontSize": FONT_SIZE, "textColour": PHOSPHOR, **on_tube}
    s.element("contentGroup", {"type": "group"})
    s.element("tube", {**glass, "height": 360})
    s.element("text", {"type": "label", "text": "", "width": COLUMNS * CELL, "y": TOP, "anchorY": 0, **lettering})
    s.element("scrolledAway", {**glass, "height": 60, "y": TOP - 30})
    for name in ("passwordField", "menuInput", "textField"):
        s.element(name, {"type": "textField", "width": FIELD_WIDTH, "height": 16, "listener": "userInput", **lettering})
    s.data(textSpeed=4, useShader=True, rows=ROWS,
           textFieldPositions={name: _after_prompt(*prompt) for name, prompt in PROMPTS.items()})
