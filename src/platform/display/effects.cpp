/*
 * Runs a group through a picture tube shader and registers further effects by name. CrtEffect
 * moves the content into a TubeObject and later back to its old group. On each draw the tube
 * records its children as a frame and compares it with the one behind the kept picture; a
 * difference leads to a new shader pass, and the light effects are drawn on top either way.
 */
#include "platform/display/effects.hpp"

#include "platform/base/log.hpp"
#include "platform/render/canvas.hpp"
#include "platform/render/shaders.hpp"

#include <cmath>

namespace platform {
namespace {

/// Draws what it holds through the tube's shader. That pass is costly, so its result is kept, and is done again only
/// around what has changed; the flicker and the hum bar are laid over it.
class TubeObject : public GroupObject {
public:
    Bounds localBounds() const override { return display::contentBounds(); }

    void draw(Canvas& canvas) const override {
        const Bounds screen = localBounds();
        Frame content = canvas.record(screen, [&] { GroupObject::draw(canvas); });
        if (content.quads.empty())
            return;
        if (content != content_) {
            // Has to come before content_ is replaced, because shade compares the new frame with
            // the old one to find what changed.
            shown_ = std::make_shared<Picture>(shade(canvas, content));
            content_ = std::move(content);
        }

        // Thirty steps a second are enough for both.
        const double seconds = std::floor(Clock::now() * 30 / 1000) / 30;
        // The two sines together sway by at most 0.016, so the light stays between 0.964 and 0.996
        // and never brightens the picture.
        const double light = 0.98 + 0.008 * std::sin(seconds * 71) + 0.008 * std::sin(seconds * 13);
        canvas.quad({.box = screen, .fill = coloursOf(Colour{light, light, light}), .picture = shown_});
        drawHumBar(canvas, screen, seconds);
    }

private:
    Frame shade(Canvas& canvas, const Frame& content) const {
        constexpr Point glowDeviation{5, 5};
        // How far the glow and the curve of the glass can carry a change, in units.
        constexpr double reach = 32;
        const Bounds screen = localBounds();
        const auto drawContent = [&] { GroupObject::draw(canvas); };
        const auto glow = std::make_shared<Picture>(canvas.record(screen, drawContent, glowDeviation));
        Frame frame = canvas.record(screen, [&] {
            canvas.quad({.box = screen,
                         .picture = std::make_shared<Picture>(content),
                         .replaces = true,
                         .shading = Shading{{EffectShaders::tube}, 0, glow}});
        });
        // A patch needs an earlier result to lie on, already made and of the same area; otherwise
        // the full pass is returned.
        if (!shown_ || !shown_->isMade() || content.area != content_.area)
            return frame;
        const Bounds changed = changedArea(content_, content).value_or(frame.area);
        Quad& patch = frame.quads.front();
        // The reach is in units and the clip in the frame's pixels, so it is scaled first: at two
        // pixels a unit the patch grows by 64.
        patch.clip = intersection(grown(changed, reach * patch.toPixels.a), frame.area);
        // The earlier result goes in front of the patch in the list, so that it is drawn beneath
        // it. The insertion invalidates the reference `patch`, which must not be used afterwards.
        if (patch.clip != frame.area)
            frame.quads.insert(frame.quads.begin(), {.box = frame.area, .picture = shown_, .clip = frame.area});
        return frame;
    }

    static void drawHumBar(Canvas& canvas, const Bounds& screen, double seconds) {
        constexpr double period = 7;
        constexpr double tail = 60;
        constexpr double front = 10;
        constexpr Colour light{0.6, 1, 0.75, 0.03};
        // The bright line starts 10 above the top and ends 60 below the bottom, so the bar enters
        // and leaves unseen. With a yMax of 480 it stands at 265 after 3.5 seconds.
        const double y = std::lerp(-front, screen.yMax + tail, std::fmod(seconds / period, 1));
        const Colour none = light.withAlpha(0);
        canvas.quad({.box = {0, y - tail, screen.xMax, y}, .fill = {none, light}, .isAdditive = true});
        canvas.quad({.box = {0, y, screen.xMax, y + front}, .fill = {light, none}, .isAdditive = true});
    }

    // The frame that shown_ was made from. Both are a cache that the const draw refills, and they
    // must change together.
    mutable Frame content_;
    mutable PictureRef shown_;
};

} // namespace

CrtEffect::CrtEffect(const GroupHandle& content, const GroupHandle& effectGroup)
    : content_(content), formerParent_(content->parent()) {
    if (!effectGroup)
        return;
    const auto& siblings = formerParent_->children();
    // The index has to be read before the content moves into the tube.
    formerIndex_ = std::ranges::find(siblings, Visual(content)) - siblings.begin();
    tube_ = effectGroup->add<TubeObject>();
    tube_->insert(content);
}

void CrtEffect::destroy() {
    if (!tube_)
        return;
    // The content must leave the tube first, since removing the tube also ends whatever it still
    // holds.
    formerParent_->insertAt(formerIndex_, content_);
    tube_->removeSelf();
}

bool display::defineEffect(const Json& definition) {
    const std::string name = json::get(definition, "name", "");
    const std::string fragment = json::get(definition, "fragment", "");
    if (name.empty() || fragment.empty()) {
        logWarning("an effect needs a name and a fragment shader");
        return false;
    }
    EffectShaders::get().define(json::get(definition, "category", "filter") + "." + name,
                                {.fragment = fragment,
                                 .defaults = json::at(definition, "defaults"),
                                 .isTimeDependent = json::get(definition, "isTimeDependent", false)});
    return true;
}

} // namespace platform
