"""What the radio receives. Every station has its own repertoire and its own sound."""
from functools import partial
from typing import Callable, NamedTuple

import numpy as np

from answers import GRID_SQUARE
from sound import dsp, pieces
from sound.ambience import crackle, radio_static
from sound.dsp import bandpass, duration, fade, mix, noise, saturate
from sound.foley import beep
from sound.score import perform
from sound.speech import speak

BULLETINS = {
    "reservoir": "Here is the county news. Anglers have again complained about Hollowmere reservoir, where nothing has "
                 "been caught since 1979. One man said that his hook came back with a twig on it. The Water Board "
                 "replied that the reservoir is clearly marked on the map. It has promised to send somebody.",
    "show": "At the county show, first prize for apples has gone once more to an entrant who gave no address. The "
            "judges said the fruit had a flavour they had thought was lost under water. The marrow class was "
            "abandoned after words. A brown glove has been handed in, and is said to be comfortable.",
    "weather": "And now the weather. Tonight will be long, and mostly indoors. A little dust is expected on high "
               "shelves. Tomorrow will start dry, in some places much drier than expected, with sunshine by "
               "breakfast. That is the end of the news. There is no more of it.",
}
SPELLING_ALPHABET = {"A": "Alpha", "B": "Bravo", "C": "Charlie", "D": "Delta", "E": "Echo"}


class Track(NamedTuple):
    handle: str
    # Below the music folder, without a suffix. Its last part also names the title's text.
    file: str
    make: Callable


class Station(NamedTuple):
    # The engine hands out music channels from 1 upwards, and never needs more than four.
    channel: int
    tracks: list
    colour: Callable
    loudness: float = -20
    file_rate: int = 22050


def in_mono(piece):
    return perform(piece).mean(axis=1)


def one_after_another(*parts):
    """Each part is (peak, sound, pause after it)."""
    starts = np.cumsum([0] + [duration(sound) + pause for _, sound, pause in parts])
    joined = mix(*((start, peak, sound) for start, (peak, sound, _) in zip(starts, parts)))
    return np.pad(joined, (0, dsp.samples(parts[-1][2])))


def bulletin(text):
    pips = [(0.2, beep(940, 0.1, 0), 0.4)] * 3
    return one_after_another(*pips, (0.7, in_mono(pieces.NEWS_SIGNATURE), 0), (1, speak("Announcer", text), 2.5))


def grid_square():
    square = speak("Warden", f"Grid square. {SPELLING_ALPHABET[GRID_SQUARE[0]]}. {GRID_SQUARE[1:]}.")
    return one_after_another((0.6, in_mono(pieces.INTERVAL_SIGNAL), 0), (1, square, 1.2),
                             (1, speak("Warden", "I say again."), 0.6), (1, square, 2))


def medium_wave(sound):
    return bandpass(sound, 70, 6500)


def shellac(sound):
    seconds = duration(sound)
    surface = noise(seconds) * (1 + 0.4 * dsp.sine(seconds, 78 / 60))
    record = mix((0, 1, saturate(sound, 1.3)), (0, 0.12, crackle(seconds, 40)), (0, 0.015, surface))
    return fade(bandpass(record, 170, 4200, 3), 0.05, 0.5)


def studio(sound):
    return dsp.highpass(saturate(sound, 1.2), 50)


def faint_transmitter(sound):
    return bandpass(saturate(sound, 1.3), 220, 4500, 3) * dsp.wander(duration(sound), 1.2, 0.35)


def numbered(prefix, repertoire):
    return [Track(f"{prefix}{number}", f"{prefix}/{name}", partial(in_mono, piece))
            for number, (name, piece) in enumerate(repertoire.items(), 1)]


STATIONS = {
    "static": Station(5, [Track("static", "static", partial(radio_static, 47))], lambda sound: sound, -39),
    "soundtrack": Station(6, numbered("soundtrack", pieces.SOUNDTRACK), medium_wave, -21),
    "classic": Station(7, [Track(name, name, partial(in_mono, piece)) for name, piece in pieces.DANCE_BAND.items()],
                       shellac),
    "news": Station(8, [Track(f"news{number}", f"news/{name}", partial(bulletin, text))
                        for number, (name, text) in enumerate(BULLETINS.items(), 1)], studio),
    "coordinates": Station(9, [Track("coordinates", "square", grid_square)], faint_transmitter),
    "tibFM": Station(10, numbered("mirrow", pieces.POP), studio, file_rate=32000),
}
