/*
 * Turns a tree of display objects into a flat list of quads in a Frame. `add` works out an
 * object's alpha and transform, then passes it through mask, effect and clip to its own `draw`,
 * which calls back into the Canvas. All of these share `state_`; whoever changes it puts it back,
 * so siblings do not affect each other. `quad` stamps the current state on what it stores. What a
 * single quad cannot express is recorded into a frame of its own by `layer` and comes back as one
 * picture.
 */
#include "platform/render/canvas.hpp"

#include "platform/display/group.hpp"
#include "platform/display/mask.hpp"
#include "platform/render/pictures.hpp"
#include "platform/render/shaders.hpp"

#include <cmath>

namespace platform {
namespace {

// Objects are kept at an alpha of 0.01 to take touches unseen.
constexpr double faintest = 0.01 + 1e-6;
// A blur is computed at the size at which its deviation is this many pixels.
constexpr double blurPixels = 2;
// In pixels: the largest font size at which letters are rasterised. Bigger text is stretched from
// there.
constexpr double largestLettering = 1024;

// A deviation in units. `sigma` is in steps of a kernel `blurSize` wide, which is flat once sigma is large.
double deviationOf(const Json& pass) {
    // The smaller limit wins. With neither key present, 0.35 * 8 = 2.8 is below 128 and is the
    // result.
    return std::max(0.0, std::min(json::get(pass, "sigma", 128.0), 0.35 * json::get(pass, "blurSize", 8.0)));
}

} // namespace

Frame frameFor(const Bounds& region, double density) {
    // Lowers the density until the longer side fits a picture. Rounding to whole pixels can shift
    // it again: 10 units at 1.25 give 12.5, so 13 pixels and a true density of 1.3.
    density = std::min(density, maxPictureSide / std::max(region.width(), region.height()));
    const double width = std::max(1.0, std::round(region.width() * density));
    const double height = std::max(1.0, std::round(region.height() * density));
    return {.width = static_cast<int>(width), .height = static_cast<int>(height), .area = {0, 0, width, height}};
}

Canvas::Canvas(Frame& frame, const Bounds& region) : state_(stateFor(frame, region)) {}

// Starts with full alpha, no mask and the whole frame as the clip. The density is read from the
// mapping, so it includes the rounding in `frameFor`.
Canvas::State Canvas::stateFor(Frame& frame, const Bounds& region) {
    const Transform toPixels = mapping(region, frame.area);
    return {.frame = &frame, .density = toPixels.a, .toPixels = toPixels, .clip = frame.area};
}

void Canvas::add(const DisplayObject& object) {
    if (object.isVisible)
        add(object, object.toParent());
}

void Canvas::add(const DisplayObject& object, const Transform& placement) {
    // Alpha multiplies down the tree, 0.5 inside 0.4 giving 0.2, and values above 1 count as 1.
    const double alpha = state_.alpha * std::min(object.alpha, 1.0);
    const Transform toPixels = state_.toPixels * placement;
    // Skips the object with all it holds. The negated comparison also catches NaN, and a transform
    // without an inverse, such as a scale of 0, has flattened the object to nothing.
    if (!object.isVisible || !(alpha > faintest) || !toPixels.inverse())
        return;
    const State outer = state_;
    state_.alpha = alpha;
    state_.toPixels = toPixels;
    if (object.mask)
        masked(object.mask->picture(), object.mask->bounds(), Mask::placementOn(object),
               [&] { addWithEffect(object); });
    else
        addWithEffect(object);
    state_ = outer;
}

// An effect needs the finished picture of the object, so the object goes into a layer first. An
// effect whose name is unknown is ignored and the object is drawn plainly.
void Canvas::addWithEffect(const DisplayObject& object) {
    if (!object.effect)
        return addClipped(object);
    const Effect& effect = *object.effect;
    Quad result{.box = object.localBounds()};
    Point blur;
    if (effect.name == "filter.blurGaussian")
        blur = {deviationOf(json::at(effect.params, "horizontal")), deviationOf(json::at(effect.params, "vertical"))};
    else if (const EffectShader* shader = EffectShaders::get().find(effect.name))
        result.shading = {effect, shader->isTimeDependent ? Clock::now() / 1000 : 0};
    else
        return addClipped(object);
    // The layer covers the local bounds, and what the object draws outside them is cut off. Alpha
    // is applied once, when the result is added, because the layer starts at full alpha.
    result.picture = layer(
        result.box, [&] { addClipped(object); }, blur);
    if (result.picture)
        quad(std::move(result));
}

// An upright clip is still a box in pixels and can simply narrow the current one. A turned one
// cannot, so its content goes through a layer. The narrowed clip is not put back here; `add` and
// `record` restore the state around this call.
void Canvas::addClipped(const DisplayObject& object) {
    const auto* group = dynamic_cast<const GroupObject*>(&object);
    const auto clip = group ? group->clip() : std::nullopt;
    if (!clip) {
        object.draw(*this);
    } else if (isUpright(state_.toPixels)) {
        state_.clip = intersection(state_.clip, state_.toPixels.apply(*clip));
        object.draw(*this);
    } else if (PictureRef inside = layer(*clip, [&] { object.draw(*this); })) {
        quad({.box = *clip, .picture = std::move(inside)});
    }
}

void Canvas::quad(Quad quad, const Transform& placement) {
    quad.fill.color1.alpha *= state_.alpha;
    quad.fill.color2.alpha *= state_.alpha;
    quad.stroke.alpha *= state_.alpha;
    // A stroke that cannot be seen gets no width, so it neither keeps the quad alive nor widens
    // its extent below.
    if (!(quad.stroke.alpha > faintest && quad.strokeWidth > 0))
        quad.strokeWidth = 0;
    if (quad.strokeWidth == 0 && !(std::max(quad.fill.color1.alpha, quad.fill.color2.alpha) > faintest))
        return;
    quad.toPixels = state_.toPixels * placement;
    // Half of the stroke lies outside the box. Quads that miss the clip are dropped here and cost
    // nothing later.
    const Bounds extent = quad.toPixels.apply(grown(quad.box, quad.strokeWidth / 2));
    if (!hasArea(extent) || !hasArea(intersection(extent, state_.clip)))
        return;
    quad.clip = state_.clip;
    quad.mask = state_.mask;
    quad.pixelsToMask = state_.pixelsToMask;
    state_.frame->quads.push_back(std::move(quad));
}

void Canvas::segment(Point from, Point to, double width, Colour colour) {
    if (!(width > 0))
        return;
    // A flat box along the x axis, grown by half the width and rounded by as much, then turned
    // about `from`. From (0, 0) to (3, 4) with width 2, it reaches from -1 to 6 along the line and
    // is turned by about 53 degrees. Equal ends give a dot.
    quad({.box = grown({0, 0, distance(from, to), 0}, width / 2), .fill = {colour, colour}, .cornerRadius = width / 2},
         Transform::placement(from, toDegrees(std::atan2(to.y - from.y, to.x - from.x)), 1, 1));
}

void Canvas::text(const Font& font, const std::string& line, Point baseline, const Gradient& fill) {
    if (line.empty() || !(font.size() > 0))
        return;
    // Letters are rasterised at `scale` times the font size and drawn at 1 / `scale`. A font of
    // 100 has its scale held to 10.24.
    const double scale = std::min(density({0, 0, font.size(), font.size()}), largestLettering / font.size());
    const Transform outer = state_.toPixels;
    // A reference into the state, so that `quad` sees the changed transform; it is put back after
    // the call.
    Transform& toPixels = state_.toPixels;
    toPixels = outer * Transform::placement(baseline, 0, 1 / scale, 1 / scale);
    // At its natural size the text lands on whole pixels and stays crisp.
    if (isUpright(toPixels) && std::abs(toPixels.a - 1) < 0.005 && std::abs(toPixels.d - 1) < 0.05)
        toPixels = Transform::translation({std::round(toPixels.tx), std::round(toPixels.ty)});
    auto [picture, box] = Pictures::get().lettering(font.withSize(font.size() * scale), line);
    quad({.box = box, .fill = fill, .picture = std::move(picture)});
    toPixels = outer;
}

void Canvas::masked(PictureRef mask, const Bounds& box, const Transform& placement, const Action& draw) {
    const Bounds region = placement.apply(box);
    // The layer begins without a mask, so the repeated call inside it takes the other branch and
    // the recursion ends after one level.
    if (state_.mask) {
        // A quad has one mask, so the inner one is applied in a layer.
        if (PictureRef inside = layer(region, [&] { masked(mask, box, placement, draw); }))
            quad({.box = region, .picture = std::move(inside)});
    } else if (const auto toBox = (state_.toPixels * placement).inverse()) {
        const State outer = state_;
        state_.mask = std::move(mask);
        // Leads from a pixel back into the box and on to 0 to 1 across it: in a box from 0 to 200,
        // x = 50 becomes 0.25. The clip is narrowed as well, since the mask says nothing outside
        // its box.
        state_.pixelsToMask = mapping(box, unitBox) * *toBox;
        state_.clip = intersection(state_.clip, state_.toPixels.apply(region));
        draw();
        state_ = outer;
    }
}

Frame Canvas::record(const Bounds& region, const Action& draw, Point blur) {
    if (!hasArea(region))
        return {};
    const double widest = std::max(blur.x, blur.y);
    // A blurred picture needs little detail. A deviation of 8 units allows 2 / 8 = 0.25 pixels per
    // unit, so 400 units take 100 pixels. The density must be asked for before the state is
    // exchanged, as it depends on the outer transform.
    const double scale = widest > 0 ? std::min(density(region), blurPixels / widest) : density(region);
    Frame frame = frameFor(region, scale);
    frame.blur = blur * scale;
    // Until it is restored, the state points at the local frame, so `draw` must not keep the
    // Canvas's state for later.
    const State outer = std::exchange(state_, stateFor(frame, region));
    draw();
    state_ = outer;
    return frame;
}

PictureRef Canvas::layer(const Bounds& region, const Action& draw, Point blur) {
    Frame frame = record(region, draw, blur);
    return frame.quads.empty() ? nullptr : Pictures::get().layer(std::move(frame));
}

double Canvas::density(const Bounds& region) const {
    constexpr double stepsPerDoubling = 4;
    constexpr double slack = 0.1;
    const Point scale = scaleOf(state_.toPixels);
    // Rounds the scale up to quarters of a doubling: 1.5 gives 2.34 steps, less the slack 2.24, so
    // 3 steps and a factor of about 1.68. The slack keeps a scale of 1.01 at a factor of 1.
    const double steps = std::ceil(std::log2(std::max(scale.x, scale.y) / state_.density) * stepsPerDoubling - slack);
    const double largest = maxPictureSide / 2.0 / std::max(region.width(), region.height());
    return std::min(state_.density * std::exp2(steps / stepsPerDoubling), largest);
}

} // namespace platform
