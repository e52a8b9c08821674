/*
 * Turns touches on the levers into a growing entry and compares it with the scene's code. Taking
 * hold of a lever or its animal shows the pulled picture; letting go removes it and enters the
 * lever's index. A match sets boxOpen, after which touches are ignored. The opened box is a scene
 * of its own, which starts the zoo joke once.
 */
#include "game/rooms/bedroom/animal_box.hpp"

#include "game/objects/walkie_talkie.hpp"
#include "game/patterns/touches.hpp"
#include "platform/display/stage.hpp"

namespace game {

void AnimalBox::onElementTouch(Element& touched, const TouchEvent& touch) {
    if (!(touched.is("button") || touched.is("animal")) || flag("boxOpen"))
        return;
    const Grip now = grip(touched, touch);
    if (now == Grip::Taken) {
        pull(touched);
    } else if (now == Grip::Released) {
        pulledLever_.clear();
        enter(touched.field("index"));
        Audio_PlaySound("animalLever");
    }
}

void AnimalBox::pull(const Element& lever) {
    if (lever.is("animal"))
        Hud_CreateMessage(lever.field("description").valueOr(""), 2000);
    pulledLever_.show(numbered("", lever.field("index").valueOr(0), ".jpg"), backgroundSize, display::contentCentre());
    // The picture is as large as the background, so the marks are raised to stay in view.
    for (Element* mark : elements("input"))
        mark->toFront();
    Audio_PlaySound("animalLever");
}

void AnimalBox::enter(const Value& number) {
    // A lever entered during the half second before a refusal calls it off, or it would hide the
    // new entry's marks.
    scene.cancelTimer("incorrect");
    entered_.add(number.json());
    showMarks();
    const Value code = data("requiredCode");
    if (entered_.endsWith(code)) {
        setFlag("boxOpen");
        playAfter(250, "animalBoxUnlock");
        leaveAfter(750, "bedroomAnimalBoxOpen");
    } else if (entered_.entries().size() == code.json().size()) {
        // Emptied at once, while the marks stay lit until refuse() hides them.
        entered_.clear();
        scene.newTimer(
            500, [this] { refuse(); }, 1, "incorrect");
    }
}

void AnimalBox::refuse() {
    hide("input");
    show("tryAgain");
    Audio_PlaySound("computerNo", {.onComplete = scope.guard([this](auto&&) { hide("tryAgain"); })});
}

void AnimalBox::showMarks() const {
    hide("tryAgain");
    std::size_t position = 0;
    for (Element* mark : elements("input"))
        mark->setVisible(position++ < entered_.entries().size());
}

void OpenAnimalBox::onActivate() {
    if (cameFrom({"bedroomAnimalBox", "bedroom"}))
        Audio_PlaySound("animalBoxOpen");
    if (flag("zooJokeHeard", "mainRoom"))
        return;
    setFlag("zooJokeHeard", true, "mainRoom");
    if (WalkieTalkie* walkieTalkie = findWalkieTalkie())
        walkieTalkie->doConversation("zooJoke");
}

} // namespace game
