"""Every spoken line, with its German subtitle. The recordings, the timings and the string tables are made from it."""
from typing import NamedTuple


class Line(NamedTuple):
    speaker: str
    english: str
    german: str
    # How the voice reaches the player: "room", "walkie", "tape", "telephone" or "open".
    heard: str


def pim(english, german, heard="room"):
    return Line("Pim", english, german, heard)


def wenna(english, german, heard="walkie"):
    return Line("Wenna", english, german, heard)


def warden(english, german):
    return Line("Warden", english, german, "tape")


def announcer(english, german):
    return Line("Announcer", english, german, "telephone")


CONVERSATIONS = {
    "intro": [
        pim("Hello? Water Board. I came to read the meter, and your tunnel has shut behind me.",
            "Hallo? Wasseramt. Ich wollte den Zähler ablesen, und Ihr Tunnel ist hinter mir zugefallen."),
        wenna("It does that. I'm Wenna. You'll want the door at the top of the stairs. It has four locks.",
              "Das macht er gern. Ich bin Wenna. Nehmen Sie die Tür oben an der Treppe. Sie hat vier Schlösser."),
        pim("My map says there is forty feet of water behind that door.",
            "Laut meiner Karte stehen hinter dieser Tür zwölf Meter Wasser."),
        wenna("It's a lovely map. What do they call you?", "Eine hübsche Karte. Wie heißen Sie?"),
        pim("Pim. Who left all the lights on?", "Pim. Wer hat hier überall das Licht angelassen?"),
        wenna("One lock at a time, Pim. Touch everything. Nobody will mind.",
              "Ein Schloss nach dem anderen, Pim. Fassen Sie alles an. Es stört niemanden."),
    ],
    "broadcast": [
        warden("This is the warden. The all-clear has not been given. Supper is at six. It is turnip.",
               "Hier spricht der Schutzraumwart. Es gibt keine Entwarnung. Abendessen um sechs. Es gibt Rüben."),
        pim("Wenna, there is a man in the radio.", "Wenna, da ist ein Mann im Radio."),
        wenna("It's only a tape. Leave it running, would you? I like to hear him.",
              "Nur ein Tonband. Lassen Sie es laufen, ja? Ich höre ihn gern."),
    ],
    "babysitting": [
        pim("Somebody minded a child in here. Lights out at nine, it says.",
            "Hier hat jemand ein Kind gehütet. Licht aus um neun, steht da."),
        wenna("The engineers. By Christmas that child could weld, and cheat at cards.",
              "Die Ingenieure. Bis Weihnachten konnte das Kind schweißen und beim Kartenspiel mogeln."),
        pim("And how would you know?", "Und woher wissen Sie das?"),
        wenna("Play me some time.", "Spielen Sie mal gegen mich."),
    ],
    "calendar": [
        pim("Your calendar says 1979.", "Auf Ihrem Kalender ist 1979."),
        wenna("Some years you get more wear out of than others.", "Manche Jahre halten eben länger als andere."),
    ],
    "creepy": [
        pim("Wenna, should I be worried about what is in these jars?",
            "Wenna, muss ich mir Sorgen machen, was in diesen Gläsern ist?"),
        wenna("Is it pale, and does it seem to be looking at you?", "Ist es bleich, und scheint es Sie anzusehen?"),
        pim("Yes.", "Ja."),
        wenna("Pickled eggs. Worry a little.", "Soleier. Ein bisschen Sorge ist angebracht."),
    ],
    "build": [
        pim("I found a blueprint. Somebody has checked the sums in crayon.",
            "Ich habe einen Bauplan gefunden. Jemand hat mit Wachsstift nachgerechnet."),
        wenna("And were they right?", "Und, stimmte es?"),
        pim("The crayon was.", "Der Wachsstift schon."),
    ],
    "outside": [
        pim("I've cleaned the window. It's all green out there. Is that weed?",
            "Ich habe das Fenster geputzt. Draußen ist alles grün. Sind das Algen?"),
        wenna("Can you see any fish?", "Sehen Sie Fische?"),
        pim("No. Just something written on the glass.", "Nein. Nur etwas, das auf der Scheibe steht."),
        wenna("Then try that on the radio, and have a think about the fish.",
              "Dann probieren Sie das am Radio. Und denken Sie über die Fische nach."),
    ],
    "gloomy": [
        pim("It's a bit gloomy down this end.", "Ziemlich düster hier hinten."),
        wenna("That corner was the seaside. There was a deck chair, and somebody did the gulls.",
              "Die Ecke war der Strand. Es gab einen Liegestuhl, und einer machte die Möwen."),
    ],
    "sleepovers": [
        pim("Somebody small slept up here. They drew a lot of apple trees.",
            "Hier oben hat jemand Kleines geschlafen. Und sehr viele Apfelbäume gemalt."),
        wenna("You draw what you miss. Mind your head on the pipe.",
              "Man malt, was einem fehlt. Vorsicht mit dem Kopf, da ist ein Rohr."),
        pim("You might have said that first.", "Das hätten Sie zuerst sagen können."),
    ],
    "army1": [
        pim("Didn't the army run places like this?", "War für so etwas nicht die Armee zuständig?"),
        wenna("They sent a sergeant, once, to inspect us. He left with a cardigan and two jars of jam.",
              "Einmal kam ein Feldwebel zur Inspektion. Er ging mit einer Strickjacke und zwei Gläsern Marmelade."),
    ],
    "army2": [
        pim("Four hundred days. Why did the army never fetch you out?",
            "Vierhundert Tage. Warum hat die Armee Sie nie herausgeholt?"),
        wenna("The sergeant lost the file. Every month. It was very good jam.",
              "Der Feldwebel hat die Akte verlegt. Jeden Monat. Es war sehr gute Marmelade."),
    ],
    "kleptomaniacJoke": [
        wenna("Pim, I can hear you clanking. Is there anything you haven't picked up?",
              "Pim, ich höre Sie klappern. Gibt es etwas, das Sie nicht eingesteckt haben?"),
        pim("I shall be leaving a receipt.", "Ich lasse eine Quittung da."),
    ],
    "zooJoke": [
        pim("All those animals, and the box has a spaceman in it.",
            "So viele Tiere, und in der Kiste sitzt ein Außerirdischer."),
        wenna("He's the keeper. Nobody local would take the job.",
              "Das ist der Wärter. Aus der Gegend wollte den Posten keiner."),
    ],
    "computerJoke": [
        pim("This computer is older than I am, and it started first time.",
            "Dieser Rechner ist älter als ich und ist sofort angesprungen."),
        wenna("Nobody has ever tried to improve it.", "Es hat ja auch nie jemand versucht, ihn zu verbessern."),
    ],
    "clockJoke": [
        pim("Four clocks, for four far away places. Who needed to know?",
            "Vier Uhren für vier ferne Orte. Wer musste das wissen?"),
        wenna("It meant that it was always tea time somewhere.", "So war immer irgendwo Teezeit."),
    ],
    "radioPhone": [
        announcer("Thank you for calling the request line. You are second in the queue, since 1979.",
                  "Danke für Ihren Anruf beim Wunschkonzert. Sie sind auf Platz zwei der Warteliste, seit 1979."),
        pim("I wonder who is first.", "Wer wohl auf Platz eins ist?"),
        wenna("Get off the line, Pim. I'm nearly through.", "Gehen Sie aus der Leitung, Pim. Ich bin gleich dran."),
    ],
    "lock1": [
        pim("That's one. You know this place rather well, Wenna.",
            "Das war Nummer eins. Sie kennen sich hier erstaunlich gut aus, Wenna."),
        wenna("I lived there. I was nine. It was a drill: fourteen days, bring your own pillow.",
              "Ich habe dort gewohnt. Ich war neun. Eine Übung: vierzehn Tage, Kissen bitte mitbringen."),
        pim("It's a lot of wear for fourteen days.", "Ziemlich abgewohnt für vierzehn Tage."),
        wenna("Three to go, Pim.", "Noch drei, Pim."),
    ],
    "lock2": [
        pim("Two. Nobody grows three inches in fourteen days. How long was it really?",
            "Zwei. Niemand wächst in vierzehn Tagen acht Zentimeter. Wie lange war es wirklich?"),
        wenna("Four hundred and eleven. The warden never gave the all-clear. He never even turned the calendar.",
              "Vierhundertelf. Der Schutzraumwart gab nie Entwarnung. Nicht einmal den Kalender blätterte er um."),
        pim("He sounds like a monster.", "Das klingt nach einem Unmenschen."),
        wenna("He was my dad.", "Er war mein Vater."),
    ],
    "lock3": [
        pim("Three. Did your father really think the world had ended?",
            "Drei. Glaubte Ihr Vater wirklich, die Welt sei untergegangen?"),
        wenna("He had the cricket on every afternoon. But your Board couldn't flood a valley with people living in it.",
              "Er hörte jeden Nachmittag Cricket. Aber Ihr Amt durfte kein Tal fluten, in dem noch jemand wohnte."),
        pim("So he lied to you all.", "Er hat Sie also alle belogen."),
        wenna("Oh, we all knew. The locks were only to keep me busy. I've paid the bill ever since.",
              "Ach, wir wussten es alle. Die Schlösser sollten mich nur beschäftigen. Seitdem zahle ich den Strom."),
        pim("Then what is behind that door?", "Was ist dann hinter der Tür?"),
        wenna("One more, Pim. It's nearly morning.", "Noch eins, Pim. Es ist fast Morgen."),
    ],
}

# The lines of the cut-scenes, shot by shot.
CUTSCENES = {
    "intro": {
        "map": [
            pim("Hollowmere. Drowned for a reservoir in 1979. It says so on the Water Board's map.",
                "Hollowmere. 1979 für einen Stausee geflutet. So steht es auf der Karte des Wasseramts.", "open"),
        ],
        "bill": [
            pim("But somebody down there still pays for the electricity. Every quarter. On time.",
                "Aber irgendwer da unten zahlt noch immer den Strom. Jedes Quartal. Pünktlich.", "open"),
        ],
        "tunnel": [
            pim("So they sent me along the service tunnel, to read the meter. Ten minutes, they said.",
                "Also schickte man mich durch den Wartungstunnel zum Zähler. Zehn Minuten, hieß es.", "open"),
        ],
        "shut": [pim("Oh dear.", "Oje.")],
    },
    "end": {
        "door": [
            pim("That's four. If the map is right, I am about to get very wet.",
                "Das waren alle vier. Wenn die Karte stimmt, werde ich gleich sehr nass."),
            wenna("Go on, Pim.", "Nur zu, Pim."),
        ],
        "orchard": [
            pim("This is not a reservoir.", "Das ist kein Stausee.", "open"),
            wenna("Russets, mostly. Your Board printed the map, and never came to look.",
                  "Renetten, vor allem. Ihr Amt hat die Karte gedruckt und nie nachgesehen.", "open"),
        ],
        "wenna": [
            wenna("Now they've noticed. But the order lapses for good, if an officer finds the shelter lived in.",
                  "Jetzt hat man es gemerkt. Aber der Beschluss verfällt, wenn ein Beamter den Bunker bewohnt findet.",
                  "open"),
            pim("There is nobody living down there.", "Da unten wohnt niemand.", "open"),
            wenna("You stayed the night. You cleaned a window.",
                  "Sie haben dort übernachtet. Sie haben ein Fenster geputzt.", "open"),
            pim("You shut the tunnel.", "Sie haben den Tunnel zugemacht.", "open"),
        ],
        "tea": [
            wenna("I did. I'm sorry. I brought tea.", "Ja. Es tut mir leid. Ich habe Tee mitgebracht.", "open"),
            pim("Occupied, then. I'll put it in the report. I never did find the meter.",
                "Also: bewohnt. So kommt es in den Bericht. Den Zähler habe ich nie gefunden.", "open"),
            wenna("It's out here, love. By the door.", "Der hängt hier draußen. Gleich neben Ihnen, an der Tür.", "open"),
        ],
    },
}

GERMAN_SPEAKERS = {"Warden": "Tonband", "Announcer": "Ansage"}


class Cue(NamedTuple):
    """A line with the names that the game knows it by."""

    line: Line
    key: str
    voice: str

    @property
    def subtitles(self):
        speaker = self.line.speaker
        return f"{speaker}: {self.line.english}", f"{GERMAN_SPEAKERS.get(speaker, speaker)}: {self.line.german}"


def capitalised(name):
    return name[0].upper() + name[1:]


def _cues(lines, key_prefix, voice_prefix):
    cues = []
    for number, line in enumerate(lines, 1):
        turn = sum(earlier.speaker == line.speaker for earlier in lines[:number])
        cues.append(Cue(line, f"{key_prefix}_{number}", f"{voice_prefix}{line.speaker}{turn}"))
    return cues


def conversation_cues(name):
    return _cues(CONVERSATIONS[name], f"WalkieTalkie_{capitalised(name)}", f"{name}Chat")


def shot_cues(cutscene, shot):
    return _cues(CUTSCENES[cutscene][shot], f"Cutscene_{capitalised(cutscene)}_{capitalised(shot)}",
                 f"{cutscene}{capitalised(shot)}")


def all_cues():
    cues = [cue for name in CONVERSATIONS for cue in conversation_cues(name)]
    return cues + [cue for name, shots in CUTSCENES.items() for shot in shots for cue in shot_cues(name, shot)]
