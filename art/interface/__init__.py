"""The one visual family of the HUD, the inventory, the album and the front end.

theme has the colours and fonts, icons the line icons, drawing the painters of buttons and panels, and layout.Layout
writes a scene's records together with the pictures that they name.
"""
