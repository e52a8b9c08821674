"""What each part of the shelter is called. A photograph with no note of its own is captioned with this."""

# By layout folder; a scene takes the name of the deepest one that holds it.
_AREAS = {
    "game": ("Hollowmere", "Hollowmere"),
    "game/mainRoom": ("The main room", "Der Hauptraum"),
    "game/calendar": ("The calendar", "Der Kalender"),
    "game/kitchen": ("The kitchen", "Die Küche"),
    "game/stairs": ("The stairs", "Die Treppe"),
    "game/stairs/radBox": ("The radiation box", "Der Strahlenkasten"),
    "game/corridor1": ("Corridor 1", "Gang 1"),
    "game/bedroom": ("The bedroom", "Der Schlafraum"),
    "game/bathroom": ("The bathroom", "Das Bad"),
    "game/corridor2": ("Corridor 2", "Gang 2"),
    "game/corridor2/endRoom": ("The end room", "Der hinterste Raum"),
    "game/corridor2/endRoom/bottomFloor": ("The end room, below", "Der hinterste Raum, unten"),
    "game/corridor2/endRoom/topFloor": ("The end room, above", "Der hinterste Raum, oben"),
    "game/corridor2/mid": ("The pipe room", "Der Rohrraum"),
    "game/corridor2/left": ("The left wing", "Der linke Flügel"),
    "game/corridor2/pantry": ("The pantry", "Die Speisekammer"),
    "game/corridor2/right": ("The right wing", "Der rechte Flügel"),
    "game/corridor2/right/warRoom": ("The war room", "Der Lageraum"),
    "game/corridor2/rightRoom": ("The workshop", "Die Werkstatt"),
}


def area_key(folder):
    last = max((area for area in _AREAS if f"{folder}/".startswith(f"{area}/")), key=len).split("/")[-1]
    return f"Area_{last[0].upper()}{last[1:]}"


TEXTS = {area_key(folder): names for folder, names in _AREAS.items()}
