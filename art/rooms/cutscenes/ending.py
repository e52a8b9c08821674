"""The frames of the closing cut-scene."""
import numpy as np
from scipy import ndimage

from kit import darkroom
from kit.model import *
from .frames import focus, shoot
from .orchard import DOORWAY_Y, TO_THE_SUN, orchard

EXPOSURE = 1.02


def _sunbeams(s):
    """Whatever sky shows between the leaves is drawn out into rays, away from the sun."""
    def add(light, passes):
        height, width = light.shape[1:]
        x, y = s.place(s.view.matrix.translation + TO_THE_SUN * 800)
        down, across = np.mgrid[:height, :width].astype(np.float32)
        sun_x, sun_y = (x / FRAME.width + 0.5) * width, (y / FRAME.height + 0.5) * height
        distance = np.hypot(across - sun_x, down - sun_y) / width
        source = np.clip(darkroom.LUMA @ passes["Emit"].swapaxes(0, 1) - 0.6, 0, 1) * np.exp(-distance * 7)
        rays = sum(ndimage.map_coordinates(source, (sun_y + (down - sun_y) * share, sun_x + (across - sun_x) * share),
                                           order=1, mode="nearest") * share for share in np.linspace(0.05, 1, 70)) / 35
        glare = 1.5 * ndimage.gaussian_filter(rays, 1) + 3 * np.exp(-distance * 45) + 0.1 * np.exp(-distance * 4)
        return light + glare * np.array((1, 0.74, 0.38), np.float32)[:, None, None]
    return add


def _steam(mug):
    wisps = drawing.clouds((256, 128), 1.9, int(mug.point().x * 1000), (1, 2.2))
    up, across = np.mgrid[1:0:256j, -1:1:128j]
    cover = np.exp(-((across - 0.3 * up * wisps) / (0.3 - 0.12 * up)) ** 2) * np.sin(np.pi * up ** 0.6) ** 2
    alpha = np.clip(cover * (0.2 + 0.1 * wisps), 0, 1)
    pixels = np.dstack((*[np.full_like(alpha, channel) for channel in (1, 0.97, 0.9)], alpha))
    sheet(mug.point(0, 0, 0.17), 0.1, darkroom.to_image(pixels[..., :3], alpha), glow=1.1)


def doorway(s, room):
    s.camera((0, DOORWAY_Y - 2.75, 1.15), (0, DOORWAY_Y, 1.08), lens=26)
    lamp((0.8, DOORWAY_Y - 2.4, 2), 70)
    shoot(s, "end", 2, EXPOSURE * 1.25)


def avenue(s, room):
    s.camera((-0.15, -1.9, 1.2), (0.2, 10, 2.0), lens=28)
    softbox((0, -2.5, 4), (0, 6, 1), 330, WHITE, 3)
    shoot(s, "end", 3, EXPOSURE, _sunbeams(s))


def wenna(s, room):
    s.camera(room.bench.point(0.45, -3.3, 0.95), room.bench.point(-0.2, 0, 0.92), lens=36)
    s.fill(110, WHITE, (1, 1, 0), 0.8)
    with focus(s, room.bench.point(), 2.2):
        shoot(s, "end", 4, EXPOSURE, _sunbeams(s))


def tea(s, room):
    s.camera(room.tea.point(0, -1.05, 0.24), room.tea.point(-0.01, 0, 0.125), lens=46)
    s.fill(16, WHITE, (0.5, 0.4, 0), 0.4)
    for mug in room.mugs:
        _steam(mug)
    with focus(s, room.tea.point(0, 0.02, 0.05), 4):
        shoot(s, "end", 5, EXPOSURE, _sunbeams(s))


def meter(s, room):
    s.camera(room.meter.point(-0.4, -1.25, 0.02), room.meter.point(-0.04, 0, 0.03), lens=34)
    spot(room.meter.point(-2.2, -3, 1.5), room.meter.point(), 800, WARM, 45, 0.9)
    shoot(s, "end", 6, EXPOSURE * 0.8)


def shoot_ending(s, shots=(doorway, avenue, wenna, tea, meter)):
    with s.variant():
        room = orchard()
        for shot in shots:
            with s.variant():
                shot(s, room)
