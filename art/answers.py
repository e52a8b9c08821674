"""Every answer in the game, written once. The clues, the scenes' data records and the last hints are made from these.

Positions count from 1, as the room scripts count them. docs/puzzles.md says how a player arrives at each answer.
`SCENE_DATA`, at the end, holds the answers in the form of each scene's data record.
"""

# Padlock: four pipes on a grid of (column, row), each listed from slot 1. A slider starts in its pipe's last slot.
PADLOCK_PIPES = (
    ((1, 0), (0, 0), (0, 1), (0, 2), (0, 3)),
    ((2, 0), (2, 1), (1, 1), (1, 2), (1, 3)),
    ((3, 0), (3, 1), (3, 2), (2, 2), (2, 3), (3, 3)),
    ((5, 0), (4, 0), (4, 1), (5, 1), (5, 2), (4, 2), (4, 3), (5, 3)),
)
PADLOCK = [2, 4, 3, 4]
PADLOCK_PITCH = 46
# The layout key `slots` of each slider: offsets from the centre of the screen, set low to leave room for a shackle.
PADLOCK_SLOTS = [
    [[(column - 2.5) * PADLOCK_PITCH, (row - 1) * PADLOCK_PITCH] for column, row in pipe] for pipe in PADLOCK_PIPES
]

# Shapes. The two products and two differences are also constants of the shape puzzle's script.
SHAPES = {"circle": -3, "diamond": 2, "square": -1, "triangle": 7}
SHAPE_SLOT_VALUES = [3, -1, 2, -7, 7, -3, 4]
SHAPE_START = {"circle": 8, "diamond": 9, "square": 11, "triangle": 14}
SHAPE_EQUATIONS = [
    (left, sign, right, result)
    for left, right in (("circle", "diamond"), ("square", "triangle"))
    for sign, result in (("×", SHAPES[left] * SHAPES[right]), ("−", SHAPES[left] - SHAPES[right]))
]

# Password: the initials of the saying. The terminal takes either language's.
SAYING = {"en": "Patience Is Planting Pears In November", "de": "Beharrlichkeit Lässt Unsere Mühe Erblühen"}
PASSWORDS = {language: "".join(word[0] for word in saying.split()) for language, saying in SAYING.items()}

# Row lock: the beads on the left of each abacus row, from the top. A row of value v lights 5 - v squares at its left
# end (squares count from the right), and v + 6 shows the same picture.
ABACUS = [2, 5, 1, 0, 4]

# Bathroom keys: eight white keys, middle C to the C above. The tune is in key numbers; every key it uses must be down.
PIANO_KEYS = 8
TUNE = [5, 3, 5, 8, 5, 3, 2, 3]

# Safe: bulbs and dial positions are hours on a clock face. Entering the red one first does no harm.
SAFE_RED = 7
SAFE = [9, 11, 2, 5]

# Date: Wenna's eighteenth birthday.
CALENDAR_YEAR = 1979
BIRTHDAY_MONTH, BIRTHDAY_DAY, BIRTHDAY_YEAR = 10, 23, 1988
DATE = f"{BIRTHDAY_MONTH:02}-{BIRTHDAY_DAY:02}-{BIRTHDAY_YEAR % 100:02}"

# Letter rings: ten letters clockwise from straight up, 36 degrees apart, so none is due left. Ring 1 is the outermost.
RING_LETTERS = "ABEKNRSTUW"
RING_WORD = "KERN"

# Telephone: the advert's number, and the request line on the card beside the telephone.
PHONE_NUMBER = "47295"
PHONE_NUMBER_TORN_AFTER = 2
RADIO_PHONE_NUMBER = "3681"

# Microwave: the pantry's stock as (category or None, English, German, count).
STOCK = (
    ("FISH", "Sardines", "Sardinen", 23),
    ("BEVERAGES", "Tea", "Tee", 40),
    ("POULTRY", "Chicken", "Huhn", 14),
    (None, "Candles", "Kerzen", 30),
    ("VEGETABLES", "Carrots", "Möhren", 12),
    ("FISH", "Herring", "Hering", 8),
    ("POULTRY", "Turkey", "Truthahn", 3),
    (None, "Soap", "Seife", 9),
    ("BEVERAGES", "Cocoa", "Kakao", 6),
    ("VEGETABLES", "Peas", "Erbsen", 13),
)
MICROWAVE_MOTIFS = {"POULTRY": "hen", "FISH": "fish", "BEVERAGES": "cup", "VEGETABLES": "carrot"}
MICROWAVE = {mode: sum(count for category, *_, count in STOCK if category == mode) for mode in MICROWAVE_MOTIFS}

# Animal box: the levers from the left, and the order in which the poem names them.
ANIMAL_LEVERS = ("fox", "fish", "owl", "hedgehog", "hare", "snail")
ANIMAL_ORDER = ("hare", "owl", "snail", "fox", "hedgehog")

# Keypad: nine keys and nine lights, both three by three, numbered in reading order.
KEYPAD = [7, 2, 6, 1, 9]

# Globe: the diary's symbols in reading order with their letters, and the symbol on each wall, left wheel first.
DIARY_LETTERS = {"peak": "K", "sun": "R", "flag": "A", "waves": "M", "eye": "S", "anchor": "E"}
WALL_SYMBOLS = {"mainRoom": "anchor", "stairs": "sun", "leftWing": "waves"}
GLOBE_LETTERS = sorted(DIARY_LETTERS.values())
GLOBE_WORD = "".join(DIARY_LETTERS[symbol] for symbol in WALL_SYMBOLS.values())
# Where the diary's close-up shows each symbol, from the centre of the screen.
DIARY_OFFSETS = dict(zip(DIARY_LETTERS, ((-150, -62), (-60, 2), (-150, 68), (64, -62), (152, 2), (64, 68))))

# Radio: each station's band and place on the dial from 0 to 1, as the radio object has them, and the printed scales.
RADIO_STATIONS = {
    "soundtrack": ("am", 0.74),
    "classic": ("am", 0.1),
    "news": ("fm", 0.2),
    "coordinates": ("fm", 0.37),
    "tibFM": ("fm", 0.84),
}
RADIO_SCALES = {"am": (600, 1600), "fm": (88, 108)}
FREQUENCY = round(88 + 20 * RADIO_STATIONS["coordinates"][1], 1)

# Override: the station reads out a square, columns lettered from the left and rows numbered from the top.
GRID_SQUARE = "D3"
MAP_PLACES = (
    ("Polgarth", "Penmoor", "Poltarn", "Penwick", "Polbray"),
    ("Penhallow", "Polmenna", "Penrudd", "Polcarne", "Penlarn"),
    ("Polventon", "Penskey", "Polridden", "Pendarrow", "Poltessa"),
    ("Penvose", "Polwick", "Pengarth", "Poldew", "Penmarrow"),
)
OVERRIDE_CODE = MAP_PLACES[int(GRID_SQUARE[1]) - 1]["ABCDE".index(GRID_SQUARE[0])].upper()

# Brothers: twelve stones a wall, four by three in reading order; 1 is pressed in.
BROTHER_BOTTOM = [1, 0, 0, 1, 0, 1, 1, 0, 1, 0, 0, 0]
BROTHER_TOP = [0, 1, 0, 1, 0, 1, 0, 0, 1, 0, 1, 1]

# Clocks: the poster's hours, and the apple's four ports, clock 1 first. The hours are also constants of the script.
WORLD_HOURS = {"Denver": 5, "Lima": 7, "Oslo": 1, "Nairobi": 3, "Baku": 4, "Dhaka": 6, "Perth": 8, "Sydney": 10}
APPLE_PORTS = ("Nairobi", "Lima", "Sydney", "Denver")
CLOCK_HOURS = [WORLD_HOURS[port] for port in APPLE_PORTS]

# Television: the dials in order. Each starts at 1.
TELEVISION = {"channel": 7, "volume": 4, "brightness": 9, "contrast": 3}
MISSING_DIAL = 4

# Bookcase: the letter on each spine from the left, and the word that the television's picture stands for.
BOOK_LETTERS = "FLAPSET"
MISSING_BOOK = 4
BOOK_WORDS = {"en": "APPLE", "de": "APFEL"}

# Radiation box: nine positions on every panel. Stepped dials cannot pass each other, so each starts on its own side.
PANEL_POSITIONS = 9
CO2_ROTATIONS = [-60 + 15 * step for step in range(PANEL_POSITIONS)]
# The levers hang handle up and are turned by the bearing from the finger on the handle to the pivot, so a lever's
# picture stands half a turn from the mark its handle points at, and no scale runs across straight up.
CO2_LEVER_ROTATIONS = [180 + angle for angle in CO2_ROTATIONS]
DIAL_ROTATIONS = [-120 + 30 * step for step in range(PANEL_POSITIONS)]
# CO2: the scales point at a letter, and that letter's pipe ends at a figure.
SCALES_LETTERS = "ABCDEF"
SCALES_READINGS = {"small": "B", "large": "D", "both": "F"}
PIPE_ENDS = {"A": 4, "B": 7, "C": 9, "D": 2, "E": 5, "F": 3}
CO2 = [PIPE_ENDS[SCALES_READINGS["large"]], PIPE_ENDS[SCALES_READINGS["small"]]]
# O2: gauge and panel are both marked 10 to 90, so position p reads 10 p.
O2 = {"red": 7, "blue": 4}
# Radiation: the figures in the kiosk's eight panes, two by four so that they cannot pass for the keypad, and the
# (row, column) that the blueprint marks for dials I and II.
KIOSK_FIGURES = ((4, 9), (7, 8), (3, 6), (2, 5))
BLUEPRINT_PANES = ((3, 1), (2, 2))
RADIATION = [KIOSK_FIGURES[row - 1][column - 1] for row, column in BLUEPRINT_PANES]

_CO2_PANEL = {"rotations": CO2_LEVER_ROTATIONS, "initialValues": [1, 9]}
_O2_PANEL = {"rotations": DIAL_ROTATIONS, "initialValues": {"red": 9, "blue": 1}}
_RADIATION_PANEL = {"rotations": DIAL_ROTATIONS, "initialValues": [1, 9]}
_BROTHERS = {"bottomFloorValues": BROTHER_BOTTOM, "topFloorValues": BROTHER_TOP}


def _places(wanted, among):
    return [among.index(entry) + 1 for entry in wanted]


def diary_key(symbol):
    """The language key of what the glass plate shows over a symbol."""
    return f"Description_MainRoom_Diary_{symbol.capitalize()}"


# By alias. A scene adds the keys that depend on its picture: the terminal its `textFieldPositions`, `textSpeed` and
# `useShader`, the telephone its `lockRotation` and `resetTime`, the bookcase its `doorAnimation`.
SCENE_DATA = {
    "mainRoomComputerScreen": {
        "requiredPasswords": list(PASSWORDS.values()),
        "requiredCode": OVERRIDE_CODE,
        "requiredDate": DATE,
    },
    "mainRoomComputerDiary": {
        "symbolMessageTime": 3500,
        "symbolArea": {"x": 48, "y": 36},
        "symbolPositions": {
            diary_key(symbol): {"x": x, "y": y}
            for symbol, (x, y) in DIARY_OFFSETS.items()
        },
    },
    "mainRoomPhoneDial": {"requiredNumber": PHONE_NUMBER, "radioNumber": RADIO_PHONE_NUMBER},
    "mainRoomTV": {"requiredSequence": list(TELEVISION.values())},
    "kitchenMicrowaveButtons": {"requiredValues": MICROWAVE, "maxCountLength": 4},
    "stairsRadBox": {"co2": _CO2_PANEL, "o2": _O2_PANEL, "rad": _RADIATION_PANEL},
    "stairsRadBoxCO2": {**_CO2_PANEL, "requiredValues": CO2},
    "stairsRadBoxO2": {**_O2_PANEL, "requiredValues": O2},
    "stairsRadBoxRad": {**_RADIATION_PANEL, "requiredValues": RADIATION},
    "corridor1BedroomLock": {"requiredSequence": [[5 - beads, 11 - beads] for beads in ABACUS]},
    "corridor1Bookcase": {
        "requiredSequence": _places(BOOK_WORDS["en"], BOOK_LETTERS),
        "requiredSequenceDE": _places(BOOK_WORDS["de"], BOOK_LETTERS),
        "missingBook": MISSING_BOOK,
    },
    "corridor1SafeDial": {"requiredSequence": SAFE},
    "bathroomNotes": {"requiredSequence": [key in TUNE for key in range(1, PIANO_KEYS + 1)]},
    "bedroomAnimalBox": {"requiredCode": _places(ANIMAL_ORDER, ANIMAL_LEVERS)},
    "bedroomTopBunkLetterPuzzle": {"requiredSequence": list(RING_WORD), "fadeTime": 900},
    "endRoom": _BROTHERS,
    "endRoomBottomFloor": _BROTHERS,
    "endRoomTopFloor": _BROTHERS,
    "endRoomBottomFloorPuzzle": _BROTHERS,
    "endRoomTopFloorPuzzle": _BROTHERS,
    "corridor2HatchDoorPadlock": {"requiredSequence": PADLOCK, "slideTime": 250},
    "corridor2MidPipeRoomAbacus": {"initialValues": ABACUS},
    "corridor2LeftGlobeLock": {"letters": GLOBE_LETTERS, "requiredSequence": _places(GLOBE_WORD, GLOBE_LETTERS)},
    "corridor2LeftShip": {"lightSequence": KEYPAD, "lightTime": 1000},
    "corridor2RightShapePuzzle": {
        "slotValues": SHAPE_SLOT_VALUES,
        "initialPositions": SHAPE_START,
        "movementTime": 140,
        "glowTime": 250,
    },
    "warRoom": {"spinAnimation": {"spins": 4, "time": 2000}},
    "warRoomClocksClock": {"requiredSequence": [{"hour": hour, "minute": 12} for hour in CLOCK_HOURS]},
    "corridor2RightRoomKeypad": {"requiredSequence": KEYPAD},
}
