"""The clues and their motifs, drawn in 2D from answers.py. Every drawing is a function that returns an RGBA PIL image.

`art/build clues` lays them all out on contact sheets in art/.work/clues/.
"""


def both(drawing, *arguments):
    """The (English, German) pair that the kit takes as a picture: `sheet(at, 0.2, both(kitchen.blue_note))`."""
    return drawing("en", *arguments), drawing("de", *arguments)
