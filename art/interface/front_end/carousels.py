"""The carousels of a game whose branches come in packs. `packs` is the list for their data."""
from interface.front_end.menus import link_buttons
from interface.front_end.page import FOOTER_Y, LEFT

CARD_WIDTH, CARD_HEIGHT = 300, 212
PREVIEW_SIZE = (288, 140)


def add_card(page, kind, index, has_subtitle):
    name = f"{kind}{index}"
    member = page.group(name, index=index, **{f"is{kind.capitalize()}": True})
    # The group hears the touches that its members let through.
    quiet = {"ignoredByTouch": True, **member}
    page.panel("card", CARD_WIDTH, CARD_HEIGHT, **quiet)
    page.rectangle(f"{name}-preview", *PREVIEW_SIZE, y=-30, **quiet)
    page.rectangle(f"{name}-colour", PREVIEW_SIZE[0], 5, y=42.5, **quiet)
    page.label(f"{name}-title", "", y=67 if has_subtitle else 77, size=20, font="title", **member)
    if has_subtitle:
        page.label(f"{name}-subtitle", "", y=88, size=11, colour="muted", **member)


def carousel(page, kind, packs, count):
    page.data(packs=packs)
    page.backdrop()
    page.heading(f"FrontEnd_{kind.capitalize()}Selection_Title")
    for index in range(1, count + 1):
        add_card(page, kind, index, has_subtitle=kind == "branch")
    page.icon_button("left", "left", -178, size=42)
    page.icon_button("right", "right", 178, size=42)


def pack_selection(page, packs, links=()):
    carousel(page, "pack", packs, len(packs))
    buttons = (("exit", "exit"), ("settings", "gear"), ("reset", "undo"), ("otherGames", "mail"))
    for place, (name, icon_name) in enumerate(buttons):
        page.icon_button(name, icon_name, LEFT + 15 + place * 36, FOOTER_Y)
    link_buttons(page, links)


def branch_selection(page, packs):
    carousel(page, "branch", packs, len(packs[0]["branches"]))
    page.footer_button("previous", "FrontEnd_Back")
    page.footer_button("hints", "FrontEnd_MainMenu_Hints", 0, "bulb")
    page.footer_button("reset", "FrontEnd_Options_ResetBranch", 1, "undo")
