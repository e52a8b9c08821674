/*
 * Draws frames on the graphics card, into textures or the window. A frame is first prepared from
 * the top quad down, which makes the pictures it needs and finds the boxes where each quad can be
 * seen; the quads are then drawn from the bottom up. A picture may itself hold a frame, so
 * rendering calls itself until a painter or plain quads are reached. For a window, quads that stay
 * the same are gathered into one picture, and a copy of the screen may be kept so that a small
 * change redraws a small part.
 */
#include "platform/render/gpu.hpp"

#include <cmath>
#include <ranges>

namespace platform {
namespace {

// Returns whether every pixel was opaque.
bool premultiply(Bitmap& bitmap) {
    bool isOpaque = true;
    for (std::uint8_t *pixel = bitmap.pixels.data(), *end = pixel + bitmap.pixels.size(); pixel != end; pixel += 4) {
        if (pixel[3] == 255)
            continue;
        isOpaque = false;
        // Adding 127 rounds to the nearest value: 201 at alpha 128 gives 25855 / 255 = 101, where
        // plain division would give 100.
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
    }
    return isOpaque;
}

// A whole picture, evenly see-through and nothing more, that lies exactly over all of the pixels.
bool isFadeOver(const Quad& quad, const Bounds& all) {
    const Bounds pixels = quad.toPixels.apply(quad.box);
    // A hundredth of a pixel allows for rounding in the transforms.
    const auto isNear = [](double a, double b) { return std::abs(a - b) < 0.01; };
    const Colour& colour = quad.fill.color1;
    return quad.picture && !quad.mask && !quad.shading && !quad.isAdditive && !quad.replaces &&
           quad.cornerRadius == 0 && quad.strokeWidth == 0 && quad.part == unitBox && isUpright(quad.toPixels) &&
           quad.fill.color2 == colour && colour.red == 1 && colour.green == 1 && colour.blue == 1 && colour.alpha < 1 &&
           isNear(pixels.xMin, all.xMin) && isNear(pixels.yMin, all.yMin) && isNear(pixels.xMax, all.xMax) &&
           isNear(pixels.yMax, all.yMax) && intersection(quad.clip, all) == all;
}

// What is left of the boxes once the hole is cut out of them.
std::vector<Bounds> without(const std::vector<Bounds>& boxes, const Bounds& hole) {
    std::vector<Bounds> left;
    for (const Bounds& box : boxes) {
        const Bounds cut = intersection(box, hole);
        if (!hasArea(cut)) {
            left.push_back(box);
            continue;
        }
        // Full-width strips above and below the cut, then the pieces left and right of it. Cutting
        // {2, 3, 5, 6} from {0, 0, 10, 10} leaves {0, 0, 10, 3}, {0, 6, 10, 10}, {0, 3, 2, 6} and
        // {5, 3, 10, 6}. Pieces must not overlap, or a translucent quad would be blended twice
        // where they do.
        for (const Bounds& piece :
             {Bounds{box.xMin, box.yMin, box.xMax, cut.yMin}, Bounds{box.xMin, cut.yMax, box.xMax, box.yMax},
              Bounds{box.xMin, cut.yMin, cut.xMin, cut.yMax}, Bounds{cut.xMax, cut.yMin, box.xMax, cut.yMax}}) {
            if (hasArea(piece))
                left.push_back(piece);
        }
    }
    return left;
}

void unpremultiply(Bitmap& bitmap) {
    for (std::uint8_t *pixel = bitmap.pixels.data(), *end = pixel + bitmap.pixels.size(); pixel != end; pixel += 4) {
        // Alpha 0 would divide by zero and alpha 255 changes nothing. The cap at 255 holds back a
        // channel that is larger than its alpha. For example, 101 at alpha 128 gives 25819 / 128 =
        // 201.
        for (int channel = 0; channel < 3 && pixel[3] != 0 && pixel[3] != 255; ++channel)
            pixel[channel] = static_cast<std::uint8_t>(std::min(255, (pixel[channel] * 255 + pixel[3] / 2) / pixel[3]));
    }
}

void setColour(const Program& program, std::string_view name, Colour colour, bool isAdditive) {
    // Light without alpha adds to what lies beneath, under the one blend function that everything uses.
    const double alpha = std::clamp(colour.alpha, 0.0, 1.0);
    program.set(name, {colour.red * alpha, colour.green * alpha, colour.blue * alpha, isAdditive ? 0 : alpha});
}

void setFill(const Program& program, const Quad& quad) {
    setColour(program, "u_colour", quad.fill.color1, quad.isAdditive);
    setColour(program, "u_endColour", quad.fill.color2, quad.isAdditive);
    // Taken as weights of x, y and 1 over the unit box, the numbers for Up make 1 - y, which is 1
    // at the top and 0 at the bottom.
    switch (quad.fill.direction) {
    case Gradient::Direction::Up: return program.set("u_cornerToBlend", {0, -1, 1});
    case Gradient::Direction::Down: return program.set("u_cornerToBlend", {0, 1, 0});
    case Gradient::Direction::Left: return program.set("u_cornerToBlend", {-1, 0, 1});
    case Gradient::Direction::Right: return program.set("u_cornerToBlend", {1, 0, 0});
    }
}

void setEdge(const Program& program, const Quad& quad) {
    const Point scale = scaleOf(quad.toPixels);
    // The geometric mean keeps the area: scales of 4 and 1 give 2, so a 10 by 10 box with corners
    // is measured as 20 by 20, and a radius of 3 as 6.
    const double mean = std::sqrt(scale.x * scale.y);
    // Corners and strokes stretch with the object, so they are measured before an uneven scale.
    const Point metric = quad.cornerRadius > 0 || quad.strokeWidth > 0 ? Point{mean, mean} : scale;
    const Size size{quad.box.width() * metric.x, quad.box.height() * metric.y};
    program.set("u_cornerToEdge", mapping(unitBox, Bounds::around({}, size)));
    program.set("u_halfSize", {size.width / 2, size.height / 2});
    // A radius beyond half the shorter side would make the corners overlap.
    program.set("u_radius", {std::clamp(quad.cornerRadius * mean, 0.0, std::min(size.width, size.height) / 2)});
    program.set("u_halfStroke", {quad.strokeWidth * mean / 2});
    // Room for the outer half of the stroke and one pixel of smoothing, as a share of the box.
    // With a stroke of 4, a scale of 2 and a width of 10 that is (2 + 0.5) / 10 = 0.25.
    program.set("u_overhang", {(quad.strokeWidth / 2 + 1 / scale.x) / quad.box.width(),
                               (quad.strokeWidth / 2 + 1 / scale.y) / quad.box.height()});
    setColour(program, "u_stroke", quad.stroke, quad.isAdditive);
}

void setParams(const Program& program, const Json& params) {
    // Parameter names are uniform names, and a single number is passed as a list of one. Names
    // that the program lacks are passed over.
    for (const auto& [name, value] : json::members(params))
        program.set(name, value.is_number() ? std::vector{value.get<double>()} : json::list<double>(value));
}

// Upright boxes end on whole pixels, so that neighbours meet without a seam; only hairlines need their share of one.
bool hasSmoothEdge(const Quad& quad) {
    const Bounds pixels = quad.toPixels.apply(quad.box);
    return !isUpright(quad.toPixels) || quad.cornerRadius > 0 || quad.strokeWidth > 0 ||
           std::min(pixels.width(), pixels.height()) < 4;
}

bool covers(const Quad& quad, const Bounds& area) {
    // A pixel is filled when its centre, half a pixel in, is inside. A box from 0.4 to 99.6
    // therefore covers 0 to 100; a margin of 0.5 or more could count a pixel whose centre is
    // missed.
    const Bounds drawn = grown(intersection(quad.toPixels.apply(quad.box), quad.clip), 0.49);
    return intersection(drawn, area) == area;
}

Texture::Filter filterFor(const Transform& texelsToPixels) {
    const auto isWhole = [](double value) { return std::abs(value - std::round(value)) < 0.01; };
    const auto& [a, b, c, d, tx, ty] = texelsToPixels;
    // Texels that land one to one on pixels can be copied unfiltered. A mirrored picture has a
    // scale of -1 and does not pass.
    if (isUpright(texelsToPixels) && std::abs(a - 1) + std::abs(d - 1) < 1e-5 && isWhole(tx) && isWhole(ty))
        return Texture::Filter::Nearest;
    const Point scale = scaleOf(texelsToPixels);
    // Linear filtering reads two texels each way, so below half size it would skip some. Both axes
    // must be that small: 0.4 by 0.6 stays linear.
    return std::max(scale.x, scale.y) < 0.5 ? Texture::Filter::Mipmap : Texture::Filter::Linear;
}

// One direction of a blur: a frame that shows another through the blur's shader.
Frame blurPass(Frame input, Point direction, double deviation) {
    Frame pass{.width = input.width, .height = input.height, .area = input.area};
    // A blur along one axis has a deviation of 0 on the other, and the floor keeps that zero from
    // reaching the shader.
    const Json params{{"direction", {direction.x, direction.y}}, {"deviation", std::max(deviation, 0.01)}};
    pass.quads.push_back({.box = pass.area,
                          .picture = std::make_shared<Picture>(std::move(input)),
                          .shading = Shading{{EffectShaders::blurPass, params}},
                          .clip = pass.area});
    return pass;
}

void scissor(const Bounds& clip) {
    const auto pixel = [](double value) { return static_cast<GLint>(std::lround(value)); };
    // Both edges are rounded before subtracting, so that boxes sharing an edge still meet. From
    // 0.4 to 1.8 gives pixels 0 to 2, while rounding the width of 1.4 would stop at 1.
    glScissor(pixel(clip.xMin), pixel(clip.yMin), pixel(clip.xMax) - pixel(clip.xMin),
              pixel(clip.yMax) - pixel(clip.yMin));
}

} // namespace

Gpu::Gpu() {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // The kept screen is a texture in the window's byte order, which needs this extension. Without
    // it each frame is drawn straight to the window.
    keepsScreen_ =
        extensions && std::string_view(extensions).find("GL_EXT_texture_format_BGRA8888") != std::string_view::npos;
    glGenFramebuffers(1, &framebuffer_);
    // Colours reach the blend already multiplied by their alpha, so the source is added as it is.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

Bitmap Gpu::read(const Frame& frame) {
    const auto texture = render(frame);
    Bitmap bitmap(frame.width, frame.height);
    // Drawing leaves the framebuffer bound with the new texture attached, so this reads that
    // texture, top row first.
    glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    if (!texture->isOpaque)
        unpremultiply(bitmap);
    return bitmap;
}

Texture* Gpu::textureOf(const PictureRef& picture) {
    // The texture takes the place of the painter or frame that made it, so each runs once. A
    // failed painter leaves a null texture, which is kept too, and is not tried again. While the
    // picture holds a rendered target, freeTarget cannot hand that target out.
    auto& source = picture->source_;
    if (const auto* painter = std::get_if<Picture::Painter>(&source))
        source = upload((*painter)());
    else if (const auto* frame = std::get_if<Frame>(&source))
        source = render(*frame);
    return std::get<std::shared_ptr<Texture>>(source).get();
}

std::shared_ptr<Texture> Gpu::upload(Bitmap bitmap) {
    if (bitmap.empty())
        return nullptr;
    // This must come before the upload, since textures hold premultiplied pixels.
    const bool isOpaque = premultiply(bitmap);
    auto texture = std::make_shared<Texture>(context_, bitmap.width, bitmap.height, bitmap.pixels.data());
    texture->isOpaque = isOpaque;
    texture->coverage = isOpaque ? Coverage::whole() : Coverage::of(bitmap);
    return texture;
}

std::shared_ptr<Texture> Gpu::render(const Frame& frame) {
    if (frame.blur != Point{}) {
        Frame sharp = frame;
        // Without this the inner frame would ask for its own blur again, without end. The
        // horizontal pass becomes the picture of the vertical one.
        sharp.blur = {};
        return render(blurPass(blurPass(std::move(sharp), {1, 0}, frame.blur.x), {0, 1}, frame.blur.y));
    }
    // Holding the pointer while drawing marks the target as taken, so that frames rendered on the
    // way choose another.
    auto texture = freeTarget(frame.width, frame.height);
    draw(frame, texture.get());
    return texture;
}

std::shared_ptr<Texture> Gpu::freeTarget(int width, int height) {
    constexpr std::size_t kept = 8;
    const auto found = std::ranges::find_if(targets_, [&](const auto& target) {
        // A count of 1 means that the list alone holds the target, so no picture or caller can see
        // it being overwritten.
        return target.use_count() == 1 && target->size == Size{1.0 * width, 1.0 * height};
    });
    if (found != targets_.end())
        return *found;
    // The oldest target makes room. If a picture still holds it, it lives on outside the list.
    if (targets_.size() == kept)
        targets_.erase(targets_.begin());
    return targets_.emplace_back(std::make_shared<Texture>(context_, width, height));
}

void Gpu::drawToWindow(const Frame& frame, const std::optional<Bounds>& changed, std::size_t sameBottom) {
    const Bounds all{0, 0, 1.0 * frame.width, 1.0 * frame.height};
    const std::optional<Frame> kept = withKeptBottom(frame, sameBottom);
    const Frame& drawn = kept ? *kept : frame;
    // No changed area means that all is redrawn here, whereas changedArea() gives none when the
    // quads are equal.
    const Bounds redrawn = changed ? intersection(*changed, all) : all;
    // Where nearly everything changes, keeping the screen would only add a copy of it.
    constexpr double mostlyChanged = 0.8;
    // Boxes that do not meet can have two negative sides, whose product would look like a real
    // area: -3 by -2 would count as 6.
    const auto pixels = [](const Bounds& box) { return hasArea(box) ? box.width() * box.height() : 0; };
    if (!keepsScreen_ || pixels(redrawn) > mostlyChanged * pixels(all)) {
        // The window is about to receive pixels that the kept screen lacks, so the next use of
        // that screen must redraw it whole. In a window of 1000 by 500, this way is taken above
        // 400000 changed pixels.
        isScreenCurrent_ = false;
        return draw(drawn, nullptr, all);
    }
    if (!screen_ || screen_->size != all.size()) {
        screen_ = std::make_shared<Texture>(context_, frame.width, frame.height, nullptr, Texture::Format::Bgra);
        isScreenCurrent_ = false;
    }
    // A partial redraw relies on the rest of the texture still holding the previous frame.
    draw(drawn, screen_.get(), isScreenCurrent_ ? redrawn : all);
    isScreenCurrent_ = true;
    // The screen's rows count from the top and the window's from the bottom; copied so, the bytes need no reordering.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The scissor would also clip the copy; draw() turns it on again. Binding the window for
    // drawing alone leaves the kept screen bound as the source to read.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, frame.width, frame.height, 0, frame.height, frame.width, 0, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

// A still window needs nothing of what keeps a moving one quick.
void Gpu::forgetWindow() {
    screen_ = nullptr;
    isScreenCurrent_ = false;
    bottom_ = nullptr;
    bottomQuads_.clear();
    // Nor the targets that its moving frames drew on.
    std::erase_if(targets_, [](const auto& target) { return target.use_count() == 1; });
}

std::optional<Frame> Gpu::withKeptBottom(const Frame& frame, std::size_t sameBottom) {
    constexpr std::size_t worthKeeping = 2;
    // The count must not exceed the number of quads in the frame.
    const auto bottom = std::span(frame.quads).first(sameBottom);
    if (sameBottom < worthKeeping) {
        bottom_ = nullptr;
        bottomQuads_.clear();
        return std::nullopt;
    }
    // The picture of the bottom is reused while the same quads make it up. A longer or shorter
    // bottom builds a new one, which is rendered when it is first needed.
    if (!bottom_ || !std::ranges::equal(bottom, bottomQuads_)) {
        bottomQuads_.assign(bottom.begin(), bottom.end());
        Frame picture{.width = frame.width, .height = frame.height, .area = frame.area, .background = frame.background};
        picture.quads = bottomQuads_;
        bottom_ = std::make_shared<Picture>(std::move(picture));
    }
    Frame kept{.width = frame.width, .height = frame.height, .area = frame.area, .background = frame.background};
    const Bounds all{0, 0, 1.0 * frame.width, 1.0 * frame.height};
    kept.quads.reserve(frame.quads.size() - sameBottom + 1);
    const auto above = frame.quads.begin() + static_cast<std::ptrdiff_t>(sameBottom);
    // With three kept quads out of five, the new frame has three: the bottom and two above. If the
    // fourth is such a fade, it joins the bottom and two remain.
    if (above != frame.quads.end() && isFadeOver(*above, all)) {
        // A picture of the whole window fading over the bottom is one pass that reads both.
        const Json share{{"share", above->fill.color1.alpha}};
        // The shader's result already contains the bottom, so it replaces the pixels instead of
        // being blended over them.
        kept.quads.push_back({.box = all,
                              .picture = above->picture,
                              .replaces = true,
                              .shading = Shading{{EffectShaders::fade, share}, 0, bottom_},
                              .clip = all});
        // The fade itself is skipped, since the quad just added has taken it in.
        kept.quads.insert(kept.quads.end(), above + 1, frame.quads.end());
        return kept;
    }
    kept.quads.push_back({.box = all, .picture = bottom_, .clip = all});
    kept.quads.insert(kept.quads.end(), above, frame.quads.end());
    return kept;
}

void Gpu::draw(const Frame& frame, Texture* target, const Bounds& only) {
    // Preparing may render other frames, which binds the framebuffer to their textures, so it must
    // be finished before this target is bound.
    const std::vector<Seen> quads = prepare(frame, only);
    glBindFramebuffer(GL_FRAMEBUFFER, target ? framebuffer_ : 0);
    if (target) {
        target->attach();
        // Seen quads are listed from the top, so back() is the lowest one drawn. Ordinary blending
        // over an opaque pixel keeps it opaque.
        target->isOpaque = frame.background.alpha >= 1 ||
                           (!quads.empty() && isOpaque(*quads.back().quad) && covers(*quads.back().quad, frame.area));
        target->coverage = target->isOpaque ? Coverage::whole() : Coverage{};
    }
    glViewport(0, 0, frame.width, frame.height);
    // A window's rows count from the bottom.
    const Transform toRows = target ? Transform{} : Transform{.d = -1, .ty = 1.0 * frame.height};
    glEnable(GL_SCISSOR_TEST);
    // This limits the clearing below as well, so pixels outside the redrawn part survive. In a
    // window 600 high, a box from y 100 to 150 becomes rows 450 to 500.
    scissor(toRows.apply(only));
    const auto& [red, green, blue, alpha] = frame.background;
    glClearColor(red * alpha, green * alpha, blue * alpha, alpha);
    glClear(GL_COLOR_BUFFER_BIT);

    // Clip space runs from -1 to 1. The top row of a texture lands at -1, which is its first row
    // in memory, and the top of a window at 1.
    const Transform pixelsToClip = mapping({0, 0, 1.0 * frame.width, 1.0 * frame.height}, {-1, -1, 1, 1}) * toRows;
    // The list runs from top to bottom, while blending needs the lowest quad first.
    for (const Seen& seen : std::views::reverse(quads))
        drawQuad(seen, pixelsToClip, toRows);
}

std::vector<Gpu::Seen> Gpu::prepare(const Frame& frame, const Bounds& only) {
    const Bounds area = intersection(frame.area, only);
    if (!hasArea(area))
        return {};
    // Where a quad may touch pixels, its smooth edges and strokes included.
    const auto extent = [&only](const Quad& quad) {
        const Bounds reach = grown(quad.toPixels.apply(grown(quad.box, quad.strokeWidth / 2)), 1);
        return intersection(intersection(reach, quad.clip), only);
    };
    for (const Quad& quad : std::views::reverse(frame.quads)) {
        // The head start is taken out as it is called, so it runs once, and quads outside the
        // redrawn area do not trigger it.
        if (quad.picture && quad.picture->headStart_ && hasArea(extent(quad)))
            std::exchange(quad.picture->headStart_, nullptr)();
        // What lies beneath may turn out to be hidden.
        if (quad.fill.color1.alpha >= 1 && covers(quad, area))
            break;
    }

    // Each quad is drawn only where none above it hides it. A few boxes are worth it; more draw it whole.
    constexpr std::size_t mostBoxes = 8;
    std::vector<Seen> seen;
    std::vector<Bounds> hidden;
    const auto isReady = [this](const PictureRef& picture) { return !picture || textureOf(picture); };
    for (const Quad& quad : std::views::reverse(frame.quads)) {
        const Bounds drawn = extent(quad);
        if (!hasArea(drawn))
            continue;
        std::vector<Bounds> boxes{drawn};
        for (const Bounds& hole : hidden)
            boxes = without(boxes, hole);
        if (boxes.empty())
            continue;
        // Pictures are made here, after the test for hidden quads, so that one wholly covered
        // costs nothing. A quad whose picture, mask or second texture fails is skipped before it
        // can hide what lies beneath.
        if (!isReady(quad.picture) || !isReady(quad.mask) || (quad.shading && !isReady(quad.shading->second)))
            continue;
        if (const auto clear = leftAsIsBy(quad))
            boxes = without(boxes, *clear);
        // Falling back to the whole box is still right, because the quads above are drawn later
        // and cover it again.
        if (boxes.size() > mostBoxes)
            boxes = {drawn};
        if (boxes.empty())
            continue;
        // The entry points into the frame's own list, so the frame must outlive it.
        seen.push_back({&quad, std::move(boxes)});
        if (isOpaque(quad) && covers(quad, area))
            break;
        // Added after the quad's own boxes are settled, so that it hides just the quads below it.
        const std::vector<Bounds> hides = hiddenBy(quad);
        hidden.insert(hidden.end(), hides.begin(), hides.end());
    }
    return seen;
}

bool Gpu::isOpaque(const Quad& quad) {
    // The picture must already have been made with success, since a failed one has no texture to
    // ask. prepare() sees to that before it calls this.
    return std::min(quad.fill.color1.alpha, quad.fill.color2.alpha) >= 1 && !quad.mask && !quad.isAdditive &&
           !hasSmoothEdge(quad) && (!quad.picture || textureOf(quad.picture)->isOpaque) &&
           (!quad.shading || EffectShaders::get().find(quad.shading->effect.name)->keepsAlpha);
}

std::vector<Bounds> Gpu::hiddenBy(const Quad& quad) {
    if (std::min(quad.fill.color1.alpha, quad.fill.color2.alpha) < 1 || quad.mask || quad.isAdditive ||
        hasSmoothEdge(quad) || (quad.shading && !EffectShaders::get().find(quad.shading->effect.name)->keepsAlpha))
        return {};
    if (!quad.picture)
        return {pixelsOf(quad, unitBox)};
    std::vector<Bounds> boxes;
    // A picture with soft edges is not opaque as a whole, yet its opaque boxes still hide what
    // lies under them.
    for (const Bounds& part : textureOf(quad.picture)->coverage.opaque) {
        if (const Bounds pixels = pixelsOf(quad, part); hasArea(pixels))
            boxes.push_back(pixels);
    }
    return boxes;
}

std::optional<Bounds> Gpu::leftAsIsBy(const Quad& quad) {
    // Clear pixels add nothing, unless they take the place of what lies beneath or an effect draws on them.
    if (!quad.picture || quad.replaces || quad.shading || quad.strokeWidth > 0 || !isUpright(quad.toPixels))
        return std::nullopt;
    // In a turned picture the clear box would not be a box of pixels, hence the test for upright
    // above. An empty clear box comes back without area.
    const Bounds pixels = pixelsOf(quad, textureOf(quad.picture)->coverage.clear);
    return hasArea(pixels) ? std::optional(pixels) : std::nullopt;
}

Bounds Gpu::pixelsOf(const Quad& quad, const Bounds& share) {
    // Turns shares of the whole picture into shares of the part on show. With the right half
    // shown, a box from 0 to 0.75 runs from -1 to 0.5 and is cut to 0 to 0.5.
    const Bounds shown = intersection(mapping(quad.part, unitBox).apply(share), unitBox);
    if (!hasArea(shown))
        return {};
    // A pixel in, since a picture's filtering may carry its edge across one.
    const Bounds pixels =
        grown(intersection(quad.toPixels.apply(mapping(unitBox, quad.box).apply(shown)), quad.clip), -1);
    // Rounding inwards keeps to whole pixels that are surely inside. Edges at 10.3 and 60.3 move
    // in to 11.3 and 59.3, then to 12 and 59.
    return {std::ceil(pixels.xMin), std::ceil(pixels.yMin), std::floor(pixels.xMax), std::floor(pixels.yMax)};
}

void Gpu::drawQuad(const Seen& seen, const Transform& pixelsToClip, const Transform& toRows) {
    const Quad& quad = *seen.quad;
    const EffectShader* effect = quad.shading ? EffectShaders::get().find(quad.shading->effect.name) : nullptr;
    // Each set of features has its own program, so a quad pays for just the steps it needs. A
    // white fill leaves a picture unchanged and needs no tint, but an additive quad does, as the
    // tint is what takes its alpha away.
    const ShaderFeatures features{.hasPicture = quad.picture != nullptr,
                                  .hasTint = !quad.picture || quad.isAdditive || quad.fill.color1 != colours::white,
                                  .hasGradient = quad.fill.color1 != quad.fill.color2,
                                  .hasSmoothEdge = hasSmoothEdge(quad),
                                  .hasStroke = quad.strokeWidth > 0,
                                  .hasMask = quad.mask != nullptr,
                                  .effect = effect ? effect->fragment : ""};
    const Program* program = programFor(features);
    if (!program)
        return;
    program->use();
    if (effect) {
        // Uniforms keep their values from the last quad drawn with the program, so the defaults
        // are laid down first and the quad's own parameters over them.
        setParams(*program, effect->defaults);
        setParams(*program, quad.shading->effect.params);
    }
    // Read from the right: from the unit box to the quad's box, to pixels, to clip space.
    program->set("u_cornerToClip", pixelsToClip * quad.toPixels * mapping(unitBox, quad.box));
    setFill(*program, quad);
    if (features.hasSmoothEdge)
        setEdge(*program, quad);
    bindPictures(quad, *program);
    // An opaque quad would multiply what lies beneath by zero, so leaving out the blend gives the
    // same pixels for less work.
    quad.replaces || isOpaque(quad) ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
    // The whole quad is drawn for each box and cut by the scissor, so gradients and pictures line
    // up across the pieces.
    for (const Bounds& box : seen.boxes) {
        scissor(toRows.apply(box));
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
}

void Gpu::bindPictures(const Quad& quad, const Program& program) {
    const Transform cornerToPixels = quad.toPixels * mapping(unitBox, quad.box);
    if (quad.picture) {
        const Size size = quad.picture->size;
        const Transform texelsToCorner =
            mapping(quad.part, unitBox) * mapping({0, 0, size.width, size.height}, unitBox);
        // A picture 200 texels wide and high, shown whole on 80 by 80 pixels, has a scale of 0.4
        // and gets mipmaps. The maximum below relies on the filters being declared from Nearest to
        // Mipmap.
        const Texture::Filter filter = filterFor(cornerToPixels * texelsToCorner);
        // An effect may read between the texels.
        textureOf(quad.picture)->bind(0, quad.shading ? std::max(filter, Texture::Filter::Linear) : filter);
        program.set("u_cornerToPicture", mapping(unitBox, quad.part));
        program.set("sourceSize", {size.width, size.height});
    }
    if (quad.mask) {
        // Picture, mask and second texture each have their own unit, so that binding one does not
        // displace another. Samplers start at unit 0, so the picture's needs no setting.
        textureOf(quad.mask)->bind(1, Texture::Filter::Linear);
        program.set("u_mask", {1});
        program.set("u_cornerToMask", quad.pixelsToMask * cornerToPixels);
    }
    if (quad.shading)
        program.set("time", {quad.shading->seconds});
    if (quad.shading && quad.shading->second) {
        textureOf(quad.shading->second)->bind(2, Texture::Filter::Linear);
        program.set("second", {2});
    }
}

const Program* Gpu::programFor(const ShaderFeatures& features) {
    // The entry is made before linking, and a failure stays in it as an empty value, so that a
    // broken shader is not compiled again for every quad.
    const auto [entry, isNew] = programs_.try_emplace(features);
    if (isNew)
        entry->second = Program::link(ShaderFeatures::vertexSource(), features.fragmentSource());
    if (entry->second)
        return &*entry->second;
    // An effect that does not compile leaves the picture as it is.
    ShaderFeatures plain = features;
    plain.effect.clear();
    // This goes one step deep at most: with the effect cleared, a second failure returns null and
    // drawQuad leaves the quad out.
    return features.effect.empty() ? nullptr : programFor(plain);
}

} // namespace platform
