"""The hints: every step of the chain, from a nudge to the answer, each with the test that ticks it off.

A puzzle counts as done when its last step is. Its preview is cut from a scene, round one element if it names one.
"""
from collections import namedtuple

import answers

Puzzle = namedtuple("Puzzle", "id scene element steps")
Step = namedtuple("Step", "test text answer")

_ANIMALS_IN_GERMAN = {"hare": "Hase", "owl": "Eule", "snail": "Schnecke", "fox": "Fuchs", "hedgehog": "Igel"}
_SHAPES_IN_GERMAN = {"circle": "Kreis", "diamond": "Raute", "square": "Quadrat", "triangle": "Dreieck"}
_FOOD_IN_GERMAN = {"POULTRY": "Geflügel", "FISH": "Fisch", "BEVERAGES": "Getränke", "VEGETABLES": "Gemüse"}
_DIALS_IN_GERMAN = {"channel": "Kanal", "volume": "Lautstärke", "brightness": "Helligkeit", "contrast": "Kontrast"}


def puzzle(name, scene, *steps, element=None):
    return Puzzle(name, scene, element, steps)


def step(test, english, german, answer=None):
    return Step(test, (english, german), answer)


def seen(*aliases):
    return {"type": "scene", "names": list(aliases)}


def found(*items):
    return {"type": "items", "ids": list(items)}


def found_either(*items):
    return {"type": "item", "id": list(items)}


def flag(alias, name):
    return {"type": "flag", "scene": alias, "name": name}


def _listed(values):
    return ", ".join(map(str, values))


def _in_both(english, german, *values):
    return english.format(*values), german.format(*values)


def _settings(values, german_names):
    return (_listed(f"{name.lower()} {value}" for name, value in values.items()).capitalize() + ".",
            _listed(f"{german_names[name]} {value}" for name, value in values.items()) + ".")


def _pressed(stones):
    return _listed(number for number, pressed in enumerate(stones, 1) if pressed)


_PADLOCK_PRESSES = [len(pipe) - slot for pipe, slot in zip(answers.PADLOCK_PIPES, answers.PADLOCK)]
_WOODEN_PIECES = [f"woodenPiece{number}" for number in range(1, 6)]

PUZZLES = (
    puzzle(
        "padlock", "corridor2HatchDoor",
        step(seen("corridor2HatchDoorPadlock"),
             "A hatch in corridor 2 has a padlock with four bent grooves and a drop of water on it.",
             "Eine Luke in Gang 2 hat ein Schloss mit vier krummen Rillen und einem Wassertropfen."),
        step(seen("kitchenPipeClue"),
             "The same drop is on a note on the fridge.", "Derselbe Tropfen ist auf einem Zettel am Kühlschrank."),
        step(flag("corridor2HatchDoorPadlock", "padlockUnlocked"),
             "Press each slider until it stands where the note has a red valve.",
             "Drücke jeden Schieber, bis er dort steht, wo der Zettel ein rotes Ventil zeigt.",
             _in_both("Counting stops from where each slider began, left to right: {}.",
                      "Schritte vom Startpunkt jedes Schiebers, von links nach rechts: {}.",
                      _listed(_PADLOCK_PRESSES)))),
    puzzle(
        "shapes", "corridor2RightShapePuzzle",
        step(seen("corridor2RightShapePuzzle"),
             "The cabinet in the right wing has four shapes and seven numbers.",
             "Der Schrank im rechten Flügel hat vier Formen und sieben Zahlen."),
        step(seen("warRoomChalkBoard"),
             "Someone has set sums with those shapes in the war room.",
             "Im Lageraum hat jemand Rechenaufgaben mit diesen Formen gestellt."),
        step(flag("corridor2RightShapePuzzle", "puzzleComplete"),
             "Find the numbers that make all four sums true. Press a shape, then its slot.",
             "Finde die Zahlen, mit denen alle vier Aufgaben stimmen. Drücke eine Form, dann ihr Fach.",
             _settings(answers.SHAPES, _SHAPES_IN_GERMAN)),
        step(found("screwdriver", "jar", "woodenPiece1"),
             "Take all three things from the cabinet.", "Nimm alle drei Dinge aus dem Schrank.")),
    puzzle(
        "password", "mainRoomComputerMid",
        step(seen("kitchenBlueNote"),
             "The computer wants a password. Maud left a blue note on the fridge.",
             "Der Computer will ein Passwort. Maud hat einen blauen Zettel am Kühlschrank hinterlassen."),
        step(seen("mainRoomComputerQuote"),
             "The saying hangs beside the computer.", "Der Spruch hängt neben dem Computer."),
        step(flag("mainRoomComputer", "loggedInSuccessfully"),
             "Type the first letter of each word.", "Tippe von jedem Wort den ersten Buchstaben.",
             (f"The password is {answers.PASSWORDS['en']}.", f"Das Passwort ist {answers.PASSWORDS['de']}."))),
    puzzle(
        "rowLock", "corridor1BedroomLock",
        step(seen("corridor1BedroomLock"),
             "The bedroom's lock has five rows of ten, and a moon.",
             "Das Schloss des Schlafraums hat fünf Zehnerreihen und einen Mond."),
        step(seen("corridor2MidPipeRoomAbacus"),
             "So has something in the pipe room, behind the padlocked hatch.",
             "Das hat auch etwas im Rohrraum, hinter der verschlossenen Luke."),
        step(flag("corridor1BedroomLock", "doorUnlocked"),
             "Light the squares where the outline on the wall has beads.",
             "Lass die Felder leuchten, auf denen der Umriss an der Wand Kugeln hat.",
             _in_both("Lit squares at the left end of each row, from the top: {}.",
                      "Leuchtende Felder am linken Ende jeder Reihe, von oben: {}.", _listed(answers.ABACUS)))),
    puzzle(
        "looseBrick", "bedroomBed",
        step(found("nightLight"),
             "The corner by the bed is dark. A lamp on the telephone table can be unplugged.",
             "Die Ecke am Bett ist dunkel. Am Telefontisch lässt sich eine Lampe herausziehen."),
        step(flag("bedroomBed", "brickRemoved"),
             "Drag the night light to the socket by the bed, then look at the wall.",
             "Ziehe das Nachtlicht auf die Steckdose am Bett und sieh dir dann die Wand an.",
             ("Press the brick that sticks out.", "Drücke auf den Ziegel, der hervorsteht.")),
        step(found("crowbar", "advertLeft"),
             "Take both things from behind the brick.", "Nimm beide Dinge hinter dem Ziegel.")),
    puzzle(
        "ladder", "bedroom",
        step(seen("bedroom"), "The bunk's ladder is only bolted on.",
             "Die Leiter des Stockbetts ist nur angeschraubt."),
        step(found("wrench"),
             "There is a tool in the computer desk's drawer.", "In der Schublade des Computertischs liegt Werkzeug."),
        step(found("ladder"), "Undo the bolts.", "Löse die Bolzen.",
             ("Drag the spanner onto the ladder.", "Ziehe den Schraubenschlüssel auf die Leiter.")),
        element="ladder"),
    puzzle(
        "vent", "bedroomDrawersVent",
        step(seen("bedroomDrawersVent"),
             "Something is behind the vent by the bedroom's drawers.",
             "Hinter dem Lüftungsgitter bei der Kommode steckt etwas."),
        step(found("screwdriver"),
             "The tool for it is in the cabinet with the four shapes.",
             "Das Werkzeug dafür liegt im Schrank mit den vier Formen."),
        step(found("advertRight"), "Take the cover off.", "Nimm das Gitter ab.",
             ("Drag the screwdriver onto the vent, then take the paper.",
              "Ziehe den Schraubenzieher auf das Gitter und nimm das Papier."))),
    puzzle(
        "bathroomKeys", "bathroomNotes",
        step(seen("bathroomNotes"),
             "The bathroom has eight piano keys and a duck.", "Im Bad gibt es acht Klaviertasten und eine Ente."),
        step(seen("bedroomPianoPoster"),
             "The duck is also on the music on the bedroom's piano.",
             "Die Ente ist auch auf den Noten am Klavier im Schlafraum."),
        step(flag("bathroomNotes", "tunePlayed"),
             "Press down just the keys whose notes are in the tune, then watch the mirror.",
             "Drücke nur die Tasten, deren Noten im Lied vorkommen, und achte dann auf den Spiegel.",
             _in_both("Counting from the left, keys {}.", "Von links gezählt die Tasten {}.",
                      _listed(sorted(set(answers.TUNE)))))),
    puzzle(
        "safe", "corridor1Safe",
        step(seen("corridor1SafeDial"),
             "Behind the painting in corridor 1 is a safe with a ring of twelve bulbs.",
             "Hinter dem Bild in Gang 1 ist ein Tresor mit einem Ring aus zwölf Lämpchen."),
        step(flag("bathroomNotes", "tunePlayed"),
             "The bathroom's keys light a ring just like it. They can be played again.",
             "Die Tasten im Bad lassen genau so einen Ring leuchten. Man kann sie erneut spielen."),
        step(flag("corridor1Safe", "safeUnlocked"),
             "Go clockwise from the red bulb, and let go of the dial at each yellow one.",
             "Drehe vom roten Lämpchen aus im Uhrzeigersinn und lass bei jedem gelben los.",
             _in_both("As on a clock face, let go at {}.", "Wie auf einer Uhr: Lass los bei {}.",
                      _listed(answers.SAFE))),
        step(found("glassPlate"), "Read the note, and take the glass.", "Lies den Zettel und nimm das Glas.")),
    puzzle(
        "date", "mainRoomLeftCalendar",
        step(seen("corridor1SafeNote"),
             "The note in the safe names a year and a birthday.",
             "Der Zettel im Tresor nennt ein Jahr und einen Geburtstag."),
        step(seen("mainRoomLeftCalendar"),
             "The calendar has a cake on it.", "Auf dem Kalender ist eine Torte."),
        step(flag("mainRoomComputer", "dateSetShown"),
             "The computer offers to set its date after running diagnostics.",
             "Nach der Diagnose bietet der Computer an, sein Datum zu stellen."),
        step(flag("mainRoomComputer", "computerDateSetCorrect"),
             "Enter the month, the day and the note's year, with hyphens.",
             "Gib Monat, Tag und das Jahr vom Zettel ein, mit Bindestrichen.",
             _in_both("Type {}", "Tippe {}", answers.DATE))),
    puzzle(
        "letterRings", "bedroomTopBunkLetterPuzzle",
        step(seen("bedroomTopBunkLetterPuzzle"),
             "The box on the top bunk wants four letters.", "Die Dose auf dem oberen Bett will vier Buchstaben."),
        step(seen("bedroomBedHole", "bathroomWall"),
             "Two are in the hole behind the loose brick, two on the bathroom wall.",
             "Zwei stehen im Loch hinter dem losen Ziegel, zwei an der Wand im Bad."),
        step(flag("bedroomTopBunkLetterPuzzle", "boxUnlocked"),
             "The dots under each letter say which ring must point at it.",
             "Die Punkte unter jedem Buchstaben sagen, welcher Ring auf ihn zeigen muss.",
             _in_both("From the outer ring inwards: {}.", "Vom äußeren Ring nach innen: {}.",
                      _listed(answers.RING_WORD))),
        step(found("phoneBox", "woodenPiece2"), "Take both things from the box.", "Nimm beide Dinge aus der Dose.")),
    puzzle(
        "advert", "bedroomDrawers",
        step(found("advertLeft", "advertRight"),
             "Half an advert is behind the loose brick, and half behind the vent.",
             "Eine halbe Anzeige steckt hinter dem losen Ziegel, die andere Hälfte hinter dem Gitter."),
        # Whoever reads the number off both halves and rings it has no need to mend the advert.
        step(found_either("advert", "key"), "Their torn edges match.", "Die Risskanten passen zusammen.",
             ("In the inventory, drag one half onto the other.", "Ziehe im Inventar eine Hälfte auf die andere."))),
    puzzle(
        "telephone", "mainRoomPhone",
        step(found("advert"),
             "The telephone table's drawer is stuck. A mended advert offers help.",
             "Die Schublade des Telefontischs klemmt. Eine geflickte Anzeige bietet Hilfe an."),
        step(flag("mainRoomPhoneDial", "phoneComplete"),
             "Ring its number. Drag each digit clockwise all the way to the stop.",
             "Wähle ihre Nummer. Ziehe jede Ziffer im Uhrzeigersinn bis zum Anschlag.",
             _in_both("Dial {}.", "Wähle {}.", answers.PHONE_NUMBER)),
        step(found("key"), "Look in the drawer.", "Sieh in die Schublade.")),
    puzzle(
        "pantry", "corridor2Left",
        step(found("key"),
             "The pantry's key is in the drawer under the telephone.",
             "Der Schlüssel zur Speisekammer liegt in der Schublade unter dem Telefon."),
        step(flag("corridor2Left", "doorUnlocked"),
             "Find the door with the same carrot as the tag.", "Suche die Tür mit der Möhre vom Anhänger.",
             ("Drag the key onto the door in the left wing.", "Ziehe den Schlüssel auf die Tür im linken Flügel.")),
        element="door"),
    puzzle(
        "microwave", "kitchenMicrowave",
        step(seen("kitchenMicrowaveSticker"),
             "Read the sticker on the microwave.", "Lies den Aufkleber an der Mikrowelle."),
        step(seen("corridor2PantryInventory"),
             "The stock list hangs by the blue lamp in the pantry.",
             "Die Bestandsliste hängt bei der blauen Lampe in der Speisekammer."),
        step(flag("kitchenMicrowave", "microwaveUnlocked"),
             "Add up the lines that share a picture. Press that picture's key, then type the total.",
             "Addiere die Zeilen mit gleichem Bild. Drücke die Taste mit dem Bild und tippe die Summe.",
             _settings(answers.MICROWAVE, _FOOD_IN_GERMAN)),
        step(found("poem", "woodenPiece3"), "Take both things from the oven.", "Nimm beide Dinge aus dem Gerät.")),
    puzzle(
        "animalBox", "bedroomAnimalBox",
        step(seen("bedroomAnimalBox", "bedroomBedBook"),
             "The toy box's animals are also in the book on the bed.",
             "Die Tiere der Spielzeugkiste kommen auch im Buch auf dem Bett vor."),
        step(found("poem"), "The missing page is in the microwave.", "Die fehlende Seite liegt in der Mikrowelle."),
        step(flag("bedroomAnimalBox", "boxOpen"),
             "Put the page in the book, and pull the levers in the order that the animals come home.",
             "Lege die Seite ins Buch und ziehe die Hebel so, wie die Tiere heimkommen.",
             (_listed(answers.ANIMAL_ORDER).capitalize() + ".",
              _listed(map(_ANIMALS_IN_GERMAN.get, answers.ANIMAL_ORDER)) + ".")),
        step(found("alien", "woodenPiece4"), "Take both things from the box.", "Nimm beide Dinge aus der Kiste.")),
    puzzle(
        "keypad", "corridor2RightRoomKeypad",
        step(seen("corridor2RightRoomKeypad", "corridor2LeftShip"),
             "The keypad in corridor 2 bears a flying saucer. There is one in the left wing.",
             "Auf dem Tastenfeld in Gang 2 ist eine fliegende Untertasse. Im linken Flügel steht eine."),
        step(flag("corridor2LeftShip", "alienPlaced"),
             "It needs its pilot, from the toy box.", "Sie braucht ihren Piloten aus der Spielzeugkiste."),
        step(flag("corridor2RightRoom", "keypadUnlocked"),
             "Its lights are laid out like the keys. Press them in the order that they flash.",
             "Ihre Lichter sind wie die Tasten angeordnet. Drücke sie so, wie sie aufleuchten.",
             _in_both("The code is {}.", "Der Code ist {}.", _listed(answers.KEYPAD))),
        step(found("fakeBook"), "Search the desk inside.", "Durchsuche drinnen den Schreibtisch.")),
    puzzle(
        "globe", "corridor2LeftGlobeLock",
        step(seen("mainRoomSymbol", "stairsSymbol", "corridor2LeftSymbol"),
             "Symbols with a globe are painted in the main room, on the stairs and in the left wing.",
             "Zeichen mit einem Globus stehen im Hauptraum, an der Treppe und im linken Flügel."),
        step(flag("mainRoomComputer", "glassPlatePlaced"),
             "Lay the red glass from the safe on the diary by the computer, and slide it over each symbol.",
             "Lege das rote Glas aus dem Tresor auf das Tagebuch am Computer und schiebe es über jedes Zeichen."),
        step(found("vodka"),
             "The filled box under each symbol says which wheel takes its letter. Then help yourself.",
             "Das volle Kästchen unter jedem Zeichen sagt, auf welches Rad sein Buchstabe gehört. Dann bediene dich.",
             _in_both("Set the wheels to {}.", "Stelle die Räder auf {}.", _listed(answers.GLOBE_WORD)))),
    puzzle(
        "wetSponge", "kitchenSink",
        step(found("sponge"), "There is a sponge in the kitchen sink.", "In der Küchenspüle liegt ein Schwamm."),
        step(found("vodka"),
             "The taps are dry. The only liquid is in the globe.",
             "Die Hähne sind trocken. Flüssiges gibt es nur im Globus."),
        step(found("wetSponge"), "Bring the two together.", "Bring beides zusammen.",
             ("In the inventory, drag the vodka onto the sponge.", "Ziehe im Inventar den Wodka auf den Schwamm."))),
    puzzle(
        "window", "stairsDoor",
        step(found("wetSponge"),
             "The window in the door needs a wet sponge.", "Das Fenster in der Tür braucht einen nassen Schwamm."),
        step(flag("stairsDoor", "windowCleaned"), "Drag it onto the glass.", "Ziehe ihn auf die Scheibe."),
        step(seen("stairsDoorWindow"), "Now look closely.", "Sieh jetzt genau hin.",
             _in_both("Press the window. It says FM {}.", "Drücke auf das Fenster. Dort steht FM {}.",
                      answers.FREQUENCY)),
        element="window"),
    puzzle(
        "glow", "stairsBottom",
        step(found("crowbar", "jar"),
             "The barrel by the stairs glows. You need one thing from behind the brick and one from the cabinet.",
             "Das Fass an der Treppe leuchtet. Du brauchst etwas von hinter dem Ziegel und etwas aus dem Schrank."),
        step(flag("stairsBottom", "barrelLidOff"), "Prise off the lid.", "Heble den Deckel auf."),
        step(found("jarGlow"), "Take some of the light with you.", "Nimm etwas von dem Licht mit.",
             ("Drag the crowbar onto the barrel, and then the jar.",
              "Ziehe das Brecheisen auf das Fass und danach das Einmachglas.")),
        element="barrel"),
    puzzle(
        "topFloor", "endRoom",
        step(flag("endRoom", "ladderPlaced"),
             "The end room's top floor needs the ladder from the bedroom.",
             "Für die obere Etage im hintersten Raum brauchst du die Leiter aus dem Schlafraum."),
        step(found("jarGlow"),
             "It is dark up there, and has no socket. Try the barrel by the stairs.",
             "Oben ist es dunkel, und es gibt keine Steckdose. Versuch es mit dem Fass an der Treppe."),
        step(flag("endRoomTopFloor", "jarPlaced"), "Bring the light upstairs.", "Bring das Licht nach oben.",
             ("Climb up and drag the glowing jar into the dark.",
              "Steig hinauf und ziehe das leuchtende Glas ins Dunkel."))),
    puzzle(
        "brothers", "endRoomBottomFloorPuzzle",
        step(seen("endRoomBottomFloorRiddle"),
             "Read the plaque by the stones in the end room.", "Lies die Tafel bei den Steinen im hintersten Raum."),
        step(seen("endRoomBottomFloorPuzzle", "endRoomTopFloorPuzzle"),
             "The brothers are the two walls. Reset each, and photograph how it starts.",
             "Die Brüder sind die beiden Wände. Setze jede zurück und fotografiere ihr Anfangsmuster."),
        step(flag("endRoomTopFloor", "hatchUnlocked"),
             "Give each wall the pattern that the other started with.",
             "Gib jeder Wand das Muster, mit dem die andere anfing.",
             _in_both("Pressed in, in reading order. Below: {}. Above: {}.",
                      "Eingedrückt, in Leserichtung. Unten: {}. Oben: {}.",
                      _pressed(answers.BROTHER_TOP), _pressed(answers.BROTHER_BOTTOM))),
        step(found("largeWeight", "woodenPiece5"),
             "Open the box in the hatch and take both things.", "Öffne die Kiste in der Luke und nimm beide Dinge.")),
    puzzle(
        "clocks", "warRoomClocks",
        step(seen("kitchenFruitClue"),
             "The war room's clocks bear apples. Use the magnifying glass from the telephone table on a real one.",
             "Die Uhren im Lageraum tragen Äpfel. Nimm die Lupe vom Telefontisch und untersuche einen echten."),
        step(seen("endRoomTopFloorPoster"),
             "A poster on the end room's top floor gives the hour in each place.",
             "Ein Plakat oben im hintersten Raum zeigt die Uhrzeit an jedem Ort."),
        step(flag("warRoom", "hatchUnlocked"),
             "Set each clock to its place's hour. The long hand goes on the 12.",
             "Stelle jede Uhr auf die Stunde ihres Ortes. Der große Zeiger gehört auf die 12.",
             _in_both("Clocks 1 to 4: {}.", "Uhr 1 bis 4: {}.", _listed(f"{hour}:00" for hour in answers.CLOCK_HOURS))),
        step(found("floppyDisk", "dial"), "Take both things from the hatch.", "Nimm beide Dinge aus der Klappe.")),
    puzzle(
        "override", "mainRoomComputer",
        step(flag("mainRoomComputer", "diskInserted"),
             "The computer's override needs the disk from behind the clocks.",
             "Die Freigabe am Computer braucht die Diskette aus der Klappe unter den Uhren."),
        step(flag("bedroomRadio", "radioTunedAfterSeeingClue"),
             "Look through the door's cleaned window, then tune the bedroom's radio to what it says.",
             "Sieh durch das geputzte Türfenster und stelle dann das Radio im Schlafraum darauf ein.",
             _in_both("On FM {} a voice reads out {}.", "Auf FM {} liest eine Stimme {} vor.",
                      answers.FREQUENCY, answers.GRID_SQUARE)),
        step(seen("warRoomMap"), "Find that square on the war room's map.",
             "Suche das Planquadrat auf der Karte im Lageraum."),
        step(flag("mainRoomComputer", "computerCodeEnteredCorrectly"),
             "Run the override, enter the place's name, and wait for it to finish.",
             "Starte die Freigabe, gib den Ortsnamen ein und warte, bis sie fertig ist.",
             _in_both("The code is {}.", "Der Code ist {}.", answers.OVERRIDE_CODE))),
    puzzle(
        "television", "mainRoomTV",
        step(flag("mainRoomTV", "dialReplaced"),
             "The television's missing dial is behind the war room's clocks.",
             "Der fehlende Regler des Fernsehers liegt in der Klappe unter den Uhren."),
        step(seen("mainRoomCoffeeTableBook"),
             "The guide on the coffee table shows four rows of bars.",
             "Das Programmheft auf dem Couchtisch zeigt vier Reihen Balken."),
        step(flag("mainRoomTV", "tvUnlocked"),
             "Switch the set on first, then press each dial until its bars match.",
             "Schalte das Gerät zuerst ein und drücke dann jeden Regler, bis seine Balken stimmen.",
             _settings(answers.TELEVISION, _DIALS_IN_GERMAN))),
    puzzle(
        "bookcase", "corridor1Bookcase",
        step(flag("corridor1Bookcase", "bookReplaced"),
             "Fill the gap in the bookcase. The book is in the desk behind the keypad door.",
             "Fülle die Lücke im Regal. Das Buch liegt im Schreibtisch hinter der Tür mit dem Tastenfeld."),
        step(flag("mainRoomTV", "tvUnlocked"),
             "Once tuned, the television shows something to spell.",
             "Richtig eingestellt zeigt der Fernseher etwas zum Buchstabieren."),
        step(flag("corridor1Bookcase", "bookcaseUnlocked"),
             "Spell it by pulling books. A book may be pulled twice.",
             "Buchstabiere es, indem du an den Büchern ziehst.",
             (f"Pull {_listed(answers.BOOK_WORDS['en'])}.", f"Ziehe {_listed(answers.BOOK_WORDS['de'])}.")),
        step(flag("corridor1BookcaseOpen", "leverDown"), "Go through and pull the lever.",
             "Geh hindurch und zieh den Hebel.")),
    puzzle(
        "woodenBox", "mainRoomWoodenBox",
        step(seen("mainRoomWoodenBox"),
             "The box on the coffee table is missing a star.", "Dem Kästchen auf dem Couchtisch fehlt ein Stern."),
        step(found(*_WOODEN_PIECES),
             "Its five points are prizes for other puzzles.", "Seine fünf Zacken sind Preise für andere Rätsel.",
             ("The shape cabinet, the ring box, the microwave, the toy box and the brothers' hatch.",
              "Formenschrank, Ringdose, Mikrowelle, Spielzeugkiste und die Luke der Brüder.")),
        step(found("starKey"),
             "Drag each point onto the box, and take what is inside.",
             "Ziehe jede Zacke auf das Kästchen und nimm, was darin liegt.")),
    puzzle(
        "co2Reading", "corridor2MidPipeRoomScales",
        step(found("smallWeight", "largeWeight"),
             "One weight is in the right wing's crate, the other in the brothers' hatch.",
             "Ein Gewicht liegt in der Kiste im rechten Flügel, das andere in der Luke der Brüder."),
        step(seen("corridor2MidPipeRoomScales", "corridor2MidPipeRoomPipes"),
             "In the pipe room, weigh each by itself. Follow that letter's pipe on the chart to a figure.",
             "Wiege im Rohrraum jedes für sich. Folge auf der Tafel dem Rohr des Buchstabens bis zu einer Ziffer."),
        step(flag("stairsRadBox", "co2Correct"),
             "Set the radiation box's CO2 levers to the two figures.",
             "Stelle die CO2-Hebel im Strahlenkasten auf die beiden Ziffern.",
             _in_both("{} and {}.", "{} und {}.", *answers.CO2))),
    puzzle(
        "o2Reading", "corridor2RightOxygen",
        step(found("pressureGauge"),
             "There is a gauge in the bedroom's drawers.", "In der Kommode im Schlafraum liegt ein Manometer."),
        step(seen("corridor2RightOxygen"),
             "Drag it onto the oxygen tank in the right wing.", "Ziehe es auf den Sauerstofftank im rechten Flügel."),
        step(flag("stairsRadBox", "o2Correct"),
             "Copy its two needles to the radiation box's O2 panel.",
             "Übertrage seine beiden Zeiger auf die O2-Tafel im Strahlenkasten.",
             _in_both("Red triangle {}, blue circle {}.", "Rotes Dreieck {}, blauer Kreis {}.",
                      answers.O2["red"] * 10, answers.O2["blue"] * 10))),
    puzzle(
        "radiationReading", "corridor2PantryWindow",
        step(flag("corridor2PantryWindow", "phoneboxPlaced"),
             "Stand the toy telephone box, from the ring box, at the pantry's blue lamp.",
             "Stelle die Telefonzelle aus der Ringdose vor die blaue Lampe in der Speisekammer."),
        step(seen("corridor2RightRoomDeskBlueprint"),
             "The blueprint behind the keypad door marks two of its panes.",
             "Der Bauplan hinter der Tür mit dem Tastenfeld markiert zwei ihrer Scheiben."),
        step(flag("stairsRadBox", "radCorrect"),
             "Set the radiation box's dials I and II to the figures in those panes.",
             "Stelle die Regler I und II im Strahlenkasten auf die Ziffern dieser Scheiben.",
             _in_both("I is {} and II is {}.", "I ist {} und II ist {}.", *answers.RADIATION))),
    puzzle(
        "radiationBox", "stairsRadBoxLocked",
        step(flag("stairsBottom", "radBoxOpen"),
             "The box at the foot of the stairs takes the star key from the wooden box.",
             "In den Kasten am Fuß der Treppe passt der Sternschlüssel aus dem Holzkästchen."),
        step(flag("stairsRadBox", "radBoxCompleted"),
             "All three panels must be right at once. Each has a hint of its own.",
             "Alle drei Tafeln müssen zugleich stimmen. Jede hat ihren eigenen Hinweis.",
             _in_both("CO2: {} and {}. O2: red {}, blue {}. Radiation: I {}, II {}.",
                      "CO2: {} und {}. O2: Rot {}, Blau {}. Strahlung: I {}, II {}.",
                      *answers.CO2, answers.O2["red"] * 10, answers.O2["blue"] * 10, *answers.RADIATION))),
    puzzle(
        "wayOut", "stairsDoor",
        step(seen("stairsDoorSign"),
             "The sign on the door at the top of the stairs says what frees its locks.",
             "Das Schild an der Tür oben an der Treppe sagt, was ihre Schlösser öffnet."),
        step(flag("stairsDoor", "lock1Unlocked"), "Any of the four will do first.", "Womit du anfängst, ist gleich."),
        step(flag("stairsDoor", "lock3Unlocked"),
             "Wenna has more to say after each one.", "Nach jedem Schloss hat Wenna mehr zu erzählen."),
        step({**flag("cutscene", "cutsceneToPlay"), "value": "end"},
             "The fourth opens the door.", "Das vierte öffnet die Tür.",
             ("The computer's date, its override, the lever behind the bookcase and the radiation box.",
              "Das Datum des Computers, seine Freigabe, der Hebel hinter dem Regal und der Strahlenkasten."))),
)

ANSWER_BUTTON = "Hint_ShowAnswer"


def text_key(name, number, suffix=""):
    return f"Hint_{name[0].upper()}{name[1:]}_{number}{suffix}"
