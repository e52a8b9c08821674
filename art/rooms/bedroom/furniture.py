"""Maud's piano, the chest of drawers with the radio, and the vent."""
import items
from clues import bedroom, motifs
from kit.model import *

RADIO_UNIT = 0.00125  # metres to a layout unit in the radio's close-up
SCALE_WIDTH, SCALE_CENTRE, SLIDER_START = 250, 5, 50
BAND_TURN = 76
ROSEWOOD = m.wood("#5a2c1a", 0.3)


def _keyboard():
    with group() as keys:
        for key in range(44):
            x = (key - 21.5) * 0.0265
            block((x, 0, -0.006 * (key == 30)), (0.025, 0.15, 0.02),
                  m.plastic("#e8dfc2" if key % 5 else "#dccda0"), 0.002)
            if key % 7 not in (2, 6) and key < 43:
                block((x + 0.013, 0.03, 0.015), (0.014, 0.09, 0.016), m.plastic(), 0.002)
    return keys


def _candle(at):
    with group(at) as whole:
        cylinder(ORIGIN, 0.03, 0.008, m.brass(), FACING)
        tube([(0, 0, 0), (0, -0.06, -0.04), (0, -0.11, -0.02), (0, -0.11, 0.01)], 0.006, m.brass(), 0.03)
        lathe((0, -0.11, 0.01), [(0, 0), (0.035, 0.008), (0.014, 0.01), (0.015, 0.03)], m.brass())
        cylinder((0, -0.11, 0.03), 0.011, 0.08, m.plastic("cream", 0.6))
    return whole


def _on_piano(piano):
    with group((0.12, -0.17, 0)) as piano.metronome:
        extrude((0, 0.04, 0), [(-0.055, 0), (0.055, 0), (0.018, 0.19), (-0.018, 0.19)], 0.08, m.wood("#8a5428"))
        box((0, -0.041, 0.11), (0.022, 0.002, 0.13), m.matt("cream"), 0)
        rod((0, -0.046, 0.04), (0.035, -0.046, 0.18), 0.002, m.steel())
        box((0.025, -0.047, 0.14), (0.016, 0.006, 0.014), m.brass())
    piano.books = props.book_pile((-0.15, -0.17, 0), 3, 7)
    piano.mug = props.mug((-0.42, -0.2, 0), "teal", 30)
    with group((0.45, -0.17, 0)) as piano.lamp:
        lathe(ORIGIN, [(0, 0), (0.06, 0), (0.075, 0.07), (0.02, 0.16), (0.012, 0.24)], m.plastic("teal", 0.15),
              bevel=0.04)
        lathe((0, 0, 0.21), [(0.15, 0), (0.085, 0.18)], m.glow("#ffa94d", 1.25), flutes=18)
        ring((0, 0, 0.21), 0.151, 0.005, m.fabric("#3a150d"))
        piano.lamp.shadowless()
        piano.light = lamp((-0.05, -0.14, 0.3), 13, (1, 0.62, 0.3), 0.08)


def upright_piano(at):
    with group(at) as piano:
        block((0, -0.18, 0), (1.3, 0.32, 1.24), ROSEWOOD, 0.008)
        block((0, -0.19, 1.24), (1.35, 0.37, 0.028), ROSEWOOD, 0.008)
        block((0, -0.45, 0.63), (1.3, 0.26, 0.07), ROSEWOOD, 0.008)
        block((0, -0.37, 0.7), (1.2, 0.08, 0.1), ROSEWOOD, 0.02)
        block((0, -0.413, 0.72), (1.17, 0.006, 0.008), m.fabric("red"), 0)
        text((0, -0.41, 0.763), "TREMAYNE & DAUGHTER", 0.022, "#d6ad5a")
        for x, z, size in ((0, 1.02, (1.14, 0.34)), (0, 0.34, (1.1, 0.44))):
            extrude((x, -0.34, z), rectangle(*size), 0.01, m.wood("#7d4a26"),
                    holes=[rectangle(size[0] - 0.04, size[1] - 0.04, corner=0.03)])
        for side in (-1, 1):
            block((side * 0.62, -0.45, 0.7), (0.06, 0.26, 0.07), ROSEWOOD, 0.02)
            lathe((side * 0.6, -0.52, 0), [(0.04, 0), (0.04, 0.08), (0.02, 0.12), (0.042, 0.48), (0.022, 0.54),
                                           (0.04, 0.63)], ROSEWOOD, bevel=0.03)
            box((side * 0.06, -0.39, 0.05), (0.035, 0.12, 0.012), m.brass())
        with group((0, -0.49, 0.7)):
            piano.keys = _keyboard()
        piano.candles = [_candle((side * 0.44, -0.34, 0.99)) for side in (-1, 1)]
        box((0, -0.39, 0.83), (0.6, 0.07, 0.014), ROSEWOOD)
        piano.music = sheet((0, -0.385, 1.0), 0.48, worded(bedroom.song_sheet), (-9, 0, 0), curl=0.004)
        with group((0, 0, 1.268)):
            _on_piano(piano)
    return piano


def piano_stool(at):
    with group(at) as whole:
        cushion((0, 0, 0.48), (0.5, 0.32, 0.07), m.fabric("#5c6b3c"))
        block((0, 0, 0.39), (0.48, 0.3, 0.06), ROSEWOOD)
        for x, y in rectangle(0.4, 0.22):
            rod((x * 1.1, y * 1.1, 0), (x, y, 0.4), 0.013, ROSEWOOD, tip=0.022)
    return whole


def _radio_dial(radio):
    width = SCALE_WIDTH * RADIO_UNIT
    with group((SCALE_CENTRE * RADIO_UNIT, 0, -0.012)):
        extrude(ORIGIN, rectangle(width + 0.03, 0.11, corner=0.012), 0.005, m.brass(),
                holes=[rectangle(width + 0.016, 0.096, corner=0.007)])
        sheet(ORIGIN, width + 0.02, Canvas(330, 100, "#1c2221"))
        radio.scale = sheet((0, -0.001, 0), width, clue(bedroom.radio_scale, "#b9b097"))
        with group().hide() as radio.lit_scale:
            backlight = Canvas(330, 100, "#3a1c08")
            for inset in range(0, 48, 3):
                backlight.rect(inset, inset, 330 - 2 * inset, 100 - 2 * inset, "#a85a14", alpha=0.07, corner=30)
            sheet((0, -0.0016, 0), width + 0.02, backlight, glow=0.5)
            sheet((0, -0.0022, 0), width, clue(bedroom.radio_scale, "#fff2cf"), glow=0.9)
        box((0, 0, -0.087), (width * 0.92, 0.003, 0.011), m.matt("black"), 0.001)
    with group((SLIDER_START * RADIO_UNIT, -0.002, -0.04)) as radio.slider, group((0, 0, -0.059), scale=(1.6, 1, 2.1)):
        items.radio_slider()


def _radio_switches(radio):
    with group((-0.212, 0, -0.06)) as radio.power:
        ring(ORIGIN, 0.028, 0.003, m.brass(), FACING)
        cylinder(ORIGIN, 0.025, 0.014, m.plastic("red"), FACING, 0.004)
        emblem = Canvas(100, 100).circle(50, 52, 30, "cream", 9).rect(38, 10, 24, 40, "red")
        sheet((0, -0.014, 0), 0.034, emblem.path([(50, 14), (50, 50)], "cream", 9))
    ring((-0.212, 0, 0.005), 0.011, 0.003, m.brass(), FACING)
    radio.pilot = ball((-0.212, 0, 0.005), 0.01, m.plastic("#23402c", 0.15))
    with group((0.219, 0, -0.06)) as radio.band:
        for x, band in ((-0.021, "AM"), (0.021, "FM")):
            text((x, 0, 0.047), band, 0.019, "ink", wear=0)
        ring(ORIGIN, 0.028, 0.003, m.brass(), FACING)
        with group(turn=(0, -BAND_TURN / 2, 0)) as radio.band_knob:
            cylinder(ORIGIN, 0.025, 0.01, m.plastic("#3a2216"), FACING, 0.003)
            extrude((0, -0.01, 0), [(-0.009, -0.024), (0.009, -0.024), (0.003, 0.033), (-0.003, 0.033)], 0.01,
                    m.plastic("#3a2216"))
            box((0, -0.02, 0.014), (0.0035, 0.001, 0.034), m.matt("white"), 0)


def radio_set(at):
    """`.face` is the middle of its front."""
    with group(at) as radio:
        block((0, 0.002, 0.012), (0.57, 0.2, 0.31), m.wood("#80491f"), 0.03)
        for x in (-0.22, 0.22):
            block((x, 0, 0), (0.04, 0.17, 0.02), m.plastic())
        rod((0.22, 0.05, 0.32), (0.02, 0.08, 0.62), 0.003, m.chrome())
        with group((0, -0.104, 0.167)) as radio.face:
            extrude((0, 0.008, 0), rectangle(0.53, 0.272, corner=0.02), 0.008, m.plastic("#d9cca6", 0.5))
            with group((0, 0, 0.089)) as radio.speaker:
                box(ORIGIN, (0.49, 0.003, 0.066), m.fabric("#6b5533", weave=1.4), 0.001)
                for z in (-0.033, -0.011, 0.011, 0.033):
                    rod((-0.245, -0.002, z), (0.245, -0.002, z), 0.002, m.brass())
                cylinder(ORIGIN, 0.038, 0.007, m.brass(), FACING)
                sheet((0, -0.007, 0), 0.07, clue(motifs.motif, "mast", "#e6dbbd", "#22454a"))
            _radio_dial(radio)
            _radio_switches(radio)
    return radio


def light_up(radio):
    radio.lit_scale.show()
    radio.scale.hide()
    radio.pilot.paint(m.glow("#70ff90", 1.5))


def chest_of_drawers(at):
    front, paint = m.paint("#8fae9c", 0.7, under="#7d5a36"), m.paint("#6f9484", 0.7, under="#7d5a36")
    with group(at) as chest:
        for side in (-1, 1):
            block((side * 0.41, -0.23, 0), (0.03, 0.44, 0.8), paint)
        block((0, -0.22, 0.08), (0.8, 0.42, 0.53), paint)
        block((0, -0.24, 0.8), (0.9, 0.48, 0.03), m.wood(), 0.008)
        chest.lower = [props.drawer((0, -0.445, z), (0.77, 0.3, 0.23), front) for z in (0.22, 0.48)]
        chest.drawer = props.drawer((0, -0.445, 0.705), (0.77, 0.4, 0.16), front)
        with chest.drawer.inside:
            for x, colour in ((-0.29, "red"), (-0.19, "navy"), (0.27, "mustard")):
                cushion((x, -0.03, 0.055), (0.09, 0.24, 0.1), m.fabric(colour, weave=1.3), x * 30, puff=0.4)
            cushion((0.04, -0.02, 0.035), (0.32, 0.3, 0.07), m.fabric("#39465c"))
            with group((0.03, -0.17, 0.105), (-68, 0, -12), 1.2).hide() as chest.gauge:
                items.pressure_gauge()
        chest.radio = radio_set((-0.13, -0.2, 0.83))
        with group((0.31, -0.27, 0.83), -18) as chest.clock:
            _alarm_clock()
    return chest


def _alarm_clock():
    with group((0, 0, 0.065)):
        cylinder((0, 0.02, 0), 0.052, 0.04, m.enamel("red"), FACING, 0.006)
        face = Canvas(200, 200).circle(100, 100, 100, "cream").path([(100, 160), (100, 100), (42, 60)], "ink", 9)
        for x, y in circle(84, (100, 100), 12):
            face.circle(x, y, 6, "ink")
        sheet((0, -0.02, 0), 0.088, face)
        for side in (-1, 1):
            ball((side * 0.033, 0, 0.056), 0.023, m.brass(), (1, 1, 0.6), (0, side * 30, 0))
            rod((side * 0.025, 0, -0.04), (side * 0.04, 0, -0.065), 0.004, m.brass())


VENT = (0.36, 0.24)


def air_vent(at):
    """Over an opening in the wall. The slats leave a glimpse of the paper behind them."""
    width, height = VENT
    grey = m.paint("#a9aca0", 0.7, under="rust")
    with group(at) as vent:
        extrude((0, 0.3, 0), rectangle(width + 0.012, height + 0.012), 0.302, m.metal("#8a8f8c", 0.6),
                holes=[rectangle(width - 0.012, height - 0.012)])
        box((0, 0.28, 0), (width, 0.01, height), m.matt("#23282a"))
        # Fluff along the duct's floor, and under the cover, the grime that the draught has drawn round the duct's mouth.
        props.stain((0, 0.14, -height / 2 + 0.004), width * 0.9, 0.24, FLAT, "#6d6453", 0.8)
        props.stain((0, -0.001, 0), width + 0.07, height + 0.06, colour="#2b241a", strength=0.3)
        for x, z in rectangle(width + 0.04, height + 0.04):
            cylinder((x, 0, z), 0.005, 0.001, m.matt("black"), FACING)
        with group((0.02, 0.06, -0.035), scale=1.35) as vent.advert:
            items.advert_right(turn=(74, 0, 8))
        with group() as vent.cover:
            extrude(ORIGIN, rectangle(width + 0.08, height + 0.08, corner=0.012), 0.012, grey,
                    holes=[rectangle(width - 0.01, height - 0.01)])
            for slat in range(7):
                box((0, -0.006, (slat - 3) * 0.033), (width, 0.003, 0.02), grey, turn=(-35, 0, 0))
            for x, z in rectangle(width + 0.04, height + 0.04):
                props.screw((x, -0.012, z), 0.012, m.brass())
    return vent
