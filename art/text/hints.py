"""The hints' texts, gathered from hints.py."""
from hints import ANSWER_BUTTON, PUZZLES, text_key

TEXTS = {ANSWER_BUTTON: ("Just tell me", "Lösung zeigen")}
for puzzle in PUZZLES:
    for number, step in enumerate(puzzle.steps, 1):
        TEXTS[text_key(puzzle.id, number)] = step.text
        if step.answer:
            TEXTS[text_key(puzzle.id, number, "_Answer")] = step.answer
