"""Records every line, and writes the voice table and the walkie-talkie's conversations with their timings."""
from paths import DATA, write_json
from sound import files, script, speech

RAISE = {"action": "raiseRadio", "duration": 500}
PRESS = {"action": "pressButton", "duration": 250}
RELEASE = {"action": "releaseButton", "duration": 500}
LOWER = {"action": "lowerRadio", "duration": 600}


def line_step(cue):
    time = speech.line_time(cue)
    return {"text": cue.key, "textTime": time, "voice": cue.voice, "duration": time}


def interrupting_the_radio(step):
    def listening(value):
        return {"flag": "listeningToBroadcast", "value": value, "sceneName": "bedroomRadio", "action": "tuneRadio"}

    return [{**listening(True), "sound": "walkieTalkieSquelch", "duration": 400}, step, listening(False)]


def conversation_steps(name):
    """The handset comes up for the first line that is said over it; Pim holds its button to speak."""
    steps = []
    for cue in script.conversation_cues(name):
        step = line_step(cue)
        if cue.line.heard in ("room", "walkie") and RAISE not in steps:
            steps.append(RAISE)
        if cue.line.heard == "tape":
            steps += interrupting_the_radio(step)
        elif cue.line.speaker == "Pim":
            steps += [PRESS, step, RELEASE]
        else:
            steps.append(step)
    return steps + [LOWER]


def build():
    cues = script.all_cues()
    for cue in cues:
        files.write(speech.path_of(cue), speech.record(cue), speech.FILE_RATE)
    files.write_table("voices.dat", {cue.voice: speech.path_of(cue).name for cue in cues})
    write_json(DATA / "conversations.dat", {name: conversation_steps(name) for name in script.CONVERSATIONS})
