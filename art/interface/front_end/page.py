"""A front-end screen: a header, a pane and a footer on a backdrop."""
from interface.layout import Layout
from interface.theme import rgba

WIDTH = 456
LEFT, RIGHT = -WIDTH / 2, WIDTH / 2
HEADER_Y, FOOTER_Y = -133, 136
PANE_HEIGHT, PANE_Y = 218, 3
FOOTER_BUTTON = (132, 28)
ROW_LEFT, ROW_RIGHT = LEFT + 28, RIGHT - 28
CLEAR = rgba("ink", 0)


class Page(Layout):
    """`picture` is a backdrop in the game's content. The engine's own layouts have none."""

    def __init__(self, folder, picture=None):
        super().__init__(folder)
        self.picture = picture

    def data(self, **items):
        return super().data(inFrontEnd=True, **items)

    def backdrop(self, name="back", **keys):
        if self.picture:
            return self.element(name, "image", {"path": self.picture, "isAbsolutePath": True}, **keys)
        glow = {"color1": rgba("panel"), "color2": rgba("ink"), "direction": "down"}
        return self.rectangle(name, 1200, 400, visual={"gradient": glow}, **keys)

    def text_at(self, name, text, left, y, width, **keys):
        return self.label(name, text, left + width / 2, y, width=width, align="left", **keys)

    def heading(self, text, **keys):
        return self.text_at("heading", text, LEFT + 2, HEADER_Y + 3, 340, size=22, font="title", **keys)

    def pane(self, **keys):
        return self.panel("pane", WIDTH, PANE_HEIGHT, y=PANE_Y, ignoredByTouch=True, **keys)

    def footer_button(self, name, text, side=-1, icon_name="back", style="glass", **keys):
        width, height = FOOTER_BUTTON
        return self.text_button(name, text, side * (WIDTH - width) / 2, FOOTER_Y, width, height, style, icon_name,
                                size=11, **keys)

    def frame(self, title, **keys):
        """The backdrop, a heading and an empty pane."""
        self.backdrop(**keys)
        self.heading(title, **keys)
        self.pane(**keys)

    def options_pane(self, title):
        """What a pane of the options needs when it is opened by itself. In the hub all of it is hidden."""
        self.frame(title, primaryOnly=True)
        self.footer_button("previous", "FrontEnd_Options_Title", primaryOnly=True)

    def ways_out(self):
        """The script shows the one that leads to where the player came from."""
        self.footer_button("previous", "FrontEnd_Back")
        self.footer_button("resume", "FrontEnd_Resume", icon_name="play", style="primary")

    def placeholder(self, name, width, height, x, y):
        return self.rectangle(name, width, height, x, y, alpha=0, ignoredByTouch=True)

    def rows(self, count, pitch=52):
        """Draws the rules between so many rows of the pane, and gives their heights."""
        pitch = min(pitch, (PANE_HEIGHT - 16) / count)
        heights = [PANE_Y + (row - (count - 1) / 2) * pitch for row in range(count)]
        for y in heights[1:]:
            self.rectangle("rule", ROW_RIGHT - ROW_LEFT, 0.6, y=y - pitch / 2, colour="line", ignoredByTouch=True)
        return heights

    def row_title(self, text, y, icon_name=None, note=None, width=190):
        left = ROW_LEFT
        if icon_name:
            self.icon("icon", icon_name, left + 10, y, 20, "mustard", ignoredByTouch=True)
            left += 32
        self.text_at("rowTitle", text, left, y - 7 if note else y, width, font="textMedium")
        if note:
            self.text_at("rowNote", note, left, y + 9, width, size=9.5, colour="muted")

    def slider_row(self, setting, text, y, icon_name=None):
        self.row_title(text, y, icon_name)
        self.placeholder(f"{setting}Slider", 200, 20, ROW_RIGHT - 100, y)

    def switch_row(self, option, text, y, icon_name=None, note=None):
        self.row_title(text, y, icon_name, note, width=320)
        self.placeholder(f"{option}Switch", 36, 20, ROW_RIGHT - 18, y)

    def text_field(self, name, prompt, y, width=240, **keys):
        look = {"width": width, "height": 30, "placeholder": prompt, "font": "textMedium", "fontSize": 14}
        return self.element(name, "textField", look, 0, y, **keys)

    def group(self, name, y=0, **keys):
        """Gives the keywords that put an element into it."""
        self.element(name, "group", {}, 0, y, **keys)
        return {"visual": {"group": name}}
