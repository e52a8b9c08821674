"""Makes the radio's stations and the other music, and writes their tables."""
from paths import DATA, RESOURCES, write_json
from sound import dsp, files, pieces, score
from sound.ambience import undertow
from sound.script import capitalised
from sound.stations import STATIONS

MUSIC = {"frontend": "frontend.mp3", "undertow": "undertow.mp3"}
AREAS = {
    "frontend": {"type": "sequential", "music": ["frontend"]},
    "soundtrack": {"type": "sequential", "music": ["undertow"]},
    # Started by the hints screen, over which the front end's music simply plays on.
    "global": {"type": "sequential", "music": []},
}


def build_radio():
    handles, playlists = {}, {}
    for name, station in STATIONS.items():
        tracks = []
        for track in station.tracks:
            dsp.reseed(track.file)
            path = files.STREAMS / "music" / f"{track.file}.mp3"
            files.write(path, files.levelled(station.colour(track.make()), station.loudness), station.file_rate)
            handles[track.handle] = path.relative_to(RESOURCES).as_posix()
            tracks.append({"handle": track.handle, "name": f"Radio_Track_{capitalised(path.stem)}"})
        playlists[name] = {"name": f"Radio_Station_{capitalised(name)}", "channel": station.channel, "tracks": tracks}
    write_json(DATA / "radio.dat", {"handles": handles, "playlists": playlists})


def build():
    build_radio()
    dsp.reseed("music")
    files.write(files.STREAMS / MUSIC["frontend"], files.levelled(score.perform(pieces.FRONT_END), -20))
    files.write(files.STREAMS / MUSIC["undertow"], files.levelled(undertow(90), -41), 16000)
    files.write(files.STREAMS / "credits.mp3", files.levelled(score.perform(pieces.CREDITS), -23))
    files.write_table("music.dat", MUSIC)
    files.write_table("musicAreas.dat", AREAS)
