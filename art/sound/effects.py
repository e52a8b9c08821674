"""The sound effects: each is a recipe of (start, peak, part), with how loud it should be and how much room it has."""
from typing import Callable, NamedTuple

import numpy as np

from sound import dsp, files
from sound.ambience import orchard
from sound.dsp import bandpass, decay, fade, harmonics, mix, noise, sine, uniform
from sound.foley import (BAR, BELL, CARD, GLASS, LATCH, PLASTIC, SHEET, STONE, WOOD, beep, bounce, chime, creak,
                         footstep, hiss, latch, motor, pour, rustle, scrape, strike, swish, thud, ticks)


class Kind(NamedTuple):
    loudness: float
    reverberation: float


INTERFACE = Kind(-27, 0.03)
TICK = Kind(-26, 0.1)
SMALL = Kind(-22, 0.15)
LARGE = Kind(-19, 0.25)
HUGE = Kind(-15, 0.4)


class Effect(NamedTuple):
    kind: Kind
    recipe: Callable


def every(step, seconds):
    return np.arange(0, seconds, step)


def arpeggio(step, *pitches):
    return mix(*((step * number, 1, chime(pitch)) for number, pitch in enumerate(pitches)))


INTERFACE_SOUNDS = {
    "hudPressButton": lambda: [(0, 1, strike(WOOD, 720, 0.55, 0.5)), (0.05, 0.3, strike(PLASTIC, 1500, 0.6))],
    "hudBack": lambda: [(0, 1, strike(WOOD, 430, 0.4, 0.7)), (0, 0.22, swish(0.16, 400, 1800, (0.4, 1, 0.4, 0)))],
    "hudTakePhoto": lambda: [(0, 1, latch(1900, 0.07)), (0.07, 0.5, strike(PLASTIC, 620)),
                             (0.18, 0.16, motor(0.5, 310)), (0.68, 0.35, strike(PLASTIC, 1100))],
    "dialogueItemSelect": lambda: [(0, 0.7, strike(WOOD, 900, 0.6, 0.4)), (0, 0.5, chime(880, 0.25))],
    "inventoryOpen": lambda: [(0, 0.8, latch(1500, 0.03)), (0.04, 0.8, rustle(0.32, 500, 4000))],
    "inventoryClose": lambda: [(0, 0.6, rustle(0.2, 400, 3000)), (0.15, 0.7, thud(150, 0.1)),
                               (0.18, 0.8, strike(LATCH, 1300, 0.7))],
    "inventoryChangePage": lambda: [(0, 1, swish(0.18, 900, 5000)), (0.13, 0.6, strike(CARD, 520, 0.5))],
    "inventorySelectItem": lambda: [(0, 1, strike(WOOD, 1050, 0.5, 0.5)), (0, 0.25, chime(1175, 0.2))],
    "photoAlbumOpen": lambda: [(0, 0.4, creak(CARD, 500, 0.22, 60, 140)), (0.1, 0.8, rustle(0.35)),
                               (0.38, 0.7, strike(CARD, 210, 0.3))],
    "photoAlbumClose": lambda: [(0, 0.4, swish(0.18, 400, 3000, (0, 0.4, 1))), (0.17, 1, strike(CARD, 170, 0.35)),
                                (0.17, 0.6, thud(120, 0.14))],
}

TICKS = {
    "safeClick": lambda: [(0, 1, strike(LATCH, 2100, 0.9, 0.45)), (0.004, 0.5, strike(LATCH, 640, 0.6, 0.6))],
    "abacusClick": lambda: [(0, 1, bounce(WOOD, 1450, 0.028, 3, 0.9, 0.4))],
    "keypadButton": lambda: [(0, 1, strike(PLASTIC, 880, 0.75)), (0.012, 0.22, beep(1320, 0.06, 0.1))],
    "microwaveButton": lambda: [(0, 0.7, strike(PLASTIC, 560, 0.5)), (0.01, 0.5, beep(2050, 0.11, 0.04))],
    "radioTurnDial": lambda: [(0, 0.5, strike(PLASTIC, 1300, 0.8)), (0.022, 1, strike(PLASTIC, 690, 0.8, 1.4)),
                              (0.025, 0.18, swish(0.07, 900, 3200, (1, 0.8, 0)))],
    "lightBeep": lambda: [(0, 0.4, strike(GLASS, 3100, 0.9, 0.1)), (0.005, 1, beep(988, 0.12, 0.08))],
    "globeSpin": lambda: [(0, 0.3, scrape(LATCH, 700, 0.14)), (0.02, 0.6, ticks((0, 0.04), LATCH, 1750, ring=0.4)),
                          (0.12, 1, strike(WOOD, 560))],
    "rotaryPhoneLock": lambda: [(0, 1, strike(BAR, 1850, 0.8, 0.12)), (0, 0.6, strike(PLASTIC, 520, 0.6))],
    "rotaryPhoneClick": lambda: [(0, 1, strike(PLASTIC, 400, 0.7, 1.6)), (0.005, 0.1, strike(BELL, 1240, 0.5, 0.3))],
    "walkieTalkieSquelch": lambda: [(0, 1, fade(bandpass(noise(0.16), 600, 3400), 0.003, 0.02))],
}

SMALL_SOUNDS = {
    "inventoryPickupItem": lambda: [(0, 0.5, rustle(0.18, 600, 4500)), (0.06, 0.7, arpeggio(0.085, 587.3, 880))],
    "computerYes": lambda: [(0, 1, beep(784, 0.07)), (0.08, 1, beep(1175, 0.13))],
    "computerNo": lambda: [(0, 1, beep(196, 0.24, 0.7))],
    "computerInvalid": lambda: [(0, 1, beep(330, 0.1, 0.6)), (0.13, 1, beep(311, 0.1, 0.6)),
                                (0.26, 1, beep(233, 0.25, 0.6))],
    "discInsert": lambda: [(0, 0.4, scrape(PLASTIC, 900, 0.3)), (0.3, 1, latch(950)), (0.5, 0.14, motor(1.1, 150)),
                           (0.7, 0.35, ticks((0, 0.06, 0.12, 0.4, 0.46, 0.7), PLASTIC, 420))],
    "addTVDial": lambda: [(0, 0.35, creak(PLASTIC, 1400, 0.16, 160, 320)), (0.17, 1, strike(PLASTIC, 760, 0.9, 1.5)),
                          (0.17, 0.4, strike(WOOD, 210, 0.4))],
    "tvButton": lambda: [(0, 1, latch(720, 0.06)), (0.07, 0.6, thud(75, 0.35)),
                         (0.09, 0.2, rustle(0.5, 4000, 12000, 160))],
    "radioAddSlider": lambda: [(0, 0.4, scrape(LATCH, 1300, 0.2)), (0.2, 1, strike(PLASTIC, 1020, 0.9))],
    "nightLightIn": lambda: [(0, 0.45, scrape(LATCH, 1900, 0.11)), (0.11, 1, strike(PLASTIC, 430, 0.7, 1.5)),
                             (0.16, 0.1, fade(harmonics(0.4, 100, 0.4, 1, 0.5, 0.6, 0.3, 0.3), 0.02, 0.3))],
    "phonePickUp": lambda: [(0, 1, ticks((0, 0.05), PLASTIC, 390, 0.6, 2)), (0.07, 0.2, strike(BELL, 1240, 0.6, 0.6)),
                            (0.35, 0.1, fade(sine(0.9, 350) + sine(0.9, 450), 0.02, 0.5))],
    "phonePlace": lambda: [(0, 1, bounce(WOOD, 290, 0.05, 3, 0.55)), (0, 0.5, thud(130, 0.12))],
    "glassPlate": lambda: [(0, 1, bounce(GLASS, 1480, 0.05, 4, 0.7, 0.35)), (0.1, 0.2, swish(0.3, 2000, 7000))],
    "genericPaper": lambda: [(0, 1, rustle(0.3)), (0.22, 0.7, rustle(0.3, 2200, 10000))],
    "genericMetalClink": lambda: [(0, 1, bounce(BAR, 1320, 0.04, 2, 0.85, 0.35))],
    "genericFootsteps": lambda: [(0.42 * step, 1 - 0.2 * step, footstep()) for step in range(3)],
    "metalClink": lambda: [(0, 1, strike(BAR, 610, 0.85, 0.8)), (0, 0.6, thud(110, 0.16))],
    "genericSmallDoorUnlock": lambda: [(0, 0.5, ticks((0, 0.05), LATCH, 2500, ring=0.5)), (0.13, 1, latch(1350)),
                                       (0.18, 0.5, strike(WOOD, 340))],
    "bookOpen": lambda: [(0, 0.35, creak(CARD, 380, 0.2, 45, 110)), (0.17, 0.8, strike(CARD, 190, 0.3)),
                         (0.22, 0.6, rustle(0.45, 1800, 8000, 350))],
    "bookSlideIn": lambda: [(0, 0.6, scrape(CARD, 520, 0.2, 4000, (0, 0.6, 1))), (0.19, 1, strike(WOOD, 180, 0.3))],
    "bookSlideOut": lambda: [(0, 0.5, strike(CARD, 300, 0.3)), (0.01, 0.8, scrape(CARD, 680, 0.24, 4000, (1, 0.6, 0)))],
    "woodenPiecePlaced": lambda: [(0, 0.3, scrape(WOOD, 800, 0.1)), (0.1, 1, bounce(WOOD, 610, 0.04, 2, 0.8))],
    "woodenBoxOpen": lambda: [(0, 0.7, latch(1700)), (0.1, 0.5, creak(WOOD, 640, 0.45, 70, 190, 130)),
                              (0.56, 1, bounce(WOOD, 330, 0.06, 2))],
    "animalLever": lambda: [(0, 0.3, creak(LATCH, 1500, 0.07, 300, 500)), (0.06, 1, strike(WOOD, 480, 0.8)),
                            (0.06, 0.2, strike(BAR, 330, 0.5, 0.4))],
    "animalBoxUnlock": lambda: [(0, 0.6, ticks(every(0.035, 0.2), LATCH, 2300, ring=0.3)), (0.22, 1, latch(1050)),
                                (0.27, 0.35, strike(BELL, 1568, 0.8, 0.5))],
    "animalBoxOpen": lambda: [(0, 0.6, creak(WOOD, 820, 0.3, 120, 260)), (0.3, 1, strike(WOOD, 380)),
                              (0.34, 0.5, arpeggio(0.11, 784, 988, 1319, 1175))],
    "globeUnlock": lambda: [(0, 0.5, ticks((0, 0.07, 0.12), LATCH, 2000, ring=0.5)), (0.2, 1, latch(880, 0.06)),
                            (0.26, 0.3, strike(SHEET, 420, 0.6, 0.6))],
    "globeOpen": lambda: [(0, 0.6, creak(LATCH, 950, 0.55, 180, 420, 300)), (0.55, 1, strike(WOOD, 220, 0.5, 2)),
                          (0.58, 0.35, ticks((0, 0.08, 0.21), GLASS, 2100, ring=0.6))],
    "brotherBoxOpen": lambda: [(0, 0.8, latch(1000, 0.08)), (0.16, 0.5, creak(WOOD, 410, 0.6, 35, 95, 60)),
                               (0.78, 1, bounce(WOOD, 215, 0.08, 3, 0.5))],
    "rockButtonIn": lambda: [(0, 0.6, scrape(STONE, 330, 0.15, 600, (0.4, 1, 0.8))), (0.14, 1, strike(STONE, 210, 0.5)),
                             (0.14, 0.6, thud(95, 0.14))],
    "rockButtonOut": lambda: [(0, 0.7, scrape(STONE, 420, 0.17, 600, (1, 0.8, 0.3))), (0.16, 0.8, strike(STONE, 360))],
    "jarFill": lambda: [(0, 0.4, strike(GLASS, 1150, 0.6, 0.5)), (0.1, 1, pour(1.2, 260, 620, 45)),
                        (1.35, 0.3, scrape(LATCH, 1700, 0.25))],
    "teaPour": lambda: [(0, 0.4, strike(GLASS, 1700, 0.7, 0.4)), (0.25, 1, pour(2.0, 600, 1300, 130))],
    "windowWipe": lambda: [(0.45 * stroke, 1, mix((0, 0.7, swish(0.42, 700, 5000)),
                                                  (0.12, 0.6, creak(GLASS, 1300, 0.22, 620, 900 + 130 * stroke, 700))))
                           for stroke in range(3)],
    "showerCurtain": lambda: [(0, 0.7, ticks(np.sort(uniform(0, 0.5, 16)), BAR, 2400, ring=0.1)),
                              (0, 0.4, scrape(BAR, 1100, 0.5)), (0.05, 0.8, rustle(0.65, 900, 7000, 1500))],
    "tankHiss": lambda: [(0.1, 0.5, strike(BAR, 840, 0.7, 0.5)), (0.14, 1, hiss(1.4, 0, 1, 0.7, 0.5, 0.3, 0.12, 0))],
    "tapDry": lambda: [(0, 0.6, creak(LATCH, 1250, 0.3, 420, 760)), (0.35, 0.15, hiss(0.5, 0, 1, 0.3, 0)),
                       (0.5, 1, ticks((0, 0.16, 0.27), BAR, 170, 0.4, 0.4))],
    "microwaveDoorOpen": lambda: [(0, 1, latch(640, 0.05)), (0.05, 0.4, strike(SHEET, 290, 0.6, 0.5)),
                                  (0.12, 0.15, creak(PLASTIC, 900, 0.3, 90, 160))],
    "microwaveDoorClose": lambda: [(0, 0.2, swish(0.12, 300, 1500, (0, 1))), (0.11, 1, latch(520, 0.02)),
                                   (0.12, 0.7, strike(SHEET, 200, 0.5, 0.5)), (0.12, 0.6, thud(105, 0.16))],
    "clocksLightUp": lambda: [(0, 0.7, latch(900))] + [(0.03 + 0.13 * number, 0.7, strike(BELL, pitch, 0.6))
                                                       for number, pitch in enumerate((440, 587.3, 740, 880))],
    "finalDoorBeep": lambda: [(0, 1, beep(659, 0.15, 0.45)), (0.22, 1, beep(659, 0.22, 0.45))],
}

LARGE_SOUNDS = {
    "drawerOpen": lambda: [(0, 0.5, strike(WOOD, 260, 0.4)), (0.02, 0.7, scrape(WOOD, 240, 0.42, 700, (0.4, 1, 0.9))),
                           (0.43, 1, strike(WOOD, 175, 0.5)), (0.45, 0.2, bounce(LATCH, 1600, 0.05, 3))],
    "drawerClose": lambda: [(0, 0.5, scrape(WOOD, 280, 0.3, 900, (0.2, 0.8, 1))),
                            (0.3, 1, strike(WOOD, 140, 0.55, 1.4)),
                            (0.3, 0.7, thud(90, 0.18))],
    "cabinetOpen": lambda: [(0, 0.8, latch(1000)), (0.05, 0.5, strike(SHEET, 160, 0.5)),
                            (0.15, 0.5, creak(SHEET, 520, 0.55, 210, 480, 390))],
    "genericDoorLocked": lambda: [(start, gain, mix((0, 1, latch(620, 0.03)), (0.03, 0.8, strike(WOOD, 120, 0.4))))
                                  for start, gain in ((0, 1), (0.16, 0.7), (0.29, 0.85))],
    "genericDoorUnlock": lambda: [(0, 0.35, ticks((0, 0.03, 0.07, 0.1), LATCH, 2700, ring=0.4)),
                                  (0.14, 0.3, scrape(LATCH, 800, 0.16)), (0.28, 1, latch(540, 0.05)),
                                  (0.33, 0.6, thud(115, 0.15))],
    "genericDoorOpen": lambda: [(0, 1, latch(700, 0.08)), (0.18, 0.55, creak(WOOD, 370, 0.85, 45, 130, 210, 150)),
                                (0.2, 0.2, swish(0.9, 90, 500))],
    "safeUnlock": lambda: [(0, 0.5, ticks((0, 0.08, 0.16), LATCH, 1150)), (0.27, 1, latch(380, 0.04)),
                           (0.31, 0.8, thud(80))],
    "safeOpen": lambda: [(0, 1, latch(430, 0.09)), (0.09, 0.6, thud(70)), (0.25, 0.3, swish(0.9, 70, 400)),
                         (0.22, 0.45, creak(SHEET, 230, 0.9, 28, 70, 110, 60))],
    "leverDown": lambda: [(0, 0.5, ticks(every(0.05, 0.26), LATCH, 780)), (0.3, 1, strike(BAR, 190, 0.75, 0.5)),
                          (0.3, 0.9, thud(72, 0.35)), (0.4, 0.18, motor(0.7, 100))],
    "oilDrumLid": lambda: [(0, 0.4, creak(SHEET, 310, 0.35, 40, 150)), (0.36, 1, strike(SHEET, 96, 0.6, 1.8)),
                           (0.8, 0.7, bounce(SHEET, 235, 0.17, 7, 0.8, 0.8))],
    "paintingDrop": lambda: [(0, 0.3, scrape(STONE, 900, 0.16)), (0.34, 1, bounce(WOOD, 200, 0.13, 4, 0.75)),
                             (0.34, 0.7, thud(90)), (0.35, 0.25, bounce(GLASS, 2300, 0.13, 3, ring=0.3))],
    "brickRemoved": lambda: [(0, 0.8, scrape(STONE, 270, 0.7, 500, (0.3, 1, 0.3, 1, 0.8, 0))),
                             (0.55, 0.25, rustle(0.6, 2500, 9000, 120)), (0.9, 1, bounce(STONE, 310, 0.07, 2)),
                             (0.9, 0.6, thud(100, 0.15))],
    "removeVent": lambda: [(0, 0.4, creak(LATCH, 1900, 0.16, 500, 800)),
                           (0.27, 0.4, creak(LATCH, 1900, 0.16, 560, 900)),
                           (0.5, 0.4, bounce(BAR, 3300, 0.09, 5, ring=0.1)), (0.75, 0.5, scrape(SHEET, 480, 0.2)),
                           (0.97, 1, bounce(SHEET, 390, 0.08, 3, ring=0.5))],
    "wrenchOnLadder": lambda: [(0, 0.7, strike(BAR, 930, 0.9, 0.4)), (0.14, 0.4, creak(BAR, 700, 0.26, 70, 230)),
                               (0.48, 0.4, creak(BAR, 700, 0.22, 110, 300)), (0.78, 1, bounce(BAR, 265, 0.11, 3))],
    "bookcaseUnlock": lambda: [(0, 0.6, ticks((0, 0.11, 0.19, 0.25), WOOD, 420)), (0.36, 1, latch(330, 0.07)),
                               (0.43, 0.9, thud(68, 0.3))],
    "bookcaseOpen": lambda: [(0, 1, scrape(WOOD, 95, 1.7, 450)), (0.15, 0.5, creak(WOOD, 260, 1.3, 22, 60, 85, 40)),
                             (0.2, 0.25, ticks(np.sort(uniform(0, 1.3, 7)), CARD, 300, 0.4))],
    "brotherDoorOpening": lambda: [(0, 0.8, thud(70)), (0, 1, scrape(STONE, 115, 4.0, 420, (0.2, 0.7, 1, 1, 0.7, 0.2))),
                                   (0.1, 0.25, ticks(2 + 1.85 * np.linspace(-1, 1, 30), LATCH, 830))],
    "brotherHatchHit": lambda: [(0, 1, strike(STONE, 105, 0.55, 2.5)), (0, 1, thud(58, 0.5)),
                                (0.1, 0.14, rustle(0.9, 2000, 8000, 90))],
    "clockHatchOpening": lambda: [(0, 0.7, latch(760)), (0.03, 0.45, motor(1.45, 125)),
                                  (0.08, 0.6, ticks(every(0.085, 1.35), SHEET, 470, ring=0.2))],
}

HUGE_SOUNDS = {
    "finalDoorLockUnlock": lambda: [(0, 0.7, latch(520)), (0.06, 0.45, scrape(BAR, 210, 0.36, 1500, (0.3, 0.8, 1))),
                                    (0.42, 1, strike(SHEET, 88, 0.7, 1.6)), (0.42, 1, thud(55, 0.6)),
                                    (0.55, 0.08, hiss(0.8, 0, 1, 0.4, 0.1, 0))],
    "finalDoorOpen": lambda: [(0, 0.6, ticks(every(0.13, 0.7), LATCH, 470, ring=2)), (0.8, 1, thud(52, 0.6)),
                              (0.8, 0.7, strike(SHEET, 74, 0.6, 2)), (0.9, 0.14, hiss(1.4, 0, 1, 0.5, 0.2, 0)),
                              (1.1, 0.5, creak(SHEET, 170, 2.0, 18, 55, 120, 95, 40))],
    "tunnelDoorShut": lambda: [(0, 0.3, creak(SHEET, 200, 0.7, 40, 90, 200)), (0.7, 1, strike(SHEET, 62, 0.75, 2.6)),
                               (0.7, 1, thud(48, 0.8)), (1.6, 0.5, latch(360, 0.1)), (2.0, 0.5, latch(330, 0.1))],
}

EFFECTS = {
    name: Effect(kind, recipe)
    for kind, recipes in ((INTERFACE, INTERFACE_SOUNDS), (TICK, TICKS), (SMALL, SMALL_SOUNDS), (LARGE, LARGE_SOUNDS),
                          (HUGE, HUGE_SOUNDS))
    for name, recipe in recipes.items()
}


def dial_tick():
    return [(0, 1, strike(LATCH, uniform(1500, 1900), 0.8, 0.3)), (0, 0.3, scrape(PLASTIC, 900, 0.05))]


def piano_string(pitch):
    """An upright that has not been tuned since it came down: stiff strings, two to a note, slightly apart."""
    length = 1.8
    partials = sum(sine(length, pitch * number * np.sqrt(1 + 0.0004 * number ** 2) * detune)
                   * decay(length, 0.55 / number ** 0.7) * abs(np.sin(np.pi * number / 8.3)) / number ** 1.3
                   for number in range(1, 15) for detune in (0.999, 1.0012))
    return [(0, 1, fade(partials, 0.002, 0.4)), (0, 0.2, strike(WOOD, 190, 0.3))]


def piano_note(semitone):
    return Effect(SMALL, lambda: piano_string(261.63 * 2 ** (semitone / 12)))


EFFECTS["orchardMorning"] = Effect(Kind(-26, 0), lambda: [(0, 1, orchard(62))])

GROUPS = {
    "rotaryPhoneDial": [Effect(Kind(-31, 0.08), dial_tick)] * 4,
    "pianoNotes": [piano_note(semitone) for semitone in (0, 2, 4, 5, 7, 9, 11, 12)],
}


def render(name, effect):
    dsp.reseed(name)
    sound = dsp.highpass(dsp.room(mix(*effect.recipe()), effect.kind.reverberation), 35)
    return files.levelled(fade(dsp.trimmed(sound), 0.0003, 0.03), effect.kind.loudness, dsp.burst_loudness)
