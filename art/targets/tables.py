"""Merges art/text/*.py, each with TEXTS = {"Key": ("English", "Deutsch")}, into the string tables.

Also gives every scene built so far its sound areas and its name.
"""
import importlib
import sys

from kit.command import SCENE_TABLE, scene_table
from paths import ART, CONTENT, write_json
from sound import places
from text.areas import area_key

LANGUAGES = (("en", "English"), ("de", "Deutsch"))


def all_texts():
    texts, sources = {}, {}
    for path in sorted((ART / "text").glob("*.py")):
        for key, translations in importlib.import_module(f"text.{path.stem}").TEXTS.items():
            if key in texts:
                sys.exit(f"{key} is in both {sources[key]} and {path.name}")
            if isinstance(translations, str) or len(translations) != len(LANGUAGES):
                sys.exit(f"{key} in {path.name} needs one text for each language")
            texts[key], sources[key] = translations, path.name
    return texts


def name_scenes():
    table = scene_table()
    table["default"]["names"] = {alias: area_key(folder) for alias, folder in table["default"]["aliases"].items()}
    write_json(SCENE_TABLE, table)


def build():
    name_scenes()
    places.write_table()
    texts = all_texts()
    for column, (code, name) in enumerate(LANGUAGES):
        table = {key: translations[column] for key, translations in texts.items()}
        write_json(CONTENT / "text" / f"{code}.language", {"name": name, "code": code, "default": table})
