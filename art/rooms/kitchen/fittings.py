"""The kitchen's fridge, sink, cupboards and table."""
import math

import numpy as np

import items
from clues import bedroom, kitchen
from kit.model import *

CUPBOARD = m.paint("#8fb09c", 0.6, under="#6b4a2a")
WORKTOP = m.wood("#a4733c", 0.45)
GINGHAM = m.fabric("#e9e0c8", "red", 0.25, 0.06)
PORCELAIN = m.enamel("#e9e6d6", 0.25)


def _note(at, width, picture, tilt, magnet):
    with group(at, (0, tilt, 0)) as note:
        sheet((0, -0.001, 0), width, picture, curl=0.005)
        top = width * picture[0].height / picture[0].width / 2
        cylinder((width * 0.4, -0.002, top - 0.006), 0.013, 0.009, m.plastic(magnet), FACING, 0.004)
    return note


def fridge(at):
    shell = m.paint("#a8452f", 0.36, 0.28, "#5a4a3e")
    with group(at) as whole:
        block((0, -0.3, 0), (0.64, 0.52, 0.1), m.plastic(roughness=0.6))
        block((0, -0.3, 0.08), (0.72, 0.56, 1.54), shell, 0.06)
        box((0, -0.585, 0.87), (0.66, 0.02, 1.38), m.plastic(roughness=0.7))
        box((0, -0.63, 0.87), (0.71, 0.09, 1.44), shell, 0.042, wear=0.05)
        tube([(0.27, -0.67, 1.0), (0.27, -0.725, 0.99), (0.27, -0.72, 0.76), (0.27, -0.67, 0.75)], 0.013, m.chrome(),
             0.03)
        box((0, -0.675, 0.3), (0.6, 0.008, 0.012), m.chrome())
        with group((0, -0.675, 0)):
            whole.blue_note = _note((-0.14, 0, 1.39), 0.25, worded(kitchen.blue_note), -4, "mustard")
            whole.pipe_note = _note((0.06, 0, 1.09), 0.29, worded(kitchen.pipe_note), 3, "red")
            whole.drawing = sheet((-0.08, 0, 0.62), 0.3, clue(bedroom.crayon_drawing, 1), (0, -7, 0), curl=0.01)
        with group() as whole.top:
            props.carton((0.08, -0.3, 1.62), (0.38, 0.3, 0.2), ("APPLES", "ÄPFEL"), -8)
            props.bottle((-0.22, -0.35, 1.62))
    return whole


def cupboard(at, width):
    """With its worktop at 0.9."""
    with group(at) as whole:
        block((0, -0.26, 0), (width, 0.5, 0.1), m.paint("#23302f"))
        block((0, -0.29, 0.1), (width, 0.56, 0.76), CUPBOARD)
        block((0, -0.31, 0.86), (width + 0.02, 0.62, 0.04), WORKTOP, 0.008)
        doors = round(width / 0.45)
        for x in (np.arange(doors) - (doors - 1) / 2) * width / doors:
            leaf = width / doors - 0.03
            props.drawer((x, -0.578, 0.77), (leaf, 0.05, 0.13), CUPBOARD, m.chrome())
            extrude((x, -0.57, 0.41), rectangle(leaf, 0.55), 0.02, CUPBOARD, holes=[rectangle(leaf - 0.11, 0.44)],
                    bevel=0.004)
            ball((x + leaf / 2 - 0.03, -0.602, 0.6), 0.015, m.chrome())
    return whole


def _tap(x, colour):
    with group((x, 0, 1.06)) as tap:
        cylinder(ORIGIN, 0.026, 0.02, m.brass(), FACING, sides=6)
        tube([(0, 0, 0), (0, -0.15, 0), (0, -0.165, -0.06)], 0.013, m.brass(), 0.04, 16)
        lathe((0, -0.075, -0.015), [(0, 0), (0.021, 0), (0.021, 0.035), (0.008, 0.055), (0.008, 0.08)], m.brass(),
              bevel=0.008)
        with group((0, -0.075, 0.068), x * 200):
            for dx, dy in circle(0.034, sides=4):
                rod(ORIGIN, (dx, dy, 0), 0.005, m.brass())
                ball((dx, dy, 0), 0.008, m.brass())
            ball((0, 0, 0.006), 0.011, m.plastic(colour))
    return tap


def sink(at):
    with group(at) as whole:
        extrude((0, -0.33, 0.68), rectangle(0.7, 0.56, corner=0.03), 0.225, PORCELAIN, FLAT,
                [rectangle(0.61, 0.46, corner=0.05)], 0.012)
        block((0, -0.33, 0.67), (0.66, 0.52, 0.11), PORCELAIN)
        block((0, -0.025, 0.8), (0.7, 0.05, 0.1), WORKTOP)
        props.stain((-0.06, -0.24, 0.781), 0.34, 0.24, FLAT, "#7a4418")
        with cylinder((0, -0.24, 0.78), 0.032, 0.004, m.brass()) as whole.drain:
            for x, y in circle(0.016, sides=6):
                cylinder((x, y, 0.004), 0.005, 0.0005, m.matt("black"), bevel=0)
        rod((-0.35, -0.58, 0.66), (0.35, -0.58, 0.66), 0.006, m.brass())
        props.curtain((0, -0.58, 0.66), 0.7, 0.6, GINGHAM, 7, 0.022)
        whole.taps = [_tap(-0.11, "red"), _tap(0.11, "blue")]
        for x in (-0.11, 0.11):
            props.stain((x, -0.012, 0.98), 0.1, 0.16, colour="#7a4418", runs=True)
        whole.sponge = items.sponge((0.16, -0.27, 0.781), -22)
        with group() as whole.plates:
            _plates((-0.18, -0.3, 0.781))
            props.mug((0.19, -0.14, 0.781), "cream", 140, "red")
            _brush((-0.22, -0.15, 0.825), (-0.02, -0.07, 0.925))
            _tea_towel(-0.14, 0.2)
    return whole


def _tea_towel(x, width):
    """Hung over the basin's front edge, its end in the basin."""
    drape = np.array([(-0.41, 0.787), (-0.53, 0.79), (-0.555, 0.83), (-0.561, 0.9), (-0.588, 0.918), (-0.622, 0.9),
                      (-0.63, 0.6)])
    reach = np.concatenate(([0], np.cumsum(np.linalg.norm(np.diff(drape, axis=0), axis=1))))

    def shape(u, v):
        y, z = (np.interp(v * reach[-1], reach, drape[:, column]) for column in (0, 1))
        if z < 0.8:  # the end lies bunched on the basin's floor
            return x + (u - 0.5) * width * 0.8, y, z + 0.006 * (1 + math.sin(u * 13 + v * 6))
        hang = max(0.9 - z, 0) * (y < -0.6)
        return x + (u - 0.5) * width + hang * 0.08 * math.sin(u * 9), y - hang * 0.04 * (1 + math.sin(u * 7 + 1)), z

    surface(shape, m.fabric("#e4dcc4", "blue", 0.7, 0.05), steps=(16, 40), uv_size=(width, reach[-1]))


def _brush(head, end):
    """A washing-up brush with its head in the basin and its handle on the rim."""
    head = np.array(head)
    along = (np.array(end) - head) / np.linalg.norm(np.array(end) - head)
    rod(tuple(head - along * 0.045), tuple(head), 0.02, m.fabric("#d8c79a", weave=0.9), bevel=0.006)
    rod(tuple(head), tuple(head + along * 0.012), 0.021, m.plastic("red", 0.35))
    rod(tuple(head), end, 0.008, m.plastic("red", 0.35), tip=0.006)


def _plates(at, count=3):
    with group(at) as pile:
        for index in range(count):
            place = (index % 2 * 0.004, 0, index * 0.011)
            lathe(place, [(0, 0), (0.06, 0), (0.1, 0.016), (0.06, 0.005), (0, 0.005)], m.enamel("white"), sides=40)
            ring((place[0], 0, place[2] + 0.016), 0.099, 0.002, m.enamel("navy"))
    return pile


def kettle(at, turn=0):
    red = m.enamel("orange", 0.55)
    with group(at, turn) as whole:
        lathe(ORIGIN, [(0, 0), (0.1, 0), (0.095, 0.1), (0.045, 0.135), (0, 0.14)], red, bevel=0.03)
        ball((0, 0, 0.148), 0.013, m.plastic())
        rod((0.08, 0, 0.05), (0.16, 0, 0.135), 0.02, red, tip=0.009)
        tube([(-0.07, 0, 0.11), (-0.07, 0, 0.22), (0.06, 0, 0.22), (0.06, 0, 0.11)], 0.008, m.plastic(), 0.06)
    return whole


def spoons(at):
    """Wooden spoons in a stoneware crock."""
    with group(at) as crock:
        lathe(ORIGIN, [(0, 0), (0.05, 0), (0.056, 0.03), (0.052, 0.12), (0.055, 0.13), (0.047, 0.13), (0.045, 0.01),
                       (0, 0.01)], m.enamel("#b49a6a", 0.55), bevel=0.004)
        for angle, lean, reach in ((20, 10, 0.3), (110, 14, 0.27), (200, 8, 0.33), (290, 16, 0.25)):
            tip = (math.sin(math.radians(lean)) * reach * math.cos(math.radians(angle)),
                   math.sin(math.radians(lean)) * reach * math.sin(math.radians(angle)), reach)
            rod((0, 0, 0.015), tip, 0.006, m.wood("#b88a55", 0.6))
            ball(tip, 0.022, m.wood("#b88a55", 0.6), (1, 0.35, 1.4), (0, lean, angle))
    return crock


def pans(at):
    """On a rail."""
    with group(at) as whole:
        tube([(-0.42, 0, 0), (-0.42, -0.04, 0), (0.42, -0.04, 0), (0.42, 0, 0)], 0.007, m.iron(), 0.02)
        for x, radius, material in ((-0.28, 0.1, m.copper()), (-0.06, 0.08, m.copper()),
                                    (0.13, 0.065, m.enamel("teal"))):
            box((x, -0.045, -0.07), (0.02, 0.008, 0.16), m.iron())
            cylinder((x, -0.02, -0.14 - radius), radius, 0.06, material, FACING, 0.012)
        for x in (0.27, 0.35):
            rod((x, -0.04, 0), (x, -0.04, -0.24), 0.005, m.pine())
            ball((x, -0.04, -0.26), 0.024, m.pine(), (1, 0.3, 1.5))
    return whole


def _skin(base, blush, seed):
    streaks = drawing.clouds((256, 512), 1.3, seed, (1, 7)) * 0.22 + drawing.clouds((256, 512), 2.2, seed) * 0.2
    share = np.clip(streaks + np.linspace(0.35, 1.0, 256)[:, None], 0, 1)[..., None]
    return drawing.from_colours(np.array(drawing.rgb(base)) * (1 - share) + np.array(drawing.rgb(blush)) * share)


def apple(at, radius, turn=0, withered=0.0):
    def shape(u, v):
        around, down = u * 2 * math.pi, (1 - v) * math.pi
        # Fine puckers, fading towards the stem and the eye, so that the shape stays an apple's.
        wrinkles = withered * math.sin(down) * (math.sin(around * 13 + 3 * math.sin(down * 6))
                                                + 0.6 * math.sin(down * 23 + 2 * math.sin(around * 5)))
        reach = radius * (1 + wrinkles) * math.sin(down) * (1 + 0.1 * math.cos(down))
        dimples = 0.42 * math.exp(-down ** 2 * 7) - 0.25 * math.exp(-(math.pi - down) ** 2 * 9)
        return reach * math.cos(around), reach * math.sin(around), radius * (0.98 * math.cos(down) - dimples)

    skin = _skin("#8f6a38", "#6a2618", 2) if withered else _skin("#d9b23c", "#b3201a", 1)
    with group(at, turn) as whole:
        surface(shape, m.printed(skin, 0.6 if withered else 0.27), steps=(64, 40))
        tube([(0, 0, radius * 0.5), (0, 0, radius), (radius * 0.2, 0, radius * 1.25)], 0.0017, m.matt("brown"), 0.01, 6)
    return whole


def fruit_bowl(at):
    with group(at) as bowl:
        lathe(ORIGIN,
              [(0.06, 0), (0.065, 0.012), (0.13, 0.03), (0.165, 0.075), (0.158, 0.075), (0.12, 0.036), (0, 0.022)],
              m.plastic("#3f7580", 0.18), bevel=0.02, sides=64)
        ring((0, 0, 0.075), 0.1615, 0.0045, m.plastic("cream"))
        with group() as bowl.withered:
            # Stems up, give or take, so that each shows its apple's outline.
            for index, (x, y) in enumerate(circle(0.078, sides=6)):
                apple((x, y, 0.058), 0.034, (12 - index % 3 * 10, index * 7 - 18, index * 60), 0.04)
        with apple((0, -0.01, 0.1), 0.047, (-24, 0, 0)) as bowl.apple:
            ball((0.026, 0, 0.056), 0.022, m.plastic("green", 0.4), (1, 0.45, 0.06), (20, -15, 0))
            bowl.label = sheet((0, -0.0478, 0.003), 0.02, clue(kitchen.apple_label))
    return bowl


def table(at, turn):
    def cloth(u, v):
        x, y = (u - 0.5) * 1.3, (v - 0.5) * 1.0
        over_x, over_y = max(abs(x) - 0.5, 0), max(abs(y) - 0.35, 0)
        drop = math.hypot(over_x, over_y)
        flare = 0.012 + drop * (0.1 + 0.08 * math.sin((x + y) * 28))
        return (math.copysign(min(abs(x), 0.5) + flare * over_x / (drop or 1), x),
                math.copysign(min(abs(y), 0.35) + flare * over_y / (drop or 1), y), 0.003 - max(drop - 0.01, 0))

    with props.table(at, (0.99, 0.69, 0.75), m.pine(), turn) as whole, whole.top:
        surface(cloth, m.fabric("#e6dfc8", "#5d8a86", 0.2, 0.07), steps=(78, 60), uv_size=(1.3, 1.0))
        whole.bowl = fruit_bowl((-0.14, 0, 0.003))
        # The near end of the table lies under the head-up display's buttons at 4:3.
        whole.mug = props.mug((-0.42, -0.1, 0.003), "red", -30, "cream")
        whole.jar = props.jar((-0.36, 0.2, 0.003), "plum")
        whole.plate = _plates((0.24, -0.17, 0.003), 1)
    return whole
