"""Photographs the items, and writes their icon sheet, their larger pictures and inventory.dat."""
import json

from PIL import Image

from catalogue import EXAMINED, ITEMS, PORTRAITS, RECIPES, text_key
from kit.command import run_in_blender
from kit.layout import save_picture
from paths import CONTENT, DATA, write_json

FRAME, COLUMNS, EXAMINED_SIDE = 64, 7, 192
SHEET = "imageSheets/inventoryIcons.png"


def _write_icon_sheet():
    size = (COLUMNS * FRAME, -(-len(ITEMS) // COLUMNS) * FRAME)
    # The inventory shows one icon enlarged, so both files have twice the usual pixels.
    sheet = Image.new("RGBA", (size[0] * 4, size[1] * 4))
    for number, item in enumerate(ITEMS):
        icon = Image.open(PORTRAITS / f"{item}.png").resize((FRAME * 4, FRAME * 4), Image.LANCZOS)
        sheet.paste(icon, (number % COLUMNS * FRAME * 4, number // COLUMNS * FRAME * 4))
    save_picture(sheet, CONTENT / "images" / SHEET, (size[0] * 2, size[1] * 2))
    registry = DATA / "imagesheets.dat"
    table = json.loads(registry.read_text()) if registry.exists() else {}
    table.setdefault("default", {})["inventoryIcons"] = {
        "path": SHEET, "width": FRAME, "height": FRAME, "numFrames": len(ITEMS),
        "sheetContentWidth": size[0], "sheetContentHeight": size[1],
    }
    write_json(registry, table)


def _record(item):
    record = {"frame": ITEMS.index(item) + 1, "name": text_key(item, "Name"),
              "description": text_key(item, "Description"), "pickup": text_key(item, "OnPickup")}
    rules = [{"with": other, "create": made}
             for pair, made in RECIPES.items() if item in pair for other in pair if other != item]
    if rules:
        record["combine"] = rules
    if item in EXAMINED:
        record["examine"] = [{"file": f"{item}.png", "width": EXAMINED_SIDE, "height": EXAMINED_SIDE}]
    return record


def build():
    run_in_blender("from items import icons; icons.main()")
    _write_icon_sheet()
    for item in EXAMINED:
        save_picture(Image.open(PORTRAITS / f"{item}.png"), CONTENT / "images/inventory/examine" / f"{item}.png",
                     (EXAMINED_SIDE, EXAMINED_SIDE))
    write_json(DATA / "inventory.dat", {"default": {item: _record(item) for item in ITEMS}})
