"""Small physical models: things that are struck, rubbed, crumpled, poured or driven by a motor."""
from typing import NamedTuple

import numpy as np

from sound.dsp import (bandpass, convolve, curve, decay, fade, harmonics, highpass, lowpass, mix, noise, normalised,
                       resonate, samples, sine, times, uniform, wander, RATE)


class Material(NamedTuple):
    # Frequencies of the modes over the lowest one's.
    ratios: tuple
    # Time constant of the lowest mode; higher ones die sooner, the more so the greater the damping.
    ring: float
    damping: float


WOOD = Material((1, 1.58, 2.31, 2.92, 3.87, 5.1, 6.6, 8.4, 11.2), 0.028, 0.7)
PLASTIC = Material((1, 1.47, 2.2, 3.1, 4.3, 5.9), 0.009, 0.5)
STONE = Material((1, 1.33, 1.9, 2.6, 3.7, 5.2, 7.1, 9.8, 13.3), 0.014, 0.5)
LATCH = Material((1, 1.71, 2.43, 3.35, 4.62, 6.1), 0.02, 0.35)
BAR = Material((1, 2.756, 5.404, 8.933, 13.34), 0.22, 0.6)
SHEET = Material((1, 1.59, 2.14, 2.3, 2.65, 2.92, 3.5, 4.15, 4.9, 5.8, 6.9, 8.3, 10.1, 12.4, 15.2, 19), 0.16, 0.55)
GLASS = Material((1, 2.32, 4.25, 6.63, 9.38), 0.13, 0.6)
BELL = Material((1, 2.0, 2.4, 3.01, 4.2, 5.43), 0.45, 0.9)
CARD = Material((1, 1.4, 2.1, 3.3, 4.9, 7.3), 0.011, 0.6)


def body(material, pitch, ring=1.0):
    """The impulse response of an object: a sum of decaying modes."""
    length = 7 * material.ring * ring
    response = np.zeros(samples(length))
    for ratio in material.ratios:
        frequency = pitch * ratio * uniform(0.99, 1.01)
        if frequency < 15000:
            lifetime = material.ring * ring / ratio ** material.damping
            response += uniform(0.5, 1) / ratio ** 0.35 * sine(length, frequency) * decay(length, lifetime)
    return response


def strike(material, pitch, hardness=0.7, ring=1.0):
    """One blow. A harder striker is in contact for less time, and so wakes higher modes."""
    contact = np.hanning(int(4 + 90 * (1 - hardness) ** 2))
    rung = convolve(body(material, pitch, ring), contact)
    scuff = bandpass(noise(0.04), min(pitch, 3000), 3200 + 7000 * hardness) * decay(0.04, 0.004)
    return mix((0, 1, rung), (0, 0.55 * hardness, scuff))


def thud(pitch, length=0.25):
    """The weight behind a blow."""
    boom = sine(length, curve(length, pitch * 1.4, pitch, pitch * 0.9, pitch * 0.85))
    return fade((boom + 2 * lowpass(noise(length), pitch * 4)) * decay(length, length / 6))


def ticks(moments, material, pitch, hardness=0.8, ring=1.0):
    return mix(*((moment, uniform(0.55, 1), strike(material, pitch * uniform(0.96, 1.04), hardness, ring))
                 for moment in moments))


def bounce(material, pitch, gap, count=5, hardness=0.7, ring=1.0):
    """Something dropped: each hop is shorter and softer than the last."""
    return mix(*((gap * (1 - 0.62 ** hop) / 0.38, 0.58 ** hop, strike(material, pitch, hardness, ring))
                 for hop in range(count)))


def latch(pitch, gap=0.045):
    """A spring catch: it rides up, then snaps home."""
    return mix((0, 0.45, strike(LATCH, pitch * 1.35, 0.9, 0.6)), (gap, 1, strike(LATCH, pitch, 0.85)))


def grains(seconds, density):
    """Random impulses, mostly small, `density` a second."""
    count = samples(seconds)
    return (uniform(0, 1, count) < density / RATE) * uniform(-1, 1, count) ** 3


def scrape(material, pitch, seconds, grit=900, shape=(0, 1, 0.8, 0.9, 0)):
    """Sliding: the roughness of two surfaces drives the object's modes."""
    force = (grains(seconds, grit) + 0.05 * noise(seconds)) * curve(seconds, *shape) * wander(seconds, 22, 0.55)
    return mix((0, 1, convolve(force, body(material, pitch, 0.4))), (0, 0.35, bandpass(force, pitch, 6500)))


def creak(material, pitch, seconds, *slips):
    """A dry hinge sticks and slips so many times a second."""
    phase = np.cumsum(curve(seconds, *slips) * wander(seconds, 30, 0.1)) / RATE
    force = np.diff(np.floor(phase), prepend=0) * curve(seconds, 0, 1, 0.7, 1, 0) * wander(seconds, 14, 0.6)
    return convolve(force, body(material, pitch, 0.3))


def swish(seconds, low, high, shape=(0, 0.5, 1, 0.3, 0)):
    return bandpass(noise(seconds), low, high) * curve(seconds, *shape) ** 2


def rustle(seconds, low=1500, high=9000, density=700):
    """Paper or cloth: a swish full of little buckles."""
    buckles = bandpass(grains(seconds, density), low, high) * wander(seconds, 18) ** 2 * curve(seconds, 0.2, 1, 0.7, 0)
    return mix((0, 1, buckles), (0, 0.35, swish(seconds, low / 2, high / 2) * wander(seconds, 25, 0.7)))


def bubble(pitch):
    """A bubble rises in pitch as it nears the surface."""
    length = 45 / pitch
    return fade(sine(length, curve(length, pitch, pitch * 1.7)) * decay(length, length / 5), 0.001)


def pour(seconds, low, high, density=70):
    """Liquid filling a vessel, whose note climbs from low to high."""
    moments = uniform(0, seconds, int(seconds * density))
    return mix(*((moment, uniform(0.1, 1) ** 2 * np.sin(np.pi * moment / seconds) ** 0.5,
                  bubble((low + (high - low) * moment / seconds) * uniform(0.6, 2.2))) for moment in moments),
               (0, 0.12, swish(seconds, 1200, 5000, (0, 1, 1, 1, 0))))


def motor(seconds, pitch):
    speed = pitch * curve(seconds, 0.5, *[1] * 8, 0.6) * wander(seconds, 6, 0.03)
    gears = bandpass(noise(seconds), 500, 2600) * (1 + 0.7 * sine(seconds, speed / 5))
    return fade(harmonics(seconds, speed, 1, 0.7, 0.5, 0.45, 0.2, 0.25, 0.1, 0.12) + 0.9 * gears, 0.12, 0.15)


def beep(pitch, seconds, reedy=0.3):
    """A small loudspeaker fed something between a sine and a square wave."""
    return fade(harmonics(seconds, pitch, 1, 0.05, reedy, 0, reedy * 0.5, 0, reedy * 0.25), 0.004, 0.02)


def chime(pitch, seconds=0.7):
    """A tuned tine, as in a music box."""
    tine = sine(seconds, pitch) * decay(seconds, seconds / 5) + 0.2 * sine(seconds, pitch * 4) * decay(seconds, 0.03)
    return fade(tine, 0.002, 0.05)


def hiss(seconds, *shape):
    gas = highpass(noise(seconds), 1800)
    return (normalised(lowpass(gas, 9000)) + 0.5 * normalised(resonate(gas, 4300, 14))) * curve(seconds, *shape)


def footstep(weight=1.0):
    return mix((0, weight, thud(uniform(85, 105), 0.12)), (0, 0.5, strike(STONE, uniform(260, 340), 0.45)),
               (0.06, 0.22, scrape(STONE, 900, 0.1)))


def birdsong(pitch, notes):
    """A phrase of whistles, each a slur or a trill."""
    parts, start = [], 0
    for _ in range(notes):
        length = uniform(0.05, 0.2)
        slur = curve(length, *(pitch * uniform(0.75, 1.3, 3)))
        trill = 1 + uniform(0, 1) ** 3 * 0.14 * np.sin(2 * np.pi * uniform(28, 60) * times(length))
        whistle = harmonics(length, slur * trill, 1, 0.08) * np.hanning(samples(length))
        parts.append((start, uniform(0.4, 1), whistle))
        start += length + uniform(0.01, 0.08)
    return mix(*parts)
