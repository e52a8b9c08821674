"""The clues and their motifs, drawn in 2D from answers.py. Every drawing is a function that returns an RGBA PIL image.

`art/build clues` lays them all out on contact sheets in art/.work/clues/.
"""
