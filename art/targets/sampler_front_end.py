"""Switches on, in the sampler, every front-end screen and outward link that the game itself leaves off."""
from functools import partial

from PIL import Image, ImageDraw

from interface.front_end import carousels, menus
from interface.theme import FONTS, rgba
from targets.front_end import write_screen
from targets.sampler_items import CONTENT, GAME, update_section
from targets.tables import LANGUAGES
from text.front_end import ENGINE

SCREENS = CONTENT / "layouts" / "frontEnd"
# Title, colour, and for each branch its name, its title and its first scene.
PACKS = [
    (("The house", "Das Haus"), "rust", [("porch", ("The porch", "Die Veranda"), "hall"),
                                         ("steps", ("The steps", "Die Stufen"), "cellar"),
                                         ("loft", ("The loft", "Der Dachboden"), "gallery")]),
    (("The garden", "Der Garten"), "teal", [("gate", ("The gate", "Das Tor"), "hall"),
                                            ("well", ("The well", "Der Brunnen"), "cellar"),
                                            ("shed", ("The shed", "Der Schuppen"), "gallery")]),
]
PACK_DATA = [{"colour": rgba(colour)[:3], "branches": [name for name, *_ in branches]} for _, colour, branches in PACKS]

LINKS = {
    "twitter": {"id": "sampler", "url": "https://twitter.example/sampler"},
    "facebook": {"id": "42", "url": "https://facebook.example/sampler"},
    "news": "https://maker.example/news",
    "otherGameLinks": {store: f"https://{store}.example/maker" for store in ("apple", "google", "windows")},
    "otherGames": {"sequel": {"win": "https://windows.example/sequel", "osx": "https://apple.example/sequel",
                              "ios": "1001", "android": "example.sequel"}},
}

TEXTS = {
    **ENGINE,
    "FrontEnd_Title": ("Sampler", "Musterspiel"),
    "Settings_TextSpeed": ("Text speed", "Texttempo"),
    "Settings_PictureQuality": ("Picture quality", "Bildqualität"),
    "Settings_Low": ("Low", "Niedrig"),
    "Settings_High": ("High", "Hoch"),
    "Settings_ShowAnimation": ("Photographs fly into the album", "Fotos fliegen ins Album"),
    "Settings_LoadLastViewedPhoto": ("Open at the last photograph", "Beim letzten Foto öffnen"),
}


def setting(category, kind, name, title, **choices):
    options = {"options": [{"name": name + choice, "title": text} for choice, text in choices.items()]}
    return {"category": category, "type": kind, "name": name, "title": title, **(options if choices else {})}


SETTINGS = {
    "categories": {name: f"FrontEnd_Options_{name.capitalize()}" for name in ("audio", "text", "camera")},
    "items": [
        setting("text", "radio", "textSpeed", "Settings_TextSpeed",
                **{speed: f"FrontEnd_Text_TextSpeed{speed}" for speed in ("Slow", "Medium", "Fast")}),
        setting("camera", "radio", "pictureQuality", "Settings_PictureQuality",
                Low="Settings_Low", Medium="FrontEnd_Text_TextSpeedMedium", High="Settings_High"),
        setting("camera", "switch", "showAnimation", "Settings_ShowAnimation"),
        setting("camera", "switch", "loadLastViewedPhoto", "Settings_LoadLastViewedPhoto"),
        *(setting("audio", "slider", name, f"FrontEnd_Audio_{name.capitalize()}") for name in ("bgm", "sfx", "vo")),
    ],
}


def main_menu(page):
    menus.main_menu(page, tuple(menus.MENU_ICONS))
    menus.link_buttons(page, menus.LINK_ICONS)["web"]["link"] = "https://maker.example/"
    page.icon_button("game", "play", -213, 136, gameName="sequel")


def write_preview(path, colour, windows):
    """So many lit windows in a wall of the pack's colour."""
    width, height = carousels.PREVIEW_SIZE
    picture = Image.new("RGB", (width, height), tuple(round(150 * channel) for channel in rgba(colour)[:3]))
    for window in range(windows):
        x = width * (window + 0.5) / windows
        ImageDraw.Draw(picture).rectangle((x - 20, 38, x + 20, height - 38), fill="#e0a63a")
    path.parent.mkdir(parents=True, exist_ok=True)
    picture.save(path, quality=85)


def write_packs():
    """Gives the texts of their cards."""
    texts = {}
    for pack, (title, colour, branches) in enumerate(PACKS, 1):
        texts[f"Packs_{pack}_Title"] = title
        write_preview(SCREENS / f"packSelection/previews/{pack}.jpg", colour, len(branches))
        for number, (name, branch_title, first_scene) in enumerate(branches, 1):
            texts[f"Packs_{pack}_Branch_{number}_Title"] = branch_title
            texts[f"Packs_{pack}_Branch_{number}_Subtitle"] = (f"Chapter {number}", f"Kapitel {number}")
            write_preview(SCREENS / f"branchSelection/previews/pack{pack}/{number}.jpg", colour, number)
            update_section(CONTENT / "data/game.dat", name, {"initialScene": first_scene})
            # A branch without a string table of its own has no texts at all.
            for code, _ in LANGUAGES:
                update_section(CONTENT / f"text/{code}.language", name, {})
    return texts


def build():
    own = {
        "mainMenu": main_menu,
        "signup": partial(menus.signup, links=menus.LINK_ICONS),
        "packSelection": partial(carousels.pack_selection, packs=PACK_DATA, links=menus.LINK_ICONS),
        "branchSelection": partial(carousels.branch_selection, packs=PACK_DATA),
    }
    for key, fill in own.items():
        write_screen(SCREENS / key, fill)
    built_in = dict.fromkeys(("brightness", "display", "playedBeforePopup", "puzzles", "settings"), "-")
    update_section(GAME / "config", "frontEnd",
                   {"hasWatermark": True, "hasWarning": True, "layouts": {**built_in, **{key: key for key in own}}})
    update_section(CONTENT / "data/game.dat", "default", {**LINKS, "settings": SETTINGS})
    update_section(CONTENT / "data/fonts.dat", "default", {"frontEnd": FONTS["frontEnd"]})
    texts = {**TEXTS, **write_packs()}
    for column, (code, _) in enumerate(LANGUAGES):
        update_section(CONTENT / f"text/{code}.language", "default", {key: text[column] for key, text in texts.items()})
