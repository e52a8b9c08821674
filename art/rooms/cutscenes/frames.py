"""Takes a cut-scene's frames, which are whole pictures with no elements."""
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
    passes = camera.trace(s.view, things.poses(), FRAME, s.quality.scale, s.quality.samples * EFFORT)
    exposure = exposure or darkroom.metered(passes) * brightness
    light = darkroom.denoise(passes, np.array(s.ambient) / exposure) * exposure
    colours = darkroom.develop(retouch(light, passes) if retouch else light)
    s.save(f"{cutscene}/frames/{frame}.jpg", darkroom.to_image(colours), (FRAME.width, FRAME.height))


@contextlib.contextmanager
def focus(s, point, f_stop):
    """A lens that is sharp only at the distance of a point."""
    lens = bpy.context.scene.camera.data.dof
    lens.use_dof, lens.focus_distance, lens.aperture_fstop = True, float(s.view.project(point)[1][0]), f_stop
    yield
    lens.use_dof = False
