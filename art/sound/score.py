"""A small notation for tunes, and its performance through FluidSynth.

Bars are separated by "|", and the marks of a bar share its time equally; "-" holds and "." rests.
A melody's marks are degrees of the scale, with "'" and "," for the octave above and below and "#" or "b" in front.
A chord is the degree of its root, then "M" or "m" to force its third and "7" to add a seventh.
An accompaniment is one bar, repeated: "x" is the whole chord, a number is that interval above the root.
"""
import re
import struct
import subprocess
import tempfile
from pathlib import Path
from typing import NamedTuple

import numpy as np

from sound import dsp, files

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
SCALES = {
    "major": (0, 2, 4, 5, 7, 9, 11), "minor": (0, 2, 3, 5, 7, 8, 10), "dorian": (0, 2, 3, 5, 7, 9, 10),
    "lydian": (0, 2, 4, 6, 7, 9, 11), "mixolydian": (0, 2, 4, 5, 7, 9, 10),
}
NOTES = {"C": 60, "D": 62, "Eb": 63, "E": 64, "F": 65, "G": 67, "A": 57, "Bb": 58, "B": 59}
PERCUSSION_CHANNEL = 9


class Lead(NamedTuple):
    program: int
    octave: int = 0
    velocity: int = 84


class Backing(NamedTuple):
    program: int
    pattern: str
    # The lowest note that a root or a chord may start on.
    floor: int
    velocity: int = 58
    # The section of the form in which the player comes in.
    enters: int = 0
    # How many marks a note rings on after its own, as with a pedal.
    ring: float = 0

    @property
    def is_bass(self):
        return self.floor < 39


class Drum(NamedTuple):
    note: int
    pattern: str
    velocity: int = 60
    enters: int = 0


class Piece(NamedTuple):
    key: str
    tempo: int
    beats: int
    # The leads take the sections of the form in turn.
    leads: tuple
    band: tuple
    # Each section is (chords, melody).
    sections: dict
    form: str = "ABA"
    swing: float = 0


class Note(NamedTuple):
    channel: int
    beat: float
    length: float
    pitch: int
    velocity: float


def marks(text, beats):
    """Yields (beat, length, mark) for everything that sounds."""
    found = []
    for number, bar in enumerate(text.split("|")):
        step = beats / len(bar.split())
        for place, mark in enumerate(bar.split()):
            if mark == "-":
                found[-1][1] += step
            else:
                found.append([number * beats + place * step, step, mark])
    return [entry for entry in found if entry[2] != "."]


def scale_pitch(key, degree):
    tonic, mode = key.split()
    octave, place = divmod(degree - 1, 7)
    return NOTES[tonic] + 12 * octave + SCALES[mode][place]


def melody_pitch(key, mark):
    degree = int(re.search(r"\d", mark).group())
    return scale_pitch(key, degree) + mark.count("#") - mark.count("b") + 12 * (mark.count("'") - mark.count(","))


def chord_pitches(key, mark):
    degree, quality, seventh = re.fullmatch(r"(\d)([Mm]?)(7?)", mark).groups()
    pitches = [scale_pitch(key, int(degree) + step) for step in ((0, 2, 4, 6) if seventh else (0, 2, 4))]
    if quality:
        pitches[1:3] = pitches[0] + (4 if quality == "M" else 3), pitches[0] + 7
    return pitches


def backing_pitches(chord, mark, floor):
    if mark == "x":
        return [floor + (pitch - floor) % 12 for pitch in chord]
    octave, place = divmod(int(mark) - 1, 7)
    return [floor + (chord[0] - floor) % 12 + chord[place // 2] - chord[0] + 12 * octave]


def _melody_notes(piece, lead, channel, melody, start):
    for beat, length, mark in marks(melody, piece.beats):
        pitch = melody_pitch(piece.key, mark)
        # Louder towards the middle of each four-bar phrase, and on its high notes.
        phrasing = 8 * np.sin(np.pi * (beat / (4 * piece.beats) % 1)) + 0.5 * (pitch - scale_pitch(piece.key, 5))
        yield Note(channel, start + beat, length * 0.97, pitch + 12 * lead.octave, lead.velocity + phrasing)


def _band_notes(piece, player, channel, chord, start):
    for beat, length, mark in marks(player.pattern, piece.beats):
        velocity = player.velocity + (5 if beat == 0 else 0)
        if isinstance(player, Drum):
            yield Note(PERCUSSION_CHANNEL, start + beat, 0.1, player.note, velocity * (1 if mark == "x" else 0.6))
            continue
        held = min(length * (0.92 + player.ring), piece.beats - beat - 0.02)
        for pitch in backing_pitches(chord, mark, player.floor):
            yield Note(channel, start + beat, held, pitch, velocity)


def arrange(piece):
    """The notes of the whole piece, which closes on a held tonic chord, and the beat on which that falls."""
    notes, start = [], 0
    band = list(enumerate(piece.band, len(piece.leads)))
    for number, name in enumerate(piece.form):
        chords, melody = piece.sections[name]
        if len(chords.split()) != len(melody.split("|")):
            raise ValueError(f"One chord to a bar, please: {melody}")
        turn = number % len(piece.leads)
        notes += _melody_notes(piece, piece.leads[turn], turn, melody, start)
        for mark in chords.split():
            for channel, player in band:
                if number >= player.enters:
                    notes += _band_notes(piece, player, channel, chord_pitches(piece.key, mark), start)
            start += piece.beats
    for channel, player in band:
        if isinstance(player, Backing):
            last = player._replace(pattern="x" if player.floor >= 48 else "1", velocity=player.velocity - 8)
            notes += _band_notes(piece, last, channel, chord_pitches(piece.key, "1"), start)
    return notes, start


def _seconds(piece, beat, last_beat):
    """Swings the off-beats, and slows over the last two bars unless there are drums."""
    beat += piece.swing * (1 - abs(2 * (beat % 1) - 1))
    slowing = 0 if any(isinstance(player, Drum) for player in piece.band) else 0.06 / piece.beats
    return 0.1 + (beat + slowing * max(0, beat - last_beat + 2 * piece.beats) ** 2) * 60 / piece.tempo


def _midi_messages(piece, channel, player):
    """Yields (seconds, message) for one player."""
    if channel != PERCUSSION_CHANNEL:
        pan = 64 if isinstance(player, Lead) or player.is_bass else (44, 84)[channel % 2]
        yield 0, bytes([0xC0 | channel, player.program])
        yield 0, bytes([0xB0 | channel, 10, pan])
    notes, last_beat = arrange(piece)
    yield 0, bytes([0xB0 | channel, 91, 60])
    for note in notes:
        if note.channel == channel:
            velocity = int(np.clip(note.velocity + dsp.uniform(-4, 4), 1, 127))
            start = _seconds(piece, note.beat, last_beat) + dsp.uniform(0, 0.012)
            yield start, bytes([0x90 | channel, note.pitch, velocity])
            yield _seconds(piece, note.beat + note.length, last_beat), bytes([0x80 | channel, note.pitch, 0])
    # Keeps the synthesiser running while the last chord dies away.
    yield _seconds(piece, last_beat + piece.beats, last_beat) + 2, bytes([0xB0 | channel, 91, 60])


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.insert(0, number & 0x7F | 0x80)
    return bytes(groups)


def _midi_file(messages):
    """At 500 ticks to the default half-second beat, a tick is a millisecond."""
    track, now = bytearray(), 0
    for seconds, message in sorted(messages, key=lambda entry: entry[0]):
        track += _variable_length(round(seconds * 1000) - now) + message
        now = round(seconds * 1000)
    track += b"\x00\xff\x2f\x00"
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, 500) + b"MTrk" + struct.pack(">I", len(track)) + track


def _synthesise(messages):
    with tempfile.TemporaryDirectory() as folder:
        midi, wave = Path(folder) / "part.mid", Path(folder) / "part.wav"
        midi.write_bytes(_midi_file(messages))
        subprocess.run(["fluidsynth", "-niq", "-r", str(dsp.RATE), "-O", "float", "-C", "0",
                        "-o", "synth.dynamic-sample-loading=1", "-o", "synth.reverb.room-size=0.65",
                        "-F", wave, SOUND_FONT, midi], check=True)
        return files.read(wave, channels=2)


def _balance(player):
    """How many decibels a player stands under the tune."""
    if isinstance(player, Lead):
        return 0
    if isinstance(player, Drum):
        return 7
    if player.is_bass:
        return 6
    return 11 if player.pattern == "x" else 6.5


def perform(piece):
    """The piece in stereo. The sound font's instruments differ widely in level, so each part is levelled alone."""
    players = {PERCUSSION_CHANNEL if isinstance(player, Drum) else channel: player
               for channel, player in enumerate((*piece.leads, *piece.band))}
    parts = []
    for channel, player in players.items():
        part = _synthesise(_midi_messages(piece, channel, player))
        parts.append(part * 10 ** ((-dsp.loudness(part) - _balance(player)) / 20))
    shortest = min(len(part) for part in parts)
    sound = sum(part[:shortest] for part in parts)
    last = np.flatnonzero(np.abs(sound).max(axis=1) > 0.002 * np.abs(sound).max())[-1]
    return np.column_stack([dsp.fade(channel[:last], 0.01, 0.6) for channel in sound.T])
