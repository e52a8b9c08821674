"""The head-up display: two narrow columns of buttons, which at 16:9 stand beside the part of a room that matters."""
from interface import drawing
from interface.layout import Layout
from interface.theme import LINE_HEIGHT, rgba

MARGIN = 4
BAR_HEIGHT = 64
TOOLTIP_WIDTH, TOOLTIP_HEIGHT, TOOLTIP_TEXT = 190, 24, 11

# Name, icon, side, end of the column, and place from that end.
BUTTONS = [
    ("home", "home", "left", "top", 0),
    ("settings", "gear", "left", "top", 1),
    ("back", "back", "left", "bottom", 0),
    ("hints", "bulb", "right", "top", 0),
    ("skipPuzzle", "skip", "right", "top", 1),
    ("skipDialogue", "skip", "right", "bottom", 0),
    ("inventory", "bag", "right", "bottom", 0),
    ("camera", "camera", "right", "bottom", 1),
    ("photoAlbum", "album", "right", "bottom", 2),
]

# Name, text, and the place of the button that it points at.
TOOLTIPS = [
    ("inventory-tooltip", "Hud_Tooltip_Inventory", 0),
    ("combine-tooltip", "Hud_Tooltip_Combine", 0),
    ("camera-tooltip", "Hud_Tooltip_Camera", 1),
    ("photoAlbum-tooltip", "Hud_Tooltip_PhotoAlbum", 2),
]

MESSAGE = {
    "fonts": {language: {"name": "textMedium", "size": 13} for language in ("en", "de")},
    "backColour": {"default": rgba("ink", 0.9)},
    "textColour": rgba("cream"),
    "fadeTime": 400,
}


def corner(side, end, place=0):
    return {side: MARGIN, end: MARGIN + place * drawing.ROUND_BUTTON}


def paint_tooltip(context):
    body, middle = TOOLTIP_WIDTH - 6, TOOLTIP_HEIGHT / 2
    drawing.draw_plate(context, 0, 0, body, TOOLTIP_HEIGHT, 6, "primary")
    for point in ((body - 1, middle - 6), (TOOLTIP_WIDTH, middle), (body - 1, middle + 6)):
        context.line_to(*point)
    context.fill()


def add_tooltip(layout, name, text, place):
    def edges(height, inset=0):
        middle = MARGIN + (place + 0.5) * drawing.ROUND_BUTTON
        return {"right": MARGIN + drawing.ROUND_BUTTON + inset, "bottom": round(middle - height / 2, 2)}

    bubble = drawing.Picture(TOOLTIP_WIDTH, TOOLTIP_HEIGHT, paint_tooltip)
    layout.image(name, bubble, stem="tooltip", screenEdges=edges(TOOLTIP_HEIGHT), ignoredByTouch=True)
    layout.label(name, text, size=TOOLTIP_TEXT, font="textBold", colour="ink", width=TOOLTIP_WIDTH - 6,
                 screenEdges=edges(TOOLTIP_TEXT * LINE_HEIGHT, inset=6))


def write_layout(folder):
    with Layout(folder) as layout:
        for name, icon, *place in BUTTONS:
            layout.icon_button(name, icon, screenEdges=corner(*place))
        for side in ("left", "right"):
            layout.icon_button(side, side, screenEdges={side: MARGIN})
        for tooltip in TOOLTIPS:
            add_tooltip(layout, *tooltip)
        # A bar slides by half its height, so at rest the other half is already beyond the screen.
        for edge in ("top", "bottom"):
            layout.rectangle("blackBar", 1200, BAR_HEIGHT, colour="black", screenEdges={edge: -BAR_HEIGHT / 2},
                             ignoreSafeAreaY=True)
        layout.cover("sceneBlocker", alpha=0.01)
