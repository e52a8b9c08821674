"""The screens between the start of the program and the first menu."""
from interface.front_end import marks
from interface.front_end.page import ROW_LEFT, ROW_RIGHT
from interface.theme import rgba


def splash(page, rolls_in=True):
    """The script rolls in an element named "eye", which takes twice as long as the still picture."""
    page.cover("back")
    page.image("eye" if rolls_in else "mark", marks.eye(), y=-22)
    page.image("mirrow", marks.maker(), y=36, visual={"alpha": 0 if rolls_in else 1})


def notice(page, icon_name, subject):
    page.backdrop()
    page.icon("icon", icon_name, y=-62, size=44, colour="mustard")
    page.label("titleText", f"FrontEnd_{subject}_Title", y=-10, size=22, font="title")
    page.label("captionText", f"FrontEnd_{subject}_Caption", y=34, width=300, colour="muted")


def watermark(page):
    notice(page, "info", "Watermark")


def warning(page):
    notice(page, "warning", "Warning")


def tap_to_continue(page):
    page.backdrop()
    page.label("titleText", "FrontEnd_Title", y=-24, size=40, font="title")
    page.label("tapAnywhere", "FrontEnd_TapToContinue_Prompt", y=40, font="textMedium", colour="mustard")


def played_before(page):
    notice(page, "question", "PlayedBefore")
    page.text_button("no", "FrontEnd_PlayedBefore_No", -80, 90, 148)
    page.text_button("yes", "FrontEnd_PlayedBefore_Yes", 80, 90, 148, style="primary")


def brightness_controls(page):
    steps = 9
    width = (ROW_RIGHT - ROW_LEFT) / steps
    for step in range(steps):
        shade = [channel * (0.06 + 0.94 * (step / (steps - 1)) ** 1.6) for channel in rgba("cream")[:3]]
        page.rectangle("shade", width - 3, 56, ROW_LEFT + (step + 0.5) * width, -50, shade, ignoredByTouch=True)
    page.label("advice", "FrontEnd_Display_Advice", y=0, size=11, colour="muted")
    page.slider_row("brightness", "FrontEnd_Display_Brightness", 56, "sun")


def brightness(page):
    page.frame("FrontEnd_Display_Brightness")
    brightness_controls(page)
    page.footer_button("accept", "FrontEnd_Brightness_Accept", 1, "check", "primary")
