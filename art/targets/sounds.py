"""Makes the sound effects and the ambiences, and writes their tables."""
from sound import ambience, dsp, effects, files, pieces, score

# The cut-scene player can only play sounds, so its music is in this table.
CUTSCENE_MUSIC = {"openingTheme": pieces.OPENING, "endingTheme": pieces.ENDING}


def write_effect(name, effect):
    files.write(files.SOUNDS / f"{name}.ogg", effects.render(name, effect))
    return f"{name}.ogg"


def build():
    table = {name: write_effect(name, effect) for name, effect in effects.EFFECTS.items()}
    for name, members in effects.GROUPS.items():
        table[name] = [write_effect(f"{name}{number}", effect) for number, effect in enumerate(members, 1)]
    for name, piece in CUTSCENE_MUSIC.items():
        dsp.reseed(name)
        table[name] = f"{name}.ogg"
        files.write(files.SOUNDS / table[name], files.levelled(score.perform(piece), -26), 32000)
    areas = {}
    for area in ambience.AREAS:
        layers = ambience.layers(area)
        for name, layer in layers.items():
            table[name] = f"ambience/{name}.ogg"
            files.write(files.SOUNDS / table[name], layer, ambience.FILE_RATE)
        areas[area] = {"type": "simultaneous", "sounds": list(layers)}
    files.write_table("sounds.dat", table)
    files.write_table("soundAreas.dat", areas)
