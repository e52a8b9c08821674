"""The photo deck: instant photographs, fanned out on a table under the lamp."""
import math

import cairo
import numpy as np
from PIL import Image
from scipy import ndimage

from interface.drawing import Picture, fill_and_stroke
from interface.hud import corner
from interface.icons import box, draw_icon, ring
from interface.layout import Layout
from interface.theme import rgba

# Large enough for any screen from 4:3 to 21:9.
TABLE_WIDTH, TABLE_HEIGHT = 760, 380
PLANK = 95
DENSITY = 2
# A card at 16:9, and the margin that its shadow needs.
CARD_WIDTH, CARD_HEIGHT, CARD_MARGIN = 580, 432, 11
BUTTON = 128
# Name of the picture: icon.
BUTTONS = {"delete": "bin", "edit": "pencil", "popout": "pin", "clear": "eraser", "export": "download",
           "close": "close", "palette": "palette", "brushSize": "brush", "focus": "album", "resize": "resize",
           "rotate": "rotate", "move": "move"}


def noise(random, shape, smoothness):
    field = ndimage.gaussian_filter(random.standard_normal(shape), smoothness)
    return field / field.std()


def plank(random, shape):
    """Brightness about 1: growth rings that wander along the board, and the fibres between them."""
    across = np.arange(shape[0])[:, None]
    rings = (across / 11 + 1.5 * noise(random, shape, (34, 260)) + 0.07 * noise(random, shape, (2, 24))) % 1
    grain = 1 - 0.2 * ndimage.gaussian_filter(rings ** 3, 0.7) + 0.045 * noise(random, shape, (0.6, 14))
    joint = 1 - 0.75 * np.exp(-(across / 1.8) ** 2) + 0.2 * np.exp(-((across - 4) / 1.2) ** 2)
    return grain * joint * random.uniform(0.92, 1.08) * (1 + 0.04 * noise(random, shape, (18, 120)))


def table():
    random = np.random.default_rng(1979)
    wood = np.vstack([plank(random, (PLANK * DENSITY, TABLE_WIDTH * DENSITY)) for _ in range(TABLE_HEIGHT // PLANK)])
    y, x = np.indices(wood.shape) / DENSITY - np.array([TABLE_HEIGHT, TABLE_WIDTH])[:, None, None] / 2
    for mug_x, mug_y in ((-228, -132), (-213, -141), (236, 142)):
        stain = np.exp(-((np.hypot(x - mug_x, y - mug_y) - 30) / 1.7) ** 2)
        wood *= 1 - stain * np.clip(0.26 + 0.13 * noise(random, wood.shape, 14), 0, 1)
    lamp = np.exp(-((x + 20) / 340) ** 2 - ((y + 25) / 250) ** 2)[..., None]
    light = lamp * np.array([1.0, 0.93, 0.8]) + np.array([0.2, 0.27, 0.36])
    return Image.fromarray(np.clip(wood[..., None] * light * (128, 84, 52), 0, 255).astype(np.uint8))


def paint_card(context):
    width, height = CARD_WIDTH - 2 * CARD_MARGIN, CARD_HEIGHT - 2 * CARD_MARGIN
    context.set_source_rgba(0.04, 0.02, 0, 0.042)
    for step in range(22):
        spread = step / 2 - 3
        box(context, CARD_MARGIN - spread, CARD_MARGIN + 3 - spread, width + 2 * spread, height + 2 * spread,
            7 + spread)
        context.fill()
    paper = cairo.LinearGradient(0, 0, CARD_WIDTH * 0.3, CARD_HEIGHT)
    paper.add_color_stop_rgb(0, 0.99, 0.975, 0.935)
    paper.add_color_stop_rgb(1, 0.94, 0.91, 0.835)
    box(context, CARD_MARGIN, CARD_MARGIN, width, height, 5)
    context.set_source(paper)
    context.fill_preserve()
    fill_and_stroke(context, rgba("ink", 0), rgba("white", 0.6))


def card_button(icon_name):
    def paint(context):
        ring(context, BUTTON / 2, BUTTON / 2, BUTTON / 2 - 3)
        fill_and_stroke(context, rgba("panel"), rgba("cream", 0.5), 3)
        draw_icon(context, icon_name, BUTTON / 2, BUTTON / 2, BUTTON * 0.62, rgba("cream"))
    return Picture(BUTTON, BUTTON, paint)


def paint_pencil(context):
    context.translate(65, 20)
    context.rotate(math.radians(8))
    for spread in range(4):
        box(context, -58 - spread, -1 - spread / 2, 106 + 2 * spread, 6 + spread, 3)
        context.set_source_rgba(0, 0, 0, 0.13)
        context.fill()
    for top, colour in ((-3.6, (0.85, 0.36, 0.24)), (-1.2, (0.72, 0.26, 0.17)), (1.2, (0.52, 0.17, 0.12))):
        context.rectangle(-58, top, 100, 2.5)
        context.set_source_rgb(*colour)
        context.fill()
    for base, half, colour in ((42, 3.6, (0.86, 0.71, 0.5)), (53, 1.15, (0.62, 0.12, 0.1))):
        for point in ((base, -half), (58, 0), (base, half)):
            context.line_to(*point)
        context.set_source_rgb(*colour)
        context.fill()


def write_layout(folder):
    with Layout(folder) as layout:
        folder.mkdir(parents=True, exist_ok=True)
        table().save(folder / "table@2x.jpg", quality=88)
        layout.element("table", "image", {"path": "table.jpg"})
        layout.image("pencil", Picture(130, 44, paint_pencil), screenEdges={"left": -22, "bottom": -4})
        layout.label("advice", "PhotoDeck_Advice", size=9.5, font="textMedium", visual={"alpha": 0.8},
                     screenEdges={"bottom": 9})
        layout.icon_button("close", "close", screenEdges=corner("right", "bottom"))
    Picture(CARD_WIDTH, CARD_HEIGHT, paint_card).render(DENSITY).write_to_png(str(folder / "polaroidBack.png"))
    for name, icon_name in BUTTONS.items():
        card_button(icon_name).render(1).write_to_png(str(folder / f"button-{name}-default.png"))
