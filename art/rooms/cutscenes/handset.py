"""The walkie-talkie."""
import numpy as np

from kit.model import *


def walkie_talkie(at=ORIGIN, turn=0):
    """Stands on `at`, 0.2 m tall without its aerial. `.button` and `.lamp` show that it is sending."""
    case, trim = m.paint("#d29e30", 0.33, 0.38, under="#2b2620"), m.plastic("#1c1f20", 0.4)
    with group(at, turn) as whole:
        block(ORIGIN, (0.076, 0.042, 0.2), case, 0.009, wear=0.006)
        block((0, 0, 0.186), (0.079, 0.045, 0.016), trim, 0.005)
        box((0, 0.004, 0.095), (0.0775, 0.004, 0.185), trim, 0.001)
        with group((0, -0.021, 0)):
            _front(whole, trim)
        cylinder((-0.022, 0, 0.2), 0.008, 0.008, m.chrome(), bevel=0.001)
        for number, radius in enumerate((0.0048, 0.0038)):
            cylinder((-0.022, 0, 0.207 + 0.016 * number), radius, 0.017, m.chrome(), bevel=0.0006)
        cylinder((-0.022, 0, 0.24), 0.0056, 0.006, m.plastic("red"))
        cylinder((0.021, 0, 0.2), 0.0095, 0.014, trim, flutes=14, bevel=0.001)
        cylinder((0.021, 0, 0.214), 0.007, 0.001, m.chrome(), bevel=0.0003)
        cylinder((0.001, 0, 0.2), 0.0055, 0.009, trim, flutes=9, bevel=0.001)
        box((-0.038, -0.004, 0.145), (0.005, 0.024, 0.056), trim, 0.002)
        with group((-0.042, -0.004, 0.145)) as whole.button:
            box(ORIGIN, (0.014, 0.018, 0.046), m.plastic("red", 0.35), 0.003)
            for z in np.linspace(-0.016, 0.016, 6):
                box((-0.0005, 0, z), (0.0145, 0.019, 0.002), m.plastic("#7c2a1e", 0.4), 0.0008)
    return whole


def _front(whole, trim):
    box((0, 0, 0.172), (0.062, 0.003, 0.02), m.metal("#c3c5c0", 0.45, 0.3), 0.001)
    text((-0.007, -0.0016, 0.1752), "FIELD SET 2", 0.0064, "ink", wear=0.05)
    text((-0.007, -0.0016, 0.1675), "27 MHz  ·  C.D. 0411", 0.0038, "ink", wear=0.05)
    ring((0.022, -0.002, 0.172), 0.0046, 0.001, m.chrome(), FACING)
    whole.lamp = ball((0.022, -0.001, 0.172), 0.0042, m.plastic("#5a130d", 0.15))
    box((0, 0, 0.128), (0.062, 0.003, 0.06), m.matt("#090a0a"), 0.001)
    slots = [rectangle(0.052, 0.0032, (0, z), 0.0015) for z in np.linspace(-0.0235, 0.0235, 8)]
    extrude((0, -0.0016, 0.128), rectangle(0.064, 0.062, corner=0.004), 0.0026, m.paint("darkTeal", 0.4), holes=slots,
            bevel=0.0005)
    with group((0, 0, 0.086), (0, -2, 0)):
        box(ORIGIN, (0.056, 0.001, 0.0115), m.plastic("#9c2a20", 0.25), 0.0003)
        text((0, -0.0006, 0), "RETURN TO A.T.", 0.0062, "white", wear=0.1)
    sticker = Canvas(100, 100, scale=2).circle(50, 50, 49, "cream").circle(40, 56, 23, "red").circle(60, 56, 23, "red")
    sticker.path([(50, 38), (52, 20)], "brown", line=5).path([(53, 30), (62, 16), (75, 16), (68, 28)], "green")
    sheet((0.014, 0, 0.064), 0.022, drawing.flaked(sticker, 0.2), (0, 12, 0))
    for x in np.linspace(-0.026, -0.01, 4):
        box((x, 0, 0.064), (0.0018, 0.001, 0.014), trim, 0.0004)
    box((0, 0, 0.026), (0.066, 0.003, 0.04), m.plastic("#25292a", 0.6), 0.001)
