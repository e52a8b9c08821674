"""The front end's layouts. Everything but the backdrops lies in the central 480 by 320 units, which every screen has.

page has what the screens share. Each other module has functions that fill a page.Page with one screen.
"""
