#include "game/rooms/stairs/rad_box.hpp"

#include "game/patterns/locks.hpp"
#include "game/patterns/touches.hpp"

namespace game {
namespace {

int valueFor(const PanelNames& panel, int control, const Value& values) {
    const char* key = panel.controls[control].key;
    return (key ? values[key] : values[control]).valueOr(1);
}

Dial makeDial(Element& element, const PanelNames& panel, int control, const Value& data) {
    return {element,
            {.rotations = data["rotations"].list<double>(),
             .flag = panel.controls[control].flag,
             .alias = panel.alias,
             .initial = valueFor(panel, control, data["initialValues"])}};
}

} // namespace

void RadBox::onActivate() {
    for (const PanelNames& panel : {panels::co2, panels::o2, panels::rad}) {
        for (const int control : {0, 1})
            makeDial(element(panel.controls[control].miniature), panel, control, data(panel.name));
    }
}

void Panel::onActivate() {
    for (const int control : {0, 1}) {
        dials[control] = makeDial(element(names_.controls[control].element), names_, control, scene.getData());
        dials[control].set(dials[control].position());
    }
}

bool Panel::holdsAnswer(const Dial& first, const Dial& second) const {
    const Value required = data("requiredValues");
    return first.position() == valueFor(names_, 0, required) && second.position() == valueFor(names_, 1, required);
}

void Panel::check(bool isRight) const {
    constexpr std::string_view box = "stairsRadBox";
    setFlag(std::string(names_.name) + "Correct", isRight, box);
    if (!flag("co2Correct", box) || !flag("o2Correct", box) || !flag("radCorrect", box) || flag("radBoxCompleted", box))
        return;
    setFlag("radBoxCompleted", true, box);
    if (isAnyLockClosed()) {
        for (const char* item : {"smallWeight", "largeWeight", "pressureGauge"})
            Inventory_RemoveItem(item);
        unlockNextDoorLock("stairsBottom");
    }
}

void LeverPanel::onElementTouch(Element& touched, const TouchEvent& touch) {
    for (Dial& lever : dials) {
        if (&lever.element() != &touched)
            continue;
        const Grip now = grip(touched, touch);
        if (now == Grip::Taken) {
            const double fromPointer = std::remainder(lever.bearingOf(touch) - touched.getVisual()->rotation, 360);
            heldEnd_ = std::abs(fromPointer) < 90 ? 0 : 180;
        } else if (now == Grip::Moved) {
            drag(lever, touch);
        } else if (now == Grip::Released) {
            openSide_ = 0;
            check(holdsAnswer(dials[0], dials[1]) || holdsAnswer(dials[1], dials[0]));
        }
    }
}

void LeverPanel::drag(Dial& lever, const TouchEvent& touch) {
    const int wanted = lever.nearest(lever.bearingOf(touch) - heldEnd_);
    const int other = otherThan(lever).position();
    if (wanted == other) {
        openSide_ = lever.position() < other ? 1 : -1;
        lever.element().shake();
    } else if ((wanted - other) * openSide_ >= 0) {
        lever.turnTo(wanted);
    }
}

void ButtonPanel::onElementTouch(Element& touched, const TouchEvent& touch) {
    if (!touched.is("button") || !clickInvisibleButton(touched, touch))
        return;
    const bool isSecond = touched.field("colour") == "Blue" || touched.field("index") == 2;
    const bool lowers = touched.field("direction") == "down" || touched.field("direction") == "left";
    rotateDial(dials[isSecond ? 1 : 0], lowers ? -1 : 1);
    check(holdsAnswer(dials[0], dials[1]));
}

void ButtonPanel::rotateDial(Dial& dial, int step) {
    const int wanted = dial.position() + step;
    Audio_PlaySound("safeClick");
    if (wanted >= 1 && wanted <= dial.positions() && wanted != otherThan(dial).position())
        return dial.set(wanted);
    Audio_PlaySound("computerNo");
    dial.element().shake();
}

} // namespace game
