"""The bathroom."""

_REMARKS = {
    "Basin": ("Six toothbrushes and a dry tap. The Board cut them off.",
              "Sechs Zahnbürsten und ein trockener Hahn. Das Amt hat abgestellt."),
    "Rota": ("Smallest first. I pity the largest.", "Kleinste zuerst. Der Größte tut mir leid."),
    "Towels": ("A, M and W. The others must have dripped.", "A, M und W. Die anderen mussten wohl abtropfen."),
    "Lavatory": ("The name is optimistic.", "Der Name ist optimistisch."),
    "Step": ("A soap box, with crayons on it. Just high enough to reach the tiles.",
             "Eine Seifenkiste mit Wachsstiften. Gerade hoch genug für die Fliesen."),
    "Taps": ("Hot and cold, and nothing from either.", "Heiß und kalt, und aus keinem kommt etwas."),
    "Bath": ("The driest bath I ever saw under a reservoir.",
             "Die trockenste Wanne, die je unter einem Stausee stand."),
    "Mirror": ("Twelve bulbs in a ring, with arrows. The only switch I can see is those piano keys.",
               "Zwölf Birnen im Kreis, mit Pfeilen. Als Schalter sehe ich nur die Klaviertasten."),
    "Duck": ("Aground.", "Auf Grund gelaufen."),
    "Badge": ("A duck. Each key has its note, and stays down until I press it again.",
              "Eine Ente. Jede Taste hat ihre Note und bleibt unten, bis ich sie wieder drücke."),
    "Lamp": ("A bulb, and no switch for it. It must answer to the keys.",
             "Eine Birne ohne Schalter. Sie hört wohl auf die Tasten."),
    "Word": ("The end of a word, and half a target. The beginning must be somewhere more secret.",
             "Das Ende eines Wortes und eine halbe Zielscheibe. Der Anfang steht wohl an einem geheimeren Ort."),
}

TEXTS = {f"Description_Bathroom_{subject}": remark for subject, remark in _REMARKS.items()}
