"""Writes the steps of the cut-scenes, timed from the recordings, and the layout of the end credits.

The frames are pictures of the scene "cutscene", in rooms/cutscenes/.
"""
import json

from interface.layout import Layout
from kit.command import SCENE_TABLE, scene_table
from kit.contact import compose
from kit.layout import HEIGHT, WIDTH, save_picture, with_suffix
from paths import LAYOUTS, write_json
from sound import script, speech
from text.end_credits import ROLL

BLACK, SUNLIGHT = [0, 0, 0], [1, 0.97, 0.88]
MAP, BILLS, TUNNEL, SHUT_IN = range(1, 5)
DOOR, DOORWAY, ORCHARD, WENNA, TEA, METER = range(1, 7)


def sound(name):
    return {"type": "playSound", "sound": name}


def hold(frame, time):
    return {"type": "showFrame", "index": frame, "lifetime": time}


def dissolve(frame, time=900):
    return {"type": "fadeTo", "index": frame, "time": time}


def fade_in(frame, time, colour=BLACK, **fields):
    return {"type": "fadeIn", "frame": frame, "time": time, "colour": colour, **fields}


def fade_out(time, colour=BLACK):
    return {"type": "fadeOut", "time": time, "colour": colour}


def caption(key, font, size, lifetime):
    return {"type": "fadeInText", "text": key, "font": font, "fontSize": size, "align": "center", "width": 440,
            "time": 900, "lifetime": lifetime}


def say(cues, frame):
    """A subtitle lasts as long as the player's text speed says, so the frame keeps the time, not the subtitle."""
    for cue in cues:
        time = speech.line_time(cue) + 200
        yield {"type": "speech", "text": cue.key, "voice": cue.voice, "time": round(time * 0.8), "parallel": True}
        yield hold(frame, time)


def intro():
    def lines(shot, frame):
        return say(script.shot_cues("intro", shot), frame)

    return [
        sound("openingTheme"), fade_in(MAP, 1200), *lines("map", MAP),
        sound("genericPaper"), dissolve(BILLS, 700), *lines("bill", BILLS),
        sound("genericFootsteps"), dissolve(TUNNEL), *lines("tunnel", TUNNEL),
        sound("genericFootsteps"), fade_out(1100), sound("tunnelDoorShut"), fade_in(SHUT_IN, 200, delay=700),
        hold(SHUT_IN, 1700), *lines("shut", SHUT_IN), hold(SHUT_IN, 900), fade_out(700),
        {"type": "sceneChange", "scene": "mainRoom"},
    ]


def end():
    def lines(shot, frame):
        return say(script.shot_cues("end", shot), frame)

    return [
        fade_in(DOOR, 500), sound("finalDoorLockUnlock"), hold(DOOR, 1500), *lines("door", DOOR),
        sound("finalDoorOpen"), hold(DOOR, 1100), sound("orchardMorning"), fade_out(1800, SUNLIGHT),
        sound("endingTheme"), fade_in(DOORWAY, 3000, SUNLIGHT), hold(DOORWAY, 1200),
        sound("genericFootsteps"), dissolve(ORCHARD, 1800), hold(ORCHARD, 1500), *lines("orchard", ORCHARD),
        dissolve(WENNA, 1400), *lines("wenna", WENNA),
        sound("teaPour"), dissolve(TEA, 1400), *lines("tea", TEA),
        dissolve(METER, 700), hold(METER, 3500), dissolve(ORCHARD, 1800), hold(ORCHARD, 5000), fade_out(2200),
        caption("Cutscene_End_Caption", "heading", 24, 3800),
        {"type": "sceneChange", "scene": "endCredits", "delay": 300},
    ]


def write_door_frame():
    """The ending begins on the stairs door as the player knows it, with its window clean and all four locks open."""
    door = LAYOUTS / "game" / "stairs" / "door"
    records = [record for record in json.loads((door / "scene.layout").read_text())
               if record.get("visual", {}).get("type") == "image" and not record["visual"].get("isAbsolutePath")]
    pictures = {suffix: compose(door, records, records, language, outlined=False)
                for suffix, language in (("", "en"), ("-de", "de"))}
    if pictures["-de"].tobytes() == pictures[""].tobytes():
        del pictures["-de"]
    frame = LAYOUTS / "game" / "cutscene" / "end" / "frames" / f"{DOOR}.jpg"
    for suffix, picture in pictures.items():
        save_picture(picture, with_suffix(frame, suffix), (WIDTH, HEIGHT))


def write_credits():
    with Layout(LAYOUTS / "game" / "credits") as layout:
        backdrop = f"layouts/game/cutscene/end/frames/{ORCHARD}.jpg"
        layout.element("background", "image", {"path": backdrop, "isAbsolutePath": True})
        layout.cover("shade", colour="black", alpha=0.58)
        layout.label("title", "EndCredits_Title", font="title", size=48, isCredits=True)
        y = -170
        for key in ROLL:
            layout.label("heading", f"EndCredits_{key}", y=y, font="heading", size=19, colour="mustard", isCredits=True)
            layout.label("line", f"EndCredits_{key}_Text", y=y + 32, size=14, width=420, isCredits=True)
            y += 108
        layout.label("thanks", "EndCredits_Thanks", y=y + 130, font="title", size=28, isCredits=True)
        # The roll stops with its foot a title's depth below the screen; this brings the thanks to rest in the middle.
        layout.rectangle("foot", 1, 1, y=y + 130 + 260, alpha=0, isCredits=True)
        layout.data(scrollDelay=3000, scrollTime=54000)
    table = scene_table()
    table["default"]["aliases"]["endCredits"] = "game/credits"
    write_json(SCENE_TABLE, table)


def build():
    for cutscene in (intro, end):
        for file in ("script.json", "script-desktop-windows.json"):
            write_json(LAYOUTS / "game" / "cutscene" / cutscene.__name__ / file, {"steps": cutscene()})
    write_credits()
    write_door_frame()
