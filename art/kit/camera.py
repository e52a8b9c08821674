"""Blender's camera and path tracer."""
import contextlib
import fcntl
import os
import tempfile
from pathlib import Path

import bpy
import numpy as np
from mathutils import Matrix, Vector

from paths import WORK
from . import darkroom, things
from .layout import FRAME, HEIGHT, NOWHERE, WIDTH, Rect

SENSOR = 36


class Camera:
    """A point of view. With `flat_width` it has no perspective and sees that many metres across."""

    def __init__(self, matrix, lens, flat_width=None):
        self.matrix, self.lens, self.flat_width = matrix, lens, flat_width

    @staticmethod
    def looking(at, target, lens, flat_width=None):
        turn = (Vector(target) - Vector(at)).to_track_quat("-Z", "Y").to_matrix().to_4x4()
        return Camera(Matrix.Translation(at) @ turn, lens, flat_width)

    def in_front_of(self, point):
        """The same camera, slid sideways until the point is in the middle."""
        local = self.matrix.inverted() @ Vector(point)
        return Camera(self.matrix @ Matrix.Translation((local.x, local.y, 0)), self.lens, self.flat_width)

    def project(self, points):
        """World points in layout units, and their distances in front of the camera."""
        local = things.transformed(np.asarray(points, float).reshape(-1, 3), self.matrix.inverted())
        depth = -local[:, 2:]
        metres_across = self.flat_width or np.maximum(depth, 0.02) * SENSOR / self.lens
        return local[:, :2] * (WIDTH, -WIDTH) / metres_across, depth[:, 0]

    def bounds(self, points):
        units, depth = self.project(points)
        if not (depth > 0).any():
            return NOWHERE
        return Rect(*map(float, units.min(0)), *map(float, units.max(0)))


def prepare():
    scene = bpy.context.scene
    bpy.data.batch_remove(list(bpy.data.objects))
    scene.camera = bpy.data.objects.new("camera", bpy.data.cameras.new("camera"))
    scene.collection.objects.link(scene.camera)
    scene.camera.data.clip_start, scene.camera.data.sensor_width = 0.02, SENSOR
    scene.world.use_nodes, scene.world.color = False, (0, 0, 0)
    scene.world.light_settings.distance = 0.35
    render, cycles, layer = scene.render, scene.cycles, bpy.context.view_layer
    render.engine, render.use_persistent_data, render.use_compositing = "CYCLES", True, False
    render.use_border = render.use_crop_to_border = render.film_transparent = True
    settings = render.image_settings
    settings.file_format, settings.exr_codec, settings.color_depth = "OPEN_EXR_MULTILAYER", "NONE", "32"
    cycles.use_denoising = cycles.use_adaptive_sampling = False
    cycles.max_bounces, cycles.diffuse_bounces, cycles.glossy_bounces, cycles.transparent_max_bounces = 2, 1, 1, 12
    cycles.sample_clamp_indirect, cycles.light_sampling_threshold, cycles.filter_width = 3, 0, 1.3
    cycles.caustics_reflective = cycles.caustics_refractive = False
    layer.cycles.denoising_store_passes = layer.use_pass_emit = layer.use_pass_ambient_occlusion = True
    layer.use_pass_diffuse_direct = layer.use_pass_diffuse_indirect = layer.use_pass_diffuse_color = True


@contextlib.contextmanager
def _turn_to_trace(rays):
    """Pictures traced one after another finish sooner. Drafts and patches queue apart, so as not to wait for frames."""
    queue = "art" if rays > 3_000_000 else "art-drafts" if rays > 500_000 else f"art-patches-{os.getpid() % 3}"
    with open(Path(tempfile.gettempdir()) / f"hollowmere-{queue}.lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        yield


@contextlib.contextmanager
def _quietly():
    """Blender reports every sample on the standard output."""
    original = os.dup(1)
    with open(os.devnull, "w") as nothing:
        os.dup2(nothing.fileno(), 1)
    try:
        yield
    finally:
        os.dup2(original, 1)
        os.close(original)


@contextlib.contextmanager
def seeing_only(leaves):
    """Everything else still casts light and shadow."""
    others = [thing.object for thing in things.everything if thing.points is not None and thing not in leaves]
    for other in others:
        other.visible_camera = False
    yield
    for other in others:
        other.visible_camera = True


def trace(camera, moment, area, scale, samples):
    """The passes of a part of the frame. The seed never changes, so parts traced apart match."""
    things.apply(moment)
    scene = bpy.context.scene
    scene.camera.matrix_world, lens, render = camera.matrix, scene.camera.data, scene.render
    lens.type = "ORTHO" if camera.flat_width else "PERSP"
    lens.lens, lens.ortho_scale = camera.lens, camera.flat_width or 1
    render.resolution_x, render.resolution_y, scene.cycles.samples = WIDTH * scale, HEIGHT * scale, samples
    nudge = 0.1  # Blender rounds borders down
    render.border_min_x, render.border_max_x = ((x - FRAME.left + nudge) / WIDTH for x in (area.left, area.right))
    render.border_min_y, render.border_max_y = ((FRAME.bottom - y + nudge) / HEIGHT for y in (area.bottom, area.top))
    path = WORK / f"passes-{os.getpid()}.exr"
    render.filepath = str(path)
    with _turn_to_trace(area.width * area.height * scale ** 2 * samples), _quietly():
        bpy.ops.render.render(write_still=True)
    passes = darkroom.read_passes(path)
    path.unlink()
    return passes
