"""The end credits."""

# In order: (heading, text), each in English and German. A text has room for two lines.
ROLL = {
    "Pim": (("Pim", "Pim"),
            ("filed a report of one word.\nIt was returned for lack of detail, and filed again.",
             "reichte einen Bericht von einem Wort ein.\nEr kam als zu knapp zurück und wurde erneut eingereicht.")),
    "Board": (("The Water Board", "Das Wasseramt"),
              ("has let the order lapse.\nThe map has not been changed.",
               "ließ den Beschluss verfallen.\nDie Karte wurde nicht geändert.")),
    "Wenna": (("Wenna Trevane", "Wenna Trevane"),
              ("went down on Sunday, gave the all-clear,\nand turned the calendar.",
               "stieg am Sonntag hinab, gab Entwarnung\nund blätterte den Kalender um.")),
    "Residents": (("In residence, 411 days", "Wohnhaft, 411 Tage"),
                  ("Aldous Trevane, warden. Maud Trevane, everything else.\nThree Penhales.",
                   "Aldous Trevane, Schutzraumwart. Maud Trevane, alles andere.\nDrei Penhales.")),
    "Maker": (("Story, puzzles, pictures and music", "Geschichte, Rätsel, Bilder und Musik"), ("Mirrow", "Mirrow")),
    "Voices": (("Voices", "Stimmen"),
               ("Flite and Festival,\nwith the CMU Arctic voices",
                "Flite und Festival,\nmit den Stimmen von CMU Arctic")),
    "Tools": (("Light and instruments", "Licht und Instrumente"),
              ("Blender\nFluidSynth, with the Fluid sound font", "Blender\nFluidSynth, mit dem Fluid-Soundfont")),
}

TEXTS = {
    "Cutscene_End_Caption": ("There is no mere at Hollowmere.", "In Hollowmere gibt es keinen See."),
    "EndCredits_Title": ("HOLLOWMERE", "HOLLOWMERE"),
    "EndCredits_Thanks": ("Thank you for staying.", "Danke fürs Bleiben."),
    **{f"EndCredits_{key}": heading for key, (heading, _) in ROLL.items()},
    **{f"EndCredits_{key}_Text": text for key, (_, text) in ROLL.items()},
}
