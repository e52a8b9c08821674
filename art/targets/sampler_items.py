"""The items, the inventory and the conversations of the sampler, the small game that the engine's tests play."""
import json
import math

from interface import hud, inventory, inventory_bar
from interface.drawing import Picture, draw_plate, round_button
from interface.icons import draw_icon
from interface.theme import rgba
from paths import ART, write_json
from targets.tables import LANGUAGES
from text.interface import TEXTS

GAME = ART.parent / "tests" / "fixtures" / "sampler" / "game"
CONTENT = GAME / "content"
# The size that the bar has room for.
FRAME = 36
TURN_FRAMES, TURN_FRAME = 16, 72

# Id: icon, colour, and the rules of its record.
ITEMS = {
    "key": ("key", "mustard", {"name": "Item_Key_Name", "description": "Item_Key_Description"}),
    "bulb": ("bulb", "cream", {"combine": [{"with": "battery", "create": "lamp"}]}),
    "battery": ("flash", "mustard", {}),
    "lamp": ("sun", "mustard", {"split": ["bulb", "battery"]}),
    "pencil": ("pencil", "cream", {"combine": [{"with": "paper", "create": "pin"},
                                               {"with": "paper", "create": ["letter", "eraser"], "keep": "pencil"}]}),
    "paper": ("news", "cream", {"combine": [{"with": "pin", "create": "letter"}]}),
    "letter": ("mail", "cream", {"examine": [{"file": "letter.png", "width": 180, "height": 120}]}),
    "eraser": ("eraser", "muted", {}),
    "pin": ("pin", "rust", {}),
    "map": ("globe", "muted", {"examine": [{"file": "map.png", "width": 180, "height": 120, "canBeDragged": True}]}),
    "star": ("star", "mustard", {"pickupSound": "chime"}),
    "camera": ("camera", "cream", {}),
}

DIALOGUES = {
    "greeting": {"question": "Who goes there?", "face": "porter.png", "answers": ["A friend.", ["Nobody.", "No one."]]},
    "story": {"question": ["It was a dark night.", "The lamp had gone out."], "sentenceDelay": 1000,
              "face": "porter.png", "answers": ["Go on.", "I have heard this one.", "Goodbye."]},
    "riddle": {"questions": ["What has keys but no locks?", "What has a neck but no head?"], "answers": ["No idea."]},
    "farewell": {"question": ["Mind the step."]},
}


def strip(count, side, paint_frame):
    def paint(context):
        for frame in range(count):
            context.save()
            context.translate((frame + 0.5) * side, side / 2)
            paint_frame(context, frame)
            context.restore()
    return Picture(count * side, side, paint)


def paint_item(context, frame):
    icon, colour, _ = list(ITEMS.values())[frame]
    draw_icon(context, icon, 0, 0, FRAME * 0.75, rgba(colour))


def paint_turning_star(context, frame):
    context.rotate(frame / TURN_FRAMES * math.tau / 5)
    draw_icon(context, "star", 0, 0, TURN_FRAME * 0.9, rgba("mustard"))


def close_up(icon):
    def paint(context):
        draw_plate(context, 0, 0, 180, 120, 4, "pressed")
        draw_icon(context, icon, 90, 60, 80, rgba("teal"))
    return Picture(180, 120, paint)


def write_sheet(name, picture):
    picture.save(CONTENT / "images" / f"{name}.png")
    side = picture.height
    return {"path": f"{name}.png", "width": side, "height": side, "numFrames": picture.width // side,
            "sheetContentWidth": picture.width, "sheetContentHeight": picture.height}


def item_record(frame, item, rules):
    return {"frame": frame, "name": item.capitalize(), "description": f"An ordinary {item}.",
            "pickup": f"Took the {item}.", **rules}


def update_section(path, section, entries):
    table = json.loads(path.read_text()) if path.exists() else {}
    table.setdefault(section, {}).update(entries)
    write_json(path, table)


def build():
    sheets = {"inventoryIcons": strip(len(ITEMS), FRAME, paint_item),
              "inventory-star": strip(TURN_FRAMES, TURN_FRAME, paint_turning_star)}
    update_section(CONTENT / "data" / "imagesheets.dat", "default",
                   {name: write_sheet(name, picture) for name, picture in sheets.items()})
    items = {item: item_record(frame, item, rules) for frame, (item, (*_, rules)) in enumerate(ITEMS.items(), 1)}
    update_section(CONTENT / "data" / "inventory.dat", "default", items)
    update_section(GAME / "config", "inventory",
                   {**inventory_bar.SETTINGS, "combineItems": True, "showItemIconInPickupMessage": True,
                    "showAnimatedItemIconInCentreOfScreen": True})
    update_section(GAME / "config", "hud", {"dialogueFont": "text"})
    write_json(CONTENT / "data" / "hud.dat", {"default": {"message": hud.MESSAGE}})
    write_json(CONTENT / "data" / "dialogues.dat", DIALOGUES)
    for column, (code, _) in enumerate(LANGUAGES):
        texts = {key: text[column] for key, text in TEXTS.items() if key.startswith(("Hud_", "Inventory_"))}
        update_section(CONTENT / "text" / f"{code}.language", "default", texts)

    inventory.write_layout(CONTENT / "layouts" / "inventory", FRAME, with_split=True, with_extras=True)
    inventory_bar.write_pictures(CONTENT)
    round_button("people", "chosen", 55).save(CONTENT / "images" / "faces" / "porter.png")
    for item in ("letter", "map"):
        close_up(ITEMS[item][0]).save(CONTENT / "images" / "inventory" / "examine" / f"{item}.png")
