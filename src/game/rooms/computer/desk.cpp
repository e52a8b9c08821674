/*
 * Runs the desk by the computer and the nearer view of its diary, which share their progress
 * through flags kept under one alias. The glass plate can be laid down in either view through the
 * same helper, and the other view shows it when it is next activated. In the diary, letting go of
 * the plate first reads the symbol under it and then stores where it rests.
 */
#include "game/rooms/computer/desk.hpp"

#include "game/objects/walkie_talkie.hpp"
#include "platform/base/maths.hpp"

namespace game {
namespace {

void leaveItemAtDesk(const Item& item, std::string_view flag, const std::string& sound) {
    Scene_SetFlag(flag, true, computer);
    Inventory_RemoveItem(item.id);
    Audio_PlaySound(sound);
}

} // namespace

void ComputerDesk::onActivate() {
    hide("drawer");
    hide("wrench");
    showState();
    // The flag is set before the conversation starts, so later visits skip the joke.
    if (flag("loggedInSuccessfully") && flag("lock3MessageSeen", "stairsDoor") &&
        !flag("computerJokeHeard", "mainRoom")) {
        setFlag("computerJokeHeard", true, "mainRoom");
        if (auto* walkieTalkie = findWalkieTalkie())
            walkieTalkie->doConversation("computerJoke");
    }
    NearTelevision::onActivate();
}

void ComputerDesk::onElementPress(Element& pressed) {
    if (!pressed.is("drawerHotspot"))
        return;
    // A visible wrench takes the press before the drawer does: the first press opens the drawer,
    // the second takes the wrench and the third closes it.
    if (element("wrench").isVisible()) {
        hide("wrench");
        Inventory_AddItem("wrench");
        return;
    }
    const bool opens = !element("drawer").isVisible();
    show("drawer", opens);
    show("wrench", opens && !Inventory_HasItemBeenPickedUp("wrench"));
    Audio_PlaySound(opens ? "drawerOpen" : "drawerClose");
}

ItemUse ComputerDesk::onItemUse(Element& target, const Item& item) {
    // The disk is accepted wherever it is used in this view, the plate just on the diary.
    if (item.id == "floppyDisk") {
        leaveItemAtDesk(item, "diskInserted", "discInsert");
    } else if (item.id == "glassPlate" && target.is("diary")) {
        leaveItemAtDesk(item, "glassPlatePlaced", "glassPlate");
    } else {
        return {};
    }
    showState();
    return true;
}

void ComputerDesk::showState() const {
    showIf("disk", flag("diskInserted"));
    showIf("glassPlate", flag("glassPlatePlaced"));
}

void Diary::onActivate() {
    const Value isPlaced = flag("glassPlatePlaced", computer);
    showIf("glassPlate", isPlaced);
    const Point start = element("glassPlate").getPosition();
    // Without a stored position both coordinates fall back to where the plate already stands.
    const Value stored = isPlaced ? flag("glassPlatePosition", computer) : Value();
    restPlateAt({stored["x"].valueOr(start.x), stored["y"].valueOr(start.y)});
    NearTelevision::onActivate();
}

void Diary::onElementTouch(Element& touched, const TouchEvent& touch) {
    if (!touched.is("glassPlate"))
        return;
    Utils::dragObject(touched.getVisual(), touch);
    if (touch.isOver()) {
        readSymbolAt(touched.getPosition());
        restPlateAt(touched.getPosition());
    }
}

ItemUse Diary::onItemUse(Element&, const Item& item) {
    if (item.id != "glassPlate")
        return {};
    leaveItemAtDesk(item, "glassPlatePlaced", "glassPlate");
    show("glassPlate");
    return true;
}

void Diary::readSymbolAt(Point position) const {
    const auto pointOf = [](const Json& record) {
        return Point{json::get(record, "x", 0.0), json::get(record, "y", 0.0)};
    };
    const Point reach = pointOf(data("symbolArea").json());
    const Json symbols = data("symbolPositions").json();
    for (const auto& [message, offset] : json::members(symbols)) {
        // The data gives the reach to either side of a symbol, so it is doubled into a full size:
        // a reach of 10 makes a box 20 wide.
        if (Bounds::around(display::contentCentre() + pointOf(offset), {2 * reach.x, 2 * reach.y}).contains(position))
            Hud_CreateMessage(message, data("symbolMessageTime").valueOr(0.0));
    }
}

void Diary::restPlateAt(Point position) const {
    // The clamped point is the one stored, so a plate dropped past the edge comes back within
    // view.
    const Point onScreen = maths::clampInto(position, display::contentBounds());
    element("glassPlate").setPosition(onScreen);
    setFlag("glassPlatePosition", {{"x", onScreen.x}, {"y", onScreen.y}}, computer);
}

} // namespace game
