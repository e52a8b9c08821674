"""Which sound areas play in which scene."""
from kit.command import scene_table
from paths import DATA, write_json

# The areas of a scene, by the folder that holds it. A scene has those of every folder above it too.
AREAS_BY_FOLDER = {
    "game/kitchen": "fridge",
    "game/bathroom": "stripLight",
    "game/stairs/door": "draught",
    "game/corridor2/endRoom": "cavern",
    "game/mainRoom/computer": "computerFan",
}
AREAS_BY_FOLDER_NAME = {"pipeRoom": "pipes", "warRoom": "clocks"}
OUTSIDE = ("game/cutscene", "game/credits")


def areas_of_scene(path, alias):
    if not path.startswith("game/") or path in OUTSIDE:
        return []
    areas = ["game"]
    areas += [area for folder, area in AREAS_BY_FOLDER.items() if f"{path}/".startswith(f"{folder}/")]
    areas += [area for name, area in AREAS_BY_FOLDER_NAME.items() if name in path.split("/")]
    if alias.startswith("mainRoom"):
        static = "tvStatic" if alias == "mainRoomTV" else "tvStaticQuiet"
        areas.append({"area": static, "flag": "tvHissing", "scene": "mainRoomTV", "value": True})
    return areas


def write_table():
    aliases = scene_table()["default"]["aliases"]
    table = {alias: areas for alias, path in aliases.items() if (areas := areas_of_scene(path, alias))}
    write_json(DATA / "soundAreaScenes.dat", {"default": table})
