"""The pictures and settings of the inventory bar, the strip that a game may use in place of the inventory screen."""
import math

from interface.drawing import STYLES, Picture, draw_plate, fill_and_stroke
from interface.icons import box, draw_icon
from interface.theme import rgba

WIDTH, HEIGHT = 348, 50
BUTTON_WIDTH, BUTTON_HEIGHT = 29, 40
HIGHLIGHT = 37
ICON_POSITIONS = (-112, -68, -23, 21, 66, 111)


def page_button_settings(name):
    return {"default": f"{name}-default.png", "highlighted": f"{name}-highlighted.png",
            "width": BUTTON_WIDTH, "height": BUTTON_HEIGHT}


SETTINGS = {
    "bar": {"path": "bar.png", "width": WIDTH, "height": HEIGHT, "yOffset": -4},
    "buttons": {name: page_button_settings(name) for name in ("next", "previous")},
    "itemNameFont": "title",
    "views": {"horizontalSmall": {"itemName": {
        "back": {"height": 22, "colour": rgba("ink", 0.92)},
        "stroke": {"width": 1, "colour": rgba("line")},
        "fontColour": rgba("mustard"),
        "minWidth": 120,
        "maxWidth": 250,
    }}},
}


def paint_back(context):
    draw_plate(context, 0, 0, WIDTH, HEIGHT, 9)
    for x in ICON_POSITIONS:
        draw_plate(context, WIDTH / 2 + x - 20, HEIGHT / 2 - 20, 40, 40, 7, "well")


def paint_highlight(context):
    box(context, 1, 1, HIGHLIGHT - 2, HIGHLIGHT - 2, 6)
    fill_and_stroke(context, rgba("mustard", 0.12), rgba("mustard"), 2)


def button(icon, style, quarter_turns=0):
    def paint(context):
        draw_plate(context, 0, 0, BUTTON_WIDTH, BUTTON_HEIGHT, 7, style)
        context.translate(BUTTON_WIDTH / 2, BUTTON_HEIGHT / 2)
        context.rotate(quarter_turns * math.pi / 2)
        draw_icon(context, icon, 0, 0, 20, STYLES[style].mark)
    return Picture(BUTTON_WIDTH, BUTTON_HEIGHT, paint)


def write_pictures(content):
    strip, buttons = content / "images" / "hud" / "inventory", content / "images" / "inventory" / "buttons"
    Picture(WIDTH, HEIGHT, paint_back).save(strip / "bar.png")
    Picture(HIGHLIGHT, HIGHLIGHT, paint_highlight).save(strip / "itemHighlight.png")
    for name, icon in (("next", "right"), ("previous", "left")):
        button(icon, "disabled").save(buttons / f"{name}-default.png")
        button(icon, "primary").save(buttons / f"{name}-highlighted.png")
    # The bar lays this button on its side.
    button("combine", "plain", quarter_turns=1).save(buttons / "combineItems-default.png")
    button("combine", "primary", quarter_turns=1).save(buttons / "combineItems-highlighted.png")
