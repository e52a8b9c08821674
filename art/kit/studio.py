"""Runs inside Blender: builds each model once and shoots the scenes asked for."""
import importlib
import random
import sys
import time

from paths import ART, LAYOUTS, WORK, write_json
from . import camera, command, things
from .contact import write_sheet
from .scenes import Quality, Scene, registry

FINAL, DRAFT = Quality(scale=2, samples=16), Quality(scale=1, samples=6)


def _area(entry):
    return entry.shoot.__module__.split(".")[1]


def _wanted(names):
    """Only the areas that may hold a name are imported."""
    stems = [name.split("*")[0] for name in names]
    for area in sorted(path for path in (ART / "rooms").iterdir() if path.is_dir()):
        sources = {path: path.read_text() for path in sorted(area.rglob("*.py"))}
        if area.name in names or any(f'"{stem}' in text for stem in stems for text in sources.values()):
            for path in (path for path, text in sources.items() if "scene(" in text):
                importlib.import_module(".".join(path.relative_to(ART).with_suffix("").parts))
    aliases = [entry.alias for entry in registry]
    areas = [name for name in names if name not in aliases]
    for name in names:
        if not any(_area(entry) == name or command.matches(entry.alias, [name]) for entry in registry):
            sys.exit(f"No target, room or scene is called {name}")
    return [entry for entry in registry if _area(entry) in areas or command.matches(entry.alias, names)]


def _shoot(entry, room, options):
    started, spent = time.time(), time.process_time()
    quality = None if options.layout else DRAFT if options.draft or options.rough else FINAL
    shot = Scene(entry, (WORK / "draft" if options.draft else LAYOUTS) / entry.folder, quality)
    random.seed(entry.alias)
    with shot.variant():
        entry.shoot(shot, room)
    shot.write()
    if not options.draft:
        table = command.scene_table()
        table["default"]["aliases"].update(dict.fromkeys(shot.aliases, entry.folder))
        write_json(command.SCENE_TABLE, table)
    print(f"{entry.alias}: {time.time() - started:.0f} s, {time.process_time() - spent:.0f} core-s,"
          f" exposure {shot.exposure or 0:.2f}")
    return shot.directory


def main(arguments):
    sys.stdout.reconfigure(line_buffering=True)
    options = command.parse(arguments)
    camera.prepare()
    entries, directories = _wanted(options.names), {}
    for model in dict.fromkeys(entry.model for entry in entries):
        things.restore([])
        random.seed(1)
        room = model()
        for entry in entries:
            if entry.model is model:
                directories[entry.alias] = _shoot(entry, room, options)
    write_sheet(directories, options, command.SHEET)
