"""The kitchen and its close-ups."""
from clues import kitchen
from kit.model import *
from .model import kitchen_model

DISPLAY_GREEN = "#7dffb4"


@scene("kitchen", "game/kitchen", kitchen_model, german=True)
def wide(s, room):
    fridge, sink = room.fridge, room.sink
    s.camera((-0.3, -1.5, 1.62), (-0.05, 2.2, 1.14), 28)
    s.look(effort=1.25)
    s.background(without=sink.sponge)
    s.remarks("Kitchen", fridge=fridge, cupboards=room.cupboards, preserves=room.preserves, pans=room.pans,
              kettle=room.kettle, spoons=room.spoons, cookbooks=room.cookbooks, fridgeTop=fridge.top)
    s.touch("smallCupboard", s.area(room.small_cupboard) & Rect(-285, 48, 285, 180),
            description="Description_Kitchen_Cupboards")
    # The table stands in front of the cupboards; what lies on it answers above the table.
    s.touch("table", s.area(room.table) & Rect(-285, -180, 244, 180), description="Description_Kitchen_Table")
    s.remarks("Kitchen", mug=room.table.mug, jar=room.table.jar, drawing=fridge.drawing)
    s.touch("crate", s.area(room.crate) & Rect(-285, -180, 285, 140), description="Description_Kitchen_Crate")
    s.touch("blueNote", fridge.blue_note, pad=3, scene="kitchenBlueNote")
    s.touch("pipeClue", fridge.pipe_note, pad=3, scene="kitchenPipeClue")
    s.touch("sink", sink, scene="kitchenSink")
    s.touch("microwave", room.oven, scene="kitchenMicrowave")
    s.touch("fruit", room.table.bowl, pad=6, scene="kitchenFruit")


def _paper(s, paper, width, name):
    s.face(paper, width)
    s.fill(1.2, WARM, (-0.25, 0.3, -0.1))
    s.look(brightness=1.4)
    s.background()
    s.remarks("Kitchen", **{name: paper})


@scene("kitchenBlueNote", "game/kitchen/fridge/blueNote", kitchen_model, german=True)
def blue_note(s, room):
    _paper(s, room.fridge.blue_note, 0.38, "blueNote")


@scene("kitchenPipeClue", "game/kitchen/fridge/pipeClue", kitchen_model, german=True)
def pipe_note(s, room):
    _paper(s, room.fridge.pipe_note, 0.4, "pipeNote")


@scene("kitchenMicrowaveSticker", "game/kitchen/microwave/sticker", kitchen_model, german=True)
def sticker(s, room):
    s.face(room.oven.sticker, 0.225)
    s.background()
    s.remarks("Kitchen", sticker=room.oven.sticker)


@scene("kitchenFruit", "game/kitchen/fruit", kitchen_model)
def fruit(s, room):
    bowl = room.table.bowl
    s.camera(bowl.point(0, -0.56, 0.36), bowl.point(0.02, 0, 0.075), 42)
    s.fill(2.5)
    s.background()
    s.remarks("Kitchen", oldApples=bowl.withered)
    s.touch("apple", bowl.apple, pad=8, description="Description_Kitchen_Apple")


@scene("kitchenFruitClue", "game/kitchen/fruit/clue", kitchen_model)
def fruit_clue(s, room):
    """The lens does not refract, so the label that it shows is a larger one, held just behind it."""
    bowl = room.table.bowl
    s.face(bowl.label, 0.2, 0.34)
    with bowl.label, group((0, -0.03, 0)):
        peel = Canvas(800, 800).circle(400, 400, 398, "#a82a1c")
        sheet((0, 0.002, 0), 0.118, drawing.aged(peel, 1.0), roughness=0.5)
        label = sheet(ORIGIN, 0.106, clue(kitchen.apple_label))
        ring(ORIGIN, 0.0585, 0.0035, m.brass(), FACING, (1, 1, 1.5))
        with group(turn=(0, 28, 0)):
            rod((0.06, 0, 0), (0.085, 0, 0), 0.007, m.brass())
            rod((0.083, 0, 0), (0.2, 0, 0), 0.008, m.wood("#8a3f22"), tip=0.014, bevel=0.004)
    s.fill(1.5)
    s.background()
    s.remarks("Kitchen", appleLabel=label)


@scene("kitchenSink", "game/kitchen/sink", kitchen_model, german=True)
def sink(s, room):
    basin = room.sink
    s.camera(basin.point(0.03, -0.98, 1.6), basin.point(0, -0.22, 0.95), 33)
    room.light.power(16)
    spot(basin.point(-0.75, -0.35, 1.65), basin.point(0.1, -0.2, 0.85), 40, WARM, 75, 1)
    s.look(brightness=1.15)
    s.background(without=basin.sponge)
    s.remarks("Kitchen", plates=basin.plates, drain=basin.drain, soap=room.soap)
    s.touch("taps", basin.taps, description="Description_Kitchen_Taps", onTap={"sounds": ["tapDry"]})
    s.pickup("sponge", basin.sponge)


@scene("kitchenMicrowave", "game/kitchen/microwave", kitchen_model, german=True)
def microwave_front(s, room):
    oven = room.oven
    s.camera(oven.point(-0.1, -1.0, 0.36), oven.point(0, 0, 0.18), 38)
    s.background()
    s.remarks("Kitchen", spoons=room.spoons, cookbooks=room.cookbooks)
    s.touch("screen", oven.door)
    s.touch("sticker", oven.sticker, scene="kitchenMicrowaveSticker")
    s.touch("buttons", oven.panel, scene="kitchenMicrowaveButtons")


@scene("kitchenMicrowaveOpen", "game/kitchen/microwave/open", kitchen_model, german=True)
def microwave_open(s, room):
    oven = room.oven
    oven.door.turn(z=-108)
    oven.light.show()
    s.camera(oven.point(-0.06, -0.66, 0.37), oven.point(-0.08, 0.05, 0.16), 34)
    s.background()
    s.touch("oven", oven.point(-0.105, 0.15, 0.15), least=190, description="Description_Kitchen_OpenMicrowave")
    s.pickup("poem", oven.poem, margin=6)
    s.pickup("woodenPiece3", oven.piece, margin=8)


@scene("kitchenMicrowaveButtons", "game/kitchen/microwave/buttons", kitchen_model)
def keypad(s, room):
    oven = room.oven
    s.face(oven.panel, 0.45, 0.7)
    s.background()
    display = s.area(oven.display)
    s.label("modeLabel", "Description_Kitchen_Microwave_Mode_Select", Rect.at(display.x, display.top + 11, 1, 1), 14,
            DISPLAY_GREEN, "terminal")
    s.label("countLabel", "", Rect.at(display.x, display.bottom - 18, 1, 1), 24, DISPLAY_GREEN, "digits")
    for value, key in oven.keys.items():
        s.touch("button", key, pad=2, value=value)
