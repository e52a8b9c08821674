"""Where the workshop reads and writes."""
import json
from pathlib import Path

ART = Path(__file__).resolve().parent
WORK = ART / ".work"
RESOURCES = ART.parent / "resources"
CONTENT = RESOURCES / "game" / "content"
LAYOUTS = CONTENT / "layouts"
DATA = CONTENT / "data"


def write_json(path, value):
    """Sorted and indented, so that a rebuild changes only the lines that differ."""
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(value, indent=1, sort_keys=True, ensure_ascii=False) + "\n", encoding="utf-8")
