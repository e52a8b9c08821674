"""The stairs, the door at their head and the radiation box."""

TEXTS = {
    "Description_Stairs_Barrel_LidJammed": (
        "The lid is jammed, and something under it is glowing. It would need prising off.",
        "Der Deckel klemmt, und darunter leuchtet etwas. Man müsste ihn aufhebeln."),
    "Description_Stairs_Barrel_LidOff": (
        "Bright enough to read by. I would want glass between it and me.",
        "Hell genug zum Lesen. Ich hätte gern Glas zwischen mir und dem Zeug."),
    "Description_Stairs_RadBox_Locked": (
        "Locked. The keyhole is the shape of a star.", "Abgeschlossen. Das Schlüsselloch hat die Form eines Sterns."),
    "Description_Stairs_Window_Dirty": (
        "Years of grease, with something green behind it. It wants a good wipe.",
        "Das Fett von Jahren, und dahinter etwas Grünes. Da müsste man wischen."),
    "Description_Stairs_Window_SpongeDry": ("The sponge is too dry.", "Der Schwamm ist zu trocken."),
    "Description_Stairs_Notice": (
        "Rules like that are written afterwards.", "Solche Regeln schreibt man hinterher."),
    "Description_Stairs_Tray": ("Dented at the front.", "Vorn verbeult."),
    "Description_Stairs_Boots": (
        "One large pair and one small, ready to go out. Neither has seen mud.",
        "Ein großes Paar und ein kleines, ausgehfertig. Schlamm hat keines gesehen."),
    "Description_Stairs_Sandbags": (
        "Sandbags, against the flood. Perfectly dry.", "Sandsäcke gegen die Flut. Vollkommen trocken."),
    "Description_Stairs_Coat": (
        "The warden's helmet and raincoat, hung as near the door as he dared.",
        "Helm und Regenmantel des Schutzraumwarts, so nah an der Tür, wie er sich traute."),
    "Description_Stairs_Symbol": (
        "A sun under a little globe. The second of three boxes is filled in.",
        "Eine Sonne unter einem kleinen Globus. Das zweite von drei Kästchen ist ausgemalt."),
    "Description_Stairs_Lock": (
        "No keyhole. Each bolt is worked from somewhere else in the shelter.",
        "Kein Schlüsselloch. Jeder Riegel wird von anderswo im Bunker bewegt."),
    "Description_Stairs_Wheel": (
        "It will not turn until all four bolts are drawn.", "Es dreht sich erst, wenn alle vier Riegel offen sind."),
    "Description_Stairs_Hinge": (
        "Freshly oiled. Somebody expects this door to open.", "Frisch geölt. Jemand rechnet damit, dass sie aufgeht."),
    "Description_Stairs_Drawing": (
        "A child's guess at what is on the other side. No fish.",
        "So hat sich ein Kind die andere Seite vorgestellt. Keine Fische."),
    "Description_Stairs_Mat": ("I have had warmer welcomes.", "Ich bin schon herzlicher begrüßt worden."),
    "Description_Stairs_Stool": (
        "Somebody used to take their tea up here, beside the door.",
        "Jemand hat seinen Tee immer hier oben getrunken, neben der Tür."),
    "Description_Stairs_Sign": (
        "Four jobs, in any order. I have had worse rounds.",
        "Vier Aufträge, Reihenfolge egal. Ich hatte schon schlimmere Touren."),
    "Description_Stairs_View": (
        "A radio frequency. Beyond it everything is green, and moving gently.",
        "Eine Radiofrequenz. Dahinter ist alles grün und bewegt sich sacht."),
    "Description_Stairs_Valves": (
        "Six valves, all lit. So that is where the electricity goes.",
        "Sechs Röhren, und alle glühen. Da bleibt also der Strom."),
    "Description_Stairs_Order": (
        "Three panels, two readings each. A man after my own heart.",
        "Drei Tafeln mit je zwei Messwerten. Ein Mann nach meinem Herzen."),
    "Description_Stairs_Levers": (
        "Two levers, for two readings. They swing by their knobs.",
        "Zwei Hebel für zwei Messwerte. Man schwenkt sie an den Knäufen."),
    "Description_Stairs_Needles": (
        "Each needle has its own buttons. The readings must be taken somewhere else.",
        "Jeder Zeiger hat seine eigenen Tasten. Ablesen muss man die Werte woanders."),
    "Description_Stairs_Mug": (
        "Left by the valves to keep warm. It is.", "Zum Warmhalten zu den Röhren gestellt. Mit Erfolg."),
    "PhotoNote_Stairway_Symbol": ("The symbol on the stairs", "Das Zeichen an der Treppe"),
    "PhotoNote_Door_Sign": ("What frees the four locks", "Was die vier Schlösser öffnet"),
    "PhotoNote_Door_DirtyWindow": ("The door, with its greasy window", "Die Tür mit dem fettigen Fenster"),
    "PhotoNote_Door_CleanWindow": ("The door, with its window wiped", "Die Tür mit dem geputzten Fenster"),
}
