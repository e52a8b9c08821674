"""The pipe room: brick, damp and plumbing, with the Penhales' instruments along one wall."""
import answers
import items
from clues import pipe_room
from kit.model import *

BEAD_PITCH, ROW_PITCH = 0.06, 0.076
BEAD_COLOURS = ("#c9452c", "#e0b040", "#4f9a92", "#e6dbbd", "#5f88c0")
PIPE_COLOURS = ("#a8452c", "#c79a35", "#3f817a", "#a5a091", "#66833f", "#4f729e")
LOADS = (None, "small", "large", "both")
BENCH = 0.86


def _abacus(at):
    """`.beads[row][place]` holds a bead for every place; those of the starting pattern show."""
    oak = m.wood("#8a5a2e")
    with group(at) as whole:
        extrude((0, 0.02, 0), rectangle(0.69, 0.47, corner=0.012), 0.04, oak, holes=[rectangle(0.62, 0.4)], bevel=0.005)
        box((0, 0.034, 0), (0.66, 0.006, 0.44), m.wood("#33241a", 0.7))
        for x in (-0.27, 0.27):
            box((x, 0, -0.25), (0.05, 0.2, 0.03), oak, 0.008)
        ring((0, 0, 0.25), 0.018, 0.003, m.brass(), FACING)
        whole.beads = []
        for row, (on_left, colour) in enumerate(zip(answers.ABACUS, BEAD_COLOURS)):
            z = (2 - row) * ROW_PITCH
            rod((-0.32, 0, z), (0.32, 0, z), 0.0035, m.brass())
            whole.beads.append([ball(((place - 4.5) * BEAD_PITCH, 0, z), 0.032, m.plastic(colour, 0.3), (0.92, 0.8, 1))
                                for place in range(10)])
            for bead in whole.beads[-1][on_left:on_left + 5]:
                bead.hide()
    return whole


def _scales(at):
    enamel = m.enamel("#b9c4ae", 0.3)
    with group(at) as whole:
        with group() as whole.body:
            block((0, 0, 0), (0.44, 0.34, 0.06), enamel, 0.02)
            block((0, -0.03, 0.07), (0.42, 0.25, 0.014), m.steel(), 0.006)
            cylinder((0, -0.03, 0.05), 0.05, 0.022, m.iron())
            block((0, 0.13, 0.05), (0.09, 0.06, 0.26), enamel, 0.015)
        with group((0, 0.09, 0.44)) as whole.dial:
            cylinder((0, 0.08, 0), 0.195, 0.078, enamel, FACING, 0.012, sides=64)
            ring(ORIGIN, 0.182, 0.01, m.chrome(), FACING)
            whole.faces = {load: sheet(ORIGIN, 0.355, clue(pipe_room.scales_face, load)) for load in LOADS}
        whole.small = items.small_weight((-0.11, -0.05, 0.084), 10)
        whole.large = items.large_weight((0.09, -0.04, 0.084), -8)
    load_scales(whole, None)
    return whole


def load_scales(scales, load):
    for reading, face in scales.faces.items():
        face.hidden = reading != load
    scales.small.hidden, scales.large.hidden = (load not in (weight, "both") for weight in ("small", "large"))


def _manifold(room, at):
    """The chart, with its six pipes running on to the ceiling and the floor."""
    with group(at):
        with props.plate((0, -0.12, 0), (0.96, 0.66), m.enamel("slate", 0.6), depth=0.02, screws=0.006) as room.chart:
            sheet((0, -0.02, 0), 0.9, clue(pipe_room.pipe_chart), roughness=0.6)
        figures = sorted(answers.PIPE_ENDS.values())
        for inlet, (figure, colour) in enumerate(zip(answers.PIPE_ENDS.values(), PIPE_COLOURS)):
            outlet, material = figures.index(figure), m.paint(colour, 0.7)
            x, z = -0.16 + inlet * 0.108, 0.5 + inlet * 0.09
            props.pipe([(-4.5, -0.06, z), (x, -0.06, z), (x, -0.06, 0.1)], 0.026, material, 0.9)
            x, z = -0.16 + outlet * 0.108, -1.17 + outlet * 0.09
            props.pipe([(x, -0.06, -0.1), (x, -0.06, z), (1.5, -0.06, z)], 0.026, material, 0.9)
        room.wheels = [props.wheel((-0.16 + pipe * 0.108, -0.13, -0.46 - pipe % 2 * 0.13), 0.06) for pipe in range(5)]


def _boiler(at):
    with group(at) as whole:
        lathe((0, 0, 0.15), [(0, 0), (0.4, 0), (0.4, 1.45), (0.2, 1.68), (0, 1.7)], m.copper(), bevel=0.12, sides=48)
        for z in (0.4, 0.95, 1.45):
            ring((0, 0, z), 0.4, 0.016, m.iron())
            for x, y in circle(0.402, sides=28):
                ball((x, y, z + 0.05), 0.011, m.copper())
        cylinder(ORIGIN, 0.36, 0.2, m.iron())
        with group(turn=35):
            props.gauge((0, -0.4, 1.25), 0.1, 0.55)
            props.wheel((0, -0.5, 0.72), 0.14)
            props.sign((0, -0.41, 1.03), "BERYL", (0.26, 0.08))
    props.pipe([(at[0], at[1], 1.8), (at[0], at[1], 2.38), (3, at[1], 2.38)], 0.07, m.paint("#b5ad98", 0.6), 0.9)
    return whole


def _north_wall(room):
    with group((-0.95, 0, 1.28)):
        box(ORIGIN, (1.7, 0.03, 0.98), m.concrete("#9fb5a2", dirt=0.4), 0.01, wear=0.1)
        room.outline = sheet((-0.44, -0.015, 0.05), 0.7, clue(pipe_room.abacus_outline))
        rod((-0.44, 0, 0.36), (-0.44, -0.05, 0.37), 0.005, m.iron())
    with props.table((-0.5, -0.36, 0), (2.1, 0.62, BENCH), m.wood("#6e4a2a", 0.6)).top:
        room.abacus = _abacus((-0.11, 0, 0.265))
        room.scales = _scales((0.68, 0, 0))
        room.mug = props.mug((-0.78, -0.05, 0), "cream", 20)
        props.tin((-0.95, 0.05, 0), ("GREASE", "FETT"), "olive", 0.05, 0.07)
    with group() as room.spares:
        props.crate((-1.0, -0.4, 0), (0.55, 0.4, 0.36), ("WASHERS", "RINGE"), 5)
        props.carton((-0.2, -0.4, 0), words=("ELBOWS", "BÖGEN"), turn=-8)
    _manifold(room, (1.18, 0, 1.35))
    room.boiler = _boiler((-2.17, -0.52, 0))
    room.bucket = props.bucket((0.7, -0.45, 0), m.paint("red", 0.8))
    props.stain((0.7, -0.6, 0.001), 1.1, 0.8, FLAT, "#10181a", 0.7)
    props.pipe([(1.95, -0.3, 0), (1.95, -0.3, 2.15), (1.95, -3, 2.15)], 0.09, m.paint("red", 0.7), 0.8)
    props.wheel((1.93, -0.46, 1.1), 0.16, m.paint("mustard", 0.7))
    props.gauge((0.45, -0.1, 1.84), 0.07, 0.2)


def pipe_room_model():
    room = Room()
    shell = props.Shell(5.2, 5, 2.6, m.bricks("#80503c", "#553a30", "#6a665c"), m.tiles("#5d5f58", "#54564f", 0.5),
                        without=("south",))
    with shell.on("north"):
        _north_wall(room)
    props.pendant((-0.1, 1.2, 2.6), 48, 0.22, (1, 0.8, 0.56))
    softbox((1.2, -1.8, 1.7), (-0.3, 2.5, 1), 24, (0.5, 0.8, 0.95), 1.5)
    return room
