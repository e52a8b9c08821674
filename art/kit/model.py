"""Everything that a room's module needs: `from kit.model import *`."""
from types import SimpleNamespace as Room

from . import drawing, props
from . import materials as m
from .clue_cache import clue, worded
from .drawing import Canvas
from .layout import FRAME, SAFE, Rect
from .scenes import scene
from .shapes import (FACING, FLAT, ORIGIN, ball, block, box, circle, cushion, cylinder, extrude, lathe, mesh, rectangle,
                     ring, rod, sheet, surface, text, tube, wrap)
from .things import COOL, WARM, WHITE, bilingual, group, lamp, softbox, spot
