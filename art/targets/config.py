"""The engine's configuration and the game's settings."""
from interface.front_end.hollowmere import SCREENS
from paths import DATA, RESOURCES, write_json

CONFIG = {
    "build": {"version": "1.0", "build": 1},
    "frontEnd": {"transitionTime": 300, "layouts": {"display": "-", **{key: key for key in SCREENS}}},
    "hud": {
        "dialogueFont": "text",
        "hideBackButtonOnInventoryOpen": True,
        "messageDisplayTime": 2500,
        "textAdditionalTime": 500,
    },
    "inventory": {"showItemIconInPickupMessage": True},
    "network": {
        "saveServer": "http://127.0.0.1:8470/",
        "signupServer": "http://127.0.0.1:8470/",
        "probeHost": "127.0.0.1",
        "probePort": 8470,
    },
    "photoDeck": {"layout": "photoDeck"},
}

GAME = {
    "name": "Hollowmere",
    "fps": 60,
    "initialFrontEndScene": "languageSelection",
    "initialLanguage": "en",
    "initialScene": "cutscene",
    "multitouch": True,
    "sceneTransitionTime": 300,
    "camera": {"photoQuality": 0.9, "thumbnailQuality": 0.9},
}


def build():
    write_json(DATA / "gameObjects.dat", {"default": {"radio": {}, "walkieTalkie": {}}})
    write_json(RESOURCES / "game" / "config", CONFIG)
    write_json(DATA / "game.dat", {"default": GAME})
