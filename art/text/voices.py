"""The subtitles of the conversations and cut-scenes."""
from sound.script import all_cues

TEXTS = {cue.key: cue.subtitles for cue in all_cues()}
