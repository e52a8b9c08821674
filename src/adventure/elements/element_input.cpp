/*
 * Turns touches and taps on an element into scene hooks and then into what the record asks for. A
 * touch that begins and ends with the focus on the element becomes a press, unless debug dragging
 * takes it over. The press asks the script first, and only without an answer does it navigate,
 * offer the item and show a description. A tap runs separately and just notifies the scene and
 * plays sounds.
 */
#include "adventure/content.hpp"
#include "adventure/managers/system/callbacks.hpp"
#include "adventure/script.hpp"
#include "platform/base/log.hpp"
#include "platform/display/image.hpp"
#include "platform/input/input.hpp"

namespace adventure {
namespace {

bool matches(const Json& choice) {
    const std::string name = json::get(choice, "flag", "");
    const auto alias = json::get<std::string>(choice, "scene");
    const Value flag = alias ? Scene_GetFlag(name, *alias) : Game_GetFlag(name);
    const Json& wanted = json::at(choice, "value");
    // A flag that was never set counts as false, so a choice that wants false also matches it.
    return flag == wanted || (flag.isNull() && wanted == false);
}

} // namespace

bool Element::touch(const TouchEvent& event) {
    // The result tells the platform whether the touch was used. An inactive scene claims it before
    // "ignoredByTouch" is looked at, so nothing passes through.
    if (!scene_->isActive())
        return true;
    if (field("ignoredByTouch"))
        return false;
    scene_->onElementTouch(*this, event);
    // A drag in progress continues even if debug mode is switched off meanwhile, so that its end
    // can restore the alpha.
    if (field("debugDragEnabled") || Game_IsDebugDragModeEnabled() || alphaBeforeDrag_)
        return debugDrag(event);

    // Only a touch that began here has the focus, so a finger that slides in from elsewhere and
    // lifts doesn't press. The focus is released before press, which may change the scene.
    if (event.phase == TouchPhase::Began) {
        input::takeFocus(visual_, event);
    } else if (event.isOver() && input::hasFocus(visual_, event)) {
        input::releaseFocus(event);
        press();
    }
    return true;
}

bool Element::debugDrag(const TouchEvent& event) {
    // A second touch during the drag must not halve the alpha again: 1 becomes 0.5 and stays there
    // until the end.
    if (event.phase == TouchPhase::Began && !alphaBeforeDrag_)
        alphaBeforeDrag_ = std::exchange(visual_->alpha, visual_->alpha / 2);
    // Debug mode was switched on in the middle of a touch; dragging waits for the next one to
    // begin.
    if (!alphaBeforeDrag_)
        return true;
    Utils::dragObject(visual_, event);
    // The constructor adds the centre to x and y, except for a group, so the logged offset is in
    // the form that the layout file uses.
    const Point offset = getPosition() - display::contentCentre();
    logInfo(R"({} "x":{}, "y":{})", name_, Utils::round(offset.x, 2), Utils::round(offset.y, 2));
    if (event.isOver())
        visual_->alpha = *std::exchange(alphaBeforeDrag_, std::nullopt);
    return true;
}

bool Element::tap(const TapEvent& event) {
    if (!scene_->isActive())
        return true;
    if (field("ignoredByTouch"))
        return false;
    scene_->onElementTap(*this, event);
    for (const std::string& sound : field("onTap")["sounds"].list<std::string>())
        Audio_PlaySound(sound);
    return true;
}

void Element::press() {
    if (!scene_ || !scene_->isActive() || scene_->isDestroyed())
        return;
    const PressResult result = scene_->onElementPress(*this);
    if (result.message)
        Hud_CreateMessage(result.message->text, result.message->time, result.message->icon);
    // A message counts as an answer even when handled is false.
    if (result.handled || result.message)
        return;
    navigate();
    offerItem();
    describe();
}

void Element::longPress() {
    if (scene_)
        scene_->onElementLongPress(*this);
}

// Follows one target at most, in the order scene, scenes, overlay, url. Among "scenes" the first
// match wins, and a list without a match still keeps overlay and url from being tried.
void Element::navigate() const {
    if (const auto target = field("scene").as<std::string>()) {
        Game_ChangeScene(*target);
    } else if (const Json& choices = json::at(record_, "scenes"); choices.is_array()) {
        const auto chosen = std::ranges::find_if(json::elements(choices), matches);
        if (chosen != json::elements(choices).end())
            Game_ChangeScene(json::get(*chosen, "name", ""));
    } else if (const auto overlay = field("overlay").as<std::string>()) {
        Game_LoadOverlayScene(*overlay);
    } else if (const auto url = field("url").as<std::string>()) {
        System_OpenUrl(*url);
    }
}

void Element::offerItem() {
    const auto id = field("inventoryID").as<std::string>();
    if (!id)
        return;
    if (field("canBePickedUp")) {
        hide();
        Inventory_AddItem(*id);
        // "canBePickedUp" is missing or false here. An empty description in the record keeps the
        // item's own text from being shown.
        Game_GetCurrentScene()->onItemPickup(*id);
    } else if (const ItemDefinition* item = Inventory_GetItemDefinition(*id); item && field("description") != "") {
        Hud_ShowElementDescription(item->description);
    }
}

void Element::describe() const {
    // Speech takes precedence over the description and is shown with the player's face.
    if (const Value speech = field("speech")) {
        const ImageHandle face = display::newImageRect({content::directory + "images/faces/player.png"}, {55, 55});
        Hud_ShowElementDescription(speech.json(), face);
    } else if (const Value description = field("description"); description && description != "") {
        Hud_ShowElementDescription(description.json());
    }
}

} // namespace adventure
