"""The cut-scene player's frames and the walkie-talkie's pictures."""
from kit.model import *
from paths import CONTENT
from .ending import shoot_ending
from .handset import walkie_talkie
from .opening import shoot_opening

HANDSET_SIZE = (249, 285)


def shoot_handset(s):
    """Its foot is below the picture, where the hand that holds it would be."""
    with s.variant():
        with group((0, 0, 0.14)) as middle:
            handset = walkie_talkie((0.004, 0, -0.14), (-5, 3, 17))
        s.camera((0, -0.5, 0.17), middle.point(), lens=40)
        softbox((-0.45, -0.45, 0.55), middle.point(), 6, WHITE, 0.4)
        softbox((0.5, 0.05, 0.3), middle.point(), 3, size=0.4)
        s.look(exposure=1.9, effort=3)
        s.part(None, middle, HANDSET_SIZE, shadow=0.5, file=CONTENT / "images" / "radio.png")
        handset.button.move(x=0.0055)
        handset.lamp.paint(m.glow("#ff4a22", 3))
        s.part(None, middle, HANDSET_SIZE, shadow=0.5, file=CONTENT / "images" / "radioButton.png")


@scene("cutscene", "game/cutscene", Room)
def cutscene(s, _):
    s.element("black", {"type": "shape", "x": 0, "y": 0, "width": 800, "height": 500, "fillColour": [0, 0, 0, 1]})
    shoot_opening(s)
    shoot_ending(s)
    shoot_handset(s)
