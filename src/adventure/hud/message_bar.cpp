/*
 * Builds the message bar at the top of the screen and sees to its end by time-out, touch or
 * replacement. `createMessage` clears the old message, builds the new one and arms its timer; a
 * time-out or touch goes through `dismiss`, and every removal ends in `finishRemoving`. The
 * time-out and the fade share `pending_`, so clearing it stops whichever is under way. The look
 * comes from the style of the current branch.
 */
#include "adventure/hud/message_bar.hpp"

#include "adventure/callbacks.hpp"
#include "adventure/content.hpp"
#include "adventure/display_defaults.hpp"
#include "adventure/events.hpp"
#include "adventure/managers/fonts/callbacks.hpp"
#include "adventure/managers/language/callbacks.hpp"
#include "adventure/managers/scene/callbacks.hpp"
#include "adventure/utils.hpp"
#include "platform/display/shape.hpp"
#include "platform/display/stage.hpp"
#include "platform/display/text.hpp"
#include "platform/host/device.hpp"

namespace adventure {
namespace {

const std::string taskName = "currentMessage";

void endConversation() {
    Game_SetFlag("dialogue-conversationActive", false);
}

} // namespace

MessageBar::MessageBar(GroupHandle hud) : hud_(std::move(hud)), allData_(content::readTable("hud.dat")) {
    takeBranchStyle();
    scope_.listen<event::BranchSet>([this](const auto&) { takeBranchStyle(); });
}

// A message already on the screen keeps its look, but its "fadeTime" is read from the new style
// when its time runs out.
void MessageBar::takeBranchStyle() {
    const Json data = content::forCurrentBranch(allData_);
    style_ = json::at(data, "message");
}

void MessageBar::setTextSpeed(double speed) {
    Game_SetFlag("hud-textSpeed", speed);
}

double MessageBar::getTextSpeed() {
    return Game_GetFlag("hud-textSpeed").valueOr(2.0);
}

double MessageBar::getAdditionalTime() {
    return json::get(Config_GetValue("hud"), "textAdditionalTime", 0.0);
}

void MessageBar::createMessage(const MessageText& text, double time, const MessageIcon& icon, Action onRemoved) {
    // An empty text leaves the current message standing and only disposes of the icon.
    if (text.text.empty())
        return icon.object->removeSelf();
    // Must come before `onRemoved_` is set, because removal clears that field. It also ends the
    // conversation flag, so a caller who wants that flag on must set it after creating the
    // message.
    removeCurrentMessage();
    build(text, icon);
    onRemoved_ = std::move(onRemoved);

    message_->onTouch.add([this](const TouchEvent& touch) {
        if (touch.phase != TouchPhase::Began)
            return false;
        // 0 is still a fade time, so the message is removed when a transition completes, not
        // directly by `dismiss`.
        dismiss(0);
        return true;
    });
    if (time > 0) {
        const auto timeOut = [this, picture = icon.object] {
            // The icon goes at once, and only the rest of the message fades.
            picture->removeSelf();
            dismiss(json::get<double>(style_, "fadeTime"));
        };
        // A higher text speed means a longer display: a time of 3000 with speed 2 and 500
        // additional gives 6500 ms.
        pending_.keep(Scene_NewTimer(time * getTextSpeed() + getAdditionalTime(), timeOut, 1, taskName));
    }
}

void MessageBar::showElementDescription(const Json& description, const MessageIcon& icon) {
    // Null or a record without "text" gives an empty string, which `createMessage` does not show.
    const std::string text = json::as<std::string>(description).value_or(json::get(description, "text", ""));
    const double usualTime = json::get(Config_GetValue("hud"), "messageDisplayTime", 0.0);
    createMessage(text, json::get(description, "time", usualTime), icon, {});
}

void MessageBar::build(const MessageText& text, const MessageIcon& icon) {
    const Json& font = json::at(style_, "fonts", Language_GetCurrent().value_or(""));
    const double size = text.fontSize.value_or(json::get(font, "size", 12.0));
    const double screenWidth = display::contentSize().width;
    const double inset = device::profile().safeArea.left;
    const Size iconSize = icon.object ? icon.object->contentBounds().size() : Size{};
    // An icon stands half its width from the edge, and the centred text keeps clear of it.
    const double margin = inset + (iconSize.width > 0 ? size + iconSize.width * 1.5 : 0);

    text_ = Language_Translate(text.text);
    const TextHandle label = display::newText({
        .text = text_,
        .width = screenWidth - 2 * margin,
        .font = Fonts_GetFont(json::get(font, "name", "")).value_or("Helvetica"),
        .fontSize = size,
        .align = TextAlign::Center,
        .evenLines = true,
    });
    displayDefaults::applyColours(label);
    if (const auto colour = Colour::fromJson(json::at(style_, "textColour")))
        label->fill = *colour;

    // A label 30 high with an icon 40 high and size 12 gives a bar of 30 + 20 + 12 = 62, with its
    // centre at y 31.
    const double height = label->contentHeight() + iconSize.height / 2 + size;
    label->setPosition({screenWidth / 2, height / 2});
    const ShapeHandle bar = display::newRect(label->position(), {screenWidth, height});
    bar->fill = backColour();

    message_ = display::newGroup();
    message_->insert(bar);
    message_->insert(label);
    if (iconSize.width > 0) {
        // `onRight` says on which side of the icon the text is.
        const double fromEdge = inset + iconSize.width;
        icon.object->setPosition({icon.onRight ? fromEdge : screenWidth - fromEdge, label->y});
        Utils::applyNamedFilter(icon.object, "inventory");
        message_->insert(icon.object);
    }
    // `Hud::toFront` raises the message later, on each update while it is up.
    hud_->insertAt(0, message_);
}

Colour MessageBar::backColour() const {
    const Json& ofScene = json::at(style_, "backColour", "scenes", Game_GetCurrentSceneAlias().value_or(""));
    const Json& colour = ofScene.is_null() ? json::at(style_, "backColour", "default") : ofScene;
    // A missing component counts as 0, the fourth too, so a colour needs all four numbers.
    const auto component = [&](int index) { return json::as<double>(json::at(colour, index)).value_or(0); };
    return {component(0), component(1), component(2), component(3)};
}

void MessageBar::dismiss(OptionalTime fadeTime) {
    // Taken out first, since `removeCurrentMessage` clears the field. The listener runs as soon as
    // a fade has begun, not at its end, and may create the next message, which then cuts the fade
    // short.
    const Action onRemoved = std::exchange(onRemoved_, nullptr);
    removeCurrentMessage(fadeTime);
    if (onRemoved)
        onRemoved();
}

void MessageBar::removeCurrentMessage(OptionalTime fadeTime, Action after) {
    pending_.clear();
    onRemoved_ = nullptr;
    if (!message_ || !fadeTime)
        return finishRemoving(after);
    const auto finish = [this, after = std::move(after)] { finishRemoving(after); };
    pending_.keep(Scene_NewTransition(message_, {.time = *fadeTime, .alpha = 0, .onComplete = finish},
                                      TransitionKind::To, taskName));
}

void MessageBar::finishRemoving(const Action& after) {
    // Read before the removal, because `hasActiveMessage` looks at the very handle that is being
    // removed.
    const bool wasShown = hasActiveMessage();
    message_->removeSelf();
    if (after)
        after();
    endConversation();
    if (wasShown)
        Hud_ShowButton("hints");
}

} // namespace adventure
