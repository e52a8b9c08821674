"""The right wing and the war room."""

TEXTS = {
    "Description_RightWing_Mugs": (
        "Three mugs, and work for one.", "Drei Becher, und Arbeit für einen."),
    "Description_RightWing_Vice": ("Their only vice, as far as I can see.", "Ein Schraubstock. Er hält, was er kann."),
    "Description_RightWing_Grille": (
        "The air is still running. It smells faintly of grass.",
        "Die Lüftung läuft noch. Es riecht schwach nach Gras."),
    "Description_RightWing_Notice": ("I shall do what I can.", "Ich werde mich bemühen."),
    "Description_RightWing_Papers": (
        "Orders for air filters, in triplicate. Nobody ever signed for the delivery.",
        "Bestellungen für Luftfilter, dreifach. Die Lieferung hat nie jemand quittiert."),
    "Description_RightWing_Stores": (
        "Air filters in the box and engine oil in the tin, both for the plant.",
        "Luftfilter im Karton, Motoröl in der Dose. Beides für die Anlage."),
    "Description_RightWing_Extinguisher": (
        "Carbon dioxide, for the tanks. A fire down here would breathe the air before we did.",
        "Kohlendioxid, für die Flaschen. Ein Feuer hier unten würde uns die Luft wegatmen."),
    "Description_RightWing_Coat": (
        "A warden's greatcoat, buttoned up with nobody in it.", "Ein Wachmantel, zugeknöpft, und niemand darin."),
    "Description_RightWing_Bucket": (
        "Empty. Something dripped in here once, and then thought better of it.",
        "Leer. Hier hat es einmal hineingetropft und es sich dann anders überlegt."),
    "Description_RightWing_Spares": (
        "Spare bottles, still sealed. They got their air somewhere else.",
        "Ersatzflaschen, noch versiegelt. Ihre Luft hatten sie woanders her."),
    "Description_RightWing_Title": (
        "Four shapes, seven numbers. Pick a shape, then a socket. The sums must be elsewhere.",
        "Vier Formen, sieben Zahlen. Erst eine Form wählen, dann ein Fach. Die Aufgaben stehen wohl woanders."),
    "Description_RightWing_Outlines": (
        "A place for everything, and nothing in it.", "Alles hat seinen Platz, und nichts ist dort."),
    "Description_RightWing_Tins": ("Nuts, bolts and a dry oil can.", "Muttern, Schrauben und eine leere Ölkanne."),
    "Description_RightWing_Bottle": (
        "Oxygen. There is no telling how much without a gauge.",
        "Sauerstoff. Wie viel, lässt sich ohne Manometer nicht sagen."),
    "Description_RightWing_Wheel": (
        "I do not turn valves. That is another department.",
        "Ich drehe keine Ventile. Das macht eine andere Abteilung."),
    "Description_RightWing_Tag": (
        "Borrowed, in crayon. I would look where a child keeps things.",
        "Geliehen, in Wachsmalstift. Ich würde suchen, wo ein Kind seine Sachen hat."),
    "Description_RightWing_Thread": (
        "An empty thread, where a gauge ought to be.", "Ein leeres Gewinde, wo ein Manometer sitzen sollte."),
    "Description_RightWing_Gauge": (
        "Two needles, a triangle and a circle. At last, something to read.",
        "Zwei Zeiger, ein Dreieck und ein Kreis. Endlich etwas zum Ablesen."),
    "Description_RightWing_Straw": (
        "A great deal of straw, for something made of metal.", "Sehr viel Stroh für etwas aus Metall."),
    "Description_WarRoom_Valley": (
        "The valley in plaster. Whoever made it left out the water.",
        "Das Tal aus Gips. Das Wasser hat jemand weggelassen."),
    "Description_WarRoom_Teapot": ("The centre of operations.", "Die Einsatzzentrale."),
    "Description_WarRoom_Homework": (
        "Situation reports. On the back of each, long division.",
        "Lageberichte. Auf jeder Rückseite schriftliche Division."),
    "Description_WarRoom_Helmet": ("Not a scratch on it.", "Kein einziger Kratzer."),
    "Description_WarRoom_Drawing": (
        "The staff, as seen by its youngest member.", "Der Stab, gesehen von seinem jüngsten Mitglied."),
    "Description_WarRoom_Alert": (
        "The state of alert. Only the green lamp has ever been wired up.",
        "Die Alarmstufe. Angeschlossen wurde nur die grüne Lampe."),
    "Description_WarRoom_Plate": (
        "An apple and a number, where the name of a city should be.",
        "Ein Apfel und eine Zahl, wo der Name einer Stadt stehen sollte."),
    "Description_WarRoom_Face": (
        "Stopped, and no glass. Both hands can be pushed round.",
        "Stehen geblieben, und ohne Glas. Beide Zeiger lassen sich drehen."),
    "Description_WarRoom_Shutter": (
        "No handle. Its wires run up to the four clocks.", "Kein Griff. Die Leitungen führen zu den vier Uhren."),
    "Description_WarRoom_Label": (
        "The most secure place in the shelter.", "Der sicherste Ort im ganzen Bunker."),
    "Description_WarRoom_Recorder": (
        "A school recorder. Some things are locked away for a reason.",
        "Eine Blockflöte. Manches wird aus gutem Grund weggeschlossen."),
    "Description_WarRoom_Sums": (
        "Each shape stands for a number. Two of them must be below nought.",
        "Jede Form steht für eine Zahl. Zwei davon müssen unter null liegen."),
    "Description_WarRoom_Squares": (
        "One village to a square, and every one begins with P.",
        "Ein Dorf in jedem Planquadrat, und jedes beginnt mit P."),
    "PhotoNote_Chalkboard": ("Four sums, with shapes for numbers", "Vier Aufgaben mit Formen statt Zahlen"),
}
