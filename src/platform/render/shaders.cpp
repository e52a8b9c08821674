/*
 * Holds the GLSL for drawing quads and the named effects that can be put into it. `ShaderFeatures`
 * assembles a fragment shader from switches, the effect's text and the shared quad code, whose
 * `main` takes its colour from the effect or the picture and then applies gradient or tint, edge,
 * stroke and mask in that order. `EffectShaders` keeps effects by name; an effect defines `vec4
 * effect(vec2 uv)` and returns premultiplied colour.
 */
#include "platform/render/shaders.hpp"

#include "platform/base/log.hpp"

namespace platform {
namespace {

// A corner runs from 0 to 1 over the box, and a little beyond where the edge is smoothed or stroked.
constexpr std::string_view quadVertex = R"(
uniform mat3 u_cornerToClip, u_cornerToPicture, u_cornerToEdge, u_cornerToMask;
uniform vec2 u_overhang;
uniform vec3 u_cornerToBlend;
out vec2 v_picture, v_edge, v_mask;
out float v_blend;

void main() {
    vec3 corner = vec3(mix(-u_overhang, 1.0 + u_overhang, vec2(gl_VertexID & 1, gl_VertexID >> 1)), 1.0);
    gl_Position = vec4((u_cornerToClip * corner).xy, 0.0, 1.0);
    v_picture = (u_cornerToPicture * corner).xy;
    v_edge = (u_cornerToEdge * corner).xy;
    v_mask = (u_cornerToMask * corner).xy;
    v_blend = dot(u_cornerToBlend, corner);
})";

// These go into each fragment shader, since the quad code samples `source` itself when there is no
// effect.
constexpr std::string_view effectInputs = R"(
uniform sampler2D source, second;
uniform vec2 sourceSize;
uniform float time;
)";

// Colours are premultiplied. The edge is measured in pixels from the middle of the box.
constexpr std::string_view quadFragment = R"(
uniform sampler2D u_mask;
uniform vec4 u_colour, u_endColour, u_stroke;
uniform vec2 u_halfSize;
uniform float u_radius, u_halfStroke;
in vec2 v_picture, v_edge, v_mask;
in float v_blend;
out vec4 o_colour;

void main() {
    vec4 colour = vec4(1.0);
#if HAS_EFFECT
    colour = effect(v_picture);
#elif HAS_PICTURE
    colour = texture(source, v_picture);
#endif
#if HAS_GRADIENT
    colour *= mix(u_colour, u_endColour, clamp(v_blend, 0.0, 1.0));
#elif HAS_TINT
    colour *= u_colour;
#endif
#if HAS_SMOOTH_EDGE
    vec2 beyond = abs(v_edge) - u_halfSize + u_radius;
    float farthest = max(beyond.x, beyond.y);
    float outside = u_radius > 0.0 ? length(max(beyond, 0.0)) + min(farthest, 0.0) - u_radius : farthest;
    colour *= clamp(0.5 - outside, 0.0, min(1.0, 2.0 * min(u_halfSize.x, u_halfSize.y)));
#endif
#if HAS_STROKE
    float ring = clamp(0.5 - outside + u_halfStroke, 0.0, 1.0) - clamp(0.5 - outside - u_halfStroke, 0.0, 1.0);
    colour = u_stroke * ring + colour * (1.0 - u_stroke.a * ring);
#endif
#if HAS_MASK
    vec2 fromMiddle = abs(v_mask - 0.5);
    colour *= texture(u_mask, v_mask).g * step(max(fromMiddle.x, fromMiddle.y), 0.5);
#endif
    o_colour = colour;
})";

// One pass blurs along `direction`, in source pixels, with 11 samples. With a deviation of 2 the
// sample two steps away weighs about 0.61 and the farthest 0.04. Dividing by the total keeps an
// even colour as it is. The deviation must not be zero.
constexpr const char* blurFragment = R"(
uniform vec2 direction;
uniform float deviation;

vec4 effect(vec2 uv) {
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int i = -5; i <= 5; ++i) {
        float weight = exp(-0.5 * float(i * i) / (deviation * deviation));
        sum += weight * texture(source, uv + direction * float(i) / sourceSize);
        total += weight;
    }
    return sum / total;
})";

// `second` is a blurred copy of the source. Two samples make both the colour fringes and the beam's width. The scan
// lines run straight, since bent ones would beat against the window's rows.
constexpr const char* tubeFragment = R"(
vec4 effect(vec2 uv) {
    vec2 centred = uv * 2.0 - 1.0;
    float radius = dot(centred, centred);
    vec2 bent = 0.5 + 0.5 * centred * (0.98 + 0.035 * radius);
    vec2 fringe = vec2(0.0002 + 0.0005 * centred.x, 0.001);
    vec4 early = texture(source, bent + fringe);
    vec4 late = texture(source, bent - fringe);
    vec4 colour = vec4(early.r, max(early.g, late.g), late.b, max(early.a, late.a));

    float lines = min(240.0, sourceSize.y / 3.0);
    float gap = smoothstep(0.0, 0.5, abs(fract(uv.y * lines) - 0.5));
    colour.rgb += colour.a * vec3(0.014, 0.04, 0.028) + 0.9 * texture(second, bent).rgb * (1.0 - colour.rgb);
    colour.rgb *= 1.15 - gap * (0.55 - 0.3 * max(colour.r, colour.g));
    colour.rgb *= 1.0 - 0.16 * radius * radius;
    return colour;
})";

constexpr const char* fadeFragment = R"(
uniform float share;

vec4 effect(vec2 uv) {
    return mix(texture(second, uv), texture(source, uv), share);
})";

// Wraps an expression in `rgb`, its brightness `grey` and `uv`.
EffectShader colourFilter(std::string_view expression, Json defaults = Json::object()) {
    std::string fragment;
    // Each default becomes a uniform that the expression can name, such as `uniform float
    // radius;`.
    for (const auto& [name, value] : json::members(defaults))
        fragment += fmt::format("uniform float {};\n", name);
    // The expression works on colours freed of their alpha, which is multiplied back in:
    // half-opaque red, 0.5 0 0 0.5, is inverted as 1 0 0 and ends as 0 0.5 0.5 0.5. The limit of
    // 0.001 avoids dividing by zero where a pixel is fully transparent. Doubled braces come out of
    // fmt as single ones.
    fragment += fmt::format(R"(
vec4 effect(vec2 uv) {{
    vec4 colour = texture(source, uv);
    vec3 rgb = colour.rgb / max(colour.a, 0.001);
    vec3 grey = vec3(dot(rgb, vec3(0.299, 0.587, 0.114)));
    return vec4(clamp({}, 0.0, 1.0), 1.0) * colour.a;
}})",
                            expression);
    return {.fragment = fragment, .defaults = std::move(defaults), .keepsAlpha = true};
}

// GLSL wants the version line first, and ES has no default float precision in fragment shaders.
constexpr std::string_view preamble = "#version 300 es\nprecision highp float;\n";

} // namespace

EffectShaders::EffectShaders() {
    define(blurPass, {.fragment = blurFragment, .keepsAlpha = true});
    // This one reads `second` too. A source 600 high gets 200 scan lines, and one 1080 high stops
    // at 240.
    define(tube, {.fragment = tubeFragment, .keepsAlpha = true});
    define(fade, {.fragment = fadeFragment, .keepsAlpha = true});
    define("filter.grayscale", colourFilter("grey"));
    define("filter.invert", colourFilter("1.0 - rgb"));
    define("filter.sepia", colourFilter("mix(rgb, grey * vec3(1.2, 1.0, 0.76), intensity)", {{"intensity", 1}}));
    define("filter.desaturate", colourFilter("mix(rgb, grey, intensity)", {{"intensity", 0.5}}));
    define("filter.saturate", colourFilter("mix(grey, rgb, intensity)", {{"intensity", 1}}));
    define("filter.brightness", colourFilter("rgb + intensity", {{"intensity", 0}}));
    define("filter.contrast", colourFilter("(rgb - 0.5) * contrast + 0.5", {{"contrast", 1}}));
    define("filter.exposure", colourFilter("rgb * exp2(exposure)", {{"exposure", 0}}));
    define("filter.monotone", colourFilter("grey * vec3(r, g, b)", {{"r", 1}, {"g", 1}, {"b", 1}}));
    // Darkening starts at `radius` and is complete 0.8 farther out, so by default a corner, 0.71
    // from the middle, keeps about 15% of its brightness.
    define("filter.vignette",
           colourFilter("rgb * (1.0 - smoothstep(radius, radius + 0.8, distance(uv, vec2(0.5))))", {{"radius", 0.1}}));
}

const EffectShader* EffectShaders::find(const std::string& name) {
    // An unknown name gets an empty entry, which keeps it from being logged again and which a
    // later `define` fills.
    const auto [entry, isNew] = shaders_.try_emplace(name);
    if (isNew)
        logWarning("there is no effect {}", name);
    return entry->second ? &*entry->second : nullptr;
}

std::string ShaderFeatures::vertexSource() {
    // The corners come from the vertex number, 0 to 3, as (0,0), (1,0), (0,1) and (1,1), so no
    // vertex data is read. The text is the same for all features.
    return fmt::format("{}{}", preamble, quadVertex);
}

std::string ShaderFeatures::fragmentSource() const {
    // The effect must come after its inputs and before the quad code that calls it. `hasStroke`
    // needs `hasSmoothEdge`, whose block declares `outside`. With a radius of 0 and a half width
    // of 50, a pixel 49.5 from the middle is covered fully, one at 50 by half and one at 50.5 not
    // at all.
    return fmt::format("{}#define HAS_PICTURE {:d}\n#define HAS_TINT {:d}\n#define HAS_GRADIENT {:d}\n"
                       "#define HAS_SMOOTH_EDGE {:d}\n#define HAS_STROKE {:d}\n#define HAS_MASK {:d}\n"
                       "#define HAS_EFFECT {:d}\n{}{}\n{}",
                       preamble, hasPicture, hasTint, hasGradient, hasSmoothEdge, hasStroke, hasMask, !effect.empty(),
                       effectInputs, effect, quadFragment);
}

} // namespace platform
