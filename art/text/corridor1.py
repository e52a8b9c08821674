"""Corridor 1, the safe, the bookcase and the den."""

TEXTS = {
    "Description_Corridor_PaintingFall": (
        "I hardly touched it. Still, that is a safe.", "Ich habe es kaum berührt. Immerhin: ein Tresor."),
    "Description_Corridor_Marks": (
        "Height marks, numbered by the day. A lot of growing for one drill.",
        "Größenstriche, nach Tagen gezählt. Viel Wachstum für eine Übung."),
    "Description_Corridor_Moon": (
        "A moon, over five rods of ten. It looks like something to count on.",
        "Ein Mond über fünf Stangen zu je zehn. Sieht aus wie etwas zum Rechnen."),
    "Description_Corridor_Duck": (
        "A bath duck. Not the usual mark of a locksmith.", "Eine Badeente. Kein übliches Schlosserzeichen."),
    "Description_Corridor_Handle": ("It does not budge.", "Er rührt sich nicht."),
    "Description_Corridor_Bulb": (
        "Twelve bulbs, like a dressing mirror. One flashes wherever I let go of the dial.",
        "Zwölf Birnen, wie an einem Spiegel. Wo ich das Rad loslasse, blinkt eine auf."),
    "Description_Corridor_Valuables": (
        "The valuables: two jars of jam, and every letter from the Water Board, unopened.",
        "Die Wertsachen: zwei Gläser Marmelade und alle Briefe vom Wasseramt, ungeöffnet."),
    "Description_Corridor_Note": (
        "A year, but no day. A birthday is the sort of thing one puts on a calendar.",
        "Ein Jahr, aber kein Tag. Geburtstage trägt man doch in den Kalender ein."),
    "Description_Corridor_Novels": (
        "Novels. In every one, somebody has crossed out the ending.",
        "Romane. In jedem hat jemand das Ende durchgestrichen."),
    "Description_Corridor_Preserves": (
        "A jar of marmalade and a tin of tea, both put by in 1979.",
        "Ein Glas Marmelade und eine Dose Tee, beide von 1979."),
    "Description_Corridor_Manuals": (
        "Manuals, all glued to the shelf. Only the lettered volumes move.",
        "Handbücher, alle festgeleimt. Nur die Bände mit den Buchstaben bewegen sich."),
    "Description_Corridor_Emblem": (
        "A television, on a bookcase. They do not usually recommend each other.",
        "Ein Fernseher am Bücherregal. Sonst empfehlen die beiden einander nicht."),
    "Description_Corridor_Den_Periscope": (
        "A periscope, its handles worn smooth. All I can see is green.",
        "Ein Sehrohr mit blank gegriffenen Griffen. Ich sehe nur Grün."),
    "Description_Corridor_Den_Chair": (
        "The only comfortable chair in the place, and he hid it.",
        "Der einzige bequeme Sessel im ganzen Bau, und er hat ihn versteckt."),
    "Description_Corridor_Den_Drawings": (
        "Everywhere else they are pinned up. Here they are framed.",
        "Überall sonst hängen sie an Reißzwecken. Hier sind sie gerahmt."),
    "Description_Corridor_Den_Desk": (
        "Drafts of an all-clear. None gets past the first line.",
        "Entwürfe für eine Entwarnung. Keiner kommt über die erste Zeile hinaus."),
    "Description_Corridor_Den_Lever": ("It has done its part.", "Er hat das Seine getan."),
    "PhotoNote_BedroomLock": ("The lock of the bedroom door", "Das Schloss der Schlafraumtür"),
}
