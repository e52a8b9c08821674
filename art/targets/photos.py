"""The game's photo deck, the engine's filmstrip album, and what the sampler needs to use the camera."""
from interface import filmstrip, photo_deck
from paths import LAYOUTS, RESOURCES
from targets import sampler_items
from targets.tables import LANGUAGES
from text.photos import TEXTS


def build():
    photo_deck.write_layout(LAYOUTS / "photoDeck")
    filmstrip.write_layout(RESOURCES / "adventure" / "scenes" / "photoAlbum")
    for layouts in (LAYOUTS, sampler_items.CONTENT / "layouts"):
        filmstrip.write_overlays(layouts / "photoAlbum")
    for column, (code, _) in enumerate(LANGUAGES):
        texts = {key: text[column] for key, text in TEXTS.items() if not key.startswith("PhotoDeck_")}
        sampler_items.update_section(sampler_items.CONTENT / "text" / f"{code}.language", "default", texts)
