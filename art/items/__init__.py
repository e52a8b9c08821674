"""A model of every inventory item, life size: `items.wrench(at, turn)`. Each rests on `at` as it would on a table.

Long things lie along x. A docstring gives the size in centimetres and says so if the thing faces the viewer instead.
`art/build inventory` photographs them for their icons.
"""
from .household import (dial, fake_book, floppy_disk, glass_plate, jar, jar_glow, lexicon, magnifying_glass,
                        night_light, radio_slider, shower_curtain, sponge, vodka, wet_sponge)
from .keepsakes import (advert, advert_left, advert_right, alien, key, phone_box, poem, star_key, star_outline,
                        wooden_piece, wooden_pieces)
from .tools import crowbar, ladder, large_weight, pressure_gauge, screwdriver, small_weight, wrench
