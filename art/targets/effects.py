"""The sparkle that marks a point of interest, and the engine's environment overlay, which has no effects of its own."""
from interface.theme import rgba
from paths import CONTENT, RESOURCES, write_json


def tint(name, alpha):
    return [*rgba(name)[:3], alpha]


POINT_OF_INTEREST = {
    "rate": 7,
    "prewarm": True,
    "area": [22, 18],
    "lifetime": [900, 1500],
    "angle": [250, 290],
    "speed": [3, 9],
    "sway": [1, 3],
    "size": [5, 9],
    "growth": 0.5,
    "colours": [tint("cream", 0), tint("cream", 1), tint("mustard", 0.8), tint("mustard", 0)],
    "additive": True,
}


def build():
    write_json(CONTENT / "effects" / "poi.json", POINT_OF_INTEREST)
    write_json(RESOURCES / "adventure" / "scenes" / "global" / "environment" / "scene.layout", [])
