"""The workshop and its keypad."""

TEXTS = {
    "Description_Corridor2_RoomRight_Keypad_Granted": ("ACCESS GRANTED", "ZUTRITT GEWÄHRT"),
    "Description_Corridor2_RoomRight_Keypad_Welcome": ("WELCOME, WARDEN", "WILLKOMMEN"),
    "Description_Corridor2_RoomRight_Keypad_Denied": ("ACCESS DENIED", "KEIN ZUTRITT"),
    "Description_RightRoom_Badge": (
        "A flying saucer. Not a Civil Defence symbol that I know.",
        "Eine fliegende Untertasse. Kein mir bekanntes Zivilschutzzeichen."),
    "Description_RightRoom_Notice": ("I feel duly discouraged.", "Ich betrachte mich als beraten."),
    "Description_RightRoom_Locks": (
        "Four trial locks, worn bright by small fingers.", "Vier Probeschlösser, von kleinen Fingern blank gespielt."),
    "Description_RightRoom_Motto": ("The sign is in its place, too.", "Auch das Schild ist an seinem Platz."),
    "Description_RightRoom_Cabinet": (
        "Nineteen drawers of sorted screws, and one of doubts.",
        "Neunzehn Schubladen mit sortierten Schrauben und eine mit Zweifelsfällen."),
    "Description_RightRoom_Padlocks": (
        "Nine padlocks, locking nothing. My favourite kind.",
        "Neun Vorhängeschlösser, die nichts verschließen. Meine Lieblingssorte."),
    "Description_RightRoom_Drill": (
        "A drill. They were fond of those here.", "Eine Bohrmaschine. Für die ganz dicken Bretter."),
    "Description_RightRoom_Jars": (
        "Screws, sorted by a man with all the time in the world.",
        "Schrauben, sortiert von jemandem, der alle Zeit der Welt hatte."),
    "Description_RightRoom_Manuals": (
        "Manuals for every machine here, and a can of oil for each of them.",
        "Handbücher für jede Maschine hier, und eine Dose Öl für jede."),
    "Description_RightRoom_Failures": (
        "Locks that did not pass. Even his failures are filed.",
        "Schlösser, die nicht bestanden haben. Sogar seine Fehlschläge sind abgelegt."),
    "Description_RightRoom_Bin": (
        "Shavings of brass, swept up and kept. Nothing is thrown away down here.",
        "Messingspäne, zusammengefegt und aufbewahrt. Hier unten wird nichts weggeworfen."),
    "Description_RightRoom_Crayon": (
        "Apple trees, in crayon. The only thing here that he hung crooked.",
        "Apfelbäume in Wachsmalkreide. Das Einzige, was hier schief hängen darf."),
    "Description_RightRoom_Mug": ("He let his tea go cold. It has had time.", "Sein Tee ist kalt. Zeit genug war ja."),
    "Description_RightRoom_Cogs": (
        "Cogs, filed by hand. He was in no hurry.", "Zahnräder, von Hand gefeilt. Er hatte es nicht eilig."),
    "Description_RightRoom_Padlock": (
        "Rejected. It could be opened with a key.", "Ausgemustert. Es ließ sich mit einem Schlüssel öffnen."),
    "Description_RightRoom_Blueprint": (
        "A telephone kiosk, with two of its panes marked I and II.",
        "Eine Telefonzelle. Zwei ihrer Scheiben sind mit I und II markiert."),
    "Description_RightRoom_DeskDrawer": (
        "Nothing left in it but a label: \"Drawer\".", "Darin liegt nur noch ein Etikett: „Schublade“."),
}
