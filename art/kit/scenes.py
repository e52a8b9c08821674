"""A scene: one camera's pictures of a model, and the layout records that go with them, in drawing order."""
import contextlib
import json
from collections import namedtuple

import numpy as np
from mathutils import Matrix, Vector
from PIL import Image
from scipy import ndimage

from answers import SCENE_DATA
from paths import CONTENT, write_json
from . import camera, darkroom, drawing, things
from .camera import SENSOR, Camera
from .layout import (FRAME, NOWHERE, SAFE, SMALLEST_TOUCH, WIDTH, Rect, clear_of_corners, save_picture, touch_fault,
                     with_suffix)

Entry = namedtuple("Entry", "alias folder model shoot german")
Quality = namedtuple("Quality", "scale samples")
Negative = namedtuple("Negative", "moment passes colours")

PASSIVE = {"ignoredByTouch": True, "ignoredByItems": True}
ARROW_PLACES = {"left": (-218, 0), "right": (218, 0), "up": (0, -138), "down": (0, 138)}

registry = []


def scene(alias, folder, model, german=False):
    """Marks shoot(s, room) as a scene; `room` is what model() returned. `german` adds -de pictures as needed."""
    def register(shoot):
        registry.append(Entry(alias, folder, model, shoot, german))
        return shoot
    return register


def _each(subject):
    return subject if isinstance(subject, list) else [subject]


class Scene:
    """Extra keywords of any element go into its record; `visual={...}` adds to its visual."""

    def __init__(self, entry, directory, quality):
        self.entry, self.directory, self.quality = entry, directory, quality
        self.records, self.aliases, self.view, self.negative = [], [entry.alias], None, None
        self.items = dict(SCENE_DATA.get(entry.alias, {}))
        self.exposure, self.brightness, self.ambient, self.effort = None, 1.0, (0.085, 0.12, 0.15), 1.0

    def camera(self, at, target, lens=30):
        self.view = Camera.looking(at, target, lens)

    def face(self, thing, width, distance=None, offset=(0, 0, 0), above=False, flat=False):
        """Head-on to a thing's front (or top), `width` metres filling the central 480 units. `flat`: no perspective."""
        distance, across = distance or width * 1.2, width * WIDTH / SAFE.width
        turn = thing.matrix.to_quaternion().to_matrix().to_4x4() @ things.rotation((0 if above else 90, 0, 0))
        matrix = Matrix.Translation(thing.point(*offset)) @ turn @ Matrix.Translation((0, 0, distance))
        self.view = Camera(matrix, SENSOR * distance / across, across if flat else None)

    def fill(self, watts, colour=things.WHITE, offset=(-0.35, 0.35, 0), radius=0.12):
        """A light for this scene alone, placed (right, up, back) from the camera."""
        return things.lamp(self.view.matrix @ Vector(offset), watts, colour, radius)

    def look(self, brightness=1.0, exposure=None, ambient=1.0, effort=1.0):
        """Before the first picture, which is metered unless `exposure` is given. `effort` multiplies the samples."""
        self.brightness, self.exposure, self.effort = brightness, exposure, effort
        self.ambient = tuple(share * ambient * brightness for share in self.ambient)

    def area(self, subject):
        """The Rect of a thing, a world point, a Rect or a list of them."""
        if isinstance(subject, Rect):
            return subject
        if isinstance(subject, list):
            total = NOWHERE
            for member in subject:
                total |= self.area(member)
            return total
        if isinstance(subject, things.Thing):
            points = subject.world_points()
            return self.view.bounds(points if len(points) else subject.point()).at_least(0.01)
        return self.view.bounds(subject).at_least(0.01)

    def place(self, subject):
        """The (x, y) of a thing's origin or of a world point."""
        point = subject.point() if isinstance(subject, things.Thing) else subject
        return tuple(round(float(value), 2) for value in self.view.project(point)[0][0])

    def also_known_as(self, alias):
        self.aliases.append(alias)

    def data(self, **items):
        """Adds to the data record, which starts as this scene's entry in the answers."""
        self.items.update(items)

    def element(self, name, base=None, visual=None, **fields):
        """Any record at all, such as element("spark", visual={"type": "emitter", ...})."""
        visual = {**(base or {}), **(visual or {})}
        self.records.append({"name": name, **({"visual": visual} if visual else {}), **fields})
        return self.records[-1]

    def _check(self, name, area):
        fault = touch_fault(area) if area else "is out of view"
        if fault:
            print(f"  warning: {self.entry.alias}: {name} {fault}")

    def touch(self, name, subject, pad=0, least=SMALLEST_TOUCH, **fields):
        """An invisible touch area. Later ones lie above earlier ones."""
        area = self.area(subject).grown(pad) & FRAME
        self._check(name, area & SAFE.grown(12))
        area = area.at_least(least)
        size = {key: round(getattr(area, key), 1) for key in ("x", "y", "width", "height")}
        return self.element(name, {"type": "shape", **size, "fillColour": [0, 0, 0, 1], "alpha": 0.01}, **fields)

    def remarks(self, area, **subjects):
        """Touch areas that only answer: sofa=thing shows "Description_<area>_Sofa"."""
        for name, subject in subjects.items():
            self.touch(name, subject, description=f"Description_{area}_{name[0].upper()}{name[1:]}")

    def exit(self, to, direction, subject=None, name=None, at=None, **fields):
        """An arrow at the screen's edge or on a subject, which can be pressed. With `to` None a script leads on."""
        name = name or to
        fields = {"scene": to, **fields} if to else fields
        x, y = ARROW_PLACES[direction]
        if subject is not None:
            arrow = [Rect.at(*self.place(at), 26, 26)] if at is not None else []
            self.touch(name, [subject, *arrow], least=44, **fields)
            middle = self.area(subject) & SAFE
            x, y = middle.x, middle.y + middle.height * 0.24
        x, y = (clear_of_corners(x, y) if subject is not None else x, y) if at is None else self.place(at)
        at_side = subject is None and at is None and direction in ("left", "right")
        if subject is None:
            self.touch(name, Rect.at(x, y, 44, 44), **fields, **({"screenEdges": {direction: 0}} if at_side else {}))
        path = f"images/arrows/{direction}.png"
        if not (CONTENT / path).exists():
            save_picture(drawing.arrow(direction), CONTENT / path, (32, 32))
        visual = {"type": "image", "path": path, "isAbsolutePath": True, "x": round(x), "y": round(y)}
        return self.element(f"{name}Arrow", visual, ignoredByCamera=True, **PASSIVE,
                            **({"screenEdges": {direction: 6}} if at_side else {}))

    def label(self, name, text, subject, size=13, colour="cream", font=None, **fields):
        """Live text, a language key or as it stands, centred on a subject."""
        area = self.area(subject)
        visual = {"type": "label", "text": text, "x": round(area.x, 1), "y": round(area.y, 1), "fontSize": size,
                  "textColour": [*(round(c, 3) for c in drawing.rgb(colour)), 1], **({"font": font} if font else {})}
        return self.element(name, visual, **(PASSIVE | fields))

    def save(self, file, picture, size):
        """A flat picture, or an (English, German) pair, as files of `size` units, with no element."""
        for suffix, version in zip(("", "-de"), picture if isinstance(picture, tuple) else (picture,)):
            save_picture(drawing.as_image(version), with_suffix(self.directory / file, suffix), size)

    def image(self, name, file, x, y, touch=False, **fields):
        """An element for a file. Touches and items pass through it unless `touch`; with no name there is no element."""
        if name is None:
            return None
        if touch:
            self._check(name, Rect.at(x, y, 1, 1))
        visual = {"type": "image", "path": file, "x": x, "y": y}
        return self.element(name, visual, **(fields if touch else PASSIVE | fields))

    def overlay(self, name, picture, subject, file=None, **fields):
        """A flat picture stretched over a subject's area."""
        area, file = self.area(subject).whole(), file or self._file(name, ".png")
        self.save(file, picture, (area.width, area.height))
        return self.image(name, file, area.x, area.y, **fields)

    @contextlib.contextmanager
    def variant(self):
        """Changes to the model inside it are undone at its end, and later pictures do not build on its pictures."""
        memory, negative = things.remember(), self.negative
        yield
        things.restore(memory)
        self.negative = negative

    def background(self, without=(), name="background", **fields):
        """The whole frame. Things `without` stay hidden until a state or a pick-up shows them."""
        for thing in _each(without or []):
            thing.hide()
        return self.picture(name, whole=True, **{"touch": True, **fields})

    def state(self, name, show=(), hide=(), **options):
        """One picture that shows or hides some things, independent of other states."""
        with self.variant():
            for thing in _each(show or []):
                thing.show()
            for thing in _each(hide or []):
                thing.hide()
            return self.picture(name, **options)

    def pickup(self, item, thing, name=None, **options):
        """A thing that a press puts into the inventory. The picture beneath it must be without it."""
        return self.state(name or item, show=thing, touch=True, inventoryID=item, canBePickedUp=True, **options)

    def picture(self, name, whole=False, within=None, margin=14, solid=False, file=None, **fields):
        """What has changed since the picture before, cropped and feathered; the whole frame if a light has changed.

        `within` limits it to a subject, `margin` leaves room for shadows, and `solid` keeps unchanged pixels too.
        """
        moment = things.poses()
        changes = things.differences(self.negative.moment, moment) if self.negative else None
        whole = whole or changes is None or (within is None and any(thing.points is None for thing, _ in changes))
        area = FRAME
        if not whole:
            area = self._covered(changes) if within is None else self.area(within) & FRAME
            if not area:
                raise ValueError(f"{self.entry.alias}: nothing in view has changed for {name or file}")
            area = area.grown(margin).at_least(SMALLEST_TOUCH).whole() & FRAME
        file = file or self._file(name, ".jpg" if whole else ".png")
        if not self.quality:
            self.negative = Negative(moment, None, None)
            return self.image(name, file, *self._earlier_place(file, area), **fields)
        before = self.negative
        self.negative = self._exposed(moment, area, before)
        alpha, crop = (None, FRAME) if whole else self._mask(before, area, solid, fields.get("touch"))
        versions = [self.negative, *self._german(crop)]
        pixels = crop.pixels(self.quality.scale)
        self.save(file, tuple(darkroom.to_image(version.colours[pixels], None if whole else alpha[pixels])
                              for version in versions), (crop.width, crop.height))
        return self.image(name, file, crop.x, crop.y, **fields)

    def crop(self, file, area, within=None):
        """An opaque picture of exactly an area, for a script to load. Only the Rect `within` is traced anew."""
        if not self.quality:
            return
        if within:
            self.negative = self._exposed(things.poses(), within.whole() & FRAME, self.negative)
        colours = self.negative.colours[area.pixels(self.quality.scale)]
        self.save(file, darkroom.to_image(colours), (area.width, area.height))

    def retouched(self, file, margin=14):
        """A whole frame for a script to load, in which only what has changed is traced anew."""
        self.crop(file, FRAME, self._covered(things.differences(self.negative.moment, things.poses())).grown(margin))

    def part(self, name, thing, size=None, shadow=0.0, file=None, **fields):
        """A thing alone, head-on, with its origin in the middle of the picture, for a script to turn or slide."""
        view = self.view.in_front_of(thing.point())
        seen = view.bounds(thing.world_points()).grown(7 if shadow else 1)
        size = size or (2 * int(max(-seen.left, seen.right) + 1), 2 * int(max(-seen.top, seen.bottom) + 1))
        file = file or self._file(name, ".png")
        self._alone(file, thing, view, Rect.at(0, 0, *size), shadow)
        return self.image(name, file, *self.place(thing), **{"touch": True, **fields})

    def cutout(self, name, thing, shadow=0.0, file=None, **fields):
        """A thing alone, just as the scene's camera sees it."""
        area, file = self.area(thing).grown(7 if shadow else 1).whole() & FRAME, file or self._file(name, ".png")
        self._alone(file, thing, self.view, area, shadow)
        return self.image(name, file, area.x, area.y, **fields)

    def raise_to_top(self, *names):
        """Moves the elements of these names above all others so far."""
        self.records.sort(key=lambda record: record["name"] in names)

    def write(self):
        records = self.records + ([{"name": "data", "items": self.items}] if self.items else [])
        write_json(self.directory / "scene.layout", records)

    def _file(self, name, extension):
        earlier = sum(record["name"] == name and "path" in record.get("visual", {}) for record in self.records)
        return f"{name}{f'_{earlier + 1}' if earlier else ''}{extension}"

    def _earlier_place(self, file, area):
        """Where a picture was cropped when it was last traced."""
        path = self.directory / "scene.layout"
        for record in json.loads(path.read_text()) if path.exists() else []:
            if record.get("visual", {}).get("path") == file:
                return record["visual"]["x"], record["visual"]["y"]
        return area.x, area.y

    def _covered(self, changes, limit=FRAME):
        return self.area([self.view.bounds(things.transformed(thing.points, pose.matrix)) & limit
                          for thing, pose in changes if thing.points is not None])

    def _trace(self, view, moment, area):
        passes = camera.trace(view, moment, area, self.quality.scale, round(self.quality.samples * self.effort))
        if self.exposure is None:
            self.exposure = darkroom.metered(passes) * self.brightness
        return passes

    def _light(self, passes):
        return darkroom.denoise(passes, np.array(self.ambient) / self.exposure) * self.exposure

    def _exposed(self, moment, area, earlier):
        """A whole frame: an earlier one with an area traced anew."""
        passes = self._trace(self.view, moment, area)
        if area != FRAME:
            patch, passes = passes, {name: planes.copy() for name, planes in earlier.passes.items()}
            for name, planes in passes.items():
                planes[(slice(None), *area.pixels(self.quality.scale))] = patch[name]
        return Negative(moment, passes, darkroom.develop(self._light(passes)))

    def _german(self, crop):
        moment = things.poses("de")
        area = self._covered(things.differences(self.negative.moment, moment), crop)
        if self.entry.german and area:
            yield self._exposed(moment, area.grown(3).whole() & FRAME, self.negative)

    def _mask(self, before, area, solid, touchable):
        """The alpha of a state, fading out inside the traced area, and the crop that holds it."""
        scale = self.quality.scale
        inside = np.zeros(self.negative.colours.shape[:2], np.float32)
        inside[area.pixels(scale)] = 1
        alpha = np.clip(ndimage.uniform_filter(inside, 8 * scale + 1, mode="nearest") * 2 - 1.1, 0, 0.9) / 0.9
        if not solid:
            alpha *= darkroom.change_mask(before.colours, self.negative.colours, scale)
        rows, columns = (np.flatnonzero((alpha > 0.03).any(axis)) / scale for axis in (1, 0))
        if not len(rows):
            print(f"  warning: {self.entry.alias}: a state looks just like the picture beneath it")
            return alpha, area
        crop = Rect(columns[0] + FRAME.left, rows[0] + FRAME.top, columns[-1] + FRAME.left + 1,
                    rows[-1] + FRAME.top + 1)
        return alpha, crop.at_least(SMALLEST_TOUCH if touchable else 2).whole() & FRAME

    def _alone(self, file, thing, view, area, shadow):
        if not self.quality:
            return
        scale, traced = self.quality.scale, area.whole() & FRAME
        with self.variant(), camera.seeing_only(set(thing.leaves())):
            thing.show()
            moments = [things.poses()]
            if self.entry.german and any(leaf in set(thing.leaves())
                                         for leaf, _ in things.differences(moments[0], things.poses("de"))):
                moments.append(things.poses("de"))
            versions = [self._cut(self._trace(view, moment, traced), shadow) for moment in moments]
        inner = [round(edge * scale) for edge in (area.left - traced.left, area.top - traced.top,
                                                  area.right - traced.left, area.bottom - traced.top)]
        self.save(file, tuple(version.crop(inner) for version in versions), (area.width, area.height))

    def _cut(self, passes, shadow):
        alpha = np.clip(passes["Combined"][3], 0, 1)
        image = darkroom.to_image(darkroom.develop(self._light(passes) / np.maximum(alpha, 0.2), whole=False), alpha)
        halo = ndimage.gaussian_filter(alpha, 2.5 * self.quality.scale, mode="constant") * shadow
        return Image.alpha_composite(darkroom.to_image(np.zeros((*alpha.shape, 3)), halo), image)
