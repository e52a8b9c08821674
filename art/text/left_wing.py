"""The left wing and the pantry."""

TEXTS = {
    "Description_PantryDoor_Locked": (
        "Locked. The one door they really meant to keep shut.",
        "Abgeschlossen. Die eine Tür, die wirklich zubleiben sollte."),
    "Description_Globe_Bottles": (
        "The rest are empty. It was a long emergency.", "Die übrigen sind leer. Es war ein langer Notstand."),
    "Description_AlienCraft": (
        "Two dustbin lids, nine lights and an empty seat. It will not start without its pilot.",
        "Zwei Mülleimerdeckel, neun Lichter, ein leerer Sitz. Ohne Pilot startet hier nichts."),
    "Description_LeftWing_Shelf": (
        "Travel guides. Well thumbed, considering.", "Reiseführer. Erstaunlich zerlesen."),
    "Description_LeftWing_Sky": (
        "The night sky, by someone who is not supposed to have seen it.",
        "Der Nachthimmel, gemalt von einer, die ihn nie gesehen haben dürfte."),
    "Description_LeftWing_Notice": ("A sensible rule.", "Eine vernünftige Regel."),
    "Description_LeftWing_MoonRock": (
        "Moon rock, by the label. It looks a lot like coal.", "Mondgestein, laut Aufschrift. Sieht sehr nach Kohle aus."),
    "Description_LeftWing_Chair": ("Within easy reach of the whole world.", "Die ganze Welt in Reichweite."),
    "Description_LeftWing_Symbol": (
        "Waves under a little globe. The last of three boxes is filled in.",
        "Wellen unter einem kleinen Globus. Das letzte von drei Kästchen ist ausgemalt."),
    "Description_LeftWing_Emblem": (
        "A little globe, over three wheels that turn at a touch.",
        "Ein kleiner Globus über drei Rädern, die sich leicht drehen lassen."),
    "Description_Pantry_BlueLight": (
        "A blue lamp, and a square mark in front of it. Something small is meant to stand here.",
        "Eine blaue Lampe, davor eine eckige Markierung. Hier soll etwas Kleines stehen."),
    "Description_Pantry_PhoneBoxPlaced": (
        "Eight panes, and a figure on the wall for each. The radiation box has only two dials, though.",
        "Acht Scheiben, und für jede eine Ziffer an der Wand. Der Strahlenkasten hat aber nur zwei Regler."),
    "Description_Pantry_Tins": ("Hardly touched. What did they live on?", "Kaum angerührt. Wovon haben sie gelebt?"),
    "Description_Pantry_Preserves": (
        "Jam, from every year they spent underground.", "Marmelade aus jedem Jahr, das sie unter der Erde waren."),
    "Description_Pantry_Apples": ("Apples. Fresh ones.", "Äpfel. Und zwar frische."),
    "Description_Pantry_Sacks": ("Flour, by the taste of the air.", "Mehl, der Luft nach zu urteilen."),
    "Description_Pantry_Notice": ("Words to live by.", "Ein guter Grundsatz."),
    "Description_Pantry_List": (
        "Four emblems, and each of them turns up twice.", "Vier Zeichen, und jedes kommt zweimal vor."),
    "PhotoNote_CorridorSymbol": ("The symbol in the left wing", "Das Zeichen im linken Flügel"),
}
