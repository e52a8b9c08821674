"""The end room, its two floors and the brothers' puzzle."""
from kit.model import *
from rooms.main_room.model import lit_by
from .model import EDGE, GALLERY, LADDER, end_room_model
from .stones import press

FOLDER = "game/corridor2/endRoom"
PALE_GLOW = (0.86, 1.0, 0.76)


def _upstairs(room):
    """With the jar in place, and the sacking drawn aside."""
    lit_by(room, "jar")
    room.jar.show()
    room.rail.hide()
    room.sacking.move(x=-0.75)


def _stones(s, wall):
    for value, socket in (*enumerate(wall.stones, 1), ("reset", wall.reset)):
        with s.variant():
            press(socket)
            s.picture("button", within=socket.rim, margin=4, solid=True, touch=True, value=value,
                      visual={"alpha": 0.01})


def _pushed_in(s, wall, stem="stone", numbers=range(1, 13)):
    """Stones of a wall seen from afar, each pushed in, over a background with none pushed."""
    for number in numbers:
        with s.variant():
            press(wall.stones[number - 1])
            s.picture(f"{stem}{number}", within=wall.stones[number - 1].rim, margin=3)


def _open_hatch(s, wall):
    s.state("hatchOpen", hide=wall.door, within=wall.door, margin=6)
    with s.variant():
        wall.door.hide()
        wall.box.lid.turn(x=-100)
        s.picture("boxOpen", within=wall.door, margin=6)


@scene("endRoom", FOLDER, end_room_model, german=True)
def wide(s, room):
    lit_by(room, "corner", "door")
    s.camera((0.25, -6.1, 1.75), (0.1, 0, 1.9), 26.5)
    s.look(brightness=0.8)
    s.background()
    s.touch("stones", room.lower_wall.slab, scene="endRoomBottomFloorPuzzle")
    # A closer look at the Penhales' corner, not a way out: no arrow.
    s.touch("endRoomBottomFloor", [room.darts, room.scores, room.cards, (-2, -1.3, 0.3)], scene="endRoomBottomFloor")
    s.remarks("EndRoom", tools=room.tools)
    s.touch("brackets", [(LADDER - 0.2, EDGE, GALLERY), (LADDER + 0.2, EDGE - 0.4, 0)],
            description="Description_EndRoom_Brackets")
    s.state("ladder", show=room.ladder, touch=True, within=room.ladder, margin=8)
    # The jar can only have gone up by the ladder.
    with s.variant():
        room.ladder.show()
        room.jar.show()
        room.lights["jar"].show()
        s.picture("lit")
        # The sacking hangs over the top wall's other stones.
        _pushed_in(s, room.upper_wall, "button", (4, 8, 12))
        _open_hatch(s, room.upper_wall)
    _pushed_in(s, room.lower_wall)
    s.exit(None, "up", [(-2.4, EDGE, GALLERY - 0.2), (2.4, EDGE, GALLERY + 1.4)], name="topFloor",
           at=(LADDER, EDGE, GALLERY + 0.6))


@scene("endRoomBottomFloor", f"{FOLDER}/bottomFloor", end_room_model, german=True)
def bottom_floor(s, room):
    lit_by(room, "corner", "door")
    s.camera((-0.75, -3.25, 1.55), (-0.42, 0, 1.08), 29)
    s.background()
    s.remarks("EndRoom", darts=room.darts, scores=room.scores, mugs=room.mugs, cards=room.cards, tools=room.tools)
    _pushed_in(s, room.lower_wall)
    s.touch("stones", room.lower_wall.slab, scene="endRoomBottomFloorPuzzle")


@scene("endRoomBottomFloorPuzzle", f"{FOLDER}/bottomFloor/brotherPuzzle", end_room_model, german=True)
def lower_wall(s, room):
    wall = room.lower_wall
    lit_by(room, "corner")
    s.face(wall, 1.56, distance=2.4)
    s.look(brightness=1.2)
    s.fill(42, offset=(-0.3, 0.5, 0))
    s.background()
    _stones(s, wall)
    s.remarks("EndRoom", emblem=wall.emblem)
    s.touch("riddle", wall.plaque, scene="endRoomBottomFloorRiddle")


@scene("endRoomBottomFloorRiddle", f"{FOLDER}/bottomFloor/brotherPuzzle/riddle", end_room_model, german=True)
def riddle(s, room):
    lit_by(room, "corner")
    s.face(room.lower_wall.plaque, 0.45, distance=0.7)
    s.fill(4)
    s.background()
    s.remarks("EndRoom", plaque=room.lower_wall.plaque)


@scene("endRoomTopFloor", f"{FOLDER}/topFloor", end_room_model, german=True)
def top_floor(s, room):
    wall = room.upper_wall
    lit_by(room)
    room.rail.hide()
    s.camera((0.1, -2.75, GALLERY + 1.3), (0.1, 0, GALLERY + 0.88), 28)
    lamp((LADDER, -2.2, GALLERY + 0.1), 3.5, COOL, 0.3)
    # Faint light from the hatch below, enough to find the crate's top and the bedroll before the jar.
    lamp(room.crate.top.point(0.35, -0.7, 0.9), 3.5, COOL, 0.4)
    s.look(exposure=1.6, ambient=0.3)
    s.background()
    s.fill(22, PALE_GLOW, offset=(0.2, 0, -0.8))
    room.jar.show()
    room.lights["jar"].show()
    s.picture("light")
    _pushed_in(s, wall, "button", (4, 8, 12))
    _open_hatch(s, wall)
    s.touch("detail", room.bedroll, description="Description_EndRoom_Bedroll")
    s.touch("puzzle", wall.slab)
    s.touch("poster", room.poster)
    s.touch("jar", room.jar, pad=6)


@scene("endRoomTopFloorPoster", f"{FOLDER}/topFloor/poster", end_room_model, german=True)
def poster(s, room):
    _upstairs(room)
    s.face(room.poster, 1.17)
    s.fill(14, PALE_GLOW)
    s.background()
    s.remarks("EndRoom", poster=room.poster)


@scene("endRoomTopFloorPuzzle", f"{FOLDER}/topFloor/brotherPuzzle", end_room_model, german=True)
def upper_wall(s, room):
    wall = room.upper_wall
    _upstairs(room)
    s.face(wall, 1.56, distance=2.4)
    s.fill(46, PALE_GLOW, offset=(0.3, 0.4, 0))
    s.background()
    _stones(s, wall)
    _open_hatch(s, wall)
    s.touch("hatch", [wall.door, wall.housing], scene="endRoomTopFloorHatch")


@scene("endRoomTopFloorHatch", f"{FOLDER}/topFloor/hatch", end_room_model)
def hatch(s, room):
    wall = room.upper_wall
    _upstairs(room)
    # The emblem above the hatch whole in every shape, and the top of the raised door still out of sight at 4:3.
    s.face(wall.hatch, 0.85, distance=1.15, offset=(0.025, 0, 0.09))
    s.fill(6, PALE_GLOW, offset=(0.12, 0.1, 0))
    s.background(without=wall.door)
    with s.variant():
        wall.box.lid.turn(x=-100)
        s.picture("boxOpen", within=wall.door, margin=0, solid=True, touch=True)
    s.cutout("door", wall.door)
    s.cutout("housing", wall.housing)


@scene("endRoomTopFloorHatchBox", f"{FOLDER}/topFloor/hatch/box", end_room_model)
def hatch_box(s, room):
    """The box open in its hatch, where the hatch's close-up shows it."""
    wall = room.upper_wall
    chest = wall.box
    _upstairs(room)
    wall.door.hide()
    chest.lid.turn(x=-100)
    s.camera(chest.point(0.02, -0.36, 0.22), chest.point(0.01, 0.03, 0.035), 30)
    s.fill(6, PALE_GLOW, offset=(0.12, 0.1, 0))
    s.background()
    s.remarks("EndRoom", box=chest)
    s.pickup("largeWeight", chest.weight, margin=8)
    s.pickup("woodenPiece5", chest.piece, margin=8)
