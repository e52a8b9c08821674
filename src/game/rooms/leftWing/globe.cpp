/*
 * Works the globe's letter lock and the bottle inside the opened globe. Each wheel's position is
 * kept in a flag, and a press advances it, redraws it and compares the wheels with the required
 * sequence. A match leaves globeJustOpened for the left wing to act on.
 */
#include "game/rooms/leftWing/globe.hpp"

namespace game {
namespace {

constexpr std::array wheels{"left", "mid", "right"};
constexpr Size wheelSize{85, 150};

} // namespace

void GlobeLock::onActivate() {
    // Must come before the wheels are drawn, because letterOn takes the number of letters as its
    // upper limit.
    letters_ = Scene_GetData("letters").list<std::string>();
    for (const char* wheel : wheels)
        displayLetter(wheel, letterOn(wheel));
}

void GlobeLock::onElementPress(Element& pressed) {
    if (flag("globeOpen", "corridor2LeftGlobe"))
        return;
    for (const char* wheel : wheels) {
        if (!pressed.is(wheel))
            continue;
        Audio_PlaySound("globeSpin");
        // Positions count from 1 and wrap round: with 5 letters, 2 becomes 3, and 5 becomes 5 % 5
        // + 1 = 1.
        displayLetter(wheel, letterOn(wheel) % static_cast<int>(letters_.size()) + 1);
        checkCurrentSequence();
    }
}

int GlobeLock::letterOn(const std::string& wheel) const {
    return wholeNumberIn(flag(wheel + "Letter"), 1, static_cast<int>(letters_.size())).value_or(1);
}

void GlobeLock::displayLetter(const std::string& wheel, int index) {
    std::string letter = letters_.at(index - 1);
    std::ranges::transform(letter, letter.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // A wheel keeps the slot from its first drawing, and later presses show the new picture
    // through it.
    PictureSlot& picture = pictures_.try_emplace(wheel, scene).first->second;
    picture.show(wheel + letter + ".jpg", wheelSize, element(wheel).getVisual()->position());
    element(wheel).toFront();
    setFlag(wheel + "Letter", index);
}

void GlobeLock::checkCurrentSequence() const {
    const auto required = Scene_GetData("requiredSequence").list<int>();
    // The lengths must agree as well, so only a sequence of three numbers can match.
    if (!std::ranges::equal(wheels, required, {}, [this](const char* wheel) { return letterOn(wheel); }))
        return;
    playAfter(250, "globeUnlock");
    setFlag("globeJustOpened", true, "corridor2LeftGlobe");
    leaveAfter(500, "corridor2Left");
}

void OpenGlobe::onElementPress(Element&) {
    if (Inventory_HasItemBeenPickedUp("vodka")) {
        Hud_CreateMessage("Description_Globe_Bottles", 3000);
        return;
    }
    show("bottle", false);
    Inventory_AddItem("vodka");
}

} // namespace game
