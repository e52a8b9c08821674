"""The options hub, its panes, and the settings table."""
from interface.drawing import Picture
from interface.front_end.page import CLEAR, FOOTER_Y, HEADER_Y, PANE_HEIGHT, PANE_Y, ROW_LEFT, ROW_RIGHT, WIDTH
from interface.front_end.start_up import brightness_controls
from interface.icons import draw_icon
from interface.theme import rgba
from targets.tables import LANGUAGES

TAB_HEIGHT = 44
# Name of the element: icon.
TABS = {"audio": "sound", "text": "text", "display": "sun", "puzzles": "bulb", "camera": "camera", "language": "globe",
        "saveSelection": "album", "newsletter": "mail", "credits": "people"}
ASSISTS = ("showTooltips", "increasedDifficulty", "highlightPOI", "easierHintAccess", "disableHintAccess")
LANGUAGE_BUTTON = (184, 34)


def key_of(screen, name):
    return f"FrontEnd_{screen}_{name[0].upper()}{name[1:]}"


def tab_face(width, icon_name, colour):
    return Picture(width, TAB_HEIGHT, lambda context: draw_icon(context, icon_name, width / 2, 15, 18, rgba(colour)))


def hub(page, tabs=tuple(TABS), has_branches=True):
    page.backdrop()
    page.pane()
    width = WIDTH // len(tabs)
    places = {name: (place - (len(tabs) - 1) / 2) * width for place, name in enumerate(tabs)}
    for name, x in places.items():
        faces = [tab_face(width, TABS[name], colour) for colour in ("cream", "mustard")]
        page.button(name, f"tab-{name}", *faces, x, HEADER_Y)
        page.label("tabText", key_of("Options", name), x, HEADER_Y + 10, min(9.5, width / 6.4), "textMedium")
    page.ways_out()
    page.label("versionText", "", y=FOOTER_Y, size=9, colour="muted")
    for name in ("resetGame", "resetBranch") if has_branches else ("resetGame",):
        page.footer_button(name, key_of("Options", name), 1, "undo")


def audio(page):
    page.options_pane("FrontEnd_Options_Audio")
    for (name, icon_name), y in zip((("bgm", "music"), ("sfx", "sound"), ("vo", "speech")), page.rows(3, 58)):
        page.slider_row(name, key_of("Audio", name), y, icon_name)


def text(page):
    page.options_pane("FrontEnd_Options_Text")
    for name, y in zip(("textSpeedSlow", "textSpeedMedium", "textSpeedFast"), page.rows(3, 58)):
        page.switch_row(name, key_of("Text", name), y, note=key_of("Text", name) + "_Note")


def display(page):
    page.options_pane("FrontEnd_Options_Display")
    brightness_controls(page)


def puzzles(page, assists=ASSISTS):
    page.options_pane("FrontEnd_Options_Puzzles")
    for name, y in zip(assists, page.rows(len(assists), 64)):
        page.switch_row(name, key_of("Puzzles", name), y, note=key_of("Puzzles", name) + "_Note")


def camera(page):
    page.options_pane("FrontEnd_Options_Camera")
    quality, *rows = page.rows(7)
    page.row_title("FrontEnd_Camera_PictureQuality", quality, width=150)
    for place, name in enumerate(("pictureQualityHigh", "pictureQualityMedium", "pictureQualityLow")):
        x = ROW_RIGHT - 10 - place * 84
        page.label("choice", key_of("Camera", name), x - 44, quality, 11, width=58, align="right", colour="muted")
        page.placeholder(f"{name}Switch", 20, 20, x, quality)
    controls = (("showAnimation", page.switch_row), ("showFlash", page.switch_row),
                ("flashBrightness", page.slider_row), ("displayStatusText", page.switch_row),
                ("loadLastViewedPhoto", page.switch_row), ("photoScrollSpeed", page.slider_row))
    for (name, add_row), y in zip(controls, rows):
        add_row(name, key_of("Camera", name), y)


def plain_welcome(page):
    page.backdrop()
    page.text_at("titleText", "FrontEnd_LanguageSelectionTitle", ROW_LEFT, -70, 400, size=26, font="title")


def language_aside(page):
    """The globe and the note, beside the buttons on the options' pane."""
    page.icon("icon", "globe", ROW_RIGHT - 90, -24, 56, "mustard", ignoredByTouch=True)
    page.label("note", "FrontEnd_Language_Note", ROW_RIGHT - 90, 36, 11, colour="muted", width=170)


def language_selection(page, welcome=plain_welcome, aside=language_aside):
    """Also a new player's first screen. `welcome` adds what it then shows, named "back" and "titleText", and
    `aside` puts the globe and the note where they read on it."""
    welcome(page)
    aside(page)
    width, height = LANGUAGE_BUTTON
    for place, (code, name) in enumerate(LANGUAGES):
        y = PANE_Y + (place - (len(LANGUAGES) - 1) / 2) * 46
        page.text_button("language", name, ROW_LEFT + width / 2, y, width, height, "glass", size=14, id=code)
    outline = {"fillColour": CLEAR, "strokeColour": "mustard", "strokeWidth": 2}
    page.panel("highlight", width, height, radius=6, visual=outline, ignoredByTouch=True)


def settings(page):
    page.frame("FrontEnd_MainMenu_Settings")
    page.records.append({"name": "tableView", "width": WIDTH - 4, "height": PANE_HEIGHT - 12, "y": PANE_Y,
                         "backgroundColor": rgba("panel")})
    page.ways_out()
