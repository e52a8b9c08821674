"""The command line for scenes; the work itself is done inside Blender, by studio.py."""
import argparse
import fnmatch
import json
import subprocess
import sys

from paths import ART, DATA, LAYOUTS, WORK
from .contact import write_sheet

SCENE_TABLE = DATA / "scenes.dat"
SHEET = WORK / "sheet.jpg"


def parse(arguments):
    parser = argparse.ArgumentParser(prog="art/build")
    parser.add_argument("names", nargs="+", help="folders of art/rooms/, or aliases (wildcards allowed)")
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--draft", action="store_true", help="half size and few samples, into art/.work/")
    mode.add_argument("--rough", action="store_true", help="draft quality, but into resources/, to try in the game")
    mode.add_argument("--layout", action="store_true", help="layouts and flat pictures only; nothing is traced")
    mode.add_argument("--sheet", action="store_true", help="only the contact sheet, of aliases already built")
    parser.add_argument("--states", action="store_true", help="a tile for every state on the sheet")
    parser.add_argument("--clean", action="store_true", help="no outlines on the sheet")
    parser.add_argument("--language", default="en", help="the language of the sheet's pictures")
    return parser.parse_args(arguments)


def scene_table():
    table = json.loads(SCENE_TABLE.read_text()) if SCENE_TABLE.exists() else {}
    table.setdefault("default", {}).setdefault("aliases", {})
    return table


def matches(alias, names):
    return any(fnmatch.fnmatchcase(alias, name) for name in names)


def run_in_blender(statement):
    start = f"import sys; sys.path.insert(0, {str(ART)!r}); {statement}"
    status = subprocess.run(["blender", "--background", "--factory-startup", "-noaudio", "--python-exit-code", "1",
                             "--python-expr", start]).returncode
    if status:
        sys.exit(status)


def main(arguments):
    options = parse(arguments)
    WORK.mkdir(exist_ok=True)
    if options.sheet:
        aliases = scene_table()["default"]["aliases"]
        built = {alias: LAYOUTS / folder for alias, folder in aliases.items() if matches(alias, options.names)}
        if not built:
            sys.exit("No such scene has been built")
        write_sheet(built, options, SHEET)
        return
    run_in_blender(f"from kit import studio; studio.main({arguments!r})")
