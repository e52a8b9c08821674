"""This game's own title screens and backdrops."""
from functools import partial

import numpy as np
from PIL import Image, ImageFilter

from interface.front_end import hints, marks, menus, options, start_up
from interface.front_end.page import ROW_LEFT
from interface.theme import rgba
from kit.layout import save_picture, with_suffix
from paths import CONTENT, LAYOUTS

TUNNEL, LOUNGE = "images/frontEnd/tunnel.jpg", "images/frontEnd/lounge.jpg"
# Wide enough for 20:9.
BACKDROP_SIZE = (720, 360)
# How far right of the middle the tunnel's door stands, to leave room for the menu.
DOOR_X = 128
COLUMN_WIDTH = options.LANGUAGE_BUTTON[0]
COLUMN_X = ROW_LEFT + COLUMN_WIDTH / 2
TITLE = marks.title("HOLLOWMERE")


def towards_ink(pixels, share):
    ink = np.array(rgba("ink")[:3]) * 255 * 0.6
    return Image.fromarray((pixels * (1 - share) + ink * share).round().astype(np.uint8))


def tunnel(suffix=""):
    """From the opening's frame of the tunnel, whose sign reads German in the frame's German copy."""
    source = np.asarray(Image.open(LAYOUTS / f"game/cutscene/intro/frames/3{suffix}@2x.jpg"), dtype=float)
    width = 2 * BACKDROP_SIZE[0]
    left = (width - source.shape[1]) // 2 + 2 * DOOR_X
    pixels = np.pad(source, ((0, 0), (left, 0), (0, 0)), mode="reflect")[:, :width]
    x = (np.arange(width) - width / 2) / 2
    light = np.clip((x + 190) / 270, 0, 1)
    darkness = 0.93 * (1 - light * light * (3 - 2 * light))
    return towards_ink(pixels, darkness[None, :, None])


def lounge():
    source = Image.open(LAYOUTS / "game/mainRoom/background@2x.jpg")
    height = source.width * BACKDROP_SIZE[1] // BACKDROP_SIZE[0]
    band = source.crop((0, (source.height - height) // 2, source.width, (source.height + height) // 2))
    return towards_ink(np.asarray(band.filter(ImageFilter.GaussianBlur(7)), dtype=float), 0.7)


def write_backdrops():
    save_picture(tunnel(), CONTENT / TUNNEL, BACKDROP_SIZE)
    if (LAYOUTS / "game/cutscene/intro/frames/3-de@2x.jpg").exists():
        save_picture(tunnel("-de"), with_suffix(CONTENT / TUNNEL, "-de"), BACKDROP_SIZE)
    save_picture(lounge(), CONTENT / LOUNGE, BACKDROP_SIZE)


def title(page, y, name="titleText"):
    page.backdrop()
    page.image(name, TITLE, ROW_LEFT + TITLE.width / 2 - 2, y, stem="title", ignoredByTouch=True)
    page.text_at(name, "FrontEnd_Tagline", ROW_LEFT, y + 28, 250, size=11.5, font="typewriter", colour="mustard")


def language_aside(page):
    """The globe and the note in a row under the buttons, where the tunnel is dark."""
    y = options.PANE_Y + 70
    page.icon("icon", "globe", ROW_LEFT + 11, y, 22, "mustard", ignoredByTouch=True)
    page.text_at("note", "FrontEnd_Language_Note", ROW_LEFT + 30, y, COLUMN_WIDTH - 30, size=11)


def tap_to_continue(page):
    title(page, -34)
    page.text_at("tapAnywhere", "FrontEnd_TapToContinue_Prompt", ROW_LEFT, 96, 250, size=12, font="textMedium")


def main_menu(page):
    title(page, -112)
    menus.start_buttons(page, COLUMN_X, -40, COLUMN_WIDTH)
    for place, name in enumerate(("loadGame", "hints", "options", "credits", "exitGame")):
        menus.menu_button(page, name, COLUMN_X, -1 + place * 31, COLUMN_WIDTH)


CREDITS = [(key, f"{key}_Text")
           for key in ("EndCredits_Maker", "EndCredits_Voices", "EndCredits_Tools", "FrontEnd_Credits_Type")]

# Key of the screen: backdrop, and the function that fills its page.
SCREENS = {
    "splashScreen": (None, partial(start_up.splash, rolls_in=False)),
    "tapToContinue": (TUNNEL, tap_to_continue),
    "languageSelection": (TUNNEL, partial(options.language_selection, welcome=partial(title, y=-102),
                                          aside=language_aside)),
    "mainMenu": (TUNNEL, main_menu),
    "saveSelection": (LOUNGE, menus.save_selection),
    "hints": (LOUNGE, hints.hints),
    "credits": (LOUNGE, partial(menus.credits, sections=CREDITS, title=TITLE)),
    "options": (LOUNGE, partial(options.hub, has_branches=False,
                                tabs=("audio", "text", "display", "puzzles", "camera", "language", "saveSelection"))),
    # The other assists change nothing in this game.
    "puzzles": (LOUNGE, partial(options.puzzles, assists=("easierHintAccess", "disableHintAccess"))),
}
