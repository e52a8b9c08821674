"""Runs inside Blender: photographs every item alone against nothing, into art/.work/items/.

An item with words of its own in German gets a second picture, "<item>-de.png".
"""
import re

import numpy as np

import items
from catalogue import ITEMS, PORTRAITS
from kit import camera, darkroom, things
from kit.layout import WIDTH, Rect
from kit.model import *

SIDE, SAMPLES, EXPOSURE = 128, 20, 1.55
AMBIENT = np.array((0.17, 0.18, 0.2))

# Turns about x, y and z, in that order: tipped towards the camera, rolled clockwise, swung round.
STANDING, FACE_UP, SLANTED = (10, 6, -22), (68, 8, 8), (70, -42, 6)
POSES = {
    **dict.fromkeys(("wrench", "screwdriver", "crowbar", "magnifyingGlass", "key"), SLANTED),
    **dict.fromkeys(("advert", "advertLeft", "advertRight", "poem", "glassPlate", "floppyDisk", "woodenPieces"),
                    FACE_UP),
    **{f"woodenPiece{number}": (58, 10, 12) for number in range(1, 6)},
    **dict.fromkeys(("sponge", "wetSponge"), (28, 6, -20)),
    "starKey": (70, 35, -40),
    "fakeBook": (12, 6, -38),
    "vodka": (8, 24, 0),
    "ladder": (6, 20, -20),
    "nightLight": (8, 6, -42),
}
SMALLER = {"smallWeight": 0.68, "dial": 0.78, "sponge": 0.9, "nightLight": 0.92}


def _model(item):
    if piece := re.fullmatch(r"woodenPiece(\d)", item):
        return items.wooden_piece(int(piece[1]))
    if item == "ladder":
        return items.ladder(height=1.15)
    return getattr(items, re.sub("[A-Z]", lambda capital: "_" + capital[0].lower(), item))()


def _fit(holder, across):
    """Scales and moves it into a circle so many metres across, as the camera sees it."""
    points = holder.world_points()
    middle = (points.min(0) + points.max(0)) / 2
    reach = np.linalg.norm((points - middle)[:, ::2], axis=1).max()
    holder.move(*-middle)
    holder.local = holder.local.Scale(across / 2 / reach, 4) @ holder.local


def _photograph(item):
    """{suffix: picture}: "" in English, and "-de" too when the German item looks different."""
    with group(turn=POSES.get(item, STANDING)) as holder:
        _model(item)
    _fit(holder, SMALLER.get(item, 1))
    view = camera.Camera.looking((0, -4, 0), ORIGIN, 50, flat_width=WIDTH / SIDE * 64 / 60)
    english, german = things.poses(), things.poses("de")
    moments = {"": english, **({"-de": german} if things.differences(english, german) else {})}
    pictures = {}
    for suffix, moment in moments.items():
        passes = camera.trace(view, moment, Rect.at(0, 0, SIDE, SIDE), 3, SAMPLES)
        alpha = np.clip(passes["Combined"][3], 0, 1)
        light = darkroom.denoise(passes, AMBIENT) * EXPOSURE / np.maximum(alpha, 0.05)
        pictures[suffix] = darkroom.to_image(darkroom.develop(light, whole=False), alpha)
    return pictures


def main():
    camera.prepare()
    softbox((-1.8, -2.6, 2.4), ORIGIN, 130, WHITE, 3)
    softbox((2.8, 0.4, 1.2), ORIGIN, 60, COOL, 2.5)
    softbox((1.2, -3, -1.2), ORIGIN, 22, WARM, 3)
    studio = things.remember()
    PORTRAITS.mkdir(parents=True, exist_ok=True)
    for item in ITEMS:
        for old in PORTRAITS.glob(f"{item}-*.png"):
            old.unlink()
        for suffix, picture in _photograph(item).items():
            picture.save(PORTRAITS / f"{item}{suffix}.png")
        things.restore(studio)
