"""The round hatch to the pipe room, and its padlock."""
import answers
from clues import motifs
from kit.model import *

RADIUS = 0.41
# Metres to a layout unit in the padlock's close-up, so that the grooves lie under the sliders' slots.
UNIT = 0.0008
BLUE = "#2f5f86"


def _on_padlock(x, y, out=0.0):
    return x * UNIT, -out, -y * UNIT


def _groove(slots):
    with group(scale=(1, 0.12, 1)):
        for radius, out, material in ((10, 0, m.steel()), (6.5, 0.006, m.matt("#0d0b09"))):
            tube([_on_padlock(x, y, out) for x, y in slots], radius * UNIT, material, 0.004, 16)
            for x, y in slots:
                ball(_on_padlock(x, y, out), (radius + 4.5) * UNIT, material)


def _slider(slot):
    with group(_on_padlock(*slot, 0.002)) as slider:
        cylinder(ORIGIN, 15 * UNIT, 0.001, m.plastic("#2a0f0a"), FACING, 0.0003)
        props.wheel((0, -0.006, 0), 18 * UNIT, m.enamel("#c93a22", 0.1), spokes=6)
        ring((0, -0.006, 0), 17.5 * UNIT, 3 * UNIT, m.enamel("#c93a22", 0.1), FACING)
    return slider


def _padlock(at):
    """Its origin is the point of its face that the slots are measured from."""
    brass = m.metal("#c9a052", 0.5, 0.75, "#4a4020")
    with group(at) as lock:
        extrude(_on_padlock(0, 8, -0.05), rectangle(312 * UNIT, 236 * UNIT, corner=0.024), 0.05, brass, bevel=0.005)
        for x, y in rectangle(278, 202, (0, 8)):
            props.rivet(_on_padlock(x, y), 0.0045, m.steel())
        shackle = [_on_padlock(x, y, -0.025) for x, y in ((-85, -100), (-85, -215), (85, -215), (85, -100))]
        tube(shackle, 0.014, m.chrome(), 0.05, 20)
        sheet(_on_padlock(0, -85), 40 * UNIT, clue(motifs.motif, "drop", "#efe3c4", BLUE))
        for x, words in ((-74, "PENHALE"), (74, "PATENT")):
            text(_on_padlock(x, -85), words, 17 * UNIT, "#33260f")
        for slots in answers.PADLOCK_SLOTS:
            _groove(slots)
        lock.sliders = [_slider(slots[-1]) for slots in answers.PADLOCK_SLOTS]
    return lock


def _glimpse():
    """What shows of the pipe room through the open hatch."""
    box((-0.3, 1.3, 0), (1.9, 0.1, 3), m.bricks())
    for x, radius, material in ((-0.35, 0.06, m.paint("red")), (-0.08, 0.035, m.copper()),
                                (0.2, 0.08, m.paint("teal")), (0.5, 0.04, m.paint("mustard"))):
        props.pipe([(x, 1.1, -1.2), (x, 1.1, 1.2)], radius, material, 0.9)
    props.pipe([(-1, 0.9, -0.22), (0.6, 0.9, -0.22)], 0.05, m.copper(), 0.7)
    props.wheel((0.2, 0.94, 0.1), 0.13)
    props.gauge((-0.3, 1.02, 0.15), 0.08)
    return lamp((0.1, 0.45, 0.6), 14)


def hatch(at):
    """Centred on `at`, in a wall that has an opening 2 * RADIUS square there."""
    steel, frame = m.paint(BLUE, 0.7, under="rust"), m.paint("#2f3a3c", 0.75, under="rust")
    with group(at) as whole:
        with group() as whole.frame:
            extrude((0, 0.21, 0), rectangle(1.04, 1.04, corner=0.16), 0.24, frame, bevel=0.008,
                    holes=[circle(RADIUS - 0.02, sides=64)])
            for x, z in circle(RADIUS + 0.06, sides=20):
                props.rivet((x, -0.03, z), 0.013, frame)
            box((0.47, -0.07, -0.005), (0.03, 0.09, 0.1), m.iron())
        with group((-RADIUS - 0.03, -0.05, 0)) as whole.leaf, group((RADIUS + 0.03, 0.015, 0)):
            lathe(ORIGIN, [(0, 0), (RADIUS + 0.015, 0), (RADIUS + 0.015, 0.03), (RADIUS - 0.05, 0.035),
                           (RADIUS - 0.07, 0.06), (0, 0.06)], steel, FACING, bevel=0.004, sides=64)
            for z in (-0.16, 0.16):
                box((-0.34, -0.06, z), (0.24, 0.025, 0.06), m.iron())
                cylinder((-0.45, -0.04, z - 0.06), 0.025, 0.12, m.iron())
            props.wheel((0, -0.13, -0.11), 0.16)
            sheet((0, -0.06, 0.2), 0.22, clue(motifs.motif, "drop", BLUE, "#efe3c4"))
            box((0.39, -0.065, 0), (0.24, 0.014, 0.07), m.iron())
            props.wheel((0, 0.05, 0), 0.13, turn=180)
        whole.padlock = _padlock((0.47, -0.155, -0.19))
        whole.glow = _glimpse()
    return whole


def swing_open(door):
    door.leaf.turn(z=-97)
    door.padlock.hide()
    door.glow.show()
