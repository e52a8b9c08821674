"""Corridor 2, the end room and the pipe room."""

TEXTS = {
    "Description_Corridor2_Hopscotch": (
        "Hopscotch. The chalk has been gone over many times, at first by a child.",
        "Himmel und Hölle. Oft nachgezogen, anfangs von einem Kind."),
    "Description_Corridor2_Tricycle": (
        "The saddle has been raised as far as it goes, and then a bit.",
        "Der Sattel steht so hoch, wie es geht, und dann noch ein Stück."),
    "Description_Corridor2_Extinguisher": (
        "Foam, for a fire under a lake. Somebody thought of everything.",
        "Schaum, für ein Feuer unter einem See. Hier hat jemand an alles gedacht."),
    "Description_Corridor2_Bucket": (
        "A bucket under a leak. Somebody has been emptying it.",
        "Ein Eimer unter einem Leck. Irgendwer leert ihn regelmäßig."),
    "Description_Corridor2_Signpost": (
        "Stores to the left, war room to the right. Australia is not on my round.",
        "Vorräte links, Lageraum rechts. Australien liegt nicht in meinem Bezirk."),
    "Description_Corridor2_Notice": (
        "\"Tricycles are to keep left.\" I have seen only the one.",
        "„Dreiräder haben links zu fahren.“ Ich habe nur eines gesehen."),
    "Description_Corridor2_Sandbags": (
        "Three sandbags, against forty feet of water. Nobody here was worried.",
        "Drei Sandsäcke gegen zwölf Meter Wasser. Hier hatte niemand Angst."),

    "Description_EndRoom_NeedLadder": (
        "There's a floor up there, but I'd need a ladder.",
        "Da oben geht es weiter, aber ich bräuchte eine Leiter."),
    "Description_EndRoom_Brackets": (
        "Brackets for a ladder. Somebody found a better use for it.",
        "Halterungen für eine Leiter. Jemand hat sie anderswo gebraucht."),
    "Description_EndRoom_Tools": (
        "They were digging an extension. One doesn't, for a fortnight.",
        "Hier wurde angebaut. Das tut man nicht für vierzehn Tage."),
    "Description_EndRoom_Darts": (
        "Two in the board and one in the woodwork.",
        "Zwei in der Scheibe, einer im Holz."),
    "Description_EndRoom_Scores": (
        "137, 137 and 136. One more evening would have settled it, or not.",
        "137, 137 und 136. Ein Abend mehr hätte es entschieden. Oder auch nicht."),
    "Description_EndRoom_Mugs": (
        "Three mugs, set as far apart as the table allows.",
        "Drei Becher, so weit auseinander, wie der Tisch es erlaubt."),
    "Description_EndRoom_Cards": (
        "The cards are marked. In three different hands.",
        "Die Karten sind gezinkt. In drei verschiedenen Handschriften."),
    "Description_EndRoom_Emblem": (
        "One above and one below, changing places.",
        "Einer oben, einer unten, und sie tauschen die Plätze."),
    "Description_EndRoom_Plaque": (
        "Two walls, then. Each wants the pattern that the other began with.",
        "Zwei Wände also. Jede will das Muster, mit dem die andere anfing."),
    "Description_EndRoom_TooDark": (
        "Too dark. I need a light that I can put down here, and there is no socket.",
        "Zu dunkel. Ich brauche ein Licht, das ich hier abstellen kann, und eine Steckdose gibt es nicht."),
    "Description_EndRoom_LeaveJar": (
        "It can stay there. I've carried it quite long enough.",
        "Das bleibt da stehen. Ich habe es lange genug getragen."),
    "Description_EndRoom_Bedroll": (
        "One of the brothers slept up here. I expect the other two snored.",
        "Einer der Brüder schlief hier oben. Die anderen haben wohl geschnarcht."),
    "Description_EndRoom_Poster": (
        "Eight places, eight hours, and two apples at the top.",
        "Acht Orte, acht Uhrzeiten, und oben zwei Äpfel."),
    "Description_EndRoom_Box": (
        "A tool box, lined with one of the good tea towels.",
        "Ein Werkzeugkasten, ausgelegt mit einem guten Geschirrtuch."),
    "Description_EndRoom_BrotherPuzzle_ResetButton": (
        "That puts the stones back the way they started.",
        "Damit stehen die Steine wieder wie am Anfang."),
    "Description_EndRoom_BottomFloor_BrotherPuzzle_Riddle": (
        "Shut. \"Give each what the other one had at the start.\"",
        "Zu. „Gib jedem, was anfangs der andere hatte.“"),
    "Description_EndRoom_BrotherPuzzle_Hatch_Box": (
        "After all that, the box isn't even locked. Let's see what's in it.",
        "Und dann ist der Kasten nicht einmal verschlossen. Mal sehen, was drin ist."),
    # The top floor's script gives these two as they stand, so each is its own key.
    "There isn't anywhere to plug it in.": (
        "There isn't anywhere to plug it in.",
        "Hier gibt es keine Steckdose."),
    "I can't see anywhere to plug it in.": (
        "I can't see anywhere to plug it in.",
        "Ich sehe hier keine Steckdose."),

    "Description_PipeRoom_Boiler": (
        "The boiler is called Beryl. She is still warm.",
        "Der Kessel heißt Beryl. Sie ist noch warm."),
    "Description_PipeRoom_Bucket": (
        "That is the Board's water. I shall let it go this once.",
        "Das ist Wasser des Amtes. Ich drücke ein Auge zu."),
    "Description_PipeRoom_Valves": (
        "I'm not qualified to turn those. I only read things.",
        "Zum Drehen bin ich nicht befugt. Ich lese nur ab."),
    "Description_PipeRoom_Spares": (
        "Enough washers and elbows to see out the century.",
        "Genug Dichtungsringe und Bögen für den Rest des Jahrhunderts."),
    "Description_PipeRoom_Outline": (
        "The abacus hung here so long that the wall remembers where the beads were.",
        "Der Abakus hing so lange hier, dass die Wand noch weiß, wo die Kugeln saßen."),
    "Description_PipeRoom_Mug": (
        "Tea, or possibly grease.",
        "Tee. Möglicherweise auch Schmierfett."),
    "Description_PipeRoom_Scales": (
        "Scales that weigh in letters. The chart by the pipes has the same ones.",
        "Eine Waage, die in Buchstaben wiegt. Die Tafel an den Rohren hat dieselben."),
    "Description_PipeRoom_Chart": (
        "Weigh each weight by itself, then follow its letter's pipe to a figure.",
        "Jedes Gewicht einzeln wiegen, dann dem Rohr vom Buchstaben zur Zahl folgen."),
}
