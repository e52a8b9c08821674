"""The main room, its coffee table, telephone and television."""

TEXTS = {
    "Description_MainRoom_PhonePad": (
        "A pad for messages. Nobody has rung in years; the pencil is still sharp.",
        "Ein Block für Nachrichten. Seit Jahren hat niemand angerufen; der Bleistift ist noch spitz."),
    "Description_MainRoom_Sofa": (
        "Five dents for five adults, and a small one on the arm.",
        "Fünf Kuhlen für fünf Erwachsene, und eine kleine auf der Lehne."),
    "Description_MainRoom_Armchair": (
        "It is labelled \"Warden\". So is the cushion.", "Darauf steht „Schutzraumwart“. Auf dem Kissen auch."),
    "Description_MainRoom_Lamp": (
        "Sixty watts, day and night, since 1979. I could weep.",
        "Sechzig Watt, Tag und Nacht, seit 1979. Ich könnte weinen."),
    "Description_MainRoom_Drawings": (
        "Crayon: a tree, and a saucer with its pilot. The artist had not seen a tree for some time.",
        "Wachsmalstift: ein Baum und eine Untertasse samt Pilot. Da hat jemand länger keinen Baum gesehen."),
    "Description_MainRoom_Shelf": (
        "Westerns and seed catalogues. The catalogues are more thumbed.",
        "Western und Saatgutkataloge. Die Kataloge sind zerlesener."),
    "Description_MainRoom_Clock": (
        "Stopped. It is right twice a day, which beats the Board.",
        "Steht. Zweimal am Tag stimmt sie, das schafft das Amt nicht."),
    "Description_MainRoom_Knitting": (
        "A child's jumper, with the sleeves let down three times.",
        "Ein Kinderpullover, die Ärmel dreimal verlängert."),
    "Description_MainRoom_Tunnel": (
        "The way I came in. It has no handle on this side.",
        "Hier bin ich hereingekommen. Auf dieser Seite fehlt der Griff."),
    "Description_MainRoom_Meter": (
        "\"Meter moved.\" It does not say where. There is a form for that.",
        "„Zähler verlegt.“ Wohin, steht nicht da. Dafür gäbe es ein Formular."),
    "Description_MainRoom_Files": (
        "Nine files of rotas. The ninth is a rota for the rotas.",
        "Neun Ordner Dienstpläne. Der neunte regelt, wer die Pläne macht."),
    "Description_MainRoom_Wastebasket": (
        "Empty. He wasted nothing, not even paper.", "Leer. Er hat nichts verschwendet, nicht einmal Papier."),
    "Description_MainRoom_Chair": (
        "A hard chair, for sitting up straight at the computer.",
        "Ein harter Stuhl, um gerade vor dem Rechner zu sitzen."),
    "Description_MainRoom_Coat": (
        "The Warden's coat and his helmet, ready for a raid that never came.",
        "Mantel und Helm des Schutzraumwarts, bereit für einen Angriff, der nie kam."),
    "Description_MainRoom_Extinguisher": (
        "Inspected every Monday, and never once needed.",
        "Jeden Montag geprüft und kein einziges Mal gebraucht."),
    "Description_MainRoom_Symbol": (
        "A sign under a little globe, and one box of three filled in.",
        "Ein Zeichen unter einem kleinen Globus. Eins von drei Kästchen ist ausgemalt."),
    "Description_MainRoom_Calendar": (
        "Never turned. One day has a cake on it.",
        "Nie umgeblättert. An einem Tag ist eine Torte eingezeichnet."),
    "Description_CoffeeTable_Mug": ("It was tea once.", "Das war einmal Tee."),
    "Description_CoffeeTable_Biscuits": (
        "Two biscuits, saved for later. Later never came.", "Zwei Kekse, für später aufgehoben. Später kam nie."),
    "Description_CoffeeTable_Cards": (
        "Patience. They seem to have had plenty.",
        "Eine Patience. Geduld hatten sie offenbar reichlich."),
    "Description_CoffeeTable_Book": (
        "One programme is ringed, and someone has noted how to set the dials for it.",
        "Eine Sendung ist eingekreist. Daneben steht, wie die Regler stehen müssen."),
    "Description_MainRoom_WoodenBox": (
        "No keyhole. The lid has a star-shaped hollow in five parts.",
        "Kein Schlüsselloch. Im Deckel ist eine sternförmige Mulde aus fünf Teilen."),
    "Description_MainRoom_WoodenBox_SinglePieceLeft": (
        "Just ~ point of the star to find.", "Nur noch ~ Zacke des Sterns fehlt."),
    "Description_MainRoom_WoodenBox_MultiplePieceLeft": (
        "The star is still ~ points short.", "Dem Stern fehlen noch ~ Zacken."),
    "Description_PlugSocket": (
        "An empty socket. It is the first saving this place has made in years.",
        "Eine leere Steckdose. Die erste Ersparnis hier seit Jahren."),
    "Description_MainRoom_PhoneDrawer": (
        "Locked. A wire runs from the lock to the telephone.",
        "Verschlossen. Vom Schloss führt ein Draht zum Telefon."),
    "Description_Telephone_Card": (
        "The radio's request line. It seems unlikely that anyone is still there.",
        "Das Wunschtelefon des Radios. Da wird kaum noch jemand sitzen."),
    "Description_MainRoom_TV_MissingDial": (
        "One knob is missing. Without it the spindle will not turn; somebody has taken it away.",
        "Ein Knopf fehlt. Ohne ihn dreht sich die Achse nicht; jemand hat ihn mitgenommen."),
    "Description_MainRoom_TV_Screen": (
        "Nothing on. That much has not changed since 1979.",
        "Es läuft nichts. Daran hat sich seit 1979 wenig geändert."),
    "Description_MainRoom_TV_Clue": (
        "A spelling lesson, with books for letters: pull them one after another. A book may be pulled twice.",
        "Eine Buchstabierstunde, mit Büchern als Buchstaben: eins nach dem anderen ziehen. Ein Buch darf zweimal gezogen werden."),
    "PhotoNote_MainRoom_Symbol": ("The sign on the main room's wall", "Das Zeichen an der Wand im Hauptraum"),
    "PhotoNote_Calendar_OneDate": ("A calendar with one day marked", "Ein Kalender mit einem markierten Tag"),
    "PhotoNote_CoffeeTable_Book": ("How to tune the television", "So stellt man den Fernseher ein"),
    "PhotoNote_CoffeeTable_Box": ("A box with an empty star", "Ein Kästchen mit leerem Stern"),
    "PhotoNote_CoffeeTable_Box_SinglePieceLeft": ("The box: ~ point to go", "Das Kästchen: noch ~ Zacke"),
    "PhotoNote_CoffeeTable_Box_MultiplePieceLeft": ("The box: ~ points to go", "Das Kästchen: noch ~ Zacken"),
    "PhotoNote_Telephone": ("The telephone and its drawer", "Das Telefon und seine Schublade"),
    "PhotoNote_Telephone_Dial": ("A dial in want of a number", "Eine Wählscheibe, der die Nummer fehlt"),
    "PhotoNote_TV_DialMissing": ("A television, one dial short", "Ein Fernseher, dem ein Regler fehlt"),
    "PhotoNote_TV_DialReplaced": ("A television with all four dials", "Ein Fernseher mit allen vier Reglern"),
}
