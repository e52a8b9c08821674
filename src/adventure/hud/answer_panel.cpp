/*
 * Shows a conversation's answers as touchable lines on a dark panel at the bottom of the screen.
 * `showDialogueOptions` removes the earlier panel, hides the HUD buttons in its way and stacks one
 * line for each option. A chosen line reports its position through the callback, but the panel
 * stays until it is removed by a separate call.
 */
#include "adventure/hud/answer_panel.hpp"

#include "adventure/callbacks.hpp"
#include "adventure/managers/audio/callbacks.hpp"
#include "adventure/managers/fonts/callbacks.hpp"
#include "adventure/managers/language/callbacks.hpp"
#include "adventure/scene.hpp"
#include "platform/base/random.hpp"
#include "platform/display/shape.hpp"
#include "platform/display/stage.hpp"
#include "platform/display/text.hpp"
#include "platform/input/input.hpp"

namespace adventure {
namespace {

constexpr double gap = 10;
constexpr Colour heldColour{1, 0, 0};

ShapeHandle newBacking() {
    const Size screen = display::contentSize();
    const Size size{screen.width * 0.95, screen.height * 0.75};
    // The position is the centre of the panel. On a screen of 1000 by 800 it measures 950 by 600
    // and is centred at y = 490, so it ends at 790, one gap above the bottom edge.
    ShapeHandle backing = display::newRoundedRect({screen.width / 2, screen.height - size.height / 2 - gap}, size, gap);
    backing->fill = colours::black.withAlpha(0.85);
    backing->strokeWidth = 2;
    return backing;
}

TextHandle newLine(const Json& option, Action onChosen) {
    const Json& config = Config_GetValue("hud");
    TextHandle line = display::newText({
        .text = "* " + Language_Translate(drawText(option)),
        .width = display::contentSize().width * 0.9,
        .font = Fonts_GetFont(json::get(config, "dialogueFont", "")).value_or("Helvetica"),
        .fontSize = json::get(config, "dialogueFontSize", 14.0),
        .evenLines = true,
    });
    // Focus is taken when the touch begins and checked when it is over, so a touch that began
    // elsewhere cannot choose this line.
    line->onTouch.add([onChosen = std::move(onChosen)](const TouchEvent& touch) {
        const auto touched = touch.target.as<TextObject>();
        if (touch.phase == TouchPhase::Began) {
            input::takeFocus(touched, touch);
            touched->fill = heldColour;
        } else if (touch.isOver() && input::hasFocus(touched, touch)) {
            // Focus and colour are restored before the callback, which may remove the panel and
            // this line with it.
            input::releaseFocus(touch);
            touched->fill = colours::white;
            onChosen();
            Audio_PlaySound("dialogueItemSelect");
        }
        return true;
    });
    return line;
}

} // namespace

std::string drawText(const Json& textOrList) {
    // The bounds of the draw are inclusive: a list of 3 gives an index from 0 to 2. Each call
    // draws anew, so the same list may give another text next time.
    const int count = static_cast<int>(json::elements(textOrList).size());
    return json::as<std::string>(count > 0 ? textOrList[rng::integer(0, count - 1)] : textOrList).value_or("");
}

void AnswerPanel::showDialogueOptions(const Json& options, const std::function<void(int)>& onSelect) {
    removeCurrentDialogueOptions();
    for (const auto* name : {"camera", "back", "left", "right", "inventory", "photoAlbum"})
        hud_.hideElement(name);

    panel_ = hud_.getVisual()->add<GroupObject>();
    const ShapeHandle backing = newBacking();
    panel_->insert(backing);
    const Bounds frame = backing->contentBounds();

    int position = 0;
    Visual above;
    for (const Json& option : json::elements(options)) {
        // The number is raised while the lambda is being made and stored in it by value, so each
        // line keeps its own: 1, then 2, and so on.
        const TextHandle line = newLine(option, [onSelect, chosen = ++position] {
            if (onSelect)
                onSelect(chosen);
        });
        line->x = frame.xMin + gap + line->width() / 2;
        line->y =
            above ? above->y + above->height() / 2 + 0.3 * line->height() + gap : frame.yMin + 0.8 * line->height();
        panel_->insert(line);
        above = line;
    }
}

} // namespace adventure
