"""The drawings of art/clues/ take seconds each, so a model keeps them on disk until their sources change."""
import functools
import hashlib

from PIL import Image

from paths import ART, WORK


@functools.cache
def _sources():
    return b"".join(path.read_bytes() for path in (ART / "answers.py", *sorted((ART / "clues").glob("*.py"))))


def clue(draw, *arguments):
    """draw(*arguments)."""
    key = hashlib.sha1(_sources() + repr((draw.__module__, draw.__name__, arguments)).encode()).hexdigest()
    path = WORK / "drawings" / f"{key}.png"
    if not path.exists():
        path.parent.mkdir(parents=True, exist_ok=True)
        draw(*arguments).save(path, compress_level=1)
    return Image.open(path)


def worded(draw, *arguments):
    """The (English, German) pair of draw(language, *arguments)."""
    return tuple(clue(draw, language, *arguments) for language in ("en", "de"))
