#include "platform/display/effects.hpp"

#include "platform/base/log.hpp"
#include "platform/render/canvas.hpp"
#include "platform/render/shaders.hpp"

#include <cmath>

namespace platform {
namespace {

/// Draws what it holds through the tube's shader. That costly pass is kept until the content changes; only the flicker
/// and the hum bar move in between.
class TubeObject : public GroupObject {
public:
    Bounds localBounds() const override { return display::contentBounds(); }

    void draw(Canvas& canvas) const override {
        constexpr Point glowReach{5, 5};
        const Bounds screen = localBounds();
        const auto drawContent = [&] { GroupObject::draw(canvas); };
        const PictureRef content = canvas.layer(screen, drawContent);
        if (!content)
            return;
        const PictureRef glow = canvas.layer(screen, drawContent, glowReach);
        const PictureRef tube = canvas.layer(screen, [&] {
            canvas.quad({.box = screen, .picture = content, .shading = Shading{{EffectShaders::tube}, 0, glow}});
        });

        // Thirty steps a second are enough for both.
        const double seconds = std::floor(Clock::now() * 30 / 1000) / 30;
        const double light = 0.98 + 0.008 * std::sin(seconds * 71) + 0.008 * std::sin(seconds * 13);
        canvas.quad({.box = screen, .fill = coloursOf(Colour{light, light, light}), .picture = tube});
        drawHumBar(canvas, screen, seconds);
    }

private:
    static void drawHumBar(Canvas& canvas, const Bounds& screen, double seconds) {
        constexpr double period = 7;
        constexpr double tail = 60;
        constexpr double front = 10;
        constexpr Colour light{0.6, 1, 0.75, 0.03};
        const double y = std::lerp(-front, screen.yMax + tail, std::fmod(seconds / period, 1));
        const Colour none = light.withAlpha(0);
        canvas.quad({.box = {0, y - tail, screen.xMax, y}, .fill = {none, light}, .isAdditive = true});
        canvas.quad({.box = {0, y, screen.xMax, y + front}, .fill = {light, none}, .isAdditive = true});
    }
};

} // namespace

CrtEffect::CrtEffect(const GroupHandle& content, const GroupHandle& effectGroup)
    : content_(content), formerParent_(content->parent()) {
    if (!effectGroup)
        return;
    const auto& siblings = formerParent_->children();
    formerIndex_ = std::ranges::find(siblings, Visual(content)) - siblings.begin();
    tube_ = effectGroup->add<TubeObject>();
    tube_->insert(content);
}

void CrtEffect::destroy() {
    if (!tube_)
        return;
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
