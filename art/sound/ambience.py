"""What is heard when nothing happens.

An area starts a sound again a frame after it ends. So every steady noise is two layers of different lengths, each
fading at its ends, and one always covers the other's join.
"""
from typing import Callable, NamedTuple

import numpy as np

from sound import dsp, files
from sound.dsp import bandpass, curve, fade, harmonics, lowpass, mix, noise, resonate, sine, uniform, wander
from sound.foley import BAR, LATCH, SHEET, WOOD, birdsong, bubble, creak, grains, motor, pour, strike, ticks

# Below half of this there is nothing in an ambience but hiss, and a sound is held in memory whole.
FILE_RATE = 22050


class Area(NamedTuple):
    loudness: float
    layer: Callable
    lengths: tuple = (13, 17)
    join: float = 1.2


def hum(seconds, *levels):
    """The mains, a little off pitch, so that two layers can never cancel for long."""
    return harmonics(seconds, uniform(49.8, 50.2), *levels) * wander(seconds, 0.5, 0.25)


def scattered(seconds, count, make):
    return mix(*((start, uniform(0.4, 1), make()) for start in uniform(1, seconds - 3, count)))


def still_air(seconds):
    return bandpass(noise(seconds), 60, 420, 1) * wander(seconds, 0.3, 0.3)


def ventilation(seconds):
    air = noise(seconds)
    duct = resonate(air, 147, 9) + 0.6 * resonate(air, 294, 12) + 0.08 * bandpass(air, 400, 1800)
    settling = scattered(seconds, 2, lambda: lowpass(strike(BAR, uniform(150, 330), 0.4), 1200))
    return mix((0, 1, duct * (1 + 0.15 * sine(seconds, 3.1))), (0, 0.35, dsp.room(settling, 1.5, 2)))


def fridge(seconds):
    rattle = bandpass(noise(seconds), 900, 2400) * np.maximum(sine(seconds, 24.5), 0) ** 4 * wander(seconds, 0.6)
    return mix((0, 1, hum(seconds, 0.5, 1, 0.35, 0.45, 0.1, 0.2)), (0, 0.16, rattle),
               (seconds / 2, 0.2, lowpass(pour(1.6, 300, 380, 14), 900)))


def strip_light(seconds):
    buzz = bandpass(np.maximum(sine(seconds, uniform(99.6, 100.4)), 0) ** 24, 180, 3800) * wander(seconds, 3, 0.3)
    return mix((0, 0.6, buzz), (0, 1, dsp.room(scattered(seconds, 2, lambda: strike(LATCH, 3000, 0.9, 0.3)), 0.6)))


def pipes(seconds):
    flow = resonate(noise(seconds), 310, 5) * wander(seconds, 0.8, 0.6)
    drips = scattered(seconds, 5, lambda: bubble(uniform(900, 1500)))
    knocks = scattered(seconds, 1, lambda: ticks((0, 0.3, 0.5), BAR, uniform(180, 260), 0.5, 0.6))
    return mix((0, 0.4, flow), (0, 1, dsp.room(drips, 0.8, 1.4)), (0, 0.7, dsp.room(knocks, 0.8, 1.4)))


def clocks(seconds):
    pitch, beat = uniform(1100, 1900), uniform(0.48, 0.62)
    escapement = ((moment, 1, strike(WOOD, pitch * (0.8 if number % 2 else 1), 0.85, 0.35))
                  for number, moment in enumerate(np.arange(0.1, seconds, beat)))
    return dsp.room(mix(*escapement), 0.3)


def draught(seconds):
    """Air under the top door: the first sign that there is no water behind it."""
    air, gusts = noise(seconds), wander(seconds, 0.45, 0.85)
    return (resonate(air, uniform(430, 620), 25) * gusts ** 2 + 0.2 * bandpass(air, 150, 900)) * gusts


def cavern(seconds):
    groans = scattered(seconds, 1, lambda: creak(SHEET, uniform(110, 170), 1.4, 14, 40, 22))
    drips = scattered(seconds, 3, lambda: bubble(uniform(700, 1100)))
    return dsp.room(mix((0, 0.4, still_air(seconds)), (0, 0.5, groans), (0, 1, drips)), 1.2, 2.2)


def computer_fan(seconds):
    return mix((0, 1, bandpass(noise(seconds), 250, 1500)),
               (0, 0.3, harmonics(seconds, uniform(180, 195), 1, 0.3, 0.25)))


def television(seconds):
    return mix((0, 1, bandpass(noise(seconds), 250, 6000, 1)), (0, 0.12, hum(seconds, 0.4, 1, 0.6, 0.5, 0.4, 0.3)))


def dial_returning(seconds):
    pulses = ticks(np.arange(0, seconds, 0.1), LATCH, 1250, 0.7, 0.4)
    return mix((0, 1, pulses), (0, 0.3, dsp.highpass(motor(seconds, 240), 600)))


AREAS = {
    "global": Area(-50, still_air),
    "game": Area(-42, ventilation, (19, 29)),
    "fridge": Area(-39, fridge),
    "stripLight": Area(-45, strip_light),
    "pipes": Area(-37, pipes),
    "clocks": Area(-41, clocks, (11, 14), 0.05),
    "draught": Area(-38, draught),
    "cavern": Area(-39, cavern, (17, 23)),
    "computerFan": Area(-42, computer_fan, (7, 11)),
    "tvStatic": Area(-28, television, (7, 11), 0.08),
    "tvStaticQuiet": Area(-38, lambda seconds: dsp.room(lowpass(television(seconds), 2600), 0.6), (7, 11), 0.08),
    "rotaryPhoneReturn": Area(-27, dial_returning, (3,), 0.01),
}


def layers(name):
    """The area's sounds by name, together as loud as the area should be."""
    area = AREAS[name]
    result = {}
    for number, seconds in enumerate(area.lengths, 1):
        dsp.reseed(f"{name}{number}")
        layer = fade(area.layer(seconds)[:dsp.samples(seconds)], area.join, area.join)
        result[f"{name}Loop{number}"] = files.levelled(layer, area.loudness - 10 * np.log10(len(area.lengths)))
    return result


def crackle(seconds, density=18):
    return bandpass(grains(seconds, density), 700, 4500)


def radio_static(seconds):
    """Soft, because it lies under every station for the whole game."""
    hush = bandpass(noise(seconds), 220, 2400, 1) * wander(seconds, 0.7, 0.35)
    whistle = sine(seconds, curve(seconds, *uniform(700, 1500, 7))) * wander(seconds, 0.2) ** 6
    return fade(mix((0, 1, lowpass(hush, 3500)), (0, 0.9, crackle(seconds)), (0, 0.035, whistle)), 0.15, 0.15)


def orchard(seconds):
    leaves = bandpass(noise(seconds), 500, 5000, 1) * wander(seconds, 0.35, 0.8) ** 2
    near = scattered(seconds, int(seconds / 4), lambda: birdsong(uniform(2100, 2700), 6))
    far = scattered(seconds, int(seconds / 2), lambda: birdsong(uniform(3400, 5000), 8))
    birds = mix((0, 1, dsp.room(near, 0.15, 0.9)), (0, 0.4, dsp.room(far, 0.5, 1.2)), (0, 0.2, leaves))
    return fade(birds[:dsp.samples(seconds)], 2, 4)


def undertow(seconds):
    """The game's own music: slow swells with no key, so that it cannot quarrel with whatever the radio plays."""
    swells = sum(resonate(noise(seconds), pitch, 18) * wander(seconds, 0.12) ** 3 for pitch in (73, 104, 161, 237, 352))
    return fade(lowpass(swells, 700), 6, 6)
