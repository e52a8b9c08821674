"""The main menu, the save selection, and the screens about the game and its maker."""
from interface import drawing
from interface.front_end.page import CLEAR, FOOTER_Y, LEFT, RIGHT

SLOT_SIZE = (98, 58)
# Name of the element: icon.
MENU_ICONS = {"loadGame": "album", "hints": "bulb", "options": "gear", "settings": "menu", "credits": "people",
              "otherGames": "grid", "newsletter": "mail", "exitGame": "exit"}
LINK_ICONS = {"twitter": "speech", "facebook": "people", "web": "globe", "moreGames": "grid", "rateGame": "star"}


def start_buttons(page, x, y, width):
    for name, text in (("play", "FrontEnd_PlayButton"), ("resume", "FrontEnd_MainMenu_Resume")):
        page.text_button(name, text, x, y, width, 34, "primary", "play", size=14)


def menu_button(page, name, x, y, width):
    text = f"FrontEnd_MainMenu_{name[0].upper()}{name[1:]}"
    page.text_button(name, text, x, y, width, 26, "glass", MENU_ICONS[name], size=11.5)


def link_buttons(page, names):
    """A row at the right end of the footer. Gives the records by name."""
    return {name: page.icon_button(name, LINK_ICONS[name], RIGHT - 15 - place * drawing.ROUND_BUTTON, FOOTER_Y)
            for place, name in enumerate(names)}


def main_menu(page, names=("loadGame", "hints", "options", "credits", "exitGame")):
    page.backdrop()
    page.group("saveImage")
    page.cover("shade", alpha=0.7)
    page.label("titleText", "FrontEnd_Title", y=-104, size=40, font="title")
    start_buttons(page, 0, -44, 200)
    for place, name in enumerate(names):
        is_alone = place == len(names) - 1 and place % 2 == 0
        menu_button(page, name, 0 if is_alone else (place % 2 - 0.5) * 176, -2 + place // 2 * 32, 170)


def save_selection(page):
    page.frame("FrontEnd_MainMenu_LoadGame", primaryOnly=True)
    page.footer_button("previous", "FrontEnd_Options_Title", 1, "gear", primaryOnly=True)
    width, height = SLOT_SIZE
    for index in range(1, 9):
        x, y = ((index - 1) % 4 - 1.5) * 110, -55 + (index - 1) // 4 * 82
        page.text_at("slotNumber", f"FrontEnd_SaveSelection_Slot{index}", x - width / 2 - 2, y - 41, width, size=8.5,
                     font="textBold", colour="muted")
        page.rectangle("slot", width, height, x, y, index=index)
        page.label(f"slotDate{index}", "", x, y - 1, size=8.5, font="textBold", width=width)
        page.label(f"slotInfo{index}", "", x, y + 18, size=10, font="textBold", colour="mustard")
    outline = {"fillColour": CLEAR, "strokeColour": "mustard", "strokeWidth": 2}
    page.panel("highlight", width + 8, height + 8, radius=2, visual=outline, ignoredByTouch=True)
    page.text_button("import", "FrontEnd_SaveSelection_Import", 0, 88, 124, 28, "glass", "download", size=11)
    page.placeholder("importSeperator", 12, 28, 0, 88)
    page.text_button("export", "FrontEnd_SaveSelection_Export", -13, 88, 124, 28, "glass", "upload", size=11)
    page.text_button("load", "FrontEnd_SaveSelection_Load", 155, 88, 124, 28, "primary", "check", size=12)


def save_import(page):
    page.cover("back", "black", 0.72)
    page.panel("card", 320, 190)
    page.label("titleText", "FrontEnd_SaveImport_Title", y=-68, size=18, font="title")
    page.label("captionText", "FrontEnd_SaveImport_Caption", y=-34, size=11, width=280, colour="muted")
    page.text_field("name", "FrontEnd_SaveImport_Prompt", 10, 272, visual={"listener": "code"})
    page.text_button("close", "FrontEnd_SaveImport_Cancel", -70, 60, 132, 30, "glass", size=12)
    page.text_button("import", "FrontEnd_SaveSelection_Import", 70, 60, 132, 30, "primary", size=12)


def credits(page, sections=(("FrontEnd_Credits_Maker", "FrontEnd_Credits_Maker_Text"),), title=None):
    """The roll starts in the middle of the screen, and has just left it when it starts again."""
    page.backdrop()
    pitch = 72
    member = page.group("creditsGroup", 110, scrollData={"time": 9000 + 3200 * len(sections), "delay": 1500})
    if title:
        page.image("title", title, y=-144, **member)
    else:
        page.label("title", "FrontEnd_Title", y=-144, size=32, font="title", **member)
    for place, (heading, text) in enumerate(sections):
        y = -84 + place * pitch
        page.label("heading", heading, y=y, size=15, font="title", colour="mustard", **member)
        page.label("text", text, y=y + 10, size=12, width=320, visual={"group": "creditsGroup", "anchorY": 0})
    page.icon_button("previous", "back", LEFT + 15, FOOTER_Y)


def other_games(page):
    page.frame("FrontEnd_MainMenu_OtherGames")
    for subject, icon_name, x in (("Current", "grid", -108), ("Future", "mail", 108)):
        page.icon("icon", icon_name, x, -50, 44, "mustard")
        page.label("captionText", f"FrontEnd_OtherGames_{subject}_Caption", x, 4, 12, width=180, colour="muted")
        page.text_button(f"{subject.lower()}Games", f"FrontEnd_OtherGames_{subject}", x, 62, 180, style="chosen")
    page.footer_button("previous", "FrontEnd_Back")


def newsletter(page):
    page.options_pane("FrontEnd_MainMenu_Newsletter")
    page.icon("icon", "news", y=-44, size=44, colour="mustard")
    page.label("captionText", "FrontEnd_Newsletter_Caption", y=22, width=260)


def signup(page, links=()):
    page.frame("FrontEnd_MainMenu_Newsletter")
    page.label("captionText", "FrontEnd_Signup_Caption", y=-70, size=12, width=380, colour="muted")
    # The script sends the form when the first field of the layout is left, so that one stands last on the screen.
    page.text_field("email", "FrontEnd_Signup_Email", 14, isSignupField=True)
    page.text_field("name", "FrontEnd_Signup_Name", -26, isSignupField=True)
    page.text_button("submit", "FrontEnd_Signup_Submit", y=66, style="primary")
    page.footer_button("previous", "FrontEnd_Back")
    link_buttons(page, links)
