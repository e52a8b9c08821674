"""Signals are mono float arrays at RATE. Times are in seconds, frequencies in hertz."""
import zlib

import numpy as np
from scipy import signal

RATE = 44100
_generator = np.random.default_rng(0)


def reseed(name):
    """Gives each sound its own randomness, so that changing one leaves the others as they were."""
    global _generator
    _generator = np.random.default_rng(zlib.crc32(name.encode()))


def uniform(low, high, count=None):
    return _generator.uniform(low, high, count)


def samples(seconds):
    return int(round(seconds * RATE))


def duration(sound):
    return len(sound) / RATE


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def noise(seconds):
    return _generator.standard_normal(samples(seconds))


def curve(seconds, *points):
    """Straight lines through equally spaced values."""
    return np.interp(np.linspace(0, 1, samples(seconds)), np.linspace(0, 1, len(points)), points)


def wander(seconds, rate, depth=1.0):
    """A gain that drifts between 1 - depth and 1, about `rate` times a second."""
    return lowpass(curve(seconds, *uniform(1 - depth, 1, int(seconds * rate) + 2)) - 1, max(rate * 2, 2)) + 1


def sine(seconds, frequency):
    """The frequency is a number or a curve."""
    return np.sin(2 * np.pi * np.cumsum(np.broadcast_to(frequency, samples(seconds))) / RATE)


def harmonics(seconds, frequency, *levels):
    return sum(level * sine(seconds, frequency * number) for number, level in enumerate(levels, 1) if level)


def decay(seconds, time_constant):
    return np.exp(-times(seconds) / time_constant)


def _butterworth(sound, edges, kind, order):
    return signal.sosfilt(signal.butter(order, edges, kind, fs=RATE, output="sos"), sound)


def lowpass(sound, edge, order=2):
    return _butterworth(sound, edge, "lowpass", order)


def highpass(sound, edge, order=2):
    return _butterworth(sound, edge, "highpass", order)


def bandpass(sound, low, high, order=2):
    return _butterworth(sound, (low, high), "bandpass", order)


def resonate(sound, frequency, sharpness):
    return signal.lfilter(*signal.iirpeak(frequency, sharpness, fs=RATE), sound)


def convolve(sound, response):
    return signal.fftconvolve(sound, response)


def normalised(sound):
    return sound / np.abs(sound).max()


def saturate(sound, drive):
    return np.tanh(normalised(sound) * drive) / np.tanh(drive)


def compress(sound):
    """Halves the differences in level over the top 30 decibels."""
    level = np.sqrt(signal.fftconvolve(sound ** 2, np.hanning(samples(0.04)), "same").clip(0))
    return sound / np.sqrt(np.maximum(level, level.max() / 30))


def fade(sound, rise=0.002, fall=0.01):
    sound = sound.copy()
    for length, view in ((samples(rise), sound), (samples(fall), sound[::-1])):
        length = min(length, len(sound))
        view[:length] *= np.sin(np.linspace(0, np.pi / 2, length)) ** 2
    return sound


def mix(*parts):
    """Each part is (start, gain, sound); the gain is the part's peak."""
    result = np.zeros(max(samples(start) + len(sound) for start, _, sound in parts))
    for start, gain, sound in parts:
        result[samples(start):samples(start) + len(sound)] += gain * normalised(sound)
    return result


def trimmed(sound, floor=0.001):
    """Without the silence at either end."""
    loud = np.flatnonzero(np.abs(sound) > floor * np.abs(sound).max())
    return sound[loud[0]:loud[-1] + 1]


def room(sound, wet=0.18, length=0.55):
    """Concrete walls close by: a few hard reflections, and a tail whose treble dies first."""
    tail = (lowpass(noise(length), 1400) * decay(length, length / 6.9)
            + 0.4 * bandpass(noise(length), 1400, 6000) * decay(length, length / 12))
    tail = highpass(fade(tail, 0.02), 120)
    tail /= np.linalg.norm(tail)
    for delay, level in ((0.011, 0.3), (0.019, -0.22), (0.029, 0.15)):
        tail[samples(delay)] += level
    response = wet * tail
    response[0] += 1
    return convolve(sound, response)


def _block_powers(sound, window):
    """Mean squares of overlapping blocks after the K-weighting of ITU-R BS.1770, summed over the channels."""
    channels = np.atleast_2d(sound.T)
    shelved = signal.lfilter([1.53084, -2.65098, 1.16908], [1, -1.66366, 0.71260], channels)
    squares = (signal.lfilter([1, -2, 1], [1, -1.98917, 0.98920], shelved) ** 2).sum(axis=0)
    size = samples(window)
    total = np.cumsum(np.pad(squares, (1, size)))
    return (total[size:] - total[:-size])[::size // 8] / size


def loudness(sound):
    """Gated loudness in LUFS, for things that go on."""
    powers = _block_powers(sound, 0.4)
    return -0.691 + 10 * np.log10(powers[powers > powers.mean() / 10].mean())


def burst_loudness(sound):
    """Loudness of the loudest fifth of a second, which is how the ear compares a click with a crash."""
    return -0.691 + 10 * np.log10(_block_powers(sound, 0.2).max())
