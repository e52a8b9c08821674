"""Writes puzzles.dat, and cuts each puzzle's preview from its scene. Run it again after retracing a scene.

Where the scene's words differ in German, so does the preview: German play shows "<number>-de.jpg".
"""
import json

import numpy as np

from hints import ANSWER_BUTTON, PUZZLES, text_key
from kit.command import scene_table
from kit.contact import compose
from kit.layout import HEIGHT, WIDTH, save_picture
from paths import DATA, LAYOUTS, write_json

PREVIEWS = LAYOUTS / "frontEnd/hints/puzzles/default"
PREVIEW_SIZE = (128, 88)
# How many units across a preview takes in: of a whole scene, and round one element.
WIDE, CLOSE = 460, 290
# Pictures that lie on the background before the puzzle is touched, and by which it is known.
LOOSE_PARTS = ("vent", "ring", "ladder")


def _record(puzzle):
    steps = []
    for number, step in enumerate(puzzle.steps, 1):
        steps.append({**step.test, "text": text_key(puzzle.id, number)})
        if step.answer:
            steps[-1].update(substep=text_key(puzzle.id, number, "_Answer"), substepButton=ANSWER_BUTTON)
    return {"id": puzzle.id, "name": puzzle.id, "steps": steps}


def _preview(folder, element, language):
    records = [record for record in json.loads((folder / "scene.layout").read_text()) if "visual" in record]
    pictures = [record for record in records if "path" in record["visual"]]
    shown = pictures[:1] + [record for record in pictures if record["name"] in LOOSE_PARTS]
    width = CLOSE if element else WIDE
    height = width * PREVIEW_SIZE[1] / PREVIEW_SIZE[0]
    middle = next(record["visual"] for record in records if record["name"] == element) if element else {"x": 0, "y": 0}
    left = min(max(WIDTH / 2 + middle["x"] - width / 2, 0), WIDTH - width)
    top = min(max(HEIGHT / 2 + middle["y"] - height / 2, 0), HEIGHT - height)
    background = compose(folder, shown, shown, language, outlined=False)
    return background.crop([round(2 * edge) for edge in (left, top, left + width, top + height)])


def _worded_apart(english, german):
    """Whether words tell two previews apart: more than a few pixels differ, by more than a compression's noise."""
    change = np.abs(np.asarray(english, np.int16) - np.asarray(german, np.int16)).max(axis=2)
    return np.count_nonzero(change > 40) > 10


def build():
    write_json(DATA / "puzzles.dat", {"default": [_record(puzzle) for puzzle in PUZZLES]})
    folders = scene_table()["default"]["aliases"]
    for number, puzzle in enumerate(PUZZLES, 1):
        if puzzle.scene not in folders:
            continue
        english, german = (_preview(LAYOUTS / folders[puzzle.scene], puzzle.element, language)
                           for language in ("en", "de"))
        save_picture(english, PREVIEWS / f"{number}.jpg", PREVIEW_SIZE)
        for old in PREVIEWS.glob(f"{number}-de*.jpg"):
            old.unlink()
        if _worded_apart(english, german):
            save_picture(german, PREVIEWS / f"{number}-de.jpg", PREVIEW_SIZE)
    if missing := [puzzle.scene for puzzle in PUZZLES if puzzle.scene not in folders]:
        print("No preview, as these scenes are not built:", *missing)
