"""Surfaces that have been lived with. A colour is a palette name, "#rrggbb" or (r, g, b) as seen on a screen."""
import functools

import bpy

from . import textures
from .drawing import as_image, rgb

DIRT = "#2b2015"


def linear(colour, gain=1.0):
    return (*(gain * (c / 12.92 if c < 0.04045 else ((c + 0.055) / 1.055) ** 2.4) for c in rgb(colour)), 1)


class Shader:
    """Builds a material's nodes from expressions."""

    def __init__(self):
        self.material = bpy.data.materials.new("surface")
        self.material.use_nodes = True
        self.material.cycles.sample_as_light = False  # glowing meshes are for the eye; lamps do the lighting
        self.tree = self.material.node_tree
        self.tree.nodes.clear()

    def node(self, kind, inputs=None, **settings):
        node = self.tree.nodes.new(f"ShaderNode{kind}")
        for name, value in settings.items():
            setattr(node, name, value)
        for name, value in (inputs or {}).items():
            if isinstance(value, bpy.types.NodeSocket):
                self.tree.links.new(value, node.inputs[name])
            elif value is not None:
                node.inputs[name].default_value = value
        return node.outputs

    def tile(self, name, metres):
        """The three channels of a tiling texture that repeats every so many metres."""
        place = self.node("VectorMath", {0: self.node("TexCoord")["UV"], "Scale": 1 / metres}, operation="SCALE")[0]
        return self.node("SeparateColor", {0: self.node("TexImage", {0: place}, image=textures.tiling(name))[0]})

    def span(self, value, low, high, start=0.0, end=1.0):
        return self.node("MapRange", {0: value, 1: low, 2: high, 3: start, 4: end})[0]

    def plus(self, value, other, weight=1.0):
        return self.node("Math", {0: other, 1: weight, 2: value}, operation="MULTIPLY_ADD")[0]

    def mix(self, amount, one, other, mode="MIX"):
        return self.node("MixRGB", {0: amount, 1: one, 2: other}, blend_type=mode)[0]

    def shade(self, colour, brightness):
        return self.mix(1, colour, brightness, "MULTIPLY")

    def edge(self):
        return self.node("Attribute", attribute_name="edge")["Fac"]

    def height(self):
        return self.node("SeparateXYZ", {0: self.node("NewGeometry")["Position"]})["Z"]

    def bump(self, height, depth):
        return self.node("Bump", {"Height": height, "Distance": depth, "Strength": 1})[0]

    def solid(self, colour, roughness=1.0, metallic=0.0, normal=None):
        if roughness == 1.0:
            return self.node("BsdfDiffuse", {"Color": colour, "Normal": normal})[0]
        return self.node("BsdfPrincipled", {"Base Color": colour, "Roughness": roughness, "Metallic": metallic,
                                            "Specular": 0.25, "Normal": normal}, distribution="GGX")[0]

    def see_through(self, cover, shader, tint="#ffffff"):
        self.material["clear"] = True
        return self.node("MixShader", {0: cover, 1: self.node("BsdfTransparent", {0: linear(tint)})[0], 2: shader})[0]

    def finish(self, shader):
        self.node("OutputMaterial", {"Surface": shader})
        return self.material


@functools.cache
def concrete(colour="#a39d8e", dado=None, dado_height=1.1, stripe="cream", dirt=0.6):
    """Stained and cracked, dirty at the floor and in corners; with `dado`, painted up to that height and flaking."""
    s = Shader()
    blotches, chips, runs = s.tile("stains", 3.1)
    grit = s.tile("stains", 0.53)[1]
    tone, height = linear(colour), s.height()
    if dado:
        coat = s.mix(s.span(height, dado_height - 0.036, dado_height - 0.034), linear(dado), linear(stripe, 0.8))
        flakes = s.span(s.plus(s.plus(chips, blotches, 0.6), grit, 0.15), 1.14, 1.155)
        tone = s.mix(s.plus(s.span(height, dado_height, dado_height + 0.002), flakes), coat, tone)
    tone = s.shade(s.shade(tone, s.span(grit, 0.1, 0.9, 0.88, 1.1)), s.span(s.tile("structure", 2.3)[2], 0, 1, 0.3, 1))
    grime = s.plus(s.plus(s.plus(blotches, runs, 0.55), s.edge(), 0.3), s.span(height, 0, 0.45, 0.3, 0))
    tone = s.mix(s.span(grime, 0.62, 1.45, 0, min(1, dirt * 1.4)), tone, linear(DIRT))
    return s.finish(s.solid(tone, normal=s.bump(grit, 0.0012)))


@functools.cache
def paint(colour, wear=0.5, roughness=0.45, under="#3a2c24"):
    """Paint on metal or wood, chipped along its edges down to `under`."""
    s = Shader()
    blotches, _, runs = s.tile("stains", 1.7)
    chips = s.tile("stains", 0.45)[1]
    tone = s.mix(s.span(s.plus(blotches, runs, 0.4), 0.55, 1.15, 0, 0.2 + wear * 0.7), linear(colour), linear(DIRT))
    damage = s.plus(s.plus(chips, s.edge(), 0.3), blotches, 0.5)
    limit = 1.36 - wear * 0.46
    tone = s.mix(s.span(damage, limit - 0.12, limit, 0, 0.35), tone, linear(colour, 1.7))
    tone = s.mix(s.span(damage, limit, limit + 0.015), tone, linear(under))
    return s.finish(s.solid(tone, s.span(damage, 0.5, 1.2, roughness - 0.08, roughness + 0.25)))


def enamel(colour="cream", wear=0.3):
    return paint(colour, wear, 0.24, "#17171a")


@functools.cache
def plastic(colour="black", roughness=0.28):
    """Also bakelite, china and, when rough, rubber or leather."""
    s = Shader()
    blotches, smears, _ = s.tile("stains", 0.5)
    tone = s.shade(linear(colour), s.span(blotches, 0.2, 0.8, 0.8, 1.08))
    return s.finish(s.solid(tone, s.span(smears, 0.3, 0.9, roughness - 0.04, roughness + 0.14)))


@functools.cache
def metal(colour="#a4a8a8", roughness=0.38, tarnish=0.5, patina=DIRT):
    s = Shader()
    blotches, specks, _ = s.tile("stains", 0.6)
    dull = s.span(s.plus(s.plus(blotches, specks, 0.5), s.edge(), -0.25), 0.55, 1.1, 0, tarnish)
    return s.finish(s.solid(s.mix(dull, linear(colour), linear(patina)),
                            s.span(dull, 0, 1, roughness, roughness + 0.4), s.span(dull, 0, 1, 0.85, 0.3)))


def steel():
    return metal()


def chrome():
    return metal("#dadddd", 0.24, 0.2)


def brass():
    return metal("#d6ad5a", 0.33, 0.6, "#3d3418")


def copper():
    return metal("#c67f58", 0.36, 0.7, "#35574a")


def iron():
    return metal("#55585a", 0.48, 0.8, "#472817")


def rust():
    return metal("#5e4c40", 0.6, 1.0, "#7f3d18")


@functools.cache
def wood(colour="#7d4e2a", roughness=0.38, wear=0.5, grain=0.7):
    """The grain runs along the longer side; `grain` is the metres after which it repeats."""
    s = Shader()
    s.material["grained"] = True
    rings = s.tile("structure", grain)[0]
    blotches, chips, _ = s.tile("stains", 0.9)
    tone = s.mix(s.span(rings, 0.15, 0.8), s.shade(linear(colour), (0.42, 0.34, 0.28, 1)), linear(colour, 1.2))
    tone = s.shade(tone, s.span(blotches, 0.2, 0.8, 1.1, 0.75))
    tone = s.mix(s.span(s.plus(chips, s.edge(), 0.33), 0.85, 1.1, 0, wear), tone, linear("#a9814c"))
    return s.finish(s.solid(tone, s.span(chips, 0.2, 0.9, roughness - 0.06, roughness + 0.16)))


def pine():
    return wood("#b08b58", 0.7)


@functools.cache
def fabric(colour, check=None, weave=0.5, check_size=0.12):
    """Woven; with `check`, a plaid of the two colours."""
    s = Shader()
    tone = linear(colour)
    if check:
        for along in s.node("SeparateXYZ", {0: s.node("TexCoord")["UV"]})[:2]:
            wave = s.node("Math", {0: along, 1: check_size / 2}, operation="PINGPONG")[0]
            tone = s.mix(s.span(wave, check_size * 0.29, check_size * 0.31, 0, 0.6), tone, linear(check))
    tone = s.shade(tone, s.span(s.tile("structure", weave)[1], 0.1, 0.9, 0.55, 1.3))
    return s.finish(s.solid(s.shade(tone, s.span(s.tile("stains", 1.1)[0], 0.2, 0.85, 1.1, 0.65))))


@functools.cache
def matt(colour, mottle=0.25):
    """Paper, card, chalk, earth, stone."""
    s = Shader()
    blotches, specks, _ = s.tile("stains", 0.6)
    return s.finish(s.solid(s.shade(linear(colour), s.span(s.plus(blotches, specks), 0.6, 1.4, 1.05, 1 - mottle))))


@functools.cache
def tiles(colour="#b5a98a", other="#5a3a2e", size=0.33, joint="#1d1812", roughness=0.4, gap=0.008, dirt=0.6):
    """Chequered lino or glazed tiles; `gap` is the joint's share of a tile."""
    s = Shader()
    place = s.node("VectorMath", {0: s.node("TexCoord")["UV"], "Scale": 1 / size}, operation="SCALE")[0]
    squares = s.node("TexChecker", {0: s.node("VectorMath", {0: place, 1: (0, 0, 0.5)})[0], 1: linear(colour),
                                    2: linear(other), "Scale": 1})[0]
    shades, joints = s.node("TexBrick", {0: place, 1: (1, 1, 1, 1), 2: (0.72, 0.72, 0.68, 1), "Scale": 1,
                                         "Mortar Size": gap, "Brick Width": 1, "Row Height": 1}, offset=0)
    blotches, scuffs, _ = s.tile("stains", 2.3)
    grime = s.span(s.plus(s.plus(blotches, scuffs, 0.6), s.edge(), 0.35), 0.65, 1.4, 0, dirt * 1.3)
    tone = s.mix(grime, s.mix(joints, s.shade(squares, shades), linear(joint)), linear(DIRT))
    return s.finish(s.solid(tone, s.span(scuffs, 0.25, 0.8, roughness - 0.1, roughness + 0.2)))


@functools.cache
def bricks(colour="#8d5038", other="#62392d", mortar="#7d766a"):
    s = Shader()
    tone, joints = s.node("TexBrick", {0: s.node("TexCoord")["UV"], 1: linear(colour), 2: linear(other),
                                       3: linear(mortar), "Scale": 1, "Mortar Size": 0.007, "Mortar Smooth": 0.5,
                                       "Brick Width": 0.225, "Row Height": 0.075})
    blotches, grit, _ = s.tile("stains", 1.1)
    tone = s.shade(tone, s.span(s.plus(blotches, grit), 0.6, 1.4, 1.2, 0.5))
    return s.finish(s.solid(tone, normal=s.bump(s.plus(grit, joints, -1.2), 0.004)))


@functools.cache
def glass(tint="#f2faf6", haze=0.05, roughness=0.1):
    """Reflects and tints but does not refract, which is cheap and keeps what lies behind it sharp."""
    s = Shader()
    rim = s.node("LayerWeight", {"Blend": 0.25})["Facing"]
    shine = s.node("BsdfGlossy", {"Color": (1, 1, 1, 1), "Roughness": roughness})[0]
    clear = s.see_through(s.span(rim, 0, 1, 0.05, 0.7), shine, tint)
    dust = s.plus(s.span(s.tile("stains", 0.5)[0], 0.3, 0.8, haze * 0.5, haze * 1.5), rim, 0.25)
    return s.finish(s.node("MixShader", {0: dust, 1: clear, 2: s.solid(linear(tint, 0.6))})[0])


@functools.cache
def glow(colour="#ffc27a", strength=3.0):
    s = Shader()
    brightness = s.span(s.node("LayerWeight", {"Blend": 0.5})["Facing"], 0, 1, strength, strength * 0.4)
    return s.finish(s.node("Emission", {0: linear(colour), 1: brightness})[0])


def printed(picture, roughness=1.0, glow=0.0, metallic=0.0):
    """A picture that spans a sheet, a wrap or a surface; it is clear where the picture is."""
    image = as_image(picture)
    return _printed(textures.picture(image), image.getextrema()[3][0] < 255, roughness, glow, metallic)


@functools.cache
def _printed(texture, has_holes, roughness, strength, metallic):
    s = Shader()
    colour, alpha = s.node("TexImage", image=texture, extension="EXTEND")
    shader = s.solid(s.shade(colour, (0.15,) * 4 if strength else (0.88,) * 4), roughness, metallic)
    if strength:
        shader = s.node("AddShader", {0: shader, 1: s.node("Emission", {0: colour, 1: strength})[0]})[0]
    return s.finish(s.see_through(alpha, shader) if has_holes else shader)
