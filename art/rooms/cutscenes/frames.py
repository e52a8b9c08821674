"""Takes a cut-scene's frames, which are whole pictures with no elements.

A frame whose words differ in German gets a German copy, "<frame>-de.jpg", in which only those words are traced anew.
"""
import contextlib

import bpy
import numpy as np

from kit import camera, darkroom, things
from kit.model import FRAME

# These are the pictures that the player looks at longest, and leaves defeat the smoothing of noise.
EFFORT = 2


def shoot(s, cutscene, frame, exposure=None, retouch=None, brightness=1):
    """Metered unless `exposure` is given. retouch(light, passes) may add to the exposed light."""
    if not s.quality:
        return
    samples = s.quality.samples * EFFORT
    english, german = things.poses(), things.poses("de")
    versions = [camera.trace(s.view, english, FRAME, s.quality.scale, samples)]
    exposure = exposure or darkroom.metered(versions[0]) * brightness
    if words := s._covered(things.differences(english, german)):
        area = words.grown(3).whole() & FRAME
        patch = camera.trace(s.view, german, area, s.quality.scale, samples)
        versions.append({name: planes.copy() for name, planes in versions[0].items()})
        for name, planes in versions[1].items():
            planes[(slice(None), *area.pixels(s.quality.scale))] = patch[name]
    pictures = []
    for passes in versions:
        light = darkroom.denoise(passes, np.array(s.ambient) / exposure) * exposure
        pictures.append(darkroom.to_image(darkroom.develop(retouch(light, passes) if retouch else light)))
    s.save(f"{cutscene}/frames/{frame}.jpg", tuple(pictures), (FRAME.width, FRAME.height))


@contextlib.contextmanager
def focus(s, point, f_stop):
    """A lens that is sharp only at the distance of a point."""
    lens = bpy.context.scene.camera.data.dof
    lens.use_dof, lens.focus_distance, lens.aperture_fstop = True, float(s.view.project(point)[1][0]), f_stop
    yield
    lens.use_dof = False
