"""The pages of puzzles, and the card with one puzzle's hints."""
from interface import drawing
from interface.front_end.page import CLEAR, FOOTER_Y, HEADER_Y, RIGHT, WIDTH

COLUMNS, ROWS = 4, 3
TILE, GAP = (106, 70), 7
TOP_ROW_Y = -77


def add_tile(page, index):
    width, height = TILE
    x = ((index - 1) % COLUMNS - (COLUMNS - 1) / 2) * (width + 10)
    y = TOP_ROW_Y + (index - 1) // COLUMNS * (height + GAP)
    member = page.group(f"hint{index}Group")
    page.panel("plate", width + 2, height + 2, x, y, radius=5, **member)
    page.icon("noPreview", "question", x, y, 28, "line", **member)
    page.element(f"hint{index}Preview", "shape", {"width": width, "height": height, "cornerRadius": 4}, x, y, **member)
    corner_x, corner_y = x + width / 2, y + height / 2
    page.image("progress", drawing.plate(34, 15, "glass", 8), corner_x - 20, corner_y - 10.5, **member)
    page.label(f"hint{index}Text", "", corner_x - 20, corner_y - 10.5, 8.5, "textBold", **member)
    page.rectangle("hint", width, height, x, y, CLEAR, index=index, **member)
    page.image(f"hint{index}Tick", drawing.round_button("check", "chosen", 28), corner_x - 14, y - height / 2 + 14,
               stem="tick", ignoredByTouch=True, **member)


def hints(page):
    page.data(pageSlideTime=450)
    page.backdrop()
    page.heading("FrontEnd_MainMenu_Hints")
    page.label("advice", "FrontEnd_Hints_Advice", RIGHT - 142, HEADER_Y + 2, 10.5, colour="muted", width=280,
               align="right")
    # A page that slides away is placed by its middle, which this keeps still however many tiles it has.
    page.rectangle("page", WIDTH + 8, 2 * (TILE[1] - TOP_ROW_Y), colour=CLEAR, ignoredByTouch=True,
                   **page.group("pageGroup"))
    for index in range(1, COLUMNS * ROWS + 1):
        add_tile(page, index)
    page.ways_out()
    page.icon_button("previousPage", "left", RIGHT - 111, FOOTER_Y)
    page.label("pageCountText", "", RIGHT - 63, FOOTER_Y, 12, "textMedium")
    page.icon_button("nextPage", "right", RIGHT - 15, FOOTER_Y)


def hints_popup(page):
    page.data(stepSlideTime=350)
    page.cover("back", "black", 0.8)
    member = page.group("stepGroup")
    page.panel("card", 384, 216, radius=10, **member)
    page.label("stepIndexText", "", y=-82, size=18, font="title", colour="mustard", **member)
    page.image("tick", drawing.round_button("check", "chosen", 30), 168, -84, **member)
    page.label("stepCaptionText", "", y=-34, size=14, width=336, **member)
    page.text_button("showSubstep", "FrontEnd_Hints_RevealSubstep", 0, 24, 170, 28, "glass", "key", size=11.5, **member)
    page.label("substepCaptionText", "", y=72, size=12.5, font="textMedium", colour="mustard", width=336, **member)
    page.icon_button("previousStep", "left", -215, size=42)
    page.icon_button("nextStep", "right", 215, size=42)
    page.text_button("close", "FrontEnd_Hints_Close", 0, FOOTER_Y, 132, 28, "glass", "close", size=11)
