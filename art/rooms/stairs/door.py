"""The way out: a round door with a porthole in its middle and a lock in each quarter."""
import math

import numpy as np

from clues import stairs
from kit.model import *

LEAF, FRAME_RADIUS, PORTHOLE = 0.98, 1.27, 0.25
LOCK_ANGLES = (-45, 45, -135, 135)
BOLT_THROW = 0.3
RED = m.paint("#8f2a1c", 0.5, 0.36, "#2c211c")
DARK = m.paint("#293a3e", 0.6, 0.4, "rust")


def _around(count, radius, y=0.0, first=0.0):
    angles = np.radians(np.linspace(first, first + 360, count, endpoint=False))
    return [(radius * math.sin(angle), y, radius * math.cos(angle)) for angle in angles]


def gear(at, radius, teeth, depth, material, hole=0):
    tooth = radius * 4.2 / teeth
    outline = [((radius - tooth * low) * math.sin((index + share) * math.tau / teeth),
                (radius - tooth * low) * math.cos((index + share) * math.tau / teeth))
               for index in range(teeth) for share, low in ((0, 1), (0.16, 0), (0.44, 0), (0.6, 1))]
    return extrude(at, outline, depth, material, holes=[circle(hole, sides=48)] if hole else (), bevel=0.004)


def _arched(canvas, words, radius, size, below=False):
    """Letters along a circle about the canvas's middle, upright at its top or, `below`, at its bottom."""
    for place, letter in enumerate(words):
        canvas.pen.save()
        canvas.pen.translate(canvas.width / 2, canvas.height / 2)
        canvas.pen.rotate((place - (len(words) - 1) / 2) * size * 0.9 / radius * (-1 if below else 1))
        canvas.text(0, radius if below else -radius, letter, size, "#f0dfae")
        canvas.pen.restore()


def _livery():
    """Painted on the leaf, in centimetres."""
    canvas = Canvas(200, 200, scale=6)
    for radius in (68, 88):
        canvas.circle(100, 100, radius, "#e0b44a", 0.9)
    _arched(canvas, "HOLLOWMERE", 78, 8.6)
    _arched(canvas, "· 1979 ·", 78, 8, below=True)
    return drawing.flaked(canvas, 0.1)


def _warning_ring():
    canvas = Canvas(260, 260, scale=4).circle(130, 130, 106, "mustard", 9)
    for stripe in range(48):
        corners = ((101.5, 0), (110.5, 0.4), (110.5, 0.9), (101.5, 0.5))
        canvas.path([(130 + reach * math.sin((stripe + lean) * math.tau / 48),
                      130 + reach * math.cos((stripe + lean) * math.tau / 48)) for reach, lean in corners], "ink")
    return drawing.flaked(canvas, 0.3)


def _shimmer():
    """Sunlight through water, or through leaves."""
    light = drawing.clouds((600, 600), 2.6, 5, lowest=5) * 0.5 + np.linspace(0.7, -0.7, 600)[:, None]
    stops = np.array([drawing.rgb(colour) for colour in ("#0b3a30", "#17704c", "#3f9c58", "#a9d070")])
    picture = drawing.from_colours(np.dstack([np.interp(light, (-1.2, 0, 0.9, 1.9), stop) for stop in stops.T]))
    wires = Canvas(600, 600)
    for x in range(-600, 600, 60):
        wires.path([(x, 0), (x + 600, 600)], "#0a221c", 1.6, 0.5).path([(x, 600), (x + 600, 0)], "#0a221c", 1.6, 0.5)
    picture = picture.convert("RGBA")
    picture.alpha_composite(drawing.as_image(wires))
    return picture


def _grease():
    """Smeared brown film with the gleam of the glass under it, so that it reads as a dirty pane, not as a dial."""
    smears = drawing.clouds((300, 300), 1.5, 8, (1, 3))
    thin = np.clip(0.4 + smears * 0.22, 0, 1)[..., None]
    film = np.array(drawing.rgb("#33260f")) * (1 - thin) + np.array(drawing.rgb("#8c7a3a")) * thin
    down, across = np.mgrid[0:300, 0:300] / 300 - 0.5
    radius, angle = np.hypot(across, down), np.degrees(np.arctan2(down, across)) % 360
    arc = np.exp(-((radius - 0.36) / 0.035) ** 2) * np.clip(1 - np.abs(angle - 225) / 50, 0, 1)
    streak = np.exp(-((across + down + 0.18) / 0.03) ** 2) * np.exp(-((across - down) / 0.16) ** 2)
    gleam = np.clip((arc * 1.1 + streak * 0.8) * (0.75 + 0.25 * np.clip(smears, -1, 1)), 0, 1)[..., None]
    return drawing.from_colours(film * (1 - gleam) + np.array(drawing.rgb("#fffbea")) * gleam)


def _porthole(door):
    gear((0, -0.2, 0), 0.47, 44, 0.13, m.brass(), 0.36)
    with group((0, -0.2, 0)) as door.window:
        rim = [(0.355, 0), (0.355, 0.16), (0.28, 0.17), (PORTHOLE, 0.15), (PORTHOLE, 0.1)]
        lathe(ORIGIN, rim, DARK, FACING, bevel=0.008, sides=64)
        ring((0, -0.165, 0), PORTHOLE + 0.012, 0.017, m.brass(), FACING)
        for at in _around(12, 0.318, -0.16, 15):
            cylinder(at, 0.017, 0.022, m.brass(), FACING, sides=6)
        with group((0, -0.11, 0)) as door.pane:
            sheet(ORIGIN, 0.505, _shimmer(), glow=0.55)
            door.writing = sheet((0, -0.002, 0), 0.44, clue(stairs.window_writing), glow=0.8)
            door.far_writing = sheet((0, -0.002, 0), 0.44, clue(stairs.window_writing_far), glow=0.8)
            door.far_writing.hide()
            door.grease = sheet((0, -0.005, 0), 0.505, _grease(), glow=0.35)


def _lock(number, angle):
    """Built pointing up, and turned to its quarter."""
    with group(turn=(0, angle, 0)) as lock:
        box((0, -0.215, 0.7), (0.23, 0.04, 0.5), DARK, 0.01)
        with group((0, -0.28, 0)) as lock.bolt:
            rod((0, 0, 0.7), (0, 0, 1.22), 0.062, m.chrome(), bevel=0.015, sides=24)
        for z, length in ((0.87, 0.07), (1.23, 0.17)):
            box((0, -0.22, z), (0.21, 0.3, length), m.paint("mustard", 0.7) if z > 1 else DARK, 0.025)
            box((0, -0.19, z), (0.36, 0.1, length - 0.01), DARK, 0.01)
            for side in (-1, 1):
                cylinder((side * 0.142, -0.24, z), 0.022, 0.025, m.steel(), FACING, sides=6)
        with group((0, -0.235, 0.645), (0, -angle, 0)):
            gear(ORIGIN, 0.195, 18, 0.125, m.brass())
            cylinder((0, -0.12, 0), 0.145, 0.025, m.enamel("black"), FACING)
            lock.lamp = ring((0, -0.148, 0), 0.118, 0.018, m.glow("#ff3a14", 0.9), FACING)
            lock.face = cylinder((0, -0.14, 0), 0.094, 0.025, m.enamel("cream", 0.2), FACING, 0.006)
            text((0, -0.166, 0), str(number), 0.15, "ink", wear=0)
    return lock


def open_lock(lock):
    lock.bolt.move(z=-BOLT_THROW)
    lock.lamp.paint(m.glow("#38ff5c", 1.2))
    lock.face.paint(m.glow("#8cff8c", 0.6))


def _hinge():
    with group((-1.13, -0.27, 0)) as hinge:
        for z in (-0.42, -0.14, 0.14):
            cylinder((0, 0, z + 0.005), 0.095, 0.27, DARK if z > 0 or z < -0.2 else RED, bevel=0.012)
        for side in (-1, 1):
            ball((0, 0, side * 0.43), 0.07, m.brass())
            box((-0.1, 0.12, side * 0.28), (0.36, 0.28, 0.2), DARK, 0.02)
        extrude((0, 0.07, 0), [(0, -0.13), (0.55, -0.07), (0.6, 0), (0.55, 0.07), (0, 0.13)], 0.07, DARK, bevel=0.012)
        for x in (0.18, 0.33, 0.48):
            props.rivet((x, 0, 0), 0.026, m.brass())
    return hinge


def vault_door(at):
    """`at` is its middle, on the wall."""
    with group(at) as door:
        for angle in range(0, 360, 15):
            stone = [(-0.155, 1.22), (0.155, 1.22), (0.188, 1.48), (-0.188, 1.48)]
            extrude(ORIGIN, stone, 0.05 + 0.015 * (angle % 2), m.concrete("#b3a98f"), (0, angle, 0), bevel=0.012)
        frame = [(FRAME_RADIUS, 0), (FRAME_RADIUS, 0.15), (LEAF + 0.02, 0.15), (LEAF + 0.02, 0.02), (0, 0.02)]
        lathe(ORIGIN, frame, DARK, FACING, bevel=0.012, sides=96)
        sheet((0, -0.15, 0), 2.6, _warning_ring())
        for place in _around(40, 1.19, -0.15, 4.5):
            cylinder(place, 0.026, 0.03, m.steel(), FACING, sides=6)
        lathe(ORIGIN, [(LEAF, 0.03), (LEAF, 0.2), (0, 0.2)], RED, FACING, bevel=0.02, sides=96)
        sheet((0, -0.2, 0), 2.0, _livery())
        for place in _around(56, 0.925, -0.2):
            props.rivet(place, 0.014, m.brass())
        for place in _around(2, 0.55, -0.2):
            gear(place, 0.1, 10, 0.07, m.steel(), 0.025)
        _porthole(door)
        door.locks = [_lock(number, angle) for number, angle in enumerate(LOCK_ANGLES, 1)]
        door.hinge = _hinge()
        door.wheel = props.wheel((0.74, -0.32, 0), 0.19, m.chrome(), spokes=6)
        cylinder((0.74, -0.2, 0), 0.06, 0.08, DARK, FACING)
    return door
