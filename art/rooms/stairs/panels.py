"""The radiation box from close by: locked, open, and each of its panels."""
from kit.model import *
from .model import foot_model
from .rad_box import open_doors

LEVER_SIZE = (30, 290)


def _face(s, room, subject, width, watts, **options):
    room.stair_light.hide()
    s.face(subject, width, **options)
    s.fill(watts, WHITE, offset=(-0.6, 0.3, 0), radius=0.2)


def _upright(panel):
    """Scripts turn the controls' pictures from straight up."""
    for control, angle in zip(panel.controls, panel.resting):
        control.turn(y=-angle)
    return panel.controls


def _panel(s, room, panel, names, size=None):
    open_doors(room.box)
    _face(s, room, panel, 0.43, 5, distance=0.9)
    s.look(brightness=1.15, effort=0.6)
    s.background(without=_upright(panel))
    s.touch("face", panel.face, description=f"Description_Stairs_{'Levers' if size else 'Needles'}")
    for index, (name, control) in enumerate(zip(names, panel.controls), 1):
        s.part(name, control, size, shadow=0.5, index=index, touch=size is not None)


def _buttons(s, panel, field, directions):
    """Each is seen only while it is held."""
    for key, buttons in panel.buttons.items():
        for button, direction in zip(buttons, directions):
            button.cap.paint(m.glow("#ff9a28", 0.45))
            s.part("button", button, (50, 50), visual={"alpha": 0.01}, direction=direction, **{field: key})


@scene("stairsRadBoxLocked", "game/stairs/radBox/locked", foot_model, german=True)
def locked(s, room):
    _face(s, room, room.box, 1.3, 6, offset=(0, -0.18, 0))
    s.background()


@scene("stairsRadBox", "game/stairs/radBox", foot_model, german=True)
def opened(s, room):
    cabinet = room.box
    open_doors(cabinet)
    cabinet.doors[0].turn(z=-17)
    _face(s, room, cabinet, 1.36, 14, distance=1.9, offset=(0, -0.07, 0))
    panels = {"stairsRadBoxCO2": (cabinet.co2, "co2Slider1", "co2Slider2"),
              "stairsRadBoxO2": (cabinet.o2, "o2DialRed", "o2DialBlue"),
              "stairsRadBoxRad": (cabinet.rad, "radDial1", "radDial2")}
    s.background(without=[control for panel, *_ in panels.values() for control in _upright(panel)])
    s.remarks("Stairs", valves=cabinet.valves, order=cabinet.order, mug=cabinet.mug)
    for alias, (panel, *names) in panels.items():
        for name, control in zip(names, panel.controls):
            s.part(name, control, touch=False)
        s.touch(alias, panel, scene=alias)


@scene("stairsRadBoxCO2", "game/stairs/radBox/co2", foot_model)
def co2(s, room):
    _panel(s, room, room.box.co2, ("slider1", "slider2"), LEVER_SIZE)


@scene("stairsRadBoxO2", "game/stairs/radBox/o2", foot_model)
def o2(s, room):
    _panel(s, room, room.box.o2, ("dialRed", "dialBlue"))
    _buttons(s, room.box.o2, "colour", ("up", "down"))


@scene("stairsRadBoxRad", "game/stairs/radBox/rad", foot_model)
def radiation(s, room):
    _panel(s, room, room.box.rad, ("dial1", "dial2"))
    _buttons(s, room.box.rad, "index", ("right", "left"))
