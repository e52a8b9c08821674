"""The filmstrip album, and the gloss and the border that lie on a photograph there, in flight and when it is shared."""
import cairo

from interface.drawing import Picture
from interface.hud import corner
from interface.icons import box
from interface.layout import Layout
from interface.theme import rgba

PHOTO_WIDTH, PHOTO_HEIGHT, PHOTO_Y = 330, 190, -55
STRIP_WIDTH, STRIP_HEIGHT, STRIP_Y = 322, 63, 80
SLOT_WIDTH, SLOT_HEIGHT, SLOT_PITCH = 56, 39, 62
TOOLS_Y = 136
# Both are stretched over the whole photograph.
OVERLAY_WIDTH, OVERLAY_HEIGHT = 570, 320
BORDER_SCALE = 1.05
TOOLS = {"enlargePhoto": "pencil", "minimisePhoto": "pin", "clearPhoto": "eraser", "deletePhoto": "bin"}
SHARING = {"savePhotoToDisk": "download", "email": "mail", "facebook": "people", "twitter": "speech"}


def paint_gloss(context):
    context.scale(OVERLAY_WIDTH, OVERLAY_HEIGHT)
    shade = cairo.RadialGradient(0.5, 0.5, 0.45, 0.5, 0.5, 0.75)
    shade.add_color_stop_rgba(0, 0.12, 0.06, 0, 0)
    shade.add_color_stop_rgba(1, 0.12, 0.06, 0, 0.25)
    context.set_source(shade)
    context.paint()


def paint_border(context):
    across, down = (side * (1 - 1 / BORDER_SCALE) / 2 + 1 for side in (OVERLAY_WIDTH, OVERLAY_HEIGHT))
    box(context, 0, 0, OVERLAY_WIDTH, OVERLAY_HEIGHT, 4)
    context.rectangle(across, down, OVERLAY_WIDTH - 2 * across, OVERLAY_HEIGHT - 2 * down)
    context.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    context.set_source_rgb(0.98, 0.96, 0.91)
    context.fill()


def slot_x(slot):
    return (slot - 3) * SLOT_PITCH


def paint_film(context):
    context.translate(STRIP_WIDTH / 2, STRIP_HEIGHT / 2)
    box(context, -STRIP_WIDTH / 2, -STRIP_HEIGHT / 2, STRIP_WIDTH, STRIP_HEIGHT, 2)
    for slot in range(1, 6):
        box(context, slot_x(slot) - SLOT_WIDTH / 2, -SLOT_HEIGHT / 2, SLOT_WIDTH, SLOT_HEIGHT, 2)
    for hole in range(-15, 16):
        for top in (-28, 23):
            box(context, hole * 10.3 - 2, top, 4, 5, 1)
    context.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    context.set_source_rgb(0.33, 0.19, 0.1)
    context.fill()


def write_overlays(folder):
    folder.mkdir(parents=True, exist_ok=True)
    for name, paint, density in (("filter", paint_gloss, 0.5), ("border", paint_border, 2)):
        Picture(OVERLAY_WIDTH, OVERLAY_HEIGHT, paint).render(density).write_to_png(str(folder / f"{name}.png"))


def add_strip(layout):
    for slot in range(1, 6):
        # Clear, for each lies over its thumbnail.
        layout.rectangle(f"thumbnail{slot}", SLOT_WIDTH, SLOT_HEIGHT, slot_x(slot), STRIP_Y, colour=rgba("ink", 0))
    layout.image("filmstrip", Picture(STRIP_WIDTH, STRIP_HEIGHT, paint_film), y=STRIP_Y)
    outline = {"fillColour": rgba("ink", 0), "strokeColour": "mustard", "strokeWidth": 2.5}
    layout.panel("thumbnailGlow", SLOT_WIDTH + 1, SLOT_HEIGHT + 1, y=STRIP_Y, radius=2, visual=outline)
    layout.rectangle("photoStrip", STRIP_WIDTH, STRIP_HEIGHT, y=STRIP_Y, alpha=0.01)


def write_layout(folder):
    write_overlays(folder)
    with Layout(folder) as layout:
        layout.cover("shade", alpha=0.55, ignoredByTouch=True)
        # The script copies these two; they themselves stay hidden.
        for name, scale in (("filter", 1), ("border", BORDER_SCALE)):
            look = {"path": f"{name}.png", "xScale": scale, "yScale": scale, "alpha": 0}
            layout.element(name, "image", look, ignoredByTouch=True)
        layout.rectangle("photo", PHOTO_WIDTH, PHOTO_HEIGHT, y=PHOTO_Y, alpha=0.01)
        add_strip(layout)
        for name, icon_name, side in (("next", "left", -1), ("previous", "right", 1)):
            layout.icon_button(f"{name}Photo", icon_name, side * 185, PHOTO_Y, style="primary")
            layout.icon_button(f"{name}Page", icon_name, side * 185, STRIP_Y)
        for place, (name, icon_name) in enumerate(TOOLS.items()):
            layout.icon_button(name, icon_name, (place - 1.5) * 42, TOOLS_Y)
        for x, (name, icon_name) in zip((-156, -118, 118, 156), SHARING.items()):
            layout.icon_button(name, icon_name, x, TOOLS_Y, style="plain")
        layout.icon_button("share", "share", 118, TOOLS_Y, style="plain")
        layout.icon_button("close", "close", screenEdges=corner("right", "top"))
        layout.icon_button("clearEnlargedPhoto", "eraser")
        layout.icon_button("closeEnlargedPhoto", "check", style="primary")
