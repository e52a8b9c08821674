"""The shelter's palette and typefaces, under the names that layouts and scripts use."""

PALETTE = {
    "ink": "12191b",
    "panel": "1c282b",
    "line": "3a4c4f",
    "cream": "efe6d0",
    "muted": "a3ada6",
    "mustard": "e0a63a",
    "teal": "3f8f88",
    "rust": "b8482e",
    "black": "000000",
    "white": "ffffff",
}

FONTS = {
    "title": "LeagueSpartan-Bold.otf",
    "heading": "LeagueSpartan-Medium.otf",
    "impact": "LeagueSpartan-Bold.otf",
    "text": "Inter-Regular.otf",
    "textMedium": "Inter-Medium.otf",
    "frontEnd": "Inter-Medium.otf",
    "textBold": "Inter-SemiBold.otf",
    "textItalic": "Inter-Italic.otf",
    "typewriter": "Courier Prime.otf",
    "terminal": "Glass_TTY_VT220.ttf",
    "photo": "YuseiMagic-Regular.ttf",
    "photoTime": "Glass_TTY_VT220.ttf",
    "digits": "DSEG7Classic-Bold.ttf",
}

# A line of Inter is this many times its size high.
LINE_HEIGHT = 1.21


def rgba(colour, alpha=1):
    """Red, green, blue and alpha from 0 to 1, of a name in the palette."""
    return [round(channel / 255, 4) for channel in bytes.fromhex(PALETTE[colour])] + [alpha]
