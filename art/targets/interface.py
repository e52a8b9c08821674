"""The fonts, the colours, the HUD and the inventory screen."""
from interface import hud, inventory, theme
from paths import DATA, LAYOUTS, RESOURCES, write_json
from targets.inventory import FRAME
from targets.tables import LANGUAGES


def build():
    write_json(DATA / "fonts.dat", {"default": theme.FONTS})
    write_json(DATA / "colours.dat", {name: theme.rgba(name) for name in theme.PALETTE})
    write_json(DATA / "languages.dat", [code for code, _ in LANGUAGES])
    write_json(DATA / "hud.dat", {"default": {"message": hud.MESSAGE}})
    hud.write_layout(RESOURCES / "adventure" / "scenes" / "hud")
    inventory.write_layout(LAYOUTS / "inventory", FRAME)
