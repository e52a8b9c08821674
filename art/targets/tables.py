"""Merges art/text/*.py, each with TEXTS = {"Key": ("English", "Deutsch")}, into the string tables.

Also gives every scene built so far its sound areas.
"""
import importlib
import sys

from paths import ART, CONTENT, write_json
from sound import places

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


def build():
    places.write_table()
    texts = all_texts()
    for column, (code, name) in enumerate(LANGUAGES):
        table = {key: translations[column] for key, translations in texts.items()}
        write_json(CONTENT / "text" / f"{code}.language", {"name": name, "code": code, "default": table})
