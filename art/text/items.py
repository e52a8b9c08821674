"""What the items are called and what Pim makes of them, and what the red glass shows in the diary."""
import answers
from catalogue import text_key

_NUMBER = answers.PHONE_NUMBER
_BEFORE_TEAR, _AFTER_TEAR = _NUMBER[:answers.PHONE_NUMBER_TORN_AFTER], _NUMBER[answers.PHONE_NUMBER_TORN_AFTER:]

# Each item has its name, its description and its pick-up text.
_ITEMS = {
    "wrench": (
        ("Spanner", "Schraubenschlüssel"),
        ("For large bolts. It says PENHALE, so the other Penhales would know.",
         "Für große Bolzen. Es steht PENHALE darauf, damit die anderen Penhales Bescheid wissen."),
        ("A spanner. I shall leave a receipt.", "Ein Schraubenschlüssel. Ich lasse eine Quittung da.")),
    "nightLight": (
        ("Night light", "Nachtlicht"),
        ("A child's toadstool lamp. It wants a socket and a dark corner. Seven watts, at a guess.",
         "Eine Fliegenpilzlampe für Kinder. Sie braucht Steckdose und dunkle Ecke. Sieben Watt, schätze ich."),
        ("A night light. Still warm.", "Ein Nachtlicht. Noch warm.")),
    "magnifyingGlass": (
        ("Magnifying glass", "Lupe"),
        ("For labels and other small print. I have always liked small print.",
         "Für Etiketten und anderes Kleingedrucktes. Ich mochte Kleingedrucktes schon immer."),
        ("A magnifying glass.", "Eine Lupe.")),
    "sponge": (
        ("Dry sponge", "Trockener Schwamm"),
        ("As dry as toast. It will clean nothing until I pour something on it.",
         "Trocken wie Zwieback. Er putzt erst, wenn ich etwas daraufgieße."),
        ("A sponge, bone dry.", "Ein Schwamm, knochentrocken.")),
    "wetSponge": (
        ("Wet sponge", "Nasser Schwamm"),
        ("Soaked in vodka. It would take the grease off a window, and possibly the glass.",
         "Mit Wodka getränkt. Damit bekäme man das Fett von einem Fenster, und womöglich das Glas."),
        ("The sponge has had a drink.", "Der Schwamm hat einen sitzen.")),
    "smallWeight": (
        ("Small weight", "Kleines Gewicht"),
        ("Brass, marked CO2. It doesn't say what it weighs. It had one job.",
         "Messing, mit CO2 beschriftet. Was es wiegt, steht nicht darauf. Dabei war das seine einzige Aufgabe."),
        ("A small weight.", "Ein kleines Gewicht.")),
    "largeWeight": (
        ("Large weight", "Großes Gewicht"),
        ("Iron, marked CO2. Whatever it weighs, it weighs it on purpose.",
         "Eisen, mit CO2 beschriftet. Was es auch wiegt, es wiegt es mit Absicht."),
        ("A large weight. So much for that pocket.", "Ein großes Gewicht. Das war's mit dieser Tasche.")),
    "screwdriver": (
        ("Screwdriver", "Schraubenzieher"),
        ("For slotted screws. It has also stirred a good deal of tea.",
         "Für Schlitzschrauben. Er hat auch schon viel Tee umgerührt."),
        ("A screwdriver.", "Ein Schraubenzieher.")),
    "jar": (
        ("Empty jar", "Leeres Einmachglas"),
        ("It held apple jelly once. The lid still seals, so it would hold worse.",
         "Früher war Apfelgelee darin. Der Deckel hält dicht, es ginge also auch Schlimmeres."),
        ("An empty jar.", "Ein leeres Einmachglas.")),
    "jarGlow": (
        ("Glowing jar", "Leuchtendes Glas"),
        ("Bright enough to light a room, and it needs no socket. Unmetered, too.",
         "Hell genug für einen Raum, ganz ohne Steckdose. Und am Zähler vorbei."),
        ("A jar of light. I shall carry it at arm's length.", "Ein Glas voll Licht. Ich trage es am langen Arm.")),
    "pressureGauge": (
        ("Pressure gauge", "Manometer"),
        ("Two needles, marked O2, and a thread to fit a tank. At last, something to read.",
         "Zwei Zeiger, die Aufschrift O2 und ein Gewinde für einen Tank. Endlich etwas zum Ablesen."),
        ("A gauge. Very nearly a meter.", "Ein Manometer. Beinahe ein Zähler.")),
    "crowbar": (
        ("Crowbar", "Brecheisen"),
        ("For lids that have made up their minds.", "Für Deckel, die sich festgelegt haben."),
        ("A crowbar. Every child should have one.", "Ein Brecheisen. Sollte jedes Kind haben.")),
    "ladder": (
        ("Ladder", "Leiter"),
        ("Tall enough for one storey. I have been on the course.",
         "Reicht für ein Stockwerk. Ich habe den Lehrgang besucht."),
        ("The bolts give. I now have a ladder about my person.",
         "Die Bolzen geben nach. Ich führe nun eine Leiter mit.")),
    "advertLeft": (
        ("Advert, left half", "Anzeige, linke Hälfte"),
        (f"Something about a drawer, and a telephone number that gets as far as {_BEFORE_TEAR}. The rest is torn off.",
         f"Etwas über eine Schublade, und eine Telefonnummer, die bis {_BEFORE_TEAR} kommt. Der Rest ist abgerissen."),
        ("The left half of an advert.", "Die linke Hälfte einer Anzeige.")),
    "advertRight": (
        ("Advert, right half", "Anzeige, rechte Hälfte"),
        (f"Something is stuck, and a number ends in {_AFTER_TEAR}. The torn edge would fit another.",
         f"Etwas klemmt, und eine Nummer endet auf {_AFTER_TEAR}. Die Risskante würde an eine andere passen."),
        ("The right half of an advert.", "Die rechte Hälfte einer Anzeige.")),
    "advert": (
        ("Advert", "Anzeige"),
        (f"\"Drawer stuck? Penhale Bros. open it by telephone. Ring {_NUMBER}.\"",
         f"„Lade klemmt? Gebr. Penhale öffnen per Telefon. Wählen Sie {_NUMBER}.“"),
        ("The halves fit.", "Die Hälften passen.")),
    "glassPlate": (
        ("Red glass plate", "Rote Glasplatte"),
        ("Red ink vanishes under it. Laid on a page, it would show what has been scribbled out.",
         "Rote Tinte verschwindet darunter. Auf einer Buchseite zeigt sie, was überkritzelt wurde."),
        ("A plate of red glass.", "Eine Platte aus rotem Glas.")),
    "phoneBox": (
        ("Toy telephone box", "Spielzeug-Telefonzelle"),
        ("Tin, with something scratched in each of its eight panes. It needs a strong lamp behind it.",
         "Aus Blech. In jede der acht Scheiben ist etwas geritzt. Es fehlt eine starke Lampe dahinter."),
        ("A very small telephone box.", "Eine sehr kleine Telefonzelle.")),
    "key": (
        ("Pantry key", "Speisekammerschlüssel"),
        ("There is a carrot on the tag. I take it there is one on the door.",
         "Auf dem Anhänger ist eine Möhre. Auf der Tür vermutlich auch."),
        ("A key, with a carrot on its tag.", "Ein Schlüssel mit einer Möhre auf dem Anhänger.")),
    "poem": (
        ("Torn page", "Herausgerissene Seite"),
        ("The second half of a rhyme about animals. It belongs in a child's book.",
         "Die zweite Hälfte eines Tiergedichts. Sie gehört in ein Kinderbuch."),
        ("A page from a storybook, lightly done.", "Eine Seite aus einem Bilderbuch, halb gar.")),
    "alien": (
        ("Toy spaceman", "Spielzeug-Marsmännchen"),
        ("Three eyes and a pilot's suit. He looks as if he forgot where he parked.",
         "Drei Augen und ein Pilotenanzug. Er sieht aus, als wüsste er nicht mehr, wo er geparkt hat."),
        ("A small green pilot.", "Ein kleiner grüner Pilot.")),
    "fakeBook": (
        ("False book", "Buchattrappe"),
        ("Volume P of a lexicon. It is made of wood and has a brass pin, like few reference works.",
         "Band P eines Lexikons. Aus Holz und mit Messingstift, wie nur wenige Nachschlagewerke."),
        ("A book that doesn't open.", "Ein Buch, das nicht aufgeht.")),
    "vodka": (
        ("Vodka", "Wodka"),
        ("Home-made, and the only wet thing down here. Not for drinking on duty, but it might clean something.",
         "Selbst gebrannt und das einzig Nasse hier unten. Nichts für den Dienst, aber vielleicht zum Putzen."),
        ("Vodka. For cleaning purposes.", "Wodka. Zu Reinigungszwecken.")),
    "floppyDisk": (
        ("Floppy disk", "Diskette"),
        ("Labelled OVERRIDE, with a drawing of a radio mast.", "Mit der Aufschrift OVERRIDE und einem Funkmast."),
        ("A floppy disk. It really is.", "Eine Diskette. Eine von den biegsamen.")),
    "dial": (
        ("Television dial", "Fernsehregler"),
        ("The contrast knob. Confiscating it was presumably easier than arguing.",
         "Der Kontrastregler. Ihn zu beschlagnahmen war wohl einfacher, als zu streiten."),
        ("A dial from a television.", "Ein Regler von einem Fernseher.")),
    "starKey": (
        ("Star key", "Sternschlüssel"),
        ("Five points. There can't be many keyholes it would suit.",
         "Fünf Zacken. Viele passende Schlüssellöcher kann es nicht geben."),
        ("A key in the shape of a star.", "Ein Schlüssel in Sternform.")),
    **{f"woodenPiece{number}": (
        (f"Wooden point no. {number}", f"Holzzacke Nr. {number}"),
        ("One point of a five-pointed star, inlaid with apple pips, cut to fit a lid.",
         "Eine Zacke eines fünfzackigen Sterns, mit Apfelkernen eingelegt und für einen Deckel zugeschnitten."),
        ("One point of a wooden star.", "Eine Zacke eines Holzsterns.")) for number in range(1, 6)},
    "woodenPieces": (
        ("Wooden star", "Holzstern"),
        ("All five points. They were cut to fit a lid.", "Alle fünf Zacken. Sie gehören in einen Deckel."),
        ("A whole wooden star.", "Ein ganzer Holzstern.")),
    "showerCurtain": (
        ("Shower curtain", "Duschvorhang"),
        ("Half of one, at any rate.", "Jedenfalls ein halber."),
        ("A shower curtain.", "Ein Duschvorhang.")),
    "radioSlider": (
        ("Tuning slider", "Senderschieber"),
        ("A radio has only one station without it.", "Ohne ihn hat ein Radio nur einen Sender."),
        ("The slider from a radio.", "Der Schieber eines Radios.")),
}

SYMBOL_NAMES = {
    "peak": ("the mountain", "dem Berg"), "sun": ("the sun", "der Sonne"), "flag": ("the flag", "der Fahne"),
    "waves": ("the waves", "den Wellen"), "eye": ("the eye", "dem Auge"), "anchor": ("the anchor", "dem Anker"),
}

TEXTS = {
    **{text_key(item, kind): text
       for item, texts in _ITEMS.items() for kind, text in zip(("Name", "Description", "OnPickup"), texts)},
    **{answers.diary_key(symbol): (f"Beside {SYMBOL_NAMES[symbol][0]}, under the scribble: the letter {letter}.",
                                   f"Neben {SYMBOL_NAMES[symbol][1]}, unter dem Gekritzel: der Buchstabe {letter}.")
       for symbol, letter in answers.DIARY_LETTERS.items()},
}
