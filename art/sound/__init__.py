"""Everything that is heard: effects, ambience, music and voices."""
