"""The main room's two wide views and what hangs on its walls."""
from kit.model import *
from .model import lit_by, main_room_model
from .screen import STATIC_FRAMES, screen_mask, snow

STATIC_SIZE = (97, 69)


@scene("mainRoom", "game/mainRoom", main_room_model, german=True)
def wide(s, room):
    table, tv, phone = room.coffee_table, room.tv, room.phone_table
    lit_by(room, "lamp", "pendant", "kitchen", "fill")
    s.camera((0.15, -1.15, 1.5), (0.1, 3.5, 1.02), 26.5)
    s.look(effort=1.75)
    s.background(without=[phone.night_light, phone.glass, tv.knobs[-1]])
    phone.glow.power(1.2)
    s.state("light", show=[phone.night_light, phone.glow], within=phone.socket, margin=48)
    s.state("tvClue", show=tv.picture)
    s.state("dial", show=tv.knobs[-1], margin=6)
    with s.variant():
        table.box.lid.turn(x=-105)
        s.picture("boxComplete")
    anchor = Rect.at(*s.place(tv.screen), *STATIC_SIZE)
    s.touch("static", anchor, ignoredByTouch=True, ignoredByItems=True)
    for frame in STATIC_FRAMES:
        picture = snow(STATIC_SIZE, frame, 1.25)
        picture.putalpha(screen_mask(s, tv, anchor))
        s.save(f"static{frame}.png", picture, STATIC_SIZE)
    s.remarks("MainRoom", sofa=room.sofa, lamp=room.standard_lamp, drawings=room.drawings, shelf=room.shelf,
              clock=room.clock, knitting=room.knitting)
    # The armchair stands in front of the kitchen's doorway: below the top of its arm it answers for itself.
    chair_top = 68
    s.touch("armchair", s.area(room.armchair) & Rect(0, 0, 244, 130), description="Description_MainRoom_Armchair")
    s.touch("tv", room.sideboard, scene="mainRoomTV")
    s.touch("phone", [phone.body, phone.socket], scene="mainRoomPhone")
    s.touch("symbol", room.symbol, scene="mainRoomSymbol")
    s.touch("coffeeTable", table, scene="mainRoomCoffeeTable")
    s.exit("corridor1", "up", room.corridor_door)
    s.exit("kitchen", "up", s.area(room.kitchen_door) & Rect(0, -180, 240, chair_top))
    s.exit("mainRoomLeft", "left")


@scene("mainRoomLeft", "game/mainRoom/left", main_room_model, german=True)
def left(s, room):
    desk = room.desk
    lit_by(room, "corner", "desk", "stairs", "lamp")
    s.camera((1.15, -0.75, 1.55), (-3, -0.85, 1.17), 27)
    s.look(effort=1.5)
    s.background()
    s.state("disk", show=desk.disk, margin=6)
    s.state("glassPlate", show=desk.plate, margin=6)
    s.remarks("MainRoom", tunnel=room.tunnel, chair=room.chair, meter=room.meter, files=room.files,
              extinguisher=room.extinguisher, wastebasket=room.bucket)
    # Only a strip of the coat shows at 4:3, beside the arrow back.
    s.touch("coat", s.area(room.coats) & Rect(222, -180, 244, 180), description="Description_MainRoom_Coat")
    s.touch("computer", desk, scene="mainRoomComputer")
    s.touch("calendar", room.calendar, scene="mainRoomLeftCalendar")
    s.exit("stairsBottom", "up", room.stairs)
    s.exit("mainRoom", "right")


@scene("mainRoomSymbol", "game/mainRoom/symbol", main_room_model)
def symbol(s, room):
    # Warm light raking down the wall from the left shows up its damp and brush marks; the cool fill keeps it open.
    lit_by(room, "fill")
    s.camera(room.symbol.point(-0.38, -1.3, -0.06), room.symbol.point(-0.03, 0, -0.02), 34)
    spot(room.symbol.point(-0.55, -0.28, 0.62), room.symbol.point(0.25, 0, -0.25), 40, WARM, 80, 0.8, 0.12)
    s.background()
    s.remarks("MainRoom", symbol=room.symbol)


@scene("mainRoomLeftCalendar", "game/calendar", main_room_model, german=True)
def calendar(s, room):
    lit_by(room, "corner", "desk")
    s.face(room.calendar, 0.68)
    s.fill(3, WARM)
    s.background()
    s.remarks("MainRoom", calendar=room.calendar)
