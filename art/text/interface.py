"""The HUD and the inventory screen."""

TEXTS = {
    "Hud_Tooltip_Inventory": ("What you find goes in here", "Fundstücke landen hier"),
    "Hud_Tooltip_Combine": ("Some things fit together", "Manches passt zusammen"),
    "Hud_Tooltip_Camera": ("Photograph a clue", "Fotografiere einen Hinweis"),
    "Hud_Tooltip_PhotoAlbum": ("Your photographs are here", "Hier sind deine Fotos"),
    "Description_Generic_ItemDoesntWork": ("That doesn't work.", "Das geht so nicht."),
    "Inventory_Empty_Name": ("An empty bag", "Eine leere Tasche"),
    "Inventory_Empty_Description": ("Water Board issue. Anything I pick up will go in here.",
                                    "Eigentum des Wasseramts. Was ich aufhebe, kommt hier hinein."),
    "Inventory_Advice_Use": ("Drag an item out of the ring to use it", "Zum Benutzen aus dem Kreis ziehen"),
    "Inventory_Advice_Combine": ("Drop it on another to combine them", "Zum Kombinieren auf ein anderes Ding ziehen"),
    "Inventory_Objective": ("Next: ", "Ziel: "),
}
