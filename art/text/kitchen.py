"""The kitchen."""

TEXTS = {
    "Description_Kitchen_Fridge": (
        "Still running. I am not paid enough to open it.",
        "Läuft noch. Fürs Öffnen werde ich nicht gut genug bezahlt."),
    "Description_Kitchen_FridgeTop": (
        "A box of apples and a bottle of home-made cider. Where do they grow apples down here?",
        "Eine Kiste Äpfel und eine Flasche selbst gemachter Most. Wo wachsen hier unten Äpfel?"),
    "Description_Kitchen_Cupboards": (
        "Six of everything, and all of it labelled.", "Von allem sechs, und alles beschriftet."),
    "Description_Kitchen_Preserves": (
        "Apple jelly, apple butter, apple chutney. One jar of plum, for best.",
        "Apfelgelee, Apfelmus, Apfelchutney. Ein Glas Pflaume, für sonntags."),
    "Description_Kitchen_Pans": ("Scoured thin.", "Dünn gescheuert."),
    "Description_Kitchen_Spoons": (
        "Each spoon has initials burnt into it. Nobody here shares a spoon.",
        "In jeden Löffel sind Initialen gebrannt. Hier teilt niemand einen Löffel."),
    "Description_Kitchen_Cookbooks": (
        "Every recipe in them starts with apples.", "Jedes Rezept darin fängt mit Äpfeln an."),
    "Description_Kitchen_Table": (
        "One chair, one mug, one plate. Whoever ate here ate alone.",
        "Ein Stuhl, ein Becher, ein Teller. Wer hier aß, aß allein."),
    "Description_Kitchen_Mug": (
        "Tea, gone cold a long time ago. It left a ring.",
        "Tee, vor langer Zeit kalt geworden. Er hat einen Rand hinterlassen."),
    "Description_Kitchen_Jar": (
        "The jar of plum, out on the table. Somebody had a day for best.",
        "Das Glas Pflaume, auf dem Tisch. Da hatte jemand einen Sonntag."),
    "Description_Kitchen_Drawing": (
        "Apple trees and a girl, in crayon, held up by a magnet since before the calendar.",
        "Apfelbäume und ein Mädchen in Wachsmalkreide, von einem Magneten gehalten, länger als der Kalender hängt."),
    "Description_Kitchen_Crate": (
        "Apples under a sack, kept in the dark. They have not kept.",
        "Äpfel unter einem Sack, im Dunkeln gelagert. Gehalten haben sie sich nicht."),
    "Description_Kitchen_Kettle": (
        "A kettle and no water. Now it is an emergency.", "Ein Kessel und kein Wasser. Jetzt ist es ein Notfall."),
    "Description_Kitchen_BlueNote": (
        "So much for computer security. I have seen those blue flowers somewhere else.",
        "So viel zur Datensicherheit. Die blauen Blumen gibt es hier noch woanders."),
    "Description_Kitchen_PipeNote": (
        "Four pipes, each with one red valve. As plumbing it makes no sense.",
        "Vier Rohre mit je einem roten Ventil. Als Installation ergibt das keinen Sinn."),
    "Description_Kitchen_Sticker": (
        "An oven that wants a stocktake. I rather approve.", "Ein Ofen, der eine Inventur verlangt. Das gefällt mir."),
    "Description_Kitchen_OldApples": (
        "These have been here as long as the calendar.", "Die liegen hier so lange wie der Kalender hängt."),
    "Description_Kitchen_Apple": (
        "This one is fresh, which is odd. The label is too small to read.",
        "Der hier ist frisch, merkwürdig. Das Etikett ist zu klein zum Lesen."),
    "Description_Kitchen_AppleLabel": (
        "Four ports and four clocks with no hands. A well-travelled apple.",
        "Vier Häfen und vier Uhren ohne Zeiger. Ein weit gereister Apfel."),
    "Description_Kitchen_Taps": (
        "Dry. Under a reservoir, too.", "Trocken. Und das unter einem Stausee."),
    "Description_Kitchen_Plates": (
        "Left to soak, without the means.", "Zum Einweichen hingestellt, nur ohne Wasser."),
    "Description_Kitchen_Drain": ("A spider has the tenancy.", "Hier wohnt eine Spinne zur Miete."),
    "Description_Kitchen_Soap": ("Set like a brick.", "Hart wie ein Ziegel."),
    "Description_Kitchen_LockedMicrowave": (
        "Locked. Who locks a microwave?", "Verriegelt. Wer verriegelt eine Mikrowelle?"),
    "Description_Kitchen_OpenMicrowave": (
        "Spotless. Nothing has ever been cooked in it.", "Blitzblank. Darin wurde nie etwas gekocht."),
    "Description_Kitchen_Microwave_Mode_Select": ("SELECT CATEGORY", "SORTE WÄHLEN"),
    "Description_Kitchen_Microwave_Mode_Poultry": ("POULTRY", "GEFLÜGEL"),
    "Description_Kitchen_Microwave_Mode_Fish": ("FISH", "FISCH"),
    "Description_Kitchen_Microwave_Mode_Beverages": ("BEVERAGES", "GETRÄNKE"),
    "Description_Kitchen_Microwave_Mode_Vegetables": ("VEGETABLES", "GEMÜSE"),
    "PhotoNote_Kitchen": ("The kitchen", "Die Küche"),
    "PhotoNote_Fridge_BlueNote": ("A blue note about the password", "Ein blauer Zettel zum Passwort"),
    "PhotoNote_Fridge_PipeClue": ("Four pipes and four valves", "Vier Rohre und vier Ventile"),
}
