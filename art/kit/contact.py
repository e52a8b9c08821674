"""Contact sheets: scenes put together from their files, as the game would show them."""
import json
import math

from PIL import Image, ImageDraw

from paths import CONTENT
from .layout import HEIGHT, HUD_CORNERS, SAFE, WIDTH, Rect, with_suffix


def _corners(area):
    return [2 * area.left + WIDTH, 2 * area.top + HEIGHT, 2 * area.right + WIDTH, 2 * area.bottom + HEIGHT]


def _load(directory, visual, language):
    path = (CONTENT if visual.get("isAbsolutePath") else directory) / visual["path"]
    for suffix in (f"-{language}@2x", "@2x"):
        if with_suffix(path, suffix).exists():
            return Image.open(with_suffix(path, suffix)).convert("RGBA").rotate(-visual.get("rotation", 0))
    return Image.new("RGBA", (48, 48), "magenta")


def compose(directory, records, shown, language, outlined):
    frame, areas = Image.new("RGBA", (2 * WIDTH, 2 * HEIGHT), "black"), []
    for record in records:
        visual = record["visual"]
        size = (visual.get("width", 0), visual.get("height", 0))
        if visual["type"] == "image":
            image = _load(directory, visual, language)
            size = (image.width / 2, image.height / 2)
        area = Rect.at(visual.get("x", 0), visual.get("y", 0), *size)
        if visual["type"] == "image" and (record in shown or visual.get("isAbsolutePath")):
            layer = Image.new("RGBA", frame.size)
            layer.paste(image, [round(edge) for edge in _corners(area)[:2]])
            frame.alpha_composite(layer)
        if area and area.width < WIDTH and not record.get("ignoredByTouch"):
            areas.append((record["name"], area))
    if outlined:
        pen = ImageDraw.Draw(frame)
        for area in (SAFE, *HUD_CORNERS):
            pen.rectangle(_corners(area), outline="#4080ff")
        for name, area in areas:
            pen.rectangle(_corners(area), outline="#60ff80")
            pen.text([edge + 3 for edge in _corners(area)[:2]], name, fill="#c0ffc0")
    return frame


def _tiles(alias, directory, options):
    records = [record for record in json.loads((directory / "scene.layout").read_text()) if "visual" in record]
    pictures = [record for record in records
                if record["visual"]["type"] == "image" and not record["visual"].get("isAbsolutePath")]
    views = [(alias, pictures[:1])]
    if options.states:
        views += [(f"{alias}: {record['name']}", [pictures[0], record]) for record in pictures[1:]]
    if len(pictures) > (2 if options.states else 1):
        views.append((f"{alias}: everything", pictures))
    for index, (caption, shown) in enumerate(views):
        yield caption, compose(directory, records, shown, options.language, index == 0 and not options.clean)


def write_sheet(scenes, options, path):
    """`scenes` maps aliases to their directories."""
    tiles = [tile for alias, directory in scenes.items() for tile in _tiles(alias, directory, options)]
    columns = math.ceil(math.sqrt(len(tiles) * 0.9))
    width = min(2 * WIDTH, 1995 // columns)
    height = width * HEIGHT // WIDTH
    sheet = Image.new("RGB", (columns * width, math.ceil(len(tiles) / columns) * height))
    for index, (caption, frame) in enumerate(tiles):
        corner = (index % columns * width, index // columns * height)
        sheet.paste(frame.resize((width - 2, height - 2), Image.LANCZOS), corner)
        ImageDraw.Draw(sheet).text((corner[0] + 4, corner[1] + 2), caption, fill="yellow")
    sheet.save(path, quality=90)
    print(f"sheet: {path}")
