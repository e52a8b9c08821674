"""The bathroom, its keys and its wall."""
import answers
from kit.model import *
from .model import bathroom_model

# The halves of the curtain that are closed in each variant of the lights.
CLOSED_HALVES = {"LeftClosed": [0], "RightClosed": [1], "BothClosed": [0, 1]}
CURTAIN_PICTURES = {"LeftClosed": "leftCurtainClosed", "RightClosed": "rightCurtainClosed",
                    "BothClosed": "curtainsClosed"}


def _lights(s, room, variant, strength):
    for name, hours, colour in (("redLight", [answers.SAFE_RED], "#ff1c0c"), ("yellowLights", answers.SAFE, "#ffc814")):
        with s.variant():
            for hour in hours:
                room.bulbs[hour].paint(m.glow(colour, strength))
            s.picture(name + variant, margin=12)


@scene("bathroom", "game/bathroom", bathroom_model, german=True)
def wide(s, room):
    s.camera((-0.12, -1.45, 1.45), (0.02, 2.3, 1.17), 28.5)
    s.look(brightness=0.85)
    s.background(without=room.open[1])
    _lights(s, room, "", 2)
    s.state("curtainRight", show=room.open[1], margin=8)
    for variant, halves in CLOSED_HALVES.items():
        with s.variant():
            for half in halves:
                room.open[half].hide()
                room.closed[half].show()
            s.picture(CURTAIN_PICTURES[variant], margin=6, solid=True)
            _lights(s, room, variant, 6)
    s.remarks("Bathroom", rota=room.rota, towels=room.towels, lavatory=room.lavatory, step=room.step, bath=room.bath)
    s.touch("wall", room.word, pad=4, scene="bathroomWall")
    # Where a drawn curtain hangs, and its rail: a press there draws or opens the whole curtain.
    s.touch("curtains", [room.rail, *room.closed])
    s.remarks("Bathroom", mirror=room.mirror)
    s.touch("leftCurtain", room.open[0], pad=6)
    s.touch("rightCurtain", room.open[1], pad=6)
    # The curtain's padded areas reach over the basin, which no half ever covers, and over the taps.
    s.remarks("Bathroom", basin=room.basin, taps=room.taps)
    s.touch("light", room.panel, pad=4)
    s.remarks("Bathroom", duck=room.duck)


@scene("bathroomNotes", "game/bathroom/notes", bathroom_model)
def notes(s, room):
    panel = room.panel
    s.face(panel, 0.58, 1.1, offset=(0, -0.085, 0))
    s.look(brightness=0.85)
    s.background(without=[*room.open, room.duck])
    for duck in panel.ducks:
        s.remarks("Bathroom", badge=duck)
    s.remarks("Bathroom", lamp=panel.lamp)
    with s.variant():
        panel.lamp.paint(m.glow("#ffd24a", 3))
        s.picture("light", margin=22)
    for index, key in enumerate(panel.keys, 1):
        with s.variant():
            key.turn(x=5).ivory.paint(m.plastic("#e0992a", 0.4))
            s.picture("key", margin=4, touch=True, index=index, visual={"alpha": 0.01})


@scene("bathroomWall", "game/bathroom/wall", bathroom_model)
def wall(s, room):
    # A step back and to the left, so that the towels hang into the top of the picture; the strip light's glare on the
    # glaze, from the ceiling, and a warm light raking from the left give the tiles their relief.
    s.camera(room.word.point(-0.12, -1.05, 0.1), room.word.point(0.12, 0, 0.03), 31)
    room.lights["lamp"].hide()
    spot(room.word.point(-0.65, -0.35, 0.7), room.word.point(0.2, 0, -0.2), 45, WARM, 80, 0.8, 0.12)
    s.background()
    s.remarks("Bathroom", word=room.word)
