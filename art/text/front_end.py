"""The front end. ENGINE has what the engine's own layouts and scripts ask of any game."""


def screen(name, **texts):
    return {f"FrontEnd_{name}_{key}": text for key, text in texts.items()}


def confirmation(subject, title, caption, yes):
    return screen(f"{subject}Alert", Title=title, Caption=caption, No=("Cancel", "Abbrechen"), Yes=yes)


def transfer_alert(subject, title, caption):
    return {f"FontEnd_SaveSlot_{subject}_Title": title, f"FontEnd_SaveSlot_{subject}_Caption": caption}


NO_SERVER = ("No connection", "Keine Verbindung")

ENGINE = {
    "FrontEnd_Alert_Ok": ("OK", "OK"),
    "FrontEnd_Back": ("Back", "Zurück"),
    "FrontEnd_Resume": ("Resume", "Zum Spiel"),
    "FrontEnd_PlayButton": ("New game", "Neues Spiel"),
    "FrontEnd_EmptySlot": ("Empty", "Leer"),
    "FrontEnd_LanguageSelectionTitle": ("Choose your language", "Wähle deine Sprache"),
    "FrontEnd_Language_Note": ("The voices are in English, and always subtitled.",
                               "Die Stimmen sind englisch und immer untertitelt."),
    "FrontEnd_TapToContinue_Prompt": ("Click or press any key", "Klicken oder eine Taste drücken"),
    "FrontEnd_Brightness_Accept": ("Accept", "Übernehmen"),
    **screen("Watermark", Title=("Preview copy", "Vorabfassung"),
             Caption=("This version is not finished. Please do not pass it on.",
                      "Diese Fassung ist noch nicht fertig. Bitte nicht weitergeben.")),
    **screen("Warning", Title=("Before you play", "Bevor du spielst"),
             Caption=("This game has flickering lights and sudden sounds.",
                      "Dieses Spiel enthält flackerndes Licht und plötzliche Geräusche.")),
    **screen("PlayedBefore", Title=("Have we met?", "Kennen wir uns?"),
             Caption=("If you have played a Mirrow game before, this one will explain less.",
                      "Wenn du schon ein Spiel von Mirrow kennst, erklärt dieses weniger."),
             No=("I am new", "Ich bin neu"), Yes=("I have played one", "Ich kenne eins")),
    **screen("MainMenu", Resume=("Continue", "Weiterspielen"),
             LoadGame=("Saved games", "Spielstände"), Hints=("Hints", "Hinweise"), Options=("Options", "Optionen"),
             Settings=("Settings", "Einstellungen"), Credits=("Credits", "Mitwirkende"),
             OtherGames=("Other games", "Weitere Spiele"), Newsletter=("Newsletter", "Newsletter"),
             ExitGame=("Quit", "Beenden")),
    **confirmation("ExitGame", ("Quit the game?", "Spiel beenden?"),
                   ("Your progress is saved.", "Dein Fortschritt wird gespeichert."), ("Quit", "Beenden")),
    **confirmation("ResetGame", ("Start again?", "Neu anfangen?"),
                   ("This erases the whole save slot, with its items and photographs. It cannot be undone.",
                    "Das löscht den ganzen Spielstand samt Gegenständen und Fotos. Das ist endgültig."),
                   ("Erase", "Löschen")),
    **confirmation("ResetBranch", ("Erase every chapter?", "Alle Kapitel löschen?"),
                   ("This erases the whole save slot: every chapter, not only this one. It cannot be undone.",
                    "Das löscht den ganzen Spielstand: alle Kapitel, nicht nur dieses. Das ist endgültig."),
                   ("Erase all", "Alles löschen")),

    **screen("SaveSelection", Load=("Load", "Laden"), Export=("Export", "Exportieren"),
             Import=("Import", "Importieren"),
             **{f"Slot{index}": (f"SLOT {index}", f"PLATZ {index}") for index in range(1, 9)}),
    **screen("SaveImport", Title=("Import a saved game", "Spielstand importieren"),
             Caption=("Enter the code from the other device. Its game replaces the one in the chosen slot.",
                      "Gib den Code des anderen Geräts ein. Sein Spiel ersetzt das auf dem gewählten Platz."),
             Prompt=("Transfer code", "Übertragungscode"), Cancel=("Cancel", "Abbrechen")),
    **transfer_alert("ExportAlert", ("Game exported", "Spielstand exportiert"),
                     ("Your transfer code is ~\nIt has been copied to the clipboard.",
                      "Dein Übertragungscode lautet ~\nEr liegt in der Zwischenablage.")),
    **transfer_alert("ExportFailAlert", ("Export failed", "Export fehlgeschlagen"),
                     ("The server did not take the saved game. Please try again later.",
                      "Der Server hat den Spielstand nicht angenommen. Bitte versuche es später noch einmal.")),
    **transfer_alert("ImportFailAlert", ("Import failed", "Import fehlgeschlagen"),
                     ("No saved game could be fetched with this code. Nothing has been changed.",
                      "Mit diesem Code ließ sich kein Spielstand abrufen. Es wurde nichts geändert.")),
    **transfer_alert("ExportAlert_NoInternet", NO_SERVER,
                     ("Exporting needs the save server, which cannot be reached.",
                      "Zum Exportieren wird der Spielstand-Server gebraucht. Er ist nicht erreichbar.")),
    **transfer_alert("ImportAlert_NoInternet", NO_SERVER,
                     ("Importing needs the save server, which cannot be reached.",
                      "Zum Importieren wird der Spielstand-Server gebraucht. Er ist nicht erreichbar.")),

    **screen("Hints", Step=("Step", "Schritt"), RevealSubstep=("Tell me more", "Mehr verraten"),
             Close=("Close", "Schließen"),
             Advice=("Choose the place where you are stuck", "Wähle die Stelle, an der du nicht weiterkommst")),

    **screen("Options", Title=("Options", "Optionen"), Audio=("Sound", "Ton"), Text=("Text", "Text"),
             Display=("Display", "Bild"), Puzzles=("Help", "Hilfen"), Camera=("Camera", "Kamera"),
             Language=("Language", "Sprache"), SaveSelection=("Saves", "Spielstände"), Newsletter=("News", "Neues"),
             Credits=("Credits", "Team"), ResetGame=("Start again", "Neustart"),
             ResetBranch=("Start again", "Neustart")),
    **screen("Audio", Bgm=("Music", "Musik"), Sfx=("Sounds", "Geräusche"), Vo=("Voices", "Stimmen")),
    **screen("Text", TextSpeedSlow=("Slow", "Langsam"), TextSpeedMedium=("Medium", "Mittel"),
             TextSpeedFast=("Fast", "Schnell"),
             TextSpeedSlow_Note=("Messages stay long enough to read twice", "Meldungen reichen für zweimal Lesen"),
             TextSpeedMedium_Note=("Messages stay long enough to read", "Meldungen reichen für einmal Lesen"),
             TextSpeedFast_Note=("Messages stay for a glance", "Meldungen reichen für einen Blick")),
    **screen("Display", Brightness=("Brightness", "Helligkeit"),
             Advice=("You should be able to tell all nine shades apart.",
                     "Alle neun Stufen sollten sich unterscheiden lassen.")),
    **screen("Puzzles", ShowTooltips=("Tooltips", "Bedientipps"),
             ShowTooltips_Note=("Explain the buttons at first use", "Erklären die Knöpfe beim ersten Mal"),
             IncreasedDifficulty=("Harder puzzles", "Schwerere Rätsel"),
             IncreasedDifficulty_Note=("Where the game has them", "Wo das Spiel welche hat"),
             HighlightPOI=("Points of interest", "Wichtige Stellen"),
             HighlightPOI_Note=("A shimmer marks what is worth a look", "Ein Schimmer zeigt, was einen Blick lohnt"),
             EasierHintAccess=("Hint button", "Hinweis-Knopf"),
             EasierHintAccess_Note=("Keeps the hints one press away while you play",
                                    "Die Hinweise sind beim Spielen nur einen Druck entfernt"),
             DisableHintAccess=("No hints at all", "Gar keine Hinweise"),
             DisableHintAccess_Note=("Locks them away, in the main menu too", "Sperrt sie weg, auch im Hauptmenü")),

    **screen("Credits", Maker=("Made by", "Ein Spiel von"), Maker_Text=("Mirrow", "Mirrow")),
    **screen("OtherGames", Current=("Visit the store", "Zum Laden"), Future=("Keep me posted", "Bescheid sagen"),
             Current_Caption=("The games that we have made so far", "Die Spiele, die wir bisher gemacht haben"),
             Future_Caption=("The games that we are still making", "Die Spiele, an denen wir noch arbeiten")),
    **screen("Newsletter", Caption=("We write when there is a new game, and at no other time.",
                                    "Wir schreiben, wenn es ein neues Spiel gibt, und sonst nie."),
             SignupCompleteAlert_Title=("Thank you", "Danke"), SignupCompleteAlert_OK=("OK", "OK"),
             SignupCompleteAlert_Message=("You are on the list.", "Du stehst auf der Liste.")),
    **screen("Signup",
             Caption=("Hear from us when the next game is ready.", "Erfahre, wann das nächste Spiel fertig ist."),
             Name=("Name", "Name"), Email=("E-mail address", "E-Mail-Adresse"), Submit=("Sign up", "Eintragen")),
    "FrontEnd_PackSelection_Title": ("Choose a story", "Wähle eine Geschichte"),
    "FrontEnd_BranchSelection_Title": ("Choose a chapter", "Wähle ein Kapitel"),
}

TEXTS = {
    **ENGINE,
    "FrontEnd_Title": ("Hollowmere", "Hollowmere"),
    "FrontEnd_Tagline": ("Somebody is paying the bill.", "Irgendwer zahlt die Rechnung."),
    "FrontEnd_Credits_Type": ("Type", "Schriften"),
    "FrontEnd_Credits_Type_Text": ("League Spartan, Inter, Courier Prime,\nGlass TTY, DSEG",) * 2,
}
