"""Levels sounds and writes them into the resources."""
import subprocess

import numpy as np
from scipy import ndimage

from paths import CONTENT, DATA, write_json
from sound import dsp

SOUNDS = CONTENT / "sounds"
STREAMS = CONTENT / "streams"
# Leaves room for the overshoot of lossy coding.
CEILING = 0.79


def levelled(sound, target, measure=dsp.loudness):
    """At the target loudness, with any peak above the ceiling ducked for a few milliseconds."""
    sound = sound * 10 ** ((target - measure(sound)) / 20)
    peaks = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    reach = dsp.samples(0.004)
    gain = ndimage.minimum_filter1d(CEILING / np.maximum(peaks, CEILING), 2 * reach + 1)
    return (sound.T * ndimage.uniform_filter1d(gain, reach)).T


def _ffmpeg(*arguments, data=None):
    command = ["ffmpeg", "-v", "error", "-y", *map(str, arguments)]
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


def read(path, channels=1):
    data = _ffmpeg("-i", path, "-f", "f32le", "-ar", dsp.RATE, "-ac", channels, "-")
    return np.frombuffer(data, np.float32).astype(float).reshape(-1, channels).squeeze()


def write(path, sound, rate=dsp.RATE):
    """Ogg Vorbis or MP3, by the suffix. The same sound always gives the same bytes."""
    path.parent.mkdir(parents=True, exist_ok=True)
    codec = ("libmp3lame", "-q:a", 6) if path.suffix == ".mp3" else ("libvorbis", "-q:a", 3)
    _ffmpeg("-f", "f32le", "-ar", dsp.RATE, "-ac", sound.ndim, "-i", "-", "-ar", rate, "-c:a", *codec,
            "-fflags", "+bitexact", "-flags:a", "+bitexact", path, data=sound.astype(np.float32).tobytes())


def milliseconds(path):
    return round(1000 * dsp.duration(read(path)))


def write_table(name, entries):
    write_json(DATA / name, {"default": entries})
