/*
 * Runs the chest of drawers, the close view of its vent and the radio's panel. The vent's flag is
 * kept under the vent's scene and the radio's switches under the bedroom, so each view reads the
 * same state whichever one changed it. The panel passes power, band and tuning on to the Radio
 * object, while the drawers only mirror them in small. The drawer itself is remembered in a
 * member, not in a flag.
 */
#include "game/rooms/bedroom/drawers.hpp"

#include "game/objects/radio.hpp"
#include "game/patterns/touches.hpp"

namespace game {
namespace {

constexpr const char* vent = "bedroomDrawersVent";

// Used from both views, so the flag names the vent's scene outright instead of relying on the one
// that is open.
void unscrewVent() {
    Scene_SetFlag("ventRemoved", true, vent);
    Inventory_RemoveItem("screwdriver");
}

void announceStation(const Radio& radio) {
    // Between stations there is no name, and the scanning message appears instead of station and
    // track.
    const OptionalText station = radio.getCurrentStation();
    Hud_CreateMessage(
        station ? *station + "\n" + radio.getCurrentTrack().value_or("") : "Description_Bedroom_Radio_Scanning", 3000);
}

} // namespace

void Drawers::onActivate() {
    showVent();
    showRadio();
    showDrawer();
}

void Drawers::showVent() const {
    const bool open{flag("ventRemoved", vent)};
    show("ventOpen", open);
    show("advert", open && !Inventory_HasItemBeenPickedUp("advertRight"));
}

void Drawers::showRadio() const {
    const bool on{flag("radioOn", "bedroom")};
    const bool hasSlider{flag("radioSliderPlaced", "bedroom")};
    const bool isFM{flag("radioSetToFM", "bedroom")};
    show("radioLit", on);
    // The slider has a lit and an unlit picture, and at most one of them shows.
    show("sliderLit", on && hasSlider);
    show("radioOn-FM", on && isFM);
    show("slider", !on && hasSlider);
    show("radioOff-FM", !on && isFM);
    placeSlider();
}

void Drawers::placeSlider() const {
    const Radio* radio = findRadio();
    if (!radio)
        return;
    // The layout places the slider where it first sits; the panel's units are larger than this view's.
    const double shift = radio->getSliderShift() * data("sliderTravel").valueOr(0.0);
    for (const char* name : {"slider", "sliderLit"}) {
        Element& slider = element(name);
        // Measured from the layout and not from the present position, so that repeated calls do
        // not add up.
        const Json& rest = json::at(slider.getData(), "visual");
        slider.setPosition({json::at(rest, "x").get<double>() + shift, json::at(rest, "y").get<double>()});
    }
}

void Drawers::showDrawer() const {
    showTouchable(element("drawerOpen"), drawerOpen_);
    show("gauge", drawerOpen_ && !Inventory_HasItemBeenPickedUp("pressureGauge"));
}

void Drawers::onElementPress(Element& pressed) {
    if (pressed.is("drawerOpen")) {
        // The same element opens and closes the drawer, so it must take presses while its picture
        // is hidden.
        drawerOpen_ = !drawerOpen_;
        Audio_PlaySound(drawerOpen_ ? "drawerOpen" : "drawerClose");
        showDrawer();
    } else if (pressed.is("gauge") && drawerOpen_) {
        Inventory_AddItem("pressureGauge");
        pressed.hide();
    }
}

ItemUse Drawers::onItemUse(Element& target, const Item& item) {
    if (item.id != "screwdriver" || !target.is("vent"))
        return {};
    unscrewVent();
    showVent();
    return true;
}

void Vent::onActivate() {
    show("vent", !flag("ventRemoved"));
    show("advert", !Inventory_HasItemBeenPickedUp("advertRight"));
}

void Vent::onElementPress(Element& pressed) {
    // While the vent is on, a press anywhere only gives the message; the advert can be taken once
    // it is off.
    if (!flag("ventRemoved")) {
        Hud_CreateMessage("Description_Bedroom_BehindVent", 3000);
    } else if (pressed.is("advert")) {
        Inventory_AddItem("advertRight");
        pressed.hide();
    }
}

ItemUse Vent::onItemUse(Element&, const Item& item) {
    if (item.id != "screwdriver")
        return {};
    Audio_PlaySound("removeVent");
    unscrewVent();
    hide("vent");
    return true;
}

void RadioPanel::onActivate() {
    setFlag("radioSliderPlaced", true, "bedroom");
    if (Game_HasSceneBeenVisited("stairsDoorWindow"))
        setFlag("radioTunedAfterSeeingClue");
    Element& slider = element("slider");
    // Only the x is restored, and only once a position has been stored; the height comes from the
    // layout.
    if (const Radio* radio = findRadio(); radio && flag("sliderPosition"))
        slider.setPosition({radio->getSliderPosition(), slider.getPosition().y});
    updateRadioVisual();
}

void RadioPanel::updateRadioVisual() const {
    const bool on{flag("radioOn", "bedroom")};
    const bool isFM{flag("radioSetToFM", "bedroom")};
    show("on", on);
    show("fm", on && isFM);
    show("amOff", !on && !isFM);
    showIf("slider", flag("radioSliderPlaced", "bedroom"));
}

void RadioPanel::onElementPress(Element& pressed) {
    Radio* radio = findRadio();
    const bool isPower = pressed.is("power");
    if (!radio || !(isPower || pressed.is("wavelength")))
        return;
    const char* switched = isPower ? "radioOn" : "radioSetToFM";
    // The flag is flipped before the radio is told, so the test of radioOn below reads the new
    // state.
    setFlag(switched, !flag(switched, "bedroom"), "bedroom");
    updateRadioVisual();
    if (!isPower)
        radio->switchWavelength();
    else if (flag("radioOn", "bedroom"))
        radio->turnOn();
    else
        radio->turnOff();
    Audio_PlaySound("radioTurnDial");
}

void RadioPanel::onElementTouch(Element& touched, const TouchEvent& touch) {
    Radio* radio = findRadio();
    if (!radio || !touched.is("slider"))
        return;
    // The drag can move the slider both ways, so its height is noted at the start and put back at
    // each step.
    if (touch.phase == TouchPhase::Began)
        sliderY_ = touched.getPosition().y;
    Utils::dragObject(touched.getVisual(), touch);
    // With a range of 100 to 300, a slider dragged to 340 stops at 300, and that is the value
    // tuned.
    const double x = std::clamp(touched.getPosition().x, radio->getRange().min, radio->getRange().max);
    touched.setPosition({x, sliderY_});
    radio->tune(x);
    announceStation(*radio);
}

ItemUse RadioPanel::onItemUse(Element&, const Item& item) {
    if (item.id != "radioSlider")
        return {};
    setFlag("radioSliderPlaced", true, "bedroom");
    Inventory_RemoveItem(item.id);
    updateRadioVisual();
    Audio_PlaySound("radioAddSlider");
    return true;
}

} // namespace game
