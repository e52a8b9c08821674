"""Writes a scene's layout file and the pictures that it names."""
from interface import drawing
from interface.theme import rgba
from paths import write_json


class Layout:
    """Collects element records in drawing order:

        with Layout(folder) as layout:
            layout.label("title", "Options_Title", y=-120, font="title", size=24)
            layout.icon_button("back", "back", screenEdges={"left": 4, "bottom": 4})

    x and y are offsets from the centre of the screen. Further keywords become keys of the record, and `visual` adds
    keys to its visual. Every method returns the record.
    """

    def __init__(self, folder):
        self.folder = folder
        self.records = []

    def __enter__(self):
        return self

    def __exit__(self, error_type, *_):
        if error_type is None:
            write_json(self.folder / "scene.layout", self.records)

    def save(self, stem, picture):
        """Writes a picture into the layout's folder and gives its file name."""
        picture.save(self.folder / f"{stem}.png")
        return f"{stem}.png"

    def element(self, name, kind, look, x=0, y=0, visual=None, **keys):
        place = {"x": round(x, 2), "y": round(y, 2)}
        self.records.append({"name": name, "visual": {"type": kind, **place, **look, **(visual or {})}, **keys})
        return self.records[-1]

    def data(self, **items):
        self.records.append({"name": "data", "items": items})
        return self.records[-1]

    def image(self, name, picture, x=0, y=0, stem=None, **keys):
        return self.element(name, "image", {"path": self.save(stem or name, picture)}, x, y, **keys)

    def icon(self, name, icon_name, x=0, y=0, size=24, colour="cream", **keys):
        picture = drawing.icon(icon_name, size, colour)
        return self.image(name, picture, x, y, stem=f"icon-{icon_name}-{colour}-{size}", **keys)

    def rectangle(self, name, width, height, x=0, y=0, colour="ink", alpha=1, **keys):
        look = {"width": width, "height": height, "fillColour": colour, "alpha": alpha}
        return self.element(name, "shape", look, x, y, **keys)

    def cover(self, name, colour="ink", alpha=1, **keys):
        """Fills the screen, whatever its shape."""
        return self.rectangle(name, 1200, 600, colour=colour, alpha=alpha, **keys)

    def panel(self, name, width, height, x=0, y=0, style="plain", radius=8, **keys):
        colours = drawing.STYLES[style]
        look = {"width": width, "height": height, "cornerRadius": radius,
                "fillColour": colours.face, "strokeColour": colours.edge, "strokeWidth": 1}
        return self.element(name, "shape", look, x, y, **keys)

    def label(self, name, text, x=0, y=0, size=13, font="text", colour="cream", width=None, align="center", **keys):
        """Touches pass through it. With a width the text wraps, and is aligned in a box centred on x."""
        look = {"text": text, "font": font, "fontSize": size, "textColour": colour, "align": align}
        if width:
            look["width"] = width
        return self.element(name, "label", look, x, y, **{"ignoredByTouch": True, **keys})

    def button(self, name, stem, default, pressed, x=0, y=0, look=None, **keys):
        pictures = {"default": self.save(stem, default), "over": self.save(f"{stem}-over", pressed),
                    "width": default.width, "height": default.height}
        return self.element(name, "button", {**pictures, **(look or {})}, x, y, **keys)

    def icon_button(self, name, icon_name, x=0, y=0, style="glass", size=drawing.ROUND_BUTTON, **keys):
        faces = [drawing.round_button(icon_name, state, size) for state in (style, "pressed")]
        return self.button(name, f"{icon_name}-{style}-{size}", *faces, x, y, **keys)

    def text_button(self, name, text, x=0, y=0, width=160, height=32, style="plain", icon_name=None, size=13, **keys):
        faces = [drawing.plate(width, height, state, icon_name=icon_name) for state in (style, "pressed")]
        look = {"text": text, "font": "textBold", "fontSize": size,
                "labelColor": {"default": drawing.STYLES[style].mark, "over": rgba("ink")}}
        return self.button(name, f"{icon_name or 'button'}-{style}-{width}x{height}", *faces, x, y, look, **keys)

    def toggle(self, name, stem, checked, unchecked, x=0, y=0, **keys):
        look = {"open": self.save(f"{stem}-on", checked), "closed": self.save(f"{stem}-off", unchecked)}
        return self.element(name, "toggleButton", look, x, y, width=checked.width, height=checked.height, **keys)

    def switch(self, name, x=0, y=0, **keys):
        return self.toggle(name, "switch", drawing.switch(True), drawing.switch(False), x, y, **keys)
