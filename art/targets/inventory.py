"""Photographs the items, and writes their icon sheet, their larger pictures and inventory.dat.

Where an item's words differ in German, German play shows "-de" copies of the sheet and of its larger picture.
"""
import json

from PIL import Image

from catalogue import EXAMINED, ITEMS, PORTRAITS, RECIPES, text_key
from kit.command import run_in_blender
from kit.layout import save_picture, with_suffix
from paths import CONTENT, DATA, write_json

FRAME, COLUMNS, EXAMINED_SIDE = 64, 7, 192
SHEET = "imageSheets/inventoryIcons.png"


def _portrait(item, suffix):
    """The item's picture in a language: its German one where it has one."""
    german = PORTRAITS / f"{item}{suffix}.png"
    return Image.open(german if german.exists() else PORTRAITS / f"{item}.png")


def _write_icon_sheet(suffix):
    size = (COLUMNS * FRAME, -(-len(ITEMS) // COLUMNS) * FRAME)
    # The inventory shows one icon enlarged, so both files have twice the usual pixels.
    sheet = Image.new("RGBA", (size[0] * 4, size[1] * 4))
    for number, item in enumerate(ITEMS):
        icon = _portrait(item, suffix).resize((FRAME * 4, FRAME * 4), Image.LANCZOS)
        sheet.paste(icon, (number % COLUMNS * FRAME * 4, number // COLUMNS * FRAME * 4))
    save_picture(sheet, with_suffix(CONTENT / "images" / SHEET, suffix), (size[0] * 2, size[1] * 2))
    return size


def _write_icon_sheets():
    size = _write_icon_sheet("")
    if any((PORTRAITS / f"{item}-de.png").exists() for item in ITEMS):
        _write_icon_sheet("-de")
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
    _write_icon_sheets()
    for item in EXAMINED:
        for suffix in ("", "-de") if (PORTRAITS / f"{item}-de.png").exists() else ("",):
            save_picture(_portrait(item, suffix), CONTENT / "images/inventory/examine" / f"{item}{suffix}.png",
                         (EXAMINED_SIDE, EXAMINED_SIDE))
    write_json(DATA / "inventory.dat", {"default": {item: _record(item) for item in ITEMS}})
