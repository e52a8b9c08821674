"""The synthetic speakers, and what their voices pass through on the way to the player."""
import re
import subprocess
import tempfile
from pathlib import Path

from sound import dsp, files
from sound.ambience import crackle
from sound.dsp import bandpass, fade, mix, noise, saturate

LOUDNESS = -17
FILE_RATE = 32000

# Spellings that lead the synthesisers to the right pronunciation.
SAID_AS = {"1979": "nineteen seventy nine", "Hollowmere": "Hollow meer", "Penhale": "Pen hale",
           "all-clear": "all clear", "read the": "reed the"}


def _flite(voice, stretch, pitch):
    return lambda text, path: subprocess.run(
        ["flite", "-voice", voice, "--setf", f"duration_stretch={stretch}", "--setf", f"int_f0_target_mean={pitch}",
         "-t", text, "-o", path], check=True)


def _festival(text, path):
    subprocess.run(["text2wave", "-eval", "(voice_cmu_us_slt_arctic_hts)", "-o", path], input=text, text=True,
                   check=True)


SPEAKERS = {
    "Pim": _flite("awb", 1.06, 122),
    "Wenna": _festival,
    "Warden": _flite("rms", 1.0, 88),
    "Announcer": _flite("rms", 0.9, 108),
}


def speak(speaker, text):
    """Sentence by sentence, since the synthesisers hurry over a full stop and the jokes need it."""
    for written, said in SAID_AS.items():
        text = text.replace(written, said)
    parts, start = [], 0
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / "sentence.wav"
        for sentence in re.split(r"(?<=[.?!])\s+", text):
            SPEAKERS[speaker](sentence, path)
            sound = fade(dsp.trimmed(dsp.highpass(files.read(path), 70), 0.005), 0.006, 0.03)
            parts.append((start, abs(sound).max(), sound))
            start += dsp.duration(sound) + 0.3
    return mix(*parts)


def _walkie(voice):
    seconds = dsp.duration(voice) + 0.2
    carrier = fade(noise(seconds), 0.01, 0.01)
    signal = mix((0.1, 1, saturate(dsp.compress(bandpass(voice, 260, 4500, 1)), 1.3)), (0, 0.02, carrier),
                 (0, 0.2, fade(noise(0.04))), (seconds - 0.02, 0.3, fade(noise(0.11))))
    return bandpass(signal + 0.4 * dsp.resonate(signal, 2200, 2), 300, 4000, 3)


def _tape(voice):
    seconds = dsp.duration(voice) + 0.4
    worn = mix((0.2, 1, saturate(voice, 1.6) * dsp.wander(dsp.duration(voice), 7, 0.25)), (0, 0.03, noise(seconds)),
               (0, 0.12, crackle(seconds)))
    return dsp.room(bandpass(worn, 200, 4000, 3), 0.25)


CHANNELS = {
    "open": lambda voice: voice + 0.5 * dsp.highpass(voice, 2500),
    "room": lambda voice: dsp.room(CHANNELS["open"](voice), 0.12, 0.45),
    "walkie": _walkie,
    "tape": _tape,
    "telephone": lambda voice: bandpass(saturate(voice, 2.5), 420, 3000, 4),
}


def record(cue):
    dsp.reseed(cue.voice)
    sound = CHANNELS[cue.line.heard](speak(cue.line.speaker, cue.line.english))
    return files.levelled(fade(dsp.trimmed(sound, 0.003), 0.004, 0.02), LOUDNESS)


def path_of(cue):
    return files.STREAMS / "voice" / f"{cue.voice}.ogg"


def line_time(cue):
    """How long a line holds the stage, in milliseconds: its recording and a breath, or time enough to read it."""
    reading = 45 * max(len(subtitle) for subtitle in cue.subtitles)
    return max(files.milliseconds(path_of(cue)) + 250, reading, 1300)
