"""The names of the radio's stations and the titles of their tracks."""
from answers import GRID_SQUARE

STATIONS = {
    "Static": ("Static", "Rauschen"),
    "Soundtrack": ("Valley Evening Service", "Abendprogramm für das Tal"),
    "Classic": ("The Tea Dance", "Tanztee"),
    "News": ("County News", "Kreisnachrichten"),
    "Coordinates": ("Warden's Transmitter", "Sender des Schutzraumwarts"),
    "TibFM": ("Tib FM", "Tib FM"),
}

TRACKS = {
    "Static": ("Nothing at all", "Gar nichts"),
    "DistantVoices": ("Distant Voices", "Ferne Stimmen"),
    "Emptiness": ("Emptiness", "Leere"),
    "PimsGuitar": ("Pim's Guitar", "Pims Gitarre"),
    "PimsTheme": ("Pim's Theme", "Pims Thema"),
    "PimsPiano": ("Pim's Piano", "Pims Klavier"),
    "NeverAgain": ("Never Again", "Nie wieder"),
    "Piani": ("Piani", "Piani"),
    "Strings": ("Strings", "Streicher"),
    "TorturedSouls": ("Tortured Souls", "Geplagte Seelen"),
    "Remaining": ("Remaining", "Bleiben"),
    "Pieces": ("Pieces", "Stücke"),
    "Steps": ("Steps", "Stufen"),
    "RadioSignal": ("Radio Signal", "Funksignal"),
    "Hollowmere": ("Hollowmere", "Hollowmere"),
    "BuriedTreasure": ("Buried Treasure", "Vergrabener Schatz"),
    "OtherWoman": ("The Other Woman", "Die Andere"),
    "Hypocrisy": ("Hypocrisy", "Heuchelei"),
    "StandingCharge": ("Standing Charge", "Grundgebühr"),
    "NightRate": ("Night Rate", "Nachttarif"),
    "EstimatedReading": ("Estimated Reading", "Geschätzter Zählerstand"),
    "RubberBoots": ("Rubber Boots", "Gummistiefel"),
    "LastBusHome": ("Last Bus Home", "Der letzte Bus"),
    "FortyFeet": ("Forty Feet", "Zwölf Meter"),
    "PilotLight": ("Pilot Light", "Zündflamme"),
    "Reservoir": ("Anglers complain about Hollowmere", "Angler beklagen sich über Hollowmere"),
    "Show": ("Mystery apples win again", "Rätselhafte Äpfel siegen erneut"),
    "Weather": ("The weather: dry, then bright", "Das Wetter: trocken, später heiter"),
    "Square": (f"Grid square {GRID_SQUARE}", f"Planquadrat {GRID_SQUARE}"),
}

TEXTS = {
    **{f"Radio_Station_{name}": texts for name, texts in STATIONS.items()},
    **{f"Radio_Track_{name}": texts for name, texts in TRACKS.items()},
}
