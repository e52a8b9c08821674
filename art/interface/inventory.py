"""The inventory screen: a dial of slots around the chosen item, which is dragged off the dial to be used."""
import math

import cairo

from interface.drawing import Picture, fill_and_stroke
from interface.hud import corner
from interface.icons import draw_icon, ring
from interface.layout import Layout
from interface.theme import rgba

PLACES = 10
DIAL_Y = -27
DIAL_RADIUS = 127
SLOT_ORBIT = 95
SLOT_SIZE = 52
SLOT_ICON, LARGE_ICON = 44, 96
HUB_RADIUS = 62
# The screen gives way to the room when a drag is 0.9 times this far from the middle: just beyond the top slot.
CENTRE_WIDTH = 164
CAPTION_Y = 130


def paint_dial(context):
    context.translate(DIAL_RADIUS + 1, DIAL_RADIUS + 1)
    ring(context, 0, 0, DIAL_RADIUS)
    fill_and_stroke(context, rgba("panel", 0.96), rgba("line"), 1.5)
    context.set_source_rgba(*rgba("muted", 0.55))
    context.set_line_width(1)
    for tick in range(PLACES * 6):
        if 2 <= tick % 6 <= 4:
            context.move_to(0, 3 - DIAL_RADIUS)
            context.line_to(0, (11 if tick % 6 == 3 else 6.5) - DIAL_RADIUS)
            context.stroke()
        context.rotate(math.tau / (PLACES * 6))


def paint_hub(context):
    context.translate(CENTRE_WIDTH / 2, HUB_RADIUS + 1)
    ring(context, 0, 0, HUB_RADIUS)
    context.set_source(lamp_light(HUB_RADIUS))
    context.fill_preserve()
    fill_and_stroke(context, rgba("ink", 0), rgba("teal"), 1.5)


def lamp_light(radius):
    """Light enough in the middle for a black crowbar, dark enough for a sheet of paper."""
    light = cairo.RadialGradient(0, -radius * 0.2, 0, 0, 0, radius)
    light.add_color_stop_rgb(0, 0.33, 0.47, 0.46)
    light.add_color_stop_rgb(1, 0.12, 0.20, 0.21)
    return light


def slot(edge, line_width):
    def paint(context):
        context.translate(SLOT_SIZE / 2, SLOT_SIZE / 2)
        ring(context, 0, 0, SLOT_SIZE / 2 - 1.5)
        context.set_source(lamp_light(SLOT_SIZE / 2))
        context.fill_preserve()
        fill_and_stroke(context, rgba("ink", 0.35 if edge == "line" else 0), rgba(edge), line_width)
    return Picture(SLOT_SIZE, SLOT_SIZE, paint)


def paint_split_target(context):
    ring(context, SLOT_SIZE / 2, SLOT_SIZE / 2, SLOT_SIZE / 2 - 3)
    context.set_dash([4, 3.2])
    fill_and_stroke(context, rgba("ink"), rgba("rust"), 1.5)
    context.set_dash([])
    draw_icon(context, "split", SLOT_SIZE / 2, SLOT_SIZE / 2, 24, rgba("cream"))


def place_on_dial(place):
    angle = place * math.tau / PLACES
    return SLOT_ORBIT * math.sin(angle), DIAL_Y - SLOT_ORBIT * math.cos(angle)


def item_sprite(scale):
    return {"imageSheet": "inventoryIcons", "frame": 1, "xScale": round(scale, 4), "yScale": round(scale, 4),
            "sequenceData": {"name": "default", "start": 1}}


def add_dial(layout, frame, with_split):
    places = [place_on_dial(place) for place in range(PLACES)]
    side = 2 * DIAL_RADIUS + 2
    layout.image("dial", Picture(side, side, paint_dial), y=DIAL_Y)
    layout.image("centre", Picture(CENTRE_WIDTH, 2 * HUB_RADIUS + 2, paint_hub), y=DIAL_Y)
    layout.element("icon", "sprite", item_sprite(LARGE_ICON / frame), y=DIAL_Y)
    if with_split:
        layout.image("split", Picture(SLOT_SIZE, SLOT_SIZE, paint_split_target), *places.pop(PLACES // 2))
    layout.image("highlight", slot("mustard", 2.5), *places[0])
    for index, place in enumerate(places, 1):
        layout.image("underlay", slot("line", 1), *place, index=index)
    for index, place in enumerate(places, 1):
        layout.element("item", "sprite", item_sprite(SLOT_ICON / frame), *place, index=index)


def add_advice(layout, x, icon, text):
    layout.icon("advice", icon, x, 26, size=18, colour="mustard", ignoredByTouch=True)
    layout.label("advice", text, x, 39, size=9.5, width=92, visual={"anchorY": 0})


def write_layout(folder, frame, with_split=False, with_extras=False):
    """`frame` is the side of an item's icon. The extras are the objective line and buttons that the HUD also has."""
    with Layout(folder) as layout:
        layout.cover("shade", alpha=0.55, ignoredByTouch=True)
        add_dial(layout, frame, with_split)
        layout.panel("caption", 388, 52, y=CAPTION_Y)
        layout.label("name", "Inventory_Empty_Name", y=CAPTION_Y - 14, size=15, font="title", colour="mustard")
        layout.label("description", "Inventory_Empty_Description", y=CAPTION_Y + 8, size=11, width=372)
        add_advice(layout, -176, "move", "Inventory_Advice_Use")
        add_advice(layout, 176, "combine", "Inventory_Advice_Combine")
        layout.icon_button("previousPage", "left", -152, DIAL_Y, style="primary")
        layout.icon_button("nextPage", "right", 152, DIAL_Y, style="primary")
        layout.icon_button("close", "close", screenEdges=corner("right", "bottom"))
        if with_extras:
            add_extras(layout)


def add_extras(layout):
    layout.icon_button("photoAlbum", "album", screenEdges=corner("right", "bottom", 1))
    layout.icon_button("home", "home", screenEdges=corner("left", "bottom"))
    layout.icon_button("settings", "gear", screenEdges=corner("left", "bottom", 1))
    layout.panel("objective-back", 130, 20, 135, -140)
    layout.label("objective-prefix", "Inventory_Objective", y=-140, size=9, font="textBold", colour="mustard")
    layout.label("objective-text", "", y=-140, size=9)
