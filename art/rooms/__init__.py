"""One folder for each area: its model and its scenes."""
