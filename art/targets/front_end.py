"""The front end: the engine's own layouts, and those with which this game replaces some of them."""
from interface.front_end import hints, hollowmere, menus, options, start_up
from interface.front_end.page import Page
from paths import LAYOUTS, RESOURCES

BUILT_IN = {
    "splashScreen": start_up.splash,
    "watermarkScreen": start_up.watermark,
    "warningScreen": start_up.warning,
    "tapToContinue": start_up.tap_to_continue,
    "playedBeforePopup": start_up.played_before,
    "brightness": start_up.brightness,
    "mainMenu": menus.main_menu,
    "saveSelection": menus.save_selection,
    "saveImportPopup": menus.save_import,
    "credits": menus.credits,
    "otherGames": menus.other_games,
    "newsletter": menus.newsletter,
    "signup": menus.signup,
    "hints": hints.hints,
    "hintsPopup": hints.hints_popup,
    "options": options.hub,
    "audio": options.audio,
    "text": options.text,
    "camera": options.camera,
    "display": options.display,
    "puzzles": options.puzzles,
    "languageSelection": options.language_selection,
    "settings": options.settings,
}


def write_screen(folder, fill, backdrop=None):
    for stale in folder.glob("*.png"):
        stale.unlink()
    with Page(folder, backdrop) as page:
        fill(page)


def build():
    for key, fill in BUILT_IN.items():
        write_screen(RESOURCES / "adventure" / "scenes" / "frontend" / key, fill)
    hollowmere.write_backdrops()
    for key, (backdrop, fill) in hollowmere.SCREENS.items():
        write_screen(LAYOUTS / "frontEnd" / key, fill, backdrop)
