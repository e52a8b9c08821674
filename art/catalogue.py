"""The inventory's items, in the order of their icons, and what they make together. Their texts are in text/items.py."""
from paths import WORK

PORTRAITS = WORK / "items"

ITEMS = (
    "wrench", "nightLight", "magnifyingGlass", "sponge", "wetSponge", "smallWeight", "largeWeight", "screwdriver",
    "jar", "jarGlow", "pressureGauge", "crowbar", "ladder", "advertLeft", "advertRight", "advert", "glassPlate",
    "phoneBox", "key", "poem", "alien", "fakeBook", "vodka", "floppyDisk", "dial", "starKey", "woodenPiece1",
    "woodenPiece2", "woodenPiece3", "woodenPiece4", "woodenPiece5",
    # The rooms accept these three, though nothing hands them out.
    "woodenPieces", "showerCurtain", "radioSlider",
)

RECIPES = {("advertLeft", "advertRight"): "advert", ("sponge", "vodka"): "wetSponge"}

# The items that have something on them to read, and so a larger picture.
EXAMINED = ("advertLeft", "advertRight", "advert", "poem", "pressureGauge", "floppyDisk", "key", "fakeBook")


def text_key(item, kind):
    return f"Item_{item[0].upper()}{item[1:]}_{kind}"
