"""Lays every clue out on contact sheets in art/.work/clues/, to be looked at. The rooms draw their own copies."""
from PIL import Image, ImageOps

import answers
from clues import animals, bedroom, corridor, end_room, kitchen, main_room, motifs, pipe_room, stairs, wings
from paths import WORK

WORDED = (
    kitchen.pipe_note, kitchen.blue_note, kitchen.microwave_sticker, main_room.calendar, main_room.quotation,
    main_room.diary, main_room.tv_guide, main_room.phone_card, main_room.advert, corridor.safe_note, stairs.door_sign,
    bedroom.song_sheet, lambda language: bedroom.storybook(language, True), end_room.riddle, end_room.time_poster,
    wings.stock_list, wings.blueprint, wings.chalk_board, wings.valley_map,
)


def wordless():
    yield from (kitchen.apple_label(), main_room.tv_picture(), main_room.tv_level(7), corridor.clockwise_ring(),
                stairs.window_writing(), stairs.gauge_face(True), bedroom.radio_scale(), bedroom.storybook("en", False),
                pipe_room.abacus_outline(), pipe_room.scales_face("small"), pipe_room.pipe_chart(),
                wings.kiosk_figures(),
                corridor.book_spine(answers.MISSING_BOOK), bedroom.key_label(1))
    yield from map(main_room.wall_symbol, answers.WALL_SYMBOLS)
    yield from map(stairs.panel_face, ("co2", "o2", "rad"))
    yield from map(bedroom.crayon_drawing, (1, 2, 3))
    for side in ("left", "right"):
        yield from (bedroom.word_half(side), main_room.advert("en", side))


def contact_sheet(name, images, cell, columns):
    images = list(images)
    sheet = Image.new("RGB", (cell[0] * columns, cell[1] * -(-len(images) // columns)), "#66706c")
    for number, image in enumerate(images):
        image = ImageOps.contain(image, (cell[0] - 12, cell[1] - 12), Image.LANCZOS)
        sheet.paste(image, (number % columns * cell[0] + 6, number // columns * cell[1] + 6), image)
    (WORK / "clues").mkdir(parents=True, exist_ok=True)
    sheet.save(WORK / "clues" / f"{name}.png")


def build():
    contact_sheet("motifs", [*map(motifs.motif, motifs.MOTIFS), *map(animals.animal, animals.ANIMALS)], (160, 160), 9)
    contact_sheet("wordless", wordless(), (330, 260), 6)
    for language in ("en", "de"):
        contact_sheet(language, (drawing(language) for drawing in WORDED), (500, 340), 4)
